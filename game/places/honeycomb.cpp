// The Honeycomb: twenty-five cells of one-way passages like the comb of a
// hive, the Rook's Nest among them; the Slide Cell with its way down to the
// Newt Pool; and the way in from the rift with the galleries beside the
// maze, which lead on to the Amber Room and the Spindle.
//
// A cell does nothing but travel: with the gate open, the first of its
// words that leads somewhere moves the walker; anything else goes on to the
// verbs, whose direction words say there is no way. The word back out of a
// cell is often not the opposite of the word that led in, and four cells
// lead back onto themselves.
#include <array>

#include "places/frame.h"

namespace {

// The words a cell's row answers, in the order of its columns. North-east
// and south-west lead nowhere in the whole maze.
constexpr std::array<int, 9> COMB_WAYS = {DIR1, DIR3, DIR4, DIR5, DIR7, DIR8, DIR9, DIR10, OUT};

// Where each word leads from each cell (0: nowhere).
constexpr Cell<COMB_WAYS.size()> COMB[] = {
    //                      N                  E                  SE                 S                  W                  NW    up                 down               out
    {HONEYCOMB_CELL_2,  {HONEYCOMB_CELL_2,  HONEYCOMB_CELL_3,  0,                 HONEYCOMB_CELL_5,  HONEYCOMB_CELL_12, 0,    HONEYCOMB_CELL_1,  0,                 0}},
    {HONEYCOMB_CELL_3,  {0,                 HONEYCOMB_CELL_5,  0,                 HONEYCOMB_CELL_4,  HONEYCOMB_CELL_2,  0,    0,                 0,                 0}},
    {HONEYCOMB_CELL_4,  {HONEYCOMB_CELL_25, HONEYCOMB_CELL_3,  0,                 HONEYCOMB_CELL_7,  0,                 0,    0,                 HONEYCOMB_CELL_23, 0}},
    {HONEYCOMB_CELL_5,  {HONEYCOMB_CELL_3,  HONEYCOMB_CELL_16, 0,                 HONEYCOMB_CELL_19, HONEYCOMB_CELL_2,  0,    HONEYCOMB_CELL_15, HONEYCOMB_CELL_15, 0}},
    {HONEYCOMB_CELL_6,  {0,                 HONEYCOMB_CELL_7,  0,                 0,                 HONEYCOMB_CELL_8,  0,    0,                 0,                 0}},
    {HONEYCOMB_CELL_7,  {0,                 HONEYCOMB_CELL_4,  0,                 HONEYCOMB_CELL_9,  HONEYCOMB_CELL_6,  0,    0,                 HONEYCOMB_CELL_8,  0}},
    {HONEYCOMB_CELL_8,  {0,                 HONEYCOMB_CELL_9,  0,                 HONEYCOMB_CELL_10, HONEYCOMB_CELL_6,  0,    HONEYCOMB_CELL_7,  0,                 0}},
    {HONEYCOMB_CELL_9,  {HONEYCOMB_CELL_11, HONEYCOMB_CELL_8,  0,                 HONEYCOMB_CELL_9,  HONEYCOMB_CELL_7,  0,    HONEYCOMB_CELL_10, HONEYCOMB_CELL_22, 0}},
    {HONEYCOMB_CELL_10, {HONEYCOMB_CELL_9,  0,                 0,                 HONEYCOMB_CELL_17, HONEYCOMB_CELL_8,  0,    0,                 0,                 0}},
    {HONEYCOMB_CELL_11, {HONEYCOMB_CELL_11, HONEYCOMB_CELL_27, 0,                 0,                 HONEYCOMB_CELL_9,  0,    0,                 HONEYCOMB_CELL_24, 0}},
    {HONEYCOMB_CELL_12, {HONEYCOMB_CELL_2,  HONEYCOMB_CELL_18, 0,                 HONEYCOMB_CELL_12, HONEYCOMB_CELL_12, 0,    0,                 0,                 0}},
    {HONEYCOMB_CELL_13, {0,                 HONEYCOMB_CELL_14, 0,                 HONEYCOMB_CELL_27, HONEYCOMB_CELL_21, 0,    0,                 0,                 0}},
    {HONEYCOMB_CELL_14, {HONEYCOMB_CELL_27, 0,                 0,                 0,                 HONEYCOMB_CELL_13, LAIR, 0,                 0,                 0}},
    {HONEYCOMB_CELL_15, {0,                 0,                 0,                 0,                 0,                 0,    HONEYCOMB_CELL_5,  HONEYCOMB_CELL_5,  0}},
    {HONEYCOMB_CELL_16, {0,                 0,                 0,                 0,                 HONEYCOMB_CELL_5,  0,    0,                 0,                 HONEYCOMB_CELL_5}},
    {HONEYCOMB_CELL_17, {0,                 0,                 0,                 0,                 HONEYCOMB_CELL_10, 0,    0,                 0,                 HONEYCOMB_CELL_10}},
    {HONEYCOMB_CELL_18, {0,                 0,                 0,                 0,                 HONEYCOMB_CELL_12, 0,    0,                 0,                 HONEYCOMB_CELL_12}},
    {HONEYCOMB_CELL_19, {0,                 HONEYCOMB_CELL_5,  0,                 0,                 0,                 0,    0,                 0,                 HONEYCOMB_CELL_5}},
    {HONEYCOMB_CELL_20, {0,                 HONEYCOMB_CELL_27, 0,                 0,                 0,                 0,    0,                 0,                 HONEYCOMB_CELL_27}},
    {HONEYCOMB_CELL_21, {0,                 HONEYCOMB_CELL_13, 0,                 0,                 0,                 0,    0,                 0,                 HONEYCOMB_CELL_13}},
    {HONEYCOMB_CELL_22, {0,                 0,                 0,                 0,                 0,                 0,    HONEYCOMB_CELL_9,  0,                 HONEYCOMB_CELL_9}},
    {HONEYCOMB_CELL_23, {0,                 0,                 0,                 0,                 0,                 0,    HONEYCOMB_CELL_4,  0,                 HONEYCOMB_CELL_4}},
    {HONEYCOMB_CELL_24, {0,                 0,                 0,                 0,                 0,                 0,    HONEYCOMB_CELL_11, 0,                 HONEYCOMB_CELL_11}},
    {HONEYCOMB_CELL_25, {0,                 0,                 0,                 HONEYCOMB_CELL_4,  0,                 0,    0,                 0,                 HONEYCOMB_CELL_4}},
    {LAIR,              {0,                 0,                 HONEYCOMB_CELL_14, 0,                 0,                 0,    0,                 0,                 HONEYCOMB_CELL_14}},
};

// "Honeycomb" and "comb" are the wild honeycomb's words. In the maze, with
// none at hand, a look at them is a look at the maze the walker stands in.
void comb_is_the_maze()
{
    if (all_of({looking(), named(HONEYCOMB), !near(HONEYCOMB)}))
        make_one_word();
}

// A cell of the comb: the gate, then its row.
[[nodiscard]] int comb_cell(int place)
{
    comb_is_the_maze();
    return cell_exits_if_gate(COMB_WAYS, cell_of(COMB, place));
}

// The cells, one handler each.
[[nodiscard]] int p554() { return comb_cell(HONEYCOMB_CELL_2); }
[[nodiscard]] int p555() { return comb_cell(HONEYCOMB_CELL_3); }
[[nodiscard]] int p556() { return comb_cell(HONEYCOMB_CELL_4); }
[[nodiscard]] int p557() { return comb_cell(HONEYCOMB_CELL_5); }
[[nodiscard]] int p561() { return comb_cell(HONEYCOMB_CELL_6); }
[[nodiscard]] int p562() { return comb_cell(HONEYCOMB_CELL_7); }
[[nodiscard]] int p563() { return comb_cell(HONEYCOMB_CELL_8); }
[[nodiscard]] int p564() { return comb_cell(HONEYCOMB_CELL_9); }
[[nodiscard]] int p565() { return comb_cell(HONEYCOMB_CELL_10); }
[[nodiscard]] int p567() { return comb_cell(HONEYCOMB_CELL_11); }
[[nodiscard]] int p570() { return comb_cell(HONEYCOMB_CELL_12); }
[[nodiscard]] int p573() { return comb_cell(HONEYCOMB_CELL_13); }
[[nodiscard]] int p574() { return comb_cell(HONEYCOMB_CELL_14); }
[[nodiscard]] int p577() { return comb_cell(HONEYCOMB_CELL_15); }
[[nodiscard]] int p558() { return comb_cell(HONEYCOMB_CELL_16); }
[[nodiscard]] int p566() { return comb_cell(HONEYCOMB_CELL_17); }
[[nodiscard]] int p571() { return comb_cell(HONEYCOMB_CELL_18); }
[[nodiscard]] int p559() { return comb_cell(HONEYCOMB_CELL_19); }
[[nodiscard]] int p569() { return comb_cell(HONEYCOMB_CELL_20); }
[[nodiscard]] int p575() { return comb_cell(HONEYCOMB_CELL_21); }
[[nodiscard]] int p576() { return comb_cell(HONEYCOMB_CELL_22); }
[[nodiscard]] int p560() { return comb_cell(HONEYCOMB_CELL_23); }
[[nodiscard]] int p568() { return comb_cell(HONEYCOMB_CELL_24); }
[[nodiscard]] int p572() { return comb_cell(HONEYCOMB_CELL_25); }
[[nodiscard]] int p553() { return comb_cell(LAIR); }

// The Slide Cell: climbing the slide takes the walker down to the Newt
// Pool even without GO; the slide alone, or with any other verb, is not
// a thing to be done.
[[nodiscard]] int p578()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({
            reply_with({DIR10, DESCENT}, LOOK_DOWN_THE_WAY, 0),
            reply({SLIDE, CHUTE, WALLS}, SLIDE_LOOK),
            reply({FLIGHT}, NO_FLIGHT_HERE),
        });

