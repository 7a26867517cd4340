// The dispatch section: its order, the parser's verdicts, and its fallbacks.
#include "harness.h"

#include <cstring>
#include <string>

#include "textdb.h"

namespace {

// The handlers are plain functions with no access to the fixture, so they record their calls here.
// Each adds its name and a space, and the string then shows which ran and in what order.
std::string trail;
bool place_ends = false;

// Setting loop is what ends the turn. The return value is 0 either way, so it is not what stops
// p7.
int place_handler()
{
    trail += "place ";
    if (place_ends)
        loop = 1;
    return 0;
}
int verb_handler()
{
    trail += "verb ";
    return 0;
}
int say_handler()
{
    trail += "say ";
    return 0;
}
int restore_handler()
{
    trail += "restore ";
    return 0;
}

// What the place handler found set for the command.
int seen_drop_place, seen_move_dir, seen_drop_text;
// Copies the settings while the place handler is running, which is when they matter; looking at
// value[] after p7 returns could show something else.
int watching_place()
{
    seen_drop_place = value[DROP_PLACE];
    seen_move_dir = value[MOVE_DIR];
    seen_drop_text = value[DROP_TEXT];
    return 0;
}

class DispatchTest : public GameTest {
protected:
    // The base class goes first and the walker is placed afterwards. The trail and place_ends
    // outlive a single test, so they are reset here, and orig2 is emptied because one test writes
    // a word into it that p7 acts on.
    void SetUp() override
    {
        GameTest::SetUp();
        trail.clear();
        place_ends = false;
        orig1[0] = orig2[0] = '\0';
        playing_at(300);
    }
};

} // namespace

TEST_F(DispatchTest, PlaceThenVerbThenTheDefaultReply)
{
    // Places and verbs share the one procs table, each indexed by its own number. Neither handler
    // here ends the turn, so p7 goes on to the catch-all reply and ends it itself.
    procs[300] = place_handler;
    procs[TAKE] = verb_handler;
    put(50, 300);
    command(TAKE, 50);
    run(p7());
    EXPECT_EQ(trail, "place verb ");
    // Nothing claimed the command: the catch-all reply answers it.
    EXPECT_EQ(said_refnos(), (std::vector<int>{1997, 1998}));
    EXPECT_TRUE(ended());
}

TEST_F(DispatchTest, APlaceHandlerThatEndsTheTurnStopsTheDispatch)
{
    procs[300] = place_handler;
    procs[TAKE] = verb_handler;
    place_ends = true;
    command(TAKE, 50);
    run(p7());
    EXPECT_EQ(trail, "place ");
    EXPECT_TRUE(saids.empty());
}

TEST_F(DispatchTest, SayWithoutAMagicWordSkipsThePlace)
{
    procs[300] = place_handler;
    procs[SAY] = say_handler;
    command(SAY, 50);
    run(p7());
    // The say handler is tried in place of the place handler, and since it does not end the turn
    // it runs again when the verb's turn comes.
    EXPECT_EQ(trail, "say say ");
    // With a magic word the place comes first.
    trail.clear();
    command(SAY, 710);
    run(p7());
    EXPECT_EQ(trail, "place say ");
}

TEST_F(DispatchTest, SaveAndRestoreGoStraightToTheirHandlers)
{
    procs[300] = place_handler;
    procs[RESTORE] = restore_handler;
    // The unknown second word draws no complaint: it is left to the restore handler. The place
    // handler is installed to show that it is passed over.
    command(RESTORE, BAD_WORD);
    run(p7());
    EXPECT_EQ(trail, "restore ");
    EXPECT_TRUE(ended());
    EXPECT_TRUE(saids.empty());
}

