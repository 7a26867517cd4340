// The Whinmoor and the Grey Hollow, by where they put the walker and what
// they draw: every cell's ways, the chance ways, the needle's checks, the
// way out to the Moor Gate, and the hollow that keeps the lost.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

// HUB is the place the hollow tests below play at; the short name keeps a row of eight ways on one
// line.
constexpr int HUB = LOST_HUB;
// Negative markers that stand in a CellWays row instead of a destination. The table test skips
// both, so each way marked like this needs checks elsewhere: CHANCE_WAYS has the chance ways, and
// the Moor Gate test walks the one marked OWN.
constexpr int CHANCE = -1; // a 50% way: see CHANCE_WAYS
constexpr int OWN = -2;    // P529's south-east: its own rule

// The position in the row is the direction, counted from DIR1, so DIR1 to DIR8 must be consecutive
// numbers. In the row of WHINMOOR_3, for example, index 2 is DIR3 and leads to MOORS_EDGE_7.
struct CellWays {
    int cell;
    int to[8]; // DIR1..DIR8
};

// The cells and where each compass word leads (0: nowhere).
const CellWays CELLS[] = {
    {WHINMOOR_1, {HUB, HUB, WHINMOOR_4, WHINMOOR_3, HOLLOW_WAY, HOLLOW_WAY, HUB, HUB}},
    {WHINMOOR_2, {0, HOLLOW_WAY, HOLLOW_WAY, HEATH_GATE, SLUICE_HEAD, HUB, HUB, HUB}},
    {WHINMOOR_3, {WHINMOOR_4, WHINMOOR_5, MOORS_EDGE_7, START_PLACE, START_PLACE, START_PLACE, HOLLOW_WAY, WHINMOOR_1}},
    {WHINMOOR_4, {HUB, HUB, WHINMOOR_5, MOORS_EDGE_7, WHINMOOR_3, HOLLOW_WAY, WHINMOOR_1, HUB}},
    {WHINMOOR_5, {HUB, HUB, WHINMOOR_6, WHINMOOR_7, MOORS_EDGE_7, WHINMOOR_3, WHINMOOR_4, HUB}},
    {WHINMOOR_6, {HUB, HUB, HUB, WHINMOOR_8, WHINMOOR_7, MOORS_EDGE_7, WHINMOOR_5, HUB}},
    {WHINMOOR_7, {WHINMOOR_6, HUB, WHINMOOR_8, WHINMOOR_9, CAIRN_PLACE, CHANCE, MOORS_EDGE_7, WHINMOOR_5}},
    {WHINMOOR_8, {HUB, HUB, HUB, HUB, WHINMOOR_9, CAIRN_PLACE, WHINMOOR_7, WHINMOOR_6}},
    {WHINMOOR_9, {WHINMOOR_8, HUB, HUB, HUB, WHINMOOR_11, WHINMOOR_10, CAIRN_PLACE, WHINMOOR_7}},
    {WHINMOOR_10, {CAIRN_PLACE, WHINMOOR_9, WHINMOOR_11, HUB, WHINMOOR_12, WHINMOOR_17, MOORS_EDGE_9, CHANCE}},
    {WHINMOOR_11, {WHINMOOR_9, HUB, HUB, OWN, HUB, WHINMOOR_12, WHINMOOR_10, CAIRN_PLACE}},
    {WHINMOOR_12, {WHINMOOR_10, WHINMOOR_11, HUB, HUB, HUB, WHINMOOR_18, WHINMOOR_17, MOORS_EDGE_9}},
    {WHINMOOR_13, {START_PLACE, START_PLACE, CROSSING, CLIFF_FOOT, WHINMOOR_14, HUB, HUB, HUB}},
    {WHINMOOR_14, {WHINMOOR_13, CROSSING, CLIFF_FOOT, GATESTONE, WHINMOOR_15, HUB, HUB, HUB}},
    {WHINMOOR_15, {WHINMOOR_14, CLIFF_FOOT, GATESTONE, BROOK_BANK, WHINMOOR_16, HUB, HUB, HUB}},
    {WHINMOOR_16, {WHINMOOR_15, GATESTONE, BROOK_BANK, WHINMOOR_19, HUB, HUB, HUB, HUB}},
    {WHINMOOR_17, {MOORS_EDGE_9, WHINMOOR_10, WHINMOOR_12, HUB, WHINMOOR_18, GATESTONE, CLIFF_FOOT, CROSSING}},
    {WHINMOOR_18, {WHINMOOR_17, WHINMOOR_12, HUB, HUB, WHINMOOR_19, BROOK_BANK, GATESTONE, CLIFF_FOOT}},
    {WHINMOOR_19, {WHINMOOR_18, HUB, HUB, HUB, HUB, WHINMOOR_16, BROOK_BANK, GATESTONE}},
};

