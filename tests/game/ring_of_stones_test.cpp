// The Ring of Stones, by where it puts the walker and what it says: the ways
// round and out, the passage words that keep on the way the walker came,
// the shared water and look words answered first everywhere, the stream's
// water left to the verbs, the cloud at the Henge, and the refusals.
#include <vector>

#include "place_test.h"

namespace {

using RingOfStones = PlaceTest;

constexpr int RING_PLACES[] = {HENGE,           RING_OF_STONES_2, RING_OF_STONES_3, RING_OF_STONES_4,
                               RING_OF_STONES_5, RING_OF_STONES_6, RING_OF_STONES_7, RING_OF_STONES_8};

// Round the ring the way on turns one point at each stone and the way back
// is its opposite; the ways out take their own words.
TEST_F(RingOfStones, TheWaysRoundAndOut)
{
    expect_ways({
        // The way on, and the way back.
        {HENGE, DIR5, RING_OF_STONES_2},            {HENGE, DIR1, RING_OF_STONES_8},
        {RING_OF_STONES_2, DIR6, RING_OF_STONES_3}, {RING_OF_STONES_2, DIR2, HENGE},
        {RING_OF_STONES_3, DIR7, RING_OF_STONES_4}, {RING_OF_STONES_3, DIR3, RING_OF_STONES_2},
        {RING_OF_STONES_4, DIR8, RING_OF_STONES_5}, {RING_OF_STONES_4, DIR4, RING_OF_STONES_3},
        {RING_OF_STONES_5, DIR1, RING_OF_STONES_6}, {RING_OF_STONES_5, DIR5, RING_OF_STONES_4},
        {RING_OF_STONES_6, DIR2, RING_OF_STONES_7}, {RING_OF_STONES_6, DIR6, RING_OF_STONES_5},
        {RING_OF_STONES_7, DIR3, RING_OF_STONES_8}, {RING_OF_STONES_7, DIR7, RING_OF_STONES_6},
        {RING_OF_STONES_8, DIR4, HENGE},            {RING_OF_STONES_8, DIR8, RING_OF_STONES_7},
        // The ways out.
        {RING_OF_STONES_2, DIR8, STAIRFOOT},    {RING_OF_STONES_2, STAIRFOOT, STAIRFOOT},
        {RING_OF_STONES_2, DIR9, STAIRFOOT},    {RING_OF_STONES_2, BURROW, STAIRFOOT},
        {RING_OF_STONES_3, DIR1, STONEFOLD_4},  {RING_OF_STONES_3, HILL, STONEFOLD_4},
        {RING_OF_STONES_3, CLIMB, STONEFOLD_4}, {RING_OF_STONES_5, DIR3, STONEFOLD_1},
        {RING_OF_STONES_5, DIP, STONEFOLD_1},   {RING_OF_STONES_5, BURROW, STONEFOLD_1},
        {RING_OF_STONES_7, DIR5, STONEFOLD_8},  {RING_OF_STONES_7, HILL, STONEFOLD_8},
        {RING_OF_STONES_7, DIR9, STONEFOLD_8},  {RING_OF_STONES_8, DIR6, STONEFOLD_12},
        {RING_OF_STONES_8, UPSTREAM, STONEFOLD_12}, {RING_OF_STONES_8, STREAM, STONEFOLD_12},
        // No way out.
        {HENGE, DIR3, HENGE}, {RING_OF_STONES_4, DIR1, RING_OF_STONES_4},
    });
}

// "Round" and "sunwise" go on away from the stone the walker came from;
// arriving from outside the ring, they have no way to keep on.
TEST_F(RingOfStones, ThePassageKeepsOnTheWayTheWalkerCame)
{
    struct Case {
        int place, came_from, word, to;
    };
    const Case cases[] = {
        {HENGE, RING_OF_STONES_8, SUNWISE, RING_OF_STONES_2},
        {HENGE, RING_OF_STONES_2, ROUNDSHORE, RING_OF_STONES_8},
        {RING_OF_STONES_3, RING_OF_STONES_2, ROUNDSHORE, RING_OF_STONES_4},
        {RING_OF_STONES_5, RING_OF_STONES_4, SUNWISE, RING_OF_STONES_6},
        {RING_OF_STONES_5, RING_OF_STONES_6, SUNWISE, RING_OF_STONES_4},
        {RING_OF_STONES_8, RING_OF_STONES_7, ROUNDSHORE, HENGE},
        {RING_OF_STONES_8, HENGE, SUNWISE, RING_OF_STONES_7},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        let_ref(THERE, c.came_from);
        command(c.word);
        run(call_handler(c.place));
        EXPECT_EQ(value[HERE], c.to) << where(c.place, c.came_from);
        EXPECT_TRUE(ended());
    }

    playing_at(RING_OF_STONES_3);
    let_ref(THERE, STONEFOLD_4);
    command(SUNWISE);
    run(call_handler(RING_OF_STONES_3));
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
    EXPECT_EQ(value[HERE], RING_OF_STONES_3);
}

// The needle is asked about the end of the passage being entered: a needle
// pointing that way holds the walker back, one pointing the other way not.
TEST_F(RingOfStones, ThePassageAsksTheNeedle)
{
    carry_pointer(POINTER_SOUTH);
    playing_at(HENGE);
    let_ref(THERE, RING_OF_STONES_8);
    command(SUNWISE);
    run(call_handler(HENGE));
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(value[HERE], HENGE);

    carry_pointer(POINTER_NORTH);
    playing_at(HENGE);
    let_ref(THERE, RING_OF_STONES_8);
    command(SUNWISE);
    run(call_handler(HENGE));
    EXPECT_EQ(value[HERE], RING_OF_STONES_2);
}

// The shared words come before any place's own look: at every stone.
TEST_F(RingOfStones, TheSharedWordsAnswerFirstEverywhere)
{
    for (const int place : RING_PLACES) {
        at(place, LOOK, SUNWISE);
        EXPECT_EQ(said_refnos(), std::vector<int>{SUNWISE_LOOKED_AT}) << place;
        at(place, LOOK, LIQUID120);
        EXPECT_EQ(said_refnos(), std::vector<int>{MERE_LOOKED_AT}) << place;
        bitmod(FLAG_CLEAR, place, VISITED);
        at(place, LOOK, ROUNDSHORE);
        EXPECT_TRUE(bitest(place, VISITED)) << "looking round describes the place " << place;
        EXPECT_TRUE(ended()) << place;
    }
}

// Only by the stream is the water the verbs' to drink, fill from and take;
// elsewhere on the ring there is none to reach.
TEST_F(RingOfStones, TheStreamsWaterIsLeftToTheVerbs)
{
    struct Case {
        int arg1, arg2;
    };
    const Case cases[] = {{DRINK, NO_WORD}, {TAKE, LIQUID120}, {FILL, CONTAINER123}};
    for (const Case& c : cases) {
        new_game();
        put(CONTAINER123, CARRIED);
        value[CONTAINER123] = VESSEL_EMPTY;
        at(RING_OF_STONES_8, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{}) << c.arg1;
        EXPECT_FALSE(ended()) << c.arg1;
        at(RING_OF_STONES_7, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_WATER_TO_REACH}) << c.arg1;
    }
}

