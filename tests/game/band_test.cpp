// The murklings and the Rook: attacks, the collection sweep, members leaving
// with their loot, a member arriving, and the Rook's visits.
#include "draws.h"
#include "harness.h"

namespace {

// A place of play that is neither calm nor band-free nor a maze.
constexpr int OPEN_PLACE = HEREABOUTS;
// Lies away from the player, so the sweep may take what is put here; the same goblet at OPEN_PLACE
// is left alone.
constexpr int AWAY_PLACE = PASSAGE;

// Sets the common ground for the band and the Rook: a lit, open place, an unburdened player and a
// band size of 4. The worked chances below rest on these numbers, so a change in SetUp() shifts
// the seeds and results that the tests expect.
class BandTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playing_at(OPEN_PLACE);
        // Without light the band makes no draw at all, so the attack tests need this bit before
        // p245() runs.
        bitmod(FLAG_SET, STATUS, LIGHT);
        let(CAPACITY, 9);
        let(LOAD, 0);
        value[BAND_SIZE] = 4;
    }

    // The band is a single object whose value counts the members present. BAND_SIZE is a separate
    // number, and p517() can lower one without the other.
    void band_here(int members)
    {
        put(BAND, OPEN_PLACE);
        value[BAND] = members;
    }

    // An object the band can see and take, lying at a place.
    void lying(int object, int place)
    {
        put(object, place);
        bitmod(FLAG_SET, object, PORTABLE);
        bitmod(FLAG_SET, object, SEEN);
    }
};

} // namespace

// A band of n draws from n + 2 numbers. One member draws from 3, where 0 and 1 pass quietly and 2
// brings the attack.
TEST_F(BandTest, ABandOfOneAttacksInOneDrawOfThree)
{
    band_here(1);
    for (const int d : {0, 1}) {
        command(LOOK);
        rseed = seed_giving({{3, d}});
        run(p245());
        EXPECT_TRUE(saids.empty()) << d;
        // Asserted, not expected, so that an empty log stops the test before draws[0] is read.
        ASSERT_EQ(draw_count(), 1);
        EXPECT_EQ(draws[0].n, 3);
    }
    command(LOOK);
    // At capacity 9 the chance works out as the base plus 80 less 5 for each unit of load: 25 + 80
    // - 45 = 60.
    value[DODGE_BASE] = 25;
    let(LOAD, 9); // a dodge chance of 60
    // The 2 starts the attack. A chance holds when its draw is below it, so 99 against 60 is no
    // dodge and the attack kills.
    rseed = seed_giving({{3, 2}, {100, 99}});
    run(p245());
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, MURKLINGS_ATTACK);
    // The qualifier carries the number of attackers into the text.
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(saids[1].refno, MURKLINGS_KILL);
}

// The light is checked before the draw: with five members here, darkness still leaves the random
// sequence untouched.
TEST_F(BandTest, NoAttackInTheDark)
{
    band_here(5);
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    run(p245());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_TRUE(saids.empty());
}

TEST_F(BandTest, TheDodgeChanceIsSharedOutAndTruncatedTowardZero)
{
    struct Case {
        int dodge, load;
        bool provoked;
        int attackers;
        int result;
    };
    // At capacity 9 these rows fit base + 80 - 5 * load, less 20 when provoked, then divided by
    // the attackers. The first gives 25 + 80 - 15 = 90, and 90 / 4 = 22. The last gives 0 + 80 -
    // 100 - 20 = -40, and the negative quotient tells truncation (-13) from rounding down (-14).
    const Case cases[] = {
        {25, 3, false, 4, 22}, // 90 / 4
        {25, 3, true, 4, 17},  // 70 / 4
        {50, 0, false, 1, 130},
        {0, 20, true, 3, -13}, // -40 / 3
    };
    for (const Case& c : cases) {
        band_here(c.attackers);
        // p245() writes the shared-out chance back into DODGE_BASE, so the base has to be set
        // again on each pass.
        value[DODGE_BASE] = c.dodge;
        let(LOAD, c.load);
        if (c.provoked)
            bitmod(FLAG_SET, BAND, EVENT_MARK2);
        else
            bitmod(FLAG_CLEAR, BAND, EVENT_MARK2);
        bitmod(FLAG_SET, BAND, EVENT_MARK); // the attack misses whatever the draw
        command(LOOK);
        // The highest number of the range starts the attack: four attackers draw from 6 and get 5.
        // The miss draw that follows is not steered, which is why EVENT_MARK is needed.
        rseed = seed_giving({{c.attackers + 2, c.attackers + 1}});
        run(p245());
        EXPECT_EQ(value[DODGE_BASE], c.result) << c.dodge << " " << c.load;
        EXPECT_EQ(last_said().refno, MURKLINGS_MISS);
        // The mark is used up by the attack it spoils and has to be set again for the next case.
        EXPECT_FALSE(bitest(BAND, EVENT_MARK));
    }
}

