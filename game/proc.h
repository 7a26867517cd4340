// How every game procedure is written. Read this before writing one.
//
// 1. A procedure is `int pN(...)`. It returns 0, also when it ended the turn;
//    only REPEAT and the clause dispatchers return 1 (none of their parts
//    ended the turn) and only they look at results.
//
// 2. The turn ends by setting `loop`: say(SAY_END_TURN, ...), moveto with any
//    text code but FORCED_MOVE_CONTINUE, finita(), or `loop = 1`. After every
//    call that can end the turn (a game procedure, a handler, get_command,
//    moveto, finita) the caller returns at once when `loop` is set. Write such
//    a call as
//
//        CALL(p152(VAR(MOVE_DIR)));
//
//    and a say that ends the turn as `say(SAY_END_TURN, t, q); return 0;`.
//    Calls that cannot end the turn (say without SAY_END_TURN, set, bitmod,
//    apport, irand...) are written plainly.
//
// 3. Conditions evaluate every term, in the order written: a term that draws
//    (irand) draws even when the condition is already decided, or every later
//    draw of a replay shifts. Never join terms with && or ||. Compute the terms
//    into variables, or use all_of / any_of, whose braced list is evaluated
//    left to right, every element:
//
//        if (any_of({anyof(TAKE, -1), irand(100) < 33, ishere(47, -1, 0)})) ...
//
//    A condition of one word test or one call may be branched on directly.
//    A chance of k percent is `irand(100) < k`; a range a..b is
//    `a + irand(b - a + 1)`.
//
// 4. Arguments travel as pairs: (type word, value). A constant entity is
//    (REF, refno), a plain number (NUM, n), a variable VAR(v) (its own type
//    word and value, so a reference stays a reference), a local LOCAL(f, i).
//    A procedure with n pairs and m locals of its own keeps them in a
//    Frame<n + m>, filled from its parameters:
//
//        int p510(int t0, int v0, int t1, int v1)
//        {
//            Frame<2> f{t0, v0, t1, v1};
//            ...lbitest(0, SEEN, f.val, f.type)...
//
// 5. A handler held in a variable is called through call_handler(x), which
//    goes to procs[x] inside the table and to the kernel's pcall otherwise.
//
// 6. Stores: `value[x] = n` sets a state or a plain value in place; let(v, n)
//    stores a plain number into a variable (a reference becomes plain);
//    let_ref(v, e) stores an entity and makes v a reference. Before a flag test
//    or a comparison with an entity, pass a variable through evar().
//
// 7. Words of the command: anyof/keyword test them; rewrite_word(x, y) turns
//    x into y with y's spelling, rewrite_value(x, y) keeps the typed one. The
//    replies to questions read their answer with is_yes, is_yes_only, is_no,
//    is_no_strict (no without QUIT) and is_third.
//
// 8. Say flags as the game combines them: SAY_NAMING (the qualifier names a
//    word or an entity), SAY_END_KEEP (the qualifier chooses the variant, the
//    turn ends), SAY_END_NAMING, SAY_END_VARIABLE.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "constants.h"
#include "game.h"
#include "image.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"

// Call, then end this procedure when the turn has ended.
#define CALL(call)     \
    do {               \
        (call);        \
        if (loop)      \
            return 0;  \
    } while (0)

// Ends the turn where a branch must end it whatever its calls did.
inline int end_turn()
{
    loop = 1;
    return 0;
}

// The say flags as the game combines them. A qualifier "names" a word or an
// entity when its insertion mark prints that word (ARG1, ARG2: as typed) or
// that entity's own name.
constexpr int SAY_NAMING = SAY_KEEP_QUALIFIER | SAY_QUALIFIER_VARIABLE;  // 12
constexpr int SAY_END_VARIABLE = SAY_END_TURN | SAY_VARIABLE;           // 66
constexpr int SAY_END_KEEP = SAY_END_TURN | SAY_KEEP_QUALIFIER;         // 72
constexpr int SAY_END_NAMING = SAY_END_TURN | SAY_NAMING;               // 76

