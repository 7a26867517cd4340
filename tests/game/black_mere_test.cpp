// The Black Mere: the causeway and its crossings, the shore, the great
// bellweed's way up, the knife-edge to the Throne Room, and where things
// dropped above the shaft land.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

// Adds to PlaceTest what the crossings need: a walk that knows where the walker came from, and a
// check for drowning. The causeway's state is the value of CAUSEWAY, and a crossing from either
// end uses it up, so the tests raise it again before each crossing that should find it risen.
class Causeway : public PlaceTest {
protected:
    // THERE holds the place the walker came from. ONWARD and RIPPLES choose their way by it, so it
    // must be set before the place's handler runs.
    void from(int place, int came_from, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        let_ref(THERE, came_from);
        command(arg1, arg2);
        run(call_handler(place));
    }
    // Drowning shows in two ways at once: the text is said and the resurrection question is left
    // waiting. QUESTION keeps its value, so a second check in the same test needs it cleared
    // first.
    bool drowned() const { return said(CAUSEWAY_SINKS) && value[QUESTION] == Q_RESURRECT; }
};

TEST_F(Causeway, ARaisedCausewayTakesOneCrossingEachWay)
{
    value[CAUSEWAY] = CAUSEWAY_RISEN;
    at(SUNKEN_CAUSEWAY, DIR3);
    EXPECT_EQ(value[HERE], CAUSEWAY_END);
    // The crossing itself sinks the causeway again, so the walk back below needs it raised once
    // more.
    EXPECT_EQ(value[CAUSEWAY], 0);
    EXPECT_TRUE(saids.empty());

    value[CAUSEWAY] = CAUSEWAY_RISEN;
    at(CAUSEWAY_END, CROSS);
    EXPECT_EQ(value[HERE], SUNKEN_CAUSEWAY);
    EXPECT_EQ(value[CAUSEWAY], 0);
}

TEST_F(Causeway, ASunkenCausewayDrownsFromEitherEnd)
{
    at(SUNKEN_CAUSEWAY, CROSS);
    EXPECT_TRUE(drowned());
    // Left at Q_RESURRECT, this would satisfy half of the next drowned() without a second
    // drowning.
    value[QUESTION] = Q_NONE;
    at(CAUSEWAY_END, DIR7);
    EXPECT_TRUE(drowned());
}

TEST_F(Causeway, FromTheWestAMusselOrTheLatePhaseDrownsAndStillUsesTheCauseway)
{
    struct Case {
        int carried_object, phase;
    };
    // Each row has one cause of death: a mussel of either kind in ordinary play, or the closing
    // phase with empty hands, where 0 stands for nothing carried.
    for (const Case& c : {Case{MUSSEL, PH_PLAY}, Case{GAPING_MUSSEL, PH_PLAY}, Case{0, PH_CLOSING}}) {
        playing_at(SUNKEN_CAUSEWAY);
        if (c.carried_object != 0)
            put(c.carried_object, CARRIED);
        value[PHASE] = c.phase;
        // Raised on each pass, because the fatal crossing before it has used the causeway up.
        // Without this the later rows would drown for the wrong reason.
        value[CAUSEWAY] = CAUSEWAY_RISEN;
        command(DIR3);
        run(call_handler(SUNKEN_CAUSEWAY));
        EXPECT_TRUE(said(CAUSEWAY_SINKS)) << c.carried_object;
        EXPECT_EQ(value[CAUSEWAY], 0) << c.carried_object;
        // Takes the mussel away again, so that the closing row is judged by its phase alone.
        if (c.carried_object != 0)
            put(c.carried_object, LIMBO);
    }
}

TEST_F(Causeway, InTheDepositedPhaseTheClosingBeginsAndTheCrossingIsFatal)
{
    playing_at(SUNKEN_CAUSEWAY);
    value[PHASE] = PH_DEPOSITED;
    value[CAUSEWAY] = CAUSEWAY_RISEN;
    command(DIR3);
    run(call_handler(SUNKEN_CAUSEWAY));
    // The same command moves the phase on and drowns the walker, in keeping with the closing row
    // of the test above: a risen causeway does not help once the closing has begun.
    EXPECT_EQ(value[PHASE], PH_CLOSING);
    EXPECT_TRUE(said(CAUSEWAY_SINKS));
}