TEST_F(BandTest, TheWornWardingRingTurnsFourAttacksInFiveWithoutAMissDraw)
{
    // Ordered by the ring's draw: 1 picks the first text and 4 the last, hence the index k - 1.
    const int warded[] = {RING_TURNS_STONE, RING_TURNS_CLUB, RING_TURNS_SPEAR, RING_TURNS_ALL};
    put(WARDING_RING, CARRIED);
    value[WARDING_RING] = WEARABLE_WORN;
    for (int k = 1; k <= 4; ++k) {
        band_here(3);
        command(LOOK);
        // Both draws are from 5, for different reasons: the first is three attackers plus 2, the
        // second is the ring's own.
        rseed = seed_giving({{5, 4}, {5, k}});
        run(p245());
        ASSERT_EQ(draw_count(), 2) << k;
        // The reply is spoken through QUESTION_TEXT, whose value holds the text chosen, so the
        // refno is the same for the four turnings and the value tells them apart.
        EXPECT_EQ(said_refnos(), (std::vector<int>{MURKLINGS_ATTACK, QUESTION_TEXT})) << k;
        EXPECT_EQ(value[QUESTION_TEXT], warded[k - 1]);
        EXPECT_EQ(saids[1].qualifier, 3);
        EXPECT_FALSE(ended());
    }
    // The fifth draw lets the attack through to the miss draw.
    band_here(3);
    // The third draw is left to chance, so the mark makes sure that it ends in a miss and not a
    // death.
    bitmod(FLAG_SET, BAND, EVENT_MARK);
    command(LOOK);
    rseed = seed_giving({{5, 4}, {5, 0}});
    run(p245());
    EXPECT_EQ(draw_count(), 3);
    EXPECT_EQ(last_said().refno, MURKLINGS_MISS);
}

TEST_F(BandTest, NoBandNoSweepAndNoDraw)
{
    value[BAND_SIZE] = 0;
    // Seen, portable and away from the player, the goblet is what a sweep would take, so its
    // staying put comes from there being no band.
    lying(GOBLET, AWAY_PLACE);
    run(p380());
    run(p131());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(location[GOBLET], AWAY_PLACE);
}

TEST_F(BandTest, TheSweepCollectsWhenItsChanceDrawFails)
{
    band_here(2); // chance (1 * 100 / 4) * 2 = 50
    lying(GOBLET, AWAY_PLACE);
    // The first draw picks among the things that can be taken; with the goblet alone its range is
    // 1. The second, 50, is not below the chance of 50, so the chance fails and the goblet goes to
    // the hoard.
    rseed = seed_giving({{1, 0}, {100, 50}});
    run(p380());
    EXPECT_EQ(location[GOBLET], HOARD);

    // The chance holds for a thing that is no treasure: nothing is taken.
    lying(GOBLET, AWAY_PLACE);
    forget();
    // 49 is the highest draw that still holds. The goblet is not marked as treasure, so there is
    // no swap and no third draw.
    rseed = seed_giving({{1, 0}, {100, 49}});
    run(p380());
    EXPECT_EQ(location[GOBLET], AWAY_PLACE);
    EXPECT_EQ(draw_count(), 2);
}

