// The clockwork between commands: the event timer, whose expiry brings the
// Rook, the murklings and later the closing of the mountain; the ambient
// messages of the dark; the test that keeps events out of quiet moments; and
// two rare events of their own.
#include "proc.h"
#include "procs.h"

namespace {

// One term of an ambient message's fit.
enum Test { NONE, VISITED_, UNVISITED, SEEN_, UNSEEN, MARKED, UNMARKED, AT, NOT_AT, NOT_HINTABLE, NOT_TREASURE, NOT_HERE };
struct Term {
    Test test = NONE;
    int refno = 0;
    int arg = 0;
};

[[nodiscard]] int holds(const Term& t)
{
    switch (t.test) {
    case NONE: return 1;
    case VISITED_: return bitest(t.refno, VISITED);
    case UNVISITED: return !bitest(t.refno, VISITED);
    case SEEN_: return bitest(t.refno, SEEN);
    case UNSEEN: return !bitest(t.refno, SEEN);
    case MARKED: return bitest(t.refno, EVENT_MARK);
    case UNMARKED: return !bitest(t.refno, EVENT_MARK);
    case AT: return isat(t.refno, -1, 0, t.arg);
    case NOT_AT: return !isat(t.refno, -1, 0, t.arg);
    case NOT_HINTABLE: return !bitest(t.refno, HINTABLE);
    case NOT_TREASURE: return !bitest(t.refno, TREASURE);
    case NOT_HERE: return here() != t.refno;
    }
    return 0;
}

// An ambient message k: examined when every `gate` term holds; it fits when
// every `all` term holds and, if it has any, one of its `any` terms. Chosen
// when it fits, has not been given, and its draw reaches `threshold`.
struct Ambient {
    int k;
    Term all[2];
    Term any[3];
    Term gate[2];
    int threshold;
};

// Each points the player at something not yet found or done.
constexpr Ambient AMBIENTS[] = {
    {0, {{NOT_AT, DRINKING_HORN, LIMBO}, {UNSEEN, WARDING_RING}}, {}, {}, 75},
    {1, {{UNVISITED, 454}}, {}, {}, 75},                              // the first of the Chutes
    {9, {{UNSEEN, MUSHROOM}, {SEEN_, SWORD}}, {}, {}, 75},
    {2, {{UNVISITED, 312}, {VISITED_, 309}}, {}, {}, 75},             // the Ledge, the Crossway
    {3, {{VISITED_, 322}, {UNMARKED, WHISPERER}}, {}, {}, 75},        // the Dry Run
    {4, {{UNVISITED, 312}}, {}, {}, 75},                              // the Ledge
    {6, {{SEEN_, GLOW_PEARL}, {NOT_AT, GLOW_PEARL, 199}}, {}, {}, 75}, // the Old Wall
    {7, {{UNVISITED, 583}, {VISITED_, 335}}, {}, {}, 75},             // the Return Cell, the first gallery
    {8, {{VISITED_, 386}}, {}, {}, 75},                               // the Scratched Cave
    {11, {{UNSEEN, GILDED_BOOK}, {NOT_HINTABLE, 287}}, {}, {}, 75},   // the Squeeze
    {10, {{SEEN_, JADE_TABLET}}, {}, {}, 75},
    {12, {{VISITED_, 498}, {UNVISITED, 503}}, {}, {}, 75},            // the Brewhouse and its vats
    {13, {{VISITED_, 318}, {UNVISITED, 627}}, {}, {}, 75},            // a Weather Cave, the Drift's border
    {14, {{SEEN_, HOMING_STONE}}, {{AT, HOMING_STONE, 631}, {AT, HOMING_STONE, 633}, {AT, HOMING_STONE, 634}}, {}, 75},
    {16, {{SEEN_, HERMIT}, {NOT_AT, HERMIT, LIMBO}}, {{UNSEEN, CONTENT87}}, {}, 75},
    {15, {{NOT_TREASURE, TELEPORTER}}, {}, {}, 75},
    {17, {{UNVISITED, 334}}, {}, {{VISITED_, 332}, {NOT_HERE, 332}}, 75}, // near the Turning Galleries
    {5, {}, {}, {}, 85},
};

[[nodiscard]] int fits(const Ambient& a)
{
    int any = a.any[0].test == NONE ? 1 : 0;
    for (const Term& t : a.any)
        if (t.test != NONE)
            any = any | holds(t);
    return all_of({holds(a.all[0]), holds(a.all[1]), any});
}

} // namespace

// The suppression test: RESULT 1 when no creature or ambient event may come
// now (in the dark, during an ALL, after another event, at quiet places, near
// a creature that holds the stage), else 0.
[[nodiscard]] int p26()
{
    if (all_of({light(), !test("doall")})) {
        value[RESULT] = 0;
        if (any_of({bitest(STATUS, EVENT_DONE), value[PHASE] > PH_PLAY, here_flag(CALM), here_flag(NO_BAND),
                    here_flag(DEAD_END), bitest(THIEF, EVENT_MARK), near(BAND), near(SLOTH), near(HAG), near(TOAD),
                    near(WOLF), near(CAT), near(CAUSEWAY), value[SEQUENCE_STEP] > 0, bitest(CIRCLET, WEIGHTLESS)}))
            value[RESULT] = 1;
        return 0;
    }
    value[RESULT] = 1;
    return 0;
}

