// Reading the text source: headers, fields, sections and variants.
#include "source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// In bytes, not counting a leading '!' or '|'.
constexpr int MAX_SPELLING = 31;

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::vector<std::string> split_blanks(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Takes one to six digits and no sign, so std::stoi cannot overflow; on false v is left as it was.
bool parse_int(const std::string& s, int& v)
{
    if (s.empty() || s.size() > 6)
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    v = std::stoi(s);
    return true;
}

// A capital first, then capitals, digits and '_': 'LAMP_2' is a name, '2ND' is not. Kinds and
// sections are lower-case words, so they cannot be taken for names.
bool is_name(const std::string& s)
{
    if (s.empty() || !std::isupper(static_cast<unsigned char>(s[0])))
        return false;
    for (char c : s)
        if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

// Looks a word up in a table of (word, meaning) pairs.
template <typename T, std::size_t N>
bool lookup(const std::pair<const char*, T> (&table)[N], const std::string& s, T& out)
{
    for (const auto& [word, meaning] : table)
        if (s == word) {
            out = meaning;
            return true;
        }
    return false;
}

const std::pair<const char*, int> KINDS[] = {
    {"plain", TEXT_PLAIN},   {"random", TEXT_RANDOM},     {"incremental", TEXT_INCREMENTAL},
    {"cyclic", TEXT_CYCLIC}, {"assigned", TEXT_ASSIGNED},
};
// 'vocabulary' is not in the table because header() deals with it before the lookup, as it takes
// no refno.
const std::pair<const char*, Class> CLASSES[] = {
    {"object", Class::Object},     {"place", Class::Place}, {"word", Class::Word},
    {"variable", Class::Variable}, {"text", Class::Text},
};
const std::pair<const char*, int> WORD_TYPES[] = {{"object", OBJECT_WORD}, {"place", PLACE_WORD}, {"verb", VERB_WORD}};

// The type of a 'words:' line that names none in parentheses.
int default_type(Class c)
{
    switch (c) {
    case Class::Object: return OBJECT_WORD;
    case Class::Place: return PLACE_WORD;
    default: return VERB_WORD;
    }
}

// Why a typed word could never be this spelling, or empty when it is fine.
std::string spelling_fault(const std::string& body)
{
    if (body.empty())
        return "empty spelling";
    if (body.size() > MAX_SPELLING)
        return "spelling '" + body + "' is " + std::to_string(body.size()) + " bytes long; at most " +
               std::to_string(MAX_SPELLING) + " are allowed";
    for (char ch : body) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isupper(c))
            return "spelling '" + body + "' has a capital letter; typed words are lower-cased";
        if (c == ' ' || c == ';' || c == ',')
            return "spelling '" + body + "' has a blank or separator in it";
        if (c < 0x20 || c == 0x7f)
            return "spelling '" + body + "' has a control character in it";
    }
    return "";
}

// Turns the lines of one file into entries. The caller counts at.line up and hands each line to
// line(), which sends it to header(), section_line() or field(), or stores it as prose. What a
// line means depends on what came before it, so lines must arrive in order, and a new file needs a
// new Reader.
struct Reader {
    Problems& p;
    std::vector<Entry>& out;
    Where at;
    // Points at the last element of out, or is null before the first good header and after a bad
    // one. Growing out may move the entries, so header() clears cur and prose first and sets them
    // again after its push_back; adding entries elsewhere would leave both dangling.
    Entry* cur = nullptr;
    Prose* prose = nullptr; // the section being written, if any
    // True from a good header until the first '--' line or line of prose; while it holds, a line
    // is tried as a field first.
    bool fields_open = false;

    void problem(const std::string& why) { p.add(at, why); }

    bool touched = false; // the prose being written has a line or a '--'

    void start_variant()
    {
        prose->variants.emplace_back();
    }

    // Opens the first variant at once, so prose->variants.back() is valid for the first line of
    // prose. A repeated section leaves the earlier one untouched and clears prose, so its lines
    // are not added to either.
    void open_section(Section s)
    {
        Prose& pr = cur->prose[s];
        if (pr.present) {
            problem("section given twice in this entry (first at line " + std::to_string(pr.where.line) + ")");
            prose = nullptr;
            return;
        }
        pr.present = true;
        pr.where = at;
        prose = &pr;
        start_variant();
        touched = false;
        fields_open = false;
    }

