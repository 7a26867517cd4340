// The Undercroft round the Toad Hall, by what it says and where it puts the
// walker: the toad's hall as one table, the rift and its light-bridge, the
// bellweed climb by the bellweed's state, and the water poured on it.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"
#include "verbs/vessels.h"

namespace {

class Undercroft : public PlaceTest {
protected:
    // A command at a place the walker came to from another.
    void at_from(int place, int from, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        let_ref(THERE, from);
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        run(call_handler(place));
    }
    void lit() { bitmod(FLAG_SET, STATUS, LIGHT); }
};

// The hall: where each way leads with the toad away, watchful or roused, and
// from where the walker came in.
TEST_F(Undercroft, TheToadHallAsOneTable)
{
    constexpr int AWAY = -1;
    struct Case {
        int toad;     // its state, or AWAY
        int entry;    // HUB_ENTRY
        int word;
        int lands;    // TOAD_HALL: stays
        int says;     // 0: nothing
        int toad_after;
    };
    const Case cases[] = {
        {AWAY, LANDING, DIR1, SINKHOLE_PASSAGE, 0, AWAY},
        {AWAY, LANDING, DIR5, UNDERCROFT_11, 0, AWAY},
        {AWAY, LANDING, DIR10, VAULT, 0, AWAY},
        {AWAY, LANDING, ARCHWAY, BENT_PASSAGE, 0, AWAY},
        {TOAD_WATCHING, LANDING, DIR5, TOAD_HALL, TOAD_BARS_THE_WAY, TOAD_WATCHING},
        {TOAD_WATCHING, LANDING, DIR2, TOAD_HALL, TOAD_BARS_THE_WAY, TOAD_WATCHING},
        {TOAD_WATCHING, LANDING, DIR1, SINKHOLE_PASSAGE, TOAD_LETS_YOU_BY, TOAD_ROUSED},
        {TOAD_WATCHING, LANDING, DIR7, WEST_PASSAGE, TOAD_LETS_YOU_BY, TOAD_ROUSED},
        {TOAD_WATCHING, LANDING, DIR3, LANDING, 0, TOAD_WATCHING},
        {TOAD_WATCHING, UNDERCROFT_11, DIR5, UNDERCROFT_11, 0, TOAD_WATCHING},
        {TOAD_ROUSED, LANDING, DIR1, TOAD_HALL, TOAD_BARS_ALL_BUT_BACK, TOAD_ROUSED},
        {TOAD_ROUSED, LANDING, STONE_STEPS, LANDING, 0, TOAD_ROUSED},
        {TOAD_ROUSED, SINKHOLE_PASSAGE, DIR1, SINKHOLE_PASSAGE, 0, TOAD_ROUSED},
    };
    for (const Case& c : cases) {
        const std::string what = "toad " + std::to_string(c.toad) + " " + where(c.entry, c.word);
        put(TOAD, c.toad == AWAY ? LIMBO : TOAD_HALL);
        value[TOAD] = c.toad == AWAY ? TOAD_WATCHING : c.toad;
        let_ref(HUB_ENTRY, c.entry);
        playing_at(TOAD_HALL);
        lit();
        command(c.word);
        run(call_handler(TOAD_HALL));
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_EQ(said_refnos(), c.says == 0 ? std::vector<int>{} : std::vector<int>{c.says}) << what;
        if (c.says == TOAD_BARS_THE_WAY) {
            EXPECT_EQ(last_said().qualifier, ARG1) << what; // the word itself
            EXPECT_EQ(last_said().flags, SAY_END_NAMING) << what;
        }
        if (c.toad != AWAY) {
            EXPECT_EQ(value[TOAD], c.toad_after) << what;
        }
        EXPECT_TRUE(ended()) << what;
    }
    // A word with no way leaves the command to the verbs.
    put(TOAD, TOAD_HALL);
    at(TOAD_HALL, GO, TUNNEL);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], TOAD_HALL);
}

