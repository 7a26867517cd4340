// The naming rules of the text source and the generated names header.
#include "names.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "image.h"
#include "input.h"

namespace {

// Every refno the kernel's headers name, taken from those headers, so that a
// kernel name that moves moves here too. The names header includes the same
// headers.
#define KERNEL(name) {#name, name}
// Each row pairs a constant's spelling with its value, so KERNEL(HERE) gives {"HERE", HERE}. A new
// row needs a constant that one of the headers in KERNEL_HEADERS declares.
const KernelName KERNEL_NAMES[] = {
    KERNEL(ALL),         KERNEL(IT),           KERNEL(START_PLACE),   KERNEL(CARRIED),
    KERNEL(AGAIN),       KERNEL(SAY),          KERNEL(UNDO),          KERNEL(REDO),
    KERNEL(ME),          KERNEL(EXCEPT),      KERNEL(AND),          KERNEL(THEN),          KERNEL(ARG1),
    KERNEL(ARG2),        KERNEL(HERE),         KERNEL(THERE),         KERNEL(STATUS),
    KERNEL(QUESTION),    KERNEL(UNDO_STATUS),  KERNEL(DWARVISH),      KERNEL(ARG3),
    KERNEL(EMPTY_TEXT),  KERNEL(TYPO_TEXT),    KERNEL(RESTORED_TEXT), KERNEL(PAUSE_TEXT),
    KERNEL(SAVE_EXISTS_TEXT), KERNEL(QUERY_RETRY_TEXT), KERNEL(QUERY_GIVE_UP_TEXT),
};
#undef KERNEL
// write_names() includes these in the generated header, whose static_asserts use the kernel's
// constants, so they must cover all of KERNEL_NAMES.
const char* const KERNEL_HEADERS[] = {"image.h", "input.h"};

// A suffix that says the class of what a bare name would leave ambiguous.
// Variables are exempt: their names say what they hold (QUESTION_TEXT holds
// a text, FLEE_PLACE a place).
const std::pair<const char*, Class> SUFFIXES[] = {
    {"_WORD", Class::Word}, {"_PLACE", Class::Place}, {"_TEXT", Class::Text}};

// The size must be strictly larger, so a name that is nothing but the suffix does not count, and
// the subtraction cannot wrap. For "OAK_WORD" the comparison starts at index 3.
bool ends_with(const std::string& s, const std::string& tail)
{
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string a_class(Class c)
{
    return std::string(c == Class::Object ? "an " : "a ") + class_name(c);
}

std::string where_of(const Where& w)
{
    return w.file + ":" + std::to_string(w.line);
}

// How a message names an entry: by its NAME, else by class and refno.
std::string label(const Entry& e)
{
    return e.name.empty() ? std::string(class_name(e.cls)) + " " + std::to_string(e.refno) : e.name;
}

// SECTION_COUNT is state_section()'s answer for "no section" and is not an index into prose, so it
// has to be caught here and count as 0.
int variant_count(const Entry& e, Section s)
{
    return s == SECTION_COUNT ? 0 : static_cast<int>(e.prose[s].variants.size());
}

// Every state name of the source in the order names.h defines them: by the
// refno of the entry, then by number; a name shared by several entries once.
struct Defined {
    std::string name;
    // Taken from the first entry that uses the name; check_states() refuses a source where another
    // entry gives it a different number.
    int number;
    std::vector<const Entry*> of;
};
std::vector<Defined> defined_states(const Source& src)
{
    std::vector<Defined> out;
    // Maps a name to its index in out. An index stays right while out grows, where a pointer could
    // be left dangling.
    std::map<std::string, std::size_t> at;
    for (const Entry& e : src.entries) {
        std::vector<StateName> st = e.states;
        std::stable_sort(st.begin(), st.end(), [](const StateName& a, const StateName& b) { return a.number < b.number; });
        for (const StateName& s : st) {
            // emplace() adds the name only if it is new and otherwise finds the earlier one. If
            // two entries both name state 1 LIT, the result is one Defined with both entries in
            // its list.
            auto [it, fresh] = at.emplace(s.name, out.size());
            if (fresh)
                out.push_back({s.name, s.number, {}});
            Defined& d = out[it->second];
            // Looking at the last entry is enough, because all states of one entry are handled
            // before the next entry begins.
            if (d.of.empty() || d.of.back() != &e)
                d.of.push_back(&e);
        }
    }
    return out;
}

} // namespace

Section state_section(const Entry& e)
{
    // Texts and variables have only their own text to carry states, so the search through the
    // other sections does not apply to them.
    if (e.cls == Class::Text || e.cls == Class::Variable)
        return e.prose[OWN_TEXT].present ? OWN_TEXT : SECTION_COUNT;
    if (e.prose[LONG].variants.size() > 1)
        return LONG;
    Section first = SECTION_COUNT;
    for (Section s : {BRIEF, LONG, DETAIL})
        if (e.prose[s].variants.size() > 1 && (first == SECTION_COUNT || e.prose[s].where.line < e.prose[first].where.line))
            first = s;
    if (first != SECTION_COUNT)
        return first;
    if (e.prose[LONG].present)
        return LONG;
    // No section varies here, so the same search by line runs again over the sections that are
    // merely present. If none is, first is still SECTION_COUNT.
    for (Section s : {BRIEF, LONG, DETAIL})
        if (e.prose[s].present && (first == SECTION_COUNT || e.prose[s].where.line < e.prose[first].where.line))
            first = s;
    return first;
}

// Objects use other headings than the other classes for the same sections, so messages need the
// entry as well as the section.
const char* section_name(const Entry& e, Section s)
{
    switch (s) {
    case BRIEF: return e.cls == Class::Object ? "inventory" : "brief";
    case LONG: return e.cls == Class::Object ? "in room" : "long";
    case DETAIL: return "detail";
    default: return "text";
    }
}

// Each state goes through the rules in order and leaves at the first it breaks. A refused state is
// therefore not recorded in named or seen, and does not cause further complaints about later ones.
void check_states(const Source& src, Problems& p)
{
    struct First {
        int number;
        Where where;
    };
    // Lives across all entries, unlike named below, since a name must keep one number throughout
    // the source.
    std::map<std::string, First> seen; // state name -> its first number
    for (const Entry& e : src.entries) {
        const Section home = state_section(e);
        const int home_variants = variant_count(e, home);
        std::map<int, const StateName*> named; // state number -> its name in this entry
        for (const StateName& s : e.states) {
            if (s.on_variant && s.section != home) {
                p.add(s.where, "name " + label(e) + "'s states on its '-- " + section_name(e, home) +
                                   "' variants (line " + std::to_string(e.prose[home].where.line) +
                                   "), not on its '-- " + section_name(e, s.section) + "' ones");
                continue;
            }
            // With several variants, states 0 up to the count less one each have a separator to
            // carry the name, so a field line may only name higher ones. With three variants, 0 to
            // 2 are refused and 3 is accepted. With a single variant, a field line may name any
            // state.
            if (!s.on_variant && home_variants > 1 && s.number < home_variants) {
                p.add(s.where, "state " + std::to_string(s.number) + " of " + label(e) +
                                   " has a variant of its own in '-- " + section_name(e, home) +
                                   "': name it on the separator before that variant ('-- " + s.name + "')");
                continue;
            }
            if (const KernelName* k = kernel_name(s.name)) {
                p.add(s.where, "name " + s.name + " is the kernel's name of refno " + std::to_string(k->refno) +
                                   ", not a state's");
                continue;
            }
            // State names and entry names become constants in the same generated header, so one
            // spelling cannot serve for both.
            if (auto it = src.names.find(s.name); it != src.names.end()) {
                p.add(s.where, "name " + s.name + " is already given to refno " + std::to_string(it->second));
                continue;
            }
            bool suffixed = false;
            for (const auto& [suffix, cls] : SUFFIXES)
                if (ends_with(s.name, suffix)) {
                    p.add(s.where, "state name " + s.name + " ends in " + suffix + ", which is for " + a_class(cls));
                    suffixed = true;
                }
            if (suffixed)
                continue;
            // emplace() keeps the first name given to a number, so the message can point back to
            // it. Repeating the same name for that number within an entry is refused too.
            if (auto [it, fresh] = named.emplace(s.number, &s); !fresh) {
                p.add(s.where, "state " + std::to_string(s.number) + " of " + label(e) + " is named twice: " +
                                   it->second->name + " (at " + where_of(it->second->where) + ") and " + s.name);
                continue;
            }
            // Entries may share a state name as long as the number agrees: LIT as state 1 in two
            // entries passes, LIT as 1 and then as 2 does not. defined_states() depends on this
            // when it writes a shared name once.
            if (auto [it, fresh] = seen.emplace(s.name, First{s.number, s.where});
                !fresh && it->second.number != s.number)
                p.add(s.where, "state name " + s.name + " is state " + std::to_string(it->second.number) + " at " +
                                   where_of(it->second.where) + "; here it would be state " +
                                   std::to_string(s.number) + " (one name, one number)");
        }
    }
}

// Compares the whole spelling, case included. The result points into the static table, so it stays
// valid for the whole run.
const KernelName* kernel_name(const std::string& name)
{
    for (const KernelName& k : KERNEL_NAMES)
        if (name == k.name)
            return &k;
    return nullptr;
}

void check_names(const Source& src, Problems& p)
{
    for (const Entry& e : src.entries) {
        if (e.name.empty() || e.cls == Class::Vocabulary)
            continue;
        // Using a kernel name is fine at the kernel's own refno: an entry called HERE passes only
        // if its refno equals the constant HERE. This test comes before the exemption for
        // variables, so it covers them as well.
        if (const KernelName* k = kernel_name(e.name); k && k->refno != e.refno)
            p.add(e.where, "name " + e.name + " is the kernel's name of refno " + std::to_string(k->refno) +
                               ", not of " + std::to_string(e.refno));
        if (e.cls == Class::Variable)
            continue;
        // An object called OAK_PLACE is refused, while a place may have that name. The suffix is
        // optional: a place without it passes.
        for (const auto& [suffix, cls] : SUFFIXES)
            if (ends_with(e.name, suffix) && e.cls != cls)
                p.add(e.where, "name " + e.name + " ends in " + suffix + ", which is for " + a_class(cls) +
                                   "; refno " + std::to_string(e.refno) + " is " + a_class(e.cls));
    }
}

void require_names(const Source& src, Problems& p)
{
    // Texts and places may stay nameless; they then get no constant in the header.
    for (const Entry& e : src.entries)
        if (e.name.empty() && (e.cls == Class::Object || e.cls == Class::Word || e.cls == Class::Variable))
            p.add(e.where, a_class(e.cls) + " without a NAME: the names header names every object, word and "
                                            "variable");
}

bool write_names(const std::string& path, const Source& src)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// names.h: the names of the text source, made by zamrok-db. Edit the source, not this.\n"
        << "// The kernel's own names are its headers'; here they are only checked.\n"
        << "#pragma once\n\n";
    for (const char* h : KERNEL_HEADERS)
        out << "#include \"" << h << "\"\n";
    out << "\n";
    for (const Entry& e : src.entries) {
        if (e.name.empty() || e.cls == Class::Vocabulary)
            continue;
        const std::string number = std::to_string(e.refno);
        // A kernel name would clash if defined again, so the header asserts its value instead. If
        // the kernel's number later moves away from the source's, the game stops compiling rather
        // than using the wrong entry.
        std::string line = kernel_name(e.name)
                               ? "static_assert(" + e.name + " == " + number + ", \"the kernel's " + e.name +
                                     " is " + number + " in the text source\");"
                               : "constexpr int " + e.name + " = " + number + ";";
        // Pads short lines so that the comments line up. The test is needed because resize() would
        // cut a longer line down to 48 characters.
        if (line.size() < 48)
            line.resize(48, ' ');
        out << line << " // " << class_name(e.cls) << "\n";
    }
    // Entries come first and states after them, each shared name defined once, since a second
    // constexpr of the same name would not compile.
    const auto states = defined_states(src);
    if (!states.empty())
        out << "\n// States, by the entry they belong to.\n";
    for (const Defined& d : states) {
        std::string line = "constexpr int " + d.name + " = " + std::to_string(d.number) + ";";
        if (line.size() < 48)
            line.resize(48, ' ');
        // Lists every entry that uses the state, by name or by class and refno, separated by
        // commas.
        std::string of;
        for (const Entry* e : d.of)
            of += (of.empty() ? "" : ", ") + label(*e);
        out << line << " // state of " << of << "\n";
    }
    return static_cast<bool>(out);
}
