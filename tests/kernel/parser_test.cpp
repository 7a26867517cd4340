// The parser: how typed lines become sentences and verdicts, read in the
// test itself from a command file of REPLY: lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "fixture.h"
#include "game.h"
#include "image.h"
#include "parser.h"
#include "primitives.h"
#include "seen.h"
#include "startup.h"
#include "testing.h"
#include "undo.h"

namespace {

constexpr int LAMP = 10, KEY = 11, CRYSTAL = 20, ROPE = 21;
constexpr int LOOK = 705, SAVE = 725, NORTH = 745, TAKE = 765, DROP = 766, INVENTORY = 770;
constexpr int HALL = 196;

using Command = std::tuple<int, int, int>; // ARG1, ARG2, STATUS

const char* const SENTINEL = "REPLY: qqqq\n";

class Parser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input makes the automatic save in the current directory.
        char here[PATH_SIZE];
        start_dir_ = getcwd(here, sizeof here) ? here : "/tmp";
        ASSERT_EQ(chdir(make_temp_dir().c_str()), 0);
        clear_world();
        reset_output();
        seen_create();
        parser_reset();
        history_free();
        value[HERE] = HALL;
        value[UNDO_STATUS] = -1;
        for (int obj : {LAMP, KEY, ROPE}) {
            location[obj] = HALL;
            bitmod(FLAG_SET, obj, SEEN);
        }
        procs[AGAIN] = p0;
    }
    void TearDown() override
    {
        // Running out of lines would have read the keyboard.
        EXPECT_NE(com_file, nullptr) << "the test read past its lines";
        if (com_file)
            std::fclose(com_file);
        com_file = nullptr;
        procs[AGAIN] = p0;
        seen_free();
        EXPECT_EQ(chdir(start_dir_.c_str()), 0);
    }
    std::string start_dir_;
    // The lines the parser reads next.
    void lines(const std::vector<std::string>& typed)
    {
        if (com_file)
            std::fclose(com_file);
        com_file = std::tmpfile();
        for (const std::string& l : typed)
            std::fprintf(com_file, "REPLY: %s\n", l.c_str());
        std::fputs(SENTINEL, com_file);
        std::rewind(com_file);
    }
    // Reads the next command; what is shown meanwhile is not the test's.
    Command next(int prompt = 0)
    {
        testing::internal::CaptureStdout();
        static_cast<void>(get_command(prompt));
        testing::internal::GetCapturedStdout();
        return {value[ARG1], value[ARG2], value[STATUS]};
    }
    // True when the next line read is the sentinel: nothing else was left.
    bool only_sentinel_left()
    {
        next();
        return std::strcmp(orig1, "qqqq") == 0;
    }
};

} // namespace

TEST_F(Parser, CommaReusesTheVerb)
{
    lines({"take lamp, key"});
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_EQ(next(), Command(TAKE, KEY, 2));
    EXPECT_STREQ(arg2_word, "key");
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, SemicolonsAndThenSeparateSentences)
{
    lines({"take lamp; drop key then inventory"});
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    reset_output();
    EXPECT_EQ(next(), Command(DROP, KEY, 2));
    EXPECT_EQ(pending_text(), "\n"); // a new line before the second sentence
    EXPECT_EQ(next(), Command(INVENTORY, NO_WORD, 1));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, AndNoiseAndCapitalsSplitAndFold)
{
    lines({"  TAKE the Lamp and key ,;  "});
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_STREQ(orig1, "take");
    EXPECT_STREQ(orig2, "lamp");
    EXPECT_EQ(next(), Command(TAKE, KEY, 2));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, TheVerbComesFirst)
{
    lines({"lamp take"});
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_STREQ(arg1_word, "take");
    EXPECT_STREQ(arg2_word, "lamp");
}

TEST_F(Parser, SurplusWordsAreBadSyntaxAndDropTheLine)
{
    lines({"take lamp key; drop lamp"});
    EXPECT_EQ(next(), Command(TAKE, BAD_SYNTAX, BAD_SYNTAX));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, UnknownWordsDropTheRestOfTheLine)
{
    lines({"take wumblix; drop lamp", "frobnicate lamp, key"});
    EXPECT_EQ(next(), Command(TAKE, BAD_WORD, 2));
    EXPECT_STREQ(arg2_word, "wumblix");
    EXPECT_EQ(next(), Command(BAD_WORD, LAMP, 2));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, AVerbWaitingForItsObject)
{
    lines({"take", "lamp", "take", "drop", "lamp"});
    EXPECT_EQ(next(), Command(TAKE, NO_WORD, 1));
    bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_STREQ(arg1_word, "take");
    EXPECT_EQ(next(), Command(TAKE, NO_WORD, 1));
    bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
    EXPECT_EQ(next(), Command(DROP, NO_WORD, 1)); // another verb stands alone
    EXPECT_EQ(next(), Command(LAMP, NO_WORD, 1)); // the orphan is gone
}

