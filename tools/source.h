// The text source as read from its folder: entries with their fields, their
// spellings and their prose, not yet compiled into database bytes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image.h"
#include "output.h"
#include "vocab.h"

struct Where {
    std::string file;
    int line = 0;
};

// Every mistake found in the source, each with where it stands.
struct Problem {
    std::string file;
    int line = 0;
    std::string reason;
};
struct Problems {
    std::vector<Problem> list;
    void add(const Where& w, const std::string& reason);
    bool any() const { return !list.empty(); }
};

enum class Class { Object, Place, Word, Variable, Text, Vocabulary };

struct Spelling {
    std::string match;   // as written, with its "!" or "|" prefix
    std::string display; // shared by the spellings of one line
    int type = VERB_WORD;
    Where where;
};

struct Line {
    int number = 0;
    std::string text;
};

// One prose body: its variants, each a run of source lines.
struct Prose {
    bool present = false;
    Where where;
    std::vector<std::vector<Line>> variants;
};

// Prose sections of an entry, by the table they land in.
enum Section { OWN_TEXT, BRIEF, LONG, DETAIL, SECTION_COUNT };

// A name given to one state of an entry: on the variant separator before the
// variant said in that state ('-- NAME'), or by a field line ('state N: NAME')
// for a state without a variant of its own.
struct StateName {
    int number = 0;
    std::string name;
    Where where;
    bool on_variant = false;
    Section section = OWN_TEXT; // where a variant's name stands
};

struct Entry {
    Class cls = Class::Text;
    int refno = 0;
    std::string name; // upper-case name, or empty
    int kind = TEXT_PLAIN;
    Where where;
    bool has_own_name = false;
    std::string own_name;
    std::vector<Spelling> words;
    Prose prose[SECTION_COUNT];
    std::vector<StateName> states; // in source order
};

struct Source {
    std::vector<Entry> entries;       // sorted by refno, vocabulary first
    std::map<std::string, int> names; // NAME -> refno (entries only, not states)
};

// What a refno out of range is told.
inline const std::string REFNO_RANGE =
    "refnos run from " + std::to_string(FIRST_OBJECT) + " to " + std::to_string(LAST_TEXT);

const char* class_name(Class c);
const char* kind_name(int kind);
const char* word_type_name(int type);
// The class a refno belongs to; false for refnos that name no entity.
bool class_of(int refno, Class& c);

// Reads every *.txt file of dir, in name order. Problems are added to p.
Source read_source(const std::string& dir, Problems& p);
