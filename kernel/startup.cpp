// The program's entry: the command line, start-up, the turn loop and the end.
#include "startup.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "config.h"
#include "game.h"
#include "image.h"
#include "input.h"
#include "output.h"
#include "parser.h"
#include "plain_file.h"
#include "primitives.h"
#include "report.h"
#include "saves.h"
#include "seen.h"
#include "settings.h"
#include "textdb.h"
#include "vocab.h"

namespace {

const char* const KERNEL_VERSION = "12.93, 31 Oct 2026";
const char* const TRANSLATOR_VERSION = "12.50, 28 Apr 2025";
constexpr int STYLE = 12;
constexpr int SWAP_BUFFERS = 32;

std::string current_dir()
{
    char buf[PATH_SIZE];
    // Empty when the directory is gone or its path does not fit the buffer; kernel_main then skips
    // the return to it at the end.
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool is_directory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The directory of the running executable, so the game finds its database
// wherever it was started from.
std::string find_program_dir(const char* argv0)
{
    char buf[PATH_SIZE];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no terminator, so the length comes from n. When the link cannot be read, the
    // path falls back to argv[0].
    std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so that a file name can be added directly: "/opt/q/game" gives "/opt/q/".
    // A path with no slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void print_version()
{
    std::printf("%s.\n", VERSION_STAMP);
    std::printf("Q-lore style %d\n", STYLE);
    std::printf("Qlex translator version %s.\n", TRANSLATOR_VERSION);
    std::printf("Q-lore kernel version %s.\n", KERNEL_VERSION);
    std::printf("Text database paged via %d internal 1KB swap buffers.\n", SWAP_BUFFERS);
}

void print_usage(const char* progpath)
{
    std::printf("\nUsage: %s [options]\n\nOptions:\n", progpath);
    std::printf("%s\n", "    -n                  force a new game (ignore an aborted one)");
    std::printf("%s\n", "   [-r]<dumpfile>       restore game from dump");
    std::printf("    -l[<logfile>]       log the game (by default in ~/qlore/%s/)\n", GAME_NAME);
    std::printf("%s\n", "    -b[0|1|all]         invert or specify blank line suppression level");
    std::printf("%s\n", "    -p[0|1]             invert or specify pausing before exit");
    std::printf("%s\n", "    -d<dbsdir>          specify dbs directory");
    std::printf("%s\n", "    -j[0|1]             invert or specify right-justification of text");
    std::printf("%s\n", "    -s<W>.<H>[.<M>]     set screen size and margin");
    std::printf("%s\n", "Two information only options:");
    std::printf("%s\n", "    -v                  print version info and exit");
    std::printf("%s\n", "    -h                  print this usage summary\n");
}

std::string default_log() { return std::string(GAME_NAME) + ".log"; }

// -l with a path: relative to the start directory; a directory gets the
// default log's name inside it.
void set_log_option(const std::string& val)
{
    std::string path;
    if (val.empty()) {
        path = default_log();
    } else {
        // Made absolute now, because gothere changes the directory before the log is opened. The
        // default name stays relative and so ends up in the game directory.
        path = val[0] == '/' ? val : current_dir() + '/' + val;
        if (is_directory(path))
            path += '/' + default_log();
    }
    log_path = path.substr(0, PATH_SIZE - 1);
    store_conf(CONF_LOG, "APPEND");
}

// Only an option value's first character counts, in lower case.
char first_lower(const std::string& val)
{
    // The cast keeps characters beyond ASCII from reaching tolower as negative numbers, which it
    // does not allow.
    return val.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(val[0])));
}

// 0/n off, 1/y on, anything else toggles.
int switch_value(const std::string& val, int current)
{
    const char c = first_lower(val);
    if (c == '0' || c == 'n')
        return 0;
    if (c == '1' || c == 'y')
        return 1;
    // An empty value comes here too, so a plain -j turns justification on when it was off.
    return !current;
}

void blank_line_option(const std::string& val)
{
    if (conf_made(CONF_BLANK_LINES))
        return;
    // The values 0 and n give '0', 1 and y give '1', 2 and a give '2'. Anything else, a plain -b
    // included, turns 'Y' into 'N' and whatever else was there, a digit too, into 'Y'.
    const char c = first_lower(val);
    if (c == '0' || c == 'n')
        compact = '0';
    else if (c == '1' || c == 'y')
        compact = '1';
    else if (c == '2' || c == 'a')
        compact = '2';
    else
        compact = compact == 'Y' ? 'N' : 'Y';
    const char letter[2] = {compact, '\0'};
    handle_token('c', CONF_BLANK_LINES, letter, 0, &compress);
}

// -sW[.H[.M]]: each separator may be any single character.
void screen_option(const std::string& val)
{
    const char* p = val.c_str();
    // Reads one number and moves p to the first character it did not use. Zero or no digits at all
    // becomes NO_LIMIT, so "0.0" lifts both limits and ".40" lifts the width limit and sets a
    // height of 40.
    auto number = [&p]() {
        char* end;
        const long n = std::strtol(p, &end, 10);
        p = end;
        return n == 0 ? long{NO_LIMIT} : n;
    };
    const long w = number();
    // A width out of range leaves the old one standing, but the height and margin after it are
    // still read.
    if (w >= 16 && w <= NO_LIMIT) {
        Linlen = static_cast<int>(w);
        store_conf(CONF_WIDTH, std::to_string(w).c_str());
    }
    if (*p) {
        ++p;
        const long h = number();
        if (h >= 16 && h <= NO_LIMIT) {
            Screen = static_cast<int>(h);
            store_conf(CONF_HEIGHT, std::to_string(h).c_str());
        }
        if (*p) {
            ++p;
            char* end;
            const long m = std::strtol(p, &end, 10);
            // Keeps at least 18 columns for text: with a width of 80 the margin must be below 32,
            // and 31 leaves 80 - 62 = 18. The test uses the width just set, if there was one.
            if (m >= 0 && m < (Linlen - 16) / 2) {
                Margin = static_cast<int>(m);
                store_conf(CONF_MARGIN, std::to_string(m).c_str());
            }
        }
    }
    // Comes last because width and margin may both have changed: "100.40.2" gives 96.
    Maxlen = Linlen - 2 * Margin;
}

// The other options need their value attached, so that a plain -b, -j or -p does not swallow a
// dump name that follows it.
bool takes_separate_value(char letter) { return std::strchr("Brclso", letter) != nullptr; }

} // namespace

