// OPEN and its twelve clauses: the dry run's whisper, the things that do not
// open, the chest, the gate and the coffer, then each door, light and lid.
// The clauses are also run for UNLOCK, BREAK, PUSH, PULL and UNSEAL, so they
// look for their objects in either word.
#include "clauses.h"
#include "openable.h"
#include "proc.h"
#include "procs.h"

namespace {

// Clause 1: the dry run, named.
[[nodiscard]] int p639()
{
    if (!anyof(DRY_RUN, -1))
        return 0;
    if (here() != DRY_RUN) {
        CALL(p39());
        return 0;
    }
    if (near(WHISPERER)) {
        apport(WHISPERER, LIMBO);
        bitmod(FLAG_SET, WHISPERER, EVENT_MARK);
        return say_end(WHISPER_FADES);
    }
    return say_end(NO_WHISPER_HERE);
}

// The things OPEN has one answer for, in the order they are tried.
[[nodiscard]] int open_fixed()
{
    if (anyof(CONTAINER119, -1))
        return say_end(JUG_HAS_NO_LID);
    if (anyof(NECKLACE, -1))
        return say_end_keep(NECKLACE_CLASP, bitest(IDOL, SEEN) ? 0 : 1);
    if (anyof(CASKET, -1))
        return say_end(CASKET_WONT_OPEN);
    if (anyof(CAGE, -1))
        return say_end(OK_REPLY);
    if (anyof(MUSSEL, GAPING_MUSSEL, -1)) {
        CALL(p651());
        return 0;
    }
    if (anyof(FIREPOT, -1)) {
        CALL(p73());
        return 0;
    }
    if (anyof(KEYS, -1))
        return say_end(KEYS_OPEN_NOTHING);
    if (anyof(TRAPDOOR, -1))
        return say_end(here() == SLAB_ROOM ? TRAPDOOR_HELD_FAST : TRAPDOOR_WONT_LIFT);
    if (anyof(SLUICE_GATE, -1))
        return say_end(SLUICE_GATE_LOCKED);
    if (anyof(SPORE_PACKET, -1)) {
        if (any_of({here() == BELLWEED_SHAFT, here() == BELLWEED_PIT})) {
            CALL(p304());
            return 0;
        }
        return say_end(SPORE_MEAL_NOT_WANTED);
    }
    return 0;
}

// Clause 2: the name of the game, the egg, CLOSE typed after OPEN at the
// gate, the one-word default, the cage's newt, and the things that do not
// open.
[[nodiscard]] int p640()
{
    if (anyof(ZAMROK, -1))
        return say_end(NAME_OF_THE_GAME);
    if (named_near(WYVERN_EGG))
        return say_end(EGG_WONT_OPEN);
    if (all_of({anyof(CLOSE, -1), near(GREAT_GATE)})) {
        // "Open close gate" and the like: the gate's lock answers.
        value[STATUS] = 2;
        let_ref(ARG1, UNLOCK);
        let_ref(ARG2, GREAT_GATE);
        CALL(call_handler(UNLOCK));
    }
    openable_default();
    if (anyof(CAGE, -1))
        CALL(p232());
    if (all_of({two_words(), !near(value[ARG2])})) {
        CALL(p39());
        return 0;
    }
    return open_fixed();
}

// Clause 3: the gate, the coffer, the runed door and the chest (also the
// word BOX, which the chest's room turns into the chest).
[[nodiscard]] int p641()
{
    if (!anyof(GREAT_GATE, COFFER, RUNED_DOOR, CHEST, BOX, -1))
        return 0;
    if (any_of({arg2_state() == 1, all_of({anyof(CHEST, -1), arg2_state() > 0})}))
        return say_end_naming(ALREADY_OPEN, ARG2);
    if (all_of({anyof(BOX, -1), here() != CHEST_ROOM})) {
        CALL(p39());
        return 0;
    }
    if (anyof(CHEST, BOX, -1)) {
        if (value[CAT] == CAT_BROUGHT_TEETH)
            return say_end(CHEST_LID_HELD);
        value[CHEST] = CHEST_AJAR;
        return say_end(CHEST_OPENED);
    }
    if (any_of({anyof(RUNED_DOOR, -1), carried(KEYS)}))
        return 0;
    if (anyof(GREAT_GATE, -1))
        CALL(call_handler(LIFT));
    CALL(p625(ref(KEYS)));
    return 0;
}

// Clause 4: the gate, with the keys in hand. Once the deposit is made, or
// after a misused word of power, the lock no longer turns.
[[nodiscard]] int p642()
{
    if (!anyof(GREAT_GATE, -1))
        return 0;
    if (any_of({value[PHASE] > PH_DEPOSITED, bitest(EVENT_FLAGS, 2)})) {
        say(0, GATE_LOCK_WONT_TURN, 0);
        if (value[PHASE] > PH_DEPOSITED) {
            bitmod(FLAG_SET, EVENT_FLAGS, 3);
            if (!bitest(GREAT_GATE, EVENT_MARK)) {
                bitmod(FLAG_SET, GREAT_GATE, EVENT_MARK);
                return say_end(GATE_SEALED_FOR_GOOD);
            }
        }
        return end_turn();
    }
    value[GREAT_GATE] = GREAT_GATE_OPEN;
    bitmod(FLAG_CLEAR, GATESTONE, HINTABLE);
    return say_end_keep(GATE_SWINGS, anyof(OPEN, -1) ? 2 : 1);
}

// Clause 5: the coffer, with the keys; the salamander sleeps on its lid.
[[nodiscard]] int p643()
{
    if (!anyof(COFFER, -1))
        return 0;
    if (value[SALAMANDER] == 0)
        return say_end(SALAMANDER_WONT_SHIFT);
    value[COFFER] = COFFER_OPEN;
    value[SALAMANDER] = SALAMANDER_GLOWING;
    return say_end(SALAMANDER_OFF_COFFER);
}

// Clause 6: the door between the workshops.
[[nodiscard]] int p644()
{
    if (!named_near(DOOR))
        return 0;
    if (value[DOOR] == DOOR_SEIZED)
        return say_end(DOOR_SHUT_FAST);
    return say_end(OK_REPLY);
}

// Clause 7: the beacon answers only in the Delvers' own letters.
[[nodiscard]] int p645()
{
    if (!named_near(BEACON))
        return 0;
    if (value[DWARVISH] == 1) {
        if (value[BEACON_STAIR] == BEACON_STAIR_LIT)
            return say_end_naming(ALREADY_OPEN, DOOR);
        let_ref(MSG_WORD, here() == BEACON_STAIR ? PULL : PUSH);
        CALL(p652());
        return 0;
    }
    if (value[BEACON_STAIR] == BEACON_STAIR_LIT)
        say(SAY_NAMING, ALREADY_OPEN, DOOR);
    return say_end_naming(WONT_OPEN, DOOR);
}

// Clause 8: the shutter of the Hoard Gate; each opening at the gate counts
// towards the pendulum.
[[nodiscard]] int p646()
{
    if (!anyof(SHUTTER, -1))
        return 0;
    const int h = here();
    if (!any_of({h == HOARD_GATE, h == HOARD}))
        return 0;
    const int state = value[SHUTTER];
    if (state == 1)
        return say_end_naming(ALREADY_OPEN, DOOR);
    if (state == 0)
        return say_end(h == HOARD_GATE ? SHUTTER_WONT_MOVE : WONT_OPEN);
    if (state != 2)
        return 0;
    value[SHUTTER] = SHUTTER_OPEN;
    value[HOARD_GATE] = HOARD_GATE_PASSED;
    if (h == HOARD)
        return say_end(OK_REPLY);
    value[PENDULUM] += 1;
    return say_end(SHUTTER_RAISED);
}

// Clause 9: the portcullis, which the lever room and the stores share.
[[nodiscard]] int p647()
{
    if (!named_near(PORTCULLIS))
        return 0;
    if (value[PHASE] == PH_CLOSING)
        return say_end(WONT_OPEN);
    if (value[PORTCULLIS] == PORTCULLIS_UP)
        return say_end_naming(ALREADY_OPEN, DOOR);
    value[PORTCULLIS] = PORTCULLIS_UP;
    value[LEVER_ROOM] = LEVER_ROOM_GATE_UP;
    value[STORES] = STORES_GATE_UP;
    return say_end_keep(PORTCULLIS_MOVES, 1);
}

// Clause 10: the runed door, which no key opens.
[[nodiscard]] int p648()
{
    if (!named_near(RUNED_DOOR))
        return 0;
    const int state = value[RUNED_DOOR];
    if (state == 0)
        return say_end(RUNED_DOOR_SEALED);
    if (state == 1)
        return say_end_naming(ALREADY_OPEN, ARG2);
    return say_end(RUNED_DOOR_DARK);
}

// Clause 11: the brass flask; unstopped in the dry run, it draws the
// whisperer back.
[[nodiscard]] int p649()
{
    if (!named_near(CONTAINER123))
        return 0;
    if (value[CONTAINER123] >= VESSEL_EMPTY)
        return say_end_naming(ALREADY_OPEN, ARG2);
    value[CONTAINER123] = VESSEL_EMPTY;
    if (location[CONTAINER123] == DRY_RUN) {
        apport(WHISPERER, DRY_RUN);
        return say_end(FLASK_UNSTOPPED_WHISPER);
    }
    return say_end(FLASK_UNSTOPPED);
}

// Clause 12: the inner shutter, from the halls or from the dome.
[[nodiscard]] int p650()
{
    if (!anyof(INNER_SHUTTER, -1))
        return 0;
    if (near(INNER_SHUTTER)) {
        if (value[INNER_SHUTTER] != INNER_SHUTTER_SHUT)
            return say_end_naming(ALREADY_OPEN, INNER_SHUTTER);
        value[INNER_SHUTTER] = INNER_SHUTTER_OPEN;
        return say_end_keep(INNER_SHUTTER_OPENED, here() == MURKLING_HALLS_8 ? 0 : 1);
    }
    if (any_of({here() == HOARD, here() == INNER_HOARD}))
        return say_end(INNER_SHUTTER_OTHER_SIDE);
    return 0;
}

// OPEN: its clauses in order.
[[nodiscard]] int p638()
{
    return run_clauses({p639, p640, p641, p642, p643, p644, p645, p646, p647, p648, p649, p650});
}

} // namespace

HANDLERS({
    HANDLER(OPEN, p638),
})
