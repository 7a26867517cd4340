// The text interpreter: say, its nested texts, and the list printer voc.
#include <cstdio>

#include "image.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"
#include "textdb.h"
#include "texttables.h"
#include "vocab.h"

int32_t ta = 0;
int vc = 0;

namespace {

bool is_arg(int refno) { return refno == ARG1 || refno == ARG2 || refno == ARG3; }

const char* arg_word(int refno)
{
    return refno == ARG1 ? arg1_word : refno == ARG2 ? arg2_word : arg3_word;
}

void put_string(const char* s)
{
    while (*s)
        outbyte(*s++);
}

void put_number(int n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    put_string(digits);
}

int value_at(int refno) { return is_refno(refno) ? value[refno] : 0; }

bool is_place(int refno) { return refno >= FIRST_PLACE && refno <= LAST_PLACE; }

void copy_own_text(int refno);

// What a thing insertion names: the word a command slot holds (with the word
// as typed), the typed word of the last typo report, or the entity that the
// qualifier names.
struct Named {
    int entity;
    const char* typed;
};

Named named_by(int flags, int qualifier, int passed)
{
    if (is_arg(qualifier))
        return {value[qualifier], arg_word(qualifier)};
    if (qualifier == -1)
        return {-1, orig};
    return {(flags & SAY_QUALIFIER_VARIABLE) && passed <= LAST_PLACE ? passed : qualifier, nullptr};
}

// A thing insertion: an object or creature reads as itself, with its article;
// the player's own word as the player; any other word (one that names no
// thing, a direction, a word not known) in quotes, as it was typed. "All" and
// "it" are words for things, not things, and are quoted too. A place named by
// the game, not typed, reads as its name.
void put_thing(const Named& n)
{
    if (n.entity == ME) {
        put_string("yourself");
        return;
    }
    if (!n.typed && is_place(n.entity)) {
        ++locate_demands;
        copy_own_text(n.entity);
        return;
    }
    // A thing typed that the player has never seen is not given away by its
    // name: it stays the word that was typed.
    const bool thing = n.entity >= FIRST_OBJECT && n.entity <= LAST_OBJECT && n.entity != ALL &&
                       n.entity != IT && (!n.typed || bitest(n.entity, SEEN));
    if (thing) {
        put_string("the ");
        ++locate_demands;
        copy_own_text(n.entity);
        return;
    }
    // A quoted word is shown as it was typed, even at a sentence start.
    if (upcase == 2)
        upcase = 0;
    outbyte('"');
    if (n.typed)
        put_string(n.typed);
    else {
        ++locate_demands;
        copy_own_text(n.entity);
    }
    outbyte('"');
}

// An entity's own text, copied byte for byte without interpreting it.
void copy_own_text(int refno)
{
    if (refno < 0 || refno >= TEXTADR_SIZE || textadr[refno] <= 0)
        return;
    int32_t at = textadr[refno];
    if (get_char(at) == '!')
        ++at;
    for (char c; (c = get_char(at)) != 0; ++at)
        outbyte(static_cast<unsigned char>(c));
}

// The offset of the text that says refno in its present state.
int32_t text_of(int flags, int refno, bool typed)
{
    if (refno > LAST_PLACE || typed)
        return refno < TEXTADR_SIZE ? textadr[refno] : 0;
    if (refno >= FIRST_PLACE) {
        if (flags & SAY_DETAIL)
            return long_desc[refno];
        const bool brief = bitest(STATUS, BRIEF_ALWAYS) ||
                           (bitest(STATUS, BRIEF_REVISIT) && bitest(refno, VISITED));
        return brief ? brief_desc[refno] : long_desc[refno];
    }
    if (refno >= FIRST_OBJECT) {
        if (flags & SAY_DETAIL)
            return detail_desc[refno];
        return location[refno] == CARRIED ? brief_desc[refno] : long_desc[refno];
    }
    return 0;
}

// The variant a text's kind selects now, stepping its state as the kind says.
int select_variant(int text, int qualifier)
{
    const int n = text_count(text);
    int& state = value[text];
    switch (text_kind(text)) {
    case TEXT_RANDOM: {
        int s = 0;
        if (n > 1) {
            s = irand(n - 1);
            if (s >= state)
                ++s;
        }
        state = s;
        return s;
    }
    case TEXT_INCREMENTAL: {
        const int s = state;
        if (state < n - 1)
            ++state;
        return s;
    }
    case TEXT_CYCLIC: {
        const int s = state;
        state = state < n - 1 ? state + 1 : 0;
        return s;
    }
    case TEXT_ASSIGNED:
        return state;
    case TEXT_TIED:
        return value_at(state);
    default:
        // A plain text follows the qualifier, or the state of what ARG2 names.
        if (qualifier == ARG2 && value[ARG2] >= 0)
            return value_at(value[ARG2]);
        return qualifier;
    }
}

uint16_t operand16(int32_t at)
{
    return static_cast<uint16_t>((static_cast<unsigned char>(get_char(at)) << 8) |
                                 static_cast<unsigned char>(get_char(at + 1)));
}

// Nesting depth of say, and the variant the outermost call chose (-1: no
// text), for the observer.
int say_depth = 0;
int said_variant = -1;
constexpr int MAX_NESTING = 32;

void say_text(int flags, int refno, int qualifier);

// A refno that names no entity (a reference variable that holds no word, say)
// has nothing to say; the turn still ends when the call asks for it.
bool names_nothing(int flags, int refno)
{
    if (is_refno(refno))
        return false;
    if (flags & SAY_END_TURN)
        loop = 1;
    return true;
}

} // namespace