// Must run before gothere, since a relative log path is completed from the start directory. The
// result is 1 when -n was met before parsing ended.
int parse_args(int argc, char** argv)
{
    int new_game = 0;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // The first plain word names the dump and the next one the log; further ones are dropped.
        // After "-r a", the dump has its name, so a plain "b" becomes the log.
        if (arg[0] != '-') {
            if (dump_name.empty())
                dump_name = arg;
            else if (log_path.empty())
                log_path = std::string(arg).substr(0, PATH_SIZE - 2);
            continue;
        }
        const char* opt = arg + 1;
        // A bare -- is left as it is, so that its second dash becomes the letter that ends parsing
        // below.
        if (opt[0] == '-' && opt[1] != '\0')
            ++opt; // --n means -n
        const char letter = opt[0];
        std::string val = opt[0] ? opt + 1 : "";
        // "-lgame.log", "-l=game.log" and "-l game.log" all give the same value. A following
        // argument that begins with a dash is not taken as a value.
        if (!val.empty() && val[0] == '=')
            val.erase(0, 1);
        else if (val.empty() && takes_separate_value(letter) && i + 1 < argc && argv[i + 1][0] != '-')
            val = argv[++i];

        switch (letter) {
        case 'n': new_game = 1; break;
        case 'r':
            if (!val.empty())
                dump_name = val;
            break;
        case 'l': set_log_option(val); break;
        case 'b': blank_line_option(val); break;
        case 'p': end_pause = switch_value(val, end_pause); break;
        case 'd':
            dbs_dir = val;
            dbs_dir_given = true;
            break;
        case 'j':
            justify = switch_value(val, justify);
            store_conf(CONF_JUSTIFY, justify ? "Y" : "N");
            break;
        case 's': screen_option(val); break;
        case 'c': com_name = val; break;
        // This and -h exit before gothere runs, so they make no directory and take no lock.
        case 'v':
            print_version();
            std::exit(0);
        case 'h':
            print_usage(argv[0]);
            std::exit(0);
        case 'x':
            if (log_path.empty())
                log_path = default_log();
            store_conf(CONF_LOG, "APPEND");
            break;
        // Either of these ends parsing, and the arguments after it are not looked at.
        case 'y':
        case '-':
            return new_game;
        default:
            break; // -C, -B, -o and unknown letters have no effect
        }
    }
    return new_game;
}

