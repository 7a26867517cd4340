// INIT: the world as a new game finds it. Everything not set here stays 0.
//
// The draws are part of the world: a command file's seed replays them, so
// their number and order are fixed, also the 192 whose results are unused.
#include <iterator>

#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// Object flags.
constexpr Span PORTABLE_OBJECTS[] = {
    {39, 40}, {43, 43}, {45, 71}, {81, 81}, {83, 84}, {86, 88}, {91, 93}, {95, 96}, {100, 100},
    {102, 102}, {104, 119}, {123, 128}, {132, 132}, {136, 136}, {138, 138}, {141, 141},
    {143, 152}, {158, 158}};
constexpr Span SEEN_OBJECTS[] = {{3, 3},     {8, 8},     {11, 11},   {78, 78},
                                 {118, 121}, {129, 129}, {131, 131}, {153, 153},
                                 {170, 170}};
// Each number here also lies in PORTABLE_OBJECTS, and the same holds for the untouched,
// weightless, wearable, alternate-form, protected and no-teleport lists. No code derives one flag
// from another, so a new object of such a kind has to be entered in both lists. Spans include both
// ends: {46, 56} covers eleven objects, and 57 and 63 fall between spans and start without the
// flag.
constexpr Span TREASURE_OBJECTS[] = {{43, 43}, {46, 56}, {58, 62},   {64, 71},   {81, 81},
                                     {84, 84}, {86, 86}, {96, 96},   {100, 100}, {102, 102},
                                     {143, 150}};
constexpr Span TWO_SIDED_OBJECTS[] = {
    {6, 7},   {10, 10}, {14, 14}, {17, 17}, {19, 19},   {21, 24},   {26, 26},   {31, 31},
    {33, 33}, {36, 36}, {75, 75}, {78, 78}, {97, 98},   {100, 100}, {161, 162}, {164, 164},
    {169, 169}};
constexpr Span UNTOUCHED_OBJECTS[] = {
    {40, 40},   {43, 43},   {45, 46},   {50, 50},   {52, 52},   {55, 55},   {60, 60},
    {65, 65},   {69, 69},   {71, 71},   {95, 96},   {100, 100}, {104, 104}, {108, 108},
    {111, 111}, {113, 113}, {119, 119}, {128, 128}, {132, 132}, {141, 141}, {143, 144},
    {146, 151}, {158, 158}};
constexpr Span CREATURE_OBJECTS[] = {
    {5, 5},   {9, 9},   {18, 18},   {21, 21},   {23, 23},   {25, 26},   {28, 29},
    {39, 39}, {85, 85}, {90, 90},   {94, 94},   {109, 109}, {114, 115}, {130, 130},
    {159, 159}, {165, 165}, {193, 194}};
constexpr Span OPENABLE_OBJECTS[] = {
    {4, 4},   {6, 6},     {8, 8},     {19, 19},   {36, 36},   {52, 52},   {66, 66},
    {76, 76}, {98, 98},   {108, 108}, {114, 115}, {123, 123}, {127, 127}, {161, 162},
    {164, 164}, {169, 169}};
constexpr Span UNLISTED_OBJECTS[] = {
    {7, 8},     {10, 12},   {14, 20},   {31, 33},   {37, 37},   {41, 41},   {44, 44},
    {72, 73},   {76, 79},   {88, 88},   {94, 94},   {97, 99},   {117, 117}, {120, 122},
    {131, 131}, {133, 135}, {140, 140}, {155, 155}, {161, 164}, {167, 167}, {169, 169},
    {172, 173}, {193, 194}};
constexpr Span ALT_FORM_OBJECTS[] = {{40, 40},   {45, 45},   {48, 48},   {51, 51},
                                     {64, 65},   {91, 91},   {106, 106}, {116, 116},
                                     {126, 126}, {132, 132}, {145, 145}};
constexpr Span WEIGHTLESS_OBJECTS[] = {
    {39, 40}, {62, 62},   {65, 65},   {67, 67},   {86, 86},   {92, 92},   {95, 95},
    {104, 106}, {109, 109}, {128, 128}, {138, 138}, {145, 145}, {149, 149}, {151, 152}};
// Only the starting state: pay_the_price in input.cpp gives the same flag to GAPING_MUSSEL during
// play.
constexpr Span PROTECTED_OBJECTS[] = {
    {39, 39},   {45, 46},   {52, 56},   {59, 60},   {63, 63},   {71, 71},
    {81, 81},   {83, 84},   {87, 88},   {91, 91},   {108, 109}, {111, 111},
    {113, 115}, {125, 125}, {136, 136}, {144, 144}, {146, 146}, {148, 148}};
