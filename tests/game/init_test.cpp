// The initial world: INIT's end state and its draws.
#include "harness.h"

#include <cstring>

namespace {

// Checks the world that p1 builds: its variables, states, flags, locations and the one text it
// says. Some tests call bare_world() with a seed and then run p1 themselves, to see the draws and
// texts of that run alone; the others take a finished world from new_game(). Drawn values are
// compared with the recorded draws, worked out from a known seed, or held to their range. The two
// helpers count flags over all objects and all places.
class InitTest : public GameTest {
protected:
    // Adds up the results of bitest(), so it relies on a set flag giving exactly 1.
    int objects_with(int flag)
    {
        int n = 0;
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            n += bitest(o, flag);
        return n;
    }
    int places_with(int flag)
    {
        int n = 0;
        for (int p = FIRST_PLACE; p <= LAST_PLACE; ++p)
            n += bitest(p, flag);
        return n;
    }
};

} // namespace

TEST_F(InitTest, DrawsThirteenTimesInOrderWithTheUnusedOnes)
{
    bare_world(4242);
    run(p1());
    // An ASSERT, because the checks below index the draws up to 203, the last of these 204.
    ASSERT_EQ(draw_count(), 5 + 192 + 7);
    const int first[] = {151, 16, 201, 41, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(draws[i].n, first[i]) << "draw " << i + 1;
    // The results go nowhere, but each draw moves the generator on. Leaving one out would change
    // every later value for the same seed.
    for (int i = 5; i < 5 + 192; ++i)
        EXPECT_EQ(draws[i].n, 100) << "unused draw " << i - 4;
    const int last[] = {11, 21, 5, 100, 100, 100, 100};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(draws[197 + i].n, last[i]) << "draw " << i + 7;
    // The values follow from the draws.
    EXPECT_EQ(value[AMBIENT_TIMER], 150 + draws[0].result);
    // A draw of n gives 0 to n - 1, so 16 makes this 15 to 30, and 201 makes the stamina 700 to
    // 900.
    EXPECT_EQ(value[COLLECT_TIMER], 15 + draws[1].result);
    EXPECT_EQ(value[STAMINA], 700 + draws[2].result);
    EXPECT_EQ(value[LOST_CHANCE], 120 + draws[3].result);
    EXPECT_EQ(value[318], draws[4].result);
    EXPECT_EQ(value[EVENT_TIMER], 15 + draws[197].result);
    EXPECT_EQ(value[LAMP_POWER], 440 + draws[198].result);
    EXPECT_EQ(value[BAND_SIZE], 4 + draws[199].result);
    // Results 0 to 89 of 100 mean LIMBO, a chance of 90 in 100. The three flags below are drawn
    // the same way, at 75, 50 and 10 in 100.
    EXPECT_EQ(location[165], draws[200].result < 90 ? LIMBO : OFFSTAGE);
    EXPECT_EQ(bitest(EVENT_FLAGS, 1), draws[201].result < 75 ? 1 : 0);
    EXPECT_EQ(bitest(PROGRESS_FLAGS2, 4), draws[202].result < 50 ? 1 : 0);
    EXPECT_EQ(bitest(PROGRESS_FLAGS2, 7), draws[203].result < 10 ? 1 : 0);
}

TEST_F(InitTest, EndStateFromAFixedSeed)
{
    bare_world(1);
    run(p1());
    // From seed 1 the first draws are 78, 6150, 26151, 30289, 28875 in the
    // generator; the variables take their ranges' shares of them.
    EXPECT_EQ(value[AMBIENT_TIMER], 150 + 78 % 151);
    // 6150 % 16 is 6, so the timer starts at 21. In the same way the stamina is 700 + 21 = 721 and
    // LOST_CHANCE 120 + 31 = 151.
    EXPECT_EQ(value[COLLECT_TIMER], 15 + 6150 % 16);
    EXPECT_EQ(value[STAMINA], 700 + 26151 % 201);
    EXPECT_EQ(value[LOST_CHANCE], 120 + 30289 % 41);
    EXPECT_EQ(value[318], 28875 % 4);
    // The same seed gives the same world, byte for byte.
    std::vector<unsigned char> first(IMAGE, IMAGE + IMAGE_SIZE);
    // The second world is built over the first in IMAGE, which is why the first was copied out.
    bare_world(1);
    run(p1());
    EXPECT_EQ(std::memcmp(first.data(), IMAGE, IMAGE_SIZE), 0);
}

TEST_F(InitTest, Variables)
{
    new_game(77);
    EXPECT_EQ(value[HERE], OFFSTAGE);
    // The type word is checked beside the number for several variables, since the number alone
    // wouldn't show how it is to be read.
    EXPECT_EQ(typeword(HERE), -1);
    EXPECT_EQ(value[THERE], START_PLACE);
    EXPECT_EQ(value[FLEE_PLACE], 262);
    EXPECT_EQ(typeword(FLEE_PLACE), -1);
    EXPECT_EQ(value[LOST_DIR], -1);
    EXPECT_EQ(value[ATTACK_CHANCE], 35);
    EXPECT_EQ(value[DODGE_BASE], 25);
    EXPECT_EQ(value[ACK_TEXT], 1267);
    EXPECT_EQ(typeword(ACK_TEXT), -1);
    EXPECT_EQ(value[CAPACITY], 8);
    EXPECT_EQ(value[CAPTOR_MEMO], -1);
    EXPECT_EQ(value[PHASE], PH_START);
    EXPECT_EQ(value[OBJ_LOOP], 195);
    EXPECT_EQ(typeword(OBJ_LOOP), -1);
    EXPECT_EQ(value[PLACE_LOOP], 374);
    EXPECT_EQ(typeword(PLACE_LOOP), -1);
    EXPECT_TRUE(bitest(STATUS, BADWORD_HINT));
    EXPECT_TRUE(bitest(STATUS, BRIEF_REVISIT));
    EXPECT_FALSE(bitest(STATUS, INV_CHANGED));
    // Only the range is checked, as the value is drawn: 150 plus 0 to 150.
    EXPECT_GE(value[AMBIENT_TIMER], 150);
    EXPECT_LE(value[AMBIENT_TIMER], 300);
}

TEST_F(InitTest, States)
{
    new_game(3);
    EXPECT_EQ(value[CONTAINER123], VESSEL_SHUT);
    EXPECT_EQ(value[CONTAINER136], VESSEL_EMPTY);
    EXPECT_EQ(value[542], 1);
    EXPECT_EQ(value[543], 2);
    // Each place in the run holds its own position in it, so 547 has 0 and 554 has 7. The run from
    // 362 goes from 0 to 11.
    for (int p = 547; p <= 554; ++p)
        EXPECT_EQ(value[p], p - 547);
    for (int p = 362; p <= 373; ++p)
        EXPECT_EQ(value[p], p - 362);
    EXPECT_EQ(value[621], 1);
    EXPECT_EQ(value[622], 2);
    EXPECT_EQ(value[635], 1);
    EXPECT_EQ(value[676], 1);
}

TEST_F(InitTest, Place319FollowsPlace318)
{
    // Over many seeds the drawn light takes every value once at least.
    bool seen[4] = {};
    for (int seed = 1; seed < 60; ++seed) {
        new_game(seed);
        const int s = value[318];
        // These bounds must hold before s is used as an index into the four entries of seen.
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 3);
        seen[s] = true;
        EXPECT_EQ(value[319], s);
        EXPECT_EQ(bitest(319, LIT), s > 0 ? 1 : 0);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(InitTest, FlagCounts)
{
    new_game(5);
    const struct {
        int flag, count;
    } objects[] = {{PORTABLE, 80}, {SEEN, 12},      {TREASURE, 39},    {TWO_SIDED, 23},
                   {UNTOUCHED, 31}, {CREATURE, 21}, {OPENABLE, 18},    {UNLISTED, 49},
                   {ALT_FORM, 12}, {WEIGHTLESS, 18}, {PROTECTED, 29},  {WEARABLE, 9},
                   {NO_TELEPORT, 19}, {EVENT_MARK, 0}, {EVENT_MARK2, 0}, {PICKED, 0}};
    for (const auto& f : objects)
        EXPECT_EQ(objects_with(f.flag), f.count) << "object flag " << f.flag;
    const struct {
        int flag, count;
    } places[] = {{VISITED, 3},     {NO_BAND, 336},   {NO_BACK, 126},         {CALM, 146},
                  {HINTABLE, 168},  {HINT_DECLINED, 0}, {MAZE, 121},          {DEAD_END, 40},
                  {COUNTDOWN, 7},   {SPILL_MARK, 1},  {RESTRICTED, 26},       {SHIFTING, 27},
                  {DONE_ONCE, 1},   {LIQUID_SOURCE, 26}, {NO_POINTER_CHECK, 16}};
    for (const auto& f : places)
        EXPECT_EQ(places_with(f.flag), f.count) << "place flag " << f.flag;
    // Kept out of the table because the count depends on a draw: place 319 is lit unless the light
    // drawn for 318 is 0, giving 197 or 198.
    EXPECT_EQ(places_with(LIT), 197 + bitest(319, LIT));
    // Words have no flags at the start.
    for (int w = FIRST_WORD; w <= LAST_WORD; ++w)
        ASSERT_EQ(*bitword(w), 0) << "word " << w;
}

TEST_F(InitTest, NoBackFollowsTheMazeRule)
{
    new_game(9);
    // Every maze place that is not a dead end, and 363..373; 227 and 362 not.
    const struct {
        int lo, hi;
    } groups[] = {{227, 252}, {334, 350}, {391, 426}, {454, 459}, {594, 617}};
    for (const auto& g : groups) {
        for (int p = g.lo; p <= g.hi; ++p) {
            // Lies within the first group but is the exception to the rule, checked on its own
            // below.
            if (p == 227)
                continue;
            // Dead ends are left out of the flag, so in these groups exactly one of the two flags
            // is set.
            EXPECT_EQ(bitest(p, NO_BACK), bitest(p, DEAD_END) ? 0 : 1) << "place " << p;
        }
    }
    for (int p = 363; p <= 373; ++p)
        EXPECT_TRUE(bitest(p, NO_BACK)) << "place " << p;
    EXPECT_FALSE(bitest(227, NO_BACK));
    EXPECT_FALSE(bitest(362, NO_BACK));
}

TEST_F(InitTest, Locations)
{
    new_game(11);
    EXPECT_EQ(location[LAMP], DEPOSIT_PLACE);
    EXPECT_EQ(location[CONTAINER119], 199);
    EXPECT_EQ(location[LIQUID121], 217);
    EXPECT_EQ(location[POINTER], 593);
    EXPECT_EQ(location[CAPTOR], 452);
    EXPECT_EQ(location[129], 199);
    for (int o : {BAND, THIEF, LIQUID120, LIQUID122, CONTAINER136, IT, ALL, TREASURES, 118, 130})
        EXPECT_EQ(location[o], OFFSTAGE) << "object " << o;
    int placed = 0;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        EXPECT_NE(location[o], CARRIED) << "object " << o;
        // Counts the objects that are really somewhere. Object 165 is drawn between LIMBO and
        // OFFSTAGE, neither of which counts, so that draw can't change the total.
        placed += location[o] != OFFSTAGE && location[o] != LIMBO;
    }
    EXPECT_EQ(placed, 117);
}

TEST_F(InitTest, SaysOnlyTheOpeningTextAndLeavesTheTurnRunning)
{
    bare_world(2);
    run(p1());
    ASSERT_EQ(saids.size(), 1u);
    EXPECT_EQ(saids[0].refno, 1274);
    EXPECT_EQ(saids[0].flags, 0);
    EXPECT_FALSE(ended());
    // Either place is right, since a draw decides between them.
    EXPECT_EQ(location[165] == LIMBO || location[165] == OFFSTAGE, true);
}

TEST_F(InitTest, SeedsTheGameTextsWithoutDrawing)
{
    bare_world(2);
    run(p697());
    // The texts get their starting values without touching the generator's sequence, so running
    // this leaves the later draws of a seed as they were.
    EXPECT_EQ(draw_count(), 0);
    EXPECT_GE(value[1377], 0);
    EXPECT_LT(value[1377], 10);
    // A multiple of 4 below 16, such as 0, 4, 8 or 12.
    EXPECT_EQ(value[TYPO_TEXT] % 4, 0);
    EXPECT_LT(value[TYPO_TEXT], 16);
}
