// The moor's edge round the Waymeet, the way to the Moor Gate and the Sky
// Road, by what they say and where they put the walker: the needle's aims
// and turnings aside, the chance ways, the second start's redirects, the
// Cairn's honeycomb, the gate's drop and the three commands of the ride.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

using MoorEdge = PlaceTest;

// Where the place words and the road lead, and which direction the carried
// needle checks them as.
TEST_F(MoorEdge, ThePlaceWordsLeadOnAndTheNeedleChecksThemByTheirDirection)
{
    struct Case {
        int place, word;
        int lands;  // without the needle
        int dir;    // the direction the needle checks (0: none)
    };
    const Case cases[] = {
        {PEAT_CUTTINGS, START_PLACE, START_PLACE, DIR4},
        {PEAT_CUTTINGS, OVERLOOK, OLD_WALL, DIR8},
        {PEAT_CUTTINGS, DIR7, MOORS_EDGE_3, 0},
        {MOORS_EDGE_3, DEPOSIT_PLACE, START_PLACE, DIR3},
        {MOORS_EDGE_3, OVERLOOK, OLD_WALL, DIR8},
        {MOORS_EDGE_3, DIR8, OLD_WALL, 0},
        {HOLLOW_WAY, OVERLOOK, OLD_WALL, DIR8},
        {HOLLOW_WAY, PEAT_CUTTINGS, PEAT_CUTTINGS, DIR8},
        {HOLLOW_WAY, ROAD, WHINMOOR_1, DIR1},
        {HOLLOW_WAY, DEPOSIT_PLACE, START_PLACE, DIR4},
        {HOLLOW_WAY, DIR6, WHINMOOR_2, 0},
        {MOORS_EDGE_7, START_PLACE, START_PLACE, DIR6},
        {CAIRN_PLACE, START_PLACE, START_PLACE, DIR7},
        {MOORS_EDGE_9, CROSSING, CROSSING, DIR7},
        {MOORS_EDGE_9, DIR10, CROSSING, 0},
        {MOORS_EDGE_9, START_PLACE, START_PLACE, DIR8},
        {BROOK_BANK, GATESTONE, GATESTONE, DIR1},
        {BROOK_BANK, CLIFF_FOOT, CLIFF_FOOT, DIR1},
        {BROOK_BANK, CROSSING, CROSSING, DIR1},
        {BROOK_BANK, DEPOSIT_PLACE, START_PLACE, DIR1},
        {BROOK_BANK, ROAD, WHINMOOR_16, 0},
    };
    for (const Case& c : cases) {
        const std::string what = where(c.place, c.word);
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_TRUE(ended()) << what;
        if (c.dir == 0)
            continue;
        carry_pointer(c.dir - DIR1 + 1); // pointing that way
        at(c.place, c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << what;
        EXPECT_EQ(last_said().qualifier, c.dir) << what;
        EXPECT_EQ(value[HERE], c.place) << what;
        put(POINTER, LIMBO);
    }
    // On the rim the road word is answered before the travel: the road goes
    // more than one way.
    for (const int place : {MOORS_EDGE_7, CAIRN_PLACE, MOORS_EDGE_9}) {
        at(place, GO, ROAD);
        EXPECT_EQ(said_refnos(), std::vector<int>{ROAD_GOES_ON}) << place;
    }
}

// A needle pointing one particular way turns the walker aside to the
// neighbour instead of refusing the way.
TEST_F(MoorEdge, TheNeedleTurnsTheWalkerAsideAtTheEdge)
{
    expect_turned_aside({
        {PEAT_CUTTINGS, OVERLOOK, 1, DIR8, MOORS_EDGE_3},
        {MOORS_EDGE_3, START_PLACE, 5, DIR4, PEAT_CUTTINGS},
        {HOLLOW_WAY, OVERLOOK, 6, DIR7, PEAT_CUTTINGS},
    });
}

TEST_F(MoorEdge, TheCuttingsWordWalksOnAwayFromWhereTheWalkerCameFrom)
{
    // Just come from the Waymeet: on through the cuttings to the slope.
    playing_at(PEAT_CUTTINGS);
    let_ref(THERE, START_PLACE);
    command(PEAT_CUTTINGS);
    run(call_handler(PEAT_CUTTINGS));
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);
    // From the slope, back to the Hollow Way; from the Hollow Way, on.
    playing_at(PEAT_CUTTINGS);
    let_ref(THERE, MOORS_EDGE_3);
    command(PEAT_CUTTINGS);
    run(call_handler(PEAT_CUTTINGS));
    EXPECT_EQ(value[HERE], HOLLOW_WAY);
    playing_at(PEAT_CUTTINGS);
    let_ref(THERE, HOLLOW_WAY);
    command(PEAT_CUTTINGS);
    run(call_handler(PEAT_CUTTINGS));
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);
}

