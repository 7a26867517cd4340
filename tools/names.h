// The names of the text source: the rules every NAME of a header follows, and
// the C++ header that gives the game one constant per name.
#pragma once

#include <string>

#include "source.h"

// A refno the kernel names itself (in its own headers).
struct KernelName {
    const char* name;
    int refno;
};

// The kernel's name of a refno, or nullptr when the kernel has no name by
// that spelling.
const KernelName* kernel_name(const std::string& name);

// Refuses, with the entry's file and line, a name that breaks the naming
// rules: a kernel name at another refno, or a class suffix on another class.
void check_names(const Source& src, Problems& p);

// Refuses, with file and line, a state name that breaks the scheme of state
// names: outside the entry's section that carries them, given by a field line
// where the state has a variant of its own, two names for one state, a name
// that is an entry's or the kernel's, or one name for different numbers.
void check_states(const Source& src, Problems& p);

// The section of an entry whose variant separators name its states: an
// object's '-- in room' or a place's '-- long' when it varies, else the first
// section that varies, else the in-room or long section, else the first one.
// SECTION_COUNT when the entry has no prose at all.
Section state_section(const Entry& e);
// The section's own heading ("in room", "long"...), for messages.
const char* section_name(const Entry& e, Section s);

// Refuses an object, word or variable entry without a name: the names
// header of a game covers every one of them.
void require_names(const Source& src, Problems& p);

// The generated header: one constant per named entry, sorted by refno; the
// kernel's names are checked against the kernel's headers, not defined again.
bool write_names(const std::string& path, const Source& src);
