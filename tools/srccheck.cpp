// zamrok-srccheck: holds the game's source to the rules that keep a replay
// exact and a turn's end safe, where the compiler cannot:
//
// - no && or || outside proc.h: every term of a condition is evaluated, or a
//   draw in a skipped term shifts every later draw of a replay;
// - a say that ends the turn is written `return say_end...(...)`, so that
//   nothing runs after it;
// - handlers are called through call_handler, never through procs[] itself;
// - every game procedure (pN) and every declaration of procs.h has a head
//   comment: the line above says what it does (a run of one-line
//   definitions, a family's handlers, shares the comment above the run);
// - every function of the game that returns int is declared [[nodiscard]]
//   (main aside), so that a result dropped does not compile under -Werror,
//   and no statement is a bare call of a game procedure (pN), of a function
//   returning int that the file defines, of call_handler, moveto,
//   get_command or finita: such a call goes inside CALL(...), or its result
//   is returned or tested;
// - no refno literal where a refno goes (the texts said, the words tested,
//   the entities asked about, moved or changed): every one is written by its
//   name. Tables (constexpr arrays) may hold numbers;
// - no state written as a number: an entity's value compared with or set to a
//   number (value[X] == 2, value[X] = 3, let(X, 1)) says the state by its name
//   from the text source. A 0 may stay where the state 0 has no name; a
//   variable's value is a number (a count, a chance) unless its entry names
//   states; a value that counts is read and set through count_of(X).
//
// Usage: zamrok-srccheck [--no-refnos] [--names NAMES_H] DIR... ; prints
// file:line: reason for each fault and exits with 1 when there was any. With
// --names, the generated names header says which names are variables and
// which states have names; without it every value is held to the state rule.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int faults = 0;
bool check_refnos = true;

// From the names header: the class of every name, and the numbers of the
// named states of every entry that has any.
std::map<std::string, std::string> class_of_name;
std::map<std::string, std::set<long>> named_states;

void read_names(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "zamrok-srccheck: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::string line;
    while (std::getline(in, line)) {
        const auto slash = line.find("// ");
        if (slash == std::string::npos)
            continue;
        const std::string what = line.substr(slash + 3);
        std::string name;
        long number = 0;
        char buf[128];
        if (std::sscanf(line.c_str(), "constexpr int %127[A-Z0-9_] = %ld;", buf, &number) == 2)
            name = buf;
        else if (std::sscanf(line.c_str(), "static_assert(%127[A-Z0-9_] == %ld", buf, &number) == 2)
            name = buf;
        else
            continue;
        if (what.rfind("state of ", 0) == 0) {
            std::stringstream of(what.substr(9));
            std::string entity;
            while (std::getline(of, entity, ',')) {
                entity.erase(0, entity.find_first_not_of(' '));
                named_states[entity].insert(number);
            }
        } else
            class_of_name[name] = what;
    }
}
// The faults of the file being checked, printed in line order.
std::vector<std::pair<int, std::string>> found;

void report(const std::string& file, int line, const std::string& why)
{
    found.emplace_back(line, file + ":" + std::to_string(line) + ": " + why);
    ++faults;
}

void print_found()
{
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : found)
        std::printf("%s\n", f.second.c_str());
    found.clear();
}