TEST_F(DispatchTest, BadSyntax)
{
    const struct {
        int word1;
        int text;
    } cases[] = {{TAKE, 1451}, {AGAIN, 1493}, {SAY, 3493}};
    for (const auto& c : cases) {
        command(c.word1, 50);
        // The verdict is written after command(), so that it replaces the word count STATUS would
        // otherwise hold. Which text is said depends on the first word.
        value[STATUS] = BAD_SYNTAX;
        value[ARG2] = BAD_SYNTAX;
        run(p7());
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.word1;
        EXPECT_TRUE(ended());
    }
}

TEST_F(DispatchTest, VerdictsInTheFirstWord)
{
    // Where draws is 1, the leading 0 is a gap filled in after the run, since the text then
    // depends on the draw. 1856 is the hint, which follows the bad word and the ambiguous typo but
    // not the ambiguous word.
    const struct {
        int verdict, word2;
        std::vector<int> said;
        int draws;
    } cases[] = {
        {BAD_WORD, NO_WORD, {1350, 1856}, 0},
        {AMBIGUOUS_WORD, NO_WORD, {1934}, 0},
        {AMBIGUOUS_TYPO, NO_WORD, {2536, 1856}, 0},
        {BAD_WORD, 50, {0, 1856}, 1},
    };
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(300);
        bitmod(FLAG_SET, STATUS, BADWORD_HINT);
        command(c.verdict, c.word2);
        run(p7());
        std::vector<int> expected = c.said;
        // The expected text is read off the recorded draw, so the test holds for any seed: a
        // result of 32 gives 1350, 33 gives 1349.
        if (c.draws == 1)
            expected[0] = draws[0].result < 33 ? 1350 : 1349;
        EXPECT_EQ(said_refnos(), expected) << c.verdict;
        EXPECT_EQ(draw_count(), c.draws) << c.verdict;
        EXPECT_EQ(saids[0].qualifier, ARG1);
        EXPECT_EQ(saids[0].flags, SAY_NAMING);
        EXPECT_TRUE(ended());
    }
    // The hint comes once.
    bitmod(FLAG_CLEAR, STATUS, BADWORD_HINT);
    command(BAD_WORD);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1350});
}

TEST_F(DispatchTest, VerdictsInTheSecondWord)
{
    const struct {
        int phase, verdict;
        std::vector<int> said;
    } cases[] = {
        {PH_PLAY, AMBIGUOUS_WORD, {1934}},
        {PH_PLAY, BAD_WORD, {1351, 1856}},
        {PH_PLAY, AMBIGUOUS_TYPO, {2536, 1856}},
        {PH_PLAY, SCENERY_WORD, {2535}},
        {PH_OPENING, SCENERY_WORD, {2536, 1856}},
    };
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(300);
        // The phase matters for the scenery word alone: in play it has its own text, 2535, while
        // in the opening it is answered like an ambiguous typo, hint included.
        value[PHASE] = c.phase;
        bitmod(FLAG_SET, STATUS, BADWORD_HINT);
        command(TAKE, c.verdict);
        run(p7());
        EXPECT_EQ(said_refnos(), c.said) << c.verdict;
        EXPECT_EQ(saids[0].qualifier, ARG2);
        EXPECT_TRUE(ended());
    }
    // After a meta word the verdict is left to the word's handler.
    procs[SAVE] = verb_handler;
    command(SAVE, BAD_WORD);
    run(p7());
    EXPECT_EQ(trail, "verb ");
    EXPECT_TRUE(saids.empty());
}

TEST_F(DispatchTest, TheWorldDumpWordIsDropped)
{
    // The word is recognised by its typed text, not its number, so an ordinary 50 as second word
    // is dropped all the same. The verb then runs without it.
    std::strcpy(orig2, "dumpdata");
    procs[TAKE] = verb_handler;
    command(TAKE, 50);
    run(p7());
    EXPECT_EQ(value[ARG2], 0);
    EXPECT_EQ(trail, "verb ");
}

TEST_F(DispatchTest, AnEmptyCommandEndsSilently)
{
    empty_reply();
    run(p7());
    EXPECT_TRUE(ended());
    EXPECT_TRUE(saids.empty());
}

