// THROW's clauses, and the small object verbs PUT, BREAK, POINT, HOLD and
// RATTLE.
#include "verb_test.h"

#include <cstring>
#include <string>

#include "output.h"

namespace {

// Hands single verbs straight to their handlers and checks what comes back: the texts said, the
// places and states of the objects, and whether the turn has ended. Each call to verb starts a
// fresh list of said texts, but locations, states and flags carry over from one call to the next
// within a test, so the order of the steps matters. The fixture stands in for the dispatch by
// filling the landing settings and the typed verb before a throw.
class ThrowTest : public VerbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because landing_here reads the player's place from
        // HERE.
        VerbTest::SetUp();
        landing_here();
        std::strcpy(arg1_word, "throw");
    }
    // The landing settings the dispatch gives: everything lands here.
    void landing_here()
    {
        // This takes the place as it is now, so a test that moved the player before throwing would
        // have to call landing_here again.
        let_ref(DROP_PLACE, value[HERE]);
        let_ref(THROW_PLACE, value[HERE]);
        let(DROP_TEXT, 0);
        let(THROW_TEXT, 0);
    }
    void throw_it(int object) { verb(THROW, object); }
};

} // namespace

TEST_F(ThrowTest, WhereAThrowCannotFlyACarriedVesselSpillsByWhatItHeld)
{
    // The state afterwards depends on vessel and contents together: CONTAINER136 ends in 2 when
    // thrown in state 5 but in 1 when thrown in state 6.
    struct Case {
        int vessel;
        int state;
        int after; // the vessel's state afterwards
    } cases[] = {
        {CONTAINER119, 3, 2}, {CONTAINER123, 4, 2}, {CONTAINER136, 5, 2}, {CONTAINER136, 6, 1},
    };
    for (const Case& c : cases) {
        put(c.vessel, CARRIED);
        value[c.vessel] = c.state;
        throw_it(c.vessel);
        EXPECT_EQ(location[c.vessel], START_PLACE);
        ASSERT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, THE_NAMED_OBJECT, SPILT_CONTENTS})) << c.state;
        // CONTENTS keeps the state from before the spill. For the first row it reads 3 while the
        // vessel itself has gone to 2, and the last text is qualified by CONTENTS so that it can
        // still tell what ran out.
        EXPECT_EQ(value[CONTENTS], c.state);
        EXPECT_EQ(last_said().qualifier, CONTENTS);
        EXPECT_EQ(value[c.vessel], c.after);
        EXPECT_TRUE(ended());
    }
    EXPECT_EQ(location[CONTENT87], START_PLACE);
    EXPECT_TRUE(bitest(START_PLACE, SPILL_MARK));
}

TEST_F(ThrowTest, TheSpillReadsAsOneSentence)
{
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    // The verb call carries only an object number, so the typed noun is filled in by hand, as
    // SetUp does for "throw"; the sentence is built from both words.
    std::strcpy(arg2_word, "jug");
    testing::internal::CaptureStdout();
    throw_it(CONTAINER119);
    // The text has to be flushed before the capture closes, or the string could miss it.
    outbuf();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_NE(shown.find("You throw the jug, and its water runs away"), std::string::npos) << shown;
}

TEST_F(ThrowTest, AnEmptyVesselOrOneThrownInTheDarkIsOnlyAcknowledged)
{
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_EMPTY;
    throw_it(CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    // Darkness changes only the report: the water is lost all the same, as the vessel's state
    // shows below.
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    throw_it(CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
}

TEST_F(ThrowTest, AnythingElseIsDroppedAndAVesselNotCarriedIsRefused)
{
    put(MOONSTONE, CARRIED);
    throw_it(MOONSTONE);
    EXPECT_EQ(location[MOONSTONE], START_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    EXPECT_EQ(value[ARG1], THROW);

    put(CONTAINER123, START_PLACE);
    // Lying here and portable, the vessel can be refused only because it is not in hand, and its
    // water must stay in it.
    bitmod(FLAG_SET, CONTAINER123, PORTABLE);
    value[CONTAINER123] = VESSEL_WATER;
    throw_it(CONTAINER123);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONT_HAVE_IT}));
    EXPECT_EQ(value[CONTAINER123], VESSEL_WATER);
}

TEST_F(ThrowTest, AWeaponInTheDarkIsNoStrike)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    put(SPEAR, CARRIED);
    // The wolf gives the spear a target, so that only the dark accounts for its simply landing
    // here.
    put(WOLF, START_PLACE);
    throw_it(SPEAR);
    EXPECT_EQ(location[SPEAR], START_PLACE);
    EXPECT_TRUE(said(VERB_DONE));
}

TEST_F(ThrowTest, DriedMeatToWhoeverCatchesIt)
{
    struct Case {
        const char* what;
        int creature;
        int place_after; // where the meat ends
        std::vector<int> texts;
    } cases[] = {
        {"the hag scorns it", HAG, CARRIED, {HAG_SCORNS_MEAT}},
        {"the murklings", BAND, START_PLACE, {MURKLINGS_ANGERED}},
        {"the salamander", SALAMANDER, OFFSTAGE, {SALAMANDER_WAKES_FOR_MEAT}},
        {"the worm", VAT_WORM, OFFSTAGE, {WORM_TAKES_MEAT, WORM_SINKS_BACK}},
    };
    for (const Case& c : cases) {
        put(DRIED_MEAT, CARRIED);
        put(c.creature, START_PLACE);
        // Set again on each pass, so the worm's row finds state 2 whatever the earlier throws did.
        value[VAT_WORM] = 2;
        throw_it(DRIED_MEAT);
        EXPECT_EQ(said_refnos(), c.texts) << c.what;
        EXPECT_EQ(location[DRIED_MEAT], c.place_after) << c.what;
        EXPECT_TRUE(ended()) << c.what;
        // Clearing the creature away leaves one catcher for each row, and none for the plain throw
        // after the loop.
        put(c.creature, LIMBO);
    }
    EXPECT_TRUE(bitest(BAND, EVENT_MARK2));
    EXPECT_EQ(value[SALAMANDER], SALAMANDER_CONTENT);
    // With nobody to catch it, it is thrown like anything else.
    put(DRIED_MEAT, CARRIED);
    throw_it(DRIED_MEAT);
    EXPECT_EQ(location[DRIED_MEAT], START_PLACE);
    EXPECT_TRUE(said(VERB_DONE));
}