TEST_F(Parser, MetaWordsReadTheNextWordLiterally)
{
    lines({"save lamp", "save my game", "lamp save"});
    EXPECT_EQ(next(), Command(SAVE, BAD_WORD, 2));
    EXPECT_STREQ(arg2_word, "lamp");
    EXPECT_EQ(next(), Command(SAVE, BAD_SYNTAX, BAD_SYNTAX));
    EXPECT_EQ(next(), Command(SAVE, NO_WORD, 1)); // typed second, it comes first alone
}

TEST_F(Parser, ADirectionEndsItsSentence)
{
    lines({"north take lamp", "look lamp"});
    EXPECT_EQ(next(), Command(NORTH, NO_WORD, 1));
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1)); // a word that stands alone
    EXPECT_EQ(next(), Command(LAMP, NO_WORD, 1));
}

TEST_F(Parser, EmptyLinesAndReplies)
{
    lines({"", "look", "the ; , ", "", "look"});
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1)); // no question: wait for words
    value[QUESTION] = 3;
    // A line of no words is an empty reply, never STATUS -1.
    EXPECT_EQ(next(), Command(NO_WORD, NO_WORD, 0));
    EXPECT_EQ(next(), Command(NO_WORD, NO_WORD, 0));
    value[QUESTION] = 0;
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1));
}

TEST_F(Parser, AfterTheEndAnEmptyLineIsAllThereIs)
{
    // Nothing is read once the game has ended without an end pause; a
    // command asked for then must not wait for ever.
    if (com_file)
        std::fclose(com_file);
    com_file = nullptr;
    quitting = 1;
    end_pause = 0;
    EXPECT_EQ(next(), Command(NO_WORD, NO_WORD, 0));
    quitting = 0;
    end_pause = 1;
    lines({});
}

TEST_F(Parser, LiteralAndExactReplies)
{
    lines({"Lamp", "lanp", "lanp"});
    value[STATUS] = LITERAL_REPLY;
    EXPECT_EQ(next(), Command(BAD_WORD, NO_WORD, 1));
    EXPECT_STREQ(arg1_word, "lamp");
    value[STATUS] = EXACT_REPLY;
    EXPECT_EQ(next(), Command(BAD_WORD, NO_WORD, 1));
    reset_output();
    EXPECT_EQ(next(), Command(LAMP, NO_WORD, 1)); // typo correction is back
    EXPECT_NE(pending_text().find("Typo \"lanp\""), std::string::npos) << pending_text();
}

TEST_F(Parser, ExceptListsAndAll)
{
    location[CRYSTAL] = HALL;
    lines({"take all except lamp and key", "take all except wumblix; look", "look"});
    EXPECT_EQ(next(), Command(TAKE, ALL, 2));
    EXPECT_EQ(value[ARG3], -1);
    ASSERT_EQ(except_count, 2);
    EXPECT_EQ(except[0], LAMP);
    EXPECT_EQ(except[1], KEY);
    EXPECT_STREQ(arg3_word, "key");

    // The game starts the iteration; the parser carries it on.
    default_to(ALL_FIRST, HALL, -1);
    EXPECT_EQ(value[ARG2], CRYSTAL);
    EXPECT_EQ(value[IT], CRYSTAL);
    EXPECT_EQ(test("doall"), 1);
    EXPECT_EQ(next(), Command(TAKE, ROPE, 2));
    EXPECT_EQ(value[IT], CRYSTAL); // not while iterating
    EXPECT_EQ(except_count, 0);    // both skipped, both gone from the list

    // None left: the next line is read.
    EXPECT_EQ(next(), Command(TAKE, ALL, 2));
    EXPECT_EQ(test("doall"), 0);
    EXPECT_EQ(value[ARG3], BAD_WORD);
    EXPECT_STREQ(arg3_word, "wumblix");
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1)); // the rest of that line is dropped
    EXPECT_EQ(value[ARG3], -1);
}

TEST_F(Parser, ExceptOfANonObjectIsBadSyntax)
{
    lines({"take all except north", "look"});
    next();
    EXPECT_EQ(value[ARG3], BAD_SYNTAX);
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1));
}

