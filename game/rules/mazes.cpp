// The two mazes whose ways are not fixed, and the compass turned about.
//
// The Turning Galleries remember the first way tried in each gallery and
// turn every remembered way one step further each time the player leaves by
// the far end. In the Drift each place keeps a mask of its closed exits (bit
// k: the exit by DIR1 + k); a move out by a closed exit is sent back at the
// start of the next turn, and the masks are drawn again now and then.
#include <cassert>

#include "proc.h"
#include "procs.h"

namespace {

// The closed-exit masks: which exits of a Drift place can ever close. A
// place not listed can close all eight.
struct ExitMask {
    int place;
    int mask;
};
constexpr ExitMask EXIT_MASKS[] = {
    {594, 0x30}, {595, 0x71}, {596, 0xf1}, {597, 0xf1}, {598, 0xd1}, {599, 0x81}, {600, 0xfe},
    {602, 0xdf}, {603, 0x8f}, {604, 0x38}, {606, 0x7d}, {608, 0xef}, {609, 0xde}, {610, 0xbf},
    {611, 0x57}, {612, 0x83}, {613, 0x38}, {614, 0x6d}, {615, 0x8e}, {616, 0x16}, {617, 0x0b},
};

// The words a move can be made by in the mazes: the compass and its two
// neighbours in the vocabulary, as the parser leaves them.
constexpr Span COMPASS_WORDS{NO_DIRECTION, ASIDE};

[[nodiscard]] int is_compass_word(int w) { return within(w, COMPASS_WORDS); }

// The sixteen galleries that turn, in their order along the maze: the way
// out of the last leads on, a wrong way out of the first leads out.
constexpr Span TURNING_GALLERIES{TURNING_GALLERY_3, TURNING_GALLERY_18};

// A word of the circle DIR1..DIR8 turned by steps; below DIR1 wraps round.
[[nodiscard]] int turned(int word, int steps)
{
    int w = word + steps;
    if (w < DIR1)
        w += 8;
    return w;
}

// The gallery's memory: one variable per gallery.
[[nodiscard]] int memory_of(int place) { return place - TURNING_GALLERIES.first + MAZE_MEMORY; }

} // namespace

// A compass move in the Turning Galleries. Always a silent move.
[[nodiscard]] int p105()
{
    // Only the galleries call this: each has its memory variable.
    assert(within(here(), TURNING_GALLERIES));
    if (any_of({one_word(), is_compass_word(value[ARG1])}))
        let_var(MOVE_DIR, ARG1);
    else
        let_var(MOVE_DIR, ARG2);
    const int dir = value[MOVE_DIR];
    const int slot = memory_of(here());
    int right = value[slot];
    if (right == 0) {
        // The first way tried here is always right, and is remembered.
        bitmod(FLAG_SET, here(), HINTABLE);
        value[slot] = dir;
        let(ROTATION, 0);
        right = dir;
    } else {
        right = turned(right, value[ROTATION] - 8);
    }

    if (dir == right) {
        if (here() == TURNING_GALLERY_18) {
            value[ROTATION] += 1;
            if (value[ROTATION] == 8)
                value[ROTATION] = 0;
            CALL(moveto(DEEP_PASSAGE_19, FORCED_QUIET_MOVE));
            return 0;
        }
        CALL(moveto(here() + 1, FORCED_QUIET_MOVE));
        return 0;
    }

    if (here() == TURNING_GALLERY_15) {
        int way = 0;
        if (value[SECOND_DIR] == 0) {
            let(SECOND_DIR, dir);
            way = dir;
        } else {
            way = turned(turned(value[SECOND_DIR], value[ROTATION] - 9), 0);
        }
        CALL(moveto(dir == way ? TURNING_GALLERY_2 : here() - 1, FORCED_QUIET_MOVE));
        return 0;
    }
    if (here() == TURNING_GALLERY_3) {
        let(EXIT_DIR, turned(right, -4));
        if (value[EXIT_DIR] == dir) {
            let(EXIT_DIR, right);
            value[TURNING_GALLERY_1] = right - DIR1;
            CALL(moveto(TURNING_GALLERY_1, FORCED_QUIET_MOVE));
            return 0;
        }
        CALL(moveto(TURNING_GALLERY_3, FORCED_QUIET_MOVE));
        return 0;
    }
    CALL(moveto(here() - 1, FORCED_QUIET_MOVE));
    return 0;
}

