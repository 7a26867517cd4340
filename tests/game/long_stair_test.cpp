// The Long Stair, by what it says and where it puts the walker: the smoke
// mask's ways, the two questions until their places are known, the beacon
// that goes out at a touch, the crossings and the Brink.
#include <vector>

#include "place_test.h"

namespace {

using LongStair = PlaceTest;

// The mask decides the way from the Stairfoot to the stair below the
// beacon: carried (and the smoke seen from the Fold) at the foot, worn
// between the galleries, off before the stair climbs on.
TEST_F(LongStair, TheSmokeMaskOpensTheWaysByWhereItIs)
{
    struct Case {
        const char* what;
        int mask_at, mask_state, marked;
        int place, word;
        int says; // the text said (0: nothing)
        int to;
    };
    const Case cases[] = {
        {"no mask at the foot", LIMBO, 0, 1, STAIRFOOT, DIR10, SMOKE_TURNS_YOU_BACK, STAIRFOOT},
        {"mask lying here", STAIRFOOT, 0, 1, STAIRFOOT, SMOKE, SMOKE_TURNS_YOU_BACK, STAIRFOOT},
        {"mask, smoke not yet seen", CARRIED, WEARABLE_HELD, 0, STAIRFOOT, DIR10, MASK_UNTRIED, STAIRFOOT},
        {"mask, smoke seen", CARRIED, WEARABLE_HELD, 1, STAIRFOOT, STAIRWELL, INTO_THE_SMOKE, MASK_GALLERY},
        {"held, not worn, in the smoke", CARRIED, WEARABLE_HELD, 1, MASK_GALLERY, DIR1, SMOKE_CHOKES, MASK_GALLERY},
        {"worn through the smoke", CARRIED, WEARABLE_WORN, 1, MASK_GALLERY, DIR1, THROUGH_THE_SMOKE, SMOKE_GALLERY},
        {"worn up the stair", CARRIED, WEARABLE_WORN, 1, SMOKE_GALLERY, DIR2, TAKE_OFF_FIRST, SMOKE_GALLERY},
        {"off, up the stair", CARRIED, WEARABLE_HELD, 1, SMOKE_GALLERY, DIR2, 0, LONG_STAIR_4},
        {"left behind, up the stair", LIMBO, 0, 1, SMOKE_GALLERY, STAIRWELL, 0, LONG_STAIR_4},
        {"off, back into the smoke", CARRIED, WEARABLE_HELD, 1, SMOKE_GALLERY, DIR5, SMOKE_CHOKES, SMOKE_GALLERY},
        {"worn, back into the smoke", CARRIED, WEARABLE_WORN, 1, SMOKE_GALLERY, DIR4, THROUGH_THE_SMOKE, MASK_GALLERY},
    };
    for (const Case& c : cases) {
        new_game();
        put(SMOKE_MASK, c.mask_at);
        value[SMOKE_MASK] = c.mask_state;
        if (c.marked)
            bitmod(FLAG_SET, STONEFOLD_15, DONE_ONCE);
        at(c.place, c.word);
        EXPECT_EQ(said_refnos(), c.says ? std::vector<int>{c.says} : std::vector<int>{}) << c.what;
        EXPECT_EQ(value[HERE], c.to) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
}

// In the Mask Gallery the way back down is refused before the mask is
// looked at, but only for one who came from the Stairfoot.
TEST_F(LongStair, TheWayBackFromTheMaskGalleryIsGone)
{
    playing_at(MASK_GALLERY);
    let_ref(THERE, STAIRFOOT);
    command(BACK);
    run(call_handler(MASK_GALLERY));
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BACK_DOWN});

    put(SMOKE_MASK, CARRIED);
    value[SMOKE_MASK] = WEARABLE_WORN;
    playing_at(MASK_GALLERY);
    let_ref(THERE, SMOKE_GALLERY);
    command(BACK);
    run(call_handler(MASK_GALLERY));
    EXPECT_EQ(value[HERE], SMOKE_GALLERY);
}

