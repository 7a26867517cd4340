// Every text the game's code can say is written, with the variants its
// sayings ask for; and every text of the source is said by something.
//
// The code is read as the compiler would see its names: a text's NAME used
// anywhere in game/ or kernel/ (comments aside) is a saying of it, unless the
// use is `value[NAME]` or `set(TO_TEXT, NAME, ...)`, which only hold a value
// in it (a variant chosen, a note kept). A text refno written as a number belongs to a table that holds
// a value (the drawn variants, the ties): the code says every text it says by
// its NAME. Beyond the names, the code reaches a few texts by counting on
// from another (SAYS_ON below); a text of the source that no code says must be
// nested in another's prose, or hold a value only and have no prose (NOT_SAID
// below lists them).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "textdb.h"

namespace {

namespace fs = std::filesystem;

// Texts the code reaches by counting on from another: the hint after each
// question of a hint (every ASK_HINT_ text), and these.
struct SaysOn {
    int from, step;
};
constexpr SaysOn SAYS_ON[] = {
    {ASK_HINT_HERMIT, 2}, // the hermit's hint in the final stage
};

// Texts of the source that no code says, and why they are there.
enum class Why { NESTED, HOLDS_A_VALUE };
struct NotSaid {
    int text;
    Why why;
};
constexpr NotSaid NOT_SAID[] = {
    {POINTER_NEEDLE, Why::NESTED},        {LAMP_MAY_PASS, Why::NESTED},
    {BEACON_REACHED_FOR, Why::NESTED},    {DOME_LIGHT, Why::NESTED},
    {WISP_CAVE_SOUNDS, Why::NESTED},      {HOARD_GATE_SHUTTER, Why::NESTED},
    {HOARD_SHUTTER, Why::NESTED},         {BACK_ROOM_SHUTTER, Why::NESTED},
    {DOME_SHUTTER, Why::NESTED},          {INNER_HOARD_SHUTTER, Why::NESTED},
    {BACK_ROOM_LIGHT, Why::NESTED},       {PENDULUM_STIRS, Why::NESTED},
    {EXIT_DIRECTION, Why::NESTED},        {STAIR_SMOKE_NOTE, Why::NESTED},
    {SLUICE_GATE_WAY, Why::NESTED},       {ECHO_TAIL, Why::NESTED},
    {DRIFT_CELL_NAME, Why::NESTED},       {FOLD_LAST_CROSSED, Why::NESTED},
    {PORTCULLIS_LOOKED_AT, Why::NESTED},
    {SLUICE_PENDULUM_NOTE, Why::HOLDS_A_VALUE}, {STAIR_RUNE_NOTE, Why::HOLDS_A_VALUE},
    {LOFT_SPINNER_NOTE, Why::HOLDS_A_VALUE},
};

// The text that says nothing, by design: the reply of a command that has
// already said all it has to.
constexpr int EMPTY_BY_DESIGN[] = {EMPTY_TEXT};

std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Token {
    std::string s;
    int line;
};

// The tokens of a C++ source: names, numbers and single punctuation
// characters; comments, strings, characters and preprocessor lines dropped.
std::vector<Token> tokens_of(const std::string& src)
{
    std::vector<Token> out;
    int line = 1;
    bool line_start = true;
    for (std::size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            line_start = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (line_start && c == '#') {
            while (i < src.size() && src[i] != '\n')
                ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n')
                ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            const std::size_t end = src.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? src.size() : end + 2;
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i),
                                                src.begin() + static_cast<long>(stop), '\n'));
            i = stop;
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < src.size() && src[i] != c) {
                if (src[i] == '\\')
                    ++i;
                ++i;
            }
            ++i;
            line_start = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t j = i;
            while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
                ++j;
            out.push_back({src.substr(i, j - i), line});
            i = j;
            line_start = false;
        } else {
            out.push_back({std::string(1, c), line});
            ++i;
            line_start = false;
        }
    }
    return out;
}

