// 1. A procedure is `[[nodiscard]] int pN(...)`, under a head comment saying
//    what it does (a run of one-line handlers of a family shares one). It returns 0, also when it ended the turn; only REPEAT
//    and the clause dispatchers return 1 (none of their parts ended the turn)
//    and only they look at results. Every function of the game that returns
//    int is declared [[nodiscard]], the small helpers and predicates too, so
//    the rule needs no judging of which may end the turn: the source check
//    refuses an int function without it.
//
// 2. The turn ends by setting `loop`: a say with SAY_END_TURN, moveto with any
//    text code but FORCED_MOVE_CONTINUE, finita(), or end_turn(). Every call
//    that can end the turn (a game procedure, call_handler, get_command,
//    moveto, finita) has a [[nodiscard]] result, and CALL consumes it:
//
//        CALL(p152(var(MOVE_DIR)));
//
//    returns at once when the turn has ended. A bare call (`p366();`) is
//    refused twice: the compiler warns (an error under -Werror, as in CI)
//    and the source check (the game_source_check test) fails in every build.
//    A say that ends the turn is always
//
//        return say_end(NOT_HERE);
//
//    (or say_end_keep / say_end_naming / say_end_variable).
//
// 3. Conditions evaluate every term, in the order written: a term that draws
//    (irand) draws even when the condition is already decided, or every later
//    draw of a replay shifts. Never join terms with && or ||. Compute the
//    terms into variables, or use all_of / any_of, whose braced list is
//    evaluated left to right, every element:
//
//        if (any_of({anyof(TAKE, -1), chance(33), here_obj(BOTTLE)})) ...
//
//    A condition of one word test or one call may be branched on directly.
//
// 4. Arguments travel as typed pairs (Arg): ref(LAMP) an entity, num(3) a
//    plain number, var(MOVE_DIR) a variable with its own type word (so a
//    reference stays a reference), f[i] a local. A procedure with n pairs and
//    m locals of its own keeps them in a Frame<n + m>:
//
//        [[nodiscard]] int p510(Arg a, Arg b)
//        {
//            Frame<2> f{a, b};
//            ...lbitest(0, SEEN, f.val, f.type)...
//
// 5. A handler is called through call_handler(x): procs[x] inside the table,
//    the kernel's diagnostic pcall outside it. Never call procs[] directly.
//
// 6. Stores: `value[x] = n` sets a state or a plain value in place; let(v, n)
//    stores a plain number into a variable (a reference becomes plain);
//    let_ref(v, e) stores an entity and makes v a reference. Before a flag
//    test or a comparison with an entity, pass a variable through evar().
//
// 7. Words of the command: anyof/keyword test them; rewrite_word(x, y) turns
//    x into y with y's spelling, rewrite_value(x, y) keeps the typed one. The
//    replies to questions read their answer with is_yes, is_yes_only, is_no,
//    is_no_strict (no without QUIT) and is_third.
//
// 8. Every refno is written by its name (names.h, made from the text source).
//
// 9. Each source file of rules/, verbs/ and places/ ends with the table of
//    the refnos it serves, HANDLERS({...}) or NO_HANDLERS; handlers.cpp
//    gathers them. A procedure used by its own file only stays in its
//    anonymous namespace; procs.h declares those that other files call.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "constants.h"
#include "game.h"
#include "image.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"

// Call, then end this procedure when the turn has ended.
#define CALL(call)                   \
    do {                             \
        static_cast<void>(call);     \
        if (loop)                    \
            return 0;                \
    } while (0)

// Ends the turn where a branch must end it whatever its calls did.
[[nodiscard]] inline int end_turn()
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

// Says a text and ends the turn: `return say_end(T);`.
[[nodiscard]] inline int say_end(int text)
{
    say(SAY_END_TURN, text, 0);
    return 0;
}
// The qualifier chooses the variant or fills the insertion as a number.
[[nodiscard]] inline int say_end_keep(int text, int qualifier)
{
    say(SAY_END_KEEP, text, qualifier);
    return 0;
}
// The qualifier names a word of the command or an entity.
[[nodiscard]] inline int say_end_naming(int text, int qualifier)
{
    say(SAY_END_NAMING, text, qualifier);
    return 0;
}
// Says the entity that a reference variable holds.
[[nodiscard]] inline int say_end_variable(int v)
{
    say(SAY_END_VARIABLE, v, 0);
    return 0;
}

