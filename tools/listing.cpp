// The listing: what exists, by refno.
#include "listing.h"

#include <algorithm>
#include <string>

namespace {

// Joins the match spellings of one word type with commas; a negative type takes them all.
std::string spellings(const Entry& e, int type)
{
    std::string s;
    for (const Spelling& w : e.words)
        if (type < 0 || w.type == type)
            s += (s.empty() ? "" : ", ") + w.match;
    return s;
}

// The opening of a text, so that an unnamed one can be recognised.
std::string opening(const Entry& e)
{
    // Goes through the variants in order and stops at the first line that is not blank, so an
    // empty first variant does not hide the text.
    for (const auto& v : e.prose[OWN_TEXT].variants)
        for (const Line& l : v) {
            const auto b = l.text.find_first_not_of(' ');
            if (b == std::string::npos)
                continue;
            std::string t = l.text.substr(b);
            // The cut keeps the result within 60 characters: a text of 61 becomes its first 57 and
            // three dots, while one of 60 is shown whole.
            if (t.size() > 60)
                t = t.substr(0, 57) + "...";
            return "\"" + t + "\"";
        }
    return "";
}

// Puts a space between the parts only when both are there, so an unnamed entry gets no leading
// blank.
std::string joined(const std::string& a, const std::string& b)
{
    return a.empty() ? b : b.empty() ? a : a + " " + b;
}

} // namespace

void print_listing(std::FILE* out, const Source& src, const Database& db)
{
    // Relies on db.variants running parallel to src.entries, so db must have been built from this
    // same src.
    for (std::size_t i = 0; i < src.entries.size(); ++i) {
        const Entry& e = src.entries[i];
        const int variants = db.variants[i];
        std::string kind = "-", what;
        switch (e.cls) {
        case Class::Vocabulary:
            // A vocabulary entry prints up to two lines, one per word type that has spellings,
            // under refno 0. The continue then skips the common line and the states below.
            for (int type : {NOISE_WORD, NEVER_MATCHED}) {
                const std::string s = spellings(e, type);
                if (!s.empty())
                    std::fprintf(out, "0\tword\t%s\t0\t%s\n", word_type_name(type), s.c_str());
            }
            continue;
        case Class::Text:
            kind = kind_name(e.kind);
            what = joined(e.name, opening(e));
            break;
        case Class::Variable:
            what = joined(e.name, opening(e));
            break;
        case Class::Word:
            // The kind comes from the first spelling alone; a word without spellings keeps "-".
            if (!e.words.empty())
                kind = word_type_name(e.words[0].type);
            what = spellings(e, -1);
            if (e.has_own_name)
                what = joined(e.own_name, "(" + what + ")");
            break;
        case Class::Object:
        case Class::Place: {
            what = e.own_name;
            const std::string s = spellings(e, -1);
            if (!s.empty())
                what = joined(what, "(" + s + ")");
            break;
        }
        }
        std::fprintf(out, "%d\t%s\t%s\t%d\t%s\n", e.refno, class_name(e.cls), kind.c_str(), variants, what.c_str());
        // Its named states, by number: where each is named, its number, its name.
        std::vector<StateName> states = e.states;
        // Sorts a copy, since the source is const. The stable sort leaves states with equal
        // numbers in source order.
        std::stable_sort(states.begin(), states.end(),
                         [](const StateName& a, const StateName& b) { return a.number < b.number; });
        for (const StateName& s : states)
            std::fprintf(out, "%d\tstate\t%s\t%d\t%s\n", e.refno, s.on_variant ? "variant" : "field", s.number,
                         s.name.c_str());
    }
}
