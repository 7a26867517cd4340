// The event timer's expiry, the ambient messages of the dark and the
// suppression test.
#include "draws.h"
#include "harness.h"

namespace {

// Drives the timer procedures with the world forced into a known state, then checks what they left
// in value[], the flags, the messages said and the number of random draws. The fixture starts each
// test at an unlit place with the light on, where events are allowed, and a test then changes the
// few conditions it is about. Draw counts matter as much as results, because an extra or missing
// draw would shift every later random outcome for the same seed. Where an outcome hangs on chance,
// a seed is searched for that gives the wanted draws.
constexpr int DARK_PLACE = HEREABOUTS;

class TimerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playing_at(DARK_PLACE);
        // Needed for events to happen: with LIGHT cleared the suppression test p26 gives 1.
        bitmod(FLAG_SET, STATUS, LIGHT);
        value[BAND_SIZE] = 4;
        command(LOOK);
    }

    // Past the toad, where the creature event can come.
    void deep()
    {
        // Both settings belong together. A test that skips this helper sees the timer and the
        // dials move but gets no creature event.
        bitmod(FLAG_SET, LANDING, VISITED);
        put(TOAD, LIMBO);
    }

    void ambient_flags(bool all)
    {
        // Bits 0 to 17 stand for the eighteen ambient messages; a set bit means that message has
        // been given.
        for (int k = 0; k < 18; ++k)
            bitmod(all ? FLAG_SET : FLAG_CLEAR, AMBIENT, k);
    }

    bool every_ambient_flag() const
    {
        bool all = true;
        for (int k = 0; k < 18; ++k)
            all = all & (bitest(AMBIENT, k) != 0);
        return all;
    }
};

} // namespace

TEST_F(TimerTest, TheSuppressionTest)
{
    struct Case {
        void (*setup)();
        int result;
    };
    // The first case is the baseline that suppresses nothing. Each later one changes a single
    // condition, so a failure points at the term that was missed.
    const Case cases[] = {
        {[] {}, 0},
        {[] { bitmod(FLAG_CLEAR, STATUS, LIGHT); }, 1},
        {[] { bitmod(FLAG_SET, STATUS, EVENT_DONE); }, 1},
        {[] { value[PHASE] = PH_DEPOSITED; }, 1},
        {[] { bitmod(FLAG_SET, DARK_PLACE, DEAD_END); }, 1},
        {[] { bitmod(FLAG_SET, THIEF, EVENT_MARK); }, 1},
        {[] { location[WOLF] = DARK_PLACE; }, 1},
        {[] { value[SEQUENCE_STEP] = 2; }, 1},
        {[] { bitmod(FLAG_SET, CIRCLET, WEIGHTLESS); }, 1},
    };
    for (const Case& c : cases) {
        // Rebuilds the world per case, so that one case's condition cannot suppress the next.
        bare_world();
        playing_at(DARK_PLACE);
        bitmod(FLAG_SET, STATUS, LIGHT);
        c.setup();
        // A value p26 never answers with, so the check fails if it leaves RESULT unwritten instead
        // of storing 0 or 1.
        value[RESULT] = 7;
        run(p26());
        EXPECT_EQ(value[RESULT], c.result);
    }
}

TEST_F(TimerTest, NoChanceOfAMessageDrawsOnce)
{
    value[AMBIENT_TIMER] = 1;
    // 25 is the lowest draw that gives no message; the test further down uses 24, the highest that
    // does.
    rseed = seed_giving({{100, 25}});
    run(p609());
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(value[AMBIENT_TIMER], 0);
}

TEST_F(TimerTest, EveryExaminedCandidateDrawsAndAllGivenFlagsSurvive)
{
    // Seventeen candidates, the eighteenth only near the Turning Galleries.
    struct Case {
        bool visited_332;
        int here;
        int examined;
    };
    // The eighteenth candidate needs DEEP_PASSAGE_21 visited and the player somewhere else, so the
    // expected draws are 19, 20 and 19.
    const Case cases[] = {
        {false, DARK_PLACE, 17},
        {true, DARK_PLACE, 18},
        {true, DEEP_PASSAGE_21, 17},
    };
    for (const Case& c : cases) {
        bitmod(c.visited_332 ? FLAG_SET : FLAG_CLEAR, DEEP_PASSAGE_21, VISITED);
        let_ref(HERE, c.here);
        ambient_flags(true);
        value[AMBIENT_TIMER] = 0;
        // Clears the recorded draws and messages; without it the second case would count the first
        // one's 19 draws as well.
        forget();
        rseed = seed_giving({{100, 0}});
        run(p609());
        // The chance, each candidate examined, the timer's new span.
        EXPECT_EQ(draw_count(), 1 + c.examined + 1) << c.here;
        EXPECT_TRUE(in_range(value[AMBIENT_TIMER], 20, 100));
        // With every flag already set no candidate can be chosen, and -1 records that.
        EXPECT_EQ(value[AMBIENT], -1);
        EXPECT_TRUE(every_ambient_flag());
        EXPECT_TRUE(saids.empty());
    }
}