void (*say_observer)(int flags, int refno, int qualifier, int variant) = nullptr;

void say(int flags, int refno, int qualifier)
{
    // A text that says itself, directly or round a ring, would never end.
    if (say_depth >= MAX_NESTING) {
        std::puts("GLitch! Texts nested too deep!");
        return;
    }
    ++say_depth;
    if (say_depth == 1)
        said_variant = -1;
    say_text(flags, refno, qualifier);
    --say_depth;
    if (say_depth == 0 && say_observer)
        say_observer(flags, refno, qualifier, said_variant);
}

namespace {

void say_text(int flags, int refno, int qualifier)
{
    ++locate_demands;
    const int passed = qualifier;
    bool typed = (flags & SAY_TYPED_WORD) != 0;
    if (names_nothing(flags, refno))
        return;

    if (flags & SAY_VARIABLE) {
        const int v = value[refno];
        if (is_arg(refno) && v <= -2 && v >= -6)
            typed = true;
        else {
            const int16_t* type = bitword(refno);
            if (!type || *type != -1) {
                put_number(v);
                return;
            }
            refno = v;
            if (names_nothing(flags, refno))
                return;
        }
    }
    if ((flags & SAY_QUALIFIER_VARIABLE) && (!is_arg(qualifier) || (flags & SAY_NUMBER)))
        qualifier = value_at(qualifier);
    if (typed && is_arg(refno)) {
        put_string(arg_word(refno));
        return;
    }

    ta = text_of(flags, refno, typed);
    if (ta > 0 && get_char(ta) != 0) {
        const bool is_text = refno >= FIRST_TEXT;
        int selector = is_text ? select_variant(refno, qualifier) : 0;
        if (!(flags & SAY_KEEP_QUALIFIER)) {
            if (refno >= FIRST_OBJECT && refno <= LAST_PLACE)
                qualifier = value[refno];
            else if (refno > LAST_PLACE)
                qualifier = refno;
        }
        if (!is_text)
            selector = qualifier;
        if (say_depth == 1)
            said_variant = selector;
        const bool cyclic = is_text && text_kind(refno) == TEXT_CYCLIC;
        int32_t end_point = -1;
        for (;;) {
            const auto c = static_cast<unsigned char>(get_char(ta));
            if (c == 0)
                break;
            switch (c) {
            case TXT_NESTED:
                nested_say(ta + 1, flags, qualifier);
                ++ta;
                break;
            case TXT_DWARVISH:
                extra_dwarvish = !extra_dwarvish;
                ++ta;
                break;
            case TXT_SWITCH: {
                const int n = static_cast<unsigned char>(get_char(ta + 1));
                const int32_t table = ta + 2;
                const int32_t base = table + 2 * n;
                int g = selector;
                if (cyclic && n > 0 && g >= n)
                    g %= n;
                const int variant = g <= 0 ? 0 : g < n ? g : n - 1;
                end_point = n > 0 ? base + operand16(table + 2 * (n - 1)) : base;
                ta = variant > 0 ? base + operand16(table + 2 * (variant - 1)) : base;
                break;
            }
            case TXT_VARIANT_END:
                // Only forward: a broken database must not loop for ever.
                ta = end_point > ta ? end_point : ta + 1;
                break;
            case TXT_INSERT:
            case TXT_NUMBER: {
                if (upcase != 0)
                    upcase = 2;
                if ((flags & SAY_NUMBER) || c == TXT_NUMBER)
                    put_number(qualifier);
                else if (is_arg(qualifier) && !is_place(value[qualifier]))
                    put_string(arg_word(qualifier));
                else if (qualifier == -1)
                    put_string(orig);
                else {
                    // A place the player named reads as the prose names it.
                    int entity = qualifier;
                    if (is_arg(qualifier))
                        entity = value[qualifier];
                    else if ((flags & SAY_QUALIFIER_VARIABLE) && passed <= LAST_PLACE)
                        entity = passed;
                    ++locate_demands;
                    const int32_t saved = ta;
                    copy_own_text(entity);
                    ta = saved;
                }
                ++ta;
                break;
            }
            case TXT_THING: {
                if (upcase != 0)
                    upcase = 2;
                const int32_t saved = ta;
                put_thing(named_by(flags, qualifier, passed));
                ta = saved + 1;
                break;
            }
            default:
                outbyte(c);
                ++ta;
            }
        }
    }
    // The last screen follows the greeting of a resumed game, on lines of its
    // own: it is written on its own, so that it alone is kept as the next
    // last screen.
    if (refno == RESTORED_TEXT)
        outbuf_unprompted();
    if (flags & SAY_END_TURN)
        loop = 1;
}

} // namespace

