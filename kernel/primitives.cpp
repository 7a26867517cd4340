// The game's primitives over the world image.
#include "primitives.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "output.h"
#include "parser.h"
#include "report.h"
#include "seen.h"
#include "textdb.h"

// irand stores its new state here, always 0 to 32767; jrand reads it without changing it.
int32_t rseed;
int32_t mainseed;
int loop;
int quitting;

// The list ends at the first negative entry or after n words; that entry is not compared. An empty
// list gives 0.
int anyof_list(const int* words, std::size_t n)
{
    const int a1 = value[ARG1];
    const int a2 = value[ARG2];
    for (std::size_t i = 0; i < n && words[i] >= 0; ++i)
        if (words[i] == a1 || words[i] == a2)
            return 1;
    return 0;
}

// Every listed word must equal ARG1 or ARG2, in either order, so words 5 and 7 match both "5 7"
// and "7 5". An empty list gives 1.
int keyword_list(const int* words, std::size_t n)
{
    const int a1 = value[ARG1];
    const int a2 = value[ARG2];
    for (std::size_t i = 0; i < n && words[i] >= 0; ++i)
        if (words[i] != a1 && words[i] != a2)
            return 0;
    return 1;
}

void moveto_list(int dest, int text, const int* words, std::size_t n)
{
    // A negative text skips the word test, so the move is unconditional; with 0 the words are
    // tested but nothing is said.
    if (text >= 0) {
        const int a1 = value[ARG1];
        const int a2 = value[ARG2];
        bool match = false;
        for (std::size_t i = 0; i < n && !match; ++i) {
            // Here a negative entry is itself the last word, stored negated: 5, -7 tests 5 and 7
            // and then stops.
            const bool last = words[i] < 0;
            const int w = last ? -words[i] : words[i];
            match = w == a1 || w == a2;
            if (last)
                break;
        }
        if (!match)
            return;
    }
    if (value[THERE] != value[HERE])
        seen_clear();
    // HERE has to be saved before dest overwrites it. The type words become -1 because both
    // variables now hold references, which set carries on when they are copied.
    value[THERE] = value[HERE];
    *bitword(THERE) = -1;
    value[HERE] = dest;
    *bitword(HERE) = -1;
    bitmod(FLAG_SET, STATUS, MOVED);
    // From -3 down the text is a message for an unconditional move: -500 moves whatever the words
    // are, then says 500. -1 and -2 say nothing.
    if (text <= -3)
        text = -text;
    if (text > 0)
        say(0, text, 0);
    if (text != FORCED_MOVE_CONTINUE)
        loop = 1;
}

namespace {

// A negative mode asks nothing, 0 compares the value with v, and a positive mode tests bit v.
bool condition(int obj, int mode, int v)
{
    if (mode < 0)
        return true;
    if (mode == 0)
        return value[obj] == v;
    return bitest(obj, v) != 0;
}

bool is_object_refno(int obj) { return obj >= 0 && obj <= LAST_OBJECT; }

} // namespace

int have(int obj, int mode, int v)
{
    // The range check comes first because obj indexes location.
    return is_object_refno(obj) && location[obj] == CARRIED && condition(obj, mode, v);
}

int isat(int obj, int mode, int v, int place)
{
    if (!is_object_refno(obj) || !condition(obj, mode, v))
        return 0;
    if (location[obj] == place)
        return 1;
    // A two-sided object also stands in the place numbered one higher: with location 40 it is at
    // 40 and 41. CARRIED is excluded so that this sum cannot pass for being carried.
    return place != CARRIED && bitest(obj, TWO_SIDED) && location[obj] + 1 == place;
}

int ishere(int obj, int mode, int v) { return isat(obj, mode, v, value[HERE]); }

int isnear(int obj, int mode, int v) { return have(obj, mode, v) || ishere(obj, mode, v); }

void apport(int obj, int dest)
{
    if (!is_object_refno(obj)) {
        // Run-time glitches go to the terminal, outside the game's text.
        report(Channel::standard_output, "*** Run-time glitch! Moving a non-object %d! ***\n", obj);
        return;
    }
    // Tested before location changes, so that both taking and dropping raise the flag.
    if (location[obj] == CARRIED || dest == CARRIED)
        bitmod(FLAG_SET, STATUS, INV_CHANGED);
    // A dest above the places that is still a refno names a variable holding the destination.
    if (dest > LAST_PLACE && is_refno(dest))
        dest = value[dest];
    location[obj] = dest;
}