// One draw of 100 decides between two landings: CHANCE_HOLDS gives the first, CHANCE_FAILS the
// second. A way listed here must also be marked CHANCE in CELLS, or the table test would expect a
// fixed exit. Its cell also needs a plain exit at DIR1, which the test uses for comparison.
struct ChanceWay {
    int cell, dir, holds, fails;
};
const ChanceWay CHANCE_WAYS[] = {
    {WHINMOOR_7, DIR6, MOORS_EDGE_7, CAIRN_PLACE},
    {WHINMOOR_10, DIR8, CAIRN_PLACE, MOORS_EDGE_9},
};

// The other words of the cells, and where they lead.
struct WordWay {
    // A destination of 0 means the handler leaves the word alone: the walker stays and the command
    // is not ended.
    int cell, word, to;
};
// From WHINMOOR_13 to WHINMOOR_19, DIR10 and CROSSING lead to the same place as one compass word
// in CELLS: DIR3 up to WHINMOOR_16, DIR7 from WHINMOOR_17 on. The needle test names the same two
// directions when it refuses these words.
const WordWay WORD_WAYS[] = {
    {WHINMOOR_1, HOLLOW_WAY, HOLLOW_WAY},   {WHINMOOR_1, PEAT_CUTTINGS, HOLLOW_WAY},
    {WHINMOOR_2, SLUICE_HEAD, SLUICE_HEAD}, {WHINMOOR_2, HOLLOW_WAY, HOLLOW_WAY},
    {WHINMOOR_2, PEAT_CUTTINGS, HOLLOW_WAY}, {WHINMOOR_3, DEPOSIT_PLACE, START_PLACE},
    {WHINMOOR_3, START_PLACE, START_PLACE}, {WHINMOOR_13, DIR10, CROSSING},
    {WHINMOOR_13, CROSSING, CROSSING},      {WHINMOOR_14, DIR10, CLIFF_FOOT},
    {WHINMOOR_14, CROSSING, CLIFF_FOOT},    {WHINMOOR_15, DIR10, GATESTONE},
    {WHINMOOR_15, CROSSING, GATESTONE},     {WHINMOOR_16, DIR10, BROOK_BANK},
    {WHINMOOR_16, CROSSING, BROOK_BANK},    {WHINMOOR_17, DIR10, CLIFF_FOOT},
    {WHINMOOR_17, CROSSING, CLIFF_FOOT},    {WHINMOOR_18, DIR10, GATESTONE},
    {WHINMOOR_18, CROSSING, GATESTONE},     {WHINMOOR_19, DIR10, BROOK_BANK},
    {WHINMOOR_19, CROSSING, BROOK_BANK},    {WHINMOOR_4, DIR10, 0},
    {WHINMOOR_9, CROSSING, 0},              {WHINMOOR_12, START_PLACE, 0},
};

using Whinmoor = PlaceTest;