TEST_F(Causeway, OnwardAndTheRipplesLeadByWhereTheWalkerCameFrom)
{
    for (int word : {ONWARD, RIPPLES}) {
        value[CAUSEWAY] = CAUSEWAY_RISEN;
        from(SUNKEN_CAUSEWAY, DARK_LAKE_SHORE, word);
        EXPECT_EQ(value[HERE], CAUSEWAY_END) << word;
        // Coming from the far end, the same word leads back to the shore. This is no crossing, so
        // it works although the walk before it has sunk the causeway.
        from(SUNKEN_CAUSEWAY, CAUSEWAY_END, word);
        EXPECT_EQ(value[HERE], DARK_LAKE_SHORE) << word;
        // The first crossing used the causeway up, and the way from CAUSEWAY_END to
        // SUNKEN_CAUSEWAY is a crossing too.
        value[CAUSEWAY] = CAUSEWAY_RISEN;
        from(CAUSEWAY_END, MERE_BRANCH, word);
        EXPECT_EQ(value[HERE], SUNKEN_CAUSEWAY) << word;
        from(CAUSEWAY_END, SUNKEN_CAUSEWAY, word);
        EXPECT_EQ(value[HERE], MERE_BRANCH) << word;
    }
}

TEST_F(Causeway, TheLooksAndTakesAtTheEnds)
{
    at(SUNKEN_CAUSEWAY, LOOK, CAUSEWAY);
    EXPECT_EQ(said_refnos(), std::vector<int>{CAUSEWAY_STONES});
    at(SUNKEN_CAUSEWAY, LOOK, SPAN);
    // The place has no reply of its own for the span. It leaves the turn open with STATUS at 1.
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
    at(SUNKEN_CAUSEWAY, TAKE, RIPPLES);
    EXPECT_EQ(said_refnos(), std::vector<int>{BRACKEN_ROTTEN});
    at(SUNKEN_CAUSEWAY, TAKE, CHAMBER);
    EXPECT_EQ(said_refnos(), std::vector<int>{OUT_OF_REACH});
    at(CAUSEWAY_END, LOOK, RIPPLES);
    EXPECT_EQ(said_refnos(), std::vector<int>{RIPPLES_ON_THE_WATER});
}

using MereShore = PlaceTest;

TEST_F(MereShore, TheWaysOfTheShore)
{
    // Each row is a single word typed at a place and where it leads. Place numbers serve as words
    // too, so REED_BANK appears as both word and goal. The word ROUNDSHORE goes by where it is
    // typed: to MERE_SHORE_3 from MERE_SHORE_4, but to MERE_SHORE_2 from the shaft.
    const struct {
        int place, word, to;
    } ways[] = {
        {MERE_BRANCH, DIR1, MERE_PATH},     {MERE_BRANCH, REED_BANK, REED_BANK},
        {MERE_BRANCH, DIR5, CAUSEWAY_END},  {REED_BANK, HALL, IVORY_CELL},
        {REED_BANK, OUT, MERE_BRANCH},      {IVORY_CELL, OUT, REED_BANK},
        {MERE_PATH, DIR6, BLACK_MERE_7},    {BLACK_MERE_7, STONE_STEPS, ROUNDSHORE},
        {BLACK_MERE_7, DIR3, MERE_PATH},    {ROUNDSHORE, DIR1, MERE_SHORE_2},
        {ROUNDSHORE, ROUNDSHORE, MERE_SHORE_2}, {ROUNDSHORE, DIR9, BLACK_MERE_7},
        {MERE_SHORE_2, DIR2, BELLWEED_SHAFT}, {MERE_SHORE_3, DIR3, BELLWEED_SHAFT},
        {MERE_SHORE_4, DIR4, BELLWEED_SHAFT}, {MERE_SHORE_4, ROUNDSHORE, MERE_SHORE_3},
        {BELLWEED_SHAFT, DIR8, MERE_SHORE_4}, {BELLWEED_SHAFT, ROUNDSHORE, MERE_SHORE_2},
    };
    for (const auto& w : ways) {
        at(w.place, w.word);
        EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
    }
    // Ways that are refused are checked by their reply, since they have no goal to put in the
    // table.
    at(MERE_BRANCH, ALONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON});
    at(BELLWEED_SHAFT, DIR5);
    EXPECT_EQ(said_refnos(), std::vector<int>{SHAFT_WALL_SHEER});
}

