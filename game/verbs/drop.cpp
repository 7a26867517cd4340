// DROP and its two clauses: the objects and places with rules of their own,
// then the general drop.
#include <cstddef>

#include "clauses.h"
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// The places where a dropped thing does not stay: the brewhouse floor by
// the vats washes it on into the Drowning Pool.
constexpr int WASHED_AWAY[] = {BREWHOUSE_3, BREWHOUSE_5, BREWHOUSE_6};
// The Drowning Pool and the holding rooms beside it, where the bell sounds
// one note deeper.
constexpr int BELL_LOWER[] = {DROWNING_POOL, HOLDING_ROOM, INNER_HOLDING_ROOM};

// Dropped where the brew flows, or where the water rises.
[[nodiscard]] int washed_away_here() { return any_of({one_of(here(), WASHED_AWAY), bitest(value[HERE], COUNTDOWN)}); }

// The rows of clause 1, by the object named.
[[nodiscard]] int drop_oil()
{
    CALL(p320(num(1)));
    CALL(p218());
    return 0;
}

[[nodiscard]] int drop_water()
{
    CALL(p321(num(1)));
    CALL(p218());
    return 0;
}

[[nodiscard]] int drop_mead()
{
    if (!all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MEAD}))
        return 0;
    let_ref(CONTAINER, CONTAINER136);
    CALL(p268());
    return 0;
}

[[nodiscard]] int drop_mash()
{
    if (!all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MASH}))
        return 0;
    if (any_of({value[HERE] == BELLWEED_SHAFT, value[HERE] == BELLWEED_PIT}))
        CALL(p304());
    let_ref(CONTAINER, CONTAINER136);
    CALL(p268());
    return 0;
}

[[nodiscard]] int drop_whisperer()
{
    if (!near(WHISPERER))
        return 0;
    apport(WHISPERER, LIMBO);
    bitmod(FLAG_SET, WHISPERER, EVENT_MARK);
    let(EVENT_TIMER, 4 + irand(9));
    let_var(TIMER_SPAN, EVENT_TIMER);
    return say_end(WHISPER_FADES);
}

// The salamander: set down, woken, or sent off the coffer with the keys.
[[nodiscard]] int drop_salamander()
{
    if (carried(SALAMANDER)) {
        apport(SALAMANDER, value[HERE]);
        say(0, SALAMANDER_SET_DOWN, 0);
        return say_end(BLANK_LINE);
    }
    const int state = value[SALAMANDER];
    if (all_of({near(SALAMANDER), state == 0}))
        return say_end(SALAMANDER_WONT_SHIFT);
    if (all_of({near(SALAMANDER), state == 1})) {
        if (carried(KEYS)) {
            value[COFFER] = COFFER_OPEN;
            value[SALAMANDER] = SALAMANDER_GLOWING;
            return say_end(SALAMANDER_OFF_COFFER);
        }
        CALL(p625(ref(KEYS)));
        return 0;
    }
    if (all_of({value[HERE] == HOT_CAVE, near(SALAMANDER), state == 2}))
        return say_end(SALAMANDER_ALREADY_OFF);
    return say_end_naming(CANT_DROP_WHAT_ISNT_HELD, ARG1);
}

[[nodiscard]] int drop_fork()
{
    if (!all_of({lies_here(NEWT), bitest(HONEYCOMB, EVENT_MARK), !bitest(PROGRESS_FLAGS2, 3)}))
        return 0;
    apport(FORK, value[HERE]);
    bitmod(FLAG_SET, PROGRESS_FLAGS2, 3);
    return say_end_keep(NEWT_TAMED, 1);
}

[[nodiscard]] int drop_honeycomb()
{
    if (all_of({lies_here(NEWT), value[NEWT] == NEWT_FREE})) {
        CALL(p305());
        return 0;
    }
    if (!carried(HONEYCOMB))
        return 0;
    apport(HONEYCOMB, OFFSTAGE);
    say(0, HONEYCOMB_EATEN, 0);
    bitmod(FLAG_SET, HONEYCOMB, EVENT_MARK);
    return say_end(BLANK_LINE);
}

