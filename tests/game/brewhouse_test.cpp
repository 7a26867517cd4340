// The Brewhouse, by what it says and where it puts the walker: the hatch to
// one loft or the other by the vat-worm's mark, the lofts' ways, the way out
// of the vats with the hand-bell, the inner holding room's tries, and the
// Scatter Cave's chances and stash.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

using Brewhouse = PlaceTest;

// Down the hatch: the Brew Loft, until the walker has once climbed back out
// of it; then the Vat Loft, until the fall from there clears the mark.
TEST_F(Brewhouse, TheHatchLeadsToALoftByTheWormsMark)
{
    at(BREWHOUSE_3, DIR10);
    EXPECT_EQ(value[HERE], BREWHOUSE_5);
    bitmod(FLAG_SET, VAT_WORM, EVENT_MARK);
    at(BREWHOUSE_3, CLIMB, DIR10);
    EXPECT_EQ(value[HERE], BREWHOUSE_6);

    // A lone LOOK on the floor still sets the landing in the pool.
    at(BREWHOUSE_3, LOOK);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[DROP_PLACE], DROWNING_POOL);
    EXPECT_EQ(value[LANDING_FORM], 1);
}

// The Brew Loft's way back marks the walker and starts the vats' count at
// 0 to 3 by one draw; its fall drowns.
TEST_F(Brewhouse, TheBrewLoftsWayBackAndItsFall)
{
    for (int count = 0; count < 4; ++count) {
        bitmod(FLAG_CLEAR, VAT_WORM, EVENT_MARK);
        value[VAT_WORM] = 2;
        playing_at(BREWHOUSE_5);
        command(DIR9);
        rseed = seed_giving({{4, count}});
        run(call_handler(BREWHOUSE_5));
        EXPECT_EQ(value[HERE], BREWHOUSE_3);
        EXPECT_EQ(value[COUNTDOWN_TURNS], count);
        EXPECT_TRUE(bitest(VAT_WORM, EVENT_MARK));
        EXPECT_EQ(value[VAT_WORM], 0);
    }
    at(BREWHOUSE_5, LOAD_WORD);
    EXPECT_EQ(value[HERE], BREWHOUSE_6);
    EXPECT_TRUE(said(LOFT_SWIMS));

    at(BREWHOUSE_5, FALL_WORD);
    EXPECT_TRUE(said(JUMP_INTO_THE_BREW));
    EXPECT_TRUE(said(DRAGGED_TO_THE_POOL));
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

// The Vat Loft's fall lands in the vats and swaps the worm's marks.
TEST_F(Brewhouse, TheVatLoftsFallLandsInTheVats)
{
    bitmod(FLAG_SET, VAT_WORM, EVENT_MARK);
    at(BREWHOUSE_6, FALL_WORD, DIR10);
    EXPECT_EQ(value[HERE], VAT_GALLERY);
    EXPECT_EQ(said_refnos(), std::vector<int>{JUMP_INTO_THE_BREW});
    EXPECT_FALSE(bitest(VAT_WORM, EVENT_MARK));
    EXPECT_TRUE(bitest(VAT_WORM, EVENT_MARK2));
}

// The way out of the vats carries the hand-bell left among them to the
// pool, and only from there.
TEST_F(Brewhouse, TheWayOutOfTheVatsAndTheHandBell)
{
    struct Case {
        int bell_at, bell_ends;
    };
    const Case cases[] = {
        {VAT_GALLERY, DROWNING_POOL},
        {BREWHOUSE_14, DROWNING_POOL},
        {DROWNING_POOL, DROWNING_POOL},
        {BREWHOUSE_3, BREWHOUSE_3},
        {CARRIED, CARRIED},
    };
    for (const Case& c : cases) {
        put(HAND_BELL, c.bell_at);
        at(BREWHOUSE_13, GO, GALLERY);
        EXPECT_EQ(value[HERE], HOLDING_ROOM) << c.bell_at;
        EXPECT_EQ(value[REGION_TURNS], 1);
        EXPECT_EQ(location[HAND_BELL], c.bell_ends) << c.bell_at;
        EXPECT_EQ(last_said().refno, OUT_OF_THE_VATS);
    }
}

// The inner holding room: four tries up the stream keep the walker there,
// stashing what lies about; the fifth lets them out and hands the stash to
// the pool. With the worm's second mark no try counts.
TEST_F(Brewhouse, FiveTriesUpTheStreamOnceTheMarkIsWashedOff)
{
    bitmod(FLAG_CLEAR, VAT_WORM, EVENT_MARK2);
    at(HOLDING_ROOM, DIR1);
    EXPECT_EQ(value[HERE], INNER_HOLDING_ROOM);
    EXPECT_EQ(value[INNER_HOLDING_ROOM], 0);
    put(LAMP, INNER_HOLDING_ROOM);
    for (int tries = 1; tries <= 4; ++tries) {
        at(INNER_HOLDING_ROOM, UPSTREAM);
        EXPECT_EQ(value[HERE], INNER_HOLDING_ROOM) << tries;
        EXPECT_EQ(value[INNER_HOLDING_ROOM], tries);
        EXPECT_EQ(location[LAMP], HOLDING_PLACE);
    }
    at(INNER_HOLDING_ROOM, DIR9);
    EXPECT_EQ(value[HERE], UPPER_LANDING);
    EXPECT_EQ(value[INNER_HOLDING_ROOM], 0);
    EXPECT_EQ(location[LAMP], DROWNING_POOL);

    bitmod(FLAG_SET, VAT_WORM, EVENT_MARK2);
    value[INNER_HOLDING_ROOM] = 4;
    at(INNER_HOLDING_ROOM, DIR9);
    EXPECT_EQ(value[HERE], INNER_HOLDING_ROOM);
    EXPECT_EQ(value[INNER_HOLDING_ROOM], 4);

    // Going down from the outer room sets the mark.
    bitmod(FLAG_CLEAR, VAT_WORM, EVENT_MARK2);
    at(HOLDING_ROOM, DOWNSTREAM);
    EXPECT_EQ(value[HERE], BREWHOUSE_13);
    EXPECT_TRUE(bitest(VAT_WORM, EVENT_MARK2));
}

// Down the stream from the inner room: one draw, 15% back to the outer room.
TEST_F(Brewhouse, DownTheStreamFromTheInnerRoomByOneDraw)
{
    for (const int d : {CHANCE_HOLDS, CHANCE_FAILS}) {
        put(LAMP, INNER_HOLDING_ROOM);
        playing_at(INNER_HOLDING_ROOM);
        command(DIR10);
        rseed = seed_giving({{100, d}});
        run(call_handler(INNER_HOLDING_ROOM));
        EXPECT_EQ(draw_count(), 1);
        EXPECT_EQ(value[HERE], d == CHANCE_HOLDS ? HOLDING_ROOM : INNER_HOLDING_ROOM);
        EXPECT_EQ(location[LAMP], d == CHANCE_HOLDS ? INNER_HOLDING_ROOM : HOLDING_PLACE);
    }
}

// The Scatter Cave: a compass way stashes what lies here; east and west go
// by the Rune Room's chance; the others hand the stash to the Rune Room on
// their own chance, whichever way the walker then goes.
TEST_F(Brewhouse, TheScatterCavesBranches)
{
    struct Case {
        int dir;
        std::initializer_list<WantedDraw> draws;
        int lands, lamp_ends;
    };
    const Case cases[] = {
        {DIR3, {{100, CHANCE_HOLDS}}, RUNE_ROOM, HOLDING_PLACE},
        {DIR7, {{100, CHANCE_FAILS}}, BREWHOUSE_20, HOLDING_PLACE},
        {DIR5, {{100, CHANCE_HOLDS}}, BREWHOUSE_19, RUNE_ROOM},
        {DIR4, {{100, CHANCE_FAILS}, {100, CHANCE_HOLDS}}, RUNE_ROOM, HOLDING_PLACE},
        {DIR1, {{100, CHANCE_HOLDS}}, CHUTES_14, RUNE_ROOM},
        {DIR8, {{100, CHANCE_FAILS}, {100, CHANCE_FAILS}}, BREWHOUSE_20, HOLDING_PLACE},
    };
    for (const Case& c : cases) {
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (location[o] == HOLDING_PLACE)
                put(o, LIMBO);
        put(LAMP, BREWHOUSE_20);
        playing_at(BREWHOUSE_20);
        command(c.dir);
        rseed = seed_giving(c.draws);
        run(call_handler(BREWHOUSE_20));
        EXPECT_TRUE(ended()) << c.dir;
        EXPECT_EQ(value[HERE], c.lands) << c.dir;
        EXPECT_EQ(location[LAMP], c.lamp_ends) << c.dir;
    }
}

} // namespace