constexpr Span WEARABLE_OBJECTS[] = {{45, 46}, {50, 50}, {55, 55}, {65, 65}, {67, 67},
                                     {70, 70}, {95, 95}, {145, 145}};
// Kept apart from PROTECTED_OBJECTS although the two overlap: all of these but 43 and 61 are in
// both.
constexpr Span NO_TELEPORT_OBJECTS[] = {
    {43, 43},   {46, 46},   {52, 55},   {59, 61},   {63, 63},   {71, 71},   {81, 81},
    {83, 83},   {114, 115}, {125, 125}, {144, 144}, {146, 146}, {148, 148}};

// Place flags. LIT of place 319 is drawn, not listed.
constexpr Span LIT_PLACES[] = {
    {195, 205}, {277, 277}, {287, 287}, {301, 302}, {311, 313}, {315, 316}, {318, 318},
    {352, 353}, {357, 357}, {386, 386}, {426, 426}, {438, 449}, {451, 453}, {467, 472},
    {475, 475}, {477, 487}, {489, 489}, {502, 502}, {518, 575}, {582, 582}, {584, 584},
    {586, 628}, {642, 672}, {675, 676}};
// Place 302, the Prologue of the hint cases, counts as visited before the player has been
// anywhere. The places that PROGRESS_STEPS gives by number under NOT_VISITED must stay out of this
// list, or their steps would count as met from the first turn.
constexpr Span VISITED_PLACES[] = {{302, 302}, {445, 445}, {544, 544}};
constexpr Span NO_BAND_PLACES[] = {
    {195, 209}, {217, 218}, {251, 251}, {259, 259}, {263, 264}, {286, 288}, {299, 304},
    {308, 316}, {318, 361}, {377, 377}, {385, 385}, {391, 426}, {431, 431}, {438, 446},
    {451, 459}, {462, 462}, {467, 490}, {494, 494}, {498, 511}, {515, 584}, {586, 638},
    {642, 671}, {700, 702}};
constexpr Span NO_BACK_PLACES[] = {
    {223, 223}, {228, 230}, {232, 240}, {251, 252}, {275, 275}, {280, 280}, {286, 287},
    {291, 291}, {295, 295}, {297, 297}, {299, 299}, {302, 304}, {312, 312}, {315, 315},
    {331, 331}, {334, 350}, {363, 373}, {389, 391}, {393, 395}, {397, 399}, {402, 406},
    {409, 425}, {432, 433}, {451, 451}, {454, 459}, {462, 462}, {511, 511}, {515, 515},
    {544, 544}, {586, 586}, {594, 617}};
constexpr Span CALM_PLACES[] = {{195, 204}, {302, 302}, {318, 318}, {438, 446}, {467, 487},
                                {489, 489}, {518, 575}, {586, 628}, {675, 676}};
// p405 offers nothing at a place without this flag, and p404 clears it once a hint is bought. The
// flag alone is not enough, since a row of HINT_CASES must apply as well: 224 has the flag but no
// row names it, so only the rows for any place can give it a question.
constexpr Span HINTABLE_PLACES[] = {
    {203, 203}, {208, 208}, {214, 214}, {224, 225}, {227, 252}, {286, 288}, {295, 295},
    {298, 298}, {302, 302}, {311, 311}, {313, 313}, {315, 315}, {318, 318}, {322, 322},
    {325, 325}, {334, 350}, {362, 373}, {376, 377}, {385, 385}, {390, 426}, {432, 432},
    {443, 444}, {453, 453}, {467, 479}, {482, 482}, {500, 500}, {510, 511}, {517, 517},
    {559, 559}, {571, 571}, {575, 575}, {587, 590}, {593, 617}, {631, 631}, {641, 641}};
// The same blocks of numbers appear as hint regions in hints.cpp, so renumbering a maze means
// changing both. The Warrens differ by one: the hint region begins at 390, the maze at 391.
constexpr Span MAZE_PLACES[] = {{227, 252}, {334, 350}, {362, 373},
                                {391, 426}, {454, 459}, {594, 617}};
constexpr Span DEAD_END_PLACES[] = {
    {213, 213}, {224, 225}, {231, 231}, {241, 250}, {256, 256}, {264, 264}, {273, 273},
    {278, 278}, {293, 293}, {301, 301}, {351, 351}, {373, 373}, {380, 380}, {383, 383},
    {392, 392}, {396, 396}, {400, 401}, {407, 408}, {426, 426}, {431, 431}, {463, 463},
    {490, 490}, {494, 494}, {516, 516}, {578, 578}, {581, 581}, {583, 584}};