bool is_number(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A saying whose qualifier is a constant: a number or a state's name.
struct Choice {
    int variant;
    bool assigned; // value[T] = k, not a qualifier of a say
    std::string where;
};

struct Reading {
    std::map<std::string, int> texts;  // NAME -> refno, texts only
    std::map<std::string, int> states; // state NAME -> its number
    std::map<int, std::string> name_of;
    std::map<int, std::string> said;   // text -> where first said
    std::set<int> valued;              // texts held as values
    std::map<int, std::vector<Choice>> choices;
    // The text source.
    std::set<int> written;             // every text entry
    std::set<int> numbered;            // texts with a {number} insertion
    std::set<int> nested;              // texts another entry's prose says
};

void read_names(Reading& r)
{
    std::istringstream in(read_file(fs::path(GAME_DB_DIR) / "names.h"));
    std::string line;
    while (std::getline(in, line)) {
        std::string name;
        int n = 0;
        if (line.rfind("constexpr int ", 0) == 0) {
            const std::size_t eq = line.find(" = ");
            name = line.substr(14, eq - 14);
            n = std::stoi(line.substr(eq + 3));
        } else if (line.rfind("static_assert(", 0) == 0) {
            const std::size_t eq = line.find(" == ");
            name = line.substr(14, eq - 14);
            n = std::stoi(line.substr(eq + 4));
        } else {
            continue;
        }
        const std::size_t comment = line.find("// ");
        const std::string what = comment == std::string::npos ? "" : line.substr(comment + 3);
        if (what == "text") {
            r.texts[name] = n;
            r.name_of[n] = name;
        } else if (what.rfind("state", 0) == 0) {
            r.states[name] = n;
        }
    }
}

// The variant a constant qualifier asks for, or -1 when it is none.
int constant_variant(const Reading& r, const std::vector<Token>& arg)
{
    if (arg.size() != 1)
        return -1;
    if (is_number(arg[0].s))
        return std::stoi(arg[0].s);
    const auto it = r.states.find(arg[0].s);
    return it == r.states.end() ? -1 : it->second;
}

// The arguments of the call whose '(' is at t[open], split at its top commas.
std::vector<std::vector<Token>> arguments(const std::vector<Token>& t, std::size_t open)
{
    std::vector<std::vector<Token>> args(1);
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        const std::string& s = t[i].s;
        if (s == "(" || s == "{" || s == "[") {
            if (depth++ > 0)
                args.back().push_back(t[i]);
        } else if (s == ")" || s == "}" || s == "]") {
            if (--depth == 0)
                break;
            args.back().push_back(t[i]);
        } else if (s == "," && depth == 1) {
            args.emplace_back();
        } else {
            args.back().push_back(t[i]);
        }
    }
    return args;
}

bool holds_any(const std::vector<Token>& arg, std::initializer_list<const char*> names)
{
    for (const Token& t : arg)
        for (const char* n : names)
            if (t.s == n)
                return true;
    return false;
}