// Types each plain way twice, bare and after GO, and expects the same result. Silence and a draw
// count of zero show that the exit is fixed and that no chance or refusal came into it.
TEST_F(Whinmoor, EveryCompassWordOfEveryCellLeadsWhereTheTableSays)
{
    for (const CellWays& c : CELLS) {
        for (int i = 0; i < 8; ++i) {
            const int dir = DIR1 + i;
            if (any_of({c.to[i] == CHANCE, c.to[i] == OWN}))
                continue;
            for (const bool with_go : {false, true}) {
                if (with_go)
                    at(c.cell, GO, dir);
                else
                    at(c.cell, dir);
                const std::string what = where(c.cell, dir);
                EXPECT_TRUE(saids.empty()) << what;
                EXPECT_EQ(draw_count(), 0) << what;
                // Only DIR1 in WHINMOOR_2 has a 0. The command must stay unended there, so that it
                // can still be answered after the place handler.
                if (c.to[i] == 0) {
                    EXPECT_FALSE(ended()) << what;
                    EXPECT_EQ(value[HERE], c.cell) << what;
                } else {
                    EXPECT_TRUE(ended()) << what;
                    EXPECT_EQ(value[HERE], c.to[i]) << what;
                }
            }
        }
    }
}

TEST_F(Whinmoor, TheOtherWordsOfTheCellsLeadOnOrNowhere)
{
    for (const WordWay& w : WORD_WAYS) {
        at(w.cell, w.word);
        const std::string what = where(w.cell, w.word);
        EXPECT_EQ(ended(), w.to != 0) << what;
        // A word that leads nowhere is checked against the cell itself, so one table serves both
        // outcomes.
        EXPECT_EQ(value[HERE], w.to != 0 ? w.to : w.cell) << what;
    }
}

// Both second words would move the walker if typed alone: DIR3 leads from WHINMOOR_4 to
// WHINMOOR_5, and CROSSING leads out of WHINMOOR_13. With a verb other than GO in front they must
// not count as an exit.
TEST_F(Whinmoor, TwoWordsWithoutGoStayInTheCell)
{
    at(WHINMOOR_4, TAKE, DIR3);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], WHINMOOR_4);
    at(WHINMOOR_13, LOOK, CROSSING);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], WHINMOOR_13);
}

// A chance way draws once, and only when no plain exit took the command.
TEST_F(Whinmoor, AChanceWayDrawsOnlyForItsOwnWord)
{
    for (const ChanceWay& c : CHANCE_WAYS) {
        for (const auto& [draw, lands] : {std::pair{CHANCE_HOLDS, c.holds}, std::pair{CHANCE_FAILS, c.fails}}) {
            playing_at(c.cell);
            command(c.dir);
            // Seeded right before the handler runs, so that the handler's first draw is the chosen
            // one.
            rseed = seed_giving({{100, draw}});
            run(call_handler(c.cell));
            EXPECT_EQ(draw_count(), 1) << c.cell;
            EXPECT_EQ(value[HERE], lands) << c.cell;
            EXPECT_TRUE(ended());
        }
        // DIR1 is a plain exit in both cells. A draw here would mean that the chance is rolled
        // before the word is matched, which would shift the later draws of a seeded game.
        at(c.cell, DIR1);
        EXPECT_EQ(draw_count(), 0) << c.cell;
    }
}

// The needle's checks of the cells: the direction each word is checked as,
// or none (the turn section's check alone applies there).
TEST_F(Whinmoor, TheNeedleChecksTheCellsWordsByTheirDirection)
{
    struct Case {
        int cell, word, pointer;
        int refused; // the direction named, or 0 (the way is taken)
    };
    // In the refused rows the pointer equals the number of the checked direction or is one off:
    // HOLLOW_WAY in WHINMOOR_1 is checked as DIR6 and refused at 6 and 7. The free rows with a
    // checked word are three or more away, such as pointer 3 against that same DIR6.
    const Case cases[] = {
        {WHINMOOR_1, HOLLOW_WAY, 6, DIR6},
        {WHINMOOR_1, PEAT_CUTTINGS, 7, DIR6},
        {WHINMOOR_1, HOLLOW_WAY, 3, 0},
        {WHINMOOR_2, SLUICE_HEAD, 4, DIR5},
        {WHINMOOR_2, HOLLOW_WAY, 2, DIR3},
        {WHINMOOR_2, PEAT_CUTTINGS, 6, 0},
        {WHINMOOR_3, START_PLACE, 5, DIR5},
        {WHINMOOR_3, DEPOSIT_PLACE, 6, DIR5},
        {WHINMOOR_3, HOLLOW_WAY, 8, DIR7},
        {WHINMOOR_13, DIR10, 3, DIR3},
        {WHINMOOR_16, CROSSING, 2, DIR3},
        {WHINMOOR_17, DIR10, 7, DIR7},
        {WHINMOOR_19, CROSSING, 8, DIR7},
        {WHINMOOR_19, CROSSING, 3, 0},
        // The middle cells and the compass words add no check of their own.
        {WHINMOOR_4, DIR3, 3, 0},
        {WHINMOOR_13, DIR3, 3, 0},
    };
    for (const Case& c : cases) {
        carry_pointer(c.pointer);
        at(c.cell, c.word);
        const std::string what = where(c.cell, c.word) + " pointer " + std::to_string(c.pointer);
        EXPECT_TRUE(ended()) << what;
        if (c.refused) {
            EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << what;
            EXPECT_EQ(last_said().qualifier, c.refused) << what;
            EXPECT_EQ(value[HERE], c.cell) << what;
        } else {
            EXPECT_TRUE(saids.empty()) << what;
            // Only leaving the cell is checked, since the tables above already fix where each of
            // these ways goes.
            EXPECT_NE(value[HERE], c.cell) << what;
        }
    }
}

