// The cells of the Drift, the dips and hollows off three of them, and the
// Drift's edge by the scree. A cell's ways open and close as the sand
// shifts; that belongs to the Drift's own rules, run once a turn, which read
// the typed direction from the command. So a cell lists every way of the
// whole grid, moves the walker at once, and leaves the command as typed.
#include <array>

#include "places/frame.h"

namespace {

// The cells, in their rows' order: each compass word, down (only the sixth
// cell) and the dip (only the eleventh) and where it leads (0: the verbs
// answer it).
constexpr std::array<int, 10> CELL_WAYS = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR10, DIP};
constexpr Cell<10> CELLS[] = {
    //                N              NE             E              SE             S              SW             W              NW              down            dip
    {DRIFT_CELL_1,  {0,             0,             DRIFT_BORDER_6, STRAND,       DRIFT_CELL_2,  DRIFT_CELL_7,  0,             0,              0,              0}},
    {DRIFT_CELL_2,  {DRIFT_CELL_1,  DRIFT_BORDER_6, STRAND,       DRIFT_BORDER_4, DRIFT_CELL_3, DRIFT_CELL_8,  DRIFT_CELL_7,  0,              0,              0}},
    {DRIFT_CELL_3,  {DRIFT_CELL_2,  STRAND,        DRIFT_BORDER_4, DRIFT_BORDER_5, DRIFT_CELL_4, DRIFT_CELL_9,  DRIFT_CELL_8,  DRIFT_CELL_7,   0,              0}},
    {DRIFT_CELL_4,  {DRIFT_CELL_3,  DRIFT_BORDER_4, DRIFT_BORDER_5, DRIFT_BORDER_7, DRIFT_CELL_5, DRIFT_CELL_10, DRIFT_CELL_9, DRIFT_CELL_8,   0,              0}},
    {DRIFT_CELL_5,  {DRIFT_CELL_4,  DRIFT_BORDER_5, DRIFT_BORDER_7, DRIFT_BORDER_8, DRIFT_CELL_6, 0,             DRIFT_CELL_10, DRIFT_CELL_9,   0,              0}},
    {DRIFT_CELL_6,  {DRIFT_CELL_5,  DRIFT_BORDER_7, DRIFT_BORDER_8, DRIFT_BORDER_1, DRIFT_BORDER_2, 0,           0,             DRIFT_CELL_10,  DRIFT_BORDER_2, 0}},
    {DRIFT_CELL_7,  {0,             DRIFT_CELL_1,  DRIFT_CELL_2,  DRIFT_CELL_3,  DRIFT_CELL_8,  DRIFT_CELL_14, DRIFT_CELL_13, DRIFT_CELL_11,  0,              0}},
    {DRIFT_CELL_8,  {DRIFT_CELL_7,  DRIFT_CELL_2,  DRIFT_CELL_3,  DRIFT_CELL_4,  DRIFT_CELL_9,  DRIFT_CELL_15, DRIFT_CELL_14, DRIFT_CELL_13,  0,              0}},
    {DRIFT_CELL_9,  {DRIFT_CELL_8,  DRIFT_CELL_3,  DRIFT_CELL_4,  DRIFT_CELL_5,  DRIFT_CELL_10, 0,             DRIFT_CELL_15, DRIFT_CELL_14,  0,              0}},
    {DRIFT_CELL_10, {DRIFT_CELL_9,  DRIFT_CELL_4,  DRIFT_CELL_5,  DRIFT_CELL_6,  0,             0,             0,             DRIFT_CELL_15,  0,              0}},
    {DRIFT_CELL_11, {0,             0,             0,             DRIFT_CELL_7,  DRIFT_CELL_13, DRIFT_CELL_16, 0,             DRIFT,          0,              DRIFT}},
    {DRIFT_CELL_13, {DRIFT_CELL_11, 0,             DRIFT_CELL_7,  DRIFT_CELL_8,  DRIFT_CELL_14, DRIFT_CELL_17, DRIFT_CELL_16, 0,              0,              0}},
    {DRIFT_CELL_14, {DRIFT_CELL_13, DRIFT_CELL_7,  DRIFT_CELL_8,  DRIFT_CELL_9,  DRIFT_CELL_15, DRIFT_CELL_18, DRIFT_CELL_17, DRIFT_CELL_16,  0,              0}},
    {DRIFT_CELL_15, {DRIFT_CELL_14, DRIFT_CELL_8,  DRIFT_CELL_9,  DRIFT_CELL_10, 0,             DRIFT_CELL_19, DRIFT_CELL_18, DRIFT_CELL_17,  0,              0}},
    {DRIFT_CELL_16, {0,             DRIFT_CELL_11, DRIFT_CELL_13, DRIFT_CELL_14, DRIFT_CELL_17, DRIFT_2,       DRIFT_CELL_21, DRIFT_CELL_20,  0,              0}},
    {DRIFT_CELL_17, {DRIFT_CELL_16, DRIFT_CELL_13, DRIFT_CELL_14, DRIFT_CELL_15, DRIFT_CELL_18, DRIFT_CELL_22, DRIFT_2,      DRIFT_CELL_21,  0,              0}},
    {DRIFT_CELL_18, {DRIFT_CELL_17, DRIFT_CELL_14, DRIFT_CELL_15, 0,             DRIFT_CELL_19, 0,             DRIFT_CELL_22, DRIFT_2,        0,              0}},
    {DRIFT_CELL_19, {DRIFT_CELL_18, DRIFT_CELL_15, 0,             0,             0,             DRIFT_END_2,   0,             DRIFT_CELL_22,  0,              0}},
    {DRIFT_CELL_20, {0,             0,             0,             DRIFT_CELL_16, DRIFT_CELL_21, DRIFT_CELL_23, 0,             DRIFT_END_1,    0,              0}},
    {DRIFT_CELL_21, {DRIFT_CELL_20, 0,             DRIFT_CELL_16, DRIFT_CELL_17, DRIFT_1,       DRIFT_CELL_24, DRIFT_CELL_23, 0,              0,              0}},
    {DRIFT_CELL_22, {DRIFT_3,       DRIFT_CELL_17, DRIFT_CELL_18, DRIFT_CELL_19, 0,             0,             0,             DRIFT_CELL_24,  0,              0}},
    {DRIFT_CELL_23, {0,             DRIFT_CELL_20, DRIFT_CELL_21, DRIFT_4,       DRIFT_CELL_24, 0,             0,             0,              0,              0}},
    {DRIFT_CELL_24, {DRIFT_CELL_23, DRIFT_CELL_21, DRIFT_4,       DRIFT_CELL_22, 0,             0,             0,             0,              0,              0}},
};