// Southwest draws on every try: two chances in three the low way is taken,
// and otherwise the toad or the rubble says no.
TEST_F(Undercroft, TheWaySouthwestDrawsOnEveryTry)
{
    struct Case {
        int toad;   // -1: away
        int entry;
        int draw;   // of irand(100)
        int lands;
        int says;
        bool moved; // STATUS flag MOVED set
    };
    const Case cases[] = {
        {-1, LANDING, 10, BENT_PASSAGE, 0, true},
        {TOAD_WATCHING, LANDING, 10, BENT_PASSAGE, TOAD_LETS_YOU_BY, true},
        {TOAD_WATCHING, LANDING, 80, TOAD_HALL, TOAD_BARS_THE_WAY, false},
        {TOAD_ROUSED, LANDING, 80, TOAD_HALL, TOAD_BARS_ALL_BUT_BACK, false},
        {TOAD_ROUSED, BENT_PASSAGE, 80, BENT_PASSAGE, 0, true},
        {-1, LANDING, 80, TOAD_HALL, NO_WAY_THROUGH_COMB, true},
    };
    for (const Case& c : cases) {
        const std::string what = "toad " + std::to_string(c.toad) + " draw " + std::to_string(c.draw);
        put(TOAD, c.toad < 0 ? LIMBO : TOAD_HALL);
        value[TOAD] = c.toad < 0 ? TOAD_WATCHING : c.toad;
        let_ref(HUB_ENTRY, c.entry);
        playing_at(TOAD_HALL);
        lit();
        command(DIR6);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        rseed = seed_giving({{100, c.draw}});
        run(call_handler(TOAD_HALL));
        EXPECT_EQ(draw_count(), 1) << what;
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_EQ(said_refnos(), c.says == 0 ? std::vector<int>{} : std::vector<int>{c.says}) << what;
        EXPECT_EQ(bitest(STATUS, MOVED) != 0, c.moved) << what;
    }
    // The watchful toad's refusal names the way.
    put(TOAD, TOAD_HALL);
    value[TOAD] = TOAD_WATCHING;
    playing_at(TOAD_HALL);
    lit();
    command(DIR6);
    rseed = seed_giving({{100, 80}});
    run(call_handler(TOAD_HALL));
    EXPECT_EQ(last_said().qualifier, DIR6);
}

// In the dark the toad's hall kills before the toad decides anything; the
// way back is never that check's.
TEST_F(Undercroft, TheDarkComesBeforeTheToad)
{
    put(TOAD, TOAD_HALL);
    value[TOAD] = TOAD_WATCHING;
    let_ref(HUB_ENTRY, LANDING);
    at(TOAD_HALL, DIR1);
    EXPECT_TRUE(said(FELL_IN_THE_DARK));
    EXPECT_FALSE(said(TOAD_LETS_YOU_BY));
    EXPECT_EQ(value[TOAD], TOAD_WATCHING);
    at(TOAD_HALL, DIR3);
    EXPECT_FALSE(said(FELL_IN_THE_DARK));
    EXPECT_EQ(value[HERE], LANDING);
}

