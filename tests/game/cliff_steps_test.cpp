// The Cliff Steps, by where they put the walker and what a fall says: the
// steps along the line, the way down into the Ropewalks, and the loss of
// whatever is let go.
#include <vector>

#include "place_test.h"

namespace {

using CliffSteps = PlaceTest;

// East and west step along the line, the ends included; the way down is
// at one step only.
TEST_F(CliffSteps, TheStepsLeadAlongTheLine)
{
    expect_ways({
        {CLIFF_STEP_1, DIR7, BRINK_OF_THE_STEPS},
        {CLIFF_STEP_1, DIR3, CLIFF_STEP_2},
        {CLIFF_STEP_4, DIR7, CLIFF_STEP_3},
        {CLIFF_STEP_6, DIR6, ROPEWALK_1},
        {CLIFF_STEP_7, DIR6, CLIFF_STEP_7},
        {CLIFF_STEP_8, DIR3, CLIFF_STEP_9},
        {CLIFF_STEP_9, DIR7, CLIFF_STEP_8},
        {CLIFF_STEP_9, DIR3, CLIFF_LEDGE},
    });
}

// A jump kills anywhere on the line; the fall's text tells where.
TEST_F(CliffSteps, AJumpIsALongFall)
{
    expect_falls({
        {CLIFF_STEP_1, NO_WORD, 0},
        {CLIFF_STEP_3, DIR10, 1},
        {CLIFF_STEP_8, ENTER, 2},
        {CLIFF_STEP_9, NO_WORD, 3},
        {CLIFF_STEP_9, BRINK_OF_THE_STEPS, 3},
    });
}

// Whatever is dropped or thrown on the line is lost, at the last step too.
TEST_F(CliffSteps, WhatIsLetGoIsLost)
{
    for (int place : {CLIFF_STEP_2, CLIFF_STEP_5, CLIFF_STEP_9}) {
        at(place, DROP, LAMP);
        EXPECT_EQ(value[THROW_PLACE], LIMBO) << place;
        EXPECT_EQ(value[DROP_PLACE], LIMBO) << place;
        EXPECT_EQ(value[DROP_TEXT], DROPPED_OVER_THE_EDGE) << place;
        EXPECT_EQ(value[THROW_TEXT], THROWN_OVER_THE_EDGE) << place;
    }
}

// The first step changes its text for good after the first command there;
// the gulf at the last step is only to be thought about.
TEST_F(CliffSteps, TheFirstStepAndTheGulf)
{
    EXPECT_EQ(value[CLIFF_STEP_1], 0);
    at(CLIFF_STEP_1, LOOK, WALLS);
    EXPECT_EQ(said_refnos(), std::vector<int>{BRINK_WALLS});
    EXPECT_EQ(value[CLIFF_STEP_1], CLIFF_STEP_1_TROD);

    at(CLIFF_STEP_9, THINK, GULF);
    EXPECT_EQ(said_refnos(), std::vector<int>{GULF_THOUGHT});
    at(CLIFF_STEP_9, FALL_WORD, GULF);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], CLIFF_STEP_9);
}

// The steps underfoot are told when looked at, on every kind of step and at
// the Brink above them: the mountain's stone steps are nowhere near.
TEST_F(CliffSteps, TheStepsUnderfootAreToldWhenLookedAt)
{
    for (int place : {BRINK_OF_THE_STEPS, CLIFF_STEP_1, CLIFF_STEP_3, CLIFF_STEP_5, CLIFF_STEP_8, CLIFF_STEP_9}) {
        at(place, LOOK, STONE_STEPS);
        EXPECT_EQ(said_refnos(), std::vector<int>{STEPS_DROP_AWAY}) << place;
    }
}

} // namespace