// Below the beacon and at the Brink the way on is asked about until the
// place beyond has been reached once.
TEST_F(LongStair, TheWaysOnAreAskedUntilTheirPlacesAreKnown)
{
    struct Case {
        int place, word, beyond, question, asks, moves_saying;
    };
    const Case cases[] = {
        {LONG_STAIR_4, DIR2, BEACON_STAIR, Q_AT_P574, ASK_CLIMB_TO_BEACON, CLIMB_TO_BEACON},
        {BRINK_OF_THE_STEPS, DIR3, CLIFF_STEP_1, Q_AT_P641, ASK_DOWN_THE_STEPS, CLIFF_STEPS_DOWN},
    };
    for (const Case& c : cases) {
        new_game();
        at(c.place, c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.asks}) << c.place;
        EXPECT_EQ(value[QUESTION], c.question) << c.place;
        EXPECT_EQ(value[HERE], c.place);

        bitmod(FLAG_SET, c.beyond, VISITED);
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.beyond) << c.place;
        EXPECT_TRUE(said(c.moves_saying)) << c.place;
        EXPECT_NE(value[QUESTION], c.question) << c.place;
    }
}

// The beacon's light: while it burns, a gated command at the Beacon Stair
// but the way down, and any command at the Beacon Head but a reading of
// the runes, puts it out, unless the walker speaks the Delvers' tongue.
TEST_F(LongStair, TheBeaconGoesOutAtATouch)
{
    struct Case {
        const char* what;
        int place, dwarvish, lit, arg1, arg2;
        int to, still_lit, goes_out, says;
    };
    const Case cases[] = {
        {"the way down leaves it burning", BEACON_STAIR, 0, 1, DIR4, NO_WORD, LONG_STAIR_4, 1, 0, 0},
        {"the way on puts it out", BEACON_STAIR, 0, 1, DIR8, NO_WORD, BEACON_STAIR, 0, 1, 0},
        {"a lone word puts it out", BEACON_STAIR, 0, 1, WALLS, NO_WORD, BEACON_STAIR, 0, 1, 0},
        {"the tongue lets the walker by", BEACON_STAIR, 1, 1, DIR8, NO_WORD, BEACON_HEAD, 1, 0, 0},
        {"in the dark the way on is barred", BEACON_STAIR, 0, 0, DIR8, NO_WORD, BEACON_STAIR, 0, 0, WAY_BARRED},
        {"a look at the head puts it out", BEACON_HEAD, 0, 1, LOOK, ALONG, BEACON_HEAD, 0, 1, 0},
        {"the runes are read first", BEACON_HEAD, 0, 1, READ, RUNESTONE, BEACON_HEAD, 1, 0, BEACON_RUNES},
        {"in the dark the way back is barred", BEACON_HEAD, 0, 0, DIR4, NO_WORD, BEACON_HEAD, 0, 0, WAY_BARRED},
        {"lit, the way back is open", BEACON_HEAD, 1, 1, OUT, NO_WORD, BEACON_STAIR, 1, 0, 0},
    };
    for (const Case& c : cases) {
        new_game();
        value[DWARVISH] = c.dwarvish;
        value[BEACON_STAIR] = c.lit ? BEACON_STAIR_LIT : 0;
        value[BEACON_HEAD] = c.lit ? BEACON_HEAD_LIT : 0;
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.to) << c.what;
        EXPECT_EQ(value[BEACON_STAIR] == BEACON_STAIR_LIT, c.still_lit != 0) << c.what;
        EXPECT_EQ(said(BEACON_GOES_OUT), c.goes_out != 0) << c.what;
        if (c.says != 0) {
            EXPECT_EQ(said_refnos(), std::vector<int>{c.says}) << c.what;
        }
        EXPECT_TRUE(ended()) << c.what;
    }
    // Passing on to the Head with the tongue ends the stair's hints.
    new_game();
    value[DWARVISH] = 1;
    value[BEACON_STAIR] = BEACON_STAIR_LIT;
    bitmod(FLAG_SET, BEACON_STAIR, HINTABLE);
    at(BEACON_STAIR, DIR8);
    EXPECT_FALSE(bitest(BEACON_STAIR, HINTABLE));
    EXPECT_EQ(value[BEACON_HEAD], BEACON_HEAD_LIT);
}