constexpr Span COUNTDOWN_PLACES[] = {{503, 509}};
// Place 489 starts with the mark that pour_the_horn_away in input.cpp otherwise sets on the spot
// where the horn is emptied.
constexpr Span SPILL_MARK_PLACES[] = {{489, 489}};
constexpr Span RESTRICTED_PLACES[] = {
    {200, 200}, {204, 204}, {217, 218}, {259, 259}, {286, 286}, {301, 301}, {318, 318},
    {321, 321}, {324, 324}, {328, 328}, {333, 333}, {358, 358}, {374, 374}, {426, 426},
    {428, 428}, {430, 431}, {451, 451}, {463, 463}, {489, 489}, {495, 495}, {569, 569},
    {591, 592}, {627, 627}};
// Not the same set as DRIFT_CELLS in hints.cpp, which is 594 to 617. Places 587 to 590 have the
// flag but lie outside that region, and 605 lies inside it without the flag. A hint bought or
// declined at a flagged place still marks the whole region, 605 included.
constexpr Span SHIFTING_PLACES[] = {{587, 590}, {594, 604}, {606, 617}};
constexpr Span DONE_ONCE_PLACES[] = {{593, 593}};
constexpr Span LIQUID_SOURCE_PLACES[] = {
    {195, 195}, {200, 202}, {259, 259}, {283, 283}, {298, 299}, {333, 333}, {487, 487},
    {495, 495}, {510, 511}, {554, 554}, {566, 568}, {574, 575}, {631, 632}, {635, 638},
    {671, 671}};
constexpr Span NO_POINTER_CHECK_PLACES[] = {{200, 200}, {302, 302}, {467, 474},
                                            {476, 479}, {546, 546}, {565, 565}};

// One flag with the spans that receive it. The pointer does not own the spans and has lost their
// number, hence the count beside it; the arrays must outlive the table, as those at namespace
// scope do.
struct FlagTable {
    int flag;
    const Span* spans;
    int count;
};

// Taking the array by reference lets the compiler deduce N, so the count follows the list when
// spans are added or removed: SEEN_OBJECTS gives N = 9. A plain pointer would not compile here.
template <int N>
constexpr FlagTable flags_of(int flag, const Span (&spans)[N])
{
    return {flag, spans, N};
}

// A span list has no effect until it has a row here or in PLACE_FLAGS. Objects and places share
// one numbering, objects up to 194 and places from 195 in these lists, which is why set_flags can
// serve both tables.
constexpr FlagTable OBJECT_FLAGS[] = {
    flags_of(PORTABLE, PORTABLE_OBJECTS),     flags_of(SEEN, SEEN_OBJECTS),
    flags_of(TREASURE, TREASURE_OBJECTS),     flags_of(TWO_SIDED, TWO_SIDED_OBJECTS),
    flags_of(UNTOUCHED, UNTOUCHED_OBJECTS),   flags_of(CREATURE, CREATURE_OBJECTS),
    flags_of(OPENABLE, OPENABLE_OBJECTS),     flags_of(UNLISTED, UNLISTED_OBJECTS),
    flags_of(ALT_FORM, ALT_FORM_OBJECTS),     flags_of(WEIGHTLESS, WEIGHTLESS_OBJECTS),
    flags_of(PROTECTED, PROTECTED_OBJECTS),   flags_of(WEARABLE, WEARABLE_OBJECTS),
    flags_of(NO_TELEPORT, NO_TELEPORT_OBJECTS)};

constexpr FlagTable PLACE_FLAGS[] = {
    flags_of(LIT, LIT_PLACES),
    flags_of(VISITED, VISITED_PLACES),
    flags_of(NO_BAND, NO_BAND_PLACES),
    flags_of(NO_BACK, NO_BACK_PLACES),
    flags_of(CALM, CALM_PLACES),
    flags_of(HINTABLE, HINTABLE_PLACES),
    flags_of(MAZE, MAZE_PLACES),
    flags_of(DEAD_END, DEAD_END_PLACES),
    flags_of(COUNTDOWN, COUNTDOWN_PLACES),
    flags_of(SPILL_MARK, SPILL_MARK_PLACES),
    flags_of(RESTRICTED, RESTRICTED_PLACES),
    flags_of(SHIFTING, SHIFTING_PLACES),
    flags_of(DONE_ONCE, DONE_ONCE_PLACES),
    flags_of(LIQUID_SOURCE, LIQUID_SOURCE_PLACES),
    flags_of(NO_POINTER_CHECK, NO_POINTER_CHECK_PLACES)};

