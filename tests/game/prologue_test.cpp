// The prologue's dream: waking from the first one, and the seventeen magic
// words in their order at the end of a game.
#include <cstdio>

#include "draws.h"
#include "harness.h"

namespace {

constexpr int MAGIC_WORDS = YSSENDAR - VOROLIN + 1;

class Prologue : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
        playing_at(PROLOGUE_PLACE);
        value[PHASE] = PH_PROLOGUE_AGAIN;
    }
    void say_word(int arg1, int arg2 = NO_WORD)
    {
        value[HERE] = PROLOGUE_PLACE;
        command(arg1, arg2);
        run(call_handler(PROLOGUE_PLACE));
    }
    int step() const { return value[PROLOGUE_STEP]; }
    // Brings the sequence to an index by its correct words.
    void reach(int index)
    {
        let(PROLOGUE_STEP, 0);
        for (int i = 0; i < index; ++i)
            say_word(VOROLIN + i);
        ASSERT_EQ(step(), index);
    }
};

// Byte 1 of the persistent data, or -1 when there is none.
int pdata_byte_1()
{
    std::FILE* f = std::fopen("_zamrok.zap", "rb");
    if (!f)
        return -1;
    std::fgetc(f);
    const int byte = std::fgetc(f);
    std::fclose(f);
    return byte;
}

TEST_F(Prologue, WakingEndsTheOpeningInItsOrder)
{
    value[PHASE] = PH_OPENING;
    value[REGION_TURNS] = 7;
    bitmod(FLAG_SET, START_PLACE, VISITED);
    say_word(WAKE);

    EXPECT_EQ(pdata_byte_1(), 1); // later games here begin on the moor
    EXPECT_EQ(value[REGION_TURNS], 0);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_FALSE(bitest(START_PLACE, VISITED));
    EXPECT_TRUE(bitest(STATUS, MOVED));
    EXPECT_TRUE(bitest(QUESTION, FROM_PROLOGUE));
    EXPECT_EQ(value[QUESTION], Q_OPENING);
    EXPECT_EQ(value[ALREADY_AWAKE], 1);
    EXPECT_TRUE(ended());

    // The waking, the Waymeet described in full, then the opening question.
    const std::vector<int> said = said_refnos();
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said.front(), WAKING_UP);
    EXPECT_EQ(said[1], HERE); // said as the place HERE holds
    EXPECT_EQ(saids[1].flags & SAY_DETAIL, SAY_DETAIL);
    EXPECT_EQ(said[said.size() - 2], AWAKE_ON_MOOR);
    EXPECT_EQ(said.back(), ASK_HOW_TO_PLAY);
}