// Where the shore and the mere are shown, a look at them is answered: the
// shore the walker stands on is the place looked at again, the mere its water.
TEST_F(MereShore, TheShoreAndTheMereAreAnsweredWhereTheyAreShown)
{
    // A row is the place, the word looked at, the reply and what the reply names. A reply of 0
    // means that the place itself is looked at again.
    expect_looks({
        {DARK_LAKE_SHORE, ROUNDSHORE, 0, 0}, {DARK_LAKE_SHORE, LAKE, MERE_LOOKED_AT, 0},
        {MERE_BRANCH, ROUNDSHORE, 0, 0},     {MERE_BRANCH, LAKE, MERE_LOOKED_AT, 0},
        {MERE_PATH, ROUNDSHORE, 0, 0},       {MERE_PATH, LAKE, MERE_LOOKED_AT, 0},
    });
}

// Every other word a description of the mere shows is looked at too: the
// place itself, or its reply with what it names; a way looked along quotes
// the word typed.
TEST_F(MereShore, TheWordsTheDescriptionsShowAreLookedAt)
{
    // One word can mean the place underfoot or one in the distance. LEDGE at BLACK_MERE_7 is the
    // place itself, so its reply is 0; from ROUNDSHORE it is CANT_MAKE_OUT, naming BLACK_MERE_7.
    // ARG2 in the last column stands for the word as typed.
    expect_looks({
        {SUNKEN_CAUSEWAY, LAKE, MERE_LOOKED_AT, 0},
        {CAUSEWAY_END, LIQUID120, MERE_LOOKED_AT, 0},
        {ROUNDSHORE, LICHEN, PALE_LICHEN, 0},
        {ROUNDSHORE, BEACH, SHORE_WALLS, 0},
        {ROUNDSHORE, LEDGE, CANT_MAKE_OUT, BLACK_MERE_7},
        {MERE_BRANCH, PASSAGE, WAY_WINDS_ON, ARG2},
        {REED_BANK, ALONG, WAY_PETERS_OUT, ARG2},
        {IVORY_CELL, CELL, 0, 0},
        {IVORY_CELL, HALL, 0, 0},
        {MERE_PATH, PASSAGE, 0, 0},
        {MERE_PATH, TRACK, 0, 0},
        {BLACK_MERE_7, LEDGE, 0, 0},
        {BLACK_MERE_7, BEACH, CANT_MAKE_OUT, BEACH},
        {BLACK_MERE_13, HOLLOW_WAY, 0, 0},
        {BLACK_MERE_13, LEDGE, CANT_MAKE_OUT, BLACK_MERE_15},
        {THRONE_ROOM, HOLLOW_WAY, CANT_MAKE_OUT, BLACK_MERE_13},
        {BLACK_MERE_15, LEDGE, 0, 0},
        {BLACK_MERE_15, HOLLOW_WAY, CANT_MAKE_OUT, BLACK_MERE_13},
    });
    // Any other verb on the beach below the ledge still finds it out of reach,
    // and the Roundshore's lichen is still scenery that goes no further.
    at(BLACK_MERE_7, TAKE, BEACH);
    EXPECT_EQ(said_refnos(), std::vector<int>{OUT_OF_REACH});
    at(ROUNDSHORE, TAKE, LICHEN);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

TEST_F(MereShore, AtTheRoundshoreItsScenerySeenOrNotGoesNoFurther)
{
    at(ROUNDSHORE, LOOK, GLITTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{SHINGLE_GLITTER});
    // Typed alone, these words neither end the turn nor move the walker. The place marks them as
    // scenery and leaves the rest to later handling, unlike the look above, which it answers
    // itself.
    for (int word : {GLITTER, STONE_STEPS, DIP, LICHEN}) {
        at(ROUNDSHORE, word);
        EXPECT_FALSE(ended()) << word;
        EXPECT_EQ(value[HERE], ROUNDSHORE) << word;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << word;
    }
    EXPECT_EQ(value[TIDE_MARK], TIDE_MARK_SEEN);
    at(ROUNDSHORE, CLIMB, SAND);
    EXPECT_EQ(said_refnos(), std::vector<int>{SAND_SLIDES});
    EXPECT_EQ(last_said().qualifier, 1);
}

TEST_F(MereShore, TheReedsCageAndTheIvoryCellsNetStandForWhatIsThere)
{
    at(REED_BANK, LOOK, CAGE);
    EXPECT_EQ(said_refnos(), std::vector<int>{REED_BEDS});
    // With the real cage lying here, the word no longer means the reeds: the place leaves the turn
    // open and does not give its own reply.
    put(CAGE, REED_BANK);
    at(REED_BANK, LOOK, CAGE);
    EXPECT_FALSE(ended());
    at(IVORY_CELL, LOOK, NET);
    EXPECT_EQ(said_refnos(), std::vector<int>{CHUTE_BREATHES});
    // Looking at the net reveals the chute behind the word, so the look changes the world as well
    // as replying.
    EXPECT_TRUE(bitest(CHUTE, SEEN));
    at(IVORY_CELL, TAKE, CURRENT);
    EXPECT_EQ(said_refnos(), std::vector<int>{CHUTE_TOO_STEEP});
}

TEST_F(MereShore, TheLedgeStepsAreTheNeedlesToRefuse)
{
    // The needle's direction decides which ways are refused. Without it the same steps lead to
    // ROUNDSHORE, as the table of ways shows.
    carry_pointer(POINTER_WEST);
    at(BLACK_MERE_7, STONE_STEPS);
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    // The steps are refused as the direction they stand for, so the reply names DIR7 and not the
    // word typed.
    EXPECT_EQ(last_said().qualifier, DIR7);
    // CLIMB alone is not taken for the steps: it gets its own reply, needle or no needle.
    at(BLACK_MERE_7, CLIMB);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_HERE_TO_CLIMB});
    at(BLACK_MERE_7, THROW, LAMP);
    // The place does not throw the lamp. It sets where a thrown thing lands and with what text,
    // for the throwing to use.
    EXPECT_EQ(value[THROW_PLACE], ROUNDSHORE);
    EXPECT_EQ(value[THROW_TEXT], SKIMS_OVER_THE_WATER);
}