    // Starts a new entry, or leaves cur null when the class or refno is wrong, so that the lines
    // below cannot land in the entry before. Faults in the words after the refno are reported, but
    // the entry is kept.
    void header(const std::string& rest)
    {
        prose = nullptr;
        cur = nullptr;
        const auto tok = split_blanks(rest);
        if (tok.empty()) {
            problem("header without class and refno");
            return;
        }
        Entry e;
        e.where = at;
        if (tok[0] == "vocabulary") {
            if (tok.size() > 1)
                problem("the vocabulary header takes no refno, name or kind");
            e.cls = Class::Vocabulary;
            out.push_back(e);
            cur = &out.back();
            fields_open = true;
            return;
        }
        if (!lookup(CLASSES, tok[0], e.cls)) {
            problem("unknown class '" + tok[0] + "' (object, place, word, variable, text or vocabulary)");
            return;
        }
        if (tok.size() < 2 || !parse_int(tok[1], e.refno)) {
            problem("header needs a refno after '" + tok[0] + "'");
            return;
        }
        Class actual;
        if (!class_of(e.refno, actual)) {
            problem("unknown refno " + std::to_string(e.refno) + ": " + REFNO_RANGE);
            return;
        }
        // The refno alone decides the class; the word in the header is a cross-check that catches
        // a mistyped number.
        if (actual != e.cls) {
            problem("refno " + std::to_string(e.refno) + " is " +
                    (actual == Class::Object ? "an " : "a ") + class_name(actual) + ", not " +
                    (e.cls == Class::Object ? "an " : "a ") + class_name(e.cls));
            return;
        }
        // A name counts just at index 2, directly after the refno. Kinds may stand there or later,
        // and the last one given wins.
        for (std::size_t i = 2; i < tok.size(); ++i) {
            int kind;
            if (is_name(tok[i]) && e.name.empty() && i == 2)
                e.name = tok[i];
            else if (lookup(KINDS, tok[i], kind)) {
                if (e.cls != Class::Text)
                    problem("only texts have a kind");
                e.kind = kind;
            } else
                problem("'" + tok[i] + "' is neither an upper-case name nor a kind");
        }
        out.push_back(e);
        cur = &out.back();
        fields_open = true;
        // Texts and variables have no section line before their prose, so it is opened here.
        // fields_open stays true, which lets 'state N: NAME' lines come first without becoming
        // prose.
        if (e.cls == Class::Text || e.cls == Class::Variable) {
            Prose& pr = cur->prose[OWN_TEXT];
            pr.present = true;
            pr.where = at;
            prose = &pr;
            start_variant();
            touched = false;
        }
    }

    // Adds one Spelling for each good item of a comma-separated list. 'words (verb): light,
    // !kindle' gives the matches 'light' and '!kindle', both of type VERB_WORD and both displayed
    // as 'light'.
    void words_field(const std::string& key, const std::string& value)
    {
        int type = default_type(cur->cls);
        if (cur->cls == Class::Vocabulary)
            type = key == "noise" ? NOISE_WORD : NEVER_MATCHED;
        else {
            const auto open = key.find('(');
            if (open != std::string::npos) {
                // Without a closing ')' the type becomes the empty string, which the lookup
                // refuses.
                const auto close = key.find(')', open);
                const std::string t = close == std::string::npos ? "" : trim(key.substr(open + 1, close - open - 1));
                if (!lookup(WORD_TYPES, t, type)) {
                    problem("unknown word type '" + t + "' (object, place or verb)");
                    return;
                }
            }
        }
        std::string display;
        std::istringstream in(value);
        std::string item;
        bool any = false;
        while (std::getline(in, item, ',')) {
            const std::string s = trim(item);
            // The prefix is taken off for the checks and the display, while the match keeps it.
            std::string body = s;
            if (!body.empty() && (body[0] == '!' || body[0] == '|'))
                body = body.substr(1);
            const std::string fault = spelling_fault(body);
            // A bad spelling is skipped alone; the rest of the line still counts, and the first
            // good one becomes the display.
            if (!fault.empty()) {
                problem(fault);
                continue;
            }
            if (display.empty())
                display = body;
            cur->words.push_back({s, display, type, at});
            any = true;
        }
        // An empty value never enters the loop and would otherwise pass unreported. When the value
        // held real text, its faults have been told already.
        if (!any && value.find_first_not_of(" ,") == std::string::npos)
            problem("'" + trim(key) + ":' without spellings");
    }