void nested_say(int32_t offset, int flags, int qualifier)
{
    int f = flags & (SAY_VARIABLE | SAY_QUALIFIER_VARIABLE | SAY_KEEP_QUALIFIER) ? SAY_KEEP_QUALIFIER : 0;
    const int type = static_cast<unsigned char>(get_char(offset));
    const int refno = operand16(offset + 1);
    // Refnos from VALUE_COUNT on name no slot of value.
    if (refno >= VALUE_COUNT) {
        std::puts("GLitch! Nested variable refno out of range!");
    } else {
        int q = qualifier;
        if (type == 0 || type == 1) {
            f = SAY_TYPED_WORD;
            q = 0;
        } else if (type == 3) {
            f = SAY_NUMBER | SAY_VARIABLE;
            q = 0;
        }
        if (refno == ARG1 || refno == ARG2)
            put_string(arg_word(refno));
        else
            say(f, refno, q);
    }
    ta = offset + 2;
}

void voc(int word, int entity, int flag, int text)
{
    if (word == 0) {
        vc = 0;
        if (text)
            say(0, text, 0);
        return;
    }
    if (flag > 0 && !bitest(entity ? entity : word, flag))
        return;
    if (vc++ > 0)
        put_string(", ");
    if (text)
        say(0, text, 0);
    else
        copy_own_text(word);
}
