// Reading and writing the configuration file.
#include "config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "primitives.h"
#include "run.h"
#include "settings.h"

// Settles the log and layout settings so that the first source to supply a value keeps it.
// read_conf opens the first configuration file it finds, parse_line cuts each line into tokens,
// and log_line or layout_line takes the ones it knows; apply_defaults then fills what is still
// open. A filled slot in conf is the mark that later sources must respect, so options from
// elsewhere have to be stored before read_conf runs.
std::optional<std::string> conf[CONF_COUNT];

bool conf_made(int number) { return number >= 0 && number < CONF_COUNT && conf[number].has_value(); }

// Empties the record only: Margin, Linlen and the other variables keep their values until a
// setting is made again.
void conf_reset()
{
    for (auto& c : conf)
        c.reset();
}

void store_conf(int number, const char* text)
{
    // A number out of range is dropped silently, and so is a second value for a slot already
    // filled.
    if (number < 0 || number >= CONF_COUNT || conf[number])
        return;
    // Null text is stored as an empty string, which still counts as made.
    std::string s = text ? text : "";
    // A leading backslash is dropped and shields what follows: \'a' is stored with both quotes,
    // while plain 'a' is stored as a.
    if (!s.empty() && s[0] == '\\') {
        s.erase(0, 1);
    } else if (!s.empty() && s[0] == '\'') {
        s.erase(0, 1);
        if (!s.empty() && s.back() == '\'')
            s.pop_back();
    }
    conf[number] = s;
}

// The tokens point into line itself, so they last only as long as its buffer and change with it.
void parse_line(char* line, char* tokens[3])
{
    tokens[0] = tokens[1] = tokens[2] = nullptr;
    char* p = line;
    for (int k = 0; k < 3; ++k) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p == '\0' || *p == '\n' || *p == '#')
            return;
        if (*p == '\'' || *p == '"') {
            const char quote = *p++;
            tokens[k] = p;
            // Blanks and # are ordinary characters between quotes. Without a closing quote the
            // token runs to the end of the line.
            for (; *p && *p != quote; ++p)
                if (*p == '\t')
                    *p = ' ';
            // Steps past the closing quote only if there is one; otherwise p stays on the
            // terminator and the next round returns.
            if (*p)
                *p++ = '\0';
            continue;
        }
        // The backslash is left out of the token and lets a word begin with # or a quote: \#a
        // gives #a.
        if (*p == '\\')
            ++p;
        tokens[k] = p;
        if (*p == '#')
            ++p;
        // A # ends an unquoted word even with no blank before it, so 80#wide gives 80.
        while (*p && *p != ' ' && *p != '\t' && *p != '#' && *p != '\n')
            ++p;
        // Kept before the terminator overwrites it, because it decides whether a comment follows.
        const char end = *p;
        if (end == '\0')
            return;
        *p++ = '\0';
        if (end == '#')
            return; // the rest of the line is a comment
    }
}

