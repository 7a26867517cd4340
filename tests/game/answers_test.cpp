// The answers to pending questions that the input section gives itself.
#include "harness.h"

namespace {

// A marker for the table alone: EveryRow tests for it and calls empty_reply() instead of passing
// it to command().
constexpr int EMPTY = -100; // an empty reply
constexpr int NONE = -1;

// What the final report says of a bare world, and what a death says before
// the resurrection question.
const std::vector<int> REPORT = {REPORT_SCORE, REPORT_MAXIMUM, REPORT_TURNS, BLANK_LINE,
                                 RANK_NOVICE,  BLANK_LINE,     POINTS_TO_NEXT_RANK, BLANK_LINE};
// Two rows append this to their own text, and both leave Q_RESURRECT pending.
const std::vector<int> DEATH = {BLANK_LINE, ASK_RESURRECTION};

// first is taken by value, so the shared lists stay as they are: {1718} with DEATH gives 1718,
// BLANK_LINE, ASK_RESURRECTION. REPORT and DEATH must stay defined above ROWS, because the table
// is built from them during start-up, in the order of definition.
std::vector<int> then(std::vector<int> first, const std::vector<int>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// One reply to one question, with all that EveryRow compares after it. Effects on places, flags
// and counters have no column here and are tested in EffectsOfTheAnswers.
struct Row {
    int question;
    int word1, word2;   // the reply (EMPTY: an empty line)
    // The refnos in the exact order they are said; an empty list demands silence.
    std::vector<int> said;
    // The same value as question where it stays pending, Q_NONE where the reply settles it, or the
    // next question of a chain, as Q_WON leads to Q_WON2.
    int question_after;
    // False only in the two rows where TAKE is left to the dispatch. Silence alone does not mean
    // that: NO to Q_OPENING says nothing and still ends the turn.
    bool ends;
};

// Each row: the question, a reply, what is said, the question left pending,
// and whether the turn ends in the input section.
const Row ROWS[] = {
    {Q_QUIT, YES, NONE, REPORT, Q_QUIT, true},
    {Q_QUIT, EMPTY, NONE, REPORT, Q_QUIT, true},
    {Q_QUIT, QUIT, NONE, REPORT, Q_QUIT, true},
    {Q_QUIT, NO, NONE, {1267}, Q_NONE, true},
    {Q_QUIT, DIR1, NONE, {1267}, Q_NONE, true},
    {Q_QUIT, THIRD_ANSWER, NONE, {2339}, Q_NONE, true},
    {Q_QUIT, TAKE, 50, {1268, 1432}, Q_QUIT, true},
    {Q_RESCUE_START, YES, NONE, {1500}, Q_NONE, true},
    {Q_RESCUE_START, QUIT, NONE, {1267}, Q_NONE, true},
    {Q_RESCUE_START, THIRD_ANSWER, NONE, {2339}, Q_NONE, true},
    {Q_RESCUE_START, TAKE, NONE, {1268, 1931}, Q_RESCUE_START, true},
    {Q_BARE_HANDS, EMPTY, NONE, {1797}, Q_NONE, true},
    {Q_BARE_HANDS, NO, NONE, {1693, 1694}, Q_NONE, true},
    {Q_BARE_HANDS, THIRD_ANSWER, NONE, {1723}, Q_NONE, true},
    {Q_SAVE_NAME, EMPTY, NONE, {1269}, Q_NONE, true},
    {Q_SAVE_NAME, TAKE, 50, {}, Q_SAVE_NAME, false},
    {Q_AT_P641, YES, NONE, {2426}, Q_NONE, true},
    {Q_AT_P641, NO, NONE, {1554}, Q_NONE, true},
    {Q_AT_P641, QUIT, NONE, {1723}, Q_NONE, true},
    {Q_MORE, NO, NONE, {1267}, Q_NONE, true},
    {Q_MORE, TAKE, NONE, {1268, 1431}, Q_MORE, true},
    {Q_MORE, THIRD_ANSWER, NONE, {PAGE_TEXT, 1431}, Q_MORE, true},
    {Q_OPENING, YES, NONE, {1283}, Q_NONE, true},
    {Q_OPENING, NO, NONE, {}, Q_NONE, true},
    {Q_OPENING, THIRD_ANSWER, NONE, {1723, 1266, 1283}, Q_NONE, true},
    {Q_OPENING, TAKE, NONE, {1268, 1273}, Q_OPENING, true},
    {Q_AT_P481, YES, NONE, {2633}, Q_NONE, true},
    {Q_AT_P481, EMPTY, NONE, {1723}, Q_NONE, true},
    {Q_AT_P481, NO, NONE, {1724}, Q_NONE, true},
    {Q_AT_P481, QUIT, NONE, {1723}, Q_NONE, true},
    {Q_REST, YES, NONE, {1750}, Q_NONE, true},
    {Q_REST, QUIT, NONE, {1751}, Q_NONE, true},
    {Q_REST, EMPTY, NONE, {1268, 1749}, Q_REST, true},
    {Q_VERB862, YES, NONE, {2173}, Q_NONE, true},
    {Q_VERB862, NO, NONE, {2175}, Q_NONE, true},
    {Q_VERB862, THIRD_ANSWER, NONE, {1723}, Q_NONE, true},
    {Q_VERB862, TAKE, NONE, {1268, 2172}, Q_VERB862, true},
    {Q_OBJ115, YES, NONE, {1861}, Q_NONE, true},
    {Q_OBJ115, NO, NONE, {1871}, Q_NONE, true},
    {Q_OBJ115, THIRD_ANSWER, NONE, {2339}, Q_NONE, true},
    {Q_OBJ115, TAKE, NONE, {1268, 1860}, Q_OBJ115, true},
    {Q_AT_P477, EMPTY, NONE, {1723}, Q_NONE, true},
    {Q_AT_P477, QUIT, NONE, {1724}, Q_NONE, true},
    {Q_VERB865, YES, NONE, {2197}, Q_NONE, true},
    {Q_VERB865, NO, NONE, {2200}, Q_NONE, true},
    {Q_VERB865, TAKE, NONE, {1268, 2196}, Q_VERB865, true},
    {Q_AT_P444, YES, NONE, {2210}, Q_NONE, true},
    {Q_AT_P444, QUIT, NONE, {2578}, Q_NONE, true},
    {Q_AT_P444, EMPTY, NONE, {1723}, Q_NONE, true},
    {Q_AT_P444_FATAL, YES, NONE, then({2213}, DEATH), Q_RESURRECT, true},
    {Q_HELP, QUIT, NONE, {1871}, Q_NONE, true},
    {Q_HELP, EMPTY, NONE, {1943, 1431}, Q_HELP_WORDS, true},
    {Q_HELP_MORE, YES, NONE, {1964, 1431}, Q_HELP_LAST, true},
    {Q_HELP_LAST, TAKE, NONE, {1965}, Q_NONE, true},
    {Q_WON, NO, NONE, {1864, 1865, 1863}, Q_WON2, true},
    {Q_WON, YES, NONE, {1865, 1863}, Q_WON2, true},
    {Q_WON2, YES, NONE, then({1866}, REPORT), Q_WON2, true},
    {Q_VERB711, YES, NONE, {1653, 1266}, Q_VERB711, true},
    {Q_VERB711, NO, NONE, {1652, 1653, 1266}, Q_VERB711, true},
    {Q_RESTORE_FAILED, DIR1, NONE, {1267}, Q_NONE, true},
    {Q_RESTORE_FAILED, QUIT, NONE, {1723}, Q_NONE, true},
    {Q_SAVED_GAMES, EMPTY, NONE, {1269}, Q_NONE, true},
    {Q_OVERWRITE, NO, NONE, {1871}, Q_NONE, true},
    {Q_OVERWRITE, QUIT, NONE, {1723}, Q_NONE, true},
    {Q_AT_P574, YES, NONE, {2489}, Q_NONE, true},
    {Q_AT_P574, DIR1, NONE, {1554}, Q_NONE, true},
    {Q_TELEPORT, EMPTY, NONE, {1723}, Q_NONE, true},
    {Q_TELEPORT, NO, NONE, {1554}, Q_NONE, true},
    // Yes runs the flight word again; with no skystone here it cannot fly.
    {Q_TELEPORT, YES, NONE, {1805}, Q_NONE, true},
    {Q_AT_P465, YES, NONE, then({1718}, DEATH), Q_RESURRECT, true},
    {Q_AT_P465, NO, NONE, {3338}, Q_NONE, true},
    {Q_UNDO_CONFIRM, YES, NONE, {3419, 3401}, Q_NONE, true}, // the undo runs: nothing to undo
    {Q_UNDO_CONFIRM, NO, NONE, {2319}, Q_NONE, true},
    {Q_UNDO_CONFIRM, QUIT, NONE, {1723}, Q_NONE, true},
    {Q_VERB796, YES, NONE, {3462}, Q_NONE, true},
    {Q_VERB796, NO, NONE, {1554}, Q_NONE, true},
    {Q_VERB796, EMPTY, NONE, {1723}, Q_NONE, true},
    // A value with no row leaves the reply to the dispatch.
    {Q_PLAIN, TAKE, NONE, {}, Q_PLAIN, false},
};

} // namespace

class AnswersTest : public GameTest {};

// Sets up the world anew for each row, gives the reply and compares the texts, the pending
// question and the end of the turn.
TEST_F(AnswersTest, EveryRow)
{
    for (const Row& row : ROWS) {
        bare_world(1);
        playing_at(300);
        bitmod(FLAG_SET, 300, VISITED);
        // The YES row of Q_RESCUE_START expects this 1500 as the text said.
        let_ref(TELEPORT_TEXT, 1500);
        // The THIRD_ANSWER row of Q_MORE expects PAGE_TEXT itself among the refnos, not the 1340
        // it refers to.
        let_ref(PAGE_TEXT, 1340);
        let_ref(PAGE_LAST, 1341);
        // The expected lists depend on this score: REPORT names RANK_NOVICE, and YES to Q_WON2
        // gives 1866, as the score of 700 does in the last test.
        value[SCORE] = 100;
        value[QUESTION] = row.question;
        if (row.word1 == EMPTY)
            empty_reply();
        else
            command(row.word1, row.word2);
        run(answer_question());
        // Names the row in a failure message. The checks below are EXPECTs, so one failing row
        // does not keep the later ones from running.
        const std::string where = "question " + std::to_string(row.question) + ", reply " +
                                  std::to_string(row.word1);
        EXPECT_EQ(said_refnos(), row.said) << where;
        EXPECT_EQ(value[QUESTION], row.question_after) << where;
        EXPECT_EQ(ended(), row.ends) << where;
    }
}

// What the table has no column for: moves, flags, counters, and the flags and qualifiers of what
// is said. Each block chooses a place and a question, replies, and looks at the state left behind.
TEST_F(AnswersTest, EffectsOfTheAnswers)
{
    playing_at(300);
    value[QUESTION] = Q_RESCUE_START;
    let_ref(TELEPORT_TEXT, 1500);
    command(YES);
    run(answer_question());
    // Accepting the rescue moves the player to START_PLACE and costs 10 in PENALTY.
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_EQ(value[PENALTY], 10);

    playing_at(300);
    value[QUESTION] = Q_REST;
    command(YES);
    run(answer_question());
    // Exactly one random draw is allowed, since the qualifier below is worked out from draws[0].
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(saids[0].flags, SAY_END_KEEP);
    // The expected value comes from the recorded draw, so the test holds whatever number came up:
    // 19 asks for qualifier 1, 20 for 0.
    EXPECT_EQ(saids[0].qualifier, draws[0].result < 20 ? 1 : 0);
    EXPECT_EQ(location[85], 300);
    EXPECT_TRUE(bitest(85, SEEN));
    EXPECT_TRUE(bitest(EVENT_FLAGS, 10));

    // Any other reply asks again, with the question's second wording chosen
    // by its qualifier alone.
    playing_at(300);
    value[QUESTION] = Q_REST;
    command(TAKE, 50);
    run(answer_question());
    // An ASSERT, because saids[1] is read next and a shorter list would have no such element.
    ASSERT_EQ(said_refnos(), (std::vector<int>{1268, 1749}));
    EXPECT_EQ(saids[1].flags, SAY_END_TURN);
    EXPECT_EQ(saids[1].qualifier, 1);

    playing_at(300);
    value[QUESTION] = Q_VERB865;
    command(YES);
    run(answer_question());
    // Both ends are included, 26 values in all.
    for (int p = 227; p <= 252; ++p)
        EXPECT_EQ(value[p], 1);

    playing_at(444);
    // Set beforehand so that the check below shows the answer clearing it.
    bitmod(FLAG_SET, 444, HINTABLE);
    value[QUESTION] = Q_AT_P444;
    command(YES);
    run(answer_question());
    EXPECT_FALSE(bitest(444, HINTABLE));
    EXPECT_EQ(value[HERE], 445);

    playing_at(444);
    // The same place, question and reply as the block before; only the pointer differs. Now the
    // player stays at 444 and hears 2294 with DIR1 as its qualifier, instead of arriving at 445.
    value[POINTER] = POINTER_NORTHWEST;
    value[QUESTION] = Q_AT_P444;
    command(YES);
    run(answer_question());
    EXPECT_EQ(said_refnos(), std::vector<int>{2294});
    EXPECT_EQ(saids[0].qualifier, DIR1);
    EXPECT_EQ(value[HERE], 444);

    playing_at(300);
    value[QUESTION] = Q_VERB796;
    command(YES);
    run(answer_question());
    // Yes sends object 84 to LIMBO and leaves SPILL_MARK on the place where the player stands.
    EXPECT_EQ(location[84], LIMBO);
    EXPECT_TRUE(bitest(300, SPILL_MARK));

    playing_at(300);
    value[QUESTION] = Q_OPENING;
    value[PHASE] = PH_OPENING;
    // With the opening phase and this flag set, NO says 1873 and play begins. The table's row for
    // the same reply sets neither and expects no text.
    bitmod(FLAG_SET, QUESTION, FROM_PROLOGUE);
    command(NO);
    run(answer_question());
    EXPECT_EQ(said_refnos(), std::vector<int>{1873});
    EXPECT_EQ(value[PHASE], PH_PLAY);
    EXPECT_TRUE(bitest(STATUS, MOVED));
}

// Yes to Q_WON2 ends the game with a first text that depends on SCORE and RESULT.
TEST_F(AnswersTest, TheWinningScoreChoosesTheClosingText)
{
    // 700 and 770 lie on either side of the change from 1866 to 1867. The two cases at 800 have a
    // RESULT equal to the score and one above it, and both expect 3400.
    const struct {
        int score, result;
        int text;
    } cases[] = {{770, 0, 1867}, {800, 800, 3400}, {800, 900, 3400}, {700, 0, 1866}};
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(300);
        value[SCORE] = c.score;
        value[RESULT] = c.result;
        value[QUESTION] = Q_WON2;
        command(YES);
        run(answer_question());
        // The closing text, then the final report.
        ASSERT_FALSE(saids.empty());
        // Only the first text is compared here; the row for Q_WON2 in the table checks the whole
        // sequence, report included, for a score of 100.
        EXPECT_EQ(saids[0].refno, c.text) << c.score;
        EXPECT_TRUE(quitting);
    }
}
