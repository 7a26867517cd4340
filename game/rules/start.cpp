// Starting play, the saved-game list, the texts a game words in its own way,
// the ties renewed every turn, the pager and the help's word list.
#include <iterator>

#include "output.h"
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

// Begins play: the prologue the first time, else at the start place with the
// opening question.
[[nodiscard]] int p765()
{
    value[PHASE] = PH_OPENING;
    value[RESULT] = 1;
    special(SP_PDATA_READ, &value[RESULT]);
    if (value[RESULT] != 1) {
        say(0, DREAM_BEGINS, 0);
        CALL(moveto(PROLOGUE_PLACE, FORCED_MOVE_CONTINUE));
        // Text 1276 stands for the arrival: the events do not describe it.
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        let_var(THERE, HERE);
        value[QUESTION] = Q_NONE;
        return end_turn();
    }
    bitmod(FLAG_SET, STATUS, MOVED);
    CALL(moveto(START_PLACE, FORCED_MOVE_CONTINUE));
    let_var(THERE, HERE);
    say(0, BLANK_LINE, 0);
    value[QUESTION] = Q_OPENING;
    return say_end(ASK_HOW_TO_PLAY);
}

// Says how many saved games there are and names them.
[[nodiscard]] int p928()
{
    int count = 0;
    special(SP_LIST_SAVES, &count);
    const int asking = value[QUESTION] != Q_NONE;
    if (all_of({count == 1, !asking})) {
        // The caller restores the one there is.
        say(SAY_NAMING, RESTORING_NAMED, ARG2);
        return 0;
    }
    say(SAY_KEEP_QUALIFIER, SAVED_GAMES_COUNT, count);
    if (count == 0) {
        if (!asking)
            return say_end(BLANK_LINE);
        say(0, NEW_GAME_BEGINS, 0);
    }
    if (count > 0) {
        int listed = count;
        special(SP_LIST_SAVES, &listed);
    }
    if (!asking) {
        value[QUESTION] = Q_SAVED_GAMES;
        value[STATUS] = LITERAL_REPLY;
        return say_end_as(SAY_END_TURN, SAVED_GAME_CHOICE, count);
    }
    say(0, BLANK_LINE, 0);
    return 0;
}

// The answer to Q_RESTORED, asked after every restore.
[[nodiscard]] int p717()
{
    value[QUESTION] = Q_NONE;

    // Saved games of older versions numbered some magic words otherwise.
    const int word = value[MAGIC_WORD];
    if (in_range(word, SAVE, VERSION)) {
        int renumbered = word;
        if (any_of({word == UNDO, word == REDO}))
            renumbered = GORLAMITH;
        else if (word == MARGIN)
            renumbered = KORRIGAL;
        else if (word == WIDTH)
            renumbered = FENWAITH;
        else if (in_range(word, SAVE, LOAD_WORD))
            renumbered = ESKITH;
        if (renumbered != word)
            let_ref(MAGIC_WORD, renumbered);
    }

    CALL(p697());
    if (is_yes()) {
        say(0, OK_REPLY, 0);
    } else if (is_no_strict()) {
        // Not the game wanted: put the command back and forget that save.
        input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
        special(SP_DELETE, &value[RESULT]);
        say(0, value[RESULT] == 0 ? SAVE_DELETED : SAVE_NOT_DELETED, 0);
    } else {
        say(SAY_KEEP_QUALIFIER, NO_ANSWER_TAKEN, 1);
    }

    // Arrive afresh, so that the next turn describes the place in full.
    CALL(moveto(value[HERE], FORCED_MOVE_CONTINUE));
    bitmod(FLAG_CLEAR, evar(HERE), VISITED);
    return say_end(BLANK_LINE);
}

namespace {

// The texts whose variant is fixed for a game, with their variant counts, in
// the order they are drawn.
constexpr Seeded SEEDED_TEXTS[] = {
    {1302, 3}, {1303, 9}, {1377, 10}, {1350, 3}, {1349, 8}, {1351, 9}, {1493, 8}, {1294, 11},
    {1319, 3}, {1295, 8}, {1300, 5},  {1934, 5}, {2165, 7}, {2535, 5}, {2555, 6}, {2564, 3},
    {2464, 8}, {2739, 3}, {1997, 10}, {2860, 4}, {3065, 3}, {2903, 7}, {2902, 5}, {2748, 4},
    {2503, 5}, {2297, 4}, {2016, 3},  {1314, 2}, {1315, 3}, {1331, 2}, {1378, 3}, {1403, 5},
    {1424, 3}, {1453, 4}, {1506, 3},  {1507, 3}, {2504, 4}, {2534, 3}, {2587, 3}, {2596, 4},
    {2676, 3}, {2720, 3}, {2731, 5},  {2773, 2}, {3037, 4}, {3217, 5}, {3220, 6}, {3315, 8},
    {3122, 7}, {3221, 3}, {3337, 5},  {1269, 3}, {3313, 6}, {3375, 5}, {3379, 6}, {1809, 7},
    {3389, 3}, {3412, 3}, {3403, 4},  {3426, 6}, {2066, 4}, {2339, 3}};

// The texts whose variant follows an entity, in the order they are tied.
struct Tie {
    int text, entity;
};
constexpr Tie TIES[] = {
    {1505, 45},  {3255, 161}, {3254, 161}, {3063, 161}, {3256, 162},        {3257, 162},
    {3258, 162}, {3259, 162}, {2512, 162}, {2532, 162}, {3246, 315},        {1386, 556},
    {1710, 149}, {2012, 18},  {2717, 202}, {2782, BONUS_STATE}, {2790, 2789}, {2791, 2789},
    {2792, TRANSIT_PLACE}, {2793, TRANSIT_PLACE}, {1993, 94}, {2835, 153}, {2844, 139},
    {2848, 139}, {3241, 210}, {1770, 158}, {3441, 71}};

} // namespace

