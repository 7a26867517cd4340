// Dropping and throwing the objects with rules of their own: where they
// land, what is said, and what else moves with them.
#include "draws.h"
#include "harness.h"

namespace {

// Runs the drop and throw procedures one at a time, with the landing laid out beforehand in
// DROP_PLACE, THROW_PLACE and the text variables. A test puts the player somewhere with at(),
// changes the landing where it matters, gives the command and runs the procedure. It then checks
// the messages, where the object lies and its new state. The game is new for each test but not for
// each command, so objects and flags carry over inside a test.
class DropRulesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
        at(START_PLACE);
    }
    // The player at a place, with the landing settings the dispatch gives.
    void at(int place)
    {
        // Both landings start as the player's own place with no text. Call this before setting a
        // landing, as it overwrites what was there.
        playing_at(place);
        let_ref(DROP_PLACE, place);
        let_ref(THROW_PLACE, place);
        let(DROP_TEXT, 0);
        let(THROW_TEXT, 0);
        let(LANDING_FORM, 0);
    }
    void light(bool on) { bitmod(on ? FLAG_SET : FLAG_CLEAR, STATUS, LIGHT); }
};

constexpr int STEP = CLIFF_STEP_1 + 3; // one of the Cliff Steps

} // namespace

TEST_F(DropRulesTest, TheGlowPearlByItsStateTheLightAndWhereItLands)
{
    // The field first_variant is read in two ways: for PEARL_DROPPED, 1 means that some place is
    // named, and for the other texts it is the exact qualifier.
    struct Case {
        const char* what;
        int state;
        bool lit;
        int place;      // where the player is
        int drop_place; // where the drop lands
        std::vector<int> texts;
        int first_variant;
        int state_after;
    };
    // States 0 and 1 are the dark pearl and stay as they are. A shining pearl ends at 3, whether
    // it began at 2 or 3. From a step, a drop into LIMBO adds the fall over the edge.
    const Case cases[] = {
        {"dark pearl, here, light", 1, true, START_PLACE, START_PLACE, {PEARL_DROPPED}, 0, 1},
        {"dark pearl, here, dark", 1, false, START_PLACE, START_PLACE, {PEARL_DROPPED_IN_DARK}, 0, 1},
        {"dark pearl, away", 0, true, START_PLACE, LIMBO, {PEARL_DROPPED}, 1, 0},
        {"dark pearl, off the steps", 1, true, STEP, LIMBO, {PEARL_FALLS_DARK, DROPPED_OVER_THE_EDGE}, 0, 1},
        {"shining, here, light", 2, true, START_PLACE, START_PLACE, {PEARL_DROPPED_SHINING, BLANK_LINE}, 0, 3},
        {"shining, here, dark", 2, false, START_PLACE, START_PLACE,
         {PEARL_DROPPED_SHINING, BLANK_LINE, BLANK_LINE}, 0, 3},
        {"shining, away", 3, true, START_PLACE, LIMBO, {PEARL_DROPPED_SHINING, BLANK_LINE}, 2, 3},
        {"shining, off the steps", 3, true, STEP, LIMBO, {PEARL_DROPPED_SHINING, DROPPED_OVER_THE_EDGE}, 1, 3},
    };
    for (const Case& c : cases) {
        at(c.place);
        put(GLOW_PEARL, CARRIED);
        value[GLOW_PEARL] = c.state;
        // The mark is set beforehand so that finding it clear afterwards shows the drop cleared
        // it.
        bitmod(FLAG_SET, GLOW_PEARL, EVENT_MARK);
        light(c.lit);
        bitmod(FLAG_CLEAR, STATUS, MOVED);
        let_ref(DROP_PLACE, c.drop_place);
        command(DROP, GLOW_PEARL);
        run(p235());
        EXPECT_EQ(said_refnos(), c.texts) << c.what;
        // The dark pearl's text is chosen by the place it names, 0 for none.
        if (c.texts[0] == PEARL_DROPPED) {
            EXPECT_EQ(saids.front().variant != 0, c.first_variant == 1) << c.what;
        } else {
            EXPECT_EQ(saids.front().qualifier, c.first_variant) << c.what;
        }
        EXPECT_EQ(location[GLOW_PEARL], c.drop_place) << c.what;
        EXPECT_EQ(value[GLOW_PEARL], c.state_after) << c.what;
        EXPECT_FALSE(bitest(GLOW_PEARL, EVENT_MARK)) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
}

TEST_F(DropRulesTest, AShiningPearlLightsADarkPlaceForTheNextTurn)
{
    put(GLOW_PEARL, CARRIED);
    value[GLOW_PEARL] = GLOW_PEARL_DROPPED;
    light(false);
    // Light and MOVED are both off before the drop, so finding them on afterwards proves that the
    // pearl set them.
    bitmod(FLAG_CLEAR, STATUS, MOVED);
    command(DROP, GLOW_PEARL);
    run(p235());
    EXPECT_TRUE(all_of({bitest(STATUS, LIGHT), bitest(STATUS, MOVED)}));
}

TEST_F(DropRulesTest, ADarkPearlDroppedHereNamesNoPlace)
{
    put(GLOW_PEARL, CARRIED);
    value[GLOW_PEARL] = PEARL_GLOWING;
    light(true);
    command(DROP, GLOW_PEARL);
    run(p235());
    ASSERT_EQ(said_refnos(), std::vector<int>{PEARL_DROPPED});
    EXPECT_EQ(saids[0].variant, 0);
    // The procedure has cleared the landing variable although the pearl lies at the start place,
    // so the landing must be set again before another drop relies on it.
    EXPECT_EQ(value[DROP_PLACE], 0);
    EXPECT_EQ(location[GLOW_PEARL], START_PLACE);
}

TEST_F(DropRulesTest, APearlDroppedIntoTheShaftFromBesideItRollsOntoTheShore)
{
    at(MERE_SHORE_2);
    put(GLOW_PEARL, CARRIED);
    value[GLOW_PEARL] = PEARL_GLOWING;
    let_ref(DROP_PLACE, BELLWEED_SHAFT);
    command(DROP, GLOW_PEARL);
    run(p235());
    // The pearl ends in neither the shaft named by DROP_PLACE nor the place where the player
    // stands.
    EXPECT_EQ(location[GLOW_PEARL], MERE_SHORE_4);
}

TEST_F(DropRulesTest, AtTheScratchedCaveThePearlLightsUpAndShinesFromThenOn)
{
    at(SCRATCHED_CAVE);
    put(GLOW_PEARL, CARRIED);
    value[GLOW_PEARL] = PEARL_GLOWING;
    light(false);
    command(DROP, GLOW_PEARL);
    run(p235());
    EXPECT_EQ(saids.front().refno, PEARL_LIGHTS_THE_SCRATCHES);
    EXPECT_TRUE(said(BLANK_LINE));
    // Elsewhere a dark pearl keeps its state when dropped. In this cave it goes straight to the
    // spent one.
    EXPECT_EQ(value[GLOW_PEARL], GLOW_PEARL_SPENT);
    EXPECT_TRUE(bitest(STATUS, LIGHT));
    EXPECT_TRUE(ended());
}

TEST_F(DropRulesTest, ThreeDropsTurnTheNeedleOneStepAndItsMarkIsToldOnce)
{
    put(POINTER, CARRIED);
    value[POINTER] = POINTER_SOUTH;
    int marks = 0;
    // A drop turns the needle three points on a ring of 1 to 8: 5 to 8, 8 to 3 (11 less 8), then 3
    // to 6. The northwest message belongs to point 8.
    for (int drop = 0; drop < 3; ++drop) {
        put(POINTER, CARRIED);
        command(DROP, POINTER);
        run(p236());
        marks += said(NEEDLE_SETTLES_NORTHWEST) ? 1 : 0;
        EXPECT_EQ(saids.front().refno, NEEDLE_DROPPED);
        EXPECT_EQ(saids.front().variant, 0);
    }
    EXPECT_EQ(value[POINTER], POINTER_SOUTHWEST); // 5 + 9, round the eight points
    // 5 -> 8 the first time: the mark; never again.
    EXPECT_EQ(marks, 1);
    // From 6 the needle goes through 1, 4, 7, 2, 5, 8, 3 and back to 6. It meets northwest again
    // at the sixth drop, and this time nothing may be said.
    for (int drop = 0; drop < 8; ++drop) {
        put(POINTER, CARRIED);
        command(DROP, POINTER);
        run(p236());
        EXPECT_FALSE(said(NEEDLE_SETTLES_NORTHWEST));
    }
}

TEST_F(DropRulesTest, TheNeedleSaysWhereItWent)
{
    struct Case {
        int place;
        int drop_place;
        int variant;
    };
    // Variant 0 is a needle that stays here, 1 one that lands away, 2 one that goes into the shaft
    // from the shore, and 3 one that falls off a step.
    const Case cases[] = {{START_PLACE, START_PLACE, 0},
                          {START_PLACE, LIMBO, 1},
                          {MERE_SHORE_2, BELLWEED_SHAFT, 2},
                          {STEP, LIMBO, 3}};
    for (const Case& c : cases) {
        at(c.place);
        put(POINTER, CARRIED);
        // From north the three points lead to southeast, which keeps the northwest message out of
        // these cases.
        value[POINTER] = POINTER_NORTH;
        let_ref(DROP_PLACE, c.drop_place);
        command(DROP, POINTER);
        run(p236());
        EXPECT_EQ(saids.front().variant, c.variant);
        EXPECT_EQ(said(DROPPED_OVER_THE_EDGE), c.variant == 3);
        EXPECT_TRUE(ended());
    }
}

TEST_F(DropRulesTest, AThrowSaysItsLandingInThePlacesForm)
{
    for (int form : {1, 0}) {
        put(SAPPHIRE, CARRIED);
        bitmod(FLAG_SET, SAPPHIRE, ALT_FORM);
        let_ref(THROW_PLACE, LIMBO);
        // THROW_TEXT holds the number of the text to say. It is said through the variable, so the
        // record shows THROW_TEXT and not NO_ROOM.
        let_ref(THROW_TEXT, NO_ROOM);
        let(LANDING_FORM, form);
        command(THROW, SAPPHIRE);
        run(p878());
        EXPECT_EQ(location[SAPPHIRE], LIMBO);
        if (form == 1) {
            // Form 1 says the throw first and the landing after it. Form 0 has one message, which
            // names the thrown object itself through ARG2.
            ASSERT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, THROW_TEXT}));
            EXPECT_EQ(saids[1].flags, SAY_VARIABLE | SAY_KEEP_QUALIFIER);
            EXPECT_EQ(saids[1].qualifier, 1);
        } else {
            ASSERT_EQ(said_refnos(), std::vector<int>{THROW_TEXT});
            EXPECT_EQ(saids[0].flags, SAY_VARIABLE | SAY_NAMING);
            EXPECT_EQ(saids[0].qualifier, ARG2);
        }
        EXPECT_TRUE(ended());
    }
    // With nowhere else to land and nothing to say, the throw verb goes on.
    at(START_PLACE);
    put(SAPPHIRE, CARRIED);
    command(THROW, SAPPHIRE);
    run(p878());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(location[SAPPHIRE], CARRIED);
}