// The crossing follows the rift's state, from either side; the bridge is
// brought to hand while it spans.
TEST_F(Undercroft, TheRiftIsCrossedOnlyByTheBridge)
{
    struct Case {
        int side, word, far;
    };
    const Case cases[] = {
        {RIFT_EDGE, DIR7, FAR_RIFT},   {RIFT_EDGE, OVER, FAR_RIFT},     {RIFT_EDGE, CROSS, FAR_RIFT},
        {RIFT_EDGE, SPAN, FAR_RIFT},   {FAR_RIFT, DIR3, RIFT_EDGE},     {FAR_RIFT, LIGHT_BRIDGE, RIFT_EDGE},
        {FAR_RIFT, CROSS, RIFT_EDGE},
    };
    for (const Case& c : cases) {
        const std::string what = where(c.side, c.word);
        value[RIFT] = RIFT_UNSPANNED;
        at(c.side, c.word);
        EXPECT_EQ(value[HERE], c.side) << what;
        const bool bridge_word = c.word == SPAN || c.word == LIGHT_BRIDGE;
        EXPECT_EQ(said_refnos(), std::vector<int>{bridge_word ? NOT_HERE : NO_WAY_ACROSS}) << what;
        value[RIFT] = RIFT_SPANNED;
        at(c.side, c.word);
        EXPECT_EQ(value[HERE], c.far) << what;
        EXPECT_EQ(said_refnos(), std::vector<int>{OVER_THE_LIGHT_BRIDGE}) << what;
    }
    value[RIFT] = RIFT_SPANNED;
    at(FAR_RIFT, CROSS, LIGHT_BRIDGE);
    EXPECT_EQ(value[HERE], RIFT_EDGE);
    EXPECT_EQ(location[LIGHT_BRIDGE], FAR_RIFT);
}

// A leap into the rift: alone or at the rift it is a fatal event unless the
// bridge spans it; with any other word it is the verbs' to answer.
TEST_F(Undercroft, ALeapIntoTheRift)
{
    for (const int side : {RIFT_EDGE, FAR_RIFT}) {
        for (const int second : {NO_WORD, RIFT, CROSS, DIR10}) {
            const std::string what = where(side, second);
            value[DEATHS] = 0;
            value[RIFT] = RIFT_SPANNED;
            at(side, FALL_WORD, second);
            EXPECT_EQ(said_refnos(), std::vector<int>{THINK_BETTER_OF_JUMPING}) << what;
            value[RIFT] = RIFT_UNSPANNED;
            at(side, FALL_WORD, second);
            EXPECT_TRUE(said(FATAL_EVENT)) << what;
            EXPECT_EQ(value[DEATHS], 1) << what;
        }
        at(side, FALL_WORD, LAMP);
        EXPECT_FALSE(ended());
        EXPECT_TRUE(saids.empty());
    }
}

// The hall at Far Rift leads over the rift to a walker who came from there,
// and back into the Honeycomb to one who came from it.
TEST_F(Undercroft, TheHallAtFarRiftLeadsBackTheWayTheWalkerCame)
{
    value[RIFT] = RIFT_SPANNED;
    at_from(FAR_RIFT, RIFT_EDGE, HALL);
    EXPECT_EQ(value[HERE], RIFT_EDGE);
    value[RIFT] = RIFT_UNSPANNED;
    at_from(FAR_RIFT, RIFT_EDGE, HALL);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ACROSS});
    at_from(FAR_RIFT, HONEYCOMB_CELL_1, HALL);
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_1);
    EXPECT_TRUE(saids.empty());
    at(FAR_RIFT, DIR1);
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_1);
    EXPECT_EQ(said_refnos(), std::vector<int>{PASSAGE_TWISTS});
    at(RIFT_EDGE, HALL);
    EXPECT_EQ(value[HERE], LANDING);
}