// Where the objects start. Every object not listed stays at OFFSTAGE; object
// 118 and 130 are put there again, and 129 is put at 199 twice, as the world
// was first laid out.
struct Placement {
    int place;
    // Unused slots are 0 and p1 skips them, so {264, {88, 96}} moves two objects. A fourth object
    // at one place needs a second row with the same place.
    int objects[3];
};

// Rows are applied from top to bottom, so an object named in two rows ends up where the later one
// puts it.
constexpr Placement PLACEMENTS[] = {
    {199, {119, 129, 140}}, {200, {106, 107, 167}}, {203, {6}},        {205, {108}},
    {206, {110}},           {208, {109}},           {209, {7}},        {211, {10}},
    {212, {48}},            {213, {47}},            {214, {9}},        {215, {14}},
    {217, {121}},           {218, {13}},            {219, {49}},       {221, {51}},
    {224, {17}},            {262, {78}},            {263, {84}},       {264, {88, 96}},
    {281, {53}},            {282, {8}},             {283, {54}},       {284, {41, 113}},
    {285, {56}},            {287, {58}},            {288, {61, 133}},  {291, {114}},
    {294, {116}},           {296, {12}},            {297, {15}},       {298, {60}},
    {299, {27}},            {301, {65}},            {303, {22, 24}},   {306, {21}},
    {311, {31}},            {313, {32}},            {315, {16}},       {317, {100}},
    {324, {26}},            {329, {111}},           {351, {50, 95}},   {353, {37, 38, 59}},
    {356, {123}},           {357, {70}},            {358, {64}},       {361, {39, 66}},
    {373, {35}},            {374, {73}},            {375, {55}},       {376, {36}},
    {380, {132}},           {383, {127}},           {385, {25}},       {408, {69}},
    {429, {34}},            {431, {71}},            {432, {33}},       {436, {68}},
    {439, {42, 43}},        {443, {139}},           {445, {157, 158}}, {452, {194}},
    {457, {89, 90}},        {462, {75, 80, 81}},    {463, {82}},       {472, {161}},
    {473, {93, 97}},        {474, {162}},           {476, {148}},      {478, {164}},
    {479, {160}},           {481, {98}},            {483, {146}},      {490, {4}},
    {494, {149}},           {SIDE_CELL, {83}},            {502, {79, 92}},   {504, {94}},
    {516, {128}},           {517, {74, 125}},       {540, {137}},      {545, {169}},
    {546, {151}},           {559, {153}},           {572, {44}},       {575, {19}},
    {581, {150}},           {583, {46}},            {584, {156}},      {593, {101, 102}},
    {605, {143}},           {634, {144}},           {638, {159}},      {670, {170}},
    {OFFSTAGE, {118, 130}}, {199, {129}}};

// Only sets flags and never clears one, so it counts on every flag being clear when INIT begins.
void set_flags(const FlagTable* tables, int count)
{
    // Table, then span, then each number of the span, both ends included: the span {118, 121} of
    // SEEN_OBJECTS makes four calls, for 118, 119, 120 and 121.
    for (int t = 0; t < count; ++t)
        for (int s = 0; s < tables[t].count; ++s)
            for (int x = tables[t].spans[s].first; x <= tables[t].spans[s].last; ++x)
                bitmod(FLAG_SET, x, tables[t].flag);
}

} // namespace