TEST_F(DropRulesTest, ThrownContainersSpillAndTheMashComesOut)
{
    at(START_PLACE);
    // This landing has to last for both the skin and the jug, as nothing sets it again between
    // them.
    let_ref(THROW_PLACE, DRIPPING_CAVE);
    let_ref(THROW_TEXT, NO_ROOM);
    put(CONTAINER136, CARRIED);
    value[CONTAINER136] = VESSEL_MASH;
    put(CONTENT87, OFFSTAGE);
    command(THROW, CONTAINER136);
    run(p878());
    EXPECT_EQ(value[CONTAINER136], SKIN_FOULED);
    EXPECT_EQ(location[CONTENT87], DRIPPING_CAVE);
    // This check must come before the jug is thrown, because the jug's water does mark the cave.
    EXPECT_FALSE(bitest(DRIPPING_CAVE, SPILL_MARK));

    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    command(THROW, CONTAINER119);
    run(p878());
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_TRUE(bitest(DRIPPING_CAVE, SPILL_MARK));

    // The flask never marks; the sand of the Drift takes a spill.
    let_ref(THROW_PLACE, DRIFT_1);
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = VESSEL_OIL;
    command(THROW, CONTAINER123);
    run(p878());
    EXPECT_EQ(value[CONTAINER123], VESSEL_EMPTY);
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    command(THROW, CONTAINER119);
    run(p878());
    EXPECT_FALSE(bitest(DRIFT_1, SPILL_MARK));
}