// The event timer has run out on an arrival.
[[nodiscard]] int p272()
{
    bitmod(FLAG_SET, STATUS, EVENT_DONE);
    // The circlet's spell and the dream hold the clock still.
    if (any_of({value[CIRCLET] > WEARABLE_HELD, here() == PROLOGUE_PLACE}))
        return 0;

    if (value[PHASE] <= PH_PLAY) {
        let(EVENT_TIMER, 30 + irand(10));
        if (value[GOLD_DIAL] > GOLD_DIAL_IDLE)
            value[GOLD_DIAL] = 1 + irand(19);
        if (value[SWORD] > 0)
            value[SWORD] = 1 + irand(14);
        if (in_range(value[SLOTH], 1, 2)) {
            value[O21_TIMER] -= 1;
            if (any_of({value[O21_TIMER] == 4, value[O21_TIMER] == 0}))
                value[SLOTH] += 1;
        }
        int creature_event = 1;
        if (all_of({bitest(WHISPERER, EVENT_MARK), !bitest(WHISPERER, EVENT_MARK2), !near(BAND)})) {
            bitmod(FLAG_SET, WHISPERER, EVENT_MARK2);
            say(0, WHISPERER_SPEAKS, 0);
            let(EVENT_TIMER, 5);
            creature_event = 0;
        } else if (value[MUSHROOM] == MUSHROOM_EATEN) {
            value[BOOST_TIMER] -= value[TIMER_SPAN];
            if (value[BOOST_TIMER] < 0) {
                // The mushroom's strength wears off.
                value[MUSHROOM] = MUSHROOM_WORN_OFF;
                let(BOOST_TIMER, 40);
                say(0, MUSHROOM, 0);
                value[MUSHROOM] = 0;
                let(CAPACITY, 9);
                let(EVENT_TIMER, 8);
                creature_event = 0;
            }
        }
        const int deep = all_of({any_of({bitest(LANDING, VISITED), bitest(COLONNADE, VISITED)}),
                                 isat(TOAD, -1, 0, LIMBO)});
        if (all_of({creature_event, deep})) {
            if (any_of({here_flag(CALM), here_flag(NO_BAND)})) {
                let(EVENT_TIMER, 8 + irand(10));
            } else {
                const int d = irand(100);
                const int rook_due = any_of({all_of({light(), value[MOVES] > 150, !bitest(THIEF, SEEN)}),
                                             bitest(THIEF, EVENT_MARK), d < 10});
                if (all_of({rook_due, !bitest(CASKET, SEEN), !near(BAND), !here_flag(LIT),
                            !bitest(CIRCLET, WEIGHTLESS)}))
                    CALL(p671(num(1)));
                else
                    CALL(band_member_arrives());
            }
        }
    } else if (value[PHASE] == PH_DEPOSITED) {
        CALL(p149());
    } else if (bitest(EVENT_FLAGS, 3)) {
        // A refused teleport puts the final stage off, once.
        bitmod(FLAG_CLEAR, EVENT_FLAGS, 3);
        let(EVENT_TIMER, 15);
    } else {
        CALL(p148());
    }
    let(TIMER_SPAN, value[EVENT_TIMER]);
    return 0;
}

// An ambient message of the dark, each at most once a game. AMBIENT's value
// is stored in place: its flags, the messages given, share its type word, and
// a store through let() would clear them.
[[nodiscard]] int p609()
{
    value[AMBIENT_TIMER] -= 1;
    const int d = irand(100);
    if (!all_of({value[AMBIENT_TIMER] < 1, d < 25}))
        return 0;
    if (here_flag(LIT))
        return 0;
    CALL(p26());
    if (value[RESULT] == 1)
        return 0;
    value[AMBIENT] = -1;
    for (const Ambient& a : AMBIENTS) {
        if (value[AMBIENT] >= 0)
            break;
        if (!all_of({holds(a.gate[0]), holds(a.gate[1])}))
            continue;
        const int draw = irand(100);
        if (all_of({!bitest(AMBIENT, a.k), draw >= a.threshold, fits(a)})) {
            value[AMBIENT] = a.k;
            bitmod(FLAG_SET, AMBIENT, a.k);
        }
    }
    value[AMBIENT_TIMER] = 20 + irand(81);
    if (value[AMBIENT] >= 0) {
        value[AMBIENT_MESSAGE] = value[AMBIENT];
        say(0, AMBIENT_MESSAGE, 0);
        value[AMBIENT_TIMER] += 100;
    }
    return 0;
}

// A one-off event with a single chance a game, spent even when suppressed.
[[nodiscard]] int p220()
{
    if (bitest(EVENT_FLAGS, 1))
        return 0;
    bitmod(FLAG_SET, EVENT_FLAGS, 1);
    CALL(p26());
    if (value[RESULT] != 1) {
        bitmod(FLAG_SET, STATUS, EVENT_DONE);
        say(0, ONE_OFF_EVENT, 0);
    }
    return 0;
}

// The open packet of spore meal, once it has drawn attention, is carried off
// at a quiet place, and on the next such arrival lost for good.
[[nodiscard]] int p536()
{
    if (!all_of({value[PACKET_NIBBLED] != 0, !bitest(PROGRESS_FLAGS2, 12), here_flag(CALM), here() < HENGE,
                 !near(OPEN_PACKET), !isat(OPEN_PACKET, -1, 0, OFFSTAGE), !isat(OPEN_PACKET, -1, 0, LIMBO),
                 !isat(OPEN_PACKET, -1, 0, DEPOSIT_PLACE), light(), value[PHASE] == PH_PLAY}))
        return 0;
    if (isat(OPEN_PACKET, -1, 0, HOLDING_PLACE)) {
        apport(OPEN_PACKET, LIMBO);
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 12);
        value[PENALTY] += 5;
        say(0, PACKET_NIBBLED, 0);
        return 0;
    }
    if (irand(100) < 80)
        return 0;
    apport(OPEN_PACKET, HOLDING_PLACE);
    say(0, PACKET_NIBBLED, 0);
    return 0;
}

NO_HANDLERS
