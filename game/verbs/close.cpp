// CLOSE and its four clauses: the things with one answer, the chest and
// what it holds, the inner shutter, then the gate, the coffer and the runed
// door.
#include "clauses.h"
#include "openable.h"
#include "proc.h"
#include "procs.h"

namespace {

// Clause 1: the one-word default, then the lights, shutters and lids.
[[nodiscard]] int p142()
{
    openable_default();
    if (all_of({two_words(), !near(value[ARG2])})) {
        CALL(p39());
        return 0;
    }
    if (anyof(BEACON, -1)) {
        if (value[BEACON_STAIR] == BEACON_STAIR_LIT) {
            // The light going out ends the turn only in the dark; here it
            // always does.
            CALL(p147());
            return end_turn();
        }
        return say_end_naming(ALREADY_SHUT, DOOR);
    }
    if (anyof(SHUTTER, -1)) {
        if (value[SHUTTER] > SHUTTER_FAST) {
            CALL(p146());
            return 0;
        }
        return say_end_naming(ALREADY_SHUT, DOOR);
    }
    if (anyof(PORTCULLIS, -1)) {
        if (value[PORTCULLIS] > PORTCULLIS_DOWN) {
            value[PORTCULLIS] = PORTCULLIS_DOWN;
            value[LEVER_ROOM] = 0;
            value[STORES] = 0;
            return say_end_keep(PORTCULLIS_MOVES, 0);
        }
        return say_end_naming(ALREADY_SHUT, DOOR);
    }
    if (anyof(CONTAINER119, -1))
        return say_end(JUG_HAS_NO_LID);
    if (anyof(DOOR, -1))
        return say_end(DOOR_WONT_CLOSE);
    if (anyof(CAGE, -1))
        return say_end_variable(ACK_TEXT);
    if (anyof(CONTAINER123, -1)) {
        if (value[CONTAINER123] < VESSEL_EMPTY)
            return say_end_naming(NOT_OPEN, ARG2);
        return say_end(FLASK_STOPPED_AGAIN);
    }
    return 0;
}

// Clause 2: the chest. Closed on nothing, it lets the look tell what stirs
// inside; the cat inside it brings out the silver teeth, or goes back in.
[[nodiscard]] int p143()
{
    if (!named_near(CHEST))
        return 0;
    if (value[CHEST] == 0)
        return say_end_naming(ALREADY_SHUT, CHEST);
    if (!near(CAT)) {
        // The look says the closing's variant of what stirs in the chest,
        // this once: later looks say the plain one.
        set(TO_TEXT, SOMETHING_IN_THE_CHEST, FROM_CONSTANT, 1);
        static_cast<void>(call_handler(LOOK));
        set(TO_TEXT, SOMETHING_IN_THE_CHEST, FROM_CONSTANT, 0);
        if (loop)
            return 0;
    }
    // The teeth turn up once; after that the lid is simply stuck.
    if (value[CAT] == CAT_FRIENDLY)
        CALL(p884(num(0)));
    if (value[CAT] == CAT_BROUGHT_TEETH) {
        value[CHEST] = 0;
        apport(CAT, LIMBO);
        return say_end(CAT_SHUT_IN);
    }
    return say_end(CHEST_LID_STUCK);
}

// Clause 3: the inner shutter.
[[nodiscard]] int p144()
{
    if (!anyof(INNER_SHUTTER, -1))
        return 0;
    if (near(INNER_SHUTTER)) {
        if (value[INNER_SHUTTER] == INNER_SHUTTER_SHUT)
            return say_end_naming(ALREADY_SHUT, INNER_SHUTTER);
        value[INNER_SHUTTER] = INNER_SHUTTER_SHUT;
        return say_end_keep(INNER_SHUTTER_CLOSED, here() == MURKLING_HALLS_8 ? 0 : 1);
    }
    if (any_of({here() == HOARD, here() == INNER_HOARD}))
        return say_end(INNER_SHUTTER_OTHER_SIDE);
    return 0;
}

// Clause 4: the gate, the coffer and the runed door, once open.
[[nodiscard]] int p145()
{
    if (!anyof(GREAT_GATE, COFFER, RUNED_DOOR, -1))
        return 0;
    if (arg2_state() != 1)
        return say_end_naming(NOT_OPEN, ARG2);
    if (anyof(COFFER, -1)) {
        if (here() != HOT_CAVE)
            return say_end(COFFER_WONT_CLOSE);
        if (carried(COFFER))
            apport(COFFER, here());
        // Shut; a salamander at hand goes back onto the lid it was lured
        // off, as it lay before the coffer was opened.
        value[COFFER] = COFFER_SHUT_AGAIN;
        if (near(SALAMANDER)) {
            apport(SALAMANDER, here());
            value[SALAMANDER] = SALAMANDER_CONTENT;
            return say_end(SALAMANDER_BACK_ON_COFFER);
        }
        return say_end(COFFER_CLOSED);
    }
    if (anyof(GREAT_GATE, -1)) {
        value[GREAT_GATE] = GREAT_GATE_SHUT;
        return say_end_keep(GATE_SWINGS, 0);
    }
    value[RUNED_DOOR] = RUNED_DOOR_UNSPOKEN;
    return say_end(RUNED_DOOR_CLOSED);
}

// CLOSE: its clauses in order.
[[nodiscard]] int p141() { return run_clauses({p142, p143, p144, p145}); }

} // namespace

HANDLERS({
    HANDLER(CLOSE, p141),
})
