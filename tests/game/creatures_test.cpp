// The grey wyvern, its roost, the darkling, the pale shade, the firepot among
// creatures, and throws and blows at them.
#include "draws.h"
#include "harness.h"

namespace {

constexpr int OPEN_PLACE = HEREABOUTS;

// Every test starts in a lit open place with nothing counted in LOAD, CAPTOR_TIMER2 at -1 and LOOK
// as a command that neither throws nor attacks. Tests that need darkness, a load or another
// command change these after SetUp.
class CreaturesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playing_at(OPEN_PLACE);
        bitmod(FLAG_SET, STATUS, LIGHT);
        let(CAPACITY, 9);
        let(LOAD, 0);
        value[CAPTOR_TIMER2] = -1;
        command(LOOK);
    }

    // Sets only where the wyvern is and its state. CAPTOR_TIMER and the flags SEEN, EVENT_MARK and
    // PROTECTED keep their earlier values, so a test that depends on them sets them itself.
    void wyvern(int state)
    {
        put(CAPTOR, OPEN_PLACE);
        value[CAPTOR] = state;
    }
};

} // namespace

TEST_F(CreaturesTest, TheWyvernCarriesThePlayerOffAndDropsWhatTheyCarry)
{
    wyvern(0);
    put(GOBLET, CARRIED);
    put(LAMP, CARRIED);
    put(CORK_BELT, CARRIED);
    bitmod(FLAG_SET, CORK_BELT, WEARABLE);
    // Worn, not just carried: the belt stays with the player as the lamp does, while the goblet
    // falls where they stood.
    value[CORK_BELT] = WEARABLE_WORN;
    run(p383(num(0)));
    // The warning draw is made even for an unseen wyvern.
    ASSERT_GE(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 100);
    EXPECT_EQ(location[GOBLET], OPEN_PLACE);
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_EQ(location[CORK_BELT], CARRIED);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, WYVERN_SEIZES_YOU);
    // The goblet is the one thing dropped, and the qualifier is 1.
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(value[HERE], HATCH_CAVE);
    EXPECT_EQ(value[CAPTOR], CAPTOR_BROODING);
    EXPECT_TRUE(in_range(value[CAPTOR_TIMER], 5, 8));
    EXPECT_EQ(value[CAPTOR_TIMER2], -1);
    EXPECT_TRUE(ended());
}

TEST_F(CreaturesTest, TheWyvernWarnsOnce)
{
    wyvern(0);
    bitmod(FLAG_SET, CAPTOR, SEEN);
    // Picks a seed whose first draw from 100 gives 3, low enough for the warning. The wyvern must
    // also have been seen before; the unseen one in the test above seizes at once.
    rseed = seed_giving({{100, 3}});
    run(p383(num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_WARNS});
    EXPECT_TRUE(bitest(CAPTOR, EVENT_MARK));
    EXPECT_FALSE(ended());
    // Warned once, the next call captures whatever the draw.
    command(LOOK);
    // The draw is the same 3 that gave a warning before, so only EVENT_MARK, set by that warning,
    // can make the difference.
    rseed = seed_giving({{100, 3}});
    run(p383(num(0)));
    EXPECT_TRUE(said(WYVERN_SEIZES_YOU));
}

TEST_F(CreaturesTest, DriedMeatLyingHereCountsBelowNothing)
{
    wyvern(0);
    // The meat changes the outcome as well as the text: it is used up, the player ends at
    // DEEP_JUNCTION instead of the hatch cave, and the wyvern goes back to state 0.
    put(DRIED_MEAT, OPEN_PLACE);
    run(p383(num(0)));
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, WYVERN_SEIZES_YOU);
    EXPECT_EQ(saids[0].qualifier, -1); // said as variant 0
    EXPECT_EQ(location[DRIED_MEAT], OFFSTAGE);
    EXPECT_EQ(value[HERE], DEEP_JUNCTION);
    EXPECT_EQ(value[CAPTOR], 0);
}