TEST_F(BandTest, TheSweepLeavesNearAndGuardedThingsAlone)
{
    band_here(2);
    lying(GOBLET, OPEN_PLACE);     // near the player
    lying(GLOW_PEARL, AWAY_PLACE);  // never collected
    lying(SPEAR, AWAY_PLACE);       // never collected
    lying(DRIED_MEAT, AWAY_PLACE);  // never collected
    lying(CHALICE, DEPOSIT_PLACE);
    // The chalice is spared through its place: the bit is set on DEPOSIT_PLACE, not on the
    // chalice.
    bitmod(FLAG_SET, DEPOSIT_PLACE, CALM);
    run(p380());
    // With nothing left to choose from, the sweep stops before its picking draw.
    EXPECT_EQ(draw_count(), 0);
    // The pearl is passed over although it does not have the PROTECTED bit.
    EXPECT_FALSE(bitest(GLOW_PEARL, PROTECTED));
}

TEST_F(BandTest, ASwappedTreasureLeavesAHoardThingInItsPlace)
{
    band_here(2);
    lying(GOBLET, AWAY_PLACE);
    bitmod(FLAG_SET, GOBLET, TREASURE);
    put(ROPE, HOARD);
    // The picking draw, the chance draw and a draw among the hoard's things. The 0 holds the
    // chance, which for a treasure leads to the swap; the rope is the one thing in the hoard, so
    // the last range is 1.
    rseed = seed_giving({{1, 0}, {100, 0}, {1, 0}});
    run(p380());
    EXPECT_EQ(location[GOBLET], HOARD);
    EXPECT_EQ(location[ROPE], AWAY_PLACE);
}

TEST_F(BandTest, ASwapIsRefusedForAHoardTreasureOrTheChosenPiece)
{
    // Each pass gives one ground for refusal: first the rope is a treasure and not the chosen
    // piece, then it is the chosen piece and no treasure.
    for (const bool treasure : {true, false}) {
        band_here(2);
        lying(GOBLET, AWAY_PLACE);
        bitmod(FLAG_SET, GOBLET, TREASURE);
        put(ROPE, HOARD);
        bitmod(treasure ? FLAG_SET : FLAG_CLEAR, ROPE, TREASURE);
        value[HOARD_PICK] = treasure ? 0 : ROPE;
        rseed = seed_giving({{1, 0}, {100, 0}, {1, 0}});
        run(p380());
        EXPECT_EQ(location[GOBLET], AWAY_PLACE) << treasure;
        EXPECT_EQ(location[ROPE], HOARD) << treasure;
    }
}

TEST_F(BandTest, MembersLeaveByMode)
{
    struct Case {
        int mode, members, size;
        int members_after, size_after;
        int draws;
    };
    // Leaving for good lowers both numbers: mode 0 takes 3 and 5 to 2 and 4, mode 1 takes them to
    // 0 and 2 at one draw for each of the three. Mode -1 empties the place but keeps the size at
    // 5, and costs no draw.
    const Case cases[] = {
        {0, 3, 5, 2, 4, 1},  // one for good; the empty hoard still costs a draw
        {1, 3, 5, 0, 2, 3},  // all for good
        {-1, 3, 5, 0, 5, 0}, // all, to come again
        {0, 1, 0, 0, -1, 0}, // a band of none left lowers its size below 0
    };
    for (const Case& c : cases) {
        band_here(c.members);
        value[BAND_SIZE] = c.size;
        forget();
        run(p517(num(c.mode)));
        EXPECT_EQ(value[BAND], c.members_after) << c.mode;
        EXPECT_EQ(value[BAND_SIZE], c.size_after) << c.mode;
        EXPECT_EQ(draw_count(), c.draws) << c.mode;
        // Compares two truths: the band is offstage exactly when no member is left here.
        EXPECT_EQ(location[BAND] == OFFSTAGE, c.members_after == 0) << c.mode;
    }
}