namespace {

void glitch_refno(const char* what, int refno)
{
    report(Channel::standard_output, "*** Run-time glitch! %s refno %d out of range! ***\n", what, refno);
}

// The type-word rule of a store: a reference source makes the target a
// reference; a plain number makes a reference target plain again.
void carry_type(int16_t& target_type, int source_type)
{
    // Only changes to or from -1 are written; any other type word survives the store of a plain
    // number.
    if (source_type == -1 && target_type != -1)
        target_type = -1;
    else if (source_type != -1 && target_type == -1)
        target_type = 0;
}

} // namespace

// The source is first resolved to a value v and a type t, -1 for a reference, and then stored. A
// bad source returns before the target is touched.
void set(int kind, int target, int srckind, int src, int32_t* lvals, int16_t* ltypes)
{
    int32_t v;
    int t;
    switch (srckind) {
    case FROM_CONSTANT:
        v = src;
        t = 0;
        break;
    case FROM_VALUE:
    case FROM_VARIABLE:
        if (!is_refno(src)) {
            glitch_refno("Source", src);
            return;
        }
        v = value[src];
        // FROM_VALUE drops the type, while ARG1 and ARG2 count as references whatever their type
        // words say.
        if (srckind == FROM_VALUE)
            t = 0;
        else if (src == ARG1 || src == ARG2)
            t = -1;
        else {
            int16_t* w = bitword(src);
            t = w ? *w : 0;
        }
        break;
    // Every other srckind reads a local; the caller must keep src within both arrays.
    default:
        if (!lvals || !ltypes) {
            glitch_refno("Local source", src);
            return;
        }
        v = lvals[src];
        t = ltypes[src];
        break;
    }

    if (kind == TO_LOCAL) {
        if (!lvals || !ltypes) {
            glitch_refno("Local target", target);
            return;
        }
        lvals[target] = v;
        carry_type(ltypes[target], t);
        return;
    }
    if (!is_refno(target)) {
        glitch_refno("Target", target);
        return;
    }
    value[target] = v;
    if (kind == TO_VARIABLE) {
        if (int16_t* w = bitword(target))
            carry_type(*w, t);
    } else if (kind == TO_TEXT) {
        // A text's value selects a variant counted from 0, so with 3 variants a stored 5 becomes
        // 2.
        const int count = text_variants(target);
        if (value[target] >= count)
            value[target] = count - 1;
    }
}

int finita()
{
    quitting = 1;
    loop = 1;
    return loop;
}

void tie(int text, int var)
{
    if (!is_refno(text)) {
        glitch_refno("Tied text", text);
        return;
    }
    text_set_kind(text, TEXT_TIED);
    // Stores the number var itself, not the value var has now.
    value[text] = var;
}

int test(const char* name)
{
    const std::string_view n = name ? name : "";
    if (n == "doall")
        return parser_doall();
    if (n == "needcmd")
        return parser_needcmd();
    return 0;
}

void pcall(int x)
{
    // A bad handler index is a fault of the game's code: standard error.
    report(Channel::standard_error, "\n*GLITCH* Called proc offest %d, but game's offset range is 0 to %d!\n",
           x, LAST_WORD + 1);
    static const char* const causes[] = {"bad word", "ambiguous word", "ambiguous typo",
                                         "mere scenery word", "bad syntax"};
    // Codes -2 to -6 map to entries 0 to 4, so -2 is "bad word" and -6 "bad syntax".
    if (x <= -2 && x >= -6)
        report(Channel::standard_error, "   Probable cause: %s in player command not handled by game's code.\n",
               causes[-x - 2]);
    report(Channel::standard_error, "\n");
}