TEST_F(CreaturesTest, TheWyvernByItsState)
{
    struct Case {
        int state;
        int timer;
        std::vector<int> first_said;
        int state_after;
        int here_after;
    };
    // State 1 depends on the timer: at 3 the player is dropped in the roost again, at 0 they are
    // devoured and the state returns to 0. From state 2 on the player stays where they are and the
    // state does not change.
    const Case cases[] = {
        {1, 3, {WYVERN_SEIZES_YOU, WYVERN_DROPS_YOU_IN_ROOST}, 1, HATCH_CAVE},
        {1, 0, {WYVERN_SEIZES_YOU, WYVERN_DEVOURS_YOU}, 0, OPEN_PLACE},
        {2, 0, {}, 2, OPEN_PLACE},
        {3, 0, {}, 3, OPEN_PLACE},
        {4, 0, {}, 4, OPEN_PLACE},
        {5, 0, {}, 5, OPEN_PLACE}, // no scene without a new arrival
        {6, 0, {}, 6, OPEN_PLACE},
    };
    for (const Case& c : cases) {
        playing_at(OPEN_PLACE);
        wyvern(c.state);
        value[CAPTOR_TIMER] = c.timer;
        command(LOOK);
        run(p383(num(0)));
        std::vector<int> got = said_refnos();
        // Only the opening messages are compared. The record is cut to the length of first_said,
        // and the min keeps a shorter record from being padded with zeros.
        got.resize(std::min(got.size(), c.first_said.size()));
        EXPECT_EQ(got, c.first_said) << c.state;
        EXPECT_EQ(value[CAPTOR], c.state_after) << c.state;
        EXPECT_EQ(value[HERE], c.here_after) << c.state;
        // The quiet states must not draw at all, as a draw would shift every later random result
        // of the game.
        if (c.state >= 2) {
            EXPECT_EQ(draw_count(), 0) << c.state;
        }
    }
}

TEST_F(CreaturesTest, TheMoonstoneSoothesAndTheSilkLureTames)
{
    wyvern(4);
    put(MOONSTONE, CARRIED);
    run(p383(num(0)));
    // The moonstone does not prevent the seizure; it soothes the wyvern after it, leaves the
    // player's hands and starts a long timer of 40 to 60.
    EXPECT_EQ(value[CAPTOR], CAPTOR_HOLDS_MOONSTONE);
    EXPECT_TRUE(in_range(value[CAPTOR_TIMER], 40, 60));
    EXPECT_EQ(location[MOONSTONE], OFFSTAGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WYVERN_SEIZES_YOU, WYVERN_SOOTHED}));

    wyvern(0);
    put(SILK_LURE, CARRIED);
    // The mark is set beforehand so that its clearing can be seen. A warned wyvern would otherwise
    // seize the player, so this also shows that the lure is tried before the capture.
    bitmod(FLAG_SET, CAPTOR, EVENT_MARK);
    command(LOOK);
    run(p383(num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_TAMED});
    EXPECT_EQ(value[CAPTOR], CAPTOR_TAME);
    EXPECT_EQ(location[CAPTOR], OLD_WALL);
    EXPECT_EQ(location[WYVERN_SCALE], OPEN_PLACE);
    EXPECT_EQ(location[SILK_LURE], LIMBO);
    EXPECT_FALSE(bitest(CAPTOR, EVENT_MARK));
    EXPECT_FALSE(bitest(OLD_WALL, VISITED));
    // Taming is settled before the warning draw, which a wyvern in state 0 otherwise makes.
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(CreaturesTest, TheTamedWyvernsSceneWithTheSkystone)
{
    for (const int mode : {0, 1}) {
        wyvern(5);
        // PROTECTED marks the tamed wyvern as newly arrived, and without it state 5 plays no
        // scene. The scene clears the flag in both modes, so each pass has to set it again.
        bitmod(FLAG_SET, CAPTOR, PROTECTED);
        put(TELEPORTER, CARRIED);
        bitmod(FLAG_SET, HARNESS, SEEN);
        value[CAPTOR_MEMO] = -1;
        command(LOOK);
        run(p383(num(mode)));
        EXPECT_FALSE(bitest(CAPTOR, PROTECTED)) << mode;
        // In mode 1 the wyvern only eyes the stone and stays tame. In mode 0 the meeting takes
        // place: the state moves on to CAPTOR_CONTENT and the memo goes from -1 to 0.
        if (mode == 1) {
            EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_EYES_SKYSTONE});
            EXPECT_EQ(value[CAPTOR], CAPTOR_TAME);
        } else {
            EXPECT_EQ(said_refnos(), std::vector<int>{WYVERN_MEETS_SKYSTONE});
            EXPECT_EQ(value[CAPTOR], CAPTOR_CONTENT);
            EXPECT_EQ(value[CAPTOR_MEMO], 0);
        }
    }
}