// The source with comments, strings and character literals blanked out,
// newlines kept, so that offsets still give line numbers.
std::string code_of(const std::string& s)
{
    std::string out = s;
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n')
                out[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            while (i < s.size() && s.compare(i, 2, "*/") != 0) {
                if (s[i] != '\n')
                    out[i] = ' ';
                ++i;
            }
            if (i < s.size())
                out[i] = out[i + 1] = ' ', i += 2;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char q = s[i++];
            while (i < s.size() && s[i] != q) {
                if (s[i] == '\\')
                    out[i++] = ' ';
                if (i < s.size() && s[i] != '\n')
                    out[i] = ' ';
                ++i;
            }
            ++i;
        } else if (s[i] == '#') {
            // Preprocessor lines (includes, macros) are not game code.
            while (i < s.size() && s[i] != '\n')
                out[i++] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

int line_at(const std::string& s, size_t pos)
{
    int line = 1;
    for (size_t i = 0; i < pos && i < s.size(); ++i)
        line += s[i] == '\n';
    return line;
}

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Marks the spans of tables: constexpr arrays and the handler table.
std::vector<bool> table_mask(const std::string& code)
{
    std::vector<bool> mask(code.size(), false);
    auto mark_braces = [&](size_t from) {
        const size_t open = code.find('{', from);
        if (open == std::string::npos)
            return;
        int depth = 0;
        for (size_t i = open; i < code.size(); ++i) {
            mask[i] = true;
            if (code[i] == '{')
                ++depth;
            else if (code[i] == '}' && --depth == 0)
                break;
        }
    };
    for (size_t p = code.find("constexpr"); p != std::string::npos; p = code.find("constexpr", p + 1)) {
        const size_t end = code.find_first_of(";{(", p);
        if (end != std::string::npos && code[end] == '{')
            continue; // a constexpr function
        const size_t eq = code.find('=', p);
        const size_t semi = code.find(';', p);
        if (eq != std::string::npos && eq < semi && code.find('[', p) < eq)
            mark_braces(eq);
    }
    for (size_t p = code.find("HANDLERS("); p != std::string::npos; p = code.find("HANDLERS(", p + 1))
        mark_braces(p);
    return mask;
}

// The top-level arguments of the call whose '(' is at open; end gets the
// offset of its ')'.
std::vector<std::pair<size_t, std::string>> args_of(const std::string& code, size_t open, size_t& end)
{
    std::vector<std::pair<size_t, std::string>> args;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                args.emplace_back(start, code.substr(start, i - start));
                end = i;
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.emplace_back(start, code.substr(start, i - start));
            start = i + 1;
        }
    }
    end = code.size();
    return args;
}

// Integer literals of 3 or more in an expression, outside the draws (irand,
// jrand, chance take plain numbers).
std::vector<std::pair<size_t, long>> refno_literals(const std::string& expr)
{
    std::string e = expr;
    for (const char* draw : {"irand(", "jrand(", "chance("}) {
        for (size_t p = e.find(draw); p != std::string::npos; p = e.find(draw, p + 1)) {
            size_t end = 0;
            args_of(e, p + std::string(draw).size() - 1, end);
            for (size_t i = p; i <= end && i < e.size(); ++i)
                e[i] = ' ';
        }
    }
    std::vector<std::pair<size_t, long>> literals;
    for (size_t i = 0; i < e.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(e[i])) || (i > 0 && ident_char(e[i - 1])))
            continue;
        size_t j = i;
        while (j < e.size() && ident_char(e[j]))
            ++j;
        const std::string lit = e.substr(i, j - i);
        bool digits = true;
        for (char c : lit)
            digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) {
            const long n = std::stol(lit);
            if (n >= 3 && n <= 3571)
                literals.emplace_back(i, n);
        }
        i = j;
    }
    return literals;
}

// Which arguments of a call hold refnos: -1 for all of them.
struct RefnoCall {
    const char* name;
    std::vector<int> args;
};
const RefnoCall REFNO_CALLS[] = {
    {"say", {1}},          {"say_end", {0}},      {"say_end_keep", {0}}, {"say_end_naming", {0}},
    {"say_end_variable", {0}}, {"say_end_as", {1}}, {"anyof", {-1}},    {"keyword", {-1}},
    {"isnear", {0}},       {"ishere", {0}},       {"have", {0}},         {"isat", {0, 3}},
    {"near", {0}},         {"carried", {0}},      {"lies_here", {0}},    {"apport", {0, 1}},
    {"moveto", {-1}},      {"bitest", {0}},       {"bitmod", {1}},       {"let_ref", {0, 1}},
    {"let", {0}},          {"let_var", {0, 1}},   {"ref", {0}},          {"rewrite_word", {0, 1}},
    {"rewrite_value", {0, 1}}, {"call_handler", {0}}, {"getloc", {0}},  {"fake", {1}},
    {"evar", {0}},         {"in_range", {1, 2}},  {"tie", {0, 1}},
};

void check_states(const std::string& code, const std::vector<bool>& table, const std::string& shown);

// Whether the text holds one of the words, as a whole word.
bool any_word_in(const std::string& h, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        const std::string w = word;
        for (size_t p = h.find(w); p != std::string::npos; p = h.find(w, p + 1))
            if ((p == 0 || !ident_char(h[p - 1])) && (p + w.size() >= h.size() || !ident_char(h[p + w.size()])))
                return true;
    }
    return false;
}

// The kind of each brace's block: a namespace, a class (struct, union) or
// anything else (a function body, an initializer, an enum).
enum class Block { Namespace, Class, Other };

