// How a place handler is written. Read proc.h first: its rules hold here too.
// This file adds the forms every place repeats, so that a handler reads like
// the notes of its place.
//
// A place handler takes no arguments and returns 0. The dispatch calls it
// once per command, before the verb handlers: when it ends the turn the
// command is answered; when it returns with the turn going on, the verbs see
// the command as the handler left it (rewritten words, STATUS, the scenery
// marks and the landing settings below). Its steps stand in this order, each
// under its label, and a handler has only those it needs:
//
//   Always:  what runs on every command (a region's scenery procedure, p185
//            with the place's readable object, states).
//   Rewrite: words of the command replaced, or STATUS := 1 so that a verb
//            with a place word passes the gate as a move.
//   Look:    one reply per scenery word, the first that matches:
//
//                if (looking())
//                    return look({
//                        reply({FORD}, FORD_LIES_SOUTH),
//                        reply_with({STREAM}, BROOK_RUNS, DIR5),
//                        reply_naming({START_PLACE, SLUICE_HEAD}, WAY_TO, SLUICE_HEAD),
//                    });
//
//            `return look(...)`: LOOK goes no further, and when no reply
//            matched the turn goes on and LOOK's own handler answers. The few
//            places whose handler goes on after its look block write
//            `CALL(look_and_go_on({...}))` instead, never a bare look().
//   Act:     the place's own actions, each `if (...) return say_end(...)` or
//            CALL(...) of a procedure or handler.
//   Travel:  the gate, then the start-again entries, the pointer check, the
//            exits in order (the first whose words the command holds moves
//            the player and ends the turn), and the refusals:
//
//                if (gate()) {
//                    CALL(start_again_exits({{LOST_HUB, {GATESTONE}}}));
//                    if (carried(POINTER)) {
//                        aim_first({{{DEPOSIT_PLACE, ENTER}, DIR3}});
//                        CALL(pointer_check());
//                    }
//                    CALL(exits({
//                        {DEPOSIT_PLACE, {ENTER, DIR3, DEPOSIT_PLACE}},
//                        {HEATH_GATE, {DIR7, HEATH_GATE}},
//                    }));
//                    if (anyof(DIR2, -1))
//                        return say_end(CANT_GO_THAT_WAY);
//                }
//
//            Moves without words: quiet_move (ends the turn), move_on (the
//            turn goes on, at the new place), move_saying (says a text).
//   Scenery: scenery({FORD, WALLS}) marks the words that nobody answered,
//            for the default replies later in the turn.
//   Landing: throw_lands(DITCH, LANDS_IN_DITCH) and the other setters: where
//            what is dropped or thrown in this command ends up.
//
// A family of like places (maze cells) is a table and one runner: see Cell
// below. Every word list is a braced list of refnos, at most MAX_WORDS long
// (a longer one does not compile: raise MAX_WORDS). A chance in a condition goes through all_of/any_of
// (proc.h) so that it draws whatever the other terms gave; a chance that only
// a branch reaches is written inside that branch.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "proc.h"
#include "procs.h"

// ---------------------------------------------------------------------------
// Word lists.

constexpr std::size_t MAX_WORDS = 12;

// The words of one entry, in the order written; the unused slots are 0,
// which is never a word.
struct Words {
    int w[MAX_WORDS];

    constexpr std::size_t size() const
    {
        std::size_t n = 0;
        for (int word : w) {
            if (word == 0)
                break;
            ++n;
        }
        return n;
    }
};

// The command holds one of the words (ARG1 or ARG2 is one of them).
[[nodiscard]] inline int holds(const Words& words) { return anyof_list(words.w, words.size()); }

// The travel gate with words of its own: one of them typed, or one word.
[[nodiscard]] inline int gate_with(const Words& words) { return any_of({holds(words), one_word()}); }

// Lets a verb and a place word pass the gate as a move.
inline void make_one_word() { value[STATUS] = 1; }

// ---------------------------------------------------------------------------
// Replies: a text said, ending the turn, for a list of words.

enum class Form {
    PLAIN,  // say T
    WITH,   // say T with X: X chooses the variant or is inserted as a word
    NAMING, // say T naming X: X's name (or the typed word of ARG1/ARG2)
};

struct Reply {
    Words words;
    int text;
    Form form;
    int qualifier;
};

constexpr Reply reply(const Words& words, int text) { return {words, text, Form::PLAIN, 0}; }
constexpr Reply reply_with(const Words& words, int text, int qualifier)
{
    return {words, text, Form::WITH, qualifier};
}
constexpr Reply reply_naming(const Words& words, int text, int qualifier)
{
    return {words, text, Form::NAMING, qualifier};
}

// Says the reply of the first entry whose words the command holds, which
// ends the turn; when none matches, nothing. CALL(say_first({...})).
[[nodiscard]] inline int say_first(std::initializer_list<Reply> replies)
{
    for (const Reply& r : replies) {
        if (!holds(r.words))
            continue;
        if (r.form == Form::WITH)
            return say_end_keep(r.text, r.qualifier);
        if (r.form == Form::NAMING)
            return say_end_naming(r.text, r.qualifier);
        return say_end(r.text);
    }
    return 0;
}

// The look block: `return look({...});`. Nothing after it runs on a LOOK.
[[nodiscard]] inline int look(std::initializer_list<Reply> replies)
{
    static_cast<void>(say_first(replies));
    return 0;
}

// The look block of a place whose handler goes on after it with LOOK still in
// the command: `CALL(look_and_go_on({...}));`.
[[nodiscard]] inline int look_and_go_on(std::initializer_list<Reply> replies)
{
    return say_first(replies);
}

// ---------------------------------------------------------------------------
// Travel.

