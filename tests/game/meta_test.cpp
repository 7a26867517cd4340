// The score, help, hints, the description modes and the layout commands.
#include "harness.h"

#include <cstdio>

#include "settings.h"

namespace {

// Each test sets its words with command or typed_command, runs the word's handler through
// call_handler, then reads back the replies, the pending QUESTION and whether the turn ended.
// Replies are compared as whole lists after every command, so a list holds the latest command's
// replies alone.
class MetaTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game(1);
        playing_at(START_PLACE);
    }
    // A command whose second word the kernel reads as typed.
    void typed_command(int w1, const char* second)
    {
        // The parser's word is BAD_WORD because a number such as "30" is no vocabulary word; the
        // handler has to read the raw text in arg2_word. Text longer than WORD_SIZE - 1 characters
        // is cut short.
        command(w1, BAD_WORD);
        std::snprintf(arg2_word, WORD_SIZE, "%s", second);
    }
};

} // namespace

TEST_F(MetaTest, TheScoreCostsNoTurn)
{
    value[TURNS] = 12;
    command(SCORE_WORD);
    run(call_handler(SCORE_WORD));
    EXPECT_TRUE(ended());
    EXPECT_EQ(said_refnos().front(), SCORE_IS);
    EXPECT_EQ(last_said().refno, REPORT_TURNS);
    // The qualifier is the reference TURNS itself, not the 12 stored there.
    EXPECT_EQ(last_said().qualifier, TURNS);
    EXPECT_EQ(value[QUESTION], Q_UNCOUNTED);
}

TEST_F(MetaTest, HelpByTopic)
{
    // An empty reply list with ends false, as for LAMP, means that help has no such topic and
    // leaves the command unanswered.
    struct Row {
        int word2;
        std::vector<int> said;
        int question;
        bool ends;
    } rows[] = {
        {NO_WORD, {HELP_OPENS, ASK_MORE}, Q_HELP, true},
        {ALL, {HELP_OPENS, ASK_MORE}, Q_HELP, true},
        {COMMANDS, {HELP_HINTS}, Q_NONE, true},
        {GO, {USEFUL_WORDS}, Q_NONE, true},
        {HEIGHT, {HELP_ENDS}, Q_NONE, true},
        {LAMP, {}, Q_NONE, false},
    };
    for (const Row& r : rows) {
        // Without this the Q_HELP left by the first two rows would still stand when the COMMANDS
        // row expects Q_NONE.
        value[QUESTION] = Q_NONE;
        command(HELP, r.word2);
        run(call_handler(HELP));
        EXPECT_EQ(said_refnos(), r.said) << r.word2;
        EXPECT_EQ(value[QUESTION], r.question) << r.word2;
        EXPECT_EQ(ended(), r.ends) << r.word2;
    }
}

TEST_F(MetaTest, DescriptionModes)
{
    // The rows run in order and each starts from the mode the last one left, so they can't be
    // reordered. Full mode is both flags clear, STANDARD sets BRIEF_REVISIT alone and BRIEF sets
    // BRIEF_ALWAYS alone. ALREADY_IN_MODE names the mode by its qualifier: 2 full, 1 standard, 0
    // brief.
    struct Row {
        int word;
        std::vector<int> said;
        int qualifier;
        bool always, revisit;
    } rows[] = {
        {VERBOSE, {ALREADY_IN_MODE}, 2, false, false},
        {STANDARD, {NOW_BRIEF_ON_RETURN}, 0, false, true},
        {STANDARD, {ALREADY_IN_MODE}, 1, false, true},
        {BRIEF, {NOW_ALWAYS_BRIEF}, 0, true, false},
        {BRIEF, {ALREADY_IN_MODE}, 0, true, false},
        {VERBOSE, {NOW_ALWAYS_FULL}, 0, false, false}, // dark: no description
    };
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_CLEAR, STATUS, BRIEF_REVISIT);
    for (const Row& r : rows) {
        command(r.word);
        run(call_handler(r.word));
        EXPECT_EQ(said_refnos(), r.said) << r.word;
        EXPECT_EQ(last_said().qualifier, r.qualifier) << r.word;
        EXPECT_EQ(bitest(STATUS, BRIEF_ALWAYS) != 0, r.always) << r.word;
        EXPECT_EQ(bitest(STATUS, BRIEF_REVISIT) != 0, r.revisit) << r.word;
        EXPECT_TRUE(ended());
    }
}

TEST_F(MetaTest, FullModeInTheLightDescribesThePlace)
{
    // Starting from brief makes VERBOSE a real change; from full mode it would only answer
    // ALREADY_IN_MODE.
    bitmod(FLAG_SET, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_SET, STATUS, LIGHT);
    command(VERBOSE);
    run(call_handler(VERBOSE));
    const std::vector<int> got = said_refnos();
    // An assertion that stops the test here keeps the two indexed reads below within the list. The
    // description may add further replies, so only the first two are pinned.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], NOW_ALWAYS_FULL);
    EXPECT_EQ(got[1], BLANK_LINE);
    EXPECT_TRUE(ended());
}