    // 'state N: NAME': names a state that has no variant of its own.
    void state_field(const std::string& key, const std::string& value)
    {
        const auto tok = split_blanks(key);
        StateName st;
        if (tok.size() != 2 || !parse_int(tok[1], st.number)) {
            problem("a state line is 'state N: NAME', with the state's number N");
            return;
        }
        if (!is_name(value)) {
            // The message suggests a state name that begins with the entry's own name, or with
            // THING when it has none.
            problem("state " + tok[1] + " needs an upper-case NAME ('state " + tok[1] + ": " +
                    (cur->name.empty() ? "THING" : cur->name) + "_...')");
            return;
        }
        st.name = value;
        st.where = at;
        cur->states.push_back(st);
    }

    // Returns true when the line is used up as a field, even if a problem was reported; false
    // hands it back to line(), which treats it as prose. The classes are tested in order because
    // they differ in how strictly a colon is taken to mean a field.
    bool field(const std::string& line)
    {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        const std::string key = line.substr(0, colon);
        // Drops a type in parentheses: the key 'words (verb)' has the base 'words'. words_field()
        // gets the full key to read the type from.
        const std::string base = trim(key.substr(0, key.find('(')));
        const std::string value = trim(line.substr(colon + 1));
        if (cur->cls == Class::Vocabulary) {
            if (base == "noise" || base == "never") {
                words_field(base, value);
                return true;
            }
            return false;
        }
        if (cur->cls == Class::Text) {
            // A text has no fields but its state lines, written exactly so:
            // its prose follows the header directly.
            const auto tok = split_blanks(base);
            int n;
            // Prose may hold colons, so a near miss is not reported here: 'state 2: OPEN' is a
            // state line, while 'state of siege: day two' is prose.
            if (tok.size() != 2 || tok[0] != "state" || !parse_int(tok[1], n) || !is_name(value))
                return false;
            state_field(base, value);
            return true;
        }
        // Here even a malformed state line is caught and reported by state_field(). The test for a
        // blank keeps words such as 'stated' out.
        if (base.rfind("state", 0) == 0 && (base.size() == 5 || base[5] == ' ')) {
            state_field(base, value);
            return true;
        }
        if (cur->cls == Class::Variable)
            return false;
        if (base == "words") {
            words_field(key, value);
            return true;
        }
        if (base == "name" && key == "name") {
            if (cur->has_own_name)
                problem("own name given twice");
            else if (value.empty())
                problem("empty own name");
            else if (value.find('{') != std::string::npos)
                problem("an own name is plain text: no markup");
            cur->has_own_name = true;
            cur->own_name = value;
            return true;
        }
        // Before any section only fields may stand here: name the slip.
        if (!base.empty() && std::all_of(base.begin(), base.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); })) {
            // Returning true keeps the same line from being reported a second time as prose
            // outside a section.
            problem("unknown field '" + base + ":' (name or words)");
            return true;
        }
        return false;
    }

    // Gets a trimmed line that is '--' alone or starts with '-- '. Section words are lower-case,
    // so testing for a name first cannot hide one.
    void section_line(const std::string& t)
    {
        const std::string what = trim(t.substr(2));
        if (is_name(what)) {
            // '-- NAME': a variant separator that names the state whose variant follows.
            if (cur->cls == Class::Variable) {
                problem("a variable's states are named by field lines, 'state N: " + what + "'");
                return;
            }
            if (!prose) {
                problem("'-- " + what + "' names the state whose variant follows it: it stands between the "
                        "variants of a text or a section");
                return;
            }
            // The first variant is already open, so a '-- NAME' before any prose names that one
            // instead of starting another. With '-- SHUT', a line, '-- OPEN', a line, SHUT gets
            // number 0 and OPEN number 1.
            if (touched)
                start_variant();
            touched = true;
            StateName st;
            st.number = static_cast<int>(prose->variants.size()) - 1;
            st.name = what;
            st.where = at;
            st.on_variant = true;
            // prose points into the array cur->prose, so the difference of the two pointers is the
            // section's index.
            st.section = static_cast<Section>(prose - cur->prose);
            cur->states.push_back(st);
            return;
        }
        if (what.empty()) {
            if (!prose) {
                problem("'--' outside a text or section");
                return;
            }
            // A '--' before the first line of prose only opens the first variant.
            if (!touched) {
                // Marking it as touched makes a second '--' start a new variant, so two in a row
                // leave the first one empty.
                touched = true;
                return;
            }
            start_variant();
            return;
        }
        // An object's 'inventory' and a place's 'brief' share the slot BRIEF, as 'in room' and
        // 'long' share LONG.
        static const std::pair<const char*, Section> object_sections[] = {
            {"inventory", BRIEF}, {"in room", LONG}, {"detail", DETAIL}};
        static const std::pair<const char*, Section> place_sections[] = {{"brief", BRIEF}, {"long", LONG}};
        Section section;
        if ((cur->cls == Class::Object && lookup(object_sections, what, section)) ||
            (cur->cls == Class::Place && lookup(place_sections, what, section))) {
            open_section(section);
            return;
        }
        problem("unknown section '-- " + what + "' for " + (cur->cls == Class::Object ? "an " : "a ") +
                class_name(cur->cls));
        // Keeps the lines below an unknown section from being added to the section before it.
        prose = nullptr;
    }

    // The order of the tests matters: comments go first, so they may hold tabs, then bad
    // characters, headers, '--' lines, fields, and last prose. A '#' opens a comment only in the
    // first column.
    void line(const std::string& raw)
    {
        if (!raw.empty() && raw[0] == '#')
            return;
        std::string s = raw;
        // Files are read as binary, so a CR LF ending leaves its CR here; it must go before the
        // check for control characters.
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        // The prose compiler relies on this refusal: it uses the bytes 1 to 4 as marks of its own
        // while it joins lines.
        for (unsigned char c : s)
            if (c == '\t') {
                problem("tab character: use blanks");
                return;
            } else if (c < 0x20 || c == 0x7f) {
                problem("control character in the source");
                return;
            }
        const std::string t = trim(s);
        if (t.rfind("==", 0) == 0) {
            header(t.substr(2));
            return;
        }
        // Reached before the first header of a file and after a header that was refused.
        if (!cur) {
            if (!t.empty())
                problem("text outside an entry (an entry starts with '==')");
            return;
        }
        if (t == "--" || t.rfind("-- ", 0) == 0) {
            fields_open = false;
            section_line(t);
            return;
        }
        if (fields_open && !t.empty() && field(t))
            return;
        // Empty lines between fields, or where no prose is open, mean nothing and leave
        // fields_open alone. Inside prose they are stored, because they separate paragraphs.
        if (t.empty() && (fields_open || !prose)) {
            return;
        }
        fields_open = false;
        if (!prose) {
            if (cur->cls == Class::Vocabulary)
                problem("the vocabulary entry holds only 'noise:' and 'never:' lines");
            else if (cur->cls == Class::Word)
                problem("a word entry holds only 'words:' and 'name:' lines");
            else
                problem("prose outside a section: start one with '-- " +
                        std::string(cur->cls == Class::Object ? "inventory', '-- in room' or '-- detail'"
                                                              : "brief' or '-- long'"));
            return;
        }
        // Without this a late state line would be printed as prose. Texts are left out, since
        // theirs may read that way. t[6] exists because t is trimmed and so cannot end in the
        // blank of 'state '.
        if (cur->cls != Class::Text && t.rfind("state ", 0) == 0 && t.find(':') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(t[6]))) {
            problem("a 'state N: NAME' line stands among the entry's fields, before its first section or prose");
            return;
        }
        touched = true;
        // Stores s rather than the trimmed t, since centred blocks keep their indentation.
        prose->variants.back().push_back({at.line, s});
    }
};

} // namespace