namespace {

// Signed 32-bit arithmetic that wraps as the generator expects.
int32_t wrap_mul(int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, so the product is formed unsigned.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t wrap_add(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

void (*irand_observer)(int n, int result) = nullptr;

int irand(int n)
{
    // The mask also makes a negative quotient non-negative. From 100: 102500 / 13 is 7884, the new
    // rseed, and irand(10) returns 4.
    rseed = (wrap_mul(rseed, 1025) / 13) & 32767;
    const int r = n > 0 ? rseed % n : 0;
    if (irand_observer)
        irand_observer(n, r);
    return r;
}

namespace {

// The seconds since 1970 that jrand mixes in. A replayed transcript is
// compared byte for byte, so its tests fix the clock through ZAMROK_CLOCK.
int32_t jrand_clock()
{
    // Being static, the setting is read once, at the first call.
    static const char* fixed = std::getenv("ZAMROK_CLOCK");
    if (fixed)
        return static_cast<int32_t>(std::strtol(fixed, nullptr, 10));
    return static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
}

} // namespace

// Leaves rseed alone, so calls within one second give the same result for the same n unless rseed
// changes between them. With rseed 1 and clock 1000, 2024 / 13 is 155, and jrand(10) returns 5.
int jrand(int n)
{
    const int32_t now = jrand_clock();
    const int32_t x = wrap_add(wrap_mul(rseed, 1024), now) / 13;
    return n > 0 ? (x & 32767) % n : 0;
}

char* recase(char* s, int how)
{
    if (!s)
        return s;
    for (char* p = s; *p; ++p) {
        if (how == 'L' && *p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
        else if (how == 'U' && *p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
    return s;
}

void* zamalloc(std::size_t n)
{
    // malloc(0) may return null, which would look like a failure, so at least one byte is
    // requested.
    void* p = std::malloc(n ? n : 1);
    if (!p) {
        // Memory failures: standard error, which needs no memory of ours.
        report(Channel::standard_error, "Failed to allocate a %d character memory chunk!\n", static_cast<int>(n));
        std::exit(1);
    }
    return p;
}

void* zamrealloc(void* p, std::size_t n)
{
    void* q = std::realloc(p, n ? n : 1);
    if (!q) {
        report(Channel::standard_error, "Failed to extend a memory chunk to %d character!\n", static_cast<int>(n));
        std::exit(1);
    }
    return q;
}

void lda(int var, int refno)
{
    if (!is_refno(var) || !is_refno(refno) || !bitword(var)) {
        glitch_refno("Loaded", var);
        return;
    }
    // The variable receives the refno itself, not the value stored under it.
    value[var] = refno;
    *bitword(var) = -1;
    text_copy_address(var, refno);
}

namespace {

bool is_variable_or_first_text(int r) { return r >= FIRST_VARIABLE && r <= FIRST_TEXT; }

} // namespace

void eval(int a, int b)
{
    if (!is_refno(a) || !is_refno(b) || !is_refno(value[b])) {
        glitch_refno("Evaluated", b);
        return;
    }
    // Goes through b: if value[b] is 20 and value[20] is 7, a becomes 7.
    value[a] = value[value[b]];
}

void deposit(int a, int b)
{
    if (!is_refno(a) || !is_refno(value[a]) || !is_refno(b)) {
        glitch_refno("Deposit", a);
        return;
    }
    // The mirror of eval: a holds the refno of the target and keeps its own value.
    value[value[a]] = is_variable_or_first_text(b) ? value[b] : b;
}

void locate(int a, int b)
{
    if (!is_refno(a) || !is_refno(b) || !bitword(a)) {
        glitch_refno("Located", a);
        return;
    }
    value[a] = getloc(is_variable_or_first_text(b) ? value[b] : b);
    *bitword(a) = -1;
}

int levar(int i, const int32_t* lvals, const int16_t* ltypes)
{
    // A local typed -1 yields the refno it holds; otherwise the result is the index i itself.
    return ltypes[i] == -1 ? lvals[i] : i;
}

void svar(int code, int* out)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    switch (code) {
    case 4: *out = t->tm_min; break;
    // tm_yday counts from 0 and tm_year from 1900.
    case 5: *out = t->tm_hour; break;
    case 6: *out = t->tm_yday; break;
    case 7: *out = t->tm_year; break;
    case 8: *out = 1; break;
    // An unknown code leaves *out unchanged.
    default: {
        // In the game's output, where the bad call showed itself.
        report(Channel::output, "GLITCH! Bad svar code: %d\n", code);
        break;
    }
    }
}

int randsel_list(int n, const int* values, std::size_t count)
{
    // The draw covers n even when fewer values are given: with n 5 and 3 values, draws 3 and 4
    // return 0.
    const int k = irand(n);
    return k >= 0 && static_cast<std::size_t>(k) < count ? values[k] : 0;
}