// DEPOSIT_PLACE in WHINMOOR_3 is checked as DIR5, so pointer 5 would stop the walker there. The
// phase rule has to come first: the only text is TURNED_ABOUT, and the walker still moves to
// WHINMOOR_4.
TEST_F(Whinmoor, InTheSecondStartTheWardhouseWordAboveTheWaymeetTurnsAboutBeforeTheNeedle)
{
    carry_pointer(5); // would refuse the way south
    playing_at(WHINMOOR_3);
    value[PHASE] = PH_START_AGAIN;
    command(DEPOSIT_PLACE);
    run(call_handler(WHINMOOR_3));
    EXPECT_EQ(said_refnos(), std::vector<int>{TURNED_ABOUT});
    EXPECT_EQ(value[HERE], WHINMOOR_4);
}

// Covers the way marked OWN in CELLS. Either a visited MOOR_GATE or the open state of WHINMOOR_11
// turns DIR4 from the hollow to the approach, but the word HOLLOW_WAY needs the open state.
TEST_F(Whinmoor, TheWayToTheMoorGateOpensOnceTheGateIsKnown)
{
    at(WHINMOOR_11, DIR4);
    EXPECT_EQ(value[HERE], LOST_HUB);
    at(WHINMOOR_11, HOLLOW_WAY);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    EXPECT_EQ(last_said().qualifier, HOLLOW_WAY);
    EXPECT_EQ(value[HERE], WHINMOOR_11);

    bitmod(FLAG_SET, MOOR_GATE, VISITED);
    at(WHINMOOR_11, DIR4);
    EXPECT_EQ(value[HERE], MOOR_GATE_APPROACH_1);
    at(WHINMOOR_11, HOLLOW_WAY); // the hollow-way word waits for the way walked back
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});

    // The visited flag is cleared again to show that the open state is enough by itself.
    bitmod(FLAG_CLEAR, MOOR_GATE, VISITED);
    value[WHINMOOR_11] = WHINMOOR_11_WAY_OPEN;
    at(WHINMOOR_11, GO, DIR4);
    EXPECT_EQ(value[HERE], MOOR_GATE_APPROACH_1);
    at(WHINMOOR_11, HOLLOW_WAY);
    EXPECT_EQ(value[HERE], MOOR_GATE_APPROACH_1);
    EXPECT_TRUE(saids.empty());
}

TEST_F(Whinmoor, TheCellsBesideTheRingAnswerALookAtWhatTheyShow)
{
    at(WHINMOOR_1, LOOK, PEAT_CUTTINGS);
    EXPECT_EQ(said_refnos(), std::vector<int>{BELLWEED_TOWERS});
    EXPECT_EQ(last_said().qualifier, ARG2); // the word as typed
    at(WHINMOOR_3, LOOK, START_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{BELLWEED_TOWERS});
    // A verb other than LOOK is not answered here. The handler only marks the word as scenery and
    // leaves the command to go on.
    at(WHINMOOR_2, TAKE, HOLLOW_WAY);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    // WHINMOOR_4 does not show this place, so the word gets neither an answer nor the scenery
    // mark.
    at(WHINMOOR_4, LOOK, START_PLACE);
    EXPECT_FALSE(ended());
    EXPECT_FALSE(bitest(QUESTION, SCENERY));
}