// Whether the code at each offset lies outside every function body and
// initializer (only namespaces and classes around it).
std::vector<bool> declaration_scope(const std::string& code)
{
    std::vector<bool> outside(code.size(), true);
    std::vector<Block> blocks;
    size_t others = 0; // how many of blocks are Other
    size_t head = 0;   // where the text before the next brace begins
    for (size_t i = 0; i < code.size(); ++i) {
        outside[i] = others == 0;
        const char c = code[i];
        if (c == ';') {
            head = i + 1;
        } else if (c == '{') {
            const std::string h = " " + code.substr(head, i - head) + " ";
            Block b = Block::Other;
            if (any_word_in(h, {"namespace", "extern"}) && h.find('(') == std::string::npos)
                b = Block::Namespace;
            else if (any_word_in(h, {"struct", "class", "union"})) {
                if (h.find('(') == std::string::npos && h.find('=') == std::string::npos)
                    b = Block::Class;
            }
            blocks.push_back(b);
            others += b == Block::Other;
            head = i + 1;
        } else if (c == '}') {
            if (!blocks.empty()) {
                others -= blocks.back() == Block::Other;
                blocks.pop_back();
            }
            head = i + 1;
        }
    }
    return outside;
}

// The offset just past the identifier that starts at p.
size_t ident_end(const std::string& code, size_t p)
{
    while (p < code.size() && ident_char(code[p]))
        ++p;
    return p;
}

size_t skip_space(const std::string& code, size_t p)
{
    while (p < code.size() && std::isspace(static_cast<unsigned char>(code[p])))
        ++p;
    return p;
}

// The offset of the '(' matching the ')' at close.
size_t open_of(const std::string& code, size_t close)
{
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
        if (code[i] == ')')
            ++depth;
        else if (code[i] == '(' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// The identifier that ends just before offset e (after spaces), or "".
std::string word_before(const std::string& code, size_t e, size_t* start = nullptr)
{
    while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1])))
        --e;
    size_t b = e;
    while (b > 0 && ident_char(code[b - 1]))
        --b;
    if (start)
        *start = b;
    return code.substr(b, e - b);
}

// The functions returning int that a file declares or defines outside any
// function body: the offset of the word int, the function's name, and
// whether a body follows (a definition) or not (a declaration).
struct IntFunction {
    size_t at;
    std::string name;
    bool defined;
};
std::vector<IntFunction> int_functions(const std::string& code, const std::vector<bool>& outside)
{
    std::vector<IntFunction> found_here;
    for (size_t p = code.find("int"); p != std::string::npos; p = code.find("int", p + 1)) {
        if (!outside[p] || (p > 0 && ident_char(code[p - 1])) || ident_char(code[p + 3]))
            continue;
        // Not part of a longer type (unsigned int, const int, int*).
        const std::string before = word_before(code, p);
        if (before == "unsigned" || before == "signed" || before == "const" || before == "long" ||
            before == "short")
            continue;
        const size_t n = skip_space(code, p + 3);
        if (n == p + 3 || n >= code.size() || !(std::isalpha(static_cast<unsigned char>(code[n])) || code[n] == '_'))
            continue;
        const size_t ne = ident_end(code, n);
        const std::string name = code.substr(n, ne - n);
        const size_t open = skip_space(code, ne);
        if (open >= code.size() || code[open] != '(' || name == "main" || name == "operator")
            continue;
        size_t close = 0;
        args_of(code, open, close);
        size_t after = skip_space(code, close + 1);
        for (const char* q : {"const", "noexcept", "override"}) {
            const std::string w = q;
            if (code.compare(after, w.size(), w) == 0 && !ident_char(code[after + w.size()]))
                after = skip_space(code, after + w.size());
        }
        if (after < code.size() && (code[after] == '{' || code[after] == ';'))
            found_here.push_back({p, name, code[after] == '{'});
    }
    return found_here;
}

// Whether the declaration whose return type starts at p carries [[nodiscard]]:
// it stands among the specifiers before the type.
bool marked_nodiscard(const std::string& code, size_t p)
{
    size_t e = p;
    for (;;) {
        while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1])))
            --e;
        if (e >= 2 && code.compare(e - 2, 2, "]]") == 0) {
            const size_t open = code.rfind("[[", e - 2);
            if (open == std::string::npos)
                return false;
            if (code.substr(open, e - open).find("nodiscard") != std::string::npos)
                return true;
            e = open;
            continue;
        }
        size_t b = 0;
        const std::string w = word_before(code, e, &b);
        if (w == "inline" || w == "static" || w == "constexpr") {
            e = b;
            continue;
        }
        return false;
    }
}

