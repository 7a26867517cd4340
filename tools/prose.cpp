// Prose to text bytes: paragraphs, centred blocks, marks and variant switches.
#include "prose.h"

#include <algorithm>
#include <cctype>

namespace {

// Stand-ins for an inline variant group while its lines are being joined;
// the source can hold no control characters, so they cannot clash.
constexpr char VARY_OPEN = 0x01;
constexpr char VARY_OR = 0x02;
constexpr char VARY_CLOSE = 0x03;
// Operand bytes of nested texts may be any byte: those that look like the
// stand-ins above (or this escape) follow an escape while lines are joined.
constexpr char ESCAPE = 0x04;

std::string rtrim(const std::string& s)
{
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? "" : s.substr(0, e + 1);
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? "" : rtrim(s.substr(b));
}

bool ends_with(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Compiler {
    const Source& src;
    Problems& p;
    Where at;

    void problem(const std::string& why) { p.add(at, why); }

    // Names begin with a capital, so a string of digits cannot be one. On false a problem has been
    // added and the caller must write nothing.
    bool refno_of(const std::string& s, int& r)
    {
        if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            // std::stoi would throw on a number too big for an int, so six or more digits become
            // 99999 unparsed.
            r = s.size() > 5 ? 99999 : std::stoi(s);
            Class c;
            // class_of refuses numbers below FIRST_OBJECT, but a nested text may refer to those,
            // so they are let through here.
            if (!class_of(r, c) && !(r >= 0 && r < FIRST_OBJECT)) {
                problem("unknown refno " + s + " in a nested text: " + REFNO_RANGE);
                return false;
            }
            return true;
        }
        const auto it = src.names.find(s);
        if (it == src.names.end()) {
            problem("unknown name '" + s + "' in a nested text");
            return false;
        }
        r = it->second;
        return true;
    }

    void nested(std::string& out, int type, const std::string& ref)
    {
        int r;
        if (!refno_of(ref, r))
            return;
        out += static_cast<char>(TXT_NESTED);
        for (const int b : {type, (r >> 8) & 0xff, r & 0xff}) {
            if (b >= VARY_OPEN && b <= ESCAPE)
                out += ESCAPE;
            out += static_cast<char>(b);
        }
    }

    void mark(std::string& out, const std::string& m)
    {
        // Compared with the whole text between the braces. '#' has a mark because a source line
        // starting with one is dropped as a comment, and the backslash because at the end of a
        // line it means joining.
        static const std::pair<const char*, char> simple[] = {
            {"insert", static_cast<char>(TXT_INSERT)},
            {"number", static_cast<char>(TXT_NUMBER)},
            {"thing", static_cast<char>(TXT_THING)},
            {"dwarvish", static_cast<char>(TXT_DWARVISH)},
            {"_", static_cast<char>(TXT_HARD_SPACE)},
            {"no newline", static_cast<char>(TXT_NO_NEWLINE)},
            {"br", '\n'},
            {"#", '#'},
            {"\\", '\\'},
            {"vary", VARY_OPEN},
            {"or", VARY_OR},
            {"/vary", VARY_CLOSE},
        };
        for (const auto& [name, code] : simple)
            if (m == name) {
                out += code;
                return;
            }
        const auto space = m.find(' ');
        const std::string head = m.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : trim(m.substr(space + 1));
        if (head == "tag" && space != std::string::npos) {
            out += static_cast<char>(TXT_TAG_START);
            out += arg;
            out += static_cast<char>(TXT_TAG_END);
            return;
        }
        // Short forms of '{nested T R}': '{say 1025}' writes the same bytes as '{nested 2 1025}'.
        // With an empty argument, or one holding a blank, they end as unknown markup.
        static const std::pair<const char*, int> nests[] = {{"word", 0}, {"say", 2}, {"value", 3}};
        for (const auto& [name, type] : nests)
            if (head == name && !arg.empty() && arg.find(' ') == std::string::npos) {
                nested(out, type, arg);
                return;
            }
        if (head == "nested") {
            const auto sp = arg.find(' ');
            const std::string t = arg.substr(0, sp);
            const std::string r = sp == std::string::npos ? "" : trim(arg.substr(sp + 1));
            // The limit of three digits is tested first so that std::stoi cannot overflow; 256 to
            // 999 are then refused by value.
            const bool digits = !t.empty() && t.size() <= 3 &&
                                std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (!digits || std::stoi(t) > 255 || r.empty() || r.find(' ') != std::string::npos) {
                problem("'{nested T R}' needs a type byte 0 to 255 and a refno or name");
                return;
            }
            nested(out, std::stoi(t), r);
            return;
        }
        // variant() handles well-formed centre lines itself. What arrives here is mixed with other
        // text, opens a block inside a block, or has an unknown word after 'centre'.
        if (m.rfind("centre", 0) == 0 || m == "/centre") {
            problem("'{" + m + "}' must stand on a line of its own");
            return;
        }
        problem("unknown markup '{" + m + "}'");
    }

    // One line of prose with its marks turned into bytes.
    std::string line(const std::string& s)
    {
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s[i] != '{') {
                out += s[i++];
                continue;
            }
            if (i + 1 < s.size() && s[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            const auto close = s.find('}', i + 1);
            if (close == std::string::npos) {
                problem("unclosed '{'");
                return out;
            }
            mark(out, s.substr(i + 1, close - i - 1));
            i = close + 1;
        }
        return out;
    }

    // The lines of one variant joined into text, groups still as stand-ins.
    std::string variant(const std::vector<Line>& lines)
    {
        std::string out;
        // in_para: the last output is a prose line whose ending is still undecided. after_block:
        // it is a closed block, which wrote its own newline. blank: empty lines came since. glue:
        // the next line joins without a blank.
        bool in_para = false, after_block = false, blank = false, glue = false;
        bool in_block = false, block_first = false;
        Where block_at;
        for (const Line& l : lines) {
            at.line = l.number;
            const std::string t = trim(l.text);
            // Tested before the check for empty lines, because a block keeps its empty lines and
            // its indentation. Lines A and B come out as opener, A, newline, B, TXT_BLOCK_END,
            // newline.
            if (in_block) {
                if (t == "{/centre}") {
                    out += static_cast<char>(TXT_BLOCK_END);
                    out += '\n';
                    in_block = false;
                    after_block = true;
                    blank = false;
                    continue;
                }
                if (!block_first)
                    out += '\n';
                block_first = false;
                out += line(rtrim(l.text));
                continue;
            }
            if (t.empty()) {
                blank = in_para || after_block;
                continue;
            }
            char opener = 0;
            if (t == "{centre}")
                opener = static_cast<char>(TXT_CENTRE_LINES);
            else if (t == "{centre block}")
                opener = static_cast<char>(TXT_CENTRE_BLOCK);
            else if (t == "{centre pre}")
                opener = static_cast<char>(TXT_CENTRE_PRE);
            else if (t == "{/centre}") {
                problem("'{/centre}' without '{centre}'");
                continue;
            }
            // The joint is written once the next line is known. An empty line wins over glue and
            // starts a paragraph, and an opener needs a fresh line; otherwise 'The cave' and 'is
            // dark.' meet with one blank. After a block one newline makes the gap.
            if (in_para)
                out += blank ? "\n\n" : (opener ? "\n" : glue ? "" : " ");
            else if (after_block && blank)
                out += '\n';
            blank = false;
            if (opener) {
                out += opener;
                in_block = true;
                block_first = true;
                // Kept for the report of a missing '{/centre}', since by then at has moved on.
                block_at = at;
                in_para = after_block = false;
                continue;
            }
            std::string body = t;
            glue = false;
            // The backslash is removed and the next line joins directly: 'snow\' and 'ball' give
            // 'snowball'. Blanks before the backslash go too.
            if (ends_with(body, "\\") && !ends_with(body, "{\\}")) {
                body.pop_back();
                glue = true;
            }
            out += line(rtrim(body));
            // The mark has already written a newline, and a joining blank would indent the next
            // line.
            if (ends_with(body, "{br}"))
                glue = true;
            in_para = true;
            after_block = false;
        }
        if (in_block) {
            at = block_at;
            problem("centred block without its '{/centre}'");
        }
        // The closing newline is left out when glue is set and out does not yet end in one, as
        // with a last line 'Hi\'. 'Hi{br}' sets glue too but ends in a newline, so another follows
        // and the text ends in two.
        if (in_para && !(glue && !ends_with(out, "\n")))
            out += '\n';
        return out;
    }

    // The switch for a list of variants: count, offsets, then the variants.
    std::string make_switch(const std::vector<std::string>& vs)
    {
        std::string body;
        std::vector<std::size_t> starts;
        for (std::size_t k = 0; k < vs.size(); ++k) {
            starts.push_back(body.size());
            body += vs[k];
            if (k + 1 < vs.size())
                body += static_cast<char>(TXT_VARIANT_END);
        }
        if (vs.size() > MAX_VARIANTS) {
            problem(std::to_string(vs.size()) + " variants; at most 255 are allowed");
            return "";
        }
        // Offsets are stored in two bytes, and the largest is the size of the whole body.
        if (body.size() > 0xffff) {
            problem("variants too long: a switch reaches at most 65,535 bytes");
            return "";
        }
        std::string out;
        out += static_cast<char>(TXT_SWITCH);
        out += static_cast<char>(vs.size());
        // The first variant starts at 0, so its offset is left out; the table holds the other
        // starts and then the length of the body. For 'ab' and 'c' the body is a, b,
        // TXT_VARIANT_END, c, so the count is 2 and the offsets are 3 and 4.
        for (std::size_t k = 1; k <= vs.size(); ++k) {
            const std::size_t off = k < vs.size() ? starts[k] : body.size();
            out += static_cast<char>((off >> 8) & 0xff);
            out += static_cast<char>(off & 0xff);
        }
        return out + body;
    }

    // Inline groups (stand-ins) turned into switches.
    std::string groups(const std::string& s, int& most)
    {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == ESCAPE && i + 1 < s.size()) {
                out += s[++i];
                continue;
            }
            if (s[i] == VARY_OR || s[i] == VARY_CLOSE) {
                problem(std::string("'{") + (s[i] == VARY_OR ? "or" : "/vary") + "}' outside '{vary}'");
                continue;
            }
            if (s[i] != VARY_OPEN) {
                out += s[i];
                continue;
            }
            std::vector<std::string> alts(1);
            std::size_t j = i + 1;
            for (; j < s.size() && s[j] != VARY_CLOSE; ++j) {
                if (s[j] == ESCAPE && j + 1 < s.size()) {
                    alts.back() += s[++j];
                    continue;
                }
                if (s[j] == VARY_OPEN) {
                    problem("'{vary}' inside '{vary}': variant groups do not nest");
                    return out;
                }
                if (s[j] == VARY_OR)
                    alts.emplace_back();
                else
                    alts.back() += s[j];
            }
            if (j == s.size()) {
                problem("'{vary}' without its '{/vary}'");
                return out;
            }
            most = std::max(most, static_cast<int>(alts.size()));
            out += make_switch(alts);
            i = j;
        }
        return out;
    }
};

} // namespace