TEST_F(MoorEdge, InTheSecondStartTheWaymeetsWordsLeadElsewhere)
{
    // At the brook bank the Waymeet's own word still leads there.
    expect_second_start_ways(
        {
            {PEAT_CUTTINGS, START_PLACE, OLD_WALL}, {PEAT_CUTTINGS, OVERLOOK, START_PLACE},
            {MOORS_EDGE_3, DEPOSIT_PLACE, OLD_WALL}, {HOLLOW_WAY, OVERLOOK, START_PLACE},
            {MOORS_EDGE_7, START_PLACE, LOST_HUB},   {CAIRN_PLACE, START_PLACE, WHINMOOR_9},
            {MOORS_EDGE_9, START_PLACE, WHINMOOR_12}, {BROOK_BANK, DEPOSIT_PLACE, BROOK_BANK},
            {BROOK_BANK, CROSSING, BROOK_BANK},       {BROOK_BANK, CLIFF_FOOT, BROOK_BANK},
            {BROOK_BANK, START_PLACE, START_PLACE},
        },
        [](const WayCase& w) { return w.to != START_PLACE || w.place != BROOK_BANK; });
}

// The rim's chance words draw once, after the needle's check.
TEST_F(MoorEdge, TheRimsChanceWordsDrawAfterTheNeedle)
{
    struct Case {
        int place, dir, holds, fails;
    };
    const Case cases[] = {
        {MOORS_EDGE_7, DIR5, CAIRN_PLACE, START_PLACE},
        {CAIRN_PLACE, DIR7, MOORS_EDGE_7, MOORS_EDGE_9},
        {MOORS_EDGE_9, DIR1, CAIRN_PLACE, START_PLACE},
    };
    for (const Case& c : cases) {
        for (const auto& [draw, lands] : {std::pair{CHANCE_HOLDS, c.holds}, std::pair{CHANCE_FAILS, c.fails}}) {
            playing_at(c.place);
            command(c.dir);
            rseed = seed_giving({{100, draw}});
            run(call_handler(c.place));
            EXPECT_EQ(draw_count(), 1) << c.place;
            EXPECT_EQ(value[HERE], lands) << c.place;
        }
        // A needle set against the way refuses it before anything is drawn:
        // the turn section has aimed it (the rim's own aims do not cover it).
        carry_pointer(c.dir - DIR1 + 1);
        playing_at(c.place);
        command(c.dir);
        let_ref(MOVE_DIR, c.dir);
        run(call_handler(c.place));
        EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << c.place;
        EXPECT_EQ(draw_count(), 0) << c.place;
        put(POINTER, LIMBO);
    }
}