TEST_F(CreaturesTest, TheTamedWyvernGivesItsWaterskinToTheBeltWearer)
{
    wyvern(5);
    bitmod(FLAG_SET, CAPTOR, PROTECTED);
    put(CORK_BELT, CARRIED);
    value[CORK_BELT] = WEARABLE_WORN;
    // The skin starts out of play, so finding it carried and full of mead shows that the scene
    // produced it. The gift does not end the turn, whereas the flight below does.
    put(CONTAINER136, OFFSTAGE);
    run(p383(num(0)));
    EXPECT_EQ(said_refnos(), (std::vector<int>{WYVERN_SHOWS_SPRING, WYVERN_GIVES_SKIN}));
    EXPECT_EQ(location[CONTAINER136], CARRIED);
    EXPECT_EQ(value[CONTAINER136], VESSEL_MEAD);
    EXPECT_FALSE(ended());

    // Without the belt it flies the player off along the wall.
    wyvern(5);
    bitmod(FLAG_SET, CAPTOR, PROTECTED);
    // The belt is still carried but no longer worn, and it is the wearing that decides.
    value[CORK_BELT] = 0;
    command(LOOK);
    run(p383(num(0)));
    EXPECT_EQ(value[HERE], MOORS_EDGE_3);
    EXPECT_TRUE(ended());
}

TEST_F(CreaturesTest, TheRoostsSurvivalChanceShrinksButNeverBelowTenPercent)
{
    struct Case {
        int timer;
        int draw;
        bool survives;
    };
    // The pairs sit on either side of the limit, a draw below the chance surviving. They fit a
    // chance of 90 plus ten times the timer: 90 at 0 and 40 at -5. At -20 that would be -110, and
    // the floor of 10 holds instead.
    const Case cases[] = {
        {0, 89, true}, {0, 90, false}, {-5, 39, true}, {-5, 40, false}, {-20, 9, true}, {-20, 10, false},
    };
    for (const Case& c : cases) {
        playing_at(HATCH_CAVE);
        value[CAPTOR] = CAPTOR_BROODING;
        value[CAPTOR_TIMER] = c.timer;
        command(LOOK);
        rseed = seed_giving({{100, c.draw}});
        run(p243());
        EXPECT_EQ(said(WYVERN_CIRCLES_ROOST), c.survives) << c.timer << " " << c.draw;
        // A survivor stays in the cave with the wyvern back in state 1. Otherwise the state
        // becomes 0 and the player is at the roost.
        EXPECT_EQ(value[CAPTOR], c.survives ? 1 : 0);
        EXPECT_EQ(value[HERE], c.survives ? HATCH_CAVE : ROOST);
    }
}

TEST_F(CreaturesTest, TheRoostWaitsWhileTheWyvernIsPatient)
{
    playing_at(HATCH_CAVE);
    value[CAPTOR] = CAPTOR_BROODING;
    // While this timer is above zero nothing is drawn for survival. The second timer, at 1, runs
    // out in this call: the distant light is shown and the timer goes to -1.
    value[CAPTOR_TIMER] = 2;
    value[CAPTOR_TIMER2] = 1;
    run(p243());
    EXPECT_EQ(said_refnos(), std::vector<int>{LIGHT_SEEN_FROM_ROOST});
    EXPECT_TRUE(bitest(DISTANT_LIGHT, SEEN));
    EXPECT_EQ(value[CAPTOR_TIMER2], -1);
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(CreaturesTest, TheDarklingFleesToALikelyPlaceOrWhereItWasMet)
{
    // Every place within three of here is lit: back where it was met, and
    // when that is here, to the other end of the chain.
    let_ref(HERE, LOWER_CHAIN_HOLE);
    // Lit places are no refuge for the darkling, so lighting all seven, three on each side and the
    // middle one, makes any drawn distance fail and forces the fallback.
    for (int p = LOWER_CHAIN_HOLE - 3; p <= LOWER_CHAIN_HOLE + 3; ++p)
        bitmod(FLAG_SET, p, LIT);
    let_ref(FLEE_PLACE, LOWER_CHAIN_HOLE);
    put(DARKLING, LOWER_CHAIN_HOLE);
    run(p659());
    EXPECT_EQ(location[DARKLING], CHAIN_HOLE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DARKLING_FLEES_LIGHT, BLANK_LINE}));
    EXPECT_EQ(draw_count(), 2);
}

