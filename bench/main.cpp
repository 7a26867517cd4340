// zamrok-bench: what a turn of the game costs.
//
// Replays N commands through the program, as a command file (a log is one)
// replays, with a scratch home, so that the automatic save is kept at every
// prompt as in play. Every run begins with the same walk (route.txt): a first
// game as the winning game plays it, from the dream through every region of
// the mountain and the moor until the last treasure is home; then ordinary
// commands on the moor. For each N it prints the cost per command in
// wall time and in CPU time (user and system), and the cost of the last
// commands of the longest run beside the ones before them, which shows
// whether a turn grows dearer as the game grows longer. Beside them the I/O
// floor: the writes that the automatic save the run left (the game, its
// history and the last screen) needs at each prompt, made with nothing else
// done, its wall and CPU time, and the game's own CPU time beyond it; and the
// same files copied whole the plainest way. Last, the time from the start of
// the program to its first prompt and out again.
//
//   zamrok-bench [N ...]          the runs (by default the walk alone, then
//                                 10000 18000) of the play mix: the walk as
//                                 it is played, then each ordinary command
//                                 followed by two SCOREs, which cost no turn,
//                                 so that 18,000 commands take about 7,200
//                                 turns and the game, which ends itself after
//                                 7777, plays on (no more than about 19,700
//                                 can be had)
//   zamrok-bench --ordinary [N ...]  no SCOREs (the walk alone, 4000 7000 by
//                                 default; no more than about 7,750 can be
//                                 had)
//   zamrok-bench --check-walk     that the walk still ends as it was written
//   zamrok-bench --check-lookup   the vocabulary held in memory against the
//                                 paged lookup, over the game's vocabulary
//                                 (--check-lookup-all: in three worlds)
// With BENCH_OUT naming a file, the game's output of each run goes there
// (the last run's stays), to see what the commands did.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "floor.h"
#include "lookup_check.h"

namespace {

// Every run begins with a walk through the game as a player makes it
// (route.txt beside this file): a first game as the winning game plays it,
// from the dream through every region of the mountain and the moor, until
// the last treasure is laid in the Wardhouse and the player steps out onto
// the Waymeet, played with the generator seeded as it was written for. It is
// played as it stands, with nothing between its commands: a SCORE costs no
// turn, yet the world's events run before it and the generator steps, and a
// question takes it for a wrong answer, so SCOREs among the walk's commands
// would make another game of it.
constexpr int ROUTE_SEED = 1;
// Then ordinary commands of play on the moor: looking, moving between the
// Waymeet, the Wardhouse and the Whinmoor, taking and dropping, waiting and
// listening, and drinking at the Wardhouse's spring, without which a long
// game would end in the player's dropping dead of thirst.
const char* const COMMANDS[] = {"look",     "inventory", "n", "s",           "wait", "listen",
                                "take all", "drop all",  "e", "drink water", "w"};
constexpr long COMMAND_COUNT = sizeof COMMANDS / sizeof *COMMANDS;
// SCORE costs no turn (the game takes it back), yet its prompt keeps the
// automatic save like any other, and what it changes goes into the history.
const char* const TURN_FREE = "score";
// In the play mix, each ordinary command after the walk is followed by this
// many SCOREs.
constexpr long TURN_FREE_AFTER = 2;
// The whole-file copies are timed over this many at most: each copies the
// whole history, which makes them dear in a long game.
constexpr long COPIES_SAMPLE = 100;

// The walk's commands.
const std::vector<std::string>& route()
{
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        std::ifstream in(BENCH_ROUTE);
        if (!in) {
            std::fprintf(stderr, "cannot read the walk %s\n", BENCH_ROUTE);
            std::exit(1);
        }
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#')
                l.push_back(line);
        return l;
    }();
    return list;
}

// How many commands of a run the walk takes.
long route_length() { return static_cast<long>(route().size()); }

// The n commands of a run: the walk, then the ordinary commands round and
// round; in the play mix each of those followed by the SCOREs.
std::vector<std::string> commands(long n, bool ordinary_only)
{
    std::vector<std::string> list;
    const long cycle = ordinary_only ? 1 : 1 + TURN_FREE_AFTER;
    const long walk = route_length();
    for (long i = 0; i < n; ++i) {
        if (i < walk) {
            list.push_back(route()[static_cast<std::size_t>(i)]);
            continue;
        }
        const long k = i - walk;
        if (k % cycle != 0)
            list.push_back(TURN_FREE);
        else
            list.push_back(COMMANDS[(k / cycle) % COMMAND_COUNT]);
    }
    return list;
}

// How many of the commands show a last screen that differs from the one
// before (the same command twice running shows the same).
long screens_changed(const std::vector<std::string>& list)
{
    long n = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        n += i == 0 || list[i] != list[i - 1];
    return n;
}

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

std::string command_file(const std::string& home, const std::vector<std::string>& list)
{
    const std::string file = home + "/commands.txt";
    std::ofstream out(file);
    out << "Kvp: " << ROUTE_SEED << '\n';
    for (const std::string& command : list)
        out << "REPLY: " << command << '\n';
    return file;
}