using BellweedShaft = PlaceTest;

// The bellweed's value passes through three stages here: at the start it is too soft, swollen it
// turns the climber back, and once the floor is broken it carries the walker up. A different
// wording is tried at each stage.
TEST_F(BellweedShaft, TheWayUpGoesByTheBellweedsGrowth)
{
    at(BELLWEED_SHAFT, DIR9);
    EXPECT_EQ(said_refnos(), std::vector<int>{BELLWEED_TOO_SOFT});
    EXPECT_EQ(last_said().qualifier, GREAT_BELLWEED);

    value[GREAT_BELLWEED] = GREAT_BELLWEED_SWOLLEN;
    at(BELLWEED_SHAFT, CLIMB, GREAT_BELLWEED);
    EXPECT_EQ(said_refnos(), std::vector<int>{BELLWEED_BLADE_BOUNCES});

    value[GREAT_BELLWEED] = GREAT_BELLWEED_FLOOR_BROKEN;
    at(BELLWEED_SHAFT, CLIMB, BELLWEED);
    EXPECT_EQ(said_refnos(), std::vector<int>{CLIMB_THE_GREAT_BELLWEED});
    EXPECT_EQ(value[HERE], BLACK_MERE_13);
    // The hollow's own value records how the walker arrived, which its description goes by.
    EXPECT_EQ(value[BLACK_MERE_13], BLACK_MERE_13_FROM_THE_SHAFT);
    // The first command in the hollow settles its description.
    at(BLACK_MERE_13, LOOK);
    // The arrival counts for one description; any later look must find the quiet state, or the
    // walker would seem to arrive again.
    EXPECT_EQ(value[BLACK_MERE_13], BLACK_MERE_13_QUIET);
}

TEST_F(BellweedShaft, TheLichenAndGrassCountOnlyOnceTheBellweedGrows)
{
    at(BELLWEED_SHAFT, LOOK, LICHEN);
    EXPECT_FALSE(ended());
    at(BELLWEED_SHAFT, LOOK, GRASS);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_GRASS_DOWN_HERE});
    // From here the same words mean something: the lichen gets its reply, and the grass goes from
    // being denied to being scenery.
    value[GREAT_BELLWEED] = GREAT_BELLWEED_SWOLLEN;
    at(BELLWEED_SHAFT, LOOK, LICHEN);
    EXPECT_EQ(said_refnos(), std::vector<int>{PALE_LICHEN});
    at(BELLWEED_SHAFT, TAKE, GRASS);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    at(BELLWEED_SHAFT, GORSE);
    EXPECT_EQ(said_refnos(), std::vector<int>{GORSE_NOT_HERE});
}

using KnifeEdge = PlaceTest;