// Type words of argument pairs.
constexpr int REF = -1; // the value is an entity refno
constexpr int NUM = 0;  // the value is a plain number

// A variable as an argument pair: its type word, then its value.
#define VAR(v) typeword(v), value[v]
// A local as an argument pair.
#define LOCAL(f, i) (f).type[i], (f).val[i]

// The type word of a variable (its first flag word).
inline int typeword(int v) { return *bitword(v); }

// Stores a plain number into a variable, with set's type-word rule: a
// reference variable becomes a plain one.
inline void let(int v, int n) { set(TO_VARIABLE, v, FROM_CONSTANT, n); }

// Stores an entity into a variable and makes it a reference variable.
inline void let_ref(int v, int entity)
{
    value[v] = entity;
    *bitword(v) = -1;
}

// Copies a variable into another with its type word (set's FROM_VARIABLE).
inline void let_var(int v, int from) { set(TO_VARIABLE, v, FROM_VARIABLE, from); }

// Conditions whose every term has been evaluated already.
inline int all_of(std::initializer_list<int> terms)
{
    int r = 1;
    for (int t : terms)
        r = r & (t != 0);
    return r;
}

inline int any_of(std::initializer_list<int> terms)
{
    int r = 0;
    for (int t : terms)
        r = r | (t != 0);
    return r;
}

// Refno classes of a value.
inline int is_object(int x) { return x >= FIRST_OBJECT && x <= LAST_OBJECT; }
inline int is_place(int x) { return x >= FIRST_PLACE && x <= LAST_PLACE; }
inline int is_word(int x) { return x >= FIRST_WORD && x <= LAST_WORD; }
inline int in_range(int x, int lo, int hi) { return x >= lo && x <= hi; }

// Rewrites a word of the command into another: every one of ARG1 and ARG2
// that holds `from` then holds `to`, spelled as `to` (rewrite_word) or
// keeping the spelling the player typed (rewrite_value).
inline void rewrite_word(int from, int to)
{
    if (value[ARG1] == from) {
        value[ARG1] = to;
        fake(1, to);
    }
    if (value[ARG2] == from) {
        value[ARG2] = to;
        fake(2, to);
    }
}

inline void rewrite_value(int from, int to)
{
    if (value[ARG1] == from)
        value[ARG1] = to;
    if (value[ARG2] == from)
        value[ARG2] = to;
}

// Calls the handler of a refno held in a variable.
inline void call_handler(int x)
{
    if (x >= 0 && x <= LAST_WORD)
        procs[x]();
    else
        pcall(x);
}

// The arguments and locals of one call: values and their type words, all 0
// at first, the arguments copied in as pairs.
template <int N>
struct Frame {
    int32_t val[N] = {};
    int16_t type[N] = {};

    Frame() = default;
    template <class... A>
    explicit Frame(A... pairs)
    {
        static_assert(sizeof...(A) % 2 == 0, "arguments come in pairs");
        static_assert(sizeof...(A) / 2 <= N, "more arguments than slots");
        const int list[] = {static_cast<int>(pairs)...};
        for (unsigned i = 0; i < sizeof...(A) / 2; ++i) {
            type[i] = static_cast<int16_t>(list[2 * i]);
            val[i] = list[2 * i + 1];
        }
    }
};

// The classes of an answer to a question, read from the reply's words.
inline int is_yes() { return any_of({anyof(YES, -1), value[STATUS] == 0}); } // YES or empty
inline int is_yes_only() { return anyof(YES, -1); }
inline int is_no() { return anyof(QUIT, NO, DIR1, -1); }
inline int is_no_strict() { return anyof(NO, DIR1, -1); } // no without QUIT
inline int is_third() { return anyof(THIRD_ANSWER, -1); }
