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
// The handlers of old_wall.cpp and start_area.cpp keep the order of their
// places' own notes instead (an act before the look, a rewrite after it, a
// landing set before the look), as a step there changes what a later one
// sees; each step still stands under its label.
//
// The forms for what many places repeat, each shown on a made-up place:
//
//   Look replies beyond the plain three (all usable in look and
//   look_and_go_on):
//       as_lone_look({TOWER})                     STATUS := 1, the next
//                                                 replies still tried; none
//                                                 answering, LOOK describes
//                                                 the place as a lone LOOK
//       when(value[TOWER_DOOR] == TOWER_DOOR_OPEN,
//            reply({TOWER_DOOR}, DOOR_GAPES))     a guard (a state or flag
//                                                 test, never a draw)
//       reply_with({LANTERN_HOOK}, HOOK_SEEN, value[HOOK])
//                                                 the variant by a state
//       preceded(says(WIND_HOWLS), reply({SKY}, SKY_DARK))
//                                                 a text first, going on
//   A reply that is an entity's own text or a procedure stays code, in its
//   place in the order, the list split round it:
//       CALL(look_and_go_on({reply({SKY}, SKY_DARK)}));
//       if (named(BELL))
//           return say_end_as(SAY_DETAIL, BELL, 0);
//       if (named(W_RIVER))
//           CALL(p539());
//       return look({reply({TOWER}, TOWER_FROM_BELOW)});
//
//   Exits: an entry's own text, {TOWER_TOP, {DIR9}, STAIR_CREAKS} (or the
//   code a variable holds: value[TELEPORT_TEXT]); a guarded way,
//       exit_if(value[TOWER_DOOR] != TOWER_DOOR_SHUT, {TOWER_HALL, {DIR3}},
//               says(DOOR_BARS_THE_WAY)),
//   says its refusal while shut (without one the later entries are tried).
//   gate_or(term): the gate or a term of the place's own, STATUS untouched;
//   pointer_check_to(DIR3); pointer_cases({...}): what a carried POINTER
//   says by its state before the walker may go (the chain steps).
//
//   Families richer than a cell: Row<K> (an ordered exit list per row, a
//   passage pair for p329, a kind, a call before the row, refused words) and
//   the pieces a runner calls in its own order; see Row below.
//
//   A question: return ask_keeping(Q_AT_LEDGE, LEDGE_QUESTION), in the one
//   order QUESTION_TEXT, the command kept, QUESTION, the text said; or
//   return ask(Q_AT_LEDGE, LEDGE_QUESTION) when nothing is kept.
//
//   A death: return dies(p154) (the move to LIMBO going on, then the death
//   procedure: p154, p803 or p685); dies_after(FALL_ENDS, p803) says a text
//   first.
//
//   Draws: draw(n) choosing among cases, a second chance nested in the
//   first's else, chance_held(LINGER_CHANCE); see Draws below.
//
//   Loops that leave OBJ_LOOP or PLACE_LOOP as the game's loops do:
//   loop_over (proc.h).
//
//   Scenery chosen by a state: scenery_when(cond, {...}); by word, one
//   scenery({...}) per group. Landings for drop and throw together:
//   lands(LIMBO, LOST_BELOW) or lands(LIMBO, LOST_BELOW, 1) with the
//   LANDING_FORM.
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

constexpr std::size_t MAX_WORDS = 17;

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

// The travel gate or one more term of the place's own, STATUS untouched:
// gate_or(all_of({named(W_ROPE), named(CLIMB)})). Both are evaluated.
[[nodiscard]] inline int gate_or(int term) { return any_of({gate(), term}); }

// Lets a verb and a place word pass the gate as a move.
inline void make_one_word() { value[STATUS] = 1; }

// ---------------------------------------------------------------------------
// Replies: a text said, ending the turn, for a list of words.

enum class Form {
    PLAIN,     // say T
    WITH,      // say T with X: X chooses the variant or is inserted as a word
    NAMING,    // say T naming X: X's name (or the typed word of ARG1/ARG2)
    LONE_LOOK, // no text: STATUS := 1, so that LOOK's handler answers as to a lone LOOK
};

