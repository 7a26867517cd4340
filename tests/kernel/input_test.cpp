// Command input as the player meets it: command files, the log and its
// replay, and what a typed line turns into before the parser sees it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "image.h"
#include "input.h"
#include "startup.h"
#include "fixture.h"
#include "testing.h"

namespace {

const std::string STAMP = "Zamrok 7.06, 29 Jul 2019";
const std::string TRAILER = "\nINTERACT\n" + [] {
    std::string s;
    for (int i = 0; i < 39; ++i)
        s += "*-";
    return s + "*\n";
}();

std::size_t count_of(const std::string& s, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(CommandFile, ReplaysItsRepliesThenReadsTheKeyboard)
{
    const std::string home = make_temp_dir();
    write_file(home + "/cmds.txt", STAMP + ": 17\n"
                                   "Some text of the game.\n"
                                   "REPLY: look around\n"
                                   "REPLY:inventory\r\n"
                                   "more text\n");
    RunResult r = run_program({"-c", home + "/cmds.txt", "-p0", "-l", home + "/game.log"}, "quit\nyes\n", home);
    EXPECT_EQ(r.status, 255);
    // Each replayed command is echoed after a question mark.
    EXPECT_NE(r.out.find("? look around\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("? inventory\n"), std::string::npos) << r.out;
    const std::string log = read_file(home + "/game.log");
    EXPECT_EQ(log.substr(0, STAMP.size() + 5), STAMP + ": 17\n");
    // Replayed lines are logged without a newline of their own, the typed
    // one with its own.
    EXPECT_NE(log.find("\nREPLY: look around\n"), std::string::npos);
    EXPECT_NE(log.find("\nREPLY: inventory\n"), std::string::npos);
    EXPECT_NE(log.find("\nREPLY: quit\n\n"), std::string::npos);
    ASSERT_GE(log.size(), TRAILER.size());
    EXPECT_EQ(log.substr(log.size() - TRAILER.size()), TRAILER);
}

TEST(CommandFile, InteractEndsTheReplay)
{
    const std::string home = make_temp_dir();
    write_file(home + "/cmds.txt", "Kvp: 3\nREPLY: look\nINTERACT here\nREPLY: quit\n");
    // Without the keyboard's "quit" the game would end at the replayed one.
    RunResult r = run_program({"-c", home + "/cmds.txt", "-p0"}, "", home);
    EXPECT_EQ(r.status, 0); // keyboard input ended during play
    EXPECT_NE(r.out.find("? look\n"), std::string::npos);
    EXPECT_EQ(r.out.find("? quit"), std::string::npos);
}

TEST(CommandFile, ALogReplaysToTheSameTranscript)
{
    // The clock words some replies its own way: a log replays word for word
    // only with the clock held, as in every replayed transcript.
    setenv("ZAMROK_CLOCK", "0", 1);
    const std::string home = make_temp_dir();
    write_file(home + "/cmds.txt", "Kvp: 42\nREPLY: look\nREPLY: take lamp; drop it\nREPLY: quit\nREPLY: yes\n");
    RunResult first = run_program({"-c", home + "/cmds.txt", "-p0", "-l", home + "/first.log"}, "", home);
    EXPECT_EQ(first.status, 255);
    const std::string log = read_file(home + "/first.log");
    EXPECT_EQ(log.substr(0, STAMP.size() + 5), STAMP + ": 42\n");
    EXPECT_EQ(count_of(log, "\nREPLY:"), 4u);

    RunResult again = run_program({"-c", home + "/first.log", "-p0", "-l", home + "/again.log"}, "", home);
    EXPECT_EQ(again.status, 255);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(read_file(home + "/again.log"), log);
    unsetenv("ZAMROK_CLOCK");
}

TEST(Keyboard, QuotesBecomeBlanksAndTheEndOfInputKeepsTheGame)
{
    // "quit" in quotes is still the word quit.
    EXPECT_EQ(run_program({"-n", "-p0"}, "'\"quit\"'\nyes\n").status, 255);
    const std::string home = make_temp_dir();
    RunResult r = run_program({"-n"}, "look\n", home);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(r.out.size() - 1), "\n");
}

TEST(Keyboard, TheRestOfAnOverLongLineIsDroppedWithIt)
{
    // A line longer than a command can be: what did not fit is not run as
    // the next command, nor taken as the answer to the quit question.
    const std::string home = make_temp_dir();
    const std::string too_long = std::string(4093, 'z') + " quit\n";
    RunResult r = run_program({"-n", "-p0", "-l", home + "/game.log"},
                              too_long + "quit\n" + too_long + "yes\n", home);
    EXPECT_EQ(r.status, 255);
    const std::string log = read_file(home + "/game.log");
    EXPECT_EQ(count_of(log, "\nREPLY:"), 4u) << log.substr(log.size() > 400 ? log.size() - 400 : 0);
    EXPECT_EQ(log.find("REPLY:  quit"), std::string::npos);
    EXPECT_NE(log.find("\nREPLY: yes\n"), std::string::npos);
}

namespace {

// Replays answers through a command file, in the test's own process.
int ask(const std::vector<std::string>& answers)
{
    com_file = std::tmpfile();
    for (const std::string& a : answers)
        std::fprintf(com_file, "REPLY: %s\n", a.c_str());
    std::fputs("REPLY: the test's last line\n", com_file);
    std::rewind(com_file);
    testing::internal::CaptureStdout();
    const int answer = query(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(com_file, nullptr) << "the question read past its answers";
    if (com_file)
        std::fclose(com_file);
    com_file = nullptr;
    return answer;
}

} // namespace

TEST(Query, YesNoAndTwoTries)
{
    char here[PATH_SIZE];
    const std::string start_dir = getcwd(here, sizeof here) ? here : "/tmp";
    ASSERT_EQ(chdir(make_temp_dir().c_str()), 0); // no automatic save among the sources
    clear_world();
    EXPECT_EQ(ask({"yes"}), 1);
    EXPECT_EQ(ask({"  N"}), 0);
    EXPECT_EQ(ask({"quit"}), 0);
    EXPECT_EQ(ask({""}), 1);
    EXPECT_EQ(ask({"maybe", "no"}), 0);
    EXPECT_EQ(ask({"maybe", "perhaps"}), 1); // given up: yes
    EXPECT_EQ(query_flag, 0);
    EXPECT_EQ(chdir(start_dir.c_str()), 0);
}

TEST(GetInput, APromptAloneThenTheEchoOfAReplayedCommand)
{
    char here[PATH_SIZE];
    const std::string start_dir = getcwd(here, sizeof here) ? here : "/tmp";
    ASSERT_EQ(chdir(make_temp_dir().c_str()), 0);
    clear_world();
    reset_settings();
    reset_output();
    com_file = std::tmpfile();
    std::fputs("REPLY: take lamp\nREPLY: look\nREPLY: the end\n", com_file);
    std::rewind(com_file);
    char line[100];

    // Nothing said: the prompt on its own line, and no automatic save.
    testing::internal::CaptureStdout();
    get_input(line, sizeof line);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " ? ");
    EXPECT_STREQ(line, "take lamp");
    EXPECT_FALSE(std::ifstream("_zamrok.zam").good());

    // The next flush begins with the command after a question mark.
    testing::internal::CaptureStdout();
    get_input(line, sizeof line);
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown.substr(0, 13), " ? take lamp\n") << shown;
    EXPECT_STREQ(line, "look");

    std::fclose(com_file);
    com_file = nullptr;
    EXPECT_EQ(chdir(start_dir.c_str()), 0);
}