void read_code(Reading& r, const fs::path& file, bool kernel)
{
    const std::vector<Token> t = tokens_of(read_file(file));
    const std::string here = fs::relative(file, SOURCE_ROOT).string();
    auto text_at = [&](const std::vector<Token>& arg) {
        if (arg.size() != 1)
            return 0;
        const auto it = r.texts.find(arg[0].s);
        return it == r.texts.end() ? 0 : it->second;
    };
    auto choose = [&](int text, const std::vector<Token>& q, bool assigned, int line) {
        const int v = constant_variant(r, q);
        if (text > 0 && v >= 0)
            r.choices[text].push_back({v, assigned, here + ":" + std::to_string(line)});
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& s = t[i].s;
        const bool call = i + 1 < t.size() && t[i + 1].s == "(";
        if (call) {
            const auto a = arguments(t, i + 1);
            if ((s == "say_end_keep" || s == "says_with") && a.size() == 2) {
                choose(text_at(a[0]), a[1], false, t[i].line);
            } else if (s == "reply_with" && a.size() == 3) {
                choose(text_at(a[1]), a[2], false, t[i].line);
            } else if ((s == "say" || s == "say_end_as") && a.size() == 3 &&
                       holds_any(a[0], {"SAY_KEEP_QUALIFIER", "SAY_END_KEEP"}) &&
                       !holds_any(a[0], {"SAY_NAMING", "SAY_END_NAMING", "SAY_QUALIFIER_VARIABLE",
                                         "SAY_NUMBER", "SAY_VARIABLE", "SAY_END_VARIABLE"})) {
                choose(text_at(a[1]), a[2], false, t[i].line);
            } else if (s == "p510" && a.size() == 2 && a[0].size() == 4 && a[1].size() == 4 &&
                       a[0][0].s == "ref" && a[1][0].s == "ref") {
                // The pager says every page from the first to the last.
                const int first = text_at({a[0][2]});
                const int last = text_at({a[1][2]});
                for (int p = first; first > 0 && p <= last; ++p)
                    r.said.emplace(p, here + ":" + std::to_string(t[i].line));
            }
        }
        const auto it = r.texts.find(s);
        if (it == r.texts.end())
            continue;
        const int text = it->second;
        const bool in_value = i >= 2 && t[i - 1].s == "[" && t[i - 2].s == "value" && i + 1 < t.size() &&
                              t[i + 1].s == "]";
        if (in_value) {
            r.valued.insert(text);
            // value[T] = k; chooses variant k.
            if (i + 4 < t.size() && t[i + 2].s == "=" && t[i + 4].s == ";")
                choose(text, {t[i + 3]}, true, t[i].line);
            continue;
        }
        const bool set_to_text = i >= 2 && t[i - 1].s == "," && t[i - 2].s == "TO_TEXT";
        if (set_to_text) {
            r.valued.insert(text);
            // set(TO_TEXT, T, FROM_CONSTANT, k) chooses variant k.
            if (i + 5 < t.size() && t[i + 2].s == "FROM_CONSTANT" && t[i + 5].s == ")")
                choose(text, {t[i + 4]}, true, t[i].line);
            continue;
        }
        // The kernel's own definition of its names is no saying.
        if (kernel && i >= 1 && t[i - 1].s == "int" && i + 1 < t.size() && t[i + 1].s == "=")
            continue;
        r.said.emplace(text, here + ":" + std::to_string(t[i].line));
    }
}

void read_text_source(Reading& r)
{
    for (const auto& entry : fs::directory_iterator(TEXT_DIR)) {
        if (entry.path().extension() != ".txt")
            continue;
        std::istringstream in(read_file(entry.path()));
        std::string line;
        int text = 0;
        while (std::getline(in, line)) {
            if (line.rfind("==", 0) == 0) {
                std::istringstream head(line.substr(2));
                std::string cls;
                head >> cls >> text;
                if (cls != "text")
                    text = 0;
                else
                    r.written.insert(text);
                continue;
            }
            if (line.rfind("#", 0) == 0)
                continue;
            if (text > 0 && line.find("{number}") != std::string::npos)
                r.numbered.insert(text);
            for (const char* mark : {"{say ", "{nested "}) {
                for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1)) {
                    const std::size_t end = line.find('}', at);
                    std::string ref = line.substr(at, end - at);
                    ref = ref.substr(ref.rfind(' ') + 1);
                    if (is_number(ref))
                        r.nested.insert(std::stoi(ref));
                    else if (r.texts.count(ref))
                        r.nested.insert(r.texts.at(ref));
                }
            }
        }
    }
}

const Reading& reading()
{
    static const Reading read = [] {
        Reading r;
        read_names(r);
        for (const char* dir : {"game", "kernel"})
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / dir)) {
                const auto ext = entry.path().extension();
                if (ext == ".cpp" || ext == ".h")
                    read_code(r, entry.path(), std::string(dir) == "kernel");
            }
        // The texts reached by counting on from another.
        std::map<int, std::string> on;
        for (const auto& [text, where] : r.said) {
            const std::string& name = r.name_of.count(text) ? r.name_of.at(text) : "";
            if (name.rfind("ASK_HINT_", 0) == 0)
                on.emplace(text + 1, where);
            for (const SaysOn& s : SAYS_ON)
                if (s.from == text)
                    on.emplace(text + s.step, where);
        }
        r.said.insert(on.begin(), on.end());
        read_text_source(r);
        return r;
    }();
    return read;
}