// A cell: LOOK is LOOK's own (the dip beside three cells answered first),
// the ways word refused, then the row.
[[nodiscard]] int drift_cell(int place)
{
    if (looking()) {
        if (named(DIP)) {
            if (any_of({place == DRIFT_CELL_11, place == DRIFT_CELL_20}))
                return say_end_keep(DIP_NEARBY, 0);
            if (place == DRIFT_CELL_19)
                return say_end_keep(DIP_NEARBY, 1);
        }
        return 0;
    }
    if (gate()) {
        if (named(WAYS))
            return say_end(CANT_GO_THAT_WAY);
        CALL(cell_exits(CELL_WAYS, cell_of(CELLS, place)));
    }
    scenery({WAYS, STONES, SKY, ICICLES});
    if (any_of({place == DRIFT_CELL_19, place == DRIFT_CELL_20}))
        scenery({DIP});
    if (place == DRIFT_CELL_11)
        scenery({SAND, DIP});
    return 0;
}

// One handler per cell, in the rows' order.
[[nodiscard]] int p189() { return drift_cell(DRIFT_CELL_1); }
[[nodiscard]] int p200() { return drift_cell(DRIFT_CELL_2); }
[[nodiscard]] int p204() { return drift_cell(DRIFT_CELL_3); }
[[nodiscard]] int p205() { return drift_cell(DRIFT_CELL_4); }
[[nodiscard]] int p206() { return drift_cell(DRIFT_CELL_5); }
[[nodiscard]] int p207() { return drift_cell(DRIFT_CELL_6); }
[[nodiscard]] int p208() { return drift_cell(DRIFT_CELL_7); }
[[nodiscard]] int p209() { return drift_cell(DRIFT_CELL_8); }
[[nodiscard]] int p210() { return drift_cell(DRIFT_CELL_9); }
[[nodiscard]] int p190() { return drift_cell(DRIFT_CELL_10); }
[[nodiscard]] int p191() { return drift_cell(DRIFT_CELL_11); }
[[nodiscard]] int p192() { return drift_cell(DRIFT_CELL_13); }
[[nodiscard]] int p193() { return drift_cell(DRIFT_CELL_14); }
[[nodiscard]] int p194() { return drift_cell(DRIFT_CELL_15); }
[[nodiscard]] int p195() { return drift_cell(DRIFT_CELL_16); }
[[nodiscard]] int p196() { return drift_cell(DRIFT_CELL_17); }
[[nodiscard]] int p197() { return drift_cell(DRIFT_CELL_18); }
[[nodiscard]] int p198() { return drift_cell(DRIFT_CELL_19); }
[[nodiscard]] int p199() { return drift_cell(DRIFT_CELL_20); }
[[nodiscard]] int p201() { return drift_cell(DRIFT_CELL_21); }
[[nodiscard]] int p202() { return drift_cell(DRIFT_CELL_22); }
[[nodiscard]] int p203() { return drift_cell(DRIFT_CELL_23); }
[[nodiscard]] int p211() { return drift_cell(DRIFT_CELL_24); }