// --- The Grey Hollow -----------------------------------------------------------

constexpr DrawRange NO_CAPTURE = {100, 20, 99};
// A range gives the size of the draw, then the lowest and highest result accepted. Of 100 numbers,
// 0 to 19 capture and 20 to 99 do not.
constexpr DrawRange CAPTURE = {100, 0, 19};
// For a draw whose result does not matter but which still takes its turn, so that the ranges after
// it line up with the right draws.
constexpr DrawRange ANY_100 = {100, 0, 99};

// LOST_DIR and LOST_CHANCE carry over from one try to the next, and the tests build on that: the
// order of tries within a test matters, and a test sets either value with let when it needs a
// known start.
class GreyHollow : public Whinmoor {
protected:
    // A try with draws in the ranges.
    void try_dir(int dir, std::initializer_list<DrawRange> wanted)
    {
        playing_at(LOST_HUB);
        command(dir);
        // The ranges apply to the draws in order. The list may be shorter than the number of draws
        // made; an escape below names two ranges and makes four draws.
        rseed = seed_in(wanted);
        run(call_handler(LOST_HUB));
    }
    // Counts from 0, so in an escape 2 is the new chance and 3 is the cell.
    int drawn(std::size_t i) const { return draws.at(i).result; }
};

TEST_F(GreyHollow, ATryDrawsOneNumberWhenRefusedTwoWhenItStaysAndFourWhenItEscapes)
{
    // Refused: the capture draw only.
    let(LOST_DIR, 2); // east held
    // A held direction is refused whatever the capture draw gives, yet that draw is still made.
    // LOST_DIR counts from 0, so 2 holds DIR3.
    try_dir(DIR3, {ANY_100});
    EXPECT_EQ(said_refnos(), std::vector<int>{GREY_HOLLOW_HOLDS_YOU});
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(value[LOST_DIR], 2); // refused again while it is typed
    EXPECT_TRUE(ended());

    // Stays: the capture draw (fails) and the stay draw.
    let(LOST_CHANCE, 50);
    // The walker stays while the draw is below the chance: with 50, the results 0 to 49 stay. Each
    // stay lowers the chance by 10, and trying another direction has released the held one.
    try_dir(DIR5, {NO_CAPTURE, {100, 0, 49}});
    EXPECT_EQ(draw_count(), 2);
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[HERE], LOST_HUB);
    EXPECT_EQ(value[LOST_CHANCE], 40);
    EXPECT_EQ(value[LOST_DIR], -1);
    EXPECT_TRUE(ended());

    // Escapes: capture, stay, the new chance and the cell.
    let(LOST_CHANCE, 50);
    try_dir(DIR5, {NO_CAPTURE, {100, 50, 99}});
    // Asserted rather than expected, because the lines below index the third and fourth draws.
    ASSERT_EQ(draw_count(), 4);
    // A draw of 41 on top of 120 gives a new chance of 120 to 160; a draw of 19 picks one of
    // WHINMOOR_1 to WHINMOOR_19, which must be numbered in sequence.
    EXPECT_EQ(draws[2].n, 41);
    EXPECT_EQ(draws[3].n, 19);
    EXPECT_EQ(value[LOST_CHANCE], 120 + drawn(2));
    EXPECT_EQ(value[HERE], WHINMOOR_1 + drawn(3));
    EXPECT_EQ(value[PLACE_LOOP], WHINMOOR_1 + drawn(3));
    EXPECT_TRUE(ended());
}