    // Travel: climbing the slide or the chute opens the gate as well.
    if (gate_or(all_of({anyof(CLIMB, DIR10, -1), anyof(SLIDE, CHUTE, -1)}))) {
        CALL(exits({
            {NEWT_POOL, {DIR10, CLIMB}},
            {HONEYCOMB_CELL_11, {DIR7}},
            {HONEYCOMB_CELL_20, {DIR5}},
            {HONEYCOMB_CELL_13, {DIR1}},
            {HONEYCOMB_CELL_14, {DIR3}},
        }));
    }

    // Act: whatever else is done with the slide.
    if (named(SLIDE))
        return say_end(CANT_DO_THAT);

    // Scenery.
    scenery({SLIDE, CHUTE, WALLS, FLIGHT});

    // Landing: what is thrown here slides away to the Newt Pool.
    throw_lands(NEWT_POOL, FALLS_AWAY_BELOW);
    return 0;
}

// The mouth of the Honeycomb, the way in from the rift. Climbing up opens
// the gate even with another word.
[[nodiscard]] int p920()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({
            as_lone_look({HALL}),
            way_peters_out({GALLERY, ONWARD}),
        });

    // Travel.
    if (gate_or(keyword(CLIMB, DIR9, -1)))
        CALL(exits({
            {HONEYCOMB_CELL_2, {DIR5, DIR9, ONWARD, CLIMB}},
            {FAR_RIFT, {DIR3}},
            {HONEYCOMB_CELL_28, {DIR7, GALLERY, HALL}},
            {FAR_RIFT, {DIR1}, PASSAGE_TWISTS},
        }));

    // Scenery.
    scenery({HALL, ONWARD, GALLERY});
    return 0;
}