// A new mask of closed exits for a place of the Drift. One draw.
[[nodiscard]] int p808(Arg place)
{
    Frame<1> f{place};
    int mask = 0xff;
    for (const ExitMask& m : EXIT_MASKS)
        if (m.place == f.val[0])
            mask = m.mask;
    value[f.val[0]] = (1 + irand(255)) & mask;
    return 0;
}

// The Drift shifts around the player.
[[nodiscard]] int p65()
{
    const int moved = bitest(STATUS, MOVED);
    if (!moved)
        say(0, BLANK_LINE, 0);
    say(0, THE_DRIFT_SHIFTS, 0);
    if (moved)
        say(0, BLANK_LINE, 0);
    CALL(p808(var(HERE)));
    let(MAZE_PREV, 0);
    let(MAZE_SHUFFLES, 0);
    return 0;
}

// Once a turn in the Drift, before the command is read (so ARG1, ARG2 and
// MOVED still tell the last move): a move out by a closed exit is sent back,
// and the masks are drawn again now and then.
[[nodiscard]] int p212()
{
    bitmod(FLAG_CLEAR, here(), VISITED);
    const int moved = bitest(STATUS, MOVED);
    if (all_of({moved, value[here()] == 0}))
        CALL(p808(var(HERE)));

    if (all_of({bitest(value[THERE], SHIFTING), moved})) {
        if (here() == value[MAZE_PREV]) {
            // Going back the way one came is never sent back.
            let_var(MAZE_PREV, THERE);
            return 0;
        }
        int dir = 0;
        if (is_compass_word(value[ARG1]))
            dir = value[ARG1];
        else if (all_of({anyof(GO, -1), is_compass_word(value[ARG2])}))
            dir = value[ARG2];
        if (dir == 0)
            return 0;
        if (dir != value[SHUFFLE_DIR]) {
            // A word outside the circle closes nothing: no bit is its own.
            let(MAZE_BIT, within(dir, Span{DIR1, DIR8}) ? 1 << (dir - DIR1) : 0);
            let(MAZE_MASK, value[value[THERE]] & value[MAZE_BIT]);
            if (value[MAZE_MASK] > 0) {
                say(SAY_KEEP_QUALIFIER, SENT_BACK_BY_THE_SAND, dir);
                CALL(moveto(value[THERE], FORCED_MOVE_CONTINUE));
                let_var(THERE, MAZE_PREV);
                bitmod(FLAG_CLEAR, STATUS, MOVED);
                let(BOUNCE_DIR, dir);
            }
        } else {
            let_var(MAZE_PREV, THERE);
            let(SHUFFLE_DIR, 0);
            CALL(p808(var(HERE)));
        }
    }

    const int odds = value[MAZE_SHUFFLES] == 6 ? 100 : value[MAZE_SHUFFLES] * 5;
    value[MAZE_SHUFFLES] += 1;
    if (chance(odds))
        CALL(p65());
    say(0, BLANK_LINE, 0);
    return 0;
}

// In the last phase the compass is turned about: the compass word of the
// command becomes its opposite, keeping its type word and its spelling.
[[nodiscard]] int p820()
{
    const int slot = one_word() ? ARG1 : ARG2;
    const int w = value[slot];
    if (!is_compass_word(w))
        return 0;
    int opposite = w + 4;
    if (opposite >= ASIDE)
        opposite -= 8;
    value[slot] = opposite;
    return 0;
}

NO_HANDLERS