TEST_F(DropRulesTest, TheLitLanternThrownIntoTheDarkEndsTheTurnInTheDark)
{
    put(LAMP, CARRIED);
    value[LAMP] = LAMP_LIT;
    let_ref(THROW_PLACE, LIMBO);
    let_ref(THROW_TEXT, NO_ROOM);
    command(THROW, LAMP);
    run(p878());
    // The lantern is put out by the throw itself and lies dark in LIMBO.
    EXPECT_EQ(value[LAMP], LAMP_DARK);
    EXPECT_EQ(location[LAMP], LIMBO);
    EXPECT_TRUE(ended());
}

TEST_F(DropRulesTest, AThrowIntoTheDrowningPoolDrawsEveryTimeAndMayTakeTheSphere)
{
    // The sphere elsewhere: the draw is still made.
    put(SPHERE, START_PLACE);
    put(SAPPHIRE, CARRIED);
    command(THROW, SAPPHIRE);
    // The seed is chosen so that the first draw out of 100 gives CHANCE_HOLDS. Setting it just
    // before the run leaves that draw to p846.
    rseed = seed_giving({{100, CHANCE_HOLDS}});
    run(p846());
    // The draw counts even when it can decide nothing: leaving it out would shift the random
    // numbers that follow.
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, INTO_THE_POOL}));
    EXPECT_EQ(location[SAPPHIRE], DROWNING_POOL);
    EXPECT_EQ(location[SPHERE], START_PLACE);

    // The sphere on the trough's lip goes too when the chance holds.
    put(SPHERE, TROUGH_ROOM);
    put(SAPPHIRE, CARRIED);
    command(THROW, SAPPHIRE);
    // The earlier draw has moved the seed on, so the wanted result must be arranged again.
    rseed = seed_giving({{100, CHANCE_HOLDS}});
    run(p846());
    EXPECT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, INTO_THE_POOL_WITH_SPHERE, SPHERE_GONE_TOO}));
    EXPECT_EQ(location[SPHERE], DROWNING_POOL);
    // The glint goes to LIMBO along with the sphere, so the two have to be kept in step.
    EXPECT_EQ(location[GLINT], LIMBO);

    // What is protected is not thrown, and nothing is drawn.
    put(SAPPHIRE, CARRIED);
    bitmod(FLAG_SET, SAPPHIRE, PROTECTED);
    command(THROW, SAPPHIRE);
    run(p846());
    EXPECT_EQ(said_refnos(), std::vector<int>{WONT_THROW_THAT});
    // The refusal comes before the chance is tried, so a forbidden throw leaves the random numbers
    // as they were.
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(location[SAPPHIRE], CARRIED);
}