// The gallery beside the comb. Up the gallery is a move.
[[nodiscard]] int p537()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({
            as_lone_look({HALL}),
            way_peters_out({GALLERY, HOLE}),
        });

    // Rewrite.
    if (keyword(GALLERY, DIR9, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {HONEYCOMB_CELL_1, {DIR3, DIR9, GALLERY}},
            {HONEYCOMB_CELL_29, {DIR7, HALL}},
            {HONEYCOMB_CELL_30, {DIR1, DIR10, HOLE}},
        }));
    }

    // Scenery.
    scenery({HALL, GALLERY, HOLE});
    return 0;
}

// The Gallery Hall, where the gallery ends and the way south leads to the
// Spindle.
[[nodiscard]] int p538()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({
            as_lone_look({HALL}),
            reply({ONWARD, ALONG, PASSAGE}, GALLERY_ENDS_HERE),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {HONEYCOMB_CELL_28, {DIR3, HALL}},
            {HONEYCOMB_CELL_30, {DIR1}},
            {SPINDLE_1, {DIR5}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end(CANT_GO_THAT_WAY);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Four Ways beside the comb.
[[nodiscard]] int p163()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({way_winds_on({ONWARD, ALONG, PASSAGE})});

    // Travel.
    if (gate()) {
        CALL(exits({
            {HONEYCOMB_CELL_28, {DIR7}},
            {HONEYCOMB_CELL_31, {DIR1}},
            {WEST_PASSAGE, {DIR3}},
            {HONEYCOMB_CELL_29, {DIR5}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Blind Gallery off the Four Ways.
[[nodiscard]] int p180()
{
    comb_is_the_maze();
    // Look.
    if (looking())
        return look({reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY)});

    // Travel.
    if (gate())
        CALL(exits({{HONEYCOMB_CELL_30, {OUT, GALLERY, DIR5}}}));

    // Scenery.
    scenery({GALLERY});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(HONEYCOMB_CELL_2, p554),
    HANDLER(HONEYCOMB_CELL_3, p555),
    HANDLER(HONEYCOMB_CELL_4, p556),
    HANDLER(HONEYCOMB_CELL_5, p557),
    HANDLER(HONEYCOMB_CELL_6, p561),
    HANDLER(HONEYCOMB_CELL_7, p562),
    HANDLER(HONEYCOMB_CELL_8, p563),
    HANDLER(HONEYCOMB_CELL_9, p564),
    HANDLER(HONEYCOMB_CELL_10, p565),
    HANDLER(HONEYCOMB_CELL_11, p567),
    HANDLER(HONEYCOMB_CELL_12, p570),
    HANDLER(HONEYCOMB_CELL_13, p573),
    HANDLER(HONEYCOMB_CELL_14, p574),
    HANDLER(HONEYCOMB_CELL_15, p577),
    HANDLER(HONEYCOMB_CELL_16, p558),
    HANDLER(HONEYCOMB_CELL_17, p566),
    HANDLER(HONEYCOMB_CELL_18, p571),
    HANDLER(HONEYCOMB_CELL_19, p559),
    HANDLER(HONEYCOMB_CELL_20, p569),
    HANDLER(HONEYCOMB_CELL_21, p575),
    HANDLER(HONEYCOMB_CELL_22, p576),
    HANDLER(HONEYCOMB_CELL_23, p560),
    HANDLER(HONEYCOMB_CELL_24, p568),
    HANDLER(HONEYCOMB_CELL_25, p572),
    HANDLER(LAIR, p553),
    HANDLER(HONEYCOMB_CELL_27, p578),
    HANDLER(HONEYCOMB_CELL_1, p920),
    HANDLER(HONEYCOMB_CELL_28, p537),
    HANDLER(HONEYCOMB_CELL_29, p538),
    HANDLER(HONEYCOMB_CELL_30, p163),
    HANDLER(HONEYCOMB_CELL_31, p180),
})