std::span<const Seeded> seeded_texts() { return SEEDED_TEXTS; }

// Draws the variants of a new or restored game from the clock, outside the
// replayed sequence of draws.
[[nodiscard]] int p697()
{
    for (const Seeded& s : SEEDED_TEXTS)
        value[s.text] = jrand(s.variants);
    set(TO_TEXT, REFUSAL_END, FROM_VALUE, REFUSAL_START);
    // The typo notice cycles through four texts in parts of four.
    value[TYPO_TEXT] = jrand(16) / 4 * 4;
    return 0;
}

// Ties each text whose variant follows an entity to that entity; text kinds
// are not saved, so this runs every turn.
[[nodiscard]] int p850()
{
    for (const Tie& t : TIES)
        tie(t.text, t.entity);
    return 0;
}

// The first step of every command input: there is nothing for it to do.
[[nodiscard]] int p938() { return 0; }

// Shows one page of a run of texts; the next page comes with the answer.
[[nodiscard]] int p510(Arg a0, Arg a1)
{
    Frame<2> f{a0, a1};
    set(TO_VARIABLE, PAGE_TEXT, FROM_LOCAL, 0, f.val, f.type);
    set(TO_VARIABLE, PAGE_LAST, FROM_LOCAL, 1, f.val, f.type);
    say(SAY_VARIABLE, PAGE_TEXT, 0);
    value[PAGE_TEXT] += 1;
    if (value[PAGE_LAST] < value[PAGE_TEXT]) {
        value[QUESTION] = Q_NONE;
        return end_turn();
    }
    value[QUESTION] = Q_MORE;
    return say_end(ASK_MORE);
}