TEST_F(DropRulesTest, TheNewtLetOutMeetsTheFirstCreatureNear)
{
    struct Case {
        int creature;
        int state;
        int text;
        int variant;
    };
    // The creature chooses the variant, and for some its state does too: the salamander gives 5 in
    // state 0 and 6 in state 1, while the sloth in state 1 ignores the newt. A variant of -1 means
    // that the qualifier is not checked.
    const Case cases[] = {
        {TOAD, 0, NEWT_LET_OUT, 0},       {SLOTH, 0, NEWT_LET_OUT, 1}, {SLOTH, 1, NEWT_IGNORED, -1},
        {CAT, 0, NEWT_LET_OUT, 2},        {HAG, 0, NEWT_LET_OUT, 3},   {WOLF, 0, NEWT_LET_OUT, 4},
        {SALAMANDER, 0, NEWT_LET_OUT, 5}, {SALAMANDER, 1, NEWT_LET_OUT, 6},
        {SPINNER, 0, NEWT_LET_OUT, 8},    {BAND, 0, BAND_SNATCHES_NEWT, -1},
    };
    for (const Case& c : cases) {
        // The creature of the last case must be gone, or it could be the one to meet the newt.
        new_game();
        at(START_PLACE);
        put(CAGE, CARRIED);
        put(NEWT, CARRIED);
        value[NEWT] = NEWT_CAGED;
        put(c.creature, START_PLACE);
        value[c.creature] = c.state;
        command(DROP, NEWT);
        run(p232());
        ASSERT_FALSE(saids.empty()) << c.creature;
        EXPECT_EQ(saids.front().refno, c.text) << c.creature;
        if (c.variant >= 0) {
            EXPECT_EQ(saids.front().qualifier, c.variant) << c.creature;
        }
        // The newt ends free in all these cases, even when it is ignored or snatched.
        EXPECT_EQ(value[NEWT], NEWT_FREE);
        EXPECT_TRUE(ended());
        if (c.creature == TOAD) {
            EXPECT_EQ(location[TOAD], LIMBO);
        }
    }
}
