// The pendulum's sweep, the rising brew, the stalker, the cork belt, the
// firepot dropped, stamina, drinking and resting.
#include "draws.h"
#include "harness.h"

namespace {

// Puts each test in the Middle Hall with light, an empty load and LOOK as the command, so that
// whatever is said or drawn comes from the one hazard the test sets up.
class HazardsTest : public GameTest {
protected:
    void SetUp() override
    {
        // Must come first: it zeroes the world and would wipe out everything set below.
        GameTest::SetUp();
        playing_at(MIDDLE_HALL);
        bitmod(FLAG_SET, STATUS, LIGHT);
        let(CAPACITY, 9);
        let(LOAD, 0);
        command(LOOK);
    }

    // Sets the three values that the lever leaves behind, as the first test checks them, but with
    // a chosen state of the pendulum and without running p529.
    void swinging(int state)
    {
        value[PENDULUM] = state;
        value[SHUTTER] = SHUTTER_LOOSE;
        value[HOARD_GATE] = HOARD_GATE_DARK;
    }
};

} // namespace

TEST_F(HazardsTest, TheLeverSetsThePendulumSwinging)
{
    // The world starts zeroed, so without these marks the check on MIDDLE_HALL below would pass
    // even if p529 cleared nothing.
    for (int p = 467; p <= 479; ++p)
        bitmod(FLAG_SET, p, VISITED);
    run(p529());
    EXPECT_EQ(said_refnos(), std::vector<int>{PENDULUM_SET_GOING});
    EXPECT_EQ(value[PENDULUM], 10);
    EXPECT_EQ(value[SHUTTER], SHUTTER_LOOSE);
    EXPECT_EQ(value[HOARD_GATE], HOARD_GATE_DARK);
    EXPECT_FALSE(bitest(MIDDLE_HALL, VISITED));
    command(LOOK);
    run(p529());
    EXPECT_EQ(said_refnos(), std::vector<int>{LEVER_WONT_MOVE});
}

TEST_F(HazardsTest, ThePendulumWarnsOnce)
{
    // Above 8 no warning and no draw.
    swinging(10);
    run(p24());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_TRUE(saids.empty());
    // From 4 down the warning is certain, inside the halls with its advice.
    swinging(5);
    // p24 counts down before it decides: 5 becomes 4, where the warning is certain, and the second
    // call takes it to 3 in silence, because bit 7 of EVENT_FLAGS now records that the warning was
    // given.
    run(p24());
    EXPECT_EQ(said_refnos(), (std::vector<int>{PENDULUM_CREAKS, GET_OUT_OF_THE_HALLS}));
    EXPECT_TRUE(bitest(EVENT_FLAGS, 7));
    forget();
    run(p24());
    EXPECT_EQ(value[PENDULUM], 3);
    EXPECT_EQ(draw_count(), 0);
    EXPECT_TRUE(saids.empty());
}

TEST_F(HazardsTest, TheWarningComesByChanceFartherOff)
{
    // 19 and 20 lie on either side of the limit, which makes the chance 20 in 100. Outside the
    // halls the creak comes without the advice to get out.
    for (const int d : {19, 20}) {
        swinging(8);
        // The round with 19 gives the warning and sets this bit. Left set, it would keep the round
        // with 20 silent whatever was drawn.
        bitmod(FLAG_CLEAR, EVENT_FLAGS, 7);
        let_ref(HERE, DEEP_JUNCTION); // outside the halls
        forget();
        rseed = seed_giving({{100, d}});
        run(p24());
        EXPECT_EQ(said_refnos() == std::vector<int>{PENDULUM_CREAKS}, d < 20) << d;
    }
}