TEST_F(CreaturesTest, TheDarklingNeverFleesOutOfThePlaces)
{
    // Below the first place lie objects: no place for the darkling.
    let_ref(HERE, START_PLACE);
    let_ref(FLEE_PLACE, CHAIN_HOLE);
    put(DARKLING, START_PLACE);
    // Fleeing takes one draw from 3 and one from 100. These values point below START_PLACE, so the
    // darkling must go to FLEE_PLACE instead.
    rseed = seed_giving({{3, 2}, {100, 50}});
    run(p659());
    EXPECT_EQ(location[DARKLING], CHAIN_HOLE);
}

TEST_F(CreaturesTest, TheShadeGrowsAndTheSeventhMeetingKills)
{
    put(SHADE, OPEN_PLACE);
    // A value of 5 stands for five meetings already past. The first call is the sixth, which holds
    // the player fast but lets them live; the second is the seventh and ends in the question about
    // resurrection.
    value[SHADE] = 5;
    run(p392());
    EXPECT_EQ(value[SHADE], SHADE_HOLDS_FAST);
    EXPECT_FALSE(ended());
    run(p392());
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(CreaturesTest, TheFirepotAmongCreatures)
{
    put(SHADE, OPEN_PLACE);
    put(FIREPOT, CARRIED);
    run(p73());
    EXPECT_EQ(location[FIREPOT], LIMBO);
    EXPECT_EQ(location[SHADE], OFFSTAGE); // it follows no more
    EXPECT_EQ(said_refnos(), (std::vector<int>{FIREPOT_BURSTS, FIRE_AND_CREATURE}));
    EXPECT_EQ(saids[1].qualifier, 9);

    // The murklings flee, to come again: their size is kept.
    put(SHADE, OFFSTAGE);
    put(BAND, OPEN_PLACE);
    value[BAND] = 3;
    value[BAND_SIZE] = 6;
    command(LOOK);
    // The firepot went to LIMBO in the first burst and is not put back in hand: p73 does not ask
    // whether it is carried.
    run(p73());
    EXPECT_EQ(said_refnos(), (std::vector<int>{FIREPOT_BURSTS, BLANK_LINE, MURKLINGS_FLEE_FIRE}));
    // Only the number of murklings here drops to 0. BAND_SIZE stays at 6, from which they can
    // return.
    EXPECT_EQ(value[BAND], 0);
    EXPECT_EQ(value[BAND_SIZE], 6);
    EXPECT_TRUE(ended());
}

TEST_F(CreaturesTest, AThrowAtNoCreatureLeavesTheThrowToTheVerb)
{
    put(GOBLET, CARRIED);
    command(THROW, GOBLET);
    // Without a creature here, a throw is left wholly to the verb: the goblet stays in hand and
    // the turn is open. An ATTACK in the same situation is answered here.
    run(p910());
    EXPECT_EQ(location[GOBLET], CARRIED);
    EXPECT_FALSE(ended());
    command(ATTACK, GOBLET);
    run(p910());
    EXPECT_TRUE(ended());
}

TEST_F(CreaturesTest, AThrowAtTheMurklingsAndItsBonus)
{
    // A band of three and no free hands: 75; 15 more when the spear or a
    // wave is named, but not both.
    let(LOAD, 9);
    struct Case {
        int w1, w2;
        int draw; // the hit draw: just below the chance
    };
    // Throwing the spear has one of the two grounds for the bonus, so the chance is 75 + 15 = 90
    // and a draw of 89 still hits. Waving the spear has both, which cancels the bonus, and the
    // goblet has neither; for these the chance is 75 and 74 is the highest draw that hits.
    const Case cases[] = {{THROW, SPEAR, 89}, {WAVE, SPEAR, 74}, {THROW, GOBLET, 74}};
    for (const Case& c : cases) {
        // A hit takes one murkling away and a throw may move the weapon, so band and weapons are
        // set afresh for each row.
        put(BAND, OPEN_PLACE);
        value[BAND] = 3;
        value[BAND_SIZE] = 5;
        put(SPEAR, CARRIED);
        put(GOBLET, CARRIED);
        command(c.w1, c.w2);
        // The first draw decides the hit; the second serves the draw that follows a hit.
        rseed = seed_giving({{100, c.draw}, {100, 50}});
        run(p910());
        EXPECT_EQ(said_refnos(), std::vector<int>{MURKLING_HIT}) << c.w1 << " " << c.w2;
        EXPECT_EQ(value[BAND], 2);
        EXPECT_EQ(value[ATTACK_CHANCE], 100);
        EXPECT_EQ(value[DODGE_BASE], 0);
        EXPECT_TRUE(ended());
    }
    // Without the bonus a draw of 75 misses.
    put(BAND, OPEN_PLACE);
    value[BAND] = 3;
    put(GOBLET, CARRIED);
    command(THROW, GOBLET);
    rseed = seed_giving({{100, 75}});
    run(p910());
    EXPECT_EQ(said_refnos(), std::vector<int>{MURKLING_DODGES});
}

TEST_F(CreaturesTest, TheWolfIsDrivenOffByAPlainThrow)
{
    playing_at(WOLF_RUN);
    bitmod(FLAG_SET, WOLF_RUN, HINTABLE);
    // Set so that its clearing can be checked: once the wolf is gone, the place no longer keeps
    // the band out.
    bitmod(FLAG_SET, WOLF_RUN, NO_BAND);
    put(WOLF, WOLF_RUN);
    put(GOBLET, CARRIED);
    command(THROW, GOBLET);
    run(p910());
    EXPECT_EQ(said_refnos(), std::vector<int>{WOLF_DRIVEN_OFF});
    EXPECT_EQ(location[WOLF], LIMBO);
    // Driving the wolf off brings the sword to light here, beside the goblet that was thrown.
    EXPECT_EQ(location[SWORD], WOLF_RUN);
    EXPECT_EQ(location[GOBLET], WOLF_RUN);
    EXPECT_FALSE(bitest(WOLF_RUN, NO_BAND));

    // A blade thrown: the dirk's own variant.
    put(WOLF, WOLF_RUN);
    put(DIRK, CARRIED);
    command(THROW, DIRK);
    run(p910());
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, WOLF_SPRINGS_AT_BLADE);
    // The variant is stored as the value of the text itself, and the dirk selects 1.
    EXPECT_EQ(value[WOLF_SPRINGS_AT_BLADE], 1);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(CreaturesTest, ANotCarriedObjectIsRefused)
{
    put(GOBLET, OPEN_PLACE);
    command(THROW, GOBLET);
    run(p910());
    // The refusal ends the turn, so the verb does not go on to handle a goblet that is only lying
    // here.
    EXPECT_TRUE(ended());
    EXPECT_EQ(location[GOBLET], OPEN_PLACE);
}

TEST_F(CreaturesTest, TheDarklingInTheDarkFightsTheSpinner)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    put(SPINNER, OPEN_PLACE);
    // The darkling starts elsewhere. The attack brings it here and keeps the place it came from in
    // FLEE_PLACE, to which p659 can later send it back.
    put(DARKLING, CHAIN_HOLE);
    value[SPEAR] = SPEAR_AT_SPINNER;
    run(p658(num(100), num(100)));
    // With the spinner near no chance is drawn.
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(said_refnos(), std::vector<int>{DARKLING_ATTACKS});
    EXPECT_EQ(location[SPINNER], LIMBO);
    EXPECT_EQ(value[COCOON], COCOON_SLIT_OPEN);
    EXPECT_TRUE(bitest(SILK_LURE, SEEN));
    // The spear was held in the spinner's web; with the spinner gone its state returns to 0.
    EXPECT_EQ(value[SPEAR], 0);
    EXPECT_EQ(value[FLEE_PLACE], CHAIN_HOLE);
    EXPECT_EQ(location[DARKLING], OPEN_PLACE);
    EXPECT_TRUE(ended());
}

TEST_F(CreaturesTest, TheDarklingMayNotBeThereAtAll)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    // The first argument is the chance in a hundred that the darkling is not here at all: at 50, a
    // draw of 49 means absent and 50 means present. The second is then drawn against for its only
    // being heard, so a draw of 0 is just enough for a chance of 1.
    rseed = seed_giving({{100, 49}});
    run(p658(num(50), num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{DARKLING_NOT_HERE});
    rseed = seed_giving({{100, 50}, {100, 0}});
    command(LOOK);
    run(p658(num(50), num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{DARKLING_HEARD});
    // In the light it keeps away.
    bitmod(FLAG_SET, STATUS, LIGHT);
    command(LOOK);
    // Both chances are 0, so it is the light alone that keeps the darkling from attacking.
    run(p658(num(0), num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{DARKLING_HIDES});
}
