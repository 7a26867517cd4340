// Taking the objects with rules of their own, taking in the dark, and the
// final stage's fetching of far objects.
#include "draws.h"
#include "harness.h"

namespace {

class TakeRulesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
        playing_at(START_PLACE);
        value[CAPACITY] = 8;
        value[LOAD] = 0;
    }
};

} // namespace

TEST_F(TakeRulesTest, InTheDarkTheChanceOfAFallGrowsWithTheLoadAndNothingIsTaken)
{
    struct Case {
        int load;
        int draw;
        bool falls;
    };
    // 20% with the hands empty, 55% with one place left.
    const Case cases[] = {{0, 19, true}, {0, 20, false}, {7, 54, true}, {7, 55, false}};
    for (const Case& c : cases) {
        put(SAPPHIRE, START_PLACE);
        value[LOAD] = c.load;
        command(TAKE, SAPPHIRE);
        rseed = seed_giving({{100, c.draw}});
        run(p394());
        // One draw decides; a fall then dies, which draws for itself.
        ASSERT_GE(draw_count(), 1);
        EXPECT_EQ(draws.front().n, 100);
        EXPECT_EQ(draw_count() > 1, c.falls);
        EXPECT_EQ(saids.front().refno, c.falls ? FATAL_GROPE : GROPE_IN_VAIN) << c.load << " " << c.draw;
        EXPECT_EQ(saids.front().qualifier, ARG2);
        EXPECT_EQ(location[SAPPHIRE], START_PLACE);
    }
    // What cannot be taken anyway draws nothing.
    put(SAPPHIRE, CARRIED);
    command(TAKE, SAPPHIRE);
    run(p394());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_FALSE(ended());
    command(TAKE);
    run(p394());
    EXPECT_EQ(said_refnos(), std::vector<int>{TOO_DARK_TO_GATHER});
    EXPECT_EQ(last_said().qualifier, 0);
}

TEST_F(TakeRulesTest, TheTabletDrawsTheDoorsWordOnceAtItsFirstTake)
{
    const int words[] = {GORLAMITH, KORRIGAL, FENWAITH, ESKITH};
    for (int k = 0; k < 4; ++k) {
        put(JADE_TABLET, START_PLACE);
        value[JADE_TABLET] = 0;
        value[RUNED_DOOR] = RUNED_DOOR_UNSPOKEN;
        command(TAKE, JADE_TABLET);
        rseed = seed_giving({{4, k}});
        run(p377());
        EXPECT_EQ(draw_count(), 1);
        EXPECT_EQ(value[MAGIC_WORD], words[k]);
        EXPECT_EQ(typeword(MAGIC_WORD), REF);
        EXPECT_EQ(said_refnos(), std::vector<int>{TABLET_REVEALS});
        EXPECT_EQ(last_said().qualifier, MAGIC_WORD);
        EXPECT_EQ(location[JADE_TABLET], CARRIED);
        EXPECT_EQ(location[MINE_CART], LIMBO);
    }
    // Taken again it is in state 1: the general take deals with it.
    put(JADE_TABLET, START_PLACE);
    command(TAKE, JADE_TABLET);
    run(p377());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_FALSE(ended());
}

TEST_F(TakeRulesTest, AFullPackDropsTheRestOfTheLine)
{
    value[LOAD] = 8;
    put(SPHERE, START_PLACE);
    command(TAKE, SPHERE);
    run(p376());
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_ROOM});
    EXPECT_EQ(location[SPHERE], START_PLACE);

    put(CAGE, START_PLACE);
    command(TAKE, CAGE);
    run(p374());
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_ROOM});
    EXPECT_TRUE(ended());
    EXPECT_EQ(location[CAGE], START_PLACE);

    // The salamander fits whatever the load.
    put(SALAMANDER, START_PLACE);
    value[SALAMANDER] = SALAMANDER_GLOWING;
    command(TAKE, SALAMANDER);
    run(p372());
    EXPECT_EQ(said_refnos(), std::vector<int>{SALAMANDER_TAKEN});
    EXPECT_EQ(location[SALAMANDER], CARRIED);
}

TEST_F(TakeRulesTest, TheCageComesWithItsNewt)
{
    put(CAGE, START_PLACE);
    put(NEWT, START_PLACE);
    value[NEWT] = NEWT_CAGED;
    value[PHASE] = PH_FINAL;
    command(TAKE, CAGE);
    run(p374());
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, CAGE_WITH_NEWT}));
    EXPECT_EQ(location[NEWT], CARRIED);
    EXPECT_TRUE(all_of({bitest(CAGE, PICKED), bitest(NEWT, PICKED)}));
}