TEST_F(HazardsTest, TheStrikeAtTheEntranceIsSurvived)
{
    playing_at(MURKLING_HALLS_1);
    swinging(2);
    // Marks the warning as already given, so that only the strike's own texts are recorded.
    bitmod(FLAG_SET, EVENT_FLAGS, 7);
    put(GOBLET, CARRIED);
    bitmod(FLAG_SET, GOBLET, TREASURE);
    put(ROPE, CARRIED);
    run(p24());
    // The treasure goes to the Hoard, while the plain rope lands where the player is thrown.
    EXPECT_EQ(location[GOBLET], HOARD);
    EXPECT_EQ(location[ROPE], SLUICES_12);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BLANK_LINE, PENDULUM_THROWS_YOU_CLEAR}));
    EXPECT_EQ(saids[1].qualifier, 3);
    EXPECT_EQ(value[HERE], SLUICES_12);
    EXPECT_EQ(value[SHUTTER], SHUTTER_FAST);
    EXPECT_NE(value[QUESTION], Q_RESURRECT);
    EXPECT_TRUE(ended());
}

TEST_F(HazardsTest, TheStrikeInTheHallsKills)
{
    swinging(2);
    bitmod(FLAG_SET, EVENT_FLAGS, 7);
    run(p24());
    // An ASSERT, because the next line reads saids[1] and must not run on a shorter record.
    ASSERT_GE(saids.size(), 3u);
    EXPECT_EQ(saids[1].refno, PENDULUM_SWEEPS_HALL);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(HazardsTest, AStrikeOutsideTheHallsLeavesTheShutterArmed)
{
    let_ref(HERE, DEEP_JUNCTION);
    swinging(2);
    bitmod(FLAG_SET, EVENT_FLAGS, 7);
    run(p24());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[SHUTTER], SHUTTER_LOOSE);
    EXPECT_EQ(value[HOARD_GATE], HOARD_GATE_DARK);
    EXPECT_EQ(value[MURKLING_HALLS_11], 0);
    EXPECT_FALSE(ended());
}

TEST_F(HazardsTest, TheBrewRisesAndFallsButNeverBelowOne)
{
    playing_at(VAT_GALLERY);
    value[COUNTDOWN_TURNS] = 0;
    rseed = seed_giving({{100, 39}});
    run(p690());
    EXPECT_EQ(value[COUNTDOWN_TURNS], 1);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BLANK_LINE, BREW_RISES}));
    // The qualifier is the refno COUNTDOWN_TURNS itself, not the level of 1 stored there.
    EXPECT_EQ(saids[1].qualifier, COUNTDOWN_TURNS);
    EXPECT_FALSE(ended());
}

TEST_F(HazardsTest, TheBrewDrownsAtSevenAndTheVatsSayEight)
{
    for (const int place : {VAT_GALLERY, BREWHOUSE_14}) {
        // Also resets QUESTION, so that the Q_RESURRECT checked in the second round cannot be left
        // over from the first death.
        playing_at(place);
        value[COUNTDOWN_TURNS] = 6;
        put(DRIED_MEAT, CARRIED);
        command(LOOK);
        rseed = seed_giving({{100, 40}});
        run(p690());
        // From 6, the same draw of 40 leads to 7 in BREWHOUSE_14 but to 8 in the gallery, and the
        // player drowns in both.
        EXPECT_EQ(value[COUNTDOWN_TURNS], place == VAT_GALLERY ? 8 : 7);
        EXPECT_EQ(location[DRIED_MEAT], OFFSTAGE);
        EXPECT_EQ(value[HERE], DROWNING_POOL);
        EXPECT_EQ(value[QUESTION], Q_RESURRECT) << place;
    }
}

TEST_F(HazardsTest, TheStalkerArrivesAndKills)
{
    // Three states are tried: at 15 the stalker comes to the player's place and is announced, at
    // 17 it kills, and at 0 nothing is said.
    value[STALKER] = 15;
    run(p848());
    EXPECT_EQ(location[STALKER], MIDDLE_HALL);
    EXPECT_EQ(said_refnos(), std::vector<int>{STALKER_NEARS});
    value[STALKER] = 17;
    command(LOOK);
    run(p848());
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    value[STALKER] = 0;
    command(LOOK);
    run(p848());
    EXPECT_TRUE(saids.empty());
}