// Any other combination of say flags that ends the turn.
[[nodiscard]] inline int say_end_as(int flags, int text, int qualifier)
{
    say(flags | SAY_END_TURN, text, qualifier);
    return 0;
}

// Type words of argument pairs.
constexpr int REF = -1; // the value is an entity refno
constexpr int NUM = 0;  // the value is a plain number

// The type word of a variable (its first flag word).
[[nodiscard]] inline int typeword(int v) { return *bitword(v); }

// One argument: a type word and a value. Made only by the functions below,
// so that no pair can lose its type word.
struct Arg {
    int type;
    int32_t value;
};
constexpr Arg ref(int entity) { return {REF, entity}; }
constexpr Arg num(int n) { return {NUM, n}; }
inline Arg var(int v) { return {typeword(v), value[v]}; }

// The arguments and locals of one call: values and their type words, all 0
// at first, the arguments copied in. f[i] passes local i on as a pair.
template <int N>
struct Frame {
    int32_t val[N] = {};
    int16_t type[N] = {};

    Frame() = default;
    template <std::same_as<Arg>... A>
    explicit Frame(A... args)
    {
        static_assert(sizeof...(A) <= N, "more arguments than slots");
        int i = 0;
        ((type[i] = static_cast<int16_t>(args.type), val[i] = args.value, ++i), ...);
    }
    Arg operator[](int i) const { return {type[i], val[i]}; }
};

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

// The value of an object, place or text that counts (turns, swings, a
// distance) rather than says a state: read and set as a plain number, where
// a state is written by its name from the text source.
inline int32_t& count_of(int x) { return value[x]; }

// Conditions whose every term has been evaluated already.
[[nodiscard]] inline int all_of(std::initializer_list<int> terms)
{
    int r = 1;
    for (int t : terms)
        r = r & (t != 0);
    return r;
}

[[nodiscard]] inline int any_of(std::initializer_list<int> terms)
{
    int r = 0;
    for (int t : terms)
        r = r | (t != 0);
    return r;
}

// A chance of k percent; draws whatever the rest of its condition gives.
[[nodiscard]] inline int chance(int k) { return irand(100) < k; }

// Refno classes of a value.
[[nodiscard]] inline int is_object(int x) { return all_of({x >= FIRST_OBJECT, x <= LAST_OBJECT}); }
[[nodiscard]] inline int is_place(int x) { return all_of({x >= FIRST_PLACE, x <= LAST_PLACE}); }
[[nodiscard]] inline int is_word(int x) { return all_of({x >= FIRST_WORD, x <= LAST_WORD}); }
[[nodiscard]] inline int in_range(int x, int lo, int hi) { return all_of({x >= lo, x <= hi}); }

// A run of refnos, first and last included: places are tested by the
// regions they lie in, and a region is written once, as a span (a single
// place is a span of one). Tables of spans stand for groups of places.
struct Span {
    int first;
    int last;
};
[[nodiscard]] inline int within(int x, Span s) { return in_range(x, s.first, s.last); }

// Whether x lies in one of the spans of a table.
template <std::size_t N>
[[nodiscard]] inline int within_any(int x, const Span (&spans)[N])
{
    int r = 0;
    for (const Span& s : spans)
        r = r | within(x, s);
    return r;
}

// The refno is one of the table's.
template <std::size_t N>
[[nodiscard]] inline int one_of(int x, const int (&table)[N])
{
    int r = 0;
    for (int t : table)
        r = r | (x == t);
    return r;
}

// Where things are, as the procedures ask it most.
[[nodiscard]] inline int here() { return value[HERE]; }
[[nodiscard]] inline int near(int object) { return isnear(object, -1, 0); }    // carried or here
[[nodiscard]] inline int carried(int object) { return have(object, -1, 0); }
[[nodiscard]] inline int lies_here(int object) { return ishere(object, -1, 0); }
[[nodiscard]] inline int here_within(Span s) { return within(here(), s); }
template <std::size_t N>
[[nodiscard]] inline int here_within_any(const Span (&spans)[N])
{
    return within_any(here(), spans);
}