TEST_F(DispatchTest, APlaceWordFirst)
{
    playing_at(310);
    command(310);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1425});
    // The walker is still at 310, so 311 names some other place and gets a different answer.
    command(311);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1424});
}

TEST_F(DispatchTest, AnObjectWordNothingAnswered)
{
    // The object is kept away from the walker's place. Until it is SEEN the reply does not name
    // it; afterwards the reply names the word in ARG1.
    put(50, 400);
    command(50);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{2007});
    bitmod(FLAG_SET, 50, SEEN);
    command(50);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1319});
    EXPECT_EQ(saids[0].flags, SAY_END_NAMING);
    EXPECT_EQ(saids[0].qualifier, ARG1);
}

TEST_F(DispatchTest, TakingAllInTheDark)
{
    // Nothing has lit place 300, so ALL is refused before any object is looked for.
    command(TAKE, ALL);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1690});
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_TRUE(ended());
}

TEST_F(DispatchTest, OneWordTakeChoosesTheOnlyObjectHere)
{
    procs[TAKE] = verb_handler;
    put(50, 300);
    bitmod(FLAG_SET, 50, PORTABLE);
    command(TAKE);
    run(p7());
    EXPECT_EQ(value[ARG2], 50);
    // The chosen object is filled in as if it had been typed, so the count goes from one word to
    // two. With a second portable object here there is no single choice, and ARG2 gets the
    // ambiguous verdict instead.
    EXPECT_EQ(value[STATUS], 2);
    put(51, 300);
    bitmod(FLAG_SET, 51, PORTABLE);
    command(TAKE);
    run(p7());
    EXPECT_EQ(value[ARG2], AMBIGUOUS_WORD);
}

TEST_F(DispatchTest, ThePronoun)
{
    procs[TAKE] = verb_handler;
    command(TAKE, 50);
    run(p7());
    EXPECT_EQ(value[IT], 50);
    // IT still holds 50 from the command before and is replaced in ARG2 by that object before the
    // verb is reached.
    command(DROP, IT);
    run(p7());
    EXPECT_EQ(value[ARG2], 50);
    EXPECT_EQ(value[IT_BEFORE], 50);
}

TEST_F(DispatchTest, SettingsForThePlaceHandler)
{
    procs[300] = watching_place;
    // A leftover from an earlier command, which p7 must clear before the place handler runs.
    value[DROP_TEXT] = 77;
    bitmod(FLAG_SET, 300, CALM);
    put(POINTER, CARRIED);
    command(DIR3);
    run(p7());
    EXPECT_EQ(seen_drop_place, 300);
    EXPECT_EQ(seen_drop_text, 0);
    EXPECT_EQ(seen_move_dir, DIR3);
    // Not where the pointer is left alone.
    bitmod(FLAG_SET, 300, NO_POINTER_CHECK);
    command(DIR3);
    run(p7());
    EXPECT_EQ(seen_move_dir, 0);
}

TEST_F(DispatchTest, CountersOfTheCommand)
{
    // A word of the sequence sees the step lowered by one: 717 accepts it
    // and stores its own.
    value[SEQUENCE_STEP] = 2;
    command(717);
    run(p7());
    EXPECT_EQ(value[SEQUENCE_STEP], 3);
    command(TAKE, 50);
    run(p7());
    // An ordinary command takes the step from 3 to -1 at once, not down by one.
    EXPECT_EQ(value[SEQUENCE_STEP], -1);
    value[TURNS] = 20;
    bitmod(FLAG_SET, STATUS, BADWORD_HINT);
    command(TAKE, 50);
    run(p7());
    EXPECT_FALSE(bitest(STATUS, BADWORD_HINT));
}

TEST_F(DispatchTest, QuitAsksFirst)
{
    command(QUIT);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{1432});
    // QUIT by itself only opens the question; quitting stays false until it is answered.
    EXPECT_EQ(value[QUESTION], Q_QUIT);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(quitting);
}