TEST_F(HazardsTest, TheCorkBeltGivesWay)
{
    put(CORK_BELT, CARRIED);
    value[CORK_BELT] = WEARABLE_WORN;
    value[WEAR_TIMER] = 5;
    run(p549());
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELT_CREAKS, BELT_LOOSENS}));
    value[WEAR_TIMER] = 1;
    forget();
    run(p549());
    EXPECT_EQ(said_refnos(), std::vector<int>{BELT_FALLS_APART});
    EXPECT_EQ(location[CORK_BELT], LIMBO);
}

TEST_F(HazardsTest, TheFirepotGrowsTouchierWithEveryDrop)
{
    struct Case {
        int state;
        int draw;
        bool bursts;
    };
    // The seventh drop risks 1%, the sixteenth and later every time.
    const Case cases[] = {{5, 0, false}, {6, 0, true}, {6, 1, false}, {15, 99, true}, {16, 99, true}};
    for (const Case& c : cases) {
        put(FIREPOT, CARRIED);
        value[FIREPOT] = c.state;
        let_ref(DROP_PLACE, MIDDLE_HALL);
        value[QUESTION] = Q_NONE;
        command(DROP, FIREPOT);
        // Below state 6 no draw is expected, so the draw given for state 5 is never used. At state
        // 6 a draw of 0 bursts the pot and 1 does not; at 15 even 99 does.
        if (c.state >= 6)
            rseed = seed_giving({{100, c.draw}});
        run(p239());
        EXPECT_EQ(location[FIREPOT] == LIMBO, c.bursts) << c.state << " " << c.draw;
        // Each drop adds one up to 16: 5 becomes 6, 15 becomes 16, and 16 stays.
        EXPECT_EQ(value[FIREPOT], std::min(c.state + 1, 16));
        // The risk's draw (death draws more of its own).
        EXPECT_EQ(draw_count() > 0, c.state >= 6);
        if (c.state >= 6) {
            EXPECT_EQ(draws[0].n, 100);
        }
    }
}

TEST_F(HazardsTest, AFirepotDroppedElsewhereSmashes)
{
    put(FIREPOT, CARRIED);
    let_ref(DROP_PLACE, LIMBO);
    let_ref(DROP_TEXT, BLANK_LINE);
    run(p239());
    EXPECT_EQ(location[FIREPOT], LIMBO);
    // The record shows DROP_TEXT, the reference that was said, and not the BLANK_LINE it points
    // to.
    EXPECT_EQ(said_refnos(), (std::vector<int>{DROP_TEXT, FIREPOT_SMASHES_BELOW}));
    EXPECT_TRUE(ended());
}

// Naming the firepot in a drop while it lies elsewhere neither moves it nor
// breaks it, whether the drop would land here or below.
TEST_F(HazardsTest, AFirepotNotHeldIsLeftForTheDropToRefuse)
{
    for (const int drop_place : {MIDDLE_HALL, LIMBO}) {
        put(FIREPOT, MIDDLE_HALL);
        let_ref(DROP_PLACE, drop_place);
        command(DROP, FIREPOT);
        run(p239());
        EXPECT_EQ(location[FIREPOT], MIDDLE_HALL) << drop_place;
        EXPECT_TRUE(said_refnos().empty()) << drop_place;
        EXPECT_FALSE(ended()) << drop_place;
    }
}