TEST_F(BandTest, AFallingMemberGivesBackTheChosenPiece)
{
    band_here(2);
    put(ROPE, HOARD);
    let_ref(HOARD_PICK, ROPE);
    run(p517(num(0)));
    EXPECT_EQ(location[ROPE], OPEN_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MURKLING_DROPS_LOOT, HOARD_PICK}));
    EXPECT_EQ(value[HOARD_PICK], 0);
}

TEST_F(BandTest, TheFirstMemberArrives)
{
    // Set in this test and the next alike, so that it does not account for their different
    // outcomes.
    bitmod(FLAG_SET, SPEAR, SEEN);
    value[BAND] = 0;
    put(BAND, OFFSTAGE);
    bitmod(FLAG_SET, BAND, EVENT_MARK2);
    rseed = seed_giving({{100, 41}}); // below (4 + 2) * 7
    run(band_member_arrives());
    EXPECT_EQ(location[BAND], OPEN_PLACE);
    EXPECT_EQ(value[BAND], 1);
    // The newcomer's mark makes the band's next attack miss, and clearing the second mark lifts
    // the 20 that provocation takes off the dodge chance.
    EXPECT_TRUE(bitest(BAND, EVENT_MARK));
    EXPECT_FALSE(bitest(BAND, EVENT_MARK2));
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, BAND);
}

TEST_F(BandTest, NoMemberBeyondTheBandsSize)
{
    bitmod(FLAG_SET, SPEAR, SEEN);
    band_here(4);
    // A draw of 0 would hold for any chance above 0, so what keeps the member out is the full band
    // of 4. The draw is still made.
    rseed = seed_giving({{100, 0}});
    run(band_member_arrives());
    EXPECT_EQ(value[BAND], 4);
    EXPECT_EQ(draw_count(), 1);
}

TEST_F(BandTest, TheRookTakesEveryTreasureNearButTheWornAndTheGlowPearl)
{
    for (const int o : {CROWN, GOBLET, CHALICE, GLOW_PEARL})
        bitmod(FLAG_SET, o, TREASURE);
    bitmod(FLAG_SET, CROWN, WEARABLE);
    put(CROWN, CARRIED);
    value[CROWN] = WEARABLE_WORN; // worn
    put(GOBLET, CARRIED);
    put(CHALICE, OPEN_PLACE);
    put(GLOW_PEARL, CARRIED);
    value[MOVES] = 300;
    run(p671(num(1)));
    EXPECT_EQ(location[CROWN], CARRIED);
    EXPECT_EQ(location[GOBLET], LAIR);
    EXPECT_EQ(location[CHALICE], LAIR);
    EXPECT_EQ(location[GLOW_PEARL], CARRIED);
    // Still a treasure, so the pearl was passed over as an exception and not for want of the bit.
    EXPECT_TRUE(bitest(GLOW_PEARL, TREASURE));
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOK_TAKES_TREASURES});
    EXPECT_TRUE(bitest(THIEF, SEEN));
    EXPECT_EQ(location[CASKET], LAIR);
    EXPECT_TRUE(bitest(STATUS, EVENT_DONE));
}

TEST_F(BandTest, TheRooksFirstVisitWithNothingToTakeLeavesACasket)
{
    value[MOVES] = 300;
    let(EVENT_TIMER, 0);
    run(p671(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOK_FIRST_VISIT});
    EXPECT_EQ(location[CASKET], LAIR);
    EXPECT_EQ(location[ROOK_NOTE], ANVIL_ROOM);
    EXPECT_EQ(value[EVENT_TIMER], 0);
    EXPECT_EQ(draw_count(), 0);

    // Met already and nothing to take: he comes again soon.
    forget();
    // The first visit's changes to the world stand, so this second call finds him already met.
    run(p671(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{ROOK_FINDS_NOTHING});
    EXPECT_TRUE(bitest(THIEF, EVENT_MARK));
    // No seed is set here, so the timer is checked against its range and not against one number.
    EXPECT_TRUE(in_range(value[EVENT_TIMER], 4, 13));
}