TEST_F(Parser, DefaultObjects)
{
    lines({"take"});
    next();
    location[KEY] = location[ROPE] = 195;
    default_to(DEFAULT_OBJECT, HALL, -1);
    EXPECT_EQ(value[ARG2], LAMP);
    EXPECT_EQ(value[STATUS], 2);
    EXPECT_STREQ(arg2_word, "brass lamp");
    value[STATUS] = 1;
    location[KEY] = HALL;
    default_to(DEFAULT_OBJECT, HALL, -1);
    EXPECT_EQ(value[ARG2], AMBIGUOUS_WORD);
    value[STATUS] = 1;
    default_to(DEFAULT_OBJECT, 400, -1);
    EXPECT_EQ(value[ARG2], 0);
    // An object spanning two place numbers is also at the higher one.
    bitmod(FLAG_SET, ROPE, TWO_SIDED);
    location[ROPE] = 399;
    value[STATUS] = 1;
    default_to(DEFAULT_OBJECT, 400, -1);
    EXPECT_EQ(value[ARG2], ROPE);
}

TEST_F(Parser, AnAllIterationIsOneTurnOfUndo)
{
    value[UNDO_STATUS] = 0;
    lines({"take all", "look"});
    next();
    default_to(ALL_FIRST, HALL, -1);
    const std::size_t recorded = edptr;
    while (value[ARG1] == TAKE) {
        location[value[ARG2]] = CARRIED;
        next();
        if (value[ARG1] == TAKE) {
            EXPECT_EQ(edptr, recorded);
        }
    }
    EXPECT_EQ(value[ARG1], LOOK);
    EXPECT_GT(edptr, recorded); // the whole iteration, recorded at the next command
}

TEST_F(Parser, AgainRepeatsTheSentenceBefore)
{
    lines({"take lamp; again; drop key", "again", "again lamp"});
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_EQ(next(), Command(DROP, KEY, 2));
    // On a line of its own, AGAIN repeats the previous line.
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2)); // its own AGAIN too
    EXPECT_EQ(next(), Command(DROP, KEY, 2));
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2)); // with a word after it, AGAIN still repeats
}

namespace {
int again_handler()
{
    if (value[ARG1] == LAMP && value[ARG2] == AGAIN) {
        value[ARG2] = DROP;
        std::strcpy(arg2_word, "drop");
    }
    return 0;
}
} // namespace

TEST_F(Parser, TheAgainHandlerMayTurnItIntoAnotherCommand)
{
    procs[AGAIN] = again_handler;
    lines({"lamp again", "look; again"});
    EXPECT_EQ(next(), Command(DROP, LAMP, 2));
    EXPECT_STREQ(arg1_word, "drop");
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1));
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, SayKeepsTheWordsAfterIt)
{
    lines({"say lamp key; look", "say hello there; look"});
    EXPECT_EQ(next(), Command(730, LAMP, 2));
    EXPECT_STREQ(say_buf, "lamp key");
    EXPECT_EQ(next(), Command(730, KEY, 2)); // each word after it is said on its own
    EXPECT_EQ(next(), Command(LOOK, NO_WORD, 1));
    EXPECT_EQ(next(), Command(730, BAD_WORD, 2));
    EXPECT_STREQ(say_buf, "hello there");
    EXPECT_TRUE(only_sentinel_left()); // an unknown word drops the rest
}

TEST_F(Parser, ALongLineTakesItsFirst99Words)
{
    std::string line;
    for (int i = 0; i < 150; ++i)
        line += "lamp; ";
    lines({line});
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ(next(), Command(LAMP, NO_WORD, 1)) << i;
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(Parser, ServicesForTheGame)
{
    lines({"save MyGame", "take lamp"});
    next();
    verbatim(ARG2);
    EXPECT_STREQ(arg2_word, "mygame");
    EXPECT_EQ(typed("save"), 1);
    EXPECT_EQ(typed("mygame"), 1);
    EXPECT_EQ(typed("lamp"), 0);
    reset_output();
    verbatim(7);
    EXPECT_EQ(pending_text(), "GLITCH! Bad ARGn indicator: 7\n");

    int slot = 1644;
    input_store(INPUT_SAVE, &slot);
    next();
    EXPECT_EQ(value[ARG1], TAKE);
    slot = 0;
    input_store(INPUT_RESTORE, &slot);
    EXPECT_EQ(slot, 1644);
    EXPECT_EQ(value[ARG1], SAVE);
    EXPECT_EQ(value[STATUS], 2);
    EXPECT_STREQ(arg2_word, "mygame");

    lines({"look; look", "take lamp"});
    next();
    EXPECT_EQ(test("needcmd"), 0);
    flush_command();
    EXPECT_EQ(test("needcmd"), 1);
    EXPECT_EQ(next(), Command(TAKE, LAMP, 2));
}