// For a player not yet exhausted, the cost is a third of the load, rounded down, plus 4, doubled
// after a move. With load 6 that is 2 + 4 = 6, doubled to 12, so 500 becomes 488; the Drift makes
// it 24, leaving 476. In the fifth case exhaustion sets in, and stamina is set to 10 whatever was
// left of the 42.
TEST_F(HazardsTest, StaminaByFatigueLoadAndPlace)
{
    struct Case {
        int place;
        int fatigue;
        bool moved;
        int load;
        int stamina;
        int stamina_after;
        int fatigue_after;
        bool mark_after;
    };
    const Case cases[] = {
        {MIDDLE_HALL, 0, false, 0, 500, 496, 0, false},
        {MIDDLE_HALL, 0, true, 6, 500, 488, 0, false},  // (6 / 3 + 4) * 2
        {DRIFT_1, 0, true, 6, 500, 476, 0, false},      // twice in the Drift
        {MIDDLE_HALL, 0, true, 6, 150, 138, 1, false},  // tired
        {MIDDLE_HALL, 1, false, 3, 42, 10, 2, false},   // exhausted: (3 + 2) * 2
        {MIDDLE_HALL, 2, true, 5, 100, 95, 2, true},    // the mark is never cleared
        {DRIFT_1, 2, false, 5, 100, 98, 2, false},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        value[LIQUID120] = c.fatigue;
        // The value of LIQUID120 holds the fatigue and its mark says that the player moved. The
        // mark is written both ways because an earlier case may have left it set.
        bitmod(c.moved ? FLAG_SET : FLAG_CLEAR, LIQUID120, EVENT_MARK);
        let(LOAD, c.load);
        value[STAMINA] = c.stamina;
        command(LOOK);
        run(p835());
        EXPECT_EQ(value[STAMINA], c.stamina_after) << c.stamina;
        EXPECT_EQ(value[LIQUID120], c.fatigue_after) << c.stamina;
        EXPECT_EQ(bitest(LIQUID120, EVENT_MARK) != 0, c.mark_after) << c.stamina;
    }
}

TEST_F(HazardsTest, ExhaustionRunsOutInDeath)
{
    value[LIQUID120] = LIQUID120_EXHAUSTED;
    value[STAMINA] = 1;
    run(p835());
    EXPECT_EQ(saids[0].refno, DROP_DEAD_OF_EXHAUSTION);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(HazardsTest, ADrinkNeverLeavesMoreThan1800)
{
    // 1500 and the drink's 800 already make 2300, so the limit of 1800 shows whatever the extra
    // draw gives.
    value[STAMINA] = 1500;
    value[LIQUID120] = LIQUID120_TIRING;
    command(DRINK);
    run(p902(num(800), ref(DRINK_DEEP), num(0)));
    EXPECT_EQ(value[STAMINA], 1800);
    EXPECT_EQ(value[LIQUID120], 0);
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 300);
    EXPECT_TRUE(ended());
}

TEST_F(HazardsTest, ASipIsRefused)
{
    command(SIP);
    run(p902(num(800), ref(DRINK_DEEP), num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_SIPPING_WATER});
    // The refusal comes before the draw that a real drink makes.
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(HazardsTest, RestingAsksWhetherToRestOn)
{
    value[STAMINA] = 100;
    value[LIQUID120] = LIQUID120_EXHAUSTED;
    run(p122());
    EXPECT_EQ(said_refnos(), (std::vector<int>{YOU_REST, ASK_REST_LONGER}));
    EXPECT_EQ(value[QUESTION], Q_REST);
    // Starting from 100, the rest gives back between 600 and 750, so a range is checked and no
    // seed is needed.
    EXPECT_TRUE(in_range(value[STAMINA], 700, 850));
    EXPECT_EQ(value[LIQUID120], 0);
    EXPECT_TRUE(bitest(EVENT_FLAGS, 9));
    // Takes away the pending Q_REST, so that the second rest begins as a fresh command. It is then
    // told with REST_AGAIN in place of YOU_REST.
    value[QUESTION] = Q_NONE;
    command(LOOK);
    run(p122());
    EXPECT_EQ(said_refnos(), (std::vector<int>{REST_AGAIN, ASK_REST_LONGER}));
    EXPECT_EQ(saids[1].qualifier, 2);
    playing_at(DEEP_JUNCTION);
    command(LOOK);
    run(p122());
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_REST_HERE});
}