TEST_F(DispatchTest, TheFixedRowsRewriteAndAnswer)
{
    procs[DROP] = verb_handler;
    procs[TAKE] = verb_handler;
    // Row 15: AGAIN with a second word acts as DROP on that word.
    command(AGAIN, 50);
    run(p7());
    EXPECT_EQ(value[ARG1], DROP);
    // Row 5: with the place word 300 the other word stands alone.
    command(TAKE, 300);
    run(p7());
    // The place word is taken out of the command, leaving TAKE as its one word and the count at 1.
    EXPECT_EQ(value[STATUS], 1);
    EXPECT_EQ(value[ARG1], TAKE);
    // Row 5 alone, at a calm place without the pointer check: variant 2.
    bitmod(FLAG_SET, 300, CALM);
    command(300);
    run(p7());
    EXPECT_EQ(said_refnos(), std::vector<int>{3226});
    EXPECT_EQ(saids[0].qualifier, 2);
    // Row 29 applies at 651..663 even when object 100 is carried.
    playing_at(655);
    put(100, CARRIED);
    command(DROP, 100);
    run(p7());
    // The row replaces the object in ARG2 with word 978, although the walker has object 100 in
    // hand.
    EXPECT_EQ(value[ARG2], 978);
    // Row 18: looking in the dark draws once.
    playing_at(400);
    command(LOOK);
    run(p7());
    EXPECT_EQ(draw_count(), 1);
    // As with the bad words, the expected text follows the recorded draw: below 5 it is 2388,
    // otherwise 1325.
    EXPECT_EQ(said_refnos(), std::vector<int>{draws[0].result < 5 ? 2388 : 1325});
}

TEST_F(DispatchTest, ThePinIsNamedTwiceBeforeTheBroochTakesIt)
{
    procs[TAKE] = verb_handler;
    put(147, 300);
    command(TAKE, 959);
    run(p7());
    // The first mention stops at the text and the verb does not run. The second says it again, but
    // puts object 147 in ARG2 and lets the verb go ahead.
    EXPECT_EQ(said_refnos(), std::vector<int>{1384});
    EXPECT_EQ(trail, "");
    command(TAKE, 959);
    run(p7());
    EXPECT_TRUE(said(1384));
    EXPECT_EQ(value[ARG2], 147);
    EXPECT_EQ(trail, "verb ");
}

TEST_F(DispatchTest, FromTheFourthMentionThePinIsTheBroochWithoutAWord)
{
    procs[TAKE] = verb_handler;
    put(147, 300);
    // The mentions are counted across commands, so the loop keeps one world throughout. Mention 1
    // gives the text alone, 2 and 3 the text and the verb, 4 and 5 the verb alone.
    for (int mention = 1; mention <= 5; ++mention) {
        command(TAKE, 959);
        trail.clear();
        run(p7());
        EXPECT_EQ(said(1384), mention <= 3) << "mention " << mention;
        EXPECT_EQ(trail, mention == 1 ? "" : "verb ") << "mention " << mention;
    }
}

TEST_F(DispatchTest, TheFixedRowsHaveTextsToSay)
{
    // Each text a fixed row says is written, with a variant for every
    // qualifier the row gives it; an unwritten one would end the turn in
    // silence.
    const struct {
        int text, variants;
    } texts[] = {
        {3226, 3}, {3000, 2}, {1896, 1}, {2279, 1}, {2805, 2}, {2842, 2}, {1690, 2},
        {1753, 2}, {2524, 2}, {2278, 1}, {3372, 2}, {2034, 2}, {3232, 1},
    };
    // More variants than needed are fine, fewer are not. The check is not fatal, so one run lists
    // each text that falls short.
    for (const auto& t : texts)
        EXPECT_GE(text_variants(t.text), t.variants) << "text " << t.text;
}