TEST_F(KnifeEdge, TheNeedleAndTheHarnessDecideTheWayToTheThrone)
{
    struct Case {
        int pointer; // 0: not carried
        bool harness_seen;
        int question;  // Q_NONE: no question
        int refusal;   // 0: none
        int lands;
    };
    // Rows that differ in one thing show the rule. South and southwest, both with the harness
    // seen, differ by the needle: a fatal question against a crossing. Southwest with the harness
    // unseen asks the milder question. Northwest asks nothing and refuses the way outright.
    const Case cases[] = {
        {0, true, Q_AT_P444_FATAL, 0, BLACK_MERE_13},
        {POINTER_SOUTH, true, Q_AT_P444_FATAL, 0, BLACK_MERE_13},
        {POINTER_SOUTHWEST, false, Q_AT_P444, 0, BLACK_MERE_13},
        {POINTER_WEST, true, Q_NONE, 0, THRONE_ROOM},
        {POINTER_SOUTHWEST, true, Q_NONE, 0, THRONE_ROOM},
        {POINTER_NORTHWEST, true, Q_NONE, SOMETHING_STOPS_YOU, BLACK_MERE_13},
    };
    for (const Case& c : cases) {
        playing_at(BLACK_MERE_13);
        // Clears away the needle of the row before; a row with pointer 0 must find none carried.
        put(POINTER, LIMBO);
        if (c.pointer != 0)
            carry_pointer(c.pointer);
        // Set or cleared on each pass, since the bit would otherwise carry over from one row to
        // the next.
        if (c.harness_seen)
            bitmod(FLAG_SET, HARNESS, SEEN);
        else
            bitmod(FLAG_CLEAR, HARNESS, SEEN);
        command(DIR1);
        run(call_handler(BLACK_MERE_13));
        const std::string what = "pointer " + std::to_string(c.pointer);
        EXPECT_TRUE(ended()) << what;
        EXPECT_EQ(value[QUESTION], c.question) << what;
        if (c.question != Q_NONE) {
            EXPECT_EQ(said_refnos(), std::vector<int>{CROSS_THE_KNIFE_EDGE}) << what;
        }
        if (c.refusal != 0) {
            EXPECT_EQ(said_refnos(), std::vector<int>{c.refusal}) << what;
            // The refusal names the way that was tried, here DIR1.
            EXPECT_EQ(last_said().qualifier, DIR1) << what;
        }
        // A question does not move the walker: in those rows HERE is still the hollow when the
        // turn ends.
        EXPECT_EQ(value[HERE], c.lands) << what;
    }
}

TEST_F(KnifeEdge, TheThroneFromTheHollowAndTheSandsReplyByTheNeedle)
{
    at(BLACK_MERE_13, LOOK, THRONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{THRONE_ACROSS_THE_EDGE});
    at(BLACK_MERE_13, TAKE, THRONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{INNER_SHUTTER_OTHER_SIDE});
    at(BLACK_MERE_13, TAKE, SAND);
    EXPECT_EQ(last_said().qualifier, 0);
    // The same command now gives the other form of the reply: the qualifier goes from 0 to 1 with
    // the needle in hand.
    carry_pointer(POINTER_WEST);
    at(BLACK_MERE_13, TAKE, SAND);
    EXPECT_EQ(last_said().qualifier, 1);
}

// Dropping takes two steps. The place's handler runs first and sets where and how the thing lands,
// leaving the turn open; the verb's handler then moves it. If the place ended the turn, the lamp
// would stay in hand.
TEST_F(KnifeEdge, WhatIsDroppedAboveTheShaftLandsAtItsFoot)
{
    struct Case {
        int place, text;
    };
    for (const Case& c : {Case{BLACK_MERE_13, DOWN_THE_SHAFT}, Case{THRONE_ROOM, OFF_THE_DAIS},
                          Case{BLACK_MERE_15, DOWN_THE_SHAFT}}) {
        // The pass before left the lamp at the foot of the shaft, so it has to be picked up again.
        put(LAMP, CARRIED);
        at(c.place, DROP, LAMP);
        EXPECT_FALSE(ended()) << c.place;
        EXPECT_EQ(value[DROP_PLACE], BELLWEED_SHAFT) << c.place;
        // The landing for a throw is set along with that for a drop, though the command was DROP.
        EXPECT_EQ(value[THROW_PLACE], BELLWEED_SHAFT) << c.place;
        EXPECT_EQ(value[DROP_TEXT], c.text) << c.place;
        EXPECT_EQ(value[THROW_TEXT], c.text) << c.place;
        EXPECT_EQ(value[LANDING_FORM], LANDING_AFTER_REPLY) << c.place;
        // and the drop verb lands it there.
        run(call_handler(DROP));
        EXPECT_EQ(location[LAMP], BELLWEED_SHAFT) << c.place;
        EXPECT_TRUE(said(THROWN_AWAY)) << c.place;
    }
}