// The lines of a source, without their newlines.
std::vector<std::string> lines_of(const std::string& s)
{
    std::vector<std::string> lines;
    std::stringstream in(s);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b);
}

bool is_comment_line(const std::string& s) { return trimmed(s).rfind("//", 0) == 0; }

// A definition written whole on its line: `int p88() { return cell(A); }`.
bool one_line_definition(const std::string& s)
{
    const size_t open = s.find('{');
    return open != std::string::npos && s.find('}', open) != std::string::npos && trimmed(s).rfind("//", 0) != 0;
}

// Whether the declaration or definition on line i (0-based) says what it
// does: a comment on the line above it (above its template line), or at the
// end of its own line. A run of one-line definitions (a family's handlers,
// `int p88() { return cell(A); }`) shares the comment above the run.
bool has_head_comment(const std::vector<std::string>& lines, size_t i, bool defined)
{
    if (i >= lines.size())
        return true;
    if (lines[i].find("//") != std::string::npos)
        return true;
    size_t above = i;
    while (above > 0 && trimmed(lines[above - 1]).rfind("template", 0) == 0)
        --above;
    if (above == 0)
        return false;
    const std::string& prev = lines[above - 1];
    if (is_comment_line(prev))
        return true;
    const bool in_run = defined && one_line_definition(lines[i]) && one_line_definition(prev) &&
                        trimmed(prev).find(" p") != std::string::npos;
    return in_run ? has_head_comment(lines, above - 1, defined) : false;
}

// The calls whose result a statement must not drop: the kernel's and
// proc.h's calls that may end the turn.
const char* const TURN_ENDING_CALLS[] = {"call_handler", "moveto", "get_command", "finita"};

bool is_procedure_name(const std::string& name)
{
    if (name.size() < 2 || name[0] != 'p')
        return false;
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Whether the call whose name starts at p begins a statement: after ; { } or
// a label, an else or do, or the condition of an if, while, for or switch.
bool starts_statement(const std::string& code, size_t p)
{
    size_t e = p;
    while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1])))
        --e;
    if (e == 0)
        return true;
    const char c = code[e - 1];
    if (c == ';' || c == '{' || c == '}')
        return true;
    if (c == ')') {
        const size_t open = open_of(code, e - 1);
        if (open == std::string::npos)
            return false;
        const std::string w = word_before(code, open);
        return w == "if" || w == "while" || w == "for" || w == "switch";
    }
    const std::string w = word_before(code, e);
    return w == "else" || w == "do";
}