namespace {

int read_number(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

bool starts(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

// Refused text changes neither target nor the record, so a later source, in the end the default,
// can still make the setting.
void handle_token(int type, int number, const char* text, int limit, int* target)
{
    if (conf_made(number) || !text)
        return;
    switch (type) {
    case 'p':
    case 'n': {
        int v = read_number(text);
        if (type == 'p' ? v <= 0 : v < 0)
            return;
        if (limit > 0 && v > limit)
            v = limit;
        // A negative limit is a floor: with -30, a width of 20 becomes 30.
        if (limit < 0 && v < -limit)
            v = -limit;
        if (target)
            *target = v;
        // Records the value after limiting, so that the record agrees with target.
        store_conf(number, std::to_string(v).c_str());
        return;
    }
    case 'b':
        // One capital letter is enough except for ON and OFF, which share their first. Lower case
        // is not recognised, so layout_line raises the text first.
        if (text[0] == 'T' || text[0] == '1' || text[0] == 'Y' || starts(text, "ON")) {
            if (target)
                *target = 1;
            store_conf(number, "Y");
        } else if (text[0] == 'F' || text[0] == '0' || text[0] == 'N' || starts(text, "OF")) {
            if (target)
                *target = 0;
            store_conf(number, "N");
        }
        return;
    case 'c': {
        int level;
        if (text[0] == 'N' || text[0] == '0')
            level = 0;
        else if (text[0] == '1')
            level = 1;
        else if (text[0] == 'Y' || text[0] == '2')
            level = 2;
        else
            return;
        if (target)
            *target = level;
        store_conf(number, std::to_string(level).c_str());
        return;
    }
    default:
        return;
    }
}

namespace {

enum class PathKind { missing, directory, file };

// Any failure of stat counts as missing, and whatever is not a directory counts as a file.
PathKind path_kind(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return PathKind::missing;
    return S_ISDIR(st.st_mode) ? PathKind::directory : PathKind::file;
}

std::FILE* open_conf()
{
    // program_dir is joined to the name without a slash, so it must end in one.
    if (!program_dir.empty())
        if (std::FILE* f = std::fopen((program_dir + CONF_NAME).c_str(), "rb"))
            return f;
    if (const char* root = user_root()) {
        const std::string path = std::string(root) + '/' + FAMILY_DIR + '/' + CONF_NAME;
        if (std::FILE* f = std::fopen(path.c_str(), "rb"))
            return f;
    }
    return std::fopen(CONF_NAME, "rb");
}

// Assigns directly because log_line has stored a mode by now, and store_conf would refuse to
// replace it.
void set_log_off() { conf[CONF_LOG] = "OFF"; }

// The path of a LOG line whose mode is append or overwrite.
void set_log_path(const char* path)
{
    const std::string default_log = std::string(GAME_NAME) + ".log";
    if (!path) {
        log_path = default_log;
        return;
    }
    const std::string p = path;
    switch (path_kind(p)) {
    case PathKind::directory:
        log_path = p + '/' + default_log;
        return;
    case PathKind::file:
        set_log_off();
        return;
    case PathKind::missing:
        break;
    }
    // Nothing exists at the path yet, so its parent decides: for logs/a.log that is logs, and if
    // it is missing too the log is turned off.
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) {
        log_path = p.substr(0, PATH_SIZE - 2);
        return;
    }
    switch (path_kind(p.substr(0, slash))) {
    case PathKind::directory: log_path = p.substr(0, PATH_SIZE - 2); return;
    case PathKind::file: return;
    case PathKind::missing: set_log_off(); return;
    }
}

void log_line(char* mode, const char* path)
{
    recase(mode, 'U');
    // Leaving here also protects log_path, which belongs to the setting made earlier.
    if (conf_made(CONF_LOG))
        return;
    const std::string m = mode;
    if (m == "OFF" || m == "NO" || m == "NONE") {
        store_conf(CONF_LOG, "OFF");
        return;
    }
    if (m == "APPEND" || m == "ON")
        store_conf(CONF_LOG, "APPEND");
    else if (m == "OVERWRITE" || m == "WRITE")
        store_conf(CONF_LOG, "OVERWRITE");
    else
        return;
    // Comes after the mode is stored, since it may have to overrule that mode with OFF.
    set_log_path(path);
}

// Set when the margin came from a LAYOUT line: it is held to the rule of the
// command line's margin once the width is known.
bool margin_from_file = false;

void layout_line(const char* attribute, char* val)
{
    if (!val || !*val)
        return;
    recase(val, 'U');
    const std::string a = attribute;
    if (a == "JUSTIFY") {
        if (std::strcmp(val, "DEFAULT") == 0 || std::strcmp(val, "ANY") == 0)
            store_conf(CONF_JUSTIFY, justify ? "Y" : "N");
        else
            handle_token('b', CONF_JUSTIFY, val, 0, &justify);
    } else if (a == "MARGIN") {
        // Looked up beforehand, so that a margin made earlier is not mistaken for this line's.
        const bool made = conf_made(CONF_MARGIN);
        handle_token('n', CONF_MARGIN, val, 5, &Margin);
        margin_from_file = !made && conf_made(CONF_MARGIN);
    } else if (a == "WIDTH") {
        handle_token('p', CONF_WIDTH, val, -30, &Linlen);
    } else if (a == "HEIGHT") {
        handle_token('p', CONF_HEIGHT, val, 0, &Screen);
    }
    // As on the command line, a screen is never larger than "no limit":
    // a width of billions would have centred text write billions of blanks.
    if (Linlen > NO_LIMIT)
        Linlen = NO_LIMIT;
    if (Screen > NO_LIMIT)
        Screen = NO_LIMIT;
    // The text width between both margins: 80 columns with a margin of 1 leave 78.
    Maxlen = Linlen - 2 * Margin;
}

void apply_defaults()
{
    // compact is a single character, made into a string here because handle_token reads text.
    const char letter[2] = {compact, '\0'};
    handle_token('c', CONF_BLANK_LINES, letter, 0, &compress);
    store_conf(CONF_LOG, "APPEND");
    store_conf(CONF_JUSTIFY, justify ? "Y" : "N");
    handle_token('n', CONF_MARGIN, std::to_string(DEFAULT_MARGIN).c_str(), 0, &Margin);
    handle_token('p', CONF_WIDTH, "80", 0, &Linlen);
    handle_token('p', CONF_HEIGHT, "24", 0, &Screen);
    Maxlen = Linlen - 2 * Margin;
}

} // namespace

void read_conf()
{
    margin_from_file = false;
    std::FILE* f = open_conf();
    if (f) {
        char line[255];
        while (std::fgets(line, sizeof line, f)) {
            // A line ends at its newline; a carriage return before it (a file
            // written on another system) is no part of the line either.
            std::size_t n = std::strlen(line);
            if (n && line[n - 1] == '\n')
                line[--n] = '\0';
            if (n && line[n - 1] == '\r')
                line[--n] = '\0';
            char* tokens[3];
            parse_line(line, tokens);
            // A key alone says nothing. The third token may still be null, which both handlers
            // allow for.
            if (!tokens[1])
                continue;
            recase(tokens[0], 'U');
            const std::string key = tokens[0];
            if (key == "LOG" || key == "LOGFILE")
                log_line(tokens[1], tokens[2]);
            else if (key == "LAYOUT")
                layout_line(tokens[1], tokens[2]);
        }
        std::fclose(f);
    }
    // Runs before the margin check, which needs the final width whether or not the file gave one.
    apply_defaults();
    // The file's margin must leave the text as wide as the command line's
    // does (a margin below (width - 16) / 2), or a narrow screen splits words;
    // one that does not is not taken, and the default margin stands.
    if (margin_from_file && Margin >= (Linlen - 16) / 2) {
        // Written directly, as the slot is already filled. With Linlen at 24 the bound is 4, so a
        // margin of 3 stays and 4 is replaced.
        conf[CONF_MARGIN] = std::to_string(DEFAULT_MARGIN);
        Margin = DEFAULT_MARGIN;
        Maxlen = Linlen - 2 * Margin;
    }
}

void make_conf()
{
    static const char* const lines[] = {
        "##################### Config file for Q-lore games ####################",
        "#",
        "# Values as initally supplied are the ones the game will default to",
        "# in the absence of this file. Where equivalent command line options",
        "# exist, they override values specified by this config file.",
        "#",
        "#######################################################################",
        "#",
        "# For the JUSTIFY attribute, the possible values are Yes, No and Default.",
        "#",
        "   LAYOUT JUSTIFY DEFAULT        # Accept game's default",
        "   LAYOUT MARGIN        1        # Left and right text margin",
        "   LAYOUT WIDTH        80        # Console window width in columns",
        "   LAYOUT HEIGHT       24        # Console window height in lines",
        "#",
        "############################# End of file #############################",
    };
    // Writes to the current directory, the last place open_conf looks, and replaces a file of that
    // name.
    std::FILE* f = std::fopen(CONF_NAME, "wb");
    if (!f)
        return;
    // The line ends are spelled out because the file is opened in binary mode; read_conf strips
    // both characters again.
    for (const char* line : lines)
        std::fprintf(f, "%s\r\n", line);
    std::fclose(f);
}