TEST_F(ThrowTest, LiquidsAndMash)
{
    // Mead that is not in the skin.
    throw_it(LIQUID122);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
    put(CONTAINER136, CARRIED);
    value[CONTAINER136] = VESSEL_MASH;
    // The mash is named by itself here, yet the answer turns on the state of CONTAINER136: the
    // same throw is refused with mash in it and gets past that refusal once it is empty.
    throw_it(CONTENT87);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASH_WONT_THROW}));
    value[CONTAINER136] = VESSEL_EMPTY;
    throw_it(CONTENT87);
    EXPECT_FALSE(said(MASH_WONT_THROW));
    EXPECT_TRUE(ended());
}

TEST_F(ThrowTest, PutSetsThingsDown)
{
    verb(PUT);
    EXPECT_FALSE(ended());
    put(HONEYCOMB, CARRIED);
    verb(PUT, HONEYCOMB);
    // The honeycomb is eaten instead of being set down, so it leaves play and does not land at the
    // player's place.
    EXPECT_EQ(location[HONEYCOMB], OFFSTAGE);
    EXPECT_TRUE(said(HONEYCOMB_EATEN));
    verb(PUT, FLUTE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PUT_IT_WHERE}));
    verb(PUT, SPORE_PACKET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SPORE_MEAL_NOT_WANTED}));
    verb(PUT, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));
}

TEST_F(ThrowTest, BreakBreaksAFewThings)
{
    put(GOBLET, CARRIED);
    verb(BREAK, GOBLET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GOBLET_SHATTERS}));
    // Breaking swaps two objects: the goblet goes to limbo and the broken glass appears where the
    // player stands.
    EXPECT_EQ(location[GOBLET], LIMBO);
    EXPECT_EQ(location[BROKEN_GLASS], START_PLACE);

    put(BLACK_POOL, START_PLACE);
    verb(BREAK, BLACK_POOL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BEYOND_YOU}));
    put(DRAWBRIDGE, START_PLACE);
    // The state picks the refusal: at 0 the drawbridge is too strong, and once lowered the answer
    // is the plain NO_GOOD.
    value[DRAWBRIDGE] = 0;
    verb(BREAK, DRAWBRIDGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DRAWBRIDGE_TOO_STRONG}));
    value[DRAWBRIDGE] = DRAWBRIDGE_LOWERED;
    verb(BREAK, DRAWBRIDGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_GOOD}));
    // The cable, near or not; anything else.
    verb(BREAK, CABLE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CABLE_TOO_TOUGH}));
    verb(BREAK, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SCENERY_VIOLENCE}));
    verb(BREAK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SCENERY_VIOLENCE}));
    // A word that is no object is left to the dispatch.
    verb(BREAK, PLEASE);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
}

TEST_F(ThrowTest, PointAndHold)
{
    verb(POINT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{POINTING}));
    // The qualifier tells the two uses of this text apart: 0 with no object, 1 with the carried
    // lamp below. The fork has a text of its own.
    EXPECT_EQ(last_said().qualifier, 0);
    put(FORK, CARRIED);
    verb(POINT, FORK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FORK_POINTED}));
    put(LAMP, CARRIED);
    verb(POINT, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{POINTING}));
    EXPECT_EQ(last_said().qualifier, 1);

    verb(HOLD);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HOLD_WHAT}));
    verb(HOLD, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_HAVE}));
    // The gong is tried twice: lying here it only brings the question, while in limbo it is denied
    // altogether. A place given as the object gets its own answer.
    put(GONG, START_PLACE);
    verb(HOLD, GONG);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HOLD_WHAT}));
    verb(HOLD, START_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_THERE}));
    put(GONG, LIMBO);
    verb(HOLD, GONG);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_OF_THE_KIND}));
}

TEST_F(ThrowTest, RattleByWhereThePlayerIs)
{
    put(LAMP, CARRIED);
    struct Case {
        int place;
        bool calm;
        int text;
        int variant;
    } cases[] = {
        {START_PLACE, true, RATTLE_NOISE, 0}, {HENGE, false, RATTLE_NOISE, 0},
        {LEDGE, false, RATTLE_NOISE, 1},      {RATTLING_WAYS_13, false, RATTLE_NOISE, 2},
        {RATTLING_WAYS_21, false, RATTLE_NOISE, 3}, {ECHO_ROOM, false, RATTLE_ECHOES, 0},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        // The flag is forced either way, so a row does not depend on how the place was first set
        // up. HENGE gives variant 0 even with CALM cleared, unlike LEDGE, which gives 1.
        bitmod(c.calm ? FLAG_SET : FLAG_CLEAR, c.place, CALM);
        verb(RATTLE, LAMP);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.place;
        EXPECT_EQ(last_said().qualifier, c.variant) << c.place;
    }
    // Only a carried thing rattles.
    verb(RATTLE, GONG);
    EXPECT_FALSE(ended());
}