void check_file(const fs::path& path, const std::string& shown)
{
    std::ifstream in(path);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string code = code_of(buf.str());
    const std::vector<bool> table = table_mask(code);
    const std::string file = path.filename().string();

    if (file != "proc.h") {
        for (const char* op : {"&&", "||"})
            for (size_t p = code.find(op); p != std::string::npos; p = code.find(op, p + 2))
                report(shown, line_at(code, p),
                       std::string(op) + " skips terms: use all_of/any_of or compute each term");
    }

    for (size_t p = code.find("say("); p != std::string::npos; p = code.find("say(", p + 1)) {
        if (file == "proc.h")
            break; // where the say_end helpers are made
        if (p > 0 && ident_char(code[p - 1]))
            continue;
        size_t end = 0;
        const auto args = args_of(code, p + 3, end);
        if (!args.empty() && args[0].second.find("SAY_END") != std::string::npos)
            report(shown, line_at(code, p), "a say that ends the turn: write return say_end...(...)");
    }
    for (size_t p = code.find("say_end"); p != std::string::npos; p = code.find("say_end", p + 1)) {
        if (p > 0 && ident_char(code[p - 1]))
            continue;
        size_t q = p;
        while (ident_char(code[q]))
            ++q;
        if (code[q] != '(')
            continue;
        size_t b = p;
        while (b > 0 && std::isspace(static_cast<unsigned char>(code[b - 1])))
            --b;
        const bool returned = b >= 6 && code.compare(b - 6, 6, "return") == 0;
        // The definitions of the say_end helpers themselves.
        const bool defined = b >= 3 && code.compare(b - 3, 3, "int") == 0;
        if (!returned && !defined)
            report(shown, line_at(code, p), "say_end... ends the turn: write return before it");
    }

    // Results that cannot be dropped, and statements that would drop one.
    const std::vector<bool> outside = declaration_scope(code);
    std::set<std::string> keep_result(std::begin(TURN_ENDING_CALLS), std::end(TURN_ENDING_CALLS));
    const std::vector<std::string> lines = lines_of(buf.str());
    for (const IntFunction& fn : int_functions(code, outside)) {
        keep_result.insert(fn.name);
        if (!marked_nodiscard(code, fn.at))
            report(shown, line_at(code, fn.at),
                   fn.name + "() returns int: declare it [[nodiscard]] int " + fn.name + "(...)");
        const bool procedure_definition = fn.defined && is_procedure_name(fn.name);
        const bool declared_for_all = !fn.defined && file == "procs.h";
        if ((procedure_definition || declared_for_all) &&
            !has_head_comment(lines, line_at(code, fn.at) - 1, fn.defined))
            report(shown, line_at(code, fn.at),
                   fn.name + "() has no head comment: say what it does on the line above");
    }
    for (size_t p = 0; p < code.size(); ++p) {
        if (!std::isalpha(static_cast<unsigned char>(code[p])) || (p > 0 && ident_char(code[p - 1])))
            continue;
        const size_t ne = ident_end(code, p);
        const std::string name = code.substr(p, ne - p);
        const size_t open = skip_space(code, ne);
        if (open < code.size() && code[open] == '(' && !outside[p] &&
            (is_procedure_name(name) || keep_result.count(name)) && starts_statement(code, p)) {
            size_t close = 0;
            args_of(code, open, close);
            const size_t after = skip_space(code, close + 1);
            if (after < code.size() && code[after] == ';')
                report(shown, line_at(code, p), "bare call of " + name + "(): write CALL(" + name + "(...))");
        }
        p = ne - 1;
    }

    if (file != "handlers.cpp" && file != "proc.h") {
        for (size_t p = code.find("procs["); p != std::string::npos; p = code.find("procs[", p + 1))
            if (p == 0 || !ident_char(code[p - 1]))
                report(shown, line_at(code, p), "call a handler through call_handler");
    }

    if (file != "proc.h")
        check_states(code, table, shown);

    if (!check_refnos)
        return;
    for (const RefnoCall& rc : REFNO_CALLS) {
        const std::string name = rc.name;
        for (size_t p = code.find(name + "("); p != std::string::npos; p = code.find(name + "(", p + 1)) {
            if (p > 0 && (ident_char(code[p - 1]) || code[p - 1] == '.'))
                continue;
            if (table[p])
                continue;
            size_t end = 0;
            const auto args = args_of(code, p + name.size(), end);
            for (size_t a = 0; a < args.size(); ++a) {
                bool wanted = false;
                for (int k : rc.args)
                    wanted = wanted || k == -1 || k == static_cast<int>(a);
                if (!wanted)
                    continue;
                for (const auto& [off, n] : refno_literals(args[a].second))
                    report(shown, line_at(code, args[a].first + off),
                           name + "(): refno " + std::to_string(n) + " written as a number: use its name");
            }
        }
    }
    // A state or value read or set by a refno literal, and a place or word
    // compared with one.
    for (const char* head : {"value[", "location["}) {
        for (size_t p = code.find(head); p != std::string::npos; p = code.find(head, p + 1)) {
            if (p > 0 && ident_char(code[p - 1]))
                continue;
            if (table[p])
                continue;
            size_t end = 0;
            const auto args = args_of(code, p + std::string(head).size() - 1, end);
            for (const auto& [off, n] : refno_literals(args.empty() ? "" : args[0].second))
                report(shown, line_at(code, args[0].first + off),
                       std::string(head) + "]: refno " + std::to_string(n) + " written as a number");
        }
    }
    for (const char* side : {"value[HERE]", "value[THERE]", "value[ARG1]", "value[ARG2]", "here()"}) {
        for (size_t p = code.find(side); p != std::string::npos; p = code.find(side, p + 1)) {
            size_t q = p + std::string(side).size();
            while (q < code.size() && code[q] == ' ')
                ++q;
            if (code.compare(q, 2, "==") != 0 && code.compare(q, 2, "!=") != 0)
                continue;
            q += 2;
            while (q < code.size() && code[q] == ' ')
                ++q;
            size_t r = q;
            while (r < code.size() && std::isdigit(static_cast<unsigned char>(code[r])))
                ++r;
            if (r > q && !table[p]) {
                const long n = std::stol(code.substr(q, r - q));
                if (n >= 3)
                    report(shown, line_at(code, q),
                           "comparison with refno " + std::to_string(n) + " written as a number");
            }
        }
    }
}