void Problems::add(const Where& w, const std::string& reason)
{
    list.push_back({w.file, w.line, reason});
}

const char* class_name(Class c)
{
    switch (c) {
    case Class::Object: return "object";
    case Class::Place: return "place";
    case Class::Word: return "word";
    case Class::Variable: return "variable";
    case Class::Text: return "text";
    case Class::Vocabulary: return "vocabulary";
    }
    // Reached just for a value outside the enumeration.
    return "?";
}

const char* kind_name(int kind)
{
    switch (kind) {
    case TEXT_RANDOM: return "random";
    case TEXT_INCREMENTAL: return "incremental";
    case TEXT_CYCLIC: return "cyclic";
    case TEXT_ASSIGNED: return "assigned";
    default: return "plain";
    }
}

const char* word_type_name(int type)
{
    switch (type) {
    case OBJECT_WORD: return "object";
    case PLACE_WORD: return "place";
    case NOISE_WORD: return "noise";
    case NEVER_MATCHED: return "never";
    default: return "verb";
    }
}

// Tests the upper bounds in rising order, so the ranges must follow one another without gaps:
// LAST_OBJECT + 1 is already a place. c is left unwritten on false.
bool class_of(int refno, Class& c)
{
    if (refno < FIRST_OBJECT || refno > LAST_TEXT)
        return false;
    c = refno <= LAST_OBJECT ? Class::Object
        : refno <= LAST_PLACE ? Class::Place
        : refno <= LAST_WORD ? Class::Word
        : refno <= LAST_VARIABLE ? Class::Variable
                                 : Class::Text;
    return true;
}