TEST_F(TimerTest, AMessageIsGivenOnceAndPutsTheNextOneOff)
{
    ambient_flags(false);
    put(DRINKING_HORN, DEEP_PASSAGE_21); // the first candidate fits
    value[AMBIENT_TIMER] = -3;
    // The first draw passes the chance and the second belongs to the first candidate. The third,
    // left to the seed, sets the new span.
    rseed = seed_giving({{100, 24}, {100, 75}});
    run(p609());
    EXPECT_EQ(value[AMBIENT], 0);
    EXPECT_TRUE(bitest(AMBIENT, 0));
    EXPECT_EQ(said_refnos(), std::vector<int>{AMBIENT_MESSAGE});
    EXPECT_EQ(value[AMBIENT_MESSAGE], 0);
    // The usual span of 20 to 100 with 100 added, because a message was given.
    EXPECT_TRUE(in_range(value[AMBIENT_TIMER], 120, 200));
    EXPECT_EQ(draw_count(), 3);
}

TEST_F(TimerTest, NoMessageAtALitPlaceButTheTimerRunsOn)
{
    bitmod(FLAG_SET, DARK_PLACE, LIT);
    value[AMBIENT_TIMER] = 0;
    rseed = seed_giving({{100, 0}});
    run(p609());
    // The timer still counts down from 0 to -1 but gets no new span, so the chance is drawn again
    // at the next call.
    EXPECT_EQ(value[AMBIENT_TIMER], -1);
    EXPECT_EQ(draw_count(), 1);
}

TEST_F(TimerTest, TheDreamAndTheCircletHoldTheClock)
{
    for (const bool dream : {true, false}) {
        let_ref(HERE, dream ? PROLOGUE_PLACE : DARK_PLACE);
        // Each pass has only one reason to hold the clock: the place with the circlet at 0, or the
        // circlet at 2 in an ordinary place.
        value[CIRCLET] = dream ? 0 : 2;
        // Already expired, so an unchanged -2 shows that the expiry was held back as well as the
        // countdown.
        let(EVENT_TIMER, -2);
        let(TIMER_SPAN, 33);
        bitmod(FLAG_CLEAR, STATUS, EVENT_DONE);
        forget();
        run(p272());
        EXPECT_TRUE(bitest(STATUS, EVENT_DONE));
        EXPECT_EQ(value[EVENT_TIMER], -2);
        EXPECT_EQ(value[TIMER_SPAN], 33);
        EXPECT_EQ(draw_count(), 0);
    }
}

TEST_F(TimerTest, BeforeTheDeepOnlyTheTimerAndTheDialsMove)
{
    value[GOLD_DIAL] = 3;
    value[SWORD] = 0;
    value[SLOTH] = SLOTH_HALF_AWAKE;
    value[O21_TIMER] = 5;
    run(p272());
    // A base of 30 plus a draw of ten. The span keeps a copy, so the next expiry knows how much
    // time has passed.
    EXPECT_TRUE(in_range(value[EVENT_TIMER], 30, 39));
    EXPECT_EQ(value[TIMER_SPAN], value[EVENT_TIMER]);
    EXPECT_TRUE(in_range(value[GOLD_DIAL], 1, 19));
    // A dial at 0 stays there and costs no draw; the two draws are the timer's and the gold
    // dial's.
    EXPECT_EQ(value[SWORD], 0);
    EXPECT_EQ(value[SLOTH], 2); // its timer reached 4
    EXPECT_EQ(draw_count(), 2);
}

TEST_F(TimerTest, TheWhisperersMessageComesOnce)
{
    deep();
    bitmod(FLAG_SET, WHISPERER, EVENT_MARK);
    run(p272());
    EXPECT_EQ(said_refnos(), std::vector<int>{WHISPERER_SPEAKS});
    // Replaces the span just drawn, which is why one draw is still counted.
    EXPECT_EQ(value[EVENT_TIMER], 5);
    EXPECT_EQ(value[TIMER_SPAN], 5);
    EXPECT_EQ(draw_count(), 1); // no creature event
    EXPECT_TRUE(bitest(WHISPERER, EVENT_MARK2));
}

TEST_F(TimerTest, TheMushroomsStrengthEnds)
{
    deep();
    value[MUSHROOM] = MUSHROOM_EATEN;
    // The elapsed span is taken off the boost: 3 - 5 is below zero, so the strength ends and the
    // capacity drops by 5, from 14 to 9.
    let(BOOST_TIMER, 3);
    let(TIMER_SPAN, 5);
    let(CAPACITY, 14);
    run(p272());
    EXPECT_EQ(said_refnos(), std::vector<int>{MUSHROOM});
    EXPECT_EQ(saids[0].variant, 3);
    EXPECT_EQ(value[MUSHROOM], 0);
    EXPECT_EQ(value[CAPACITY], 9);
    EXPECT_EQ(value[BOOST_TIMER], 40);
    EXPECT_EQ(value[EVENT_TIMER], 8);
    EXPECT_EQ(draw_count(), 1);
}

