// The border strip between the Drift and the Glare: eight places in a line
// north to south, the shelf above the Strand, and the crack at the south end
// that leads through to the salt. Every place of the strip hands the command
// to the dunes' procedure (p138), which refuses a climb in the sand and marks
// everything else it reaches as scenery.
#include <array>

#include "places/frame.h"

namespace {

// The line: north and south along it, down where the strip slopes, and
// southwest, west and northwest into the Drift (0: no way).
constexpr std::array<int, 6> LINE_WAYS = {DIR1, DIR5, DIR10, DIR6, DIR7, DIR8};
constexpr Cell<6> LINE[] = {
    //                N                S                down            SW             W              NW
    {DRIFT_BORDER_6,  {0,              STRAND,          0,              DRIFT_CELL_2,  DRIFT_CELL_1,  0}},
    {STRAND,          {DRIFT_BORDER_6, DRIFT_BORDER_4,  0,              DRIFT_CELL_3,  DRIFT_CELL_2,  DRIFT_CELL_1}},
    {DRIFT_BORDER_4,  {STRAND,         DRIFT_BORDER_5,  0,              DRIFT_CELL_4,  DRIFT_CELL_3,  DRIFT_CELL_2}},
    {DRIFT_BORDER_5,  {DRIFT_BORDER_4, DRIFT_BORDER_7,  0,              DRIFT_CELL_5,  DRIFT_CELL_4,  DRIFT_CELL_3}},
    {DRIFT_BORDER_7,  {DRIFT_BORDER_5, DRIFT_BORDER_8,  0,              DRIFT_CELL_6,  DRIFT_CELL_5,  DRIFT_CELL_4}},
    {DRIFT_BORDER_8,  {DRIFT_BORDER_7, DRIFT_BORDER_1,  DRIFT_BORDER_1, DRIFT_BORDER_2, DRIFT_CELL_6, DRIFT_CELL_5}},
    {DRIFT_BORDER_1,  {DRIFT_BORDER_8, DRIFT_BORDER_9,  0,              0,             DRIFT_BORDER_2, DRIFT_CELL_6}},
    {DRIFT_BORDER_9,  {DRIFT_BORDER_1, 0,               DRIFT_BORDER_1, 0,             0,             DRIFT_BORDER_2}},
};

[[nodiscard]] int line_exits(int place) { return cell_exits(LINE_WAYS, cell_of(LINE, place)); }

// The north end and the middle of the strip: the line, nothing to look at.
[[nodiscard]] int plain_strip(int place)
{
    if (all_of({looking(), named(DUNES)}))
        return say_end(DUNES_ROLL_ON);
    CALL(p138());
    if (gate())
        CALL(line_exits(place));
    scenery({WAYS, STONES});
    return 0;
}

// The north end of the strip.
[[nodiscard]] int p134() { return plain_strip(DRIFT_BORDER_6); }
// The middle of the strip.
[[nodiscard]] int p135() { return plain_strip(DRIFT_BORDER_7); }

// The Strand below the shelf: the line, then the climb up to the shelf, its
// way toward the shelf held to the needle whichever word of the climb was
// typed (the Strand's own name, typed, is not).
[[nodiscard]] int strand(int place, int toward)
{
    if (looking())
        return look({reply({STRAND, BURROW}, BURROWS_IN_THE_STRAND), reply({DUNES}, DUNES_ROLL_ON)});
    if (all_of({named(CLIMB), anyof(STRAND, BURROW, DIR9, -1)}))
        make_one_word();
    if (gate()) {
        CALL(line_exits(place));
        if (anyof(DIR9, CLIMB, toward, -1))
            CALL(p152(ref(toward)));
        CALL(exits({{DRIFT_BORDER_10, {CLIMB, DIR9, toward, STRAND}}}));
    }
    CALL(p138());
    scenery({BURROW, STRAND, WAYS, STONES});
    if (place == DRIFT_BORDER_5)
        scenery({SKY, ICICLES});
    return 0;
}

// The Strand, below the shelf to the southeast.
[[nodiscard]] int p749() { return strand(STRAND, DIR4); }
// The Strand, below the shelf to the east.
[[nodiscard]] int p750() { return strand(DRIFT_BORDER_4, DIR3); }
// The Strand, below the shelf to the northeast, under the wide sky.
[[nodiscard]] int p751() { return strand(DRIFT_BORDER_5, DIR2); }

// The strip by the edge of the Glare, where it slopes down to the hole.
[[nodiscard]] int p136()
{
    if (looking())
        CALL(look_and_go_on({
            reply_with({EDGE_WORD}, EDGE_OF_THE_STRIP, 2),
            reply({GLARE}, GLARE_BEYOND),
            reply({DUNES}, DUNES_ROLL_ON),
        }));
    CALL(p138());
    if (keyword(CLIMB, DIR10))
        make_one_word();
    if (gate())
        CALL(line_exits(DRIFT_BORDER_8));
    scenery({WAYS, STONES, EDGE_WORD});
    return 0;
}

// The strip by the hole in the edge: the hole leads nowhere, and up the
// dune the walker slides down one side or the other.
[[nodiscard]] int p722()
{
    if (looking())
        return look({
            reply({WAY, HOLE, CRACK}, HOLE_IN_THE_EDGE),
            reply({GLARE}, GLARE_BEYOND),
            reply_with({EDGE_WORD}, EDGE_OF_THE_STRIP, 1),
            reply({DUNES}, DUNES_ROLL_ON),
        });
    CALL(p138());
    if (gate()) {
        CALL(line_exits(DRIFT_BORDER_1));
        if (named(DIR9)) {
            if (chance(50))
                return quiet_move(DRIFT_BORDER_9);
            return quiet_move(DRIFT_BORDER_8);
        }
        if (anyof(DIR3, ENTER, HOLE, CRACK, WAY, -1)) {
            CALL(p152(ref(DIR3)));
            return say_end_keep(HOLE_CHOKED_WITH_SAND, value[POINTER] > POINTER_SOUTH ? 1 : 0);
        }
        if (named(EDGE_WORD))
            return say_end(ALREADY_THERE);
    }
    scenery({WAYS, STONES, HOLE, WAY, EDGE_WORD, CRACK});
    return 0;
}

// The south end of the strip: the crack through to the salt.
[[nodiscard]] int p137()
{
    if (looking())
        CALL(look_and_go_on({
            way_peters_out({WAY, HOLE, ALONG, CRACK}),
            reply_with({EDGE_WORD}, EDGE_OF_THE_STRIP, 3),
            reply({GLARE}, GLARE_BEYOND),
            reply({DUNES}, DUNES_ROLL_ON),
        }));
    CALL(p138());
    if (gate()) {
        CALL(line_exits(DRIFT_BORDER_9));
        if (anyof(DIR3, ENTER, HOLE, CRACK, WAY, -1))
            CALL(p152(ref(DIR3)));
        CALL(exits({{SALT_PANS_1, {DIR3, ENTER, HOLE, CRACK, WAY}, THROUGH_THE_CRACK}}));
        if (anyof(DIR5, DIR6, DIR7, -1))
            return say_end(DUNES_CLOSE_IN);
    }
    scenery({WAYS, STONES, EDGE_WORD, HOLE, CRACK, WAY, ALONG});
    return 0;
}

// The shelf above the Strand, where the wave from the Weather Cave brings
// the walker: the rock is in sight of the Needle Rock, which counts as seen.
[[nodiscard]] int p44()
{
    bitmod(FLAG_SET, NEEDLE_ROCK, VISITED);
    if (looking())
        return look({
            reply({STRAND, MARKS, STONES, BURROW}, BURROWS_IN_THE_STRAND),
            reply({GLITTER}, GLITTER_IN_THE_CRACK),
            reply({THUNDERSTONE_CAVE, CRACK, HOLE}, CRACK_BEHIND_THE_SHELF),
            reply({FROST, MARKS}, WATER_MARKS),
            reply({RAMPARTS, OVERLOOK}, NOTHING_TO_MAKE_OF_IT),
            reply_with({WAYS}, NO_WAYS_BUT_THE_CREST, 2),
        });
    if (anyof(ROUNDSHORE, LAKE, -1))
        return say_end_naming(NOT_HERE, ARG2);
    CALL(p138());
    if (all_of({named(CLIMB), anyof(STRAND, BURROW, DIR10, -1)}))
        make_one_word();
    if (gate()) {
        if (all_of({carried(POINTER), named(DIR10)}))
            CALL(pointer_check_to(DIR7));
        CALL(exits({
            {DRIFT_BORDER_4, {DIR7, DIR10, STRAND}},
            {STRAND, {DIR8}},
            {DRIFT_BORDER_5, {DIR6}},
        }));
    }
    scenery({BURROW, STRAND, FROST, MARKS, THUNDERSTONE_CAVE, CRACK, HOLE});
    scenery({MARKS, STONES, RAMPARTS, OVERLOOK});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(DRIFT_BORDER_6, p134),
    HANDLER(STRAND, p749),
    HANDLER(DRIFT_BORDER_4, p750),
    HANDLER(DRIFT_BORDER_5, p751),
    HANDLER(DRIFT_BORDER_7, p135),
    HANDLER(DRIFT_BORDER_8, p136),
    HANDLER(DRIFT_BORDER_1, p722),
    HANDLER(DRIFT_BORDER_9, p137),
    HANDLER(DRIFT_BORDER_10, p44),
})