TEST_F(MoorEdge, TheCairnGivesHoneycombUntilTheSecondStart)
{
    put(HONEYCOMB, OFFSTAGE);
    at(CAIRN_PLACE, TAKE, HONEYCOMB);
    EXPECT_EQ(said_refnos(), std::vector<int>{HONEYCOMB_TAKEN});
    EXPECT_TRUE(carried(HONEYCOMB)); // fetched from wherever it lay
    EXPECT_TRUE(bitest(HONEYCOMB, SEEN));
    at(CAIRN_PLACE, TAKE, ALL);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_HAVE_HONEYCOMB});
    at(CAIRN_PLACE, TAKE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_HAVE_HONEYCOMB});

    put(HONEYCOMB, CAIRN_PLACE);
    at(CAIRN_PLACE, HONEYCOMB);
    EXPECT_EQ(said_refnos(), std::vector<int>{WHAT_TO_DO_WITH});
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    at(CAIRN_PLACE, LOOK, HONEYCOMB);
    ASSERT_EQ(said_refnos(), std::vector<int>{HONEYCOMB});
    EXPECT_EQ(saids[0].flags, SAY_DETAIL);
    EXPECT_TRUE(ended());
    at(CAIRN_PLACE, LOOK, SUMMIT);
    EXPECT_EQ(said_refnos(), std::vector<int>{CAIRN_TOP});

    playing_at(CAIRN_PLACE);
    value[PHASE] = PH_START_AGAIN;
    command(TAKE, HONEYCOMB);
    run(call_handler(CAIRN_PLACE));
    EXPECT_EQ(said_refnos(), std::vector<int>{BEES_HAVE_GONE});
    EXPECT_FALSE(carried(HONEYCOMB));
}

TEST_F(MoorEdge, TheBrookBankAnswersItsHearthAndItsClimb)
{
    at(BROOK_BANK, CLIMB);
    EXPECT_EQ(said_refnos(), std::vector<int>{BANK_TOO_STEEP});
    at(BROOK_BANK, CLIMB, UPPER_LANDING);
    EXPECT_EQ(said_refnos(), std::vector<int>{BANK_TOO_STEEP});
    at(BROOK_BANK, LOOK, HEARTH);
    EXPECT_EQ(said_refnos(), std::vector<int>{OLD_HEARTH});
    at(BROOK_BANK, EAT, RUIN);
    EXPECT_EQ(said_refnos(), std::vector<int>{RUIN_INEDIBLE});
    // The ruin is no way out: it marks the scenery, even with GO.
    at(BROOK_BANK, GO, RUIN);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    EXPECT_EQ(value[HERE], BROOK_BANK);
}

TEST_F(MoorEdge, TheFlaggedWayWalksOnAndTheMoorAroundItIsLost)
{
    expect_ways({
        {MOOR_GATE_APPROACH_1, DIR4, MOOR_GATE_APPROACH_2}, {MOOR_GATE_APPROACH_1, DIR8, WHINMOOR_11},
        {MOOR_GATE_APPROACH_1, DIR1, LOST_HUB},             {MOOR_GATE_APPROACH_2, DIR4, MOOR_GATE},
        {MOOR_GATE_APPROACH_2, DIR8, MOOR_GATE_APPROACH_1}, {MOOR_GATE_APPROACH_2, DIR7, LOST_HUB},
    });
    // The hollow-way word walks on away from where the walker came from.
    playing_at(MOOR_GATE_APPROACH_1);
    let_ref(THERE, WHINMOOR_11);
    command(HOLLOW_WAY);
    run(call_handler(MOOR_GATE_APPROACH_1));
    EXPECT_EQ(value[HERE], MOOR_GATE_APPROACH_2);
}

// --- The Moor Gate ----------------------------------------------------------------

TEST_F(MoorEdge, TheGatesDropWinsInTheSecondStartAndOtherwiseFallsToTheSluices)
{
    at(MOOR_GATE, FALL_WORD, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{FALL_FROM_THE_GATE});
    EXPECT_EQ(value[HERE], SLUICES_10);
    EXPECT_TRUE(ended());

    playing_at(MOOR_GATE);
    value[PHASE] = PH_START_AGAIN;
    command(FALL_WORD, HORIZON);
    run(call_handler(MOOR_GATE));
    EXPECT_EQ(value[PHASE], PH_WON);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].qualifier, 1); // the win told as from the Moor Gate
    EXPECT_EQ(value[QUESTION], Q_WON);
    EXPECT_EQ(value[HERE], MOOR_GATE);
    EXPECT_TRUE(ended());

    // A lone leap is no leap from the edge.
    at(MOOR_GATE, FALL_WORD);
    EXPECT_FALSE(ended());
}