TEST_F(TimerTest, AStrengthThatLastsGoesOnToTheCreatureEvent)
{
    deep();
    value[MUSHROOM] = MUSHROOM_EATEN;
    let(BOOST_TIMER, 10);
    let(TIMER_SPAN, 5);
    // With both flags set the Rook does not come, yet his draw is still made and counted.
    bitmod(FLAG_SET, THIEF, SEEN);
    bitmod(FLAG_SET, CASKET, SEEN);
    run(p272());
    // 10 - 5 leaves 5. The old span must be subtracted before the new one overwrites it.
    EXPECT_EQ(value[BOOST_TIMER], 5);
    EXPECT_EQ(value[MUSHROOM], MUSHROOM_EATEN);
    // The timer's draw, the Rook's draw, the member's draw.
    EXPECT_EQ(draw_count(), 3);
}

TEST_F(TimerTest, AQuietPlaceOnlyPutsTheEventOff)
{
    deep();
    bitmod(FLAG_SET, DARK_PLACE, CALM);
    run(p272());
    // The calm place replaces the 30 to 39 just drawn with 8 plus a second draw of ten.
    EXPECT_TRUE(in_range(value[EVENT_TIMER], 8, 17));
    EXPECT_EQ(draw_count(), 2);
    EXPECT_TRUE(saids.empty());
}

TEST_F(TimerTest, TheRooksTermsAreAllEvaluated)
{
    deep();
    value[MOVES] = 200;
    // The first term already holds; the Rook's draw is made all the same.
    rseed = seed_giving({{10, 0}, {100, 99}});
    run(p272());
    // Stops the test here if there are too few draws, since draws[1] would then be read past the
    // end.
    ASSERT_GE(draw_count(), 2);
    EXPECT_EQ(draws[1].n, 100);
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOK_FIRST_VISIT});
    EXPECT_TRUE(bitest(THIEF, SEEN));

    // Once his casket has been seen he does not come by the timer.
    bitmod(FLAG_SET, CASKET, SEEN);
    bitmod(FLAG_SET, THIEF, EVENT_MARK);
    forget();
    run(p272());
    EXPECT_FALSE(said(ROOK_FINDS_NOTHING));
}

TEST_F(TimerTest, AFirstMemberArrivesAtTheExpiry)
{
    deep();
    bitmod(FLAG_SET, THIEF, SEEN);
    bitmod(FLAG_SET, SPEAR, SEEN);
    // A band standing by with none present: near, so a member comes
    // whatever its draw, and the Rook stays away.
    put(BAND, DARK_PLACE);
    value[BAND] = 0;
    run(p272());
    EXPECT_EQ(value[BAND], 1);
    EXPECT_EQ(location[BAND], DARK_PLACE);
    EXPECT_TRUE(bitest(BAND, EVENT_MARK));
}

TEST_F(TimerTest, TheDepositedPhaseClosesTheMountain)
{
    value[PHASE] = PH_DEPOSITED;
    run(p272());
    // This expiry moves the phase on instead of bringing a creature event.
    EXPECT_EQ(value[PHASE], PH_CLOSING);
    EXPECT_EQ(value[TIMER_SPAN], value[EVENT_TIMER]);
}

TEST_F(TimerTest, ARefusedTeleportPutsTheFinalStageOffOnce)
{
    value[PHASE] = PH_CLOSING;
    // Bit 3 records the refused teleport. Using it up clears it, so the delay of 15 is granted
    // once and the phase waits.
    bitmod(FLAG_SET, EVENT_FLAGS, 3);
    run(p272());
    EXPECT_FALSE(bitest(EVENT_FLAGS, 3));
    EXPECT_EQ(value[EVENT_TIMER], 15);
    EXPECT_EQ(value[TIMER_SPAN], 15);
    EXPECT_EQ(value[PHASE], PH_CLOSING);
}

TEST_F(TimerTest, TheOneOffEventSpendsItsChanceEvenWhenSuppressed)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    run(p220());
    // The bit is set although nothing was said, so restoring the light below cannot bring the
    // event back.
    EXPECT_TRUE(bitest(EVENT_FLAGS, 1));
    EXPECT_TRUE(saids.empty());
    bitmod(FLAG_SET, STATUS, LIGHT);
    run(p220());
    EXPECT_TRUE(saids.empty());
}

TEST_F(TimerTest, TheOpenPacketIsTakenThenLost)
{
    bitmod(FLAG_SET, DARK_PLACE, CALM);
    put(OPEN_PACKET, PASSAGE);
    value[PACKET_NIBBLED] = 1;
    rseed = seed_giving({{100, 80}});
    run(p536());
    EXPECT_EQ(location[OPEN_PACKET], HOLDING_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{PACKET_NIBBLED});
    // Also empties the draw record, so the final count of 0 covers just the second call: the loss
    // is certain, while the taking was drawn for.
    forget();
    run(p536());
    EXPECT_EQ(location[OPEN_PACKET], LIMBO);
    EXPECT_EQ(value[PENALTY], 5);
    EXPECT_TRUE(bitest(PROGRESS_FLAGS2, 12));
    EXPECT_EQ(draw_count(), 0);
}
