// The Narrows, by what they say and where they put the walker: the pours on
// the Green Door, the Edge's question and the way down once the Gong Shaft
// is known, the Squeeze by what is carried, and the falls.
#include <string>
#include <tuple>
#include <vector>

#include "place_test.h"

namespace {

using Narrows = PlaceTest;

constexpr int EMPTY = VESSEL_EMPTY, WATER = VESSEL_WATER, OIL = VESSEL_OIL, MEAD = VESSEL_MEAD,
              MASH = VESSEL_MASH;

// Emptying a container at the door: what it holds decides, and one left
// elsewhere is the verb's to answer.
TEST_F(Narrows, EmptyingAContainerWorksTheDoorByWhatItHolds)
{
    struct Case {
        const char* what;
        int container, holds, where, door_before;
        int says;              // the reply's first text (0: the turn goes on to the verb)
        int door_after;
    };
    const Case cases[] = {
        {"oil frees the door", CONTAINER119, OIL, CARRIED, 0, DOOR_OILED, 1},
        {"water swells it shut", CONTAINER123, WATER, CARRIED, 1, DOOR_SWELLS_SHUT, 0},
        {"oil on a freed door", CONTAINER119, OIL, GREEN_DOOR, 1, VERB_DONE, 1},
        {"mead is poured out", CONTAINER136, MEAD, CARRIED, 0, CONTENT_POURED, 0},
        {"mash is tipped out", CONTAINER136, MASH, CARRIED, 0, MASH_TIPPED_OUT, 0},
        {"an empty jug", CONTAINER119, EMPTY, CARRIED, 0, 0, 0},
        {"a jug left elsewhere", CONTAINER119, OIL, START_PLACE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        put(c.container, c.where);
        value[c.container] = c.holds;
        value[DOOR] = c.door_before;
        at(GREEN_DOOR, EMPTY_WORD, c.container);
        EXPECT_EQ(said(c.says), c.says != 0) << c.what;
        EXPECT_EQ(saids.empty(), c.says == 0) << c.what;
        EXPECT_EQ(ended(), c.says != 0) << c.what;
        EXPECT_EQ(value[DOOR], c.door_after) << c.what;
        if (c.says == 0) {
            EXPECT_EQ(value[c.container], c.holds) << c.what; // untouched
        } else {
            EXPECT_NE(value[c.container], c.holds) << c.what;
        }
        put(c.container, LIMBO);
    }
}

// A lone POUR tries the water first, then the oil; with neither at hand it
// says nothing here and the pour verb answers.
TEST_F(Narrows, ALonePourTriesWaterThenOil)
{
    struct Case {
        const char* what;
        int jug, flask; // contents of the carried jug and flask (0: not carried)
        int door_before;
        std::vector<int> said;
        int door_after;
    };
    const Case cases[] = {
        {"oil only", OIL, 0, 0, {DOOR_OILED}, 1},
        {"water only, door open", WATER, 0, 1, {DOOR_SWELLS_SHUT}, 0},
        {"water and oil: the water goes first", OIL, WATER, 1, {DOOR_SWELLS_SHUT}, 0},
        {"neither", 0, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        put(CONTAINER119, c.jug ? CARRIED : LIMBO);
        put(CONTAINER123, c.flask ? CARRIED : LIMBO);
        value[CONTAINER119] = c.jug ? c.jug : EMPTY;
        value[CONTAINER123] = c.flask ? c.flask : EMPTY;
        value[DOOR] = c.door_before;
        at(GREEN_DOOR, POUR);
        EXPECT_EQ(said_refnos(), c.said) << c.what;
        EXPECT_EQ(value[DOOR], c.door_after) << c.what;
    }
    // Oil named goes to the door whatever else is carried.
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = OIL;
    value[DOOR] = 0;
    at(GREEN_DOOR, POUR, LIQUID121);
    EXPECT_EQ(said_refnos(), std::vector<int>{DOOR_OILED});
}

TEST_F(Narrows, TheSeizedDoorBarsTheWayToTheEdge)
{
    for (const int word : {DIR1, ENTER, EDGE, DOOR}) {
        value[DOOR] = 0;
        at(GREEN_DOOR, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{DOOR_SHUT_FAST}) << word;
        EXPECT_EQ(value[HERE], GREEN_DOOR) << word;
        value[DOOR] = 1;
        at(GREEN_DOOR, word);
        EXPECT_EQ(value[HERE], EDGE) << word;
    }
}

// Every way of saying "down" at the Edge, alone or paired.
TEST_F(Narrows, TheDescentWordsAndPairsAskTheQuestion)
{
    struct Case {
        int arg1, arg2;
        bool asks;
    };
    const Case cases[] = {
        {FALL_WORD, NO_WORD, true},   {DIR10, NO_WORD, true},    {ABYSS, NO_WORD, true},
        {HOLE, NO_WORD, true},        {FALL_WORD, DIR10, true},  {FALL_WORD, ABYSS, true},
        {FALL_WORD, ENTER, true},     {GO, DIR10, true},         {GO, ABYSS, true},
        {ENTER, DIR10, true},         {ENTER, ABYSS, true},      {GO, HOLE, true},
        {GO, ENTER, false},           {CLIMB, DIR10, false},     {TAKE, HOLE, false},
    };
    for (const Case& c : cases) {
        at(EDGE, c.arg1, c.arg2);
        const std::string what = where(c.arg1, c.arg2);
        EXPECT_EQ(value[QUESTION] == Q_AT_P283, c.asks) << what;
        EXPECT_EQ(value[HERE], EDGE) << what;
        if (c.asks) {
            EXPECT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT}) << what;
            EXPECT_EQ(value[QUESTION_TEXT], EDGE_QUESTION) << what;
        }
    }
}

TEST_F(Narrows, TheEdgesQuestionKeepsTheCommandAndAsksAgainOnAnOtherReply)
{
    at(EDGE, FALL_WORD, DIR10);
    EXPECT_EQ(value[QUESTION], Q_AT_P283);
    EXPECT_EQ(value[QUESTION_TEXT], EDGE_QUESTION);
    EXPECT_EQ(typeword(QUESTION_TEXT), REF);
    ASSERT_EQ(saids.size(), 1u);
    EXPECT_EQ(saids[0].flags, SAY_END_VARIABLE);
    EXPECT_TRUE(ended());

    // A reply that is no answer brings the command back and asks again.
    command(DIR7);
    run(p929());
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_AN_ANSWER, QUESTION_TEXT}));
    EXPECT_EQ(value[QUESTION], Q_AT_P283);
    EXPECT_EQ(value[ARG1], FALL_WORD); // kept as the one-word command it was made

    // Yes: down to the Gong Shaft with the lantern, the rest lost.
    put(LAMP, CARRIED);
    put(DIRK, CARRIED);
    command(YES);
    run(p929());
    EXPECT_EQ(value[HERE], GONG_SHAFT);
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_EQ(location[DIRK], LIMBO);
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(Narrows, OnceTheGongShaftIsKnownTheWayDownIsTakenAtOnce)
{
    bitmod(FLAG_SET, GONG_SHAFT, VISITED);
    put(LAMP, CARRIED);
    put(DIRK, CARRIED);
    at(EDGE, DIR10);
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_EQ(value[HERE], GONG_SHAFT);
    EXPECT_EQ(location[DIRK], LIMBO);
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_TRUE(said(DOWN_TO_THE_GONG));
}

