// The small procedures that a few places share.
#include "harness.h"

namespace {

// Each test starts at START_PLACE with empty hands. Several of these procedures react to what is
// carried, so a thing left over from the new game could set off a refusal the test did not
// arrange.
class SharedPlacesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
        playing_at(START_PLACE);
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (location[o] == CARRIED)
                put(o, LIMBO);
    }
};

} // namespace

TEST_F(SharedPlacesTest, TheLampMayPassButTheFirstOtherProtectedThingIsRefused)
{
    // p140 speaks through QUESTION_TEXT, which is pointed at DOME_REFUSES here. The refno recorded
    // below is QUESTION_TEXT itself, not the text it leads to.
    let_ref(QUESTION_TEXT, DOME_REFUSES);
    value[LAMP_MAY_PASS] = 0;
    // The lamp alone: nothing said, and the lamp's word is set.
    put(LAMP, CARRIED);
    bitmod(FLAG_SET, LAMP, PROTECTED);
    command(DIR10);
    run(p140());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[LAMP_MAY_PASS], LAMP_MAY_PASS_ALONE);
    // With a protected thing of a higher refno: the question text.
    put(WARDING_RING, CARRIED);
    // The lamp stays in hand but loses its protection on the next line, so the refusal can only be
    // due to the ring.
    bitmod(FLAG_SET, WARDING_RING, PROTECTED);
    bitmod(FLAG_CLEAR, LAMP, PROTECTED);
    command(DIR10);
    run(p140());
    ASSERT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT});
    EXPECT_EQ(last_said().flags, SAY_END_VARIABLE);
    // The lamp's word stays set once the lamp has passed.
    EXPECT_EQ(value[LAMP_MAY_PASS], LAMP_MAY_PASS_ALONE);
}

TEST_F(SharedPlacesTest, ARefusalWhileAProtectedThingIsCarriedComesOnce)
{
    put(WARDING_RING, CARRIED);
    put(SAPPHIRE, CARRIED);
    bitmod(FLAG_SET, WARDING_RING, PROTECTED);
    bitmod(FLAG_SET, SAPPHIRE, PROTECTED);
    command(DIR1);
    run(p626(ref(REFUSED_WHILE_PROTECTED), ref(OUTFLOW)));
    ASSERT_EQ(said_refnos(), std::vector<int>{REFUSED_WHILE_PROTECTED});
    EXPECT_EQ(last_said().flags, SAY_END_KEEP);
    EXPECT_EQ(last_said().qualifier, OUTFLOW);
    // The PROTECTED flags are not cleared here: taking both things out of the walker's hands is
    // enough to let the turn go on.
    put(WARDING_RING, LIMBO);
    put(SAPPHIRE, LIMBO);
    command(DIR1);
    run(p626(ref(REFUSED_WHILE_PROTECTED), ref(OUTFLOW)));
    EXPECT_FALSE(ended());
}

TEST_F(SharedPlacesTest, TheSilverTeethTurnUpOnceAGame)
{
    bitmod(FLAG_CLEAR, SILVER_TEETH, SEEN);
    put(SILVER_TEETH, LIMBO);
    command(CLOSE, CHEST);
    run(p884(num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{TEETH_TURN_UP});
    EXPECT_EQ(location[SILVER_TEETH], START_PLACE);
    EXPECT_EQ(value[IT], SILVER_TEETH);
    EXPECT_EQ(value[CAT], CAT_BROUGHT_TEETH);
    // A second time, even elsewhere, does nothing.
    playing_at(CROSSING);
    command(CLOSE, CHEST);
    run(p884(num(1)));
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    // The second call ran at CROSSING, so teeth brought out again would have turned up there.
    EXPECT_EQ(location[SILVER_TEETH], START_PLACE);
}

TEST_F(SharedPlacesTest, TheVatWormIsDescribedWhateverTheVerbUntilItIsBold)
{
    for (int state : {0, 1}) {
        value[VAT_WORM] = state;
        for (int verb : {ATTACK, FEED, EAT}) {
            command(verb, VAT_WORM);
            run(p698());
            ASSERT_EQ(said_refnos(), std::vector<int>{VAT_WORM});
            EXPECT_EQ(last_said().flags, SAY_DETAIL);
            EXPECT_TRUE(ended());
        }
    }
    // In state 2 the verb counts again: ATTACK gets its own reply, where states 0 and 1 give the
    // worm's description for all three verbs.
    value[VAT_WORM] = 2;
    command(ATTACK, VAT_WORM);
    run(p698());
    EXPECT_EQ(said_refnos(), std::vector<int>{WORM_TOO_BIG});
}

TEST_F(SharedPlacesTest, TheNeedlePointsTheWayOnlyInThreeOfItsStates)
{
    put(POINTER, CARRIED);
    for (int state = 1; state <= 8; ++state) {
        value[POINTER] = state;
        command(DIR1);
        run(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
        // The turn ends in states 6, 7 and 8 and stays open in 1 to 5.
        EXPECT_EQ(ended(), state >= 6) << state;
    }
}

TEST_F(SharedPlacesTest, TheTrapRoomTakesTheWardingRing)
{
    put(WARDING_RING, CARRIED);
    value[WARDING_RING] = WEARABLE_WORN;
    command(DIR1);
    run(p831(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{RING_TAKEN_AWAY});
    EXPECT_EQ(last_said().qualifier, 1);
    // The loss is told without ending the turn, so the command given can still be carried on.
    EXPECT_FALSE(ended());
    EXPECT_EQ(location[WARDING_RING], OFFSTAGE);
    EXPECT_EQ(value[WARDING_RING], WEARABLE_HELD);
    EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_RING_TAKEN);
    EXPECT_TRUE(bitest(BROOCH, SEEN));
}

TEST_F(SharedPlacesTest, TheLightBridgeIsAnsweredByWhatIsNear)
{
    put(RIFT, LIMBO);
    put(GULF, LIMBO);
    put(RAFT, LIMBO);
    command(LOOK, LIGHT_BRIDGE);
    run(p539());
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    put(RAFT, START_PLACE);
    value[RAFT] = 1;
    command(LOOK, LIGHT_BRIDGE);
    run(p539());
    EXPECT_EQ(said_refnos(), std::vector<int>{RAFT_GLOW_NO_BRIDGE});
    // The raft is still here in state 1, so this also shows that the rift's answer comes before
    // the raft's.
    put(RIFT, START_PLACE);
    command(LOOK, LIGHT_BRIDGE);
    run(p539());
    EXPECT_EQ(said_refnos(), std::vector<int>{BRIDGE_OVER_THE_RIFT});
}
