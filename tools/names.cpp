// The naming rules of the text source and the generated names header.
#include "names.h"

#include <fstream>

#include "image.h"
#include "input.h"

namespace {

// Every refno the kernel's headers name, taken from those headers, so that a
// kernel name that moves moves here too. The names header includes the same
// headers.
#define KERNEL(name) {#name, name}
const KernelName KERNEL_NAMES[] = {
    KERNEL(ALL),         KERNEL(IT),           KERNEL(START_PLACE),   KERNEL(CARRIED),
    KERNEL(AGAIN),       KERNEL(SAY),          KERNEL(UNDO),          KERNEL(REDO),
    KERNEL(EXCEPT),      KERNEL(AND),          KERNEL(THEN),          KERNEL(ARG1),
    KERNEL(ARG2),        KERNEL(HERE),         KERNEL(THERE),         KERNEL(STATUS),
    KERNEL(QUESTION),    KERNEL(UNDO_STATUS),  KERNEL(DWARVISH),      KERNEL(ARG3),
    KERNEL(EMPTY_TEXT),  KERNEL(TYPO_TEXT),    KERNEL(RESTORED_TEXT), KERNEL(PAUSE_TEXT),
    KERNEL(SAVE_EXISTS_TEXT), KERNEL(QUERY_RETRY_TEXT), KERNEL(QUERY_GIVE_UP_TEXT),
};
#undef KERNEL
const char* const KERNEL_HEADERS[] = {"image.h", "input.h"};

// A suffix that says the class of what a bare name would leave ambiguous.
// Variables are exempt: their names say what they hold (QUESTION_TEXT holds
// a text, FLEE_PLACE a place).
const std::pair<const char*, Class> SUFFIXES[] = {
    {"_WORD", Class::Word}, {"_PLACE", Class::Place}, {"_TEXT", Class::Text}};

bool ends_with(const std::string& s, const std::string& tail)
{
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string a_class(Class c)
{
    return std::string(c == Class::Object ? "an " : "a ") + class_name(c);
}

} // namespace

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
        if (const KernelName* k = kernel_name(e.name); k && k->refno != e.refno)
            p.add(e.where, "name " + e.name + " is the kernel's name of refno " + std::to_string(k->refno) +
                               ", not of " + std::to_string(e.refno));
        if (e.cls == Class::Variable)
            continue;
        for (const auto& [suffix, cls] : SUFFIXES)
            if (ends_with(e.name, suffix) && e.cls != cls)
                p.add(e.where, "name " + e.name + " ends in " + suffix + ", which is for " + a_class(cls) +
                                   "; refno " + std::to_string(e.refno) + " is " + a_class(e.cls));
    }
}

void require_names(const Source& src, Problems& p)
{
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
        std::string line = kernel_name(e.name)
                               ? "static_assert(" + e.name + " == " + number + ", \"the kernel's " + e.name +
                                     " is " + number + " in the text source\");"
                               : "constexpr int " + e.name + " = " + number + ";";
        if (line.size() < 48)
            line.resize(48, ' ');
        out << line << " // " << class_name(e.cls) << "\n";
    }
    return static_cast<bool>(out);
}