TEST_F(GreyHollow, AFreshChanceStaysThreeTimesForCertainAndDoubtsFirstAt90)
{
    // The top draw, 99, is below 120, 110 and 100, so three stays are certain. The chance is then
    // 90, and a draw of 90 or more escapes.
    let(LOST_CHANCE, 120);
    for (int expected : {110, 100, 90}) {
        // The stay draw at its highest, 99, still stays.
        try_dir(DIR1, {NO_CAPTURE, {100, 99, 99}});
        EXPECT_EQ(value[HERE], LOST_HUB);
        EXPECT_EQ(value[LOST_CHANCE], expected);
    }
    try_dir(DIR1, {NO_CAPTURE, {100, 90, 99}});
    EXPECT_EQ(draw_count(), 4);
    EXPECT_NE(value[HERE], LOST_HUB);
    // A chance worn down to nothing is kept at 1.
    let(LOST_CHANCE, 5);
    // A draw of 0 is below 5, so the walker stays; 5 less 10 would be negative, and the floor of 1
    // applies instead.
    try_dir(DIR1, {NO_CAPTURE, {100, 0, 0}});
    EXPECT_EQ(value[LOST_CHANCE], 1);
}

TEST_F(GreyHollow, EveryDirectionCanBeHeldAndNoneIsRefusedWhileNothingIsHeld)
{
    for (int dir = DIR1; dir <= DIR8; ++dir) {
        // Nothing held and no capture: the try goes on to stay.
        let(LOST_DIR, -1);
        let(LOST_CHANCE, 120);
        try_dir(dir, {NO_CAPTURE, ANY_100});
        EXPECT_TRUE(saids.empty()) << dir;
        EXPECT_EQ(value[LOST_DIR], -1) << dir;
        // Captured: refused at once, and again while it is held.
        try_dir(dir, {CAPTURE});
        EXPECT_EQ(said_refnos(), std::vector<int>{GREY_HOLLOW_HOLDS_YOU}) << dir;
        EXPECT_EQ(value[LOST_DIR], dir - DIR1) << dir;
        try_dir(dir, {CAPTURE});
        EXPECT_EQ(said_refnos(), std::vector<int>{GREY_HOLLOW_HOLDS_YOU}) << dir;
        // A held direction is not captured over by another one.
        try_dir(dir == DIR1 ? DIR2 : DIR1, {CAPTURE, {100, 0, 0}});
        EXPECT_TRUE(saids.empty()) << dir;
        EXPECT_EQ(value[LOST_DIR], -1) << dir;
    }
}

TEST_F(GreyHollow, AnEscapeLandsInACellAndWhatWasDroppedTurnsUpByTheBrook)
{
    // The two ends of the cell draw: 0 lands in WHINMOOR_1 and 18 in WHINMOOR_19.
    for (const int cell : {0, 18}) {
        put(HONEYCOMB, LOST_HUB);
        bitmod(FLAG_SET, HONEYCOMB, PORTABLE);
        // With a chance of 120 no draw of 100 can escape; the 0 set further down makes every draw
        // escape. The stay draw can therefore be left open in both tries.
        let(LOST_CHANCE, 120);
        try_dir(DIR2, {NO_CAPTURE, ANY_100});
        EXPECT_EQ(getloc(HONEYCOMB), HOLDING_PLACE); // held apart while the walker stays
        let(LOST_CHANCE, 0);
        try_dir(DIR2, {NO_CAPTURE, ANY_100, {41, 0, 40}, {19, cell, cell}});
        EXPECT_EQ(value[HERE], WHINMOOR_1 + cell);
        EXPECT_EQ(getloc(HONEYCOMB), BROOK_BANK);
    }
}

TEST_F(GreyHollow, OnlyACompassWordThroughTheGateIsATry)
{
    // A verb before a compass word, a direction outside DIR1 to DIR8, and a plain verb. None may
    // use up even the capture draw, and the command stays open.
    for (const auto& [a1, a2] : {std::pair{TAKE, DIR1}, std::pair{DIR10, NO_WORD}, std::pair{LOOK, NO_WORD}}) {
        playing_at(LOST_HUB);
        command(a1, a2);
        run(call_handler(LOST_HUB));
        EXPECT_EQ(draw_count(), 0);
        EXPECT_FALSE(ended());
    }
    try_dir(DIR1, {NO_CAPTURE, ANY_100});
    EXPECT_TRUE(ended());
}

} // namespace