// The command names x (either of its words); the player can see; what kind
// of thing an entity is, false for any that is not an object.
[[nodiscard]] inline int named(int x) { return anyof(x, -1); }
[[nodiscard]] inline int looking() { return anyof(LOOK, -1); }
[[nodiscard]] inline int here_flag(int flag) { return bitest(evar(HERE), flag); }
[[nodiscard]] inline int light() { return bitest(STATUS, LIGHT); }
[[nodiscard]] inline int is_creature(int x) { return is_object(x) ? bitest(x, CREATURE) : 0; }
[[nodiscard]] inline int wearable(int x) { return is_object(x) ? bitest(x, WEARABLE) : 0; }

// The command's words: how many, and the travel gate (GO, or one word).
[[nodiscard]] inline int words() { return value[STATUS]; }
[[nodiscard]] inline int one_word() { return value[STATUS] == 1; }
[[nodiscard]] inline int two_words() { return value[STATUS] == 2; }
[[nodiscard]] inline int gate() { return any_of({anyof(GO, -1), value[STATUS] == 1}); }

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

// Calls the handler of a refno held in a variable (or a constant one).
[[nodiscard]] inline int call_handler(int x)
{
    if (in_range(x, 0, LAST_WORD))
        static_cast<void>(procs[x]());
    else
        pcall(x);
    return 0;
}

// Looks round the place itself, as a lone LOOK does; the turn ends even
// when the look says nothing.
[[nodiscard]] inline int look_round()
{
    value[STATUS] = 1;
    CALL(call_handler(LOOK));
    return end_turn();
}

// The classes of an answer to a question, read from the reply's words.
[[nodiscard]] inline int is_yes() { return any_of({anyof(YES, -1), value[STATUS] == 0}); } // YES or empty
[[nodiscard]] inline int is_yes_only() { return anyof(YES, -1); }
[[nodiscard]] inline int is_no() { return anyof(QUIT, NO, DIR1, -1); }
[[nodiscard]] inline int is_no_strict() { return anyof(NO, DIR1, -1); } // no without QUIT
[[nodiscard]] inline int is_third() { return anyof(THIRD_ANSWER, -1); }

// One entry of a handler table: the refno, its procedure and that
// procedure's name (so a test can hold the table against the list of
// handlers the game must have).
struct Handler {
    int refno;
    Proc proc;
    const char* name;
};
#define HANDLER(refno, proc) Handler{(refno), (proc), #proc}

// The table at the end of each source file. The build names it after the
// file (HANDLER_TABLE), so handlers.cpp finds every file's table and a file
// without one does not link.
#define HANDLERS(...)                                           \
    std::span<const Handler> HANDLER_TABLE()                    \
    {                                                           \
        static constexpr Handler rows[] = __VA_ARGS__;          \
        return rows;                                            \
    }
#define NO_HANDLERS                                             \
    std::span<const Handler> HANDLER_TABLE() { return {}; }

// The objects and the places, as spans for loop_over.
constexpr Span ALL_OBJECTS = {FIRST_OBJECT, LAST_OBJECT};

// A loop over a run of refnos that keeps its counter in a variable, as the
// game's loops do (OBJ_LOOP over objects, PLACE_LOOP over places): for each
// refno in order the variable holds it as a reference and body(x) runs.
// The loop stops when body returns non-zero or the turn has ended, the
// variable holding the refno it stopped at; after a whole run it holds the
// refno past the span's last. The result is loop:
//
//     CALL(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int o) {
//         if (all_of({carried(o), !bitest(o, WEIGHTLESS)}))
//             return say_end(TOO_BULKY); // ends the turn: the loop stops there
//         return 0;                      // 1 would stop it, the turn going on
//     }));
template <typename Body>
[[nodiscard]] int loop_over(int v, Span s, Body body)
{
    for (int x = s.first; x <= s.last; ++x) {
        let_ref(v, x);
        if (body(x) != 0)
            return loop;
        if (loop)
            return loop;
    }
    let_ref(v, s.last + 1);
    return loop;
}