// The integer literal (a '-' allowed) that starts at q after blanks, or false.
bool literal_at(const std::string& code, size_t q, long& n, size_t& at)
{
    while (q < code.size() && code[q] == ' ')
        ++q;
    at = q;
    size_t r = q + (q < code.size() && code[q] == '-');
    const size_t digits = r;
    while (r < code.size() && std::isdigit(static_cast<unsigned char>(code[r])))
        ++r;
    if (r == digits || (r < code.size() && (ident_char(code[r]) || code[r] == '.')))
        return false;
    // A number that starts a sum or a product is arithmetic, not a state.
    size_t after = r;
    while (after < code.size() && code[after] == ' ')
        ++after;
    if (after < code.size() && std::strchr("+-*/%", code[after]))
        return false;
    n = std::stol(code.substr(q, r - q));
    return true;
}

// An argument without the blanks and line ends around it.
std::string bare(const std::string& s)
{
    const auto b = s.find_first_not_of(" \n");
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(" \n") - b + 1);
}

// Whether the value of x, compared with or set to n, must say a state by
// name: every value but a variable's without named states, and 0 only where
// the state 0 has a name.
bool state_wanted(const std::string& x, long n)
{
    const auto cls = class_of_name.find(x);
    const auto states = named_states.find(x);
    if (cls != class_of_name.end() && cls->second == "variable" && states == named_states.end())
        return false;
    if (n == 0)
        return states != named_states.end() && states->second.count(0) > 0;
    return true;
}

void check_states(const std::string& code, const std::vector<bool>& table, const std::string& shown)
{
    auto fault = [&](size_t at, const std::string& x, const std::string& how, long n) {
        report(shown, line_at(code, at),
               how + " " + std::to_string(n) + ": a state written as a number: name " + x +
                   "'s state in the text source ('-- NAME' or 'state N: NAME') and write the name; a count "
                   "goes through count_of(" + x + ")");
    };
    for (size_t p = code.find("value["); p != std::string::npos; p = code.find("value[", p + 1)) {
        if ((p > 0 && (ident_char(code[p - 1]) || code[p - 1] == '.')) || table[p])
            continue;
        size_t end = 0;
        const auto args = args_of(code, p + 5, end);
        if (args.empty() || end >= code.size())
            continue;
        const std::string x = bare(args[0].second);
        size_t q = end + 1;
        while (q < code.size() && code[q] == ' ')
            ++q;
        std::string op;
        for (const char* o : {"==", "!=", "<=", ">=", "<", ">", "="})
            if (code.compare(q, std::string(o).size(), o) == 0) {
                op = o;
                break;
            }
        if (op.empty() || (op == "=" && code.compare(q, 2, "==") == 0) ||
            ((op == "<" || op == ">") && q + 1 < code.size() && code[q + 1] == code[q]))
            continue;
        long n = 0;
        size_t at = 0;
        if (literal_at(code, q + op.size(), n, at) && state_wanted(x, n))
            fault(at, x, "value[" + x + "] " + op, n);
    }
    for (size_t p = code.find("let("); p != std::string::npos; p = code.find("let(", p + 1)) {
        if ((p > 0 && (ident_char(code[p - 1]) || code[p - 1] == '.')) || table[p])
            continue;
        size_t end = 0;
        const auto args = args_of(code, p + 3, end);
        if (args.size() != 2)
            continue;
        const std::string x = bare(args[0].second);
        long n = 0;
        size_t at = 0;
        if (literal_at(code, args[1].first, n, at) && bare(args[1].second) == std::to_string(n) &&
            state_wanted(x, n))
            fault(at, x, "let(" + x + ",", n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zamrok-srccheck DIR...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--no-refnos") {
            check_refnos = false;
            continue;
        }
        if (std::string(argv[i]) == "--names" && i + 1 < argc) {
            read_names(argv[++i]);
            continue;
        }
        const fs::path root = argv[i];
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            check_file(f, (root.filename() / fs::relative(f, root)).string());
            print_found();
        }
    }
    if (faults)
        std::printf("%d faults\n", faults);
    return faults ? 1 : 0;
}
