// REPEAT, the start of the turn and the beginning of play.
#include "harness.h"

#include <cstdio>

namespace {

void make_saved_game(const char* name)
{
    std::FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

} // namespace

using TurnTest = GameTest;

TEST_F(TurnTest, FirstTurnWithoutSavedGamesBeginsTheProloguePlay)
{
    new_game(1);
    EXPECT_EQ(p2(), 0);
    // No command is read in the first turn: the start ends it.
    EXPECT_TRUE(ended());
    // The lister's count and its word for no saved games, its blank line,
    // then the prologue.
    ASSERT_EQ(said_refnos(), (std::vector<int>{3380, 3568, 1266, 1276}));
    EXPECT_EQ(saids[0].qualifier, 0);
    EXPECT_EQ(value[PHASE], PH_OPENING);
    EXPECT_EQ(value[HERE], PROLOGUE_PLACE);
    EXPECT_EQ(value[THERE], PROLOGUE_PLACE);
    EXPECT_EQ(typeword(THERE), -1);
    EXPECT_FALSE(bitest(STATUS, MOVED)); // the arrival is not described
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(TurnTest, ThePersistentByteSkipsThePrologue)
{
    new_game(1);
    write_pdata(std::string("\0\1", 2));
    run(p2());
    EXPECT_TRUE(ended());
    EXPECT_EQ(said_refnos(), (std::vector<int>{3380, 3568, 1266, 1266, 1273}));
    EXPECT_EQ(saids.back().flags, SAY_END_TURN);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_EQ(value[THERE], START_PLACE);
    EXPECT_TRUE(bitest(STATUS, MOVED));
    EXPECT_EQ(value[QUESTION], Q_OPENING);
    EXPECT_EQ(value[PHASE], PH_OPENING);
}

TEST_F(TurnTest, AnotherByteValueStillPlaysThePrologue)
{
    new_game(1);
    write_pdata(std::string("\1\2", 2));
    run(p2());
    EXPECT_EQ(value[HERE], PROLOGUE_PLACE);
}

TEST_F(TurnTest, SavedGamesAreOfferedAndTheReplyReadLiterally)
{
    new_game(1);
    make_saved_game("mine.zam");
    testing::internal::CaptureStdout();
    run(p2());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended());
    EXPECT_EQ(said_refnos(), (std::vector<int>{3380, 1266, 1270}));
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(value[QUESTION], Q_SAVED_GAMES);
    EXPECT_EQ(value[STATUS], LITERAL_REPLY);
    EXPECT_EQ(value[PHASE], PH_START);

    // An empty reply begins play.
    empty_reply();
    run(answer_question());
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[PHASE], PH_OPENING);
    EXPECT_EQ(value[HERE], PROLOGUE_PLACE);
}

TEST_F(TurnTest, ACommandLineRestoreComesFirst)
{
    new_game(1);
    // A restore that neither restores nor ends the turn.
    procs[RESTORE] = p0;
    value[STATUS] = -1;
    value[ARG3] = -1;
    run(p3());
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, 3205);
    EXPECT_EQ(saids[0].qualifier, ARG2);
    EXPECT_EQ(saids[0].flags, SAY_NAMING);
    // The restore handler left the game unchanged: play is offered as usual.
    EXPECT_EQ(value[PHASE], PH_OPENING);
}

namespace {

int status_at_restore;
// A restore that fails and says so, ending the turn.
int restore_that_fails()
{
    status_at_restore = value[STATUS];
    say(SAY_END_TURN, 2833, 0);
    return 0;
}

} // namespace

TEST_F(TurnTest, ACommandLineRestoreThatEndsTheTurnEndsTheStart)
{
    new_game(1);
    procs[RESTORE] = restore_that_fails;
    value[STATUS] = -1;
    value[ARG3] = -1;
    status_at_restore = 0;
    run(p3());
    // The restore reads a two-word command, and nothing is offered after it.
    EXPECT_EQ(status_at_restore, 2);
    EXPECT_EQ(said_refnos(), (std::vector<int>{3205, 2833}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[PHASE], PH_START);
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(TurnTest, APendingQuestionOnlyRenewsTheTies)
{
    new_game(1);
    value[QUESTION] = Q_QUIT;
    run(p3());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    value[QUESTION] = Q_NONE;
    value[PHASE] = PH_PLAY;
    run(p3());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
}

TEST_F(TurnTest, TheSectionsStopAtTheEndOfTheTurn)
{
    // A question is pending, so the events are skipped and the reply is read:
    // the answer ends the turn in the input section and the dispatch does not
    // run (it would say its catch-all reply).
    new_game(1);
    playing_at(START_PLACE);
    value[QUESTION] = Q_QUIT;
    input_lines({"", ""});
    testing::internal::CaptureStdout();
    run(p2());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(quitting);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(said(1493));
}

TEST_F(TurnTest, RepliesDoNotCountAsTurns)
{
    new_game(1);
    playing_at(START_PLACE);
    value[TURNS] = 7;
    input_lines({"", "zq", "zq"});
    testing::internal::CaptureStdout();
    value[QUESTION] = Q_QUIT;
    run(p6());
    EXPECT_EQ(value[TURNS], 7);
    // The yes ended the game; take it back to go on reading.
    quitting = 0;
    // The command after the score command costs no turn either.
    loop = 0;
    value[QUESTION] = Q_UNCOUNTED;
    run(p6());
    EXPECT_EQ(value[TURNS], 7);
    EXPECT_EQ(value[QUESTION], Q_NONE);
    run(p6());
    EXPECT_EQ(value[TURNS], 8);
    testing::internal::GetCapturedStdout();
}

TEST_F(TurnTest, NoTypingCorrectionsBeforePlay)
{
    new_game(1);
    value[PHASE] = PH_OPENING;
    input_lines({"zq"});
    testing::internal::CaptureStdout();
    run(p6());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(value[TURNS], 1);
    // A new line resets the once-a-line texts.
    EXPECT_EQ(value[ACK_TEXT], 1267);
    EXPECT_EQ(value[NO_EFFECT_TEXT], 1329);
    EXPECT_EQ(typeword(NO_EFFECT_TEXT), -1);
    EXPECT_FALSE(bitest(QUESTION, NEW_LINE));
}

TEST_F(TurnTest, TheSavedGameListNamesTheOneGameWithoutAQuestion)
{
    bare_world(1);
    make_saved_game("only.zam");
    run(p928());
    EXPECT_EQ(said_refnos(), (std::vector<int>{3205}));
    EXPECT_FALSE(ended());
    // With none and no question, the list ends the turn.
    std::remove("only.zam");
    forget();
    run(p928());
    EXPECT_EQ(said_refnos(), (std::vector<int>{3380, 1266}));
    EXPECT_TRUE(ended());
}

TEST_F(TurnTest, TheSavedGameListAsksWhichOne)
{
    bare_world(1);
    make_saved_game("one.zam");
    make_saved_game("two.zam");
    testing::internal::CaptureStdout();
    run(p928());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(said_refnos(), (std::vector<int>{3380, 1552}));
    EXPECT_EQ(saids[0].qualifier, 2);
    EXPECT_EQ(saids[1].qualifier, 2);
    EXPECT_EQ(value[QUESTION], Q_SAVED_GAMES);
    EXPECT_EQ(value[STATUS], LITERAL_REPLY);
    EXPECT_TRUE(ended());
}