TEST_F(MetaTest, LayoutCommands)
{
    // The layout lives in globals outside value[], so the test keeps the old figures and puts them
    // back at the end for whatever runs next.
    const int width = Linlen, height = Screen, margin = Margin;
    typed_command(WIDTH, "5");
    run(call_handler(WIDTH));
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAYOUT_SET, LAYOUT_CHARACTERS}));
    EXPECT_EQ(last_said().qualifier, 16); // the narrowest there is
    typed_command(WIDTH, "wide");
    run(call_handler(WIDTH));
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));
    command(WIDTH);
    run(call_handler(WIDTH));
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_HOW_MUCH}));
    // Zero is a proper margin and must not be taken for a missing number, which would get
    // SAY_HOW_MUCH.
    typed_command(MARGIN, "0");
    run(call_handler(MARGIN));
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAYOUT_SET, LAYOUT_CHARACTERS}));
    EXPECT_EQ(last_said().qualifier, 0);
    typed_command(HEIGHT, "x");
    run(call_handler(HEIGHT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));
    EXPECT_EQ(Screen, height); // nothing set
    typed_command(HEIGHT, "30");
    run(call_handler(HEIGHT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{HEIGHT_NOW}));
    EXPECT_EQ(last_said().qualifier, 30);
    command(JUSTIFY, ON);
    run(call_handler(JUSTIFY));
    EXPECT_EQ(last_said().qualifier, 1);
    command(JUSTIFY);
    run(call_handler(JUSTIFY));
    EXPECT_EQ(last_said().qualifier, 0); // turned over
    command(JUSTIFY, LAMP);
    run(call_handler(JUSTIFY));
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));
    Linlen = width;
    Screen = height;
    Margin = margin;
    // Maxlen is derived from the other two and has to be worked out after both are restored: a
    // width of 80 with a margin of 2 leaves 76.
    Maxlen = Linlen - 2 * Margin;
}

TEST_F(MetaTest, DwarvishOnAndOff)
{
    // Dwarvish is off at the start, so COMMON changes nothing. The qualifier of DWARVISH_ALREADY
    // tells which state already holds, 0 for off and 1 for on.
    command(COMMON);
    run(call_handler(COMMON));
    EXPECT_EQ(said_refnos(), (std::vector<int>{DWARVISH_ALREADY}));
    EXPECT_EQ(last_said().qualifier, 0);
    command(DWARVISH_WORD);
    run(call_handler(DWARVISH_WORD));
    EXPECT_EQ(said_refnos(), (std::vector<int>{DWARVISH_ON}));
    EXPECT_EQ(value[DWARVISH], 1);
    command(DWARVISH_WORD);
    run(call_handler(DWARVISH_WORD));
    EXPECT_EQ(last_said().qualifier, 1);
    command(COMMON);
    run(call_handler(COMMON));
    EXPECT_EQ(said_refnos(), (std::vector<int>{DWARVISH_OFF}));
    EXPECT_EQ(value[DWARVISH], 0);
}

TEST_F(MetaTest, HintsAndRescues)
{
    let_ref(HERE, LOST_HUB);
    command(HINT);
    run(call_handler(HINT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{RESCUE_COSTS, ASK_BACK_TO_START}));
    EXPECT_EQ(value[QUESTION], Q_RESCUE_START);

    // Nothing to offer: the guidance is paged once, then a short answer.
    value[QUESTION] = Q_NONE;
    // Away from LOST_HUB no rescue is offered, which lets the command fall through to the
    // guidance.
    let_ref(HERE, START_PLACE);
    command(HINT);
    run(call_handler(HINT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{PAGE_TEXT, ASK_MORE}));
    EXPECT_EQ(value[PAGE_TEXT], GUIDANCE_2);
    // First and last page are the same, so a single text remains to be shown after the question.
    EXPECT_EQ(value[PAGE_LAST], GUIDANCE_2);
    EXPECT_EQ(value[QUESTION], Q_MORE);
    value[QUESTION] = Q_NONE;
    command(HINT);
    run(call_handler(HINT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_HINT_NOW}));
    EXPECT_TRUE(ended());

    // A creature near: no hint now.
    put(WOLF, START_PLACE);
    command(HINT);
    run(call_handler(HINT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_HINT_NOW}));
    EXPECT_EQ(last_said().qualifier, 0);
    EXPECT_TRUE(ended());
}

TEST_F(MetaTest, TheBookmark)
{
    value[PENALTY] = 0;
    command(RECALL);
    run(call_handler(RECALL));
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_BOOKMARK}));
    command(BOOKMARK);
    run(call_handler(BOOKMARK));
    EXPECT_EQ(said_refnos(), (std::vector<int>{BOOKMARK_EXPLAINED, ASK_GO_AHEAD}));
    EXPECT_EQ(value[QUESTION], Q_MEMSAVE);
    // An empty reply counts as going ahead, so the bookmark is kept here at START_PLACE.
    empty_reply();
    run(answer_question());
    EXPECT_EQ(said_refnos(), (std::vector<int>{BOOKMARK_KEPT}));
    // Explained once: the word keeps the bookmark at once from then on.
    let_ref(HERE, DEPOSIT_PLACE);
    command(BOOKMARK);
    run(call_handler(BOOKMARK));
    EXPECT_EQ(said_refnos(), (std::vector<int>{BOOKMARK_KEPT}));
    // Moving away again makes the landing below telling: DEPOSIT_PLACE can only come from the
    // second bookmark, which has replaced the first.
    let_ref(HERE, START_PLACE);
    command(RECALL);
    run(call_handler(RECALL));
    EXPECT_EQ(value[QUESTION], Q_MEMRESTORE);
    command(YES);
    run(answer_question());
    EXPECT_EQ(said_refnos(), (std::vector<int>{BOOKMARK_RECALLED}));
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    // Both bookmarks were kept with PENALTY at 0, so the 1 shows that the charge for recalling
    // outlasts the restored state.
    EXPECT_EQ(value[PENALTY], 1);
    EXPECT_TRUE(bitest(STATUS, MOVED));
}