// A lone READ at the Beacon Head, or READ DOOR, reads the beacon itself.
TEST_F(LongStair, ALoneReadAtTheHeadReadsTheBeacon)
{
    for (int arg2 : {NO_WORD, DOOR}) {
        value[BEACON_HEAD] = 0;
        at(BEACON_HEAD, READ, arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{MUSSEL_SHOWS_NOTHING_YET}) << arg2;
        EXPECT_EQ(last_said().qualifier, DOOR) << arg2;
        EXPECT_EQ(value[BEACON], BEACON_SEEN_FROM_HEAD) << arg2;
    }
}

// The crossings and the ledges: a word, and where it leads.
TEST_F(LongStair, TheCrossingsLeadOn)
{
    expect_ways({
        {STAIRFOOT, DIR4, RING_OF_STONES_2},
        {BEACON_CROSSING, DIR1, LONG_STAIR_8},
        {BEACON_CROSSING, DIR7, LONG_STAIR_9},
        {LONG_STAIR_8, OUT, BEACON_CROSSING},
        {LONG_STAIR_9, DIR3, BEACON_CROSSING},
        {LONG_STAIR_9, DIR6, LONG_STAIR_10},
        {LONG_STAIR_9, DIR1, LONG_STAIR_69},
        {LONG_STAIR_10, PASSAGE, CROSSROAD_DEAD_END},
        {LONG_STAIR_10, DIR9, LONG_STAIR_12},
        {CROSSROAD_DEAD_END, DIR4, LONG_STAIR_10},
        {LONG_STAIR_12, CRACK, FOLD_WELL},
        {LONG_STAIR_12, DIR2, LONG_STAIR_10},
        {LONG_STAIR_69, BELOW, LONG_STAIR_70},
        {LONG_STAIR_69, DIR6, LONG_STAIR_9},
        {LONG_STAIR_70, DIR9, LONG_STAIR_69},
        {LONG_STAIR_70, DIR3, BRINK_OF_THE_STEPS},
        {BRINK_OF_THE_STEPS, DIR7, LONG_STAIR_70},
    });
    // The rail ledge's text follows the side it was reached from.
    at(LONG_STAIR_9, DIR10);
    EXPECT_EQ(value[LONG_STAIR_69], LONG_STAIR_69_FROM_BELOW);
    at(LONG_STAIR_70, CLIMB);
    EXPECT_EQ(value[LONG_STAIR_69], LONG_STAIR_69_FROM_ABOVE);
    // The upper crossing refuses the onward words; the Fold Gallery's throws
    // roll down to the Fold Well.
    at(LONG_STAIR_9, ONWARD);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON});
    at(LONG_STAIR_12, DROP, LAMP);
    EXPECT_EQ(value[THROW_PLACE], FOLD_WELL);
}

// A jump from the Brink is the last thing the walker does.
TEST_F(LongStair, AJumpFromTheBrinkKills)
{
    for (int arg2 : {NO_WORD, DIR10}) {
        new_game();
        const int deaths = value[DEATHS];
        at(BRINK_OF_THE_STEPS, FALL_WORD, arg2);
        ASSERT_FALSE(saids.empty());
        EXPECT_EQ(saids[0].refno, FALL_FROM_THE_HEIGHTS) << arg2;
        EXPECT_EQ(saids[0].qualifier, 0) << arg2;
        EXPECT_GT(value[DEATHS], deaths) << arg2;
    }
}

// The stair's steps underfoot are looked at where its descriptions show
// them, though the mountain's stone steps lie elsewhere.
TEST_F(LongStair, ItsStepsAreLookedAtWhereTheyAreShown)
{
    for (int place : {LONG_STAIR_4, BEACON_STAIR}) {
        at(place, LOOK, STONE_STEPS);
        EXPECT_EQ(said_refnos(), std::vector<int>{STONE_STEPS_LOOK}) << place;
    }
}

} // namespace
