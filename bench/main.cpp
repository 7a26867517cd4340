// zamrok-bench: what a turn of the game costs.
//
// Replays N ordinary commands through the program, as a command file (a log
// is one) replays, with a scratch home, so that the automatic save is kept
// at every prompt as in play. For each N it prints the cost per command in
// wall time and in CPU time (user and system), and the cost of the last
// commands of the longest run beside the first thousand, which shows whether
// a turn grows dearer as the game grows longer. Beside them the I/O floor:
// the automatic save that the run left (the game, its history and the last
// screen) copied with plain writes and renames, once per command. Last, the
// time from the start of the program to its first prompt and out again.
//
//   zamrok-bench [N ...]        the runs (1000 3000 7000 by default: the
//                               game ends itself after 7777 turns)
//   zamrok-bench --check-lookup the vocabulary held in memory against the
//                               paged lookup, over the game's vocabulary
//                               (--check-lookup-all: in three worlds)
// With BENCH_OUT naming a file, the game's output of each run goes there
// (the last run's stays), to see what the commands did.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "lookup_check.h"

namespace {

// Ordinary commands of the opening: looking, moving, taking and dropping,
// waiting and listening, none of which ends the game.
const char* const COMMANDS[] = {"look", "inventory", "n", "s", "wait", "listen", "take all", "drop all", "e", "w"};

struct Cost {
    double wall = 0, user = 0, sys = 0; // seconds
};

std::string scratch_home()
{
    char tmpl[] = "/tmp/zamrok-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return dir;
}

void remove_tree(const std::string& dir)
{
    const std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "cannot remove %s\n", dir.c_str());
}

std::string command_file(const std::string& home, long n)
{
    const std::string file = home + "/commands.txt";
    std::ofstream out(file);
    out << "Kvp: 7\n";
    for (long i = 0; i < n; ++i)
        out << "REPLY: " << COMMANDS[i % (sizeof COMMANDS / sizeof *COMMANDS)] << '\n';
    return file;
}

// Runs the program on a command file of n commands in home; its cost.
Cost run(const std::string& home, long n)
{
    const std::string file = command_file(home, n);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(home.c_str()) != 0)
            _exit(90);
        setenv("HOMEPATH", home.c_str(), 1);
        const int null_in = open("/dev/null", O_RDONLY), null_out = open(getenv("BENCH_OUT") ? getenv("BENCH_OUT") : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(null_in, 0);
        dup2(null_out, 1);
        execl(ZAMROK_BIN, ZAMROK_BIN, "-n", "-p0", "-c", file.c_str(), static_cast<char*>(nullptr));
        _exit(91);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the run of %ld commands ended with status %d\n", n, status);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {std::chrono::duration<double>(end - start).count(), seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

std::string read_all(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The same automatic save, written n times the plainest way: each file to a
// temporary name and renamed. Seconds a copy.
double io_floor(const std::string& game_dir, long n)
{
    // The history is kept in two files that take turns; the longer one is
    // the history as the run left it.
    std::string history = read_all(game_dir + "/_zamrok.zah");
    const std::string spare = read_all(game_dir + "/_zamrok.zah.new");
    if (spare.size() > history.size())
        history = spare;
    const std::vector<std::pair<std::string, std::string>> files = {
        {game_dir + "/floor.zam", read_all(game_dir + "/_zamrok.zam")},
        {game_dir + "/floor.zah", history},
        {game_dir + "/floor.zal", read_all(game_dir + "/_zamrok.zal")}};
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i)
        for (const auto& [name, bytes] : files) {
            const std::string temp = name + ".new";
            std::FILE* f = std::fopen(temp.c_str(), "wb");
            if (!f)
                continue;
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
            std::rename(temp.c_str(), name.c_str());
        }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count() / static_cast<double>(n);
}

double ms(double seconds) { return seconds * 1e3; }

} // namespace

int main(int argc, char** argv)
{
    std::vector<long> counts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check-lookup" || arg == "--check-lookup-all")
            return check_lookup(arg == "--check-lookup-all");
        counts.push_back(std::atol(argv[i]));
    }
    if (counts.empty())
        counts = {1000, 3000, 7000};
    std::sort(counts.begin(), counts.end());

    // Start-up and out again with no command: the median of 21 runs.
    std::vector<double> starts;
    for (int i = 0; i < 21; ++i) {
        const std::string home = scratch_home();
        starts.push_back(run(home, 0).wall);
        remove_tree(home);
    }
    std::sort(starts.begin(), starts.end());
    const std::string home0 = scratch_home();
    const Cost base = run(home0, 0);
    remove_tree(home0);

    std::printf("%8s %12s %12s %12s %12s %10s\n", "commands", "wall ms/cmd", "CPU ms/cmd", "user ms/cmd",
                "I/O floor ms", "wall/floor");
    Cost previous = base;
    long previous_n = 0;
    double first_wall = 0, first_cpu = 0, last_wall = 0, last_cpu = 0;
    for (long n : counts) {
        const std::string home = scratch_home();
        const Cost c = run(home, n);
        const double floor = io_floor(home + "/qlore/zamrok", n);
        remove_tree(home);
        const double per = static_cast<double>(n);
        const double wall = (c.wall - base.wall) / per, cpu = (c.user + c.sys - base.user - base.sys) / per;
        std::printf("%8ld %12.4f %12.4f %12.4f %12.4f %10.2f\n", n, ms(wall), ms(cpu), ms((c.user - base.user) / per),
                    ms(floor), wall / floor);
        // The commands between this run's length and the last one's.
        const double span = static_cast<double>(n - previous_n);
        const double span_wall = (c.wall - previous.wall) / span, span_cpu = (c.user + c.sys - previous.user - previous.sys) / span;
        if (previous_n == 0) {
            first_wall = span_wall;
            first_cpu = span_cpu;
        }
        last_wall = span_wall;
        last_cpu = span_cpu;
        previous = c;
        previous_n = n;
    }
    if (counts.size() > 1)
        std::printf("growth: the last %ld commands cost %.4f ms wall and %.4f ms CPU each, the first %ld %.4f and %.4f "
                    "(x%.2f and x%.2f)\n",
                    counts.back() - counts[counts.size() - 2], ms(last_wall), ms(last_cpu), counts.front(),
                    ms(first_wall), ms(first_cpu), last_wall / first_wall, last_cpu / first_cpu);
    std::printf("start-up to the first prompt and out again: %.2f ms (median of 21)\n", ms(starts[starts.size() / 2]));
    return 0;
}