// One exit entry: when the command holds one of the words, moves the player
// to the place (silently, or saying text) and ends the turn. The result is
// loop: CALL(exit_to(...)).
[[nodiscard]] inline int exit_to(int place, const Words& words, int text = QUIET_MOVE)
{
    int list[MAX_WORDS];
    const std::size_t n = words.size();
    for (std::size_t i = 0; i < n; ++i)
        list[i] = words.w[i];
    if (n > 0)
        list[n - 1] = -list[n - 1]; // moveto's list ends at its negated word
    else
        return loop;                // no words: no match (never a forced move)
    moveto_list(place, text, list, n);
    return loop;
}

struct Exit {
    int place;
    Words words;
};

// An exit list: the first entry whose words the command holds is taken, so a
// word listed twice leads to its first place. The result is loop.
[[nodiscard]] inline int exits(std::initializer_list<Exit> list, int text = QUIET_MOVE)
{
    for (const Exit& e : list)
        if (exit_to(e.place, e.words, text))
            break;
    return loop;
}

// The redirections of the second start, first in a motion block: while
// PHASE is PH_START_AGAIN these words lead elsewhere, saying that the world
// is turned about. (Compass words reach the handler already reversed.)
[[nodiscard]] inline int start_again_exits(std::initializer_list<Exit> list)
{
    if (value[PHASE] != PH_START_AGAIN)
        return loop;
    return exits(list, TURNED_ABOUT);
}

// Moves made at once, without words: "forced quiet move" (ends the turn),
// "forced move, going on" (the turn goes on, at the new place), "forced move
// with T" (says T and ends the turn).
[[nodiscard]] inline int quiet_move(int place) { return moveto(place, FORCED_QUIET_MOVE); }
[[nodiscard]] inline int move_on(int place) { return moveto(place, FORCED_MOVE_CONTINUE); }
[[nodiscard]] inline int move_saying(int place, int text) { return moveto(place, -text); }

// The pointer check: MOVE_DIR := ref the direction the command's words go,
// then p152 on it, which refuses (and ends the turn) when the carried POINTER
// points that way or next to it.
inline void aim(int dir) { let_ref(MOVE_DIR, dir); }

struct Aim {
    Words words;
    int dir;
};

// MOVE_DIR := ref the direction of the first entry the command holds; when
// none does it keeps what it held.
inline void aim_first(std::initializer_list<Aim> list)
{
    for (const Aim& a : list)
        if (holds(a.words)) {
            aim(a.dir);
            return;
        }
}

[[nodiscard]] inline int pointer_check() { return p152(var(MOVE_DIR)); }

// ---------------------------------------------------------------------------
// Scenery: the command names something of this place that nobody answered;
// the default replies later in the turn know it for scenery.

inline void mark_scenery() { bitmod(FLAG_SET, evar(QUESTION), SCENERY); }
inline void mark_scenery_alt() { bitmod(FLAG_SET, evar(QUESTION), SCENERY_ALT); }

inline void scenery(const Words& words)
{
    if (holds(words))
        mark_scenery();
}

inline void scenery_alt(const Words& words)
{
    if (holds(words))
        mark_scenery_alt();
}

// ---------------------------------------------------------------------------
// Landing: where what is dropped or thrown in this command goes, and what is
// said. The dispatch has set both places to HERE and the texts to 0; these
// hold for this command only. Places and texts are stored as references.

inline void throw_lands(int place, int text)
{
    let_ref(THROW_PLACE, place);
    let_ref(THROW_TEXT, text);
}

inline void drop_lands(int place, int text)
{
    let_ref(DROP_PLACE, place);
    let_ref(DROP_TEXT, text);
}

inline void throw_place(int place) { let_ref(THROW_PLACE, place); }
inline void drop_place(int place) { let_ref(DROP_PLACE, place); }
inline void landing_form(int n) { let(LANDING_FORM, n); }

// ---------------------------------------------------------------------------
// Families of like places (maze cells): the table's columns are words, and
// each member's row gives the place each word leads to (0: none). A cell runs
// its row in column order; each cell keeps a one-line handler of its own:
//
//     constexpr std::array<int, 3> COLUMNS = {DIR1, DIR3, OUT};
//     constexpr Cell<3> CELLS[] = {
//         {HONEY_1, {HONEY_2, 0, HONEY_1}},
//         {HONEY_2, {0, HONEY_1, HONEY_1}},
//     };
//     int p554() { return cell_exits_if_gate(COLUMNS, cell_of(CELLS, HONEY_1)); }
//
// What a family does besides (a chance after the exits, a two-ended passage)
// follows the call in each cell's runner.

template <std::size_t N>
struct Cell {
    int place;
    std::array<int, N> to;
};

// The row of a place; a place missing from its table is a fault of the
// table, which the family's test finds: the first row stands in for it.
template <std::size_t N, std::size_t M>
constexpr const Cell<N>& cell_of(const Cell<N> (&cells)[M], int place)
{
    for (const Cell<N>& c : cells)
        if (c.place == place)
            return c;
    return cells[0];
}

// The exits of a row: the first column whose word the command holds and
// that leads somewhere moves the player. The result is loop.
template <std::size_t N>
[[nodiscard]] int cell_exits(const std::array<int, N>& columns, const Cell<N>& cell)
{
    for (std::size_t i = 0; i < N; ++i)
        if (cell.to[i] != 0)
            CALL(moveto(cell.to[i], QUIET_MOVE, -columns[i]));
    return loop;
}

// A cell that does nothing but travel: the gate, then its exits.
template <std::size_t N>
[[nodiscard]] int cell_exits_if_gate(const std::array<int, N>& columns, const Cell<N>& cell)
{
    if (gate())
        CALL(cell_exits(columns, cell));
    return 0;
}