// The objects with dropping rules of their own: the first one named
// decides; a rule whose condition fails leaves the object to the general
// drop.
struct DropRow {
    int object;
    Clause drop;
};
constexpr DropRow DROP_ROWS[] = {
    {NEWT, p232},          {CAGE, p233},           {LIQUID121, drop_oil},
    {LIQUID120, drop_water}, {LIQUID122, drop_mead}, {CONTENT87, drop_mash},
    {GOBLET, p237},        {FIREPOT, p239},        {WHISPERER, drop_whisperer},
    {SALAMANDER, drop_salamander}, {POINTER, p236}, {GLOW_PEARL, p235},
    {FORK, drop_fork},     {HONEYCOMB, drop_honeycomb},
};

// Clause 1: places and objects with rules of their own.
[[nodiscard]] int p230()
{
    if (bitest(value[HERE], SHIFTING))
        return say_end(SAND_SWALLOWS_DROP);
    if (all_of({anyof(OPEN_PACKET, -1), carried(OPEN_PACKET)})) {
        if (in_range(value[HERE], DRIFT_1, DRIFT_BORDER_10)) {
            apport(OPEN_PACKET, LIMBO);
            return say_end(PACKET_BLOWN_AWAY);
        }
        if (irand(100) < 90)
            bitmod(FLAG_SET, PROGRESS_FLAGS2, 12);
        else
            say(0, PACKET_NIBBLED, 0);
    }
    if (anyof(CONTAINER123, CONTAINER119, CONTAINER136, -1))
        CALL(p238());
    if (value[HERE] == DRIFT_BORDER_1)
        CALL(p935());
    for (const DropRow& row : DROP_ROWS) {
        if (anyof(row.object, -1)) {
            CALL(row.drop());
            return 0;
        }
    }
    return 0;
}

// Clause 2: the general drop, where the place's landing settings say.
[[nodiscard]] int p231()
{
    const int object = value[ARG2];
    if (any_of({one_word(), !is_object(object)}))
        return 0;
    if (!carried(object)) {
        if (anyof(ALL, TREASURES, -1))
            return 0;
        if (bitest(object, PORTABLE))
            say(SAY_NAMING, DONT_HAVE_IT, ARG2);
        else
            say(SAY_NAMING, NOT_YOURS_TO_DROP, ARG2);
        return end_turn();
    }
    CALL(p127());
    if (anyof(OPEN_PACKET, -1))
        value[OPEN_PACKET] = OPEN_PACKET_DROPPED;
    if (all_of({value[HERE] == TROUGH_ROOM, any_of({bitest(object, PROTECTED), object == LAMP})}))
        let_ref(DROP_PLACE, value[HERE]);
    apport(object, value[DROP_PLACE]);
    if (washed_away_here()) {
        if (anyof(DRIED_MEAT, -1)) {
            apport(DRIED_MEAT, OFFSTAGE);
            if (near(VAT_WORM)) {
                say(0, WORM_TAKES_MEAT, 0);
                if (count_of(VAT_WORM) > 1)
                    say(0, WORM_SINKS_BACK, 0);
                value[VAT_WORM] = 0;
                return end_turn();
            }
        } else if (anyof(HAND_BELL, -1)) {
            value[HAND_BELL] = HAND_BELL_WASHED_AWAY;
            if (one_of(here(), BELL_LOWER))
                value[HAND_BELL] += 1;
        } else {
            if (anyof(NET, -1))
                value[NET] = 0;
            apport(object, DROWNING_POOL);
        }
    }
    if (value[DROP_PLACE] == value[HERE]) {
        if (anyof(NET, -1)) {
            value[NET] = NET_SPREAD;
            return say_end(NET_SPREAD_OUT);
        }
        say(SAY_NAMING, VERB_DONE, ARG1);
        if (all_of({anyof(ROPE, -1), value[ROPE] == 0}))
            say(SAY_NAMING, DONE_TO_OBJECT, FORK);
        else
            say(SAY_NAMING, DONE_TO_OBJECT, ARG2);
        if (all_of({anyof(LETTER, -1), !bitest(LETTER, EVENT_MARK)})) {
            say(0, LETTER_UNFOLDS, 0);
            bitmod(FLAG_SET, LETTER, EVENT_MARK);
        }
    } else {
        say(SAY_NAMING, THROWN_AWAY, ARG2);
        say(SAY_VARIABLE | SAY_KEEP_QUALIFIER, DROP_TEXT, bitest(object, ALT_FORM));
        if (anyof(JADE_KEY, -1))
            value[JADE_KEY] = JADE_KEY_LOST;
    }
    return end_turn();
}

// DROP: its clauses in order.
[[nodiscard]] int p229() { return run_clauses({p230, p231}); }

} // namespace

HANDLERS({
    HANDLER(DROP, p229),
})