// The places' own replies: the stream's, the cloud's at the Henge and
// beside it, and the refusals, before the ways round at the northwest stone
// and after them at the southwest one; the image answers only a walker.
TEST_F(RingOfStones, TheirOwnReplies)
{
    struct Case {
        int place, arg1, arg2, says, qualifier;
    };
    const Case cases[] = {
        {RING_OF_STONES_8, CROSS, NO_WORD, STREAM_NO_OBSTACLE, 0},
        {RING_OF_STONES_8, CROSS, STREAM, STREAM_NO_OBSTACLE, 0},
        {RING_OF_STONES_8, ENTER, STREAM, BREW_TOO_THICK, 0},
        {RING_OF_STONES_8, CLIMB, DIP, DIP_OF_THE_STREAM, 0},
        {RING_OF_STONES_8, DOWNSTREAM, NO_WORD, NO_SWIMMING, 3},
        {HENGE, CLIMB, NO_WORD, CLOUD_NO_FOOTHOLD, 0},
        {RING_OF_STONES_2, CLIMB, MIST, CLOUD_NO_FOOTHOLD, 0},
        {RING_OF_STONES_6, BURROW, NO_WORD, RING_NO_WAY_ON, 0},
        {RING_OF_STONES_6, DIR9, NO_WORD, RING_NO_WAY_ON, 0},
        {RING_OF_STONES_4, HILL, NO_WORD, RING_NO_WAY_ON, 1},
        {HENGE, HILL, NO_WORD, RING_NO_PASSAGE, 0},
        {RING_OF_STONES_2, GO, HILL, RING_NO_PASSAGE, 0},
        {HENGE, IMAGE_WORD, NO_WORD, IMAGE_BARS_THE_WAY, 0},
        {RING_OF_STONES_2, GO, IMAGE_WORD, IMAGE_BARS_THE_WAY, 0},
    };
    for (const Case& c : cases) {
        new_game();
        at(c.place, c.arg1, c.arg2);
        ASSERT_EQ(said_refnos(), std::vector<int>{c.says}) << where(c.place, c.arg1);
        EXPECT_EQ(saids[0].qualifier, c.qualifier) << where(c.place, c.arg1);
        EXPECT_EQ(value[HERE], c.place);
    }

    at(HENGE, TOUCH, IMAGE_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{});
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

// The cloud keeps with the walker at the Henge, and the stones are seen.
TEST_F(RingOfStones, TheCloudKeepsWithTheWalker)
{
    at(HENGE, LOOK, HILL);
    EXPECT_EQ(location[CLOUD], HENGE);
    EXPECT_TRUE(bitest(STANDING_STONES, SEEN));
    at(RING_OF_STONES_2, WAIT);
    EXPECT_EQ(location[CLOUD], RING_OF_STONES_2);
}

// Come down out of the sky, there is no going back up; BACK from anywhere
// else is left to its own handler.
TEST_F(RingOfStones, NoWayBackIntoTheSky)
{
    playing_at(HENGE);
    let_ref(THERE, TRANSIT_PLACE);
    command(BACK);
    run(call_handler(HENGE));
    ASSERT_EQ(said_refnos(), std::vector<int>{NO_WAY_BACK});
    EXPECT_EQ(saids[0].qualifier, 2);
    at(HENGE, BACK);
    EXPECT_EQ(said_refnos(), std::vector<int>{});
    EXPECT_FALSE(ended());
}

// What the places answer when looked at, naming or choosing as they say.
TEST_F(RingOfStones, TheLooks)
{
    struct Case {
        int place, word, says, qualifier;
    };
    const Case cases[] = {
        {HENGE, DEPOSIT_PLACE, BELLWEED_TOWERS, ARG2},
        {HENGE, DIP, BELLWEED_TOWERS, ALTAR},
        {HENGE, GLASS_WALL, GLASS_STONE, 0},
        {RING_OF_STONES_2, STAIRFOOT, BURROWS_IN_THE_HILL, 0},
        {RING_OF_STONES_3, FLOOR, BURROWS_IN_THE_HILL, 2},
        {RING_OF_STONES_4, BURROW, RING_NO_WAY_ON, 1},
        {RING_OF_STONES_5, DIP, DIP_TO_THE_FOLD, DIP},
        {RING_OF_STONES_5, BURROW, BURROWS_IN_THE_HILL, 1},
        {RING_OF_STONES_6, FLOOR, RING_NO_WAY_ON, 0},
        {RING_OF_STONES_7, DIP, BELLWEED_TOWERS, DIP},
        {RING_OF_STONES_8, UPPER_LANDING, MARKS_UNDER_THE_BANK, 0},
        {RING_OF_STONES_8, STREAM, STREAM_THROUGH_THE_RING, 0},
        {RING_OF_STONES_8, GORSE, GORSE_ON_THE_GROUND, 0},
        {RING_OF_STONES_8, HILL, RING_STONES_DARK, 0},
    };
    for (const Case& c : cases) {
        at(c.place, LOOK, c.word);
        ASSERT_EQ(said_refnos(), std::vector<int>{c.says}) << where(c.place, c.word);
        if (c.qualifier != 0) {
            EXPECT_EQ(saids[0].qualifier, c.qualifier) << where(c.place, c.word);
        }
        EXPECT_TRUE(ended());
    }
}

// "Ring" typed in the ring is the ring of stones at every place, unless the
// ruby ring is at hand: then it stays the ruby ring.
TEST_F(RingOfStones, TheRingNamedIsItsStonesUnlessTheRubyRingIsAtHand)
{
    for (const int place : RING_PLACES) {
        at(place, LOOK, RUBY_RING);
        EXPECT_EQ(value[ARG2], STONES) << place;
    }
    put(RUBY_RING, CARRIED);
    at(HENGE, LOOK, RUBY_RING);
    EXPECT_EQ(value[ARG2], RUBY_RING);
}

} // namespace