// INIT: the flags, the first draws (timers, stamina, the weather caves),
// every object off stage and then in its starting place, and the variables
// play begins with.
[[nodiscard]] int p1()
{
    // The flags of objects, places and variables.
    set_flags(OBJECT_FLAGS, static_cast<int>(std::size(OBJECT_FLAGS)));
    set_flags(PLACE_FLAGS, static_cast<int>(std::size(PLACE_FLAGS)));
    bitmod(FLAG_SET, STATUS, BADWORD_HINT);
    bitmod(FLAG_SET, STATUS, BRIEF_REVISIT);

    // The player is nowhere until play begins.
    let_ref(HERE, OFFSTAGE);

    let_ref(FLEE_PLACE, CHAIN_HOLE);
    // irand(n) yields 0 to n - 1, so this timer starts between 150 and 300, the next between 15
    // and 30, stamina between 700 and 900 and LOST_CHANCE between 120 and 160. A new draw put
    // among these would change every later result for the same seed.
    let(AMBIENT_TIMER, 150 + irand(151));
    let(COLLECT_TIMER, 15 + irand(16));
    let(STAMINA, 700 + irand(201));
    let(LOST_CHANCE, 120 + irand(41));
    // One draw from 0 to 3 serves both caves, so they start in agreement. Only 0 leaves
    // THUNDERSTONE_CAVE without LIT; the other three results light it, three games in four.
    const int light = irand(4);
    value[WEATHER_CAVE] = light;
    value[THUNDERSTONE_CAVE] = light;
    if (light > 0)
        bitmod(FLAG_SET, THUNDERSTONE_CAVE, LIT);
    let(LOST_DIR, -1);

    // Every object off stage, one unused draw after each.
    for (let_ref(OBJ_LOOP, FIRST_OBJECT); value[OBJ_LOOP] <= LAST_OBJECT; ++value[OBJ_LOOP]) {
        // The counter is a game variable, not a local one, so it keeps its last value after the
        // loop, one past LAST_OBJECT.
        apport(value[OBJ_LOOP], OFFSTAGE);
        // The result is dropped on purpose. Without this call the event timer, the lamp, the band
        // and the chances below would all come out differently for a given seed.
        irand(100);
    }

    // Has to follow the loop above, which would otherwise send the placed objects off stage again.
    for (const Placement& p : PLACEMENTS)
        for (int obj : p.objects)
            if (obj != 0)
                apport(obj, p.place);

    value[CONTAINER123] = VESSEL_SHUT;
    value[CONTAINER136] = VESSEL_EMPTY;
    let(ATTACK_CHANCE, 35);
    let(DODGE_BASE, 25);
    // The same default that p6 in input.cpp puts back when a command starts a new line; set here
    // so that it also holds before the first one.
    let_ref(ACK_TEXT, OK_REPLY);
    let(CAPACITY, 8);
    let(CAPTOR_MEMO, -1);
    // Starts between 15 and 25; the lamp below gets 440 to 460 and the band 4 to 8.
    let(EVENT_TIMER, 15 + irand(11));
    let(LAMP_POWER, 440 + irand(21));
    let(BAND_SIZE, 4 + irand(5));
    // Nine games in ten put the ghost in LIMBO; in the tenth it stays where the steps above left
    // it. The draw is made either way, so the outcome does not shift the draws that follow.
    if (irand(100) < 90)
        apport(GHOST, LIMBO);
    if (irand(100) < 75)
        bitmod(FLAG_SET, EVENT_FLAGS, 1);
    // An even chance for bit 4. Bit 7 of the same variable is drawn further down at one in ten,
    // and newt_question in hints.cpp reads bit 3, so the bits must be kept apart.
    if (irand(100) < 50)
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 4);

    value[MOOR_GATE_APPROACH_1] = MOOR_GATE_APPROACH_1_FIRST_WAY;
    value[MOOR_GATE_APPROACH_2] = MOOR_GATE_APPROACH_2_SECOND_WAY;
    // Each place gets its distance from HENGE as its state: 0 for HENGE itself, 1 for the next
    // number, and so on. This relies on the places being numbered without a gap.
    for (int p = HENGE; p <= RING_OF_STONES_8; ++p)
        value[p] = p - HENGE;
    // The same numbering from SPINDLE_1, but through a game variable: the inner value is the
    // place's number, the outer one that place's state. SPINDLE_1 gets 0 and the place after it 1.
    for (let_ref(PLACE_LOOP, SPINDLE_1); value[PLACE_LOOP] <= ANVIL_ROOM; ++value[PLACE_LOOP])
        value[value[PLACE_LOOP]] = value[PLACE_LOOP] - SPINDLE_1;
    value[DRIFT_BORDER_4] = DRIFT_BORDER_4_FIRST_WAY;
    value[DRIFT_BORDER_5] = DRIFT_BORDER_5_SECOND_WAY;
    value[GLARE] = GLARE_FIRST_WAY;
    if (irand(100) < 10)
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 7);
    value[DRIFT_END_2] = DRIFT_END_2_FIRST_WAY;
    let(PHASE, PH_START);

    // The kernel keeps the starting places for the objects' way home.
    int unused = 0;
    // Must come after the last apport of the setup, the ghost's included, because a move made
    // later would not be among the noted places. The variable only supplies the address that
    // special takes.
    special(SP_NOTE_LOCATIONS, &unused);

    CALL(p697());
    // Set again so that the phase is certain whatever p697 did with it. answer_saved_games in
    // input.cpp depends on it: in PH_START an empty reply begins play through p765 instead of
    // saying NEVER_MIND.
    let(PHASE, PH_START);
    bitmod(FLAG_SET, STATUS, BRIEF_REVISIT);
    // Said with plain say and followed by return 0, so the title does not end the turn as say_end
    // would.
    say(0, TITLE_STORY, 0);
    return 0;
}

NO_HANDLERS