TEST_F(TakeRulesTest, TheGlowPearlOnceLaidDownStaysWhereItIs)
{
    put(GLOW_PEARL, START_PLACE);
    value[GLOW_PEARL] = GLOW_PEARL_SPENT;
    command(TAKE, GLOW_PEARL);
    run(p379());
    EXPECT_EQ(said_refnos(), std::vector<int>{GLOW_PEARL_WONT_COME});
    EXPECT_EQ(location[GLOW_PEARL], START_PLACE);
}

TEST_F(TakeRulesTest, TheHermitGoesOnlyAtTheFourthWrongWay)
{
    put(HERMIT, HERMITS_FIRE);
    const std::vector<std::vector<int>> replies = {
        {HERMIT_GRUMBLES}, {HERMIT_GRUMBLES, HERMIT_WARNS}, {HERMIT_GRUMBLES}, {HERMIT_LEAVES}};
    for (const auto& r : replies) {
        command(DIR1);
        run(p872());
        EXPECT_EQ(said_refnos(), r);
        EXPECT_TRUE(ended());
    }
    EXPECT_EQ(location[HERMIT], LIMBO);
    command(DIR1);
    run(p872());
    EXPECT_EQ(said_refnos(), std::vector<int>{HERMIT_GRUMBLES});
}

TEST_F(TakeRulesTest, TheFinalStageFetchesAReachableThingAndTakesItBackUnlessKept)
{
    value[PHASE] = PH_FINAL;
    playing_at(FINAL_PLACE);
    value[PHASE] = PH_FINAL;
    put(DRIED_MEAT, HOARD);
    bitmod(FLAG_SET, DRIED_MEAT, EVENT_MARK);

    // Not reachable from the hermit's fire.
    let_ref(HERE, HERMITS_FIRE);
    command(TAKE, DRIED_MEAT);
    run(p805());
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});

    // A full load refuses and leaves it where it was.
    let_ref(HERE, FINAL_PLACE);
    value[LOAD] = 8;
    command(TAKE, DRIED_MEAT);
    run(p805());
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_ROOM});
    EXPECT_EQ(location[DRIED_MEAT], HOARD);
    EXPECT_FALSE(bitest(DRIED_MEAT, PICKED));

    // A take brings it here, marked, for the verb to take.
    value[LOAD] = 0;
    command(TAKE, DRIED_MEAT);
    run(p805());
    EXPECT_FALSE(ended());
    EXPECT_EQ(location[DRIED_MEAT], FINAL_PLACE);
    EXPECT_EQ(value[FETCHED_OBJ], DRIED_MEAT);
    EXPECT_TRUE(bitest(DRIED_MEAT, PICKED));

    // Left lying, it is back at the hoard at the start of the next turn.
    run(p809());
    EXPECT_EQ(location[DRIED_MEAT], HOARD);

    // Fetched for a take once, it does not come again.
    command(TAKE, DRIED_MEAT);
    run(p805());
    EXPECT_EQ(said_refnos(), std::vector<int>{FETCHED_ALREADY});

    // Another verb still brings it; carried by then, it stays.
    command(LOOK, DRIED_MEAT);
    run(p805());
    EXPECT_EQ(location[DRIED_MEAT], FINAL_PLACE);
    put(DRIED_MEAT, CARRIED);
    run(p809());
    EXPECT_EQ(location[DRIED_MEAT], CARRIED);
}

TEST_F(TakeRulesTest, TheRopeTakenInTheFinalStageLeavesTheAcknowledgementPlainAgain)
{
    value[PHASE] = PH_FINAL;
    let_ref(HERE, HERMITS_FIRE);
    put(ROPE, HOARD);
    put(FORK, LIMBO);
    value[ROPE] = ROPE_TIED;
    command(TAKE, FORK);
    run(p729());
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    EXPECT_EQ(saids[1].variant, 1);
    EXPECT_EQ(location[ROPE], CARRIED);
    // A later acknowledgement that does not choose its wording reads plainly.
    EXPECT_EQ(value[DONE_TO_OBJECT], 0);

    // Seen once, it is not fetched a second time.
    put(ROPE, HOARD);
    command(TAKE, FORK);
    run(p729());
    EXPECT_EQ(said_refnos(), std::vector<int>{FETCHED_ALREADY});

    // Dropped, it lies here; the fork carried lets the drop verb act.
    put(ROPE, CARRIED);
    command(DROP, FORK);
    run(p729());
    EXPECT_EQ(location[ROPE], HERMITS_FIRE);
    EXPECT_EQ(saids[1].variant, 0);
    put(FORK, CARRIED);
    let(FETCHED_OBJ, 5);
    command(DROP, FORK);
    run(p729());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[FETCHED_OBJ], 0);
}