TEST_F(Prologue, InTheOpeningOnlyItsOwnWordsAreAnswered)
{
    value[PHASE] = PH_OPENING;
    struct Case {
        int word, text;
    };
    const Case cases[] = {
        {HINT, HINT_WAKE_FROM_DREAM}, {RESTORE, NOT_IN_A_DREAM}, {HISTORY, NOT_IN_A_DREAM},
        {DREAM, DREAM_REPLY},         {LOAD_WORD, DREAM_NO_LOAD}, {WALLS, DREAM_WALLS},
        {OUT, NO_WAY_OUT_OF_DREAM},
    };
    for (const Case& c : cases) {
        say_word(c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.word;
    }
    // A magic word, the interjections and the order are not the dream's
    // business yet: their own handlers answer.
    for (int word : {VOROLIN, REFLECT, ULBARS_SQUEEZE}) {
        say_word(word);
        EXPECT_FALSE(ended()) << word;
        EXPECT_EQ(step(), 0);
    }
}

TEST_F(Prologue, EveryWayLeadsBackIntoTheDream)
{
    for (int phase : {PH_OPENING, PH_PROLOGUE_AGAIN})
        for (int word : {DIR1, DIR4, DIR8, DIR9, DIR10}) {
            value[PHASE] = phase;
            let_ref(THERE, START_PLACE);
            say_word(GO, word);
            EXPECT_EQ(value[HERE], PROLOGUE_PLACE);
            EXPECT_EQ(value[THERE], PROLOGUE_PLACE);
            EXPECT_TRUE(ended());
        }
}

TEST_F(Prologue, TheSeventeenWordsInOrderWithBothInterjections)
{
    // Index by index: the reply, and whether the index moves on.
    for (int i = 0; i < MAGIC_WORDS - 1; ++i) {
        if (i == 5) {
            say_word(REFLECT);
            EXPECT_EQ(said_refnos(), std::vector<int>{FIRST_ECHO});
            EXPECT_EQ(step(), 5);
        }
        if (i == 6) {
            say_word(ULBARS_SQUEEZE);
            EXPECT_EQ(said_refnos(), std::vector<int>{SECOND_ECHO});
            EXPECT_EQ(step(), 6);
        }
        say_word(i % 2 ? SAY : VOROLIN + i, i % 2 ? VOROLIN + i : NO_WORD);
        EXPECT_EQ(said_refnos(), std::vector<int>{OK_REPLY}) << i;
        EXPECT_EQ(step(), i + 1);
        EXPECT_TRUE(ended());
    }
    EXPECT_EQ(draw_count(), 0);
    say_word(YSSENDAR);
    EXPECT_EQ(value[PHASE], PH_START_AGAIN);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_TRUE(ended());
}

TEST_F(Prologue, AWrongWordRestartsTheSequenceWithItsClue)
{
    struct Case {
        int index;
        int word;
        bool clue_given; // flag ORDER_CLUE_GIVEN before
        int chance;      // the draw, where one is made
        int text;
        int draws;
    };
    const Case cases[] = {
        {0, HASKADUN, false, -1, ONE_WORD_TOO_FAR, 0},
        {2, VOROLIN, false, -1, NOTHING_HAPPENS, 0},
        {15, YSSENDAR, true, -1, ONE_WORD_TOO_FAR, 0},
        {3, VOROLIN, false, CHANCE_FAILS, ORDER_CLUE, 1},
        {3, VOROLIN, true, CHANCE_FAILS, SEQUENCE_LOST, 1},
        {9, YSSENDAR, true, CHANCE_HOLDS, ORDER_CLUE, 1},
        {4, LOOK, true, CHANCE_FAILS, SEQUENCE_LOST, 1}, // a magic word second: only ARG1 counts
    };
    for (const Case& c : cases) {
        reach(c.index);
        if (c.clue_given)
            bitmod(FLAG_SET, PROGRESS_FLAGS, ORDER_CLUE_GIVEN);
        else
            bitmod(FLAG_CLEAR, PROGRESS_FLAGS, ORDER_CLUE_GIVEN);
        if (c.chance >= 0)
            rseed = seed_giving({{100, c.chance}});
        if (c.word == LOOK)
            say_word(LOOK, VOROLIN + c.index);
        else
            say_word(c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.index << " " << c.word;
        EXPECT_EQ(draw_count(), c.draws) << c.index << " " << c.word;
        EXPECT_EQ(step(), 0);
        EXPECT_TRUE(ended());
        if (c.text == ORDER_CLUE) {
            EXPECT_TRUE(bitest(PROGRESS_FLAGS, ORDER_CLUE_GIVEN));
        }
    }
}

TEST_F(Prologue, TheRightWordTwiceIsWrongTheSecondTime)
{
    reach(1);
    say_word(HASKADUN);
    EXPECT_EQ(step(), 2);
    say_word(HASKADUN);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_HAPPENS});
}

TEST_F(Prologue, AnInterjectionCountsOnceAtItsStepAndAgainInALaterAttempt)
{
    reach(5);
    say_word(REFLECT);
    EXPECT_EQ(said_refnos(), std::vector<int>{FIRST_ECHO});
    say_word(REFLECT); // at once again: a wrong word
    EXPECT_EQ(step(), 0);

    reach(5); // a later attempt: accepted, but only with an OK
    say_word(REFLECT);
    EXPECT_EQ(said_refnos(), std::vector<int>{OK_REPLY});
    EXPECT_EQ(step(), 5);
    EXPECT_TRUE(bitest(PROLOGUE_STEP, REFLECT_SAID));
    EXPECT_NE(typeword(PROLOGUE_STEP), REF); // the marks never make it a reference

    reach(6);
    say_word(ULBARS_SQUEEZE);
    EXPECT_EQ(said_refnos(), std::vector<int>{SECOND_ECHO});
    say_word(REFLECT); // not at its step: wrong
    EXPECT_EQ(step(), 0);
}

TEST_F(Prologue, OtherCommandsLeaveTheSequenceAlone)
{
    reach(4);
    say_word(TAKE, DARK);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    EXPECT_EQ(step(), 4);

    say_word(WAKE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_AWAKE});
    EXPECT_EQ(step(), 4);
}

} // namespace
