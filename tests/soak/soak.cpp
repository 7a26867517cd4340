// The random-command soak: games of commands drawn from the game's own
// vocabulary, replayed through the program as command files, each in a home
// directory of its own. A game passes when the program ends by itself, with
// one of its own exit statuses, within the time allowed, and prints no
// sanitizer report. Run it on the sanitizer build to find what a crafted or
// unlucky command makes of the game's memory.
//
//     zamrok-soak --game build/zamrok --db build/tools/zamrok-db --text text
//                 [--games 20] [--lines 2000] [--seed 1] [--timeout 120] [--keep yes]
//
// The commands lean on the verbs and on the words of places and things, as
// a player's do: a verb with a thing or a place, a way to go, a verb alone,
// a place word alone, two commands on one line, and now and then a save, a
// restore, an undo or a word of nonsense. A failing game's command file is
// kept and named, so that it can be replayed by hand.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string game, db, text;
    int games = 20;
    int lines = 2000;
    unsigned seed = 1;
    int timeout = 120; // seconds a game may take
    bool keep = false; // keep every game's files, not only a failing one's
};

// The spellings a player can type, by what they name.
struct Vocabulary {
    std::vector<std::string> verbs;  // words of the verb class
    std::vector<std::string> motion; // the compass, up, down, in, out and their kin
    std::vector<std::string> things; // objects' spellings
    std::vector<std::string> places; // places' spellings
};

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        out.push_back(part);
    return out;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The spellings of a listing's last column: "a, b" for a word; "own name
// (a, b)" for an object or a place. "|" spellings never match and are left
// out; "!" only marks a spelling typed in full.
std::vector<std::string> spellings(const std::string& column, bool named)
{
    std::string list = column;
    if (named) {
        const auto open = column.rfind('(');
        if (open == std::string::npos)
            return {};
        list = column.substr(open + 1, column.size() - open - 2);
    }
    std::vector<std::string> out;
    for (std::string s : split(list, ',')) {
        s = trim(s);
        if (s.empty() || s[0] == '|')
            continue;
        if (s[0] == '!')
            s = s.substr(1);
        out.push_back(s);
    }
    return out;
}

bool read_vocabulary(const Options& o, Vocabulary& v)
{
    const std::string cmd = "'" + o.db + "' --list '" + o.text + "'";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return false;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        const std::vector<std::string> col = split(line, '\t');
        if (col.size() < 5)
            continue;
        const int refno = std::atoi(col[0].c_str());
        if (col[1] == "word" && col[2] == "verb") {
            // The compass, up and down, in and out, back, and the words of
            // going: refnos 745 to 762.
            auto& into = refno >= 745 && refno <= 762 ? v.motion : v.verbs;
            for (const std::string& s : spellings(col[4], false))
                into.push_back(s);
        } else if (col[1] == "object") {
            for (const std::string& s : spellings(col[4], true))
                v.things.push_back(s);
        } else if (col[1] == "place") {
            for (const std::string& s : spellings(col[4], true))
                v.places.push_back(s);
        }
    }
    const int status = pclose(p);
    return status == 0 && !v.verbs.empty() && !v.motion.empty() && !v.things.empty() && !v.places.empty();
}

class Commands {
public:
    Commands(const Vocabulary& v, unsigned seed) : v_(v), rng_(seed) {}

    std::string line()
    {
        const int kind = pick(100);
        if (kind < 35)
            return one(v_.verbs) + " " + one(pick(3) == 0 ? v_.places : v_.things);
        if (kind < 60)
            return pick(4) == 0 ? "go " + one(v_.motion) : one(v_.motion);
        if (kind < 72)
            return one(v_.verbs);
        if (kind < 82)
            return pick(2) == 0 ? one(v_.places) : "go " + one(v_.places);
        if (kind < 88)
            return single() + (pick(2) == 0 ? " then " : "; ") + single();
        if (kind < 91)
            return one(v_.verbs) + " all";
        if (kind < 93)
            return pick(2) == 0 ? "undo" : "redo";
        if (kind < 95)
            return (pick(2) == 0 ? "save soak" : "restore soak") + std::to_string(pick(3));
        if (kind < 97)
            return pick(2) == 0 ? "yes" : "no";
        return nonsense();
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    const std::string& one(const std::vector<std::string>& list) { return list[static_cast<std::size_t>(pick(static_cast<int>(list.size())))]; }
    std::string single() { return pick(2) == 0 ? one(v_.motion) : one(v_.verbs) + " " + one(v_.things); }
    std::string nonsense()
    {
        std::string s;
        const int n = 1 + pick(40);
        for (int i = 0; i < n; ++i) {
            const int c = pick(30);
            s += c < 26 ? static_cast<char>('a' + c) : c == 26 ? ' ' : c == 27 ? ',' : c == 28 ? '.' : '7';
        }
        return s;
    }

    const Vocabulary& v_;
    std::mt19937 rng_;
};

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program once on a command file, in the game's home directory;
// "" when it ended well, else what went wrong.
std::string run(const Options& o, const fs::path& home, const fs::path& file, const fs::path& transcript)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0)
        return "cannot fork";
    if (pid == 0) {
        if (chdir(home.c_str()) != 0)
            _exit(120);
        setenv("HOMEPATH", home.c_str(), 1);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0)
            _exit(121);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execl(o.game.c_str(), o.game.c_str(), "-p0", "-c", file.c_str(), static_cast<char*>(nullptr));
        _exit(122);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "no end within " + std::to_string(o.timeout) + " s (a hang?)";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string text = slurp(transcript);
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (text.find(report) != std::string::npos)
            return std::string("sanitizer report (") + report + ")";
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 0 && code != 255)
        return "exit status " + std::to_string(code);
    return "";
}

