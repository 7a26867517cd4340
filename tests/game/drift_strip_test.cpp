// The border strip by what it says and where it puts the walker: the line
// as one table, the climb to the shelf and its needle, the dunes' procedure
// and its mark, the hole by its needle and the chance up the dune.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

using DriftStrip = PlaceTest;

TEST_F(DriftStrip, TheLineLeadsNorthSouthAndIntoTheDrift)
{
    expect_ways({
        {DRIFT_BORDER_6, DIR5, STRAND},          {DRIFT_BORDER_6, DIR7, DRIFT_CELL_1},
        {STRAND, DIR1, DRIFT_BORDER_6},          {STRAND, DIR8, DRIFT_CELL_1},
        {DRIFT_BORDER_5, DIR5, DRIFT_BORDER_7},  {DRIFT_BORDER_8, DIR10, DRIFT_BORDER_1},
        {DRIFT_BORDER_8, DIR6, DRIFT_BORDER_2},  {DRIFT_BORDER_1, DIR5, DRIFT_BORDER_9},
        {DRIFT_BORDER_1, DIR6, DRIFT_BORDER_1},  {DRIFT_BORDER_9, DIR10, DRIFT_BORDER_1},
        {DRIFT_BORDER_9, DIR3, SALT_PANS_1},     {DRIFT_BORDER_9, CRACK, SALT_PANS_1},
        {DRIFT_BORDER_10, DIR10, DRIFT_BORDER_4}, {DRIFT_BORDER_10, STRAND, DRIFT_BORDER_4},
        {DRIFT_BORDER_10, DIR8, STRAND},         {DRIFT_BORDER_10, DIR6, DRIFT_BORDER_5},
    });
    at(DRIFT_BORDER_9, DIR6);
    EXPECT_EQ(said_refnos(), std::vector<int>{DUNES_CLOSE_IN});
}

// The climb to the shelf: each place's own way toward it is held to the
// needle whichever word of the climb was typed; the Strand's name is not.
TEST_F(DriftStrip, TheClimbToTheShelfIsHeldToTheNeedleByThePlacesWay)
{
    struct Case {
        int place, toward;
    };
    for (const Case& c : {Case{STRAND, DIR4}, Case{DRIFT_BORDER_4, DIR3}, Case{DRIFT_BORDER_5, DIR2}}) {
        for (int word : {DIR9, CLIMB, c.toward}) {
            at(c.place, word);
            EXPECT_EQ(value[HERE], DRIFT_BORDER_10) << where(c.place, word);
            carry_pointer(c.toward - DIR1 + 1);
            at(c.place, word);
            EXPECT_EQ(value[HERE], c.place) << where(c.place, word);
            EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << where(c.place, word);
            put(POINTER, NEEDLE_ROCK);
        }
        carry_pointer(c.toward - DIR1 + 1);
        at(c.place, STRAND);
        EXPECT_EQ(value[HERE], DRIFT_BORDER_10) << c.place;
        put(POINTER, NEEDLE_ROCK);
    }
}

// The dunes' procedure: a climb in the sand is refused where no way takes it
// first, and every command it reaches is marked as scenery.
TEST_F(DriftStrip, TheDunesRefuseAClimbAndMarkTheRest)
{
    for (int place : {DRIFT_BORDER_6, DRIFT_BORDER_7, DRIFT_BORDER_8, DRIFT_BORDER_1, DRIFT_BORDER_9}) {
        at(place, CLIMB);
        EXPECT_EQ(said_refnos(), std::vector<int>{DUNES_SLIDE_AWAY}) << place;
        at(place, INVENTORY);
        EXPECT_FALSE(ended()) << place;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << place;
    }
    at(STRAND, CLIMB, SAND); // the climb's rewrite does not take the sand
    EXPECT_EQ(said_refnos(), std::vector<int>{DUNES_SLIDE_AWAY});
    // LOOK goes on by the Glare's edge and at the south end: marked as scenery.
    for (int place : {DRIFT_BORDER_8, DRIFT_BORDER_9}) {
        at(place, LOOK);
        EXPECT_FALSE(ended()) << place;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << place;
    }
}

// Looked at from anywhere along the strip or the Drift's edge, the dunes
// that lie west of it roll on.
TEST_F(DriftStrip, TheDunesAreLookedAtAllAlongIt)
{
    for (int place : {DRIFT_BORDER_6, STRAND, DRIFT_BORDER_4, DRIFT_BORDER_5, DRIFT_BORDER_7, DRIFT_BORDER_8,
                      DRIFT_BORDER_1, DRIFT_BORDER_9, DRIFT_BORDER_2}) {
        at(place, LOOK, DUNES);
        EXPECT_EQ(said_refnos(), std::vector<int>{DUNES_ROLL_ON}) << place;
    }
}

// The hole by the strip never leads through: its text by the needle's way,
// wherever the needle lies; up the dune a draw chooses the side.
TEST_F(DriftStrip, TheHoleByItsNeedleAndTheDuneByADraw)
{
    for (int state = POINTER_RESTING; state <= POINTER_NORTHWEST; ++state) {
        put(POINTER, NEEDLE_ROCK);
        value[POINTER] = state;
        at(DRIFT_BORDER_1, HOLE);
        ASSERT_EQ(said_refnos(), std::vector<int>{HOLE_CHOKED_WITH_SAND}) << state;
        EXPECT_EQ(last_said().qualifier, state > POINTER_SOUTH ? 1 : 0) << state;
        EXPECT_EQ(value[HERE], DRIFT_BORDER_1);
    }
    for (auto [d, lands] : {std::pair{49, DRIFT_BORDER_9}, std::pair{50, DRIFT_BORDER_8}}) {
        playing_at(DRIFT_BORDER_1);
        command(DIR9);
        rseed = seed_giving({{100, d}});
        run(call_handler(DRIFT_BORDER_1));
        EXPECT_EQ(draw_count(), 1);
        EXPECT_EQ(value[HERE], lands);
    }
    at(DRIFT_BORDER_1, DIR1);
    EXPECT_EQ(draw_count(), 0);
}

// The shelf keeps the Needle Rock seen; the lake is not to be seen from it.
TEST_F(DriftStrip, TheShelfKeepsTheRockSeen)
{
    bitmod(FLAG_CLEAR, NEEDLE_ROCK, VISITED);
    at(DRIFT_BORDER_10, CROSS, LAKE);
    EXPECT_TRUE(bitest(NEEDLE_ROCK, VISITED));
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    carry_pointer(POINTER_WEST);
    at(DRIFT_BORDER_10, DIR10);
    EXPECT_EQ(value[HERE], DRIFT_BORDER_10);
}

} // namespace