// An absent text gives no bytes and 0 variants. Several '--' variants become one switch around the
// whole text; a single variant may instead hold inline groups, each with its own switch.
Compiled compile_prose(const Prose& prose, const Source& src, Problems& p)
{
    Compiled c;
    if (!prose.present)
        return c;
    Compiler k{src, p, prose.where};
    if (prose.variants.size() > 1) {
        if (prose.variants.size() > MAX_VARIANTS) {
            k.problem(std::to_string(prose.variants.size()) + " variants; at most 255 are allowed");
            return c;
        }
        std::vector<std::string> vs;
        for (const auto& v : prose.variants) {
            int groups = 0;
            // The count starts at 0 here, so that even a group with one alternative is noticed.
            vs.push_back(k.groups(k.variant(v), groups));
            if (groups > 0)
                k.problem("'{vary}' in a text that has '--' variants: switches do not nest");
        }
        // Compiling the variants moved at; a problem with the whole switch belongs to where the
        // prose starts.
        k.at = prose.where;
        c.bytes = k.make_switch(vs);
        c.variants = static_cast<int>(vs.size());
        return c;
    }
    int most = 1;
    c.bytes = k.groups(prose.variants.empty() ? "" : k.variant(prose.variants[0]), most);
    c.variants = most;
    return c;
}