// The turns the final report of a transcript counts, or -1 when the game
// did not end in one (its command file ran out first).
int turns_reported(const fs::path& transcript)
{
    const std::string text = slurp(transcript);
    const std::string mark = "Turns taken: ";
    const auto at = text.rfind(mark);
    if (at == std::string::npos)
        return -1;
    return std::atoi(text.c_str() + at + mark.size());
}

// Plays one game of o.lines commands; "" when it passed, else what went
// wrong. A random player quits or dies for good long before its lines run
// out, so the game is played on in further runs in the same home (each a
// game after a first one, finding the saves the earlier runs made) until
// the turns its final reports count add up to its lines.
std::string play(const Options& o, const Vocabulary& v, int game, const fs::path& home)
{
    fs::create_directories(home);
    int played = 0;
    for (int r = 0; played < o.lines; ++r) {
        const unsigned seed = (o.seed * 1000u + static_cast<unsigned>(game)) * 100u + static_cast<unsigned>(r);
        Commands commands(v, seed);
        const fs::path file = home / ("commands" + std::to_string(r) + ".cmd");
        const fs::path transcript = home / ("transcript" + std::to_string(r) + ".txt");
        const int lines = o.lines - played;
        {
            std::ofstream out(file);
            // Out of the dream first, declining the opening's offer, so that
            // the commands reach the moor.
            out << "Kvp: " << seed << "\nREPLY: wake\nREPLY: no\n";
            for (int i = 2; i < lines; ++i)
                out << "REPLY: " << commands.line() << "\n";
        }
        const std::string why = run(o, home, file, transcript);
        if (!why.empty())
            return why + " (run " + std::to_string(r) + ")";
        const int turns = turns_reported(transcript);
        // Every game takes a turn or more; one that reports none still used
        // lines, so count one to be sure the runs come to an end.
        played += turns < 0 ? lines : std::max(turns, 1);
    }
    return "";
}

int usage()
{
    std::cerr << "usage: zamrok-soak --game PROGRAM --db ZAMROK_DB --text TEXT_DIR [--games N] [--lines N]"
                 " [--seed N] [--timeout SECONDS] [--keep yes]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], arg = argv[i + 1];
        if (flag == "--game")
            o.game = arg;
        else if (flag == "--db")
            o.db = arg;
        else if (flag == "--text")
            o.text = arg;
        else if (flag == "--games")
            o.games = std::atoi(arg.c_str());
        else if (flag == "--lines")
            o.lines = std::atoi(arg.c_str());
        else if (flag == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(arg.c_str(), nullptr, 10));
        else if (flag == "--timeout")
            o.timeout = std::atoi(arg.c_str());
        else if (flag == "--keep")
            o.keep = arg == "yes";
        else
            return usage();
    }
    if (argc % 2 == 0 || o.game.empty() || o.db.empty() || o.text.empty() || o.games < 1 || o.lines < 1 ||
        o.timeout < 1)
        return usage();
    o.game = fs::absolute(o.game).string();
    Vocabulary v;
    if (!read_vocabulary(o, v)) {
        std::cerr << "zamrok-soak: cannot read the vocabulary from " << o.db << " --list " << o.text << "\n";
        return 2;
    }
    char tmpl[] = "/tmp/zamrok-soak-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::cerr << "zamrok-soak: cannot make a scratch directory\n";
        return 2;
    }
    const fs::path scratch = tmpl;
    int failed = 0;
    for (int g = 0; g < o.games; ++g) {
        const fs::path home = scratch / ("game" + std::to_string(g));
        const std::string why = play(o, v, g, home);
        if (why.empty()) {
            if (!o.keep)
                fs::remove_all(home);
            continue;
        }
        ++failed;
        std::cout << "game " << g << ": " << why << "; its commands and transcript are in " << home.string()
                  << "\n";
    }
    std::cout << o.games - failed << " of " << o.games << " games of " << o.lines << " commands passed\n";
    if (o.keep)
        std::cout << "every game's files are in " << scratch.string() << "\n";
    else if (failed == 0)
        fs::remove_all(scratch);
    return failed == 0 ? 0 : 1;
}