// Runs the program on a command file in home; its cost.
Cost run(const std::string& home, const std::vector<std::string>& list)
{
    const std::string file = command_file(home, list);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(home.c_str()) != 0)
            _exit(90);
        setenv("HOMEPATH", home.c_str(), 1);
        const char* out = getenv("BENCH_OUT") ? getenv("BENCH_OUT") : "/dev/null";
        const int null_in = open("/dev/null", O_RDONLY), null_out = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
        std::fprintf(stderr, "the run of %zu commands ended with status %d\n", list.size(), status);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {std::chrono::duration<double>(end - start).count(), seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

double ms(double seconds) { return seconds * 1e3; }

// Each measurement is taken this many times and the median kept, as a busy
// machine makes single runs vary.
constexpr int REPEATS = 5;

// The median of each part of some costs.
Cost median(std::vector<Cost> costs)
{
    auto middle = [&costs](double Cost::*part) {
        std::vector<double> values;
        for (const Cost& c : costs)
            values.push_back(c.*part);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Cost::wall), middle(&Cost::user), middle(&Cost::sys)};
}

// The walk still goes where it was written to: played alone and followed by
// SCORE, it ends with the score of the treasures it brings home, no penalty
// taken off, and the turns it took.
const char* const WALK_END[] = {"Your score so far: 689.", "Turns taken: 1788."};

int check_walk()
{
    const std::string home = scratch_home();
    const std::string out = home + "/walk.out";
    setenv("BENCH_OUT", out.c_str(), 1);
    std::vector<std::string> list = route();
    list.push_back(TURN_FREE);
    run(home, list);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    remove_tree(home);
    int wrong = 0;
    for (const char* end : WALK_END)
        if (text.find(end) == std::string::npos) {
            std::fprintf(stderr, "the walk of %s no longer ends with \"%s\": the game or the walk has changed\n",
                         BENCH_ROUTE, end);
            wrong = 1;
        }
    if (wrong == 0)
        std::printf("the walk ends as written\n");
    return wrong;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<long> counts;
    bool ordinary_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check-lookup" || arg == "--check-lookup-all")
            return check_lookup(arg == "--check-lookup-all");
        if (arg == "--check-walk")
            return check_walk();
        if (arg == "--ordinary")
            ordinary_only = true;
        else
            counts.push_back(std::atol(argv[i]));
    }
    if (counts.empty()) {
        counts = ordinary_only ? std::vector<long>{4000, 7000} : std::vector<long>{10000, 18000};
        counts.insert(counts.begin(), route_length());
    }
    std::sort(counts.begin(), counts.end());

    // Start-up and out again with no command: the median of 21 runs.
    std::vector<double> starts;
    for (int i = 0; i < 21; ++i) {
        const std::string home = scratch_home();
        starts.push_back(run(home, {}).wall);
        remove_tree(home);
    }
    std::sort(starts.begin(), starts.end());
    std::vector<Cost> bases;
    for (int r = 0; r < REPEATS; ++r) {
        const std::string home = scratch_home();
        bases.push_back(run(home, {}));
        remove_tree(home);
    }
    const Cost base = median(bases);

    std::printf("the walk of the winning game to the last treasure home (%ld commands), then ordinary commands on "
                "the moor%s; ms per command\n",
                route_length(), ordinary_only ? "" : ", each followed by two SCOREs");
    std::printf("%8s %8s %8s %8s | %10s %9s %8s %10s | %11s %11s\n", "commands", "wall", "CPU", "user",
                "floor wall", "floor CPU", "own CPU", "wall/floor", "copies wall", "wall/copies");
    // What each command between one run's length and the one before cost.
    struct Span {
        long commands;
        double wall, cpu;
    };
    std::vector<Span> spans;
    Cost previous = base;
    long previous_n = 0;
    for (long n : counts) {
        const std::vector<std::string> list = commands(n, ordinary_only);
        const long sample = std::min(n, COPIES_SAMPLE);
        std::vector<Cost> runs, floors, copies;
        for (int r = 0; r < REPEATS; ++r) {
            const std::string home = scratch_home();
            runs.push_back(run(home, list));
            const SaveFiles files = files_left(home + "/qlore/zamrok");
            floors.push_back(writes_floor(home, files, n, screens_changed(list)));
            copies.push_back(copies_floor(home, files, sample));
            remove_tree(home);
        }
        const Cost c = median(runs), floor = median(floors), copy = median(copies);
        const double per = static_cast<double>(n);
        const double wall = (c.wall - base.wall) / per, cpu = (c.cpu() - base.cpu()) / per;
        const double copy_wall = copy.wall / static_cast<double>(sample);
        std::printf("%8ld %8.4f %8.4f %8.4f | %10.4f %9.4f %8.4f %10.2f | %11.4f %11.2f\n", n, ms(wall), ms(cpu),
                    ms((c.user - base.user) / per), ms(floor.wall / per), ms(floor.cpu() / per),
                    ms(cpu - floor.cpu() / per), wall / (floor.wall / per), ms(copy_wall), wall / copy_wall);
        const double span = static_cast<double>(n - previous_n);
        spans.push_back({n - previous_n, (c.wall - previous.wall) / span, (c.cpu() - previous.cpu()) / span});
        previous = c;
        previous_n = n;
    }
    // With three runs or more, the last two spans are both ordinary
    // commands after the walk, the same mix early and late in the game.
    if (spans.size() > 1) {
        const Span& last = spans.back();
        const Span& before = spans[spans.size() - 2];
        std::printf("growth: the last %ld commands cost %.4f ms wall and %.4f ms CPU each, the %ld before them %.4f "
                    "and %.4f (x%.2f and x%.2f)\n",
                    last.commands, ms(last.wall), ms(last.cpu), before.commands, ms(before.wall), ms(before.cpu),
                    last.wall / before.wall, last.cpu / before.cpu);
    }
    std::printf("start-up to the first prompt and out again: %.2f ms (median of 21)\n", ms(starts[starts.size() / 2]));
    return 0;
}
