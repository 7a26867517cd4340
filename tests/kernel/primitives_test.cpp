// The game's primitives.
#include <gtest/gtest.h>

#include "game.h"
#include "primitives.h"
#include "testing.h"

// Each call to irand moves rseed to (rseed * 1025 / 13) & 32767 and returns the new seed's
// remainder by its argument. From 1 the chain runs 1025 / 13 = 78, then 79950 / 13 = 6150, then
// 484903 & 32767 = 26151.
TEST(Random, IrandStepsTheSeedChain)
{
    rseed = 1;
    const int expected[] = {78, 6150, 26151, 30289, 28875, 15690, 24680, 12611};
    for (int seed : expected) {
        irand(1);
        EXPECT_EQ(rseed, seed);
    }
    rseed = 1;
    EXPECT_EQ(irand(100), 78);
    rseed = 1;
    // Even irand(1) moves the seed, so rseed has to go back to 1 before the next draw is checked:
    // 78 % 7 is 1.
    irand(1);
    rseed = 1;
    EXPECT_EQ(irand(7), 1);
    // Zero is a fixed point of the chain, since 0 * 1025 / 13 is 0 again.
    rseed = 0;
    irand(5);
    irand(5);
    EXPECT_EQ(rseed, 0);
    // A seed whose product overflows 32 bits wraps as signed arithmetic.
    rseed = 32767 * 65536;
    irand(1);
    // The low 32 bits of the product are 2080309248, still positive as a signed number; divided by
    // 13 and masked they leave 17644.
    EXPECT_EQ(rseed, (static_cast<int32_t>(static_cast<uint32_t>(32767 * 65536) * 1025u) / 13) & 32767);
}

TEST(Random, JrandLeavesTheSequenceAlone)
{
    rseed = 1;
    for (int i = 0; i < 20; ++i) {
        const int j = jrand(10);
        EXPECT_GE(j, 0);
        EXPECT_LT(j, 10);
    }
    EXPECT_EQ(rseed, 1);
}

// anyof wants one of the listed words among ARG1 and ARG2, keyword wants each of them there. With
// nothing listed the first is therefore 0 and the second 1.
TEST(WordTests, AnyofAndKeyword)
{
    clear_world();
    value[ARG1] = 765;
    value[ARG2] = 87;
    EXPECT_EQ(anyof(-1), 0);
    EXPECT_EQ(keyword(-1), 1);
    EXPECT_EQ(anyof(700, 87, -1), 1);
    EXPECT_EQ(anyof(700, -1, 87), 0); // the list ends at its first negative entry
    EXPECT_EQ(keyword(765, 87, -1), 1);
    EXPECT_EQ(keyword(765, 88, -1), 0);
    EXPECT_EQ(keyword(765, -1, 88), 1);
}

namespace {

int said_count;
int said_last;

} // namespace

TEST(Moving, MovetoByWordsAndForced)
{
    struct Case {
        int arg1;
        // A text of 0 leaves the move to the word list; the negative ones force it, even with no
        // words and an ARG1 that matches nothing.
        int text;
        std::vector<int> words;
        bool moves;
        // A forced move with -1 leaves loop at 0, so the turn's code runs on; the other moves set
        // it to 1.
        int loop_after;
    };
    // The negative entry closes the list but still counts as a word by its absolute value, so 746
    // matches -746 and a lone -745 matches 745.
    const Case cases[] = {
        {746, 0, {745, -746}, true, 1},
        {747, 0, {745, -746}, false, 0},
        {745, 0, {-745}, true, 1},
        {747, -1, {}, true, 0},
        {747, -2, {}, true, 1},
        {747, -1400, {}, true, 1},
    };
    (void)said_count;
    (void)said_last;
    for (const Case& c : cases) {
        // A MOVED flag or a loop left by the case before would spoil the checks for a move that
        // must not happen.
        clear_world();
        value[HERE] = 250;
        value[THERE] = 240;
        value[ARG1] = c.arg1;
        value[ARG2] = -1;
        moveto_list(300, c.text, c.words.data(), c.words.size());
        EXPECT_EQ(value[HERE], c.moves ? 300 : 250) << c.arg1 << " " << c.text;
        EXPECT_EQ(loop, c.loop_after) << c.arg1 << " " << c.text;
        if (c.moves) {
            EXPECT_EQ(value[THERE], 250);
            // A flag word of -1 marks the variable's value as a reference to an entity, not a
            // plain number.
            EXPECT_EQ(*bitword(HERE), -1);
            EXPECT_EQ(*bitword(THERE), -1);
            EXPECT_EQ(bitest(STATUS, MOVED), 1);
        } else {
            EXPECT_EQ(bitest(STATUS, MOVED), 0);
        }
    }
    clear_world();
    value[ARG1] = 746;
    static_cast<void>(moveto(300, 0, 745, -746));
    EXPECT_EQ(value[HERE], 300);
}