std::string text_name(int text)
{
    const auto& n = reading().name_of;
    const auto it = n.find(text);
    return "text " + std::to_string(text) + (it == n.end() ? "" : " " + it->second);
}

bool empty_by_design(int text)
{
    return std::find(std::begin(EMPTY_BY_DESIGN), std::end(EMPTY_BY_DESIGN), text) != std::end(EMPTY_BY_DESIGN);
}

} // namespace

TEST(TextsTheCodeSays, AreWritten)
{
    const Reading& r = reading();
    ASSERT_FALSE(r.said.empty());
    for (const auto& [text, where] : r.said) {
        if (empty_by_design(text))
            continue;
        EXPECT_GT(text_variants(text), 0) << text_name(text) << " is said (" << where << ") but has no prose";
    }
    for (int text : EMPTY_BY_DESIGN)
        EXPECT_EQ(text_variants(text), 0) << text_name(text) << " says nothing by design";
}

TEST(TextsTheCodeSays, HaveTheVariantsTheirSayingsAskFor)
{
    const Reading& r = reading();
    for (const auto& [text, list] : r.choices) {
        if (!r.said.count(text))
            continue;
        // A qualifier fills a {number} insertion rather than choosing; one
        // variant asked for everywhere chooses nothing.
        std::set<int> variants;
        std::string where;
        bool assigned = false;
        for (const Choice& c : list) {
            if (!c.assigned && r.numbered.count(text))
                continue;
            variants.insert(c.variant);
            assigned = assigned || c.assigned;
            where += " " + c.where;
        }
        if (assigned)
            variants.insert(0); // a variant the code sets starts at the first
        if (variants.size() < 2)
            continue;
        EXPECT_GT(text_variants(text), *variants.rbegin())
            << text_name(text) << " is said in variant " << *variants.rbegin() << " (" << where << " )";
    }
    // The texts whose variant a new game draws have as many as it draws from.
    for (const auto& [text, n] : seeded_texts()) {
        if (r.said.count(text)) {
            EXPECT_EQ(text_variants(text), n) << text_name(text) << " is drawn from " << n << " variants";
        }
    }
}

TEST(TextsOfTheSource, ThoseNoCodeSaysAreNestedOrHoldAValue)
{
    const Reading& r = reading();
    for (const NotSaid& n : NOT_SAID) {
        EXPECT_TRUE(r.written.count(n.text)) << text_name(n.text) << " is not in the source";
        EXPECT_FALSE(r.said.count(n.text)) << text_name(n.text) << " is said (" << r.said.at(n.text) << ")";
        if (n.why == Why::NESTED)
            EXPECT_TRUE(r.nested.count(n.text)) << text_name(n.text) << " is nested in no text";
        else
            EXPECT_TRUE(all_of({r.valued.count(n.text) > 0, text_variants(n.text) == 0}))
                << text_name(n.text) << " holds no value, or has prose that nothing says";
    }
}

TEST(TextsOfTheSource, AreSaidNestedOrHoldAValue)
{
    const Reading& r = reading();
    for (int text : r.written) {
        // A text that only holds a value has no prose: nothing would say it.
        const int holds_a_value = all_of({r.valued.count(text) > 0, text_variants(text) == 0});
        if (any_of({r.said.count(text) > 0, r.nested.count(text) > 0, holds_a_value, empty_by_design(text)}))
            continue;
        ADD_FAILURE() << text_name(text) << " is in the source, but no code says it and no text nests it"
                      << (r.valued.count(text) ? " (the code only holds a value in it)" : "");
    }
}

TEST(TextsOfTheSource, ThoseNoCodeSaysAreAllListed)
{
    const Reading& r = reading();
    for (int text : r.written) {
        const bool listed = std::any_of(std::begin(NOT_SAID), std::end(NOT_SAID),
                                        [text](const NotSaid& n) { return n.text == text; });
        if (any_of({r.said.count(text) > 0, listed, empty_by_design(text)}))
            continue;
        ADD_FAILURE() << text_name(text) << " is said by no code: list it in NOT_SAID with why"
                      << (r.nested.count(text) ? " (it is nested)" : "");
    }
}
