// An interrupted game resumes at the next start: a run killed while it waits
// for a command leaves its automatic save, and the next run picks it up with
// the screen that was shown.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game.h"
#include "image.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"
#include "saves.h"
#include "startup.h"
#include "undo.h"
#include "testing.h"

namespace {

constexpr int COUNTER = 1200; // a variable of the world that counts the turns
int last_turn = 0;            // the turn after which the game ends

void tell(const std::string& text)
{
    for (char c : text)
        outbyte(static_cast<unsigned char>(c));
}

int counting_init()
{
    tell("A new game begins.\n");
    return 0;
}

int counting_repeat()
{
    value[COUNTER] += 1;
    tell("Turn " + std::to_string(value[COUNTER]) + " is yours.\n");
    static_cast<void>(get_command(0));
    if (loop)
        return 0;
    if (value[COUNTER] >= last_turn)
        static_cast<void>(finita());
    return 1;
}

// Runs the program in a child process with the counting game, its standard
// input from in_fd and its standard output into out_file.
pid_t start_game(const std::string& home, int in_fd, const std::string& out_file, int turns)
{
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("HOMEPATH", home.c_str(), 1);
    dup2(in_fd, 0);
    if (!std::freopen(out_file.c_str(), "wb", stdout))
        _exit(99);
    last_turn = turns;
    game_init = counting_init;
    game_repeat = counting_repeat;
    std::string prog = "zamrok", pause = "-p0";
    char* argv[] = {prog.data(), pause.data(), nullptr};
    _exit(kernel_main(2, argv));
}

bool exists(const std::string& name)
{
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}

TEST(AutomaticSave, AGameKilledDuringPlayResumesWithItsLastScreen)
{
    const std::string home = make_temp_dir();
    const std::string game_dir = home + "/qlore/zamrok";
    const std::string last_screen = game_dir + "/_zamrok.zal";

    // First run: two commands, then killed while it waits for the third.
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    pid_t first = start_game(home, in[0], home + "/first.txt", 100);
    close(in[0]);
    ASSERT_EQ(write(in[1], "look\nlook\n", 10), 10);
    bool waiting = false;
    // A minute at most: on a machine busy with a parallel build a child can
    // take seconds to reach its prompts.
    for (int i = 0; i < 6000 && !waiting; ++i) {
        waiting = read_file(last_screen).find("Turn 3 is yours.") != std::string::npos;
        if (!waiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(first, SIGKILL);
    int status = 0;
    waitpid(first, &status, 0);
    close(in[1]);
    ASSERT_TRUE(waiting) << "the first run never reached its third prompt";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(exists(game_dir + "/_zamrok.zam"));

    // Second run: it resumes at turn 3, shows that screen again, and plays on.
    write_file(home + "/second.in", "look\n");
    int second_in = open((home + "/second.in").c_str(), O_RDONLY);
    ASSERT_GE(second_in, 0);
    pid_t second = start_game(home, second_in, home + "/second.txt", 4);
    close(second_in);
    waitpid(second, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    const std::string out = read_file(home + "/second.txt");
    EXPECT_EQ(out.find("A new game begins."), std::string::npos) << out;
    EXPECT_EQ(out.find("Turn 2 is yours."), std::string::npos) << out;
    std::size_t resumed = out.find("Turn 3 is yours.");
    ASSERT_NE(resumed, std::string::npos) << out;
    EXPECT_NE(out.find("Turn 4 is yours.", resumed), std::string::npos) << out;
    // The screen comes back below the greeting on a line of its own, laid out
    // from the margin as any output is, with no prompt before it.
    const std::size_t line_start = out.rfind('\n', resumed);
    ASSERT_NE(line_start, std::string::npos) << out;
    EXPECT_EQ(out.substr(line_start + 1, resumed - line_start - 1), " ") << out;

    // A normal end takes the automatic save away.
    EXPECT_FALSE(exists(game_dir + "/_zamrok.zam"));
    EXPECT_FALSE(exists(game_dir + "/_zamrok.zah"));
    EXPECT_FALSE(exists(last_screen));
    EXPECT_EQ(std::system(("rm -rf '" + home + "'").c_str()), 0);
}

} // namespace

namespace {

using Bytes = std::vector<unsigned char>;

// A world, its history and its position, as a restore should bring them back.
struct Pair {
    Bytes image, history;
    std::size_t position = 0;
};

Pair pair_now()
{
    Pair p;
    p.image.assign(IMAGE, IMAGE + IMAGE_SIZE);
    if (diffs)
        p.history.assign(diffs, diffs + dptr);
    p.position = edptr;
    return p;
}

void put_pair(const std::string& file, const Pair& p)
{
    std::string bytes(p.image.begin(), p.image.end());
    bytes += std::string(p.history.begin(), p.history.end());
    bytes += std::to_string(p.position);
    write_file(file, bytes);
}

bool same_pair(const std::string& file)
{
    const Pair now = pair_now();
    Bytes image = now.image;
    std::memset(image.data(), 0xff, 4); // value[0], -1 in every saved game
    std::string bytes(image.begin(), image.end());
    bytes += std::string(now.history.begin(), now.history.end());
    bytes += std::to_string(now.position);
    return read_file(file) == bytes;
}

void turn(int n)
{
    value[ARG1] = 800;
    value[ARG2] = -1;
    value[STATUS] = 1;
    value[QUESTION] = 0;
    value[UNDO_STATUS] = 0;
    value[COUNTER] = n * 31;
    location[20 + n % 7] = n % 2 ? CARRIED : 300 + n;
    save_changes();
}

int stop_at = 0;
int steps = 0;

void stop_here(int)
{
    if (++steps == stop_at)
        _exit(7);
}

// In a child: a game of some turns saved at each prompt the way named, one
// of them undone, so that both history files are in use; then one more
// turn, whose save is stopped at step stop. 7 when it was stopped, 0 when
// the save ran to its end.
int play_and_stop(const std::string& dir, int stop, bool automatic)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(99);
        autosave_begin(); // not the files of another directory
        clear_world();
        undo_release();
        auto save = [automatic] {
            return automatic ? autosave() : save_game("pair.zam", true);
        };
        value[HERE] = value[THERE] = 300;
        for (int n = 1; n <= 6; ++n) {
            turn(n);
            if (n == 4) {
                value[ARG1] = UNDO;
                value[STATUS] = 1;
                undo();
            }
            if (save() != 0)
                _exit(98);
        }
        put_pair("old.pair", pair_now());
        turn(7);
        value[0] = -1;
        put_pair("new.pair", pair_now());
        stop_at = stop;
        save_step_hook = stop_here;
        _exit(save() == 0 ? 0 : 97);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(AutomaticSave, AWriterStoppedAtAnyStepLeavesAMatchingPair)
{
    char here[4096];
    const std::string back = getcwd(here, sizeof here) ? here : "/tmp";
    for (bool automatic : {true, false}) {
        const std::string file = automatic ? "_zamrok.zam" : "pair.zam";
        int old_pairs = 0, new_pairs = 0;
        for (int stop = 1;; ++stop) {
            const std::string dir = make_temp_dir();
            const int status = play_and_stop(dir, stop, automatic);
            ASSERT_TRUE(status == 7 || status == 0) << status;
            ASSERT_EQ(chdir(dir.c_str()), 0);
            clear_world();
            undo_release();
            ASSERT_EQ(restore_game(file), RESTORE_OK) << "stopped at step " << stop;
            const bool was_old = same_pair("old.pair"), was_new = same_pair("new.pair");
            EXPECT_TRUE(was_old || was_new) << (automatic ? "automatic" : "named")
                                            << " save stopped at step " << stop;
            old_pairs += was_old;
            new_pairs += was_new;
            undo_release();
            ASSERT_EQ(chdir(back.c_str()), 0);
            EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
            if (status == 0)
                break;
        }
        EXPECT_GT(old_pairs, 2) << "the steps before the game is in place";
        EXPECT_GT(new_pairs, 0);
    }
}

namespace {

// In a child: three screens written in turn, the last stopped at step stop.
// 7 when it was stopped, 0 when the write ran to its end.
int write_screens_and_stop(const std::string& dir, const std::vector<std::string>& screens, int stop)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(99);
        autosave_begin();
        for (std::size_t i = 0; i + 1 < screens.size(); ++i)
            write_last_screen(screens[i].c_str());
        stop_at = stop;
        steps = 0;
        save_step_hook = stop_here;
        write_last_screen(screens.back().c_str());
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(AutomaticSave, ALastScreenStoppedAtAnyStepIsTheOldOneOrTheNewOne)
{
    const std::string longer = "You stand at the edge of the moor, where the heather gives way to stone.\n";
    const std::string shorter = "Nothing stirs.\n";
    // A shorter screen over a longer one, and the other way round; the
    // first screen makes the file, the second its spare.
    const std::vector<std::vector<std::string>> cases = {{shorter, longer, shorter}, {longer, shorter, longer}};
    for (const auto& screens : cases) {
        const std::string& old_screen = screens[screens.size() - 2];
        const std::string& new_screen = screens.back();
        int olds = 0, news = 0;
        for (int stop = 1;; ++stop) {
            const std::string dir = make_temp_dir();
            const int status = write_screens_and_stop(dir, screens, stop);
            ASSERT_TRUE(status == 7 || status == 0) << status;
            const std::string left = read_file(dir + "/" + LAST_SCREEN_NAME);
            EXPECT_TRUE(left == old_screen || left == new_screen) << "stopped at step " << stop << ": " << left;
            olds += left == old_screen;
            news += left == new_screen;
            EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
            if (status == 0)
                break;
        }
        EXPECT_GT(olds, 1) << "the steps before the new screen is in place";
        EXPECT_GT(news, 0);
    }
}

namespace {

// In a child: the prompt's automatic save of one turn, then of the next,
// that one stopped at step stop. 7 when it was stopped, 0 when it ran to
// its end.
int prompt_and_stop(const std::string& dir, int stop)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(99);
        autosave_begin();
        clear_world();
        undo_release();
        game_dir_ready = true;
        value[HERE] = value[THERE] = 300;
        value[COUNTER] = 1;
        autosave_turn("Turn 1 is yours.\n");
        value[COUNTER] = 2;
        stop_at = stop;
        steps = 0;
        save_step_hook = stop_here;
        autosave_turn("Turn 2 is yours.\n");
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A run killed during the prompt's writes never leaves a last screen older
// than the game beside it: that screen would show the world as it no longer
// is.
TEST(AutomaticSave, TheLastScreenIsNeverOlderThanTheGame)
{
    const std::size_t counter_at = 57 + COUNTER * 4; // the image follows the header
    for (int stop = 1;; ++stop) {
        const std::string dir = make_temp_dir();
        const int status = prompt_and_stop(dir, stop);
        ASSERT_TRUE(status == 7 || status == 0) << status;
        const std::string game = read_file(dir + "/_zamrok.zam");
        const std::string screen = read_file(dir + "/" + LAST_SCREEN_NAME);
        ASSERT_GT(game.size(), counter_at) << "stopped at step " << stop;
        const int game_turn = static_cast<unsigned char>(game[counter_at]);
        const int screen_turn = screen == "Turn 2 is yours.\n" ? 2 : screen == "Turn 1 is yours.\n" ? 1 : 0;
        EXPECT_NE(screen_turn, 0) << "stopped at step " << stop << ": " << screen;
        EXPECT_GE(screen_turn, game_turn) << "stopped at step " << stop;
        EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
        if (status == 0)
            break;
    }
}