// The dip off the eleventh cell, where the spangle lies at first.
[[nodiscard]] int p728()
{
    if (looking())
        return look({
            reply({DIP}, DIP_AROUND_YOU),
            reply({SCREE}, SCREE_IN_THE_DIP),
            reply({LAKE, WAYS}, NO_LAKE_IN_THE_DIP),
            reply({DUNES}, DUNES_ROLL_ON),
        });
    if (gate())
        CALL(exits({{DRIFT_CELL_11, {DIR4, DIP, WAYS}}}));
    scenery({DUNES, SAND, SKY, ICICLES, STONES});
    scenery({WAYS, DIP, SCREE, SHINY});
    return 0;
}

// The twin hollows off the twentieth and the nineteenth cells.
[[nodiscard]] int hollow(int cell, int back)
{
    if (looking())
        return look({
            reply({DIP}, HOLLOW_AROUND_YOU),
            reply({STONES}, STONES_IN_THE_SAND),
            reply({LAKE, WAYS}, NO_LAKE_IN_THE_DIP),
            reply({DUNES}, DUNES_ROLL_ON),
        });
    if (gate())
        CALL(exits({{cell, {back, DIP, WAYS}}}));
    scenery({DUNES, SAND, SKY, ICICLES, STONES});
    scenery({WAYS, DIP});
    return 0;
}

// The hollow off the twentieth cell.
[[nodiscard]] int p655() { return hollow(DRIFT_CELL_20, DIR4); }
// The hollow off the nineteenth cell.
[[nodiscard]] int p656() { return hollow(DRIFT_CELL_19, DIR2); }

// The Drift's edge by the scree, off the sixth cell and beside the strip.
[[nodiscard]] int p723()
{
    if (looking())
        return look({
            reply({GLARE}, GLARE_BEYOND),
            reply({SCREE}, SCREE_AT_THE_EDGE),
            reply_with({EDGE_WORD}, EDGE_OF_THE_STRIP, 0),
            reply({DUNES}, DUNES_ROLL_ON),
        });
    if (keyword(CLIMB, DIR9))
        make_one_word();
    if (gate()) {
        CALL(exits({
            {DRIFT_CELL_6, {DIR1, CLIMB, DIR9}},
            {DRIFT_BORDER_9, {DIR4}},
            {DRIFT_BORDER_1, {DIR3}},
            {DRIFT_BORDER_8, {DIR2}},
        }));
        if (named(EDGE_WORD))
            return say_end(ALREADY_THERE);
    }
    scenery({EDGE_WORD, SCREE, SHINY});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(DRIFT_CELL_1, p189),
    HANDLER(DRIFT_CELL_2, p200),
    HANDLER(DRIFT_CELL_3, p204),
    HANDLER(DRIFT_CELL_4, p205),
    HANDLER(DRIFT_CELL_5, p206),
    HANDLER(DRIFT_CELL_6, p207),
    HANDLER(DRIFT_CELL_7, p208),
    HANDLER(DRIFT_CELL_8, p209),
    HANDLER(DRIFT_CELL_9, p210),
    HANDLER(DRIFT_CELL_10, p190),
    HANDLER(DRIFT_CELL_11, p191),
    HANDLER(DRIFT_CELL_13, p192),
    HANDLER(DRIFT_CELL_14, p193),
    HANDLER(DRIFT_CELL_15, p194),
    HANDLER(DRIFT_CELL_16, p195),
    HANDLER(DRIFT_CELL_17, p196),
    HANDLER(DRIFT_CELL_18, p197),
    HANDLER(DRIFT_CELL_19, p198),
    HANDLER(DRIFT_CELL_20, p199),
    HANDLER(DRIFT_CELL_21, p201),
    HANDLER(DRIFT_CELL_22, p202),
    HANDLER(DRIFT_CELL_23, p203),
    HANDLER(DRIFT_CELL_24, p211),
    HANDLER(DRIFT, p728),
    HANDLER(DRIFT_END_1, p655),
    HANDLER(DRIFT_END_2, p656),
    HANDLER(DRIFT_BORDER_2, p723),
})