// The Edge's look goes on: a lone LOOK passes the gate and matches nothing;
// a look at the hole answers first.
TEST_F(Narrows, TheEdgesLookGoesOn)
{
    at(EDGE, LOOK);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_EQ(value[THROW_PLACE], LIMBO); // the landing after the look was set
    at(EDGE, LOOK, HOLE);
    EXPECT_EQ(said_refnos(), std::vector<int>{EDGE_HOLE});
    EXPECT_EQ(value[QUESTION], Q_NONE);
    at(EDGE, LOOK, BEACON_STAIR);
    EXPECT_EQ(said_refnos(), std::vector<int>{EDGE_VIEW});
    EXPECT_EQ(last_said().qualifier, 1);
    // The cascade is scenery of its own kind.
    at(EDGE, TAKE, BEACON_STAIR);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY_ALT));
}

// The squeeze by what is carried (the load as the world events counted it).
TEST_F(Narrows, TheSqueezeLetsThroughOnlyTheUnburdened)
{
    struct Case {
        const char* what;
        std::vector<int> carried;
        int load;
        bool through;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 0, true},
        {"the statuette alone", {STATUETTE}, 1, true},
        {"the ledger alone", {GILDED_BOOK}, 1, true},
        {"both", {STATUETTE, GILDED_BOOK}, 2, true},
        {"the statuette and the dirk", {STATUETTE, DIRK}, 2, false},
        {"the dirk", {DIRK}, 1, false},
        {"only weightless things", {WARDING_RING}, 1, true},
        {"a stale load of zero", {DIRK}, 0, true},
    };
    for (const Case& c : cases) {
        for (const int o : {STATUETTE, GILDED_BOOK, DIRK, WARDING_RING, LAMP})
            put(o, LIMBO);
        bitmod(FLAG_SET, WARDING_RING, WEIGHTLESS); // as worn
        for (const int o : c.carried)
            put(o, CARRIED);
        for (const auto& [from, word, to] : {std::tuple{SQUEEZE_MOUTH, DIR3, ULBARS_SQUEEZE},
                                             std::tuple{ULBARS_SQUEEZE, DIR7, SQUEEZE_MOUTH}}) {
            playing_at(from);
            let(LOAD, c.load);
            command(word);
            run(call_handler(from));
            EXPECT_EQ(value[HERE], c.through ? to : from) << c.what;
            EXPECT_EQ(said_refnos(), c.through ? std::vector<int>{} : std::vector<int>{TOO_LADEN_TO_SQUEEZE})
                << c.what;
        }
    }
}

