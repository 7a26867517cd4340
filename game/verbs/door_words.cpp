// The words that work doors, lights and lids besides OPEN and CLOSE:
// UNLOCK, PUSH and PULL (each door opens from one side only), UNSEAL,
// KINDLE, FORCE and SMOTHER. Where they open something they hand the
// command on to OPEN, whose clauses look for their objects in either word.
#include "openable.h"
#include "proc.h"
#include "procs.h"

namespace {

// The one-word default of these words looks at HERE only.
void openable_here() { default_to(DEFAULT_OBJECT, value[HERE], OPENABLE); }

[[nodiscard]] int open_it()
{
    CALL(call_handler(OPEN));
    return 0;
}

// UNLOCK: the gate wants the keys; the lights and shutters have no lock.
[[nodiscard]] int p873()
{
    openable_here();
    if (all_of({anyof(GREAT_GATE, -1), ishere(GREAT_GATE, 0, 0), !carried(KEYS)})) {
        CALL(p625(ref(KEYS)));
        return 0;
    }
    if (anyof(BEACON, SHUTTER, PORTCULLIS, -1))
        return say_end(NO_LOCK_TO_TURN);
    return open_it();
}

// A door that opens by a push from one place and a pull from another: the
// gate and the beacon.
[[nodiscard]] int one_way_door(int state, int named_as, int opens_from)
{
    if (state == 1)
        return say_end_naming(ALREADY_OPEN, named_as);
    if (here() == opens_from)
        return open_it();
    return say_end_naming(WONT_MOVE_THAT_WAY, named_as);
}

// The portcullis goes up when worked from its own side, down from the other.
[[nodiscard]] int portcullis_worked(int raises_from)
{
    if (value[PHASE] == PH_CLOSING)
        return say_end(WONT_OPEN);
    const int up = here() == raises_from;
    const int state = value[PORTCULLIS];
    if (up) {
        if (state == 1)
            return say_end_naming(ALREADY_OPEN, DOOR);
    } else if (state == 0) {
        return say_end_naming(WONT_MOVE_THAT_WAY, DOOR);
    }
    value[PORTCULLIS] = up;
    value[LEVER_ROOM] = up;
    value[STORES] = up;
    return say_end_keep(PORTCULLIS_MOVES, up);
}

// The shutter of the Hoard Gate is raised again.
[[nodiscard]] int shutter_raised()
{
    value[SHUTTER] = SHUTTER_OPEN;
    value[HOARD_GATE] = HOARD_GATE_PASSED;
    return say_end(SHUTTER_RAISED);
}

// PUSH or PULL on something that is no door: what pushing it does.
[[nodiscard]] int push_other()
{
    const int x = value[ARG2];
    if (bitest(x, PORTABLE)) {
        if (all_of({anyof(SWORD, -1), ishere(SWORD, 0, 0)}))
            return say_end(SWORD_STUCK_FAST);
        return say_end_naming(PUSHED_ABOUT, ARG2);
    }
    if (bitest(x, CREATURE))
        return say_end(CANT_DO_THAT);
    if (anyof(BELLWEED, GREAT_BELLWEED, -1))
        return say_end_naming(BENDS_AND_SPRINGS_BACK, ARG2);
    if (all_of({anyof(CHEST, -1), value[CHEST] > 0}))
        return say_end(CHEST_LID_STUCK);
    return say_end_naming(PUSHED_IN_VAIN, ARG2);
}

[[nodiscard]] int pull_other()
{
    const int x = value[ARG2];
    if (all_of({bitest(x, CREATURE), !anyof(MUSSEL, GAPING_MUSSEL, -1)}))
        return say_end(CANT_DO_THAT);
    if (all_of({anyof(CHEST, -1), value[CHEST] > 0}))
        return say_end(CHEST_LID_STUCK);
    return say_end_naming(PULLED_IN_VAIN, ARG2);
}

// PUSH.
[[nodiscard]] int p691()
{
    openable_here();
    if (all_of({anyof(SWORD, -1), value[SWORD] == 0}))
        CALL(p381());
    if (anyof(INNER_SHUTTER, -1)) {
        if (value[INNER_SHUTTER] != INNER_SHUTTER_SHUT)
            return say_end_naming(PUSHED_IN_VAIN, INNER_SHUTTER);
        if (here() == DOME)
            return open_it();
        return say_end_naming(WONT_MOVE_THAT_WAY, INNER_SHUTTER);
    }
    if (named_near(SLUICE_GATE))
        return open_it();
    if (named_near(GREAT_GATE))
        return one_way_door(value[GREAT_GATE], GREAT_GATE, GATESTONE);
    if (named_near(BEACON))
        return one_way_door(value[BEACON_STAIR], DOOR, BEACON_CROSSING);
    if (named_near(SHUTTER)) {
        const int state = value[SHUTTER];
        if (state == 0)
            return say_end(SHUTTER_WONT_MOVE);
        if (here() != HOARD) {
            CALL(p146());
            return 0;
        }
        if (state == 2) {
            value[SHUTTER] = SHUTTER_OPEN;
            value[HOARD_GATE] = HOARD_GATE_PASSED;
        }
        return say_end_naming(ALREADY_OPEN, DOOR);
    }
    if (named_near(PORTCULLIS))
        return portcullis_worked(LEVER_ROOM);
    if (all_of({two_words(), near(value[ARG2])}))
        return push_other();
    return 0;
}

// PULL.
[[nodiscard]] int p692()
{
    openable_here();
    if (anyof(INNER_SHUTTER, -1)) {
        if (here() == MURKLING_HALLS_8)
            return open_it();
        if (here() == DOME) {
            if (value[INNER_SHUTTER] == INNER_SHUTTER_OPEN)
                return say_end_naming(PULLED_IN_VAIN, INNER_SHUTTER);
            return say_end_naming(WONT_MOVE_THAT_WAY, INNER_SHUTTER);
        }
    }
    if (named_near(SLUICE_GATE))
        return open_it();
    if (named_near(GREAT_GATE))
        return one_way_door(value[GREAT_GATE], GREAT_GATE, GATEHALL);
    if (named_near(BEACON))
        return one_way_door(value[BEACON_STAIR], DOOR, BEACON_STAIR);
    if (named_near(SHUTTER)) {
        const int state = value[SHUTTER];
        if (here() == HOARD) {
            if (state == 2) {
                CALL(p146());
                return 0;
            }
            if (state == 1)
                return say_end_naming(PULLED_IN_VAIN, DOOR);
            return say_end_naming(WONT_MOVE_THAT_WAY, DOOR);
        }
        if (state == 2)
            return shutter_raised();
        if (state == 1)
            return say_end_naming(ALREADY_OPEN, DOOR);
        return say_end(SHUTTER_WONT_MOVE);
    }
    if (named_near(PORTCULLIS))
        return portcullis_worked(STORES);
    if (all_of({two_words(), near(value[ARG2])}))
        return pull_other();
    return 0;
}

// UNSEAL: the spore packet opens; nothing else has a seal.
[[nodiscard]] int p829()
{
    if (all_of({anyof(SPORE_PACKET, -1), carried(SPORE_PACKET)}))
        CALL(call_handler(OPEN));
    if (all_of({two_words(), near(value[ARG2])}))
        return say_end(NO_GOOD);
    return 0;
}

// KINDLE: the beacon's pitch catches, the word that lights it.
[[nodiscard]] int p689()
{
    if (all_of({near(BEACON), value[BEACON_STAIR] == 0})) {
        value[BEACON_STAIR] = BEACON_STAIR_LIT;
        value[BEACON_CROSSING] = BEACON_CROSSING_LIT;
        say(SAY_KEEP_QUALIFIER, PITCH_CATCHES, KINDLE);
        return say_end_keep(BEACON_LIGHTS, KINDLE);
    }
    // Where it has nothing to light, the word keeps its secret.
    return say_end_keep(WORD_NOT_KNOWN, KINDLE);
}

// FORCE: the lever sets the pendulum going; the doors and lights will not
// be forced, and at the Hoard Gate the third try warns and the fourth kills.
[[nodiscard]] int p520()
{
    if (all_of({any_of({one_word(), anyof(LEVER, -1)}), near(LEVER)}))
        CALL(p529());
    if (!any_of({one_word(), anyof(DOOR, BEACON, SHUTTER, PORTCULLIS, -1)}))
        return 0;
    if (any_of({isnear(DOOR, 0, 0), isnear(BEACON, 0, 0), isnear(SHUTTER, 0, 0), isnear(PORTCULLIS, 0, 0)})) {
        if (all_of({here() == HOARD_GATE, value[PENDULUM] <= PENDULUM_HANGING, value[FORCING_WARNING] == FORCING_WARNED_TWICE})) {
            say(0, FORCING_LAST_WARNING, 0);
            if (value[FORCING_LAST_WARNING] == FORCING_LAST_HEAVE)
                return end_turn();
            value[FORCING_WARNING] = 0;
            say(0, FORCED_TO_DEATH, 0);
            CALL(p154());
            return 0;
        }
        return say_end(FORCING_WARNING);
    }
    if (any_of({near(DOOR), near(BEACON), near(SHUTTER), near(PORTCULLIS)}))
        return say_end(WONT_BE_FORCED);
    CALL(p39());
    return 0;
}

// SMOTHER: the beacon's light, from the stair or its head.
[[nodiscard]] int p60()
{
    if (all_of({any_of({here() == BEACON_STAIR, here() == BEACON_HEAD}), value[BEACON_STAIR] == BEACON_STAIR_LIT})) {
        CALL(p147());
        return end_turn();
    }
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(UNLOCK, p873),
    HANDLER(PUSH, p691),
    HANDLER(PULL, p692),
    HANDLER(UNSEAL, p829),
    HANDLER(KINDLE, p689),
    HANDLER(FORCE, p520),
    HANDLER(SMOTHER, p60),
})