namespace {

// Enters dir, creating it (mode 0700) when it is missing; false, with errno
// set, when neither works.
bool enter_or_make(const char* dir)
{
    if (chdir(dir) == 0)
        return true;
    // Only a missing directory is made. One that exists but cannot be entered fails with the errno
    // of the first chdir, which gothere puts in its message.
    if (errno == ENOENT && mkdir(dir, 0700) == 0 && chdir(dir) == 0)
        return true;
    return false;
}

} // namespace

void gothere()
{
    // Noted before the first chdir, so that kernel_main can go back there at the end.
    odir = current_dir();
    const char* root = user_root();
    const std::string where = std::string(root ? root : ".") + '/' + FAMILY_DIR + '/' + GAME_NAME;
    // Saves and the configuration go into these directories or nowhere: a
    // directory that cannot be had is told, never replaced by the one above.
    const bool user_dir = (!root || chdir(root) == 0) && enter_or_make(FAMILY_DIR);
    // The current directory is now the family directory, one level above the game's own. The
    // configuration is made only when none is found, so an existing one is not overwritten.
    if (user_dir) {
        struct stat st;
        if (stat(CONF_NAME, &st) != 0)
            make_conf();
    }
    if (!user_dir || !enter_or_make(GAME_NAME)) {
        // Start-up errors and notices: on the terminal, before the game's text.
        report(Channel::standard_output,
               "The game directory %s cannot be made (%s): the game goes on, but it "
               "cannot be saved, and if it is interrupted it is lost.\n",
               where.c_str(), std::strerror(errno));
        // Returning here skips both the lock and autosave_begin; initialise reads this flag and
        // then opens no log.
        game_dir_ready = false;
        return;
    }
    // The lock comes before autosave_begin and the opening of the log, so a second run stops
    // before it reaches either.
    if (!lock_game_dir()) {
        report(Channel::standard_output,
               "A game is already being played in %s. Finish that one first, or play "
               "this one in another home directory.\n",
               where.c_str());
        kernel_exit(1);
    }
    game_dir_ready = true;
    autosave_begin();
}

namespace {

// Reads a signed decimal after optional blanks; no digits give 0.
int32_t read_seed(const char* s)
{
    return static_cast<int32_t>(std::strtol(s, nullptr, 10));
}

} // namespace

// A result of 1 makes kernel_main report that the world cannot be set up. Trouble with the command
// file or the lock is told on the spot and goes to kernel_exit instead.
int initialise(const char*)
{
    // Beyond a limit on file sizes a write fails with EFBIG and is told like
    // any failed save, instead of the signal ending the game unannounced.
    std::signal(SIGXFSZ, SIG_IGN);

    if (open_database() != 0)
        return 1;

    if (!com_name.empty()) {
        // Opened before gothere changes the directory, so that a relative name counts from where
        // the program was started.
        com_file = std::fopen(com_name.c_str(), "rb");
        if (!com_file) {
            report(Channel::standard_output, "Sorry, unable to open command file '%s'!\n", com_name.c_str());
            kernel_exit(1);
        }
        char line[PATH_SIZE] = "";
        if (!std::fgets(line, sizeof line, com_file))
            line[0] = '\0';
        const std::size_t stamp_len = std::strlen(VERSION_STAMP);
        if (std::strncmp(line, REPLAY_MARKER, std::strlen(REPLAY_MARKER)) == 0) {
            mainseed = read_seed(line + std::strlen(REPLAY_MARKER));
        } else if (std::strncmp(line, VERSION_STAMP, stamp_len) == 0) {
            // Accepts the first line of a log written below, so a log can serve as a command file.
            // For the stamp followed by ": 1234", the colon is skipped and read_seed passes over
            // the blank, giving 1234. A stamp with only a newline after it gives 0.
            mainseed = std::strlen(line) > stamp_len + 1 ? read_seed(line + stamp_len + 1) : 0;
        } else {
            report(Channel::standard_output, "%s: wrong adventure version!\n", com_name.c_str());
            kernel_exit(1);
        }
    }

    // Must come before the log is opened: it sets game_dir_ready and the directory from which a
    // relative log name counts.
    gothere();
    read_conf();

    if (!log_path.empty()) {
        // A log setting that is absent counts as appending, so an old log is kept.
        const bool overwrite = conf[CONF_LOG] && *conf[CONF_LOG] == "OVERWRITE";
        if (!game_dir_ready) {
            // The log belongs in the game directory; without one it is not
            // written anywhere else.
            report(Channel::standard_output, "(No log is kept: there is no game directory.)\n");
        } else {
            // Never written through a link, like every other file of the game.
            log_file = open_plain_file(log_path, overwrite ? Open::replace : Open::append);
            if (log_file)
                std::fprintf(log_file, "%s: %u\n", VERSION_STAMP, static_cast<unsigned>(mainseed));
            else
                report(Channel::standard_output, "(Sorry, unable to open log file...)\n");
        }
    }

    const char* title = database_title();
    // Texts are asked for by number, so a database with another stamp could answer with the wrong
    // ones.
    if (std::strcmp(title, VERSION_STAMP) != 0) {
        report(Channel::standard_output, "Version stamp mismatch: '%s' != '%s'!\n", title, VERSION_STAMP);
        return 1;
    }

    parser_reset();
    mark_portable_words();
    vocab_hold();
    return 0;
}

