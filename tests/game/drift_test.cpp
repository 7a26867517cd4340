// The cells of the Drift and the places off them, by where they put the
// walker: the grid from its table, LOOK left to LOOK, the ways word refused,
// and the typed direction left in the command for the Drift's own rules.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

using Drift = PlaceTest;

// Samples of the grid, corners and edges, and the ways off it.
TEST_F(Drift, TheCellsLeadWhereTheirRowsSay)
{
    expect_ways({
        {DRIFT_CELL_1, DIR3, DRIFT_BORDER_6}, {DRIFT_CELL_1, DIR1, DRIFT_CELL_1},
        {DRIFT_CELL_6, DIR10, DRIFT_BORDER_2}, {DRIFT_CELL_6, DIR5, DRIFT_BORDER_2},
        {DRIFT_CELL_6, DIR4, DRIFT_BORDER_1}, {DRIFT_CELL_10, DIR5, DRIFT_CELL_10},
        {DRIFT_CELL_11, DIR8, DRIFT}, {DRIFT_CELL_11, DIP, DRIFT},
        {DRIFT_CELL_16, DIR6, DRIFT_2}, {DRIFT_CELL_19, DIR6, DRIFT_END_2},
        {DRIFT_CELL_20, DIR8, DRIFT_END_1}, {DRIFT_CELL_20, DIP, DRIFT_CELL_20},
        {DRIFT_CELL_21, DIR5, DRIFT_1}, {DRIFT_CELL_22, DIR1, DRIFT_3},
        {DRIFT_CELL_24, DIR3, DRIFT_4}, {DRIFT_CELL_24, DIR5, DRIFT_CELL_24},
        {DRIFT, DIR4, DRIFT_CELL_11}, {DRIFT, WAYS, DRIFT_CELL_11},
        {DRIFT_END_1, DIR4, DRIFT_CELL_20}, {DRIFT_END_2, DIP, DRIFT_CELL_19},
        {DRIFT_BORDER_2, DIR9, DRIFT_CELL_6}, {DRIFT_BORDER_2, DIR4, DRIFT_BORDER_9},
        {DRIFT_BORDER_2, DIR2, DRIFT_BORDER_8},
    });
}

// A move leaves the typed direction in the command, GO and all.
TEST_F(Drift, AMoveLeavesTheTypedDirectionInTheCommand)
{
    at(DRIFT_CELL_8, GO, DIR6);
    EXPECT_EQ(value[HERE], DRIFT_CELL_15);
    EXPECT_EQ(value[ARG2], DIR6);
    EXPECT_TRUE(saids.empty());
}

// LOOK is LOOK's own in every cell, but for the dip beside three of them;
// the ways word is refused, alone or with GO, and only marked otherwise.
TEST_F(Drift, LookIsLooksOwnAndTheWaysWordIsRefused)
{
    for (int cell : {DRIFT_CELL_1, DRIFT_CELL_11, DRIFT_CELL_19, DRIFT_CELL_24}) {
        at(cell, LOOK, DIR3);
        EXPECT_FALSE(ended()) << cell;
        EXPECT_FALSE(bitest(QUESTION, SCENERY)) << cell;
        at(cell, WAYS);
        EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY}) << cell;
        at(cell, GO, WAYS);
        EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY}) << cell;
        at(cell, TAKE, WAYS);
        EXPECT_FALSE(ended()) << cell;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << cell;
    }
    struct Case {
        int cell, variant;
    };
    for (const Case& c : {Case{DRIFT_CELL_11, 0}, Case{DRIFT_CELL_20, 0}, Case{DRIFT_CELL_19, 1}}) {
        at(c.cell, LOOK, DIP);
        EXPECT_EQ(said_refnos(), std::vector<int>{DIP_NEARBY}) << c.cell;
        EXPECT_EQ(last_said().qualifier, c.variant) << c.cell;
    }
    at(DRIFT_CELL_1, LOOK, DIP);
    EXPECT_FALSE(ended());
}

TEST_F(Drift, TheEdgeByTheScreeIsWhereYouAre)
{
    at(DRIFT_BORDER_2, EDGE_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE});
    at(DRIFT_BORDER_2, CLIMB, DIR9);
    EXPECT_EQ(value[HERE], DRIFT_CELL_6);
}

} // namespace
