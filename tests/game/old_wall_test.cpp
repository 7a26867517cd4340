// The Old Wall, by what it says and where it puts the walker: the notice
// board's lone READ, the wyvern's watch over its things, the landing down
// the root hole, the ways the opened bellweed gives, and the needle that
// holds the walker back from them.
#include <vector>

#include "place_test.h"

namespace {

using OldWall = PlaceTest;

TEST_F(OldWall, ALoneReadReadsTheBoardAndDoesNothingElse)
{
    at(OLD_WALL, READ);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[STATUS], 2);
    EXPECT_EQ(value[ARG2], NOTICE_BOARD);
    EXPECT_EQ(typeword(ARG2), -1);
    EXPECT_EQ(value[THROW_TEXT], 0); // no landing set
    EXPECT_FALSE(bitest(QUESTION, SCENERY));
    // Every command passes the readiness test and sets the hollow way's view.
    EXPECT_EQ(value[HOLLOW_WAY_VIEW], 0);
    at(OLD_WALL, INVENTORY);
    EXPECT_EQ(value[HOLLOW_WAY_VIEW], 1);
}

TEST_F(OldWall, WhatIsThrownFallsDownTheRootHoleUnlessTheWyvernWatchesIt)
{
    put(WYVERN_EGG, CARRIED);
    at(OLD_WALL, THROW, WYVERN_EGG);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], BELLWEED_SHAFT);
    EXPECT_EQ(value[THROW_TEXT], FALLS_DOWN_THE_ROOT_HOLE);

    // With the wyvern here the verb throws the egg at hand as the dispatch
    // left it, without the root hole's landing.
    put(CAPTOR, OLD_WALL);
    playing_at(OLD_WALL);
    command(THROW, WYVERN_EGG);
    let_ref(THROW_PLACE, OLD_WALL);
    let(THROW_TEXT, 0);
    run(call_handler(OLD_WALL));
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], OLD_WALL);
    EXPECT_EQ(value[THROW_TEXT], 0);
    EXPECT_TRUE(bitest(LIQUID122, SEEN));

    // What is not at hand the wyvern will not let the walker touch.
    put(WYVERN_EGG, LIMBO);
    for (const int word : {WYVERN_EGG, HONEY, FEAST, LIQUID122}) {
        at(OLD_WALL, TAKE, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_WATCHING}) << word;
    }
    at(OLD_WALL, LOOK, STRAW);
    EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_BROODS});
}

TEST_F(OldWall, TheOpenedBellweedGivesTwoWaysAndTheNeedleHoldsBackFromBoth)
{
    value[GREAT_BELLWEED] = GREAT_BELLWEED_FLOOR_BROKEN;
    at(OLD_WALL, CLIMB, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{DOWN_THE_ROOT_HOLE});
    EXPECT_EQ(value[HERE], BLACK_MERE_13);
    at(OLD_WALL, DIR7);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALONG_THE_ROOTS});
    EXPECT_EQ(value[HERE], BLACK_MERE_15);

    for (const int state : {6, 7, 8}) {
        carry_pointer(state);
        at(OLD_WALL, CLIMB, DIR10);
        EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_POINTS_THE_WAY}) << state;
        EXPECT_EQ(last_said().qualifier, 1);
        EXPECT_EQ(value[HERE], OLD_WALL);
        at(OLD_WALL, GO, ROOT_HOLE);
        EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_POINTS_THE_WAY}) << state;
        at(OLD_WALL, FALL_WORD);
        EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_HOLDS_YOU_BACK}) << state;
        EXPECT_EQ(value[HERE], OLD_WALL);
        at(OLD_WALL, THROW, POINTER);
        EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_WONT_BE_THROWN}) << state;
    }
}

TEST_F(OldWall, TheShutRootHoleIsNoWay)
{
    at(OLD_WALL, CLIMB, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOT_HOLE_TOO_NARROW});
    at(OLD_WALL, CLIMB, ROOT_HOLE);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    value[GREAT_BELLWEED] = GREAT_BELLWEED_SWOLLEN;
    at(OLD_WALL, CLIMB, BELLWEED); // the bellweed is its root hole here
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOTS_STILL_STIRRING});
    at(OLD_WALL, DIR7);
    EXPECT_FALSE(ended());
    // The look down shows the bellweed as it is, and the throne below.
    at(OLD_WALL, LOOK, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{DOWN_THE_ROOT_HOLE_VIEW});
    EXPECT_EQ(last_said().qualifier, GREAT_BELLWEED);
    EXPECT_TRUE(bitest(THRONE, SEEN));
}

TEST_F(OldWall, ALeapWithoutTheNeedleIsFatal)
{
    at(OLD_WALL, FALL_WORD);
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[HERE], LIMBO);
    EXPECT_EQ(value[DEATHS], 1);
}

TEST_F(OldWall, TheWaysDownAndTheNeedlesTurningAside)
{
    at(OLD_WALL, START_PLACE);
    EXPECT_EQ(value[HERE], START_PLACE);
    at(OLD_WALL, PEAT_CUTTINGS);
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);
    at(OLD_WALL, OUT);
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);

    carry_pointer(2);
    at(OLD_WALL, DEPOSIT_PLACE);
    ASSERT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(saids[0].flags, SAY_KEEP_QUALIFIER);
    EXPECT_EQ(saids[0].qualifier, DIR3);
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);
    carry_pointer(4);
    at(OLD_WALL, HOLLOW_WAY);
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(last_said().qualifier, DIR4);
}

TEST_F(OldWall, InTheSecondStartTheWaysDownAreRefusedBeforeTheNeedle)
{
    carry_pointer(2);
    for (const auto& [word, text] : {std::pair{START_PLACE, WALL_TURNED_ABOUT}, std::pair{DEPOSIT_PLACE, WALL_TURNED_ABOUT},
                                     std::pair{PEAT_CUTTINGS, NO_WAY_DOWN_TURNED_ABOUT},
                                     std::pair{HOLLOW_WAY, NO_WAY_DOWN_TURNED_ABOUT}}) {
        playing_at(OLD_WALL);
        value[PHASE] = PH_START_AGAIN;
        command(word);
        run(call_handler(OLD_WALL));
        EXPECT_EQ(said_refnos(), std::vector<int>{text}) << word;
        EXPECT_EQ(value[HERE], OLD_WALL);
    }
}

TEST_F(OldWall, TheCuttingsAndTheHollowWayTogetherAreSceneryAndTheViewsTheOther)
{
    at(OLD_WALL, PEAT_CUTTINGS, HOLLOW_WAY);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    EXPECT_FALSE(bitest(QUESTION, SCENERY_ALT));
    at(OLD_WALL, PEAT_CUTTINGS, REFLECT);
    EXPECT_FALSE(bitest(QUESTION, SCENERY));
    EXPECT_TRUE(bitest(QUESTION, SCENERY_ALT));
    at(OLD_WALL, OVERLOOK);
    EXPECT_EQ(said_refnos(), std::vector<int>{ONLY_TO_BE_LOOKED_AT});
    EXPECT_EQ(last_said().qualifier, ARG1);
    at(OLD_WALL, HENGE);
    EXPECT_EQ(said_refnos(), std::vector<int>{HENGE_FROM_AFAR});
}

} // namespace