TEST(Moving, ApportAndWhereThingsAre)
{
    clear_world();
    value[HERE] = 300;
    // HERE is a variable, so the object lands in the place it holds, 300. INV_CHANGED is left
    // alone because nothing was picked up or dropped.
    apport(20, HERE);
    EXPECT_EQ(location[20], 300);
    EXPECT_EQ(bitest(STATUS, INV_CHANGED), 0);
    apport(20, CARRIED);
    EXPECT_EQ(bitest(STATUS, INV_CHANGED), 1);
    EXPECT_EQ(have(20, -1, 0), 1);
    // Cleared so that the next check proves that dropping an object sets the flag too.
    bitmod(FLAG_CLEAR, STATUS, INV_CHANGED);
    apport(20, 500);
    EXPECT_EQ(bitest(STATUS, INV_CHANGED), 1);
    EXPECT_EQ(have(20, -1, 0), 0);

    location[30] = 400;
    // A two-sided object is also found in the place after its own: at 400 it is in 401, but not in
    // 402.
    bitmod(FLAG_SET, 30, TWO_SIDED);
    EXPECT_EQ(isat(30, -1, 0, 401), 1);
    EXPECT_EQ(isat(30, -1, 0, 402), 0);
    location[30] = 702;
    EXPECT_EQ(isat(30, -1, 0, 703), 0);
    value[30] = 2;
    location[30] = 300;
    // With 0 as the second argument the third is compared with the object's value; with 1 it names
    // a flag to test.
    EXPECT_EQ(ishere(30, 0, 2), 1);
    EXPECT_EQ(ishere(30, 0, 3), 0);
    EXPECT_EQ(ishere(30, 1, TWO_SIDED), 1);
    EXPECT_EQ(isnear(30, -1, 0), 1);
    EXPECT_EQ(have(195, -1, 0), 0);
}

TEST(Assignment, SetCarriesTypeWords)
{
    clear_world();
    const int v = 1150, w = 1151;
    *bitword(v) = -1;
    value[v] = 20;
    set(TO_VARIABLE, v, FROM_CONSTANT, 5);
    EXPECT_EQ(value[v], 5);
    // The constant removes the reference mark that v had before; a flag word other than -1 is
    // kept, as the 0x0010 below shows.
    EXPECT_EQ(*bitword(v), 0);

    value[ARG1] = 765;
    set(TO_VARIABLE, w, FROM_VARIABLE, ARG1);
    EXPECT_EQ(value[w], 765);
    EXPECT_EQ(*bitword(w), -1);

    *bitword(v) = 0x0010; // a plain number keeps its flags
    set(TO_VARIABLE, v, FROM_VALUE, w);
    EXPECT_EQ(*bitword(v), 0x0010);

    // A local's value and its type live in two parallel arrays under the same index.
    int32_t lvals[2] = {0, 0};
    int16_t ltypes[2] = {0, 0};
    set(TO_LOCAL, 1, FROM_VARIABLE, w, lvals, ltypes);
    EXPECT_EQ(lvals[1], 765);
    EXPECT_EQ(ltypes[1], -1);
    set(TO_ENTITY, 20, FROM_LOCAL, 1, lvals, ltypes);
    EXPECT_EQ(value[20], 765);
}

TEST(GameControl, FinitaTestAndPcall)
{
    clear_world();
    static_cast<void>(finita());
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(loop, 1);
    EXPECT_EQ(test("html"), 0);
    EXPECT_EQ(test("turn"), 0);
    EXPECT_EQ(test("cgi"), 0);
    EXPECT_EQ(test("doall"), 0);

    testing::internal::CaptureStderr();
    pcall(-5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n*GLITCH* Called proc offest -5, but game's offset range is 0 to 1144!\n"
              "   Probable cause: mere scenery word in player command not handled by game's code.\n"
              "\n");
    testing::internal::CaptureStderr();
    pcall(2000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n*GLITCH* Called proc offest 2000, but game's offset range is 0 to 1144!\n\n");
}

TEST(Utilities, RecaseAndTheRestOfTheFamily)
{
    // recase changes the text in place, so it needs a writable array, and each call works on what
    // the last one left.
    char s[] = "Hello, World 9";
    EXPECT_STREQ(recase(s, 'U'), "HELLO, WORLD 9");
    EXPECT_STREQ(recase(s, 'L'), "hello, world 9");
    EXPECT_STREQ(recase(s, 'X'), "hello, world 9");
    EXPECT_EQ(recase(nullptr, 'U'), nullptr);

    clear_world();
    // 1150 holds the number of another variable: eval reads through it and deposit writes through
    // it.
    value[1150] = 1151;
    value[1151] = 77;
    eval(1152, 1150);
    EXPECT_EQ(value[1152], 77);
    deposit(1150, 1152); // value[1151] := value[1152]
    EXPECT_EQ(value[1151], 77);
    deposit(1150, 9); // an entity is stored as itself
    EXPECT_EQ(value[1151], 9);
    location[9] = 444;
    locate(1153, 9);
    EXPECT_EQ(value[1153], 444);
    EXPECT_EQ(*bitword(1153), -1);

    int32_t lvals[1] = {300};
    int16_t ltypes[1] = {-1};
    EXPECT_EQ(levar(0, lvals, ltypes), 300);
    // Without the reference mark levar gives 0, although the value is still 300.
    ltypes[0] = 0;
    EXPECT_EQ(levar(0, lvals, ltypes), 0);

    int out = -9;
    svar(8, &out);
    EXPECT_EQ(out, 1);
    rseed = 1;
    EXPECT_EQ(randsel(3, 10, 20, 30), 10); // irand(3) from seed 1 is 0
}