TEST_F(Narrows, UlbarsCrackLeavesTheStatuetteBehind)
{
    put(STATUETTE, CARRIED);
    at(ULBARS_SQUEEZE, ULBARS_SQUEEZE);
    EXPECT_EQ(value[HERE], COLONNADE);
    EXPECT_EQ(location[STATUETTE], ULBARS_SQUEEZE);
    EXPECT_EQ(said_refnos(), std::vector<int>{STATUETTE_LEFT_BEHIND});
    at(ULBARS_SQUEEZE, ULBARS_SQUEEZE);
    EXPECT_EQ(value[HERE], COLONNADE);
    EXPECT_TRUE(said_refnos().empty());
}

TEST_F(Narrows, FallsFromTheLedgesKill)
{
    for (const auto& [place, arg2, lands] : {std::tuple{NARROWS_1, NO_WORD, BELLWEED_PIT},
                                             std::tuple{NARROWS_11, DIR10, EDGE},
                                             std::tuple{NARROWS_11, NO_WORD, EDGE}}) {
        at(place, FALL_WORD, arg2);
        EXPECT_EQ(value[QUESTION], Q_RESURRECT) << place;
        EXPECT_EQ(value[HERE], lands) << place;
    }
    // Down alone from the rift ledge opens the gate but goes nowhere.
    at(NARROWS_11, DIR10);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], NARROWS_11);
}

TEST_F(Narrows, TheMusselWillNotGoThroughTheGrating)
{
    put(MUSSEL, CARRIED);
    at(MUSSEL_POOL, DIR5);
    EXPECT_EQ(said_refnos(), std::vector<int>{MUSSEL_WONT_GO_THROUGH});
    EXPECT_EQ(last_said().qualifier, MUSSEL);
    put(MUSSEL, LIMBO);
    put(GAPING_MUSSEL, CARRIED);
    at(MUSSEL_POOL, GO, GRATING);
    EXPECT_EQ(last_said().qualifier, GAPING_MUSSEL);
    put(GAPING_MUSSEL, LIMBO);
    at(MUSSEL_POOL, GRATING);
    EXPECT_EQ(value[HERE], GRATING);
}

TEST_F(Narrows, TheSkystoneNotAtHandIsTheGreySlab)
{
    at(SLAB_ROOM, LOOK, TELEPORTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_SUCH_THING_HERE});
    EXPECT_EQ(value[ARG2], GREY_SLAB);
    put(TELEPORTER, SLAB_ROOM);
    at(SLAB_ROOM, LOOK, TELEPORTER);
    EXPECT_EQ(value[ARG2], TELEPORTER);
    EXPECT_FALSE(ended());
}

} // namespace