using ThroneRoom = PlaceTest;

TEST_F(ThroneRoom, LettingGoOfTheNeedleIsDeathCarriedOrNot)
{
    // The words alone are fatal: the second pass has the needle in LIMBO and ends the same way.
    for (const bool with_it : {true, false}) {
        playing_at(THRONE_ROOM);
        put(POINTER, with_it ? CARRIED : LIMBO);
        command(DROP, POINTER);
        run(call_handler(THRONE_ROOM));
        EXPECT_TRUE(said(WIND_TAKES_YOU)) << with_it;
        EXPECT_TRUE(ended()) << with_it;
        // Clears the question left by the death, so that it is not still waiting when the next
        // pass begins.
        value[QUESTION] = Q_NONE;
    }
}

TEST_F(ThroneRoom, AStabAtTheThroneWithoutABladeSaysSo)
{
    at(THRONE_ROOM, STAB, THRONE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BLADE_ON_PLANT, NO_BLADE}));
    // The first text takes variant 1 when no blade is carried, and NO_BLADE follows it. With the
    // sword in hand the first text stands alone.
    EXPECT_EQ(saids[1].variant, 1);
    EXPECT_TRUE(ended());
    put(SWORD, CARRIED);
    at(THRONE_ROOM, STAB, THRONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{BLADE_ON_PLANT});
}

TEST_F(ThroneRoom, TheWaysFromTheDais)
{
    // The way back asks nothing of the walker: neither needle nor harness is set up here, though
    // the way over depends on both.
    at(THRONE_ROOM, DIR5);
    EXPECT_EQ(said_refnos(), std::vector<int>{BACK_ACROSS_THE_EDGE});
    EXPECT_EQ(value[HERE], BLACK_MERE_13);
    at(THRONE_ROOM, DIR1);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_NORTH_OF_THE_THRONE});
    for (int word : {FALL_WORD, DIR6, DIR7, DIR8}) {
        at(THRONE_ROOM, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{THINK_BETTER_OF_THE_DROP}) << word;
    }
    // The fall given with a direction is answered like the fall alone.
    at(THRONE_ROOM, FALL_WORD, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{THINK_BETTER_OF_THE_DROP});
}

using WallLedge = PlaceTest;

TEST_F(WallLedge, TheTameWyvernKeepsTheWalkerUntilTheBeltIsWorn)
{
    value[CAPTOR] = CAPTOR_TAME;
    at(BLACK_MERE_15, DIR3);
    EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_NUDGES_YOU_BACK});
    put(CORK_BELT, CARRIED);
    // Carrying the belt is not the same as wearing it: the worn state is kept in the belt's value,
    // apart from its location.
    value[CORK_BELT] = WEARABLE_WORN;
    at(BLACK_MERE_15, DIR3);
    EXPECT_EQ(value[HERE], OLD_WALL);
    // A contented wyvern no longer holds the walker. The belt is taken away first, so that it
    // cannot be what opens the way.
    value[CAPTOR] = CAPTOR_CONTENT;
    put(CORK_BELT, LIMBO);
    at(BLACK_MERE_15, DIR3);
    EXPECT_EQ(value[HERE], OLD_WALL);
}

TEST_F(WallLedge, TheClimbDownComesIntoTheHollowFromAbove)
{
    at(BLACK_MERE_15, CLIMB);
    EXPECT_EQ(value[HERE], BLACK_MERE_13);
    // The same hollow reached from the ledge gets another arrival state than from the shaft, where
    // it is BLACK_MERE_13_FROM_THE_SHAFT.
    EXPECT_EQ(value[BLACK_MERE_13], BLACK_MERE_13_FROM_ABOVE);
    at(BLACK_MERE_13, DIR9);
    EXPECT_EQ(value[HERE], BLACK_MERE_15);
    at(BLACK_MERE_15, DIR9);
    EXPECT_EQ(said_refnos(), std::vector<int>{TOO_STEEP_ABOVE});
}

} // namespace
