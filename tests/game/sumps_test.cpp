// The Sumps, by what they say and where they put the walker: the clay of
// the Clinging Cave with its falling chance, the chute into the Honeycomb,
// the shaft with the gong and the bat, and the falls.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

using Sumps = PlaceTest;

// The clay holds the walker by the chance held: a draw below it stays and
// lowers it by five, and once it has run out it is 65 again.
TEST_F(Sumps, TheClayHoldsTheWalkerBackLessEachTime)
{
    let(LINGER_CHANCE, 0);
    std::vector<int> chances;
    for (int stay = 0; stay < 14; ++stay) {
        playing_at(CLINGING_CAVE);
        command(DIR1);
        // The draw just below the chance in force stays.
        const int in_force = value[LINGER_CHANCE] <= 0 ? 65 : value[LINGER_CHANCE];
        chances.push_back(in_force);
        rseed = seed_giving({{100, in_force - 1}});
        run(call_handler(CLINGING_CAVE));
        EXPECT_EQ(value[HERE], CLINGING_CAVE) << stay;
        EXPECT_EQ(draw_count(), 1) << stay;
        EXPECT_EQ(value[LINGER_CHANCE], in_force - 5) << stay;
    }
    const std::vector<int> want = {65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 65};
    EXPECT_EQ(chances, want);

    // A draw at the chance leaves for the Map Room, the chance kept.
    let(LINGER_CHANCE, 65);
    playing_at(CLINGING_CAVE);
    command(GO, DIR10);
    rseed = seed_giving({{100, 65}});
    run(call_handler(CLINGING_CAVE));
    EXPECT_EQ(value[HERE], MAP_ROOM);
    EXPECT_EQ(value[LINGER_CHANCE], 65);
}

TEST_F(Sumps, WestStaysWithoutADrawAndTheOnwardWordsAreRefusedFirst)
{
    let(LINGER_CHANCE, 30);
    at(CLINGING_CAVE, DIR7);
    EXPECT_EQ(value[HERE], CLINGING_CAVE);
    EXPECT_TRUE(ended());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(value[LINGER_CHANCE], 30);
    for (const int word : {ONWARD, ALONG, PASSAGE}) {
        at(CLINGING_CAVE, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON}) << word;
        EXPECT_EQ(draw_count(), 0) << word;
    }
    // A command that is no move still brings a spent chance back.
    let(LINGER_CHANCE, -5);
    at(CLINGING_CAVE, LOOK);
    EXPECT_EQ(value[LINGER_CHANCE], 65);
}

TEST_F(Sumps, TheChuteDropsIntoTheHoneycomb)
{
    // Jumping or climbing in lands in one cell without a draw.
    for (const auto& [a1, a2] : {std::pair{FALL_WORD, NO_WORD}, std::pair{CLIMB, NO_WORD},
                                 std::pair{FALL_WORD, CHUTE}, std::pair{CLIMB, DIR10}}) {
        at(SLIDE_ROOM, a1, a2);
        EXPECT_EQ(value[HERE], HONEYCOMB_CELL_7) << a1;
        EXPECT_EQ(draw_count(), 0) << a1;
    }
    // Going down draws: a first chance failing lands in the same cell; held,
    // a second draw chooses between two others.
    struct Case {
        DrawRange first, second;
        int lands, draws;
    };
    const Case cases[] = {
        {{100, 67, 99}, {100, 0, 99}, HONEYCOMB_CELL_7, 1},
        {{100, 0, 66}, {100, 0, 49}, HONEYCOMB_CELL_10, 2},
        {{100, 0, 66}, {100, 50, 99}, HONEYCOMB_CELL_5, 2},
    };
    for (const Case& c : cases) {
        playing_at(SLIDE_ROOM);
        command(GO, CHUTE);
        rseed = seed_in({c.first, c.second});
        run(call_handler(SLIDE_ROOM));
        EXPECT_EQ(value[HERE], c.lands);
        EXPECT_EQ(draw_count(), c.draws);
    }
}

TEST_F(Sumps, TheGongShaftIsLeftOnlyOnTheBat)
{
    // Without the bat the shaft is too sheer.
    for (const int word : {DIR5, LIQUID120, DRIPPING_CAVE, CROSS, SWIM, SLUICE_HEAD}) {
        at(GONG_SHAFT, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{SHAFT_TOO_SHEER}) << word;
        EXPECT_EQ(value[HERE], GONG_SHAFT) << word;
    }
    // The gong is struck with the warding ring and the bat comes; the
    // shaft's texts now tell of it.
    put(WARDING_RING, CARRIED);
    at(GONG_SHAFT, WARDING_RING, GONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{GONG_WAKES_BAT});
    EXPECT_EQ(location[BAT], GONG_SHAFT);
    at(GONG_SHAFT, LOOK, FLOOR);
    EXPECT_EQ(last_said().variant, 1);
    at(GONG_SHAFT, READ, BAT);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_WRITTEN_ON_THE_BAT});
    // Up on the bat to the Dripping Cave; the bat is gone again.
    at(GONG_SHAFT, ENTER, LIQUID120);
    EXPECT_EQ(value[HERE], DRIPPING_CAVE);
    EXPECT_EQ(said_refnos(), std::vector<int>{RIDDEN_BY_BAT});
    EXPECT_EQ(location[BAT], OFFSTAGE);
    // The gong is not for taking.
    at(GONG_SHAFT, TAKE, GONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{GONG_TOO_HEAVY});
}

TEST_F(Sumps, TheSumpsCarvingWantsAVerb)
{
    at(SUMP_BOTTOM, INSCRIPTION);
    EXPECT_EQ(said_refnos(), std::vector<int>{WHAT_TO_DO_WITH});
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    at(SUMP_BOTTOM, READ);
    EXPECT_EQ(said_refnos(), std::vector<int>{SUMP_CARVING});
    at(SUMP_BOTTOM, TAKE, SCRIPT);
    EXPECT_EQ(said_refnos(), std::vector<int>{WRITING_STAYS_PUT});
}

TEST_F(Sumps, TheFallsKill)
{
    struct Case {
        int place, arg1, arg2, lands;
    };
    const Case cases[] = {
        {SUMP_BOTTOM, FALL_WORD, NO_WORD, LIMBO},
        {SUMP_BOTTOM, FALL_WORD, DIR10, LIMBO},
        {FAR_GLASS_GALLERY, GO, DESCENT, MIRROR_CAVE},
        {FAR_GLASS_GALLERY, FALL_WORD, DESCENT, MIRROR_CAVE},
    };
    for (const Case& c : cases) {
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[QUESTION], Q_RESURRECT) << where(c.place, c.arg1);
        EXPECT_EQ(value[HERE], c.lands) << where(c.place, c.arg1);
    }
    // Jumping at the abyss with another word is no way through.
    at(SUMP_BOTTOM, FALL_WORD, ABYSS);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_THROUGH_THERE});
}

TEST_F(Sumps, WhatIsThrownInTheShaftIsLost)
{
    for (const int place : {DRIPPING_CAVE, GONG_SHAFT, SUMP_BOTTOM}) {
        at(place, THROW, LAMP);
        EXPECT_EQ(value[THROW_PLACE], LIMBO) << place;
    }
    at(SLIDE_ROOM, THROW, LAMP);
    EXPECT_EQ(value[THROW_PLACE], HONEYCOMB_CELL_10);
}

} // namespace