// Climbing the bellweed from the ledge and from the pit, by its state.
TEST_F(Undercroft, TheClimbFollowsTheBellweed)
{
    struct Case {
        int place, state, lands, says;
    };
    const Case cases[] = {
        {UNDERCROFT_6, BELLWEED_SMALL, UNDERCROFT_6, NOT_HERE},
        {UNDERCROFT_6, BELLWEED_SWOLLEN, BELLWEED_PIT, DOWN_THE_BELLWEED},
        {UNDERCROFT_6, BELLWEED_HUGE, NARROWS_1, UP_THE_BELLWEED},
        {BELLWEED_PIT, BELLWEED_SMALL, BELLWEED_PIT, BELLWEED_TOO_SMALL},
        {BELLWEED_PIT, BELLWEED_SWOLLEN, UNDERCROFT_6, UP_TO_THE_LEDGE},
        {BELLWEED_PIT, BELLWEED_HUGE, NARROWS_1, UP_THE_BELLWEED},
    };
    for (const Case& c : cases) {
        const std::string what = where(c.place, c.state);
        value[BELLWEED] = c.state;
        value[FORCING_WARNING] = FORCING_WARNED_TWICE;
        at(c.place, CLIMB, BELLWEED);
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_EQ(said_refnos(), std::vector<int>{c.says}) << what;
        EXPECT_EQ(value[FORCING_WARNING], c.lands == NARROWS_1 ? 0 : 2) << what;
    }
    // The hole is reached only up the huge bellweed; a lone CLIMB in the pit
    // is the climb to it.
    for (const int place : {UNDERCROFT_6, BELLWEED_PIT}) {
        for (const int state : {BELLWEED_SMALL, BELLWEED_SWOLLEN, BELLWEED_HUGE}) {
            value[BELLWEED] = state;
            at(place, GO, HOLE);
            EXPECT_EQ(value[HERE], state == BELLWEED_HUGE ? NARROWS_1 : place) << where(place, state);
            if (state != BELLWEED_HUGE) {
                EXPECT_EQ(said_refnos(), std::vector<int>{CANT_REACH_FROM_HERE}) << where(place, state);
                EXPECT_EQ(last_said().qualifier, HOLE);
            }
        }
    }
    value[BELLWEED] = BELLWEED_HUGE;
    at(BELLWEED_PIT, CLIMB);
    EXPECT_EQ(value[HERE], NARROWS_1);
    // From the ledge the pit is an easy way down whatever the bellweed does.
    value[BELLWEED] = BELLWEED_SMALL;
    at(UNDERCROFT_6, DIR10);
    EXPECT_EQ(value[HERE], BELLWEED_PIT);
}

// A pour at the pit reaches the bellweed by what the vessel holds: water
// waters it, the mash goes to the feeding, anything else is the verbs'.
TEST_F(Undercroft, PoursInThePitGoByTheVesselsContents)
{
    struct Case {
        int vessel, contents;
        bool watered; // the bellweed swells
    };
    const Case cases[] = {
        {CONTAINER136, VESSEL_WATER, true},
        {CONTAINER119, VESSEL_WATER, true},
        {CONTAINER119, VESSEL_OIL, false},
        {CONTAINER136, VESSEL_MEAD, false},
    };
    for (const Case& c : cases) {
        const std::string what = where(c.vessel, c.contents);
        value[BELLWEED] = BELLWEED_SMALL;
        put(c.vessel, CARRIED);
        value[c.vessel] = c.contents;
        at(BELLWEED_PIT, POUR, c.vessel);
        EXPECT_EQ(value[BELLWEED], c.watered ? BELLWEED_SWOLLEN : BELLWEED_SMALL) << what;
        EXPECT_EQ(ended(), c.watered) << what;
        put(c.vessel, LIMBO);
    }
    put(CONTAINER136, CARRIED);
    value[CONTAINER136] = VESSEL_MASH;
    at(BELLWEED_PIT, EMPTY_WORD, CONTAINER136);
    EXPECT_TRUE(said(BELLWEED_IN_THE_WAY));
}

// The closing begins at the three thresholds on the first command once the
// deposit is made.
TEST_F(Undercroft, TheClosingBeginsAtTheThresholds)
{
    for (const int place : {LANDING, SINKHOLE_PASSAGE, GLASS_GALLERY}) {
        playing_at(place);
        value[PHASE] = PH_DEPOSITED;
        command(INVENTORY);
        run(call_handler(place));
        EXPECT_EQ(value[PHASE], PH_CLOSING) << place;
    }
}

// At the bottom of the Dry Well a look at the well is a look round the place.
TEST_F(Undercroft, TheDryWellIsLookedAtAsThePlace)
{
    at(DRY_WELL, LOOK, WELL);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
}

} // namespace