namespace {

// One entry of the help's word list: the entity's own name, or the text when
// one is given, printed when the condition entity (0: the entity itself) has
// the flag; flag 0 prints it always.
struct HelpEntry {
    int entity, condition, flag, text;
};

constexpr int AL = 0;       // printed always
constexpr int KNOWN = 4;    // SEEN for objects, VISITED for places

constexpr HelpEntry HELP_WORDS[] = {
    {163, 0, KNOWN, 0},   {124, 0, AL, 0},      {43, 0, KNOWN, 0},    {26, 0, KNOWN, 0},
    {40, 0, KNOWN, 0},    {65, 0, KNOWN, 0},    {39, 0, KNOWN, 0},    {158, 0, KNOWN, 0},
    {109, 0, KNOWN, 0},   {99, SIDE_CELL, KNOWN, 0},  {170, 670, KNOWN, KNOWN_BOOK}, {119, 0, AL, 0},
    {146, 0, KNOWN, KNOWN_HARP}, {141, 0, KNOWN, KNOWN_EGG}, {70, 0, KNOWN, 0},  {11, 0, KNOWN, 0},
    {136, 0, KNOWN, 0},   {148, 0, KNOWN, 0},   {108, 0, KNOWN, 0},   {908, 122, KNOWN, 0},
    {66, 0, KNOWN, 0},    {84, 0, KNOWN, 0},    {122, 0, KNOWN, 0},   {22, 303, KNOWN, 0},
    {52, 0, KNOWN, KNOWN_CASKET}, {114, 0, KNOWN, 0},   {4, 0, KNOWN, 0},     {51, 0, KNOWN, 0},
    {46, 0, KNOWN, 0},    {96, 0, KNOWN, 0},    {76, 0, KNOWN, 0},    {48, 0, KNOWN, 0},
    {42, 0, KNOWN, 0},    {28, 0, KNOWN, 0},    {91, 0, KNOWN, 0},    {8, 0, KNOWN, 0},
    {104, 0, KNOWN, 0},   {21, 0, KNOWN, 0},    {80, 0, KNOWN, 0},    {87, 0, KNOWN, 0},
    {193, 0, KNOWN, KNOWN_MURKLINGS}, {53, 0, KNOWN, KNOWN_MOONSTONE}, {58, 0, KNOWN, 0},   {145, 0, KNOWN, 0},
    {123, 0, KNOWN, 0},   {150, 0, KNOWN, 0},   {937, 315, KNOWN, 0}, {118, 0, KNOWN, 0},
    {98, 0, KNOWN, 0},    {194, 0, KNOWN, 0},   {130, 0, KNOWN, 0},   {47, 0, KNOWN, KNOWN_ORB},
    {27, 0, KNOWN, 0},    {6, 0, KNOWN, 0},     {79, 0, KNOWN, 0},    {55, 0, KNOWN, 0},
    {93, 0, KNOWN, 0},    {159, 0, KNOWN, 0},   {74, 0, KNOWN, KNOWN_RUNESTONE}, {50, 0, KNOWN, 0},
    {106, 0, AL, 0},      {107, 0, AL, 0},      {35, 0, KNOWN, KNOWN_IDOL}, {116, 0, KNOWN, KNOWN_MAP},
    {95, 0, KNOWN, 0},    {12, 0, KNOWN, 0},    {937, 0, AL, 0},      {128, 0, KNOWN, 0},
    {142, 0, KNOWN, KNOWN_BOWL}, {129, 0, KNOWN, 0},  {25, 0, KNOWN, 0},    {121, 217, KNOWN, 0},
    {71, 0, KNOWN, KNOWN_HEART}, {81, 0, KNOWN, KNOWN_SPHERE}, {88, 0, KNOWN, 0},    {151, 0, KNOWN, KNOWN_PACKET},
    {151, 0, KNOWN, 0},   {62, 0, KNOWN, 0},    {113, 0, KNOWN, 0},   {153, 559, KNOWN, 0},
    {20, 0, KNOWN, 0},    {13, 0, KNOWN, KNOWN_BELLWEED}, {13, 0, AL, 0},       {73, 0, KNOWN, 0},
    {111, 0, KNOWN, 0},   {75, 0, KNOWN, 0},    {57, 0, KNOWN, KNOWN_SHARDS}, {61, 0, KNOWN, 0},
    {132, 0, KNOWN, 0},   {94, 0, KNOWN, 0},    {67, 0, KNOWN, 0},    {110, 0, KNOWN, 0},
    {78, 0, KNOWN, 0},    {1078, 475, KNOWN, 0}, {146, 0, KNOWN, 0},  {63, 0, KNOWN, 0},
    {36, 0, KNOWN, 0},    {157, 0, KNOWN, 0},   {86, 0, KNOWN, 0},    {59, 0, KNOWN, 0},
    {69, 0, KNOWN, 0},    {149, 0, KNOWN, 0},   {45, 0, KNOWN, KNOWN_SMOKE_MASK}, {49, 0, KNOWN, KNOWN_SAPPHIRE},
    {38, 0, KNOWN, 0},    {144, 0, KNOWN, 0},   {34, 0, KNOWN, 0},    {9, 0, KNOWN, 0},
    {64, 0, KNOWN, 0},    {90, 0, KNOWN, 0},    {593, 0, KNOWN, 0},   {92, 0, KNOWN, 0},
    {68, 0, KNOWN, 0},    {15, 0, KNOWN, 0},    {100, 0, KNOWN, 0},   {32, 0, KNOWN, 0},
    {7, 0, KNOWN, 0},     {102, 0, KNOWN, 0},   {125, 0, KNOWN, 0},   {133, 0, KNOWN, 0},
    {126, 0, KNOWN, 0},   {37, 0, KNOWN, 0},    {147, 0, KNOWN, 0},   {29, 0, KNOWN, 0},
    {162, 0, KNOWN, 0},   {131, 0, AL, 0},      {54, 0, KNOWN, 0},    {23, 0, KNOWN, 0},
    {83, 0, KNOWN, 0},    {85, 0, KNOWN, 0},    {5, 0, KNOWN, 0},     {56, 0, KNOWN, 0},
    {127, 0, KNOWN, 0},   {120, 0, AL, 0},      {89, 0, KNOWN, 0},    {143, 0, KNOWN, KNOWN_SPANGLE},
    {152, 0, KNOWN, 0},   {60, 0, KNOWN, 0}};

static_assert(std::size(HELP_WORDS) == 138);

} // namespace

// The help's list of the things the player knows of.
[[nodiscard]] int p776()
{
    if (is_no()) {
        value[QUESTION] = Q_NONE;
        return say_end(AS_YOU_WISH);
    }
    voc(0, 0, 0, THINGS_YOU_KNOW);
    for (const HelpEntry& e : HELP_WORDS)
        voc(e.entity, e.condition, e.flag, e.text);
    say(0, BLANK_LINE, 0);
    if (value[QUESTION] == Q_NONE)
        return end_turn();
    value[QUESTION] = Q_HELP_MORE;
    return say_end(ASK_MORE);
}

NO_HANDLERS
