// Whole runs of the kernel over a small game of the test's own, against the
// fixture: a game played at the keyboard, paged, is logged, and its log
// replays the same game; a replayed log replays to the same transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "game.h"
#include "image.h"
#include "layout.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"
#include "startup.h"
#include "testing.h"

namespace {

constexpr int HELLO = 1300, POINTS = 1307, TYPED = 1309;
constexpr int SAVE_WORD = 725, INVENTORY = 770;

// Each command is answered with its first word and a draw of the turn;
// INVENTORY fills more than a screen; SAVE ends the game.
int greet()
{
    say(0, HELLO, 0);
    return 0;
}

int answer()
{
    static_cast<void>(get_command(0));
    if (loop)
        return 1;
    if (value[ARG1] == SAVE_WORD) {
        static_cast<void>(finita());
        return 1;
    }
    say(0, TYPED, 0);
    say(SAY_KEEP_QUALIFIER, POINTS, irand(1000));
    if (value[ARG1] == INVENTORY)
        for (int i = 0; i < 30; ++i)
            say(0, HELLO, 0);
    loop = 1;
    return 1;
}

// Runs the kernel with arguments; what it printed.
std::string run(const std::string& home, std::vector<std::string> args)
{
    // Without a database the kernel would end this process, and the test
    // with it, as if it had passed.
    if (!std::ifstream("zamrok.dat")) {
        ADD_FAILURE() << "no fixture database in the current directory";
        return "";
    }
    setenv("HOMEPATH", home.c_str(), 1);
    reset_settings();
    clear_world();
    game_init = greet;
    game_repeat = answer;
    args.insert(args.begin(), "zamrok");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(kernel_main(static_cast<int>(args.size()), argv.data()), 255);
    std::string out = testing::internal::GetCapturedStdout();
    open_fixture_database(); // the end of the run closed it
    return out;
}

// The lines of text that begin with start.
std::vector<std::string> lines_of(const std::string& text, const std::string& start)
{
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.compare(0, start.size(), start) == 0)
            found.push_back(line);
        at = end + 1;
    }
    return found;
}

} // namespace

TEST(Replay, AKeyboardGameReplaysFromItsLog)
{
    const std::string home = make_temp_dir();
    // The empty line answers the pager in the middle of INVENTORY's text.
    // Should a run read more of the keyboard than it ought to, it gets
    // SAVE, which ends the game, and not the end of input, which would end
    // the test's own process.
    write_file(home + "/keys.txt", "look\ninventory\n\ntske lanp\nsave\n");
    write_file(home + "/more.txt", "save\nsave\nsave\n");
    ASSERT_NE(std::freopen((home + "/keys.txt").c_str(), "r", stdin), nullptr);
    pager_terminal = 1;
    const std::string typed = run(home, {"-n", "-p0", "-l", home + "/typed.log"});
    pager_terminal = -1;
    ASSERT_NE(std::freopen((home + "/more.txt").c_str(), "r", stdin), nullptr);
    const std::string log = read_file(home + "/typed.log");
    ASSERT_NE(typed.find("[More?]"), std::string::npos) << typed;
    EXPECT_EQ(lines_of(log, "PAGER:").size(), 1u);
    EXPECT_EQ(lines_of(log, "REPLY:").size(), 4u);

    // The log's seed and commands give the same game: the same words
    // understood, the same draws, the same typo notice; the pager's answer
    // is no command. (On the console a typed command leaves the game's
    // answer on the line of the prompt; the log has it on lines of its own.)
    const std::string replayed = run(home, {"-p0", "-c", home + "/typed.log", "-l", home + "/replayed.log"});
    for (const char* start : {" You typed", " You have", " Typo"}) {
        EXPECT_EQ(lines_of(replayed, start), lines_of(log, start)) << start;
        EXPECT_FALSE(lines_of(log, start).empty()) << start;
    }
    EXPECT_NE(replayed.find(" ? tske lanp\n"), std::string::npos) << replayed;

    // A replayed log replays to the same transcript and the same log.
    const std::string again = run(home, {"-p0", "-c", home + "/replayed.log", "-l", home + "/again.log"});
    EXPECT_EQ(again, replayed);
    EXPECT_EQ(read_file(home + "/again.log"), read_file(home + "/replayed.log"));
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
}