TEST_F(MoorEdge, TheGatesWaysUpDownAndBack)
{
    at(MOOR_GATE, ENTER, SILL); // made one word
    EXPECT_EQ(said_refnos(), std::vector<int>{CLIMB_TO_THE_SILL});
    EXPECT_EQ(saids[0].qualifier, 0);
    EXPECT_EQ(value[HERE], SILL);
    at(SILL, OUT);
    EXPECT_EQ(said_refnos(), std::vector<int>{CLIMB_TO_THE_SILL});
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(value[HERE], MOOR_GATE);
    at(SILL, ENTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_INSIDE});
    at(MOOR_GATE, CLIMB, DIR10);
    EXPECT_EQ(value[HERE], SLUICES_10);
    EXPECT_TRUE(saids.empty());

    playing_at(MOOR_GATE);
    value[PHASE] = PH_START_AGAIN;
    command(DIR10);
    run(call_handler(MOOR_GATE));
    EXPECT_EQ(said_refnos(), std::vector<int>{DOWN_TO_THE_BRINK});
    EXPECT_EQ(value[HERE], BRINK);

    value[WHINMOOR_11] = 0;
    at(MOOR_GATE, DIR8);
    EXPECT_EQ(value[HERE], MOOR_GATE_APPROACH_2);
    EXPECT_EQ(value[WHINMOOR_11], WHINMOOR_11_WAY_OPEN); // the Whinmoor's way to the gate is open now
    at(MOOR_GATE, DIR5);
    EXPECT_EQ(value[HERE], LOST_HUB);
}

// The ladder is climbed, or taken up from the gate and down from the sill,
// as the descriptions show it.
TEST_F(MoorEdge, TheLadderIsClimbedUpToTheSillAndDownToTheGate)
{
    const struct {
        int place, word1, word2, to, qualifier;
    } ways[] = {
        {MOOR_GATE, CLIMB, LADDER, SILL, 0},      {MOOR_GATE, DIR9, NO_WORD, SILL, 0},
        {SILL, CLIMB, LADDER, MOOR_GATE, 1},      {SILL, DIR10, NO_WORD, MOOR_GATE, 1},
        {SILL, CLIMB, NO_WORD, MOOR_GATE, 1},
    };
    for (const auto& w : ways) {
        at(w.place, w.word1, w.word2);
        EXPECT_EQ(said_refnos(), std::vector<int>{CLIMB_TO_THE_SILL}) << w.place << ", " << w.word1;
        ASSERT_FALSE(saids.empty());
        EXPECT_EQ(saids[0].qualifier, w.qualifier) << w.place << ", " << w.word1;
        EXPECT_EQ(value[HERE], w.to) << w.place << ", " << w.word1;
    }
}

TEST_F(MoorEdge, TheWordDoorIsTheStoneDoorButForOpeningAndClosing)
{
    at(MOOR_GATE, OPEN, DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{STONE_DOOR_WONT_OPEN});
    EXPECT_EQ(last_said().qualifier, 0);
    at(SILL, OPEN, DOOR);
    EXPECT_EQ(last_said().qualifier, 1);
    at(SILL, CLOSE, DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_SHUT});
    at(MOOR_GATE, KICK, DOOR);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[ARG2], STONE_DOOR);
    // The gate's look comes first and knows the door by its own word.
    at(MOOR_GATE, LOOK, DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{GATE_STONEWORK});
    EXPECT_EQ(last_said().qualifier, 4);
    at(SILL, LOOK, DOOR);
    EXPECT_EQ(last_said().qualifier, 3);
}

TEST_F(MoorEdge, WhatIsThrownAtTheGateFallsToTheSluices)
{
    put(HONEYCOMB, CARRIED);
    at(MOOR_GATE, THROW, HONEYCOMB);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], SLUICES_10);
    EXPECT_EQ(value[THROW_TEXT], THROWN_FROM_THE_GATE);
    EXPECT_EQ(typeword(THROW_PLACE), -1);
}