int kernel_main(int argc, char** argv)
{
    out_init();
    loop = 0;
    seen_create();
    truname = "_zamrok";
    program_path = argc > 0 && argv[0] ? argv[0] : GAME_NAME;
    program_dir = find_program_dir(program_path.c_str());

    int new_game = parse_args(argc, argv);
    if (Linlen == 0)
        Linlen = NO_LIMIT;
    if (Screen == 0)
        Screen = NO_LIMIT;
    // Worked out again because the width may just have become NO_LIMIT.
    Maxlen = Linlen - 2 * Margin;

    // Gives a seed from 0 to 32767. It is set before initialise, so that the seed in a command
    // file replaces it.
    mainseed = static_cast<int32_t>(std::time(nullptr) % 32768);
    // Recorded commands assume a game from its beginning, so the automatic save must not be
    // restored under them.
    if (!com_name.empty())
        new_game = 1;
    std::memset(IMAGE, 0, IMAGE_SIZE);

    if (initialise(program_path.c_str()) != 0) {
        report(Channel::standard_output, "Sorry, unable to set up the world.\n");
        kernel_exit(1);
    }

    rseed = mainseed;
    irand(1);
    value[HERE] = value[THERE] = START_PLACE;
    // Zero until something reports through it; the test for 999 below tells whether a game was
    // restored.
    value[0] = 0;

    // game_init runs again only if it leaves loop above 1. The 1 that say sets for SAY_END_TURN
    // does not repeat it.
    do {
        loop = 0;
        game_init();
    } while (loop > 1);

    if (!new_game) {
        // A dump named on the command line takes precedence, and the automatic save is then not
        // restored. With -n it is not restored either, but a named dump is still handed on below.
        if (dump_name.empty()) {
            autorestore(&value[0]);
            keep_aside_autosave(value[0]);
        }
        bitmod(FLAG_SET, QUESTION, NEW_LINE);
    }

    if (value[0] == 999) {
        // Drops the text gathered during start-up, since the player is to see the screen of the
        // restored game instead.
        zap_text();
        say(0, RESTORED_TEXT, 0);
        replay_last_screen();
    } else if (!dump_name.empty()) {
        // No dump is read at this point: its name is handed to the parser before the first turn
        // begins.
        value[STATUS] = -1;
        value[ARG3] = -1;
        parser_set_restore_name(dump_name.c_str());
    } else {
        parser_reset();
    }

    for (;;) {
        loop = 0;
        if (quitting)
            break;
        // The seed irand leaves behind becomes the new mainseed, while the turn itself starts from
        // that value with its low eight bits flipped: 1000 gives 791. Draws on rseed during a turn
        // leave mainseed alone, so the number of draws does not shift the next turn's seed and a
        // replay keeps in step.
        rseed = mainseed;
        irand(1);
        mainseed = rseed;
        rseed = mainseed ^ 255;
        game_repeat();
    }

    // get_input prints the waiting text before its prompt, so only the branch without a pause has
    // to call outbuf itself.
    if (end_pause) {
        say(0, PAUSE_TEXT, 0);
        char line[PATH_SIZE];
        get_input(line, sizeof line);
        std::printf("\n");
    } else {
        outbuf();
        std::printf("\n");
    }

    close_database();
    close_files();
    // The automatic save is deleted while the game directory is still current and locked.
    // Releasing the lock first would let another run start there and lose its own save.
    zap_dump();
    release_game_dir();
    if (!odir.empty() && chdir(odir.c_str()) != 0) {
        // the start directory is gone; nothing to return to
    }
    out_release();
    std::fflush(stdout);
    return 255;
}
