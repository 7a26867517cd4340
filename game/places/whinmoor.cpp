// The Whinmoor: nineteen cells of trackless whin joined only by the compass
// words, and the Grey Hollow among them, a fog-filled dip that keeps the
// lost for a while and lets them go at random.
//
// The dispatch has already run the start area's scenery words before any
// cell's handler. A cell does nothing with its gate shut but its look and
// scenery; with the gate open it checks the needle (where it has a check of
// its own), then takes its exits. A command that passes the gate holds one
// listed word at most, so the order of the exits decides nothing; the draw
// of a chance way comes only after every plain exit has failed.
#include <array>

#include "places/frame.h"

namespace {

constexpr int HUB = LOST_HUB;

// The words a cell's row answers, in the order of its columns.
constexpr std::array<int, 15> COLUMNS = {
    DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8,
    HOLLOW_WAY, PEAT_CUTTINGS, SLUICE_HEAD, START_PLACE, DEPOSIT_PLACE, DIR10, CROSSING,
};

// A way decided by a draw of 50%: the compass word, the place the draw
// sends the walker to when it holds, and the place otherwise.
struct ChanceWay {
    int dir;
    int first;
    int second;
};

// The cells and where each word leads from them (0: nowhere; the command
// goes on to the verbs). WHINMOOR_11's south-east and its hollow-way word lead by
// its own rules (see p336), so its row leaves them empty.
constexpr Cell<COLUMNS.size()> WHIN[] = {
    //                  N            NE           E            SE           S            SW           W            NW            hollow       peat         sluice       waymeet      wardhouse    down         crossing
    {WHINMOOR_1,  {HUB,         HUB,         WHINMOOR_4,  WHINMOOR_3,  HOLLOW_WAY,  HOLLOW_WAY,  HUB,         HUB,          HOLLOW_WAY,  HOLLOW_WAY,  0,           0,           0,           0,           0}},
    {WHINMOOR_2,  {0,           HOLLOW_WAY,  HOLLOW_WAY,  HEATH_GATE,  SLUICE_HEAD, HUB,         HUB,         HUB,          HOLLOW_WAY,  HOLLOW_WAY,  SLUICE_HEAD, 0,           0,           0,           0}},
    {WHINMOOR_3,  {WHINMOOR_4,  WHINMOOR_5,  MOORS_EDGE_7, START_PLACE, START_PLACE, START_PLACE, HOLLOW_WAY, WHINMOOR_1,  0,           0,           0,           START_PLACE, START_PLACE, 0,           0}},
    {WHINMOOR_4,  {HUB,         HUB,         WHINMOOR_5,  MOORS_EDGE_7, WHINMOOR_3, HOLLOW_WAY,  WHINMOOR_1,  HUB,          0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_5,  {HUB,         HUB,         WHINMOOR_6,  WHINMOOR_7,  MOORS_EDGE_7, WHINMOOR_3, WHINMOOR_4,  HUB,          0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_6,  {HUB,         HUB,         HUB,         WHINMOOR_8,  WHINMOOR_7,  MOORS_EDGE_7, WHINMOOR_5, HUB,          0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_7,  {WHINMOOR_6,  HUB,         WHINMOOR_8,  WHINMOOR_9,  CAIRN_PLACE, 0,           MOORS_EDGE_7, WHINMOOR_5,  0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_8,  {HUB,         HUB,         HUB,         HUB,         WHINMOOR_9,  CAIRN_PLACE, WHINMOOR_7,  WHINMOOR_6,   0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_9,  {WHINMOOR_8,  HUB,         HUB,         HUB,         WHINMOOR_11, WHINMOOR_10, CAIRN_PLACE, WHINMOOR_7,   0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_10, {CAIRN_PLACE, WHINMOOR_9,  WHINMOOR_11, HUB,         WHINMOOR_12, WHINMOOR_17, MOORS_EDGE_9, 0,           0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_11, {WHINMOOR_9,  HUB,         HUB,         0,           HUB,         WHINMOOR_12, WHINMOOR_10, CAIRN_PLACE,  0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_12, {WHINMOOR_10, WHINMOOR_11, HUB,         HUB,         HUB,         WHINMOOR_18, WHINMOOR_17, MOORS_EDGE_9, 0,           0,           0,           0,           0,           0,           0}},
    {WHINMOOR_13, {START_PLACE, START_PLACE, CROSSING,    CLIFF_FOOT,  WHINMOOR_14, HUB,         HUB,         HUB,          0,           0,           0,           0,           0,           CROSSING,    CROSSING}},
    {WHINMOOR_14, {WHINMOOR_13, CROSSING,    CLIFF_FOOT,  GATESTONE,   WHINMOOR_15, HUB,         HUB,         HUB,          0,           0,           0,           0,           0,           CLIFF_FOOT,  CLIFF_FOOT}},
    {WHINMOOR_15, {WHINMOOR_14, CLIFF_FOOT,  GATESTONE,   BROOK_BANK,  WHINMOOR_16, HUB,         HUB,         HUB,          0,           0,           0,           0,           0,           GATESTONE,   GATESTONE}},
    {WHINMOOR_16, {WHINMOOR_15, GATESTONE,   BROOK_BANK,  WHINMOOR_19, HUB,         HUB,         HUB,         HUB,          0,           0,           0,           0,           0,           BROOK_BANK,  BROOK_BANK}},
    {WHINMOOR_17, {MOORS_EDGE_9, WHINMOOR_10, WHINMOOR_12, HUB,        WHINMOOR_18, GATESTONE,   CLIFF_FOOT,  CROSSING,     0,           0,           0,           0,           0,           CLIFF_FOOT,  CLIFF_FOOT}},
    {WHINMOOR_18, {WHINMOOR_17, WHINMOOR_12, HUB,         HUB,         WHINMOOR_19, BROOK_BANK,  GATESTONE,   CLIFF_FOOT,   0,           0,           0,           0,           0,           GATESTONE,   GATESTONE}},
    {WHINMOOR_19, {WHINMOOR_18, HUB,         HUB,         HUB,         HUB,         WHINMOOR_16, BROOK_BANK,  GATESTONE,    0,           0,           0,           0,           0,           BROOK_BANK,  BROOK_BANK}},
};

// A cell without look replies or scenery of its own: its exits, then its
// chance way (dir 0: none). Along the brook the needle also checks the way
// down and the crossing word, each as the compass way down_aim (0: no check).
[[nodiscard]] int whin_cell(int place, ChanceWay chance_way = {}, int down_aim = 0)
{
    if (gate()) {
        if (all_of({down_aim != 0, carried(POINTER), anyof(DIR10, CROSSING, -1)})) {
            aim(down_aim);
            CALL(pointer_check());
        }
        CALL(cell_exits(COLUMNS, cell_of(WHIN, place)));
        if (all_of({chance_way.dir != 0, anyof(chance_way.dir, -1)}))
            CALL(quiet_move(chance(50) ? chance_way.first : chance_way.second));
    }
    return 0;
}

// The cell beside the Hollow Way.
[[nodiscard]] int p333()
{
    // Look.
    if (looking())
        return look({reply_naming({HOLLOW_WAY, PEAT_CUTTINGS}, BELLWEED_TOWERS, ARG2)});

    // Travel.
    if (gate()) {
        if (carried(POINTER)) {
            aim_first({{{HOLLOW_WAY, PEAT_CUTTINGS}, DIR6}});
            CALL(pointer_check());
        }
        CALL(cell_exits(COLUMNS, cell_of(WHIN, WHINMOOR_1)));
    }

    // Scenery.
    scenery({HOLLOW_WAY, PEAT_CUTTINGS});
    return 0;
}

// The cell above the Heath Gate, in sight of the sluice head.
[[nodiscard]] int p344()
{
    // Look.
    if (looking())
        return look({reply_naming({HOLLOW_WAY, PEAT_CUTTINGS}, BELLWEED_TOWERS, ARG2)});

    // Travel.
    if (gate()) {
        if (carried(POINTER)) {
            aim_first({
                {{SLUICE_HEAD}, DIR5},
                {{HOLLOW_WAY, PEAT_CUTTINGS}, DIR3},
            });
            CALL(pointer_check());
        }
        CALL(cell_exits(COLUMNS, cell_of(WHIN, WHINMOOR_2)));
    }

    // Scenery.
    scenery({HOLLOW_WAY, PEAT_CUTTINGS});
    return 0;
}

// The cell above the Waymeet.
[[nodiscard]] int p346()
{
    // Look.
    if (looking())
        return look({reply_naming({START_PLACE}, BELLWEED_TOWERS, START_PLACE)});

    // Travel.
    if (gate()) {
        CALL(start_again_exits({{WHINMOOR_4, {DEPOSIT_PLACE}}}));
        if (carried(POINTER)) {
            aim_first({
                {{START_PLACE, DEPOSIT_PLACE}, DIR5},
                {{HOLLOW_WAY}, DIR7},
            });
            CALL(pointer_check());
        }
        CALL(cell_exits(COLUMNS, cell_of(WHIN, WHINMOOR_3)));
    }

    // Scenery.
    scenery({START_PLACE});
    return 0;
}

// The cell where the way to the Moor Gate leaves the moor: it opens to the
// south-east once the Moor Gate has been reached, or the way has been
// walked back from it.
[[nodiscard]] int p336()
{
    if (!gate())
        return 0;
    const int open = any_of({bitest(MOOR_GATE, VISITED), value[WHINMOOR_11] > 0});
    // A command past the gate holds one of the row's words at most, so the
    // south-east may be taken before the row's exits.
    if (anyof(DIR4, -1)) {
        if (open)
            CALL(quiet_move(MOOR_GATE_APPROACH_1));
        CALL(quiet_move(LOST_HUB));
    }
    CALL(cell_exits(COLUMNS, cell_of(WHIN, WHINMOOR_11)));
    if (anyof(HOLLOW_WAY, -1)) {
        if (value[WHINMOOR_11] == WHINMOOR_11_WAY_OPEN)
            CALL(quiet_move(MOOR_GATE_APPROACH_1));
        return say_end_naming(NOT_HERE, HOLLOW_WAY);
    }
    return 0;
}

// The plain cells of the Whinmoor: one handler each, the runner above with
// its cell, its chance way and the needle's way down.
[[nodiscard]] int p347() { return whin_cell(WHINMOOR_4); }
[[nodiscard]] int p348() { return whin_cell(WHINMOOR_5); }
[[nodiscard]] int p349() { return whin_cell(WHINMOOR_6); }
[[nodiscard]] int p350() { return whin_cell(WHINMOOR_7, {DIR6, MOORS_EDGE_7, CAIRN_PLACE}); }
[[nodiscard]] int p351() { return whin_cell(WHINMOOR_8); }
[[nodiscard]] int p334() { return whin_cell(WHINMOOR_9); }
[[nodiscard]] int p335() { return whin_cell(WHINMOOR_10, {DIR8, CAIRN_PLACE, MOORS_EDGE_9}); }
[[nodiscard]] int p337() { return whin_cell(WHINMOOR_12); }
[[nodiscard]] int p338() { return whin_cell(WHINMOOR_13, {}, DIR3); }
[[nodiscard]] int p339() { return whin_cell(WHINMOOR_14, {}, DIR3); }
[[nodiscard]] int p340() { return whin_cell(WHINMOOR_15, {}, DIR3); }
[[nodiscard]] int p341() { return whin_cell(WHINMOOR_16, {}, DIR3); }
[[nodiscard]] int p342() { return whin_cell(WHINMOOR_17, {}, DIR7); }
[[nodiscard]] int p343() { return whin_cell(WHINMOOR_18, {}, DIR7); }
[[nodiscard]] int p345() { return whin_cell(WHINMOOR_19, {}, DIR7); }

// The number under which the Grey Hollow holds a direction: DIR1..DIR8 give
// 0..7, so that none of them is taken for "none held" (-1).
[[nodiscard]] int held_number(int word) { return word - DIR1; }

// The Grey Hollow. Every compass move is refused, keeps the walker here, or
// lets them out into a cell drawn at random; what they drop is held apart
// and turns up by the brook after the escape.
[[nodiscard]] int p175()
{
    // Always.
    CALL(p474());

    // Travel.
    if (!all_of({gate(), anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1)}))
        return 0;
    const int dir = held_number(two_words() ? value[ARG2] : value[ARG1]);
    // The draw is made on every try, whatever is held already.
    if (all_of({value[LOST_DIR] < 0, chance(20)}))
        let(LOST_DIR, dir);
    if (value[LOST_DIR] == dir)
        return say_end(GREY_HOLLOW_HOLDS_YOU);
    CALL(p401());
    let(LOST_DIR, -1);
    if (irand(100) < value[LOST_CHANCE]) {
        value[LOST_CHANCE] -= 10;
        if (value[LOST_CHANCE] <= 0)
            value[LOST_CHANCE] = 1;
        CALL(quiet_move(LOST_HUB));
    }
    let(LOST_CHANCE, 120 + irand(41));
    let_ref(PLACE_LOOP, WHINMOOR_1 + irand(19));
    CALL(p240(ref(BROOK_BANK)));
    CALL(quiet_move(value[PLACE_LOOP]));
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(WHINMOOR_1, p333),
    HANDLER(WHINMOOR_2, p344),
    HANDLER(WHINMOOR_3, p346),
    HANDLER(WHINMOOR_4, p347),
    HANDLER(WHINMOOR_5, p348),
    HANDLER(WHINMOOR_6, p349),
    HANDLER(WHINMOOR_7, p350),
    HANDLER(WHINMOOR_8, p351),
    HANDLER(WHINMOOR_9, p334),
    HANDLER(WHINMOOR_10, p335),
    HANDLER(WHINMOOR_11, p336),
    HANDLER(WHINMOOR_12, p337),
    HANDLER(WHINMOOR_13, p338),
    HANDLER(WHINMOOR_14, p339),
    HANDLER(WHINMOOR_15, p340),
    HANDLER(WHINMOOR_16, p341),
    HANDLER(WHINMOOR_17, p342),
    HANDLER(WHINMOOR_18, p343),
    HANDLER(WHINMOOR_19, p345),
    HANDLER(LOST_HUB, p175),
})