// Reads the files one by one into a common list, then checks refnos and names across all of them
// and sorts. Problems do not stop the reading, so the result may be incomplete or hold duplicates;
// the caller must look at p before using it.
Source read_source(const std::string& dir, Problems& p)
{
    namespace fs = std::filesystem;
    Source src;
    std::vector<std::string> files;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty range instead of an exception,
    // and the error is reported below.
    for (const auto& f : fs::directory_iterator(dir, ec))
        if (f.is_regular_file() && f.path().extension() == ".txt")
            files.push_back(f.path().filename().string());
    if (ec) {
        p.add({dir, 0}, "cannot read the folder: " + ec.message());
        return src;
    }
    // A folder is listed in no fixed order. Sorting makes it repeatable which of two clashing
    // entries counts as the first.
    std::sort(files.begin(), files.end());
    std::vector<Entry> all;
    for (const auto& name : files) {
        const std::string path = (fs::path(dir) / name).string();
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            p.add({path, 0}, "cannot open the file");
            continue;
        }
        // Each file has its own list and Reader, so an entry ends with its file and the Reader's
        // pointers stay clear of all.
        std::vector<Entry> here;
        Reader r{p, here, {path, 0}};
        std::string l;
        while (std::getline(in, l)) {
            ++r.at.line;
            // Some editors open a UTF-8 file with a byte-order mark.
            if (r.at.line == 1 && l.rfind("\xEF\xBB\xBF", 0) == 0)
                l.erase(0, 3);
            r.line(l);
        }
        for (auto& e : here)
            all.push_back(std::move(e));
    }
    // One entry per refno, one refno per name.
    std::map<int, const Entry*> by_refno;
    for (const auto& e : all) {
        // Vocabulary entries have no refno of their own and may appear more than once.
        if (e.cls == Class::Vocabulary)
            continue;
        // emplace keeps the entry already there, so the report can name the first place. The
        // pointers into all hold until the sort below, after which they are not used.
        auto [it, fresh] = by_refno.emplace(e.refno, &e);
        if (!fresh)
            p.add(e.where, "refno " + std::to_string(e.refno) + " is defined twice (first at " +
                               it->second->where.file + ":" + std::to_string(it->second->where.line) + ")");
        if (!e.name.empty()) {
            auto [nt, nfresh] = src.names.emplace(e.name, e.refno);
            // The same name on the same refno is passed over here, since the doubled refno has
            // just been reported.
            if (!nfresh && nt->second != e.refno)
                p.add(e.where, "name " + e.name + " is already given to refno " + std::to_string(nt->second));
        }
    }
    // Vocabulary sorts as 0. A stable sort keeps entries with equal keys in the order they were
    // read.
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        const int ra = a.cls == Class::Vocabulary ? 0 : a.refno;
        const int rb = b.cls == Class::Vocabulary ? 0 : b.refno;
        return ra < rb;
    });
    src.entries = std::move(all);
    return src;
}