// One text said in one of the forms above; text 0 says nothing.
struct Saying {
    int text = 0;
    Form form = Form::PLAIN;
    int qualifier = 0;
};
constexpr Saying says(int text) { return {text, Form::PLAIN, 0}; }
constexpr Saying says_with(int text, int qualifier) { return {text, Form::WITH, qualifier}; }
constexpr Saying says_naming(int text, int qualifier) { return {text, Form::NAMING, qualifier}; }

// Says it, the turn going on (flags 0, 8 or 12).
inline void say_going_on(const Saying& s)
{
    if (s.form == Form::WITH)
        say(SAY_KEEP_QUALIFIER, s.text, s.qualifier);
    else if (s.form == Form::NAMING)
        say(SAY_NAMING, s.text, s.qualifier);
    else
        say(0, s.text, 0);
}

// Says it and ends the turn (flags 64, 72 or 76).
[[nodiscard]] inline int say_end_saying(const Saying& s)
{
    if (s.form == Form::WITH)
        return say_end_keep(s.text, s.qualifier);
    if (s.form == Form::NAMING)
        return say_end_naming(s.text, s.qualifier);
    return say_end(s.text);
}

struct Reply {
    Words words;
    int text;
    Form form;
    int qualifier;
    int open = 1;     // 0: the reply is passed over (its guard does not hold)
    Saying first = {}; // said before the reply's text, the turn going on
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

// A way looked along, told as winding on or as petering out: the reply
// quotes the word the walker typed for it, so "x passage" says "passage".
constexpr Reply way_winds_on(const Words& words) { return reply_naming(words, WAY_WINDS_ON, ARG2); }
constexpr Reply way_peters_out(const Words& words) { return reply_naming(words, WAY_PETERS_OUT, ARG2); }

// STATUS := 1 for these words, and the replies after it are still tried:
// when none of them answers, LOOK's handler describes the place as for a
// lone LOOK.
constexpr Reply as_lone_look(const Words& words) { return {words, 0, Form::LONE_LOOK, 0}; }

// A reply that answers only while its guard holds. The guard is a value
// computed when the list is made, before any reply is tried: a state or flag
// test, never a draw.
constexpr Reply when(int guard, Reply r)
{
    r.open = guard != 0;
    return r;
}

// A reply that says another text first, the turn going on:
// preceded(says(DOOR_CREAKS), reply({DOOR}, DOOR_STANDS_OPEN)).
constexpr Reply preceded(Saying first, Reply r)
{
    r.first = first;
    return r;
}

// Says the reply of the first open entry whose words the command holds, which
// ends the turn; when none matches, nothing. CALL(say_first({...})).
[[nodiscard]] inline int say_first(std::initializer_list<Reply> replies)
{
    for (const Reply& r : replies) {
        if (!r.open)
            continue;
        if (!holds(r.words))
            continue;
        if (r.form == Form::LONE_LOOK) {
            make_one_word();
            continue;
        }
        if (r.first.text != 0)
            say_going_on(r.first);
        return say_end_saying({r.text, r.form, r.qualifier});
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
    int text = QUIET_MOVE; // said on the move; QUIET_MOVE: the list's own
    int open = 1;          // 0: the way is shut
    Saying refusal = {};   // said while it is shut; none: the entry is passed over
};

// An exit that leads on only while `open` holds; while it does not, the
// words get the refusal (which ends the turn), or, without one, the entries
// after it are tried:
//     exit_if(value[SHUTTER] != SHUTTER_SHUT, {HALL, {DIR9}}, says(SHUTTER_BARS)).
constexpr Exit exit_if(int open, Exit e, Saying refusal = {})
{
    e.open = open != 0;
    e.refusal = refusal;
    return e;
}

// An exit list: the first entry whose words the command holds is taken, so a
// word listed twice leads to its first place. An entry's own text (a text
// refno, or the code a variable holds: value[TELEPORT_TEXT]) is said on its
// move; the others say `text`. The result is loop.
[[nodiscard]] inline int exits(std::initializer_list<Exit> list, int text = QUIET_MOVE)
{
    for (const Exit& e : list) {
        if (!holds(e.words))
            continue;
        if (!e.open) {
            if (e.refusal.text != 0)
                return say_end_saying(e.refusal);
            continue;
        }
        if (exit_to(e.place, e.words, e.text != QUIET_MOVE ? e.text : text))
            break;
    }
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

// The pointer check on a given direction: MOVE_DIR := ref dir, then p152.
[[nodiscard]] inline int pointer_check_to(int dir)
{
    aim(dir);
    return pointer_check();
}

// The cases of a way that the carried POINTER answers by its state: the
// first case whose span holds the state says its first text (going on) and
// its last, which ends the turn; a case with a place moves there at once
// instead, saying the last text (or nothing). When the POINTER is not
// carried, or no case holds, nothing happens and the way is the walker's.
struct PointerCase {
    Span states;
    Saying first;
    Saying last;
    int move_to = 0;
};

[[nodiscard]] inline int pointer_cases(std::initializer_list<PointerCase> cases)
{
    if (!carried(POINTER))
        return loop;
    for (const PointerCase& c : cases) {
        if (!within(value[POINTER], c.states))
            continue;
        if (c.first.text != 0)
            say_going_on(c.first);
        if (c.move_to != 0) {
            if (c.last.text != 0)
                return move_saying(c.move_to, c.last.text);
            return quiet_move(c.move_to);
        }
        return say_end_saying(c.last);
    }
    return loop;
}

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

// Scenery chosen by a state or flag: the words count only while it holds.
inline void scenery_when(int cond, const Words& words)
{
    if (cond)
        scenery(words);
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

// What is dropped or thrown both land there with one text, in the given
// LANDING_FORM (the drop and throw verbs word it by the form: 0, the text
// names the object; LANDING_AFTER_REPLY, the verb's own reply comes first).
inline void lands(int place, int text)
{
    throw_lands(place, text);
    drop_lands(place, text);
}
inline void lands(int place, int text, int form)
{
    lands(place, text);
    let(LANDING_FORM, form);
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
//     // The first cell of the honeycomb.
//     [[nodiscard]] int p554() { return cell_exits_if_gate(COLUMNS, cell_of(CELLS, HONEY_1)); }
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

// ---------------------------------------------------------------------------
// Families whose rows hold more than one place per word: each row lists its
// exits in order (as an exit list does, each with its words and its own
// text), a two-ended passage for p329, a kind that the family's runner reads
// (0 when the family has one kind), a call made before the row (none: null),
// and the words the family refuses with its own text. Unused exits have
// place 0.
//
//     constexpr Row<2> VAULTS[] = {
//         {VAULT_1, 0, {{{VAULT_2, {DIR3}}, {VAULT_3, {DIR5, DIR6}}}},
//          {VAULT_2, DIR3, VAULT_9, DIR7}, {DIR1, DIR2}},
//         {VAULT_2, 1, {{{VAULT_1, {DIR7}}}}, {}, {DIR4}, p412},
//     };
//     // The second vault.
//     [[nodiscard]] int p555() { return vault(VAULT_2); }
//
// with the runner, its steps in the family's own order:
//
//     [[nodiscard]] int vault(int place)
//     {
//         const auto& row = row_of(VAULTS, place);
//         if (looking())
//             return say_end_keep(VAULTS_ALIKE, row.kind);
//         if (gate()) {
//             CALL(row_before(row));
//             CALL(row_exits(row));
//             CALL(row_passage(row));
//             CALL(row_refusal(row, says(VAULT_WALL_BARS)));
//         }
//         return 0;
//     }

struct Passage {
    int place_a = 0;
    int word_a = 0;
    int place_b = 0;
    int word_b = 0;
};

template <std::size_t K>
struct Row {
    int place;
    int kind = 0;
    std::array<Exit, K> ways = {};
    Passage passage = {};
    Words refused = {};
    int (*before)() = nullptr;
};

// The row of a place, as cell_of finds a cell.
template <std::size_t K, std::size_t M>
constexpr const Row<K>& row_of(const Row<K> (&rows)[M], int place)
{
    for (const Row<K>& r : rows)
        if (r.place == place)
            return r;
    return rows[0];
}

template <std::size_t K>
[[nodiscard]] int row_before(const Row<K>& row)
{
    if (row.before != nullptr)
        CALL(row.before());
    return loop;
}

// The row's exits in order: the first whose words the command holds moves.
template <std::size_t K>
[[nodiscard]] int row_exits(const Row<K>& row, int text = QUIET_MOVE)
{
    for (const Exit& e : row.ways) {
        if (e.place == 0)
            continue;
        if (!holds(e.words))
            continue;
        return exit_to(e.place, e.words, e.text != QUIET_MOVE ? e.text : text);
    }
    return loop;
}

// The row's two-ended passage: p329 with its two places and their words.
template <std::size_t K>
[[nodiscard]] int row_passage(const Row<K>& row)
{
    const Passage& p = row.passage;
    if (p.place_a == 0)
        return loop;
    CALL(p329(ref(p.place_a), ref(p.word_a), ref(p.place_b), ref(p.word_b)));
    return loop;
}

// The row's refused words get the family's text, which ends the turn.
template <std::size_t K>
[[nodiscard]] int row_refusal(const Row<K>& row, const Saying& refusal)
{
    if (holds(row.refused))
        return say_end_saying(refusal);
    return loop;
}

// ---------------------------------------------------------------------------
// Questions a place asks. QUESTION's answer is routed by rules/input.cpp.
//
// A question that brings the command back with its answer (the Parts' "keep
// the command"), always in this order: QUESTION_TEXT := ref the text, the
// command kept with it, QUESTION := the question, then the text QUESTION_TEXT
// holds said (flags 66), which ends the turn:
//     return ask_keeping(Q_AT_LEDGE, LEDGE_QUESTION);
[[nodiscard]] inline int ask_keeping(int question, int text)
{
    let_ref(QUESTION_TEXT, text);
    input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
    value[QUESTION] = question;
    return say_end_variable(QUESTION_TEXT);
}

// A question that keeps nothing: QUESTION := the question, then its text.
[[nodiscard]] inline int ask(int question, int text)
{
    value[QUESTION] = question;
    return say_end(text);
}

// ---------------------------------------------------------------------------
// Deaths: the player goes to LIMBO by a forced move that lets the turn go on,
// then the death procedure runs: p154 (the player dies), p803 (a fatal
// event) or p685 (a fatal fall). `return dies(p154);`. A death that says its
// own text first: `return dies_after(FALL_ENDS, p803);`. A death where the
// player stays where they are (no move) is plain code: say, then CALL(p154()).
using Death = int (*)();

[[nodiscard]] inline int dies(Death death)
{
    CALL(move_on(LIMBO));
    CALL(death());
    return 0;
}

[[nodiscard]] inline int dies_after(int text, Death death)
{
    say(0, text, 0);
    return dies(death);
}

// ---------------------------------------------------------------------------
// Draws. Every draw keeps its place in the order of the Parts' steps, made
// only where its step is reached:
//
// - one draw choosing among cases: `switch (draw(4)) { case 0: ... }`, or
//   `const int d = draw(100);` tested against several bounds;
// - a second draw only after the first failed: nested, never in one
//   condition: `if (chance(75)) {...} else if (chance(50)) {...}`;
// - a chance held in a variable: chance_held(LINGER_CHANCE);
// - a draw of the landing step stands in the Landing step, after the steps
//   that may end the turn, so a command that ended the turn earlier draws
//   nothing there.
[[nodiscard]] inline int draw(int n) { return irand(n); }
[[nodiscard]] inline int chance_held(int v) { return chance(value[v]); }