// --- The Sky Road -----------------------------------------------------------------

class SkyRoad : public MoorEdge {
protected:
    void ride(int arg1, int arg2 = NO_WORD)
    {
        playing_at(TRANSIT_PLACE);
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        run(call_handler(TRANSIT_PLACE));
    }
};

TEST_F(SkyRoad, EveryCommandUsesUpOneOfThreeWhitelistedOrNot)
{
    value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
    bitmod(FLAG_SET, TRANSIT_PLACE, VISITED);
    ride(TAKE, ROPE);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_WHILE_FLYING});
    EXPECT_EQ(value[TRANSIT_PLACE], 2);
    EXPECT_TRUE(bitest(STATUS, MOVED));
    EXPECT_FALSE(bitest(TRANSIT_PLACE, VISITED)); // described in full again
    ride(INVENTORY);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[TRANSIT_PLACE], 1);
    EXPECT_TRUE(bitest(STATUS, MOVED));
    ride(FLY, DIR7);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_FLYING});
    EXPECT_EQ(value[TRANSIT_PLACE], 0);
    EXPECT_FALSE(bitest(STATUS, MOVED));
}

TEST_F(SkyRoad, TheThirdCommandLetsTheGroundWordsThroughAndStopsTheBellweed)
{
    for (const int word : {STONES, GRASS, BURROW, GREAT_BELLWEED}) {
        value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
        ride(TAKE, word);
        EXPECT_EQ(ended(), word == GREAT_BELLWEED) << word;
        value[TRANSIT_PLACE] = 1;
        ride(TAKE, word);
        EXPECT_EQ(ended(), word != GREAT_BELLWEED) << word;
    }
}

TEST_F(SkyRoad, ALoneLookBeforeTheHengeEndsTheTurnAndTheReplies)
{
    value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
    ride(LOOK);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(saids.empty());
    bitmod(FLAG_SET, HENGE, VISITED);
    value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
    ride(LOOK);
    EXPECT_FALSE(ended());
    ride(LOOK, HENGE);
    EXPECT_EQ(said_refnos(), std::vector<int>{HENGE_FROM_THE_SKY});
    ride(LOOK, GULF);
    EXPECT_EQ(said_refnos(), std::vector<int>{LAND_FAR_BELOW});
    EXPECT_EQ(last_said().qualifier, TRANSIT_PLACE);
    // The bellweed below, by its plain word, is the great one.
    value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
    ride(LOOK, BELLWEED);
    EXPECT_EQ(said_refnos(), std::vector<int>{BELLWEED_FROM_THE_SKY});
}

TEST_F(SkyRoad, FlyingOnAndTurningBackAreRefused)
{
    struct Case {
        int arg1, arg2, text;
    };
    const Case cases[] = {
        {FLY, NO_WORD, ALREADY_FLYING},    {FLY, DIR9, ALREADY_FLYING},
        {FLY, DIR3, THE_STONE_STEERS_ITSELF}, {FLY, TELEPORTER, THE_STONE_STEERS_ITSELF},
        {FLY, HILL, THE_STONE_GOES_ITS_OWN_WAY}, {GO, HENGE, THE_STONE_GOES_ITS_OWN_WAY},
        {BACK, NO_WORD, NO_WAY_BACK},       {TAKE, NO_WORD, HOLD_ON_TIGHT},
        {LOAD_WORD, NO_WORD, NOTHING_TO_LOAD_UP_HERE}, {DIR1, NO_WORD, NOT_WHILE_FLYING},
    };
    for (const Case& c : cases) {
        value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
        ride(c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.arg1 << " " << c.arg2;
    }
    for (const int allowed : {SAVE, SCORE_WORD, QUIT, YES, HASKADUN, WAKE, VERBOSE}) {
        value[TRANSIT_PLACE] = TRANSIT_PLACE_RISING;
        ride(allowed);
        EXPECT_FALSE(ended()) << allowed;
    }
}

} // namespace
