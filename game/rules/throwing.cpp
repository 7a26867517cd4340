// Throwing: the throw itself, wherever the place sends what is thrown; the
// throw from the Pit Below into the Drowning Pool; and the weighted net.
#include <cassert>

#include "output.h"
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int throw_place() { return value[THROW_PLACE]; }

[[nodiscard]] int alt_form_variant() { return bitest(value[ARG2], ALT_FORM) ? 1 : 0; }

// Says the landing text a place handler chose; it always sets the place
// and the text together, so the text is a reference.
void say_throw_text(int flags, int qualifier)
{
    assert(typeword(THROW_TEXT) == REF);
    say(flags | SAY_VARIABLE, THROW_TEXT, qualifier);
}

// A spilt container leaves a mark where it lands, unless the Drift's sand
// soaks it up.
void spill_at_landing()
{
    if (!in_range(throw_place(), DRIFT_1, DRIFT_BORDER_10))
        bitmod(FLAG_SET, evar(THROW_PLACE), SPILL_MARK);
}

// A full container thrown arrives empty.
void empty_thrown_containers()
{
    if (all_of({anyof(CONTAINER119, -1), value[CONTAINER119] > VESSEL_EMPTY})) {
        value[CONTAINER119] = VESSEL_EMPTY;
        spill_at_landing();
    }
    if (all_of({anyof(CONTAINER136, -1), value[CONTAINER136] > VESSEL_EMPTY})) {
        if (value[CONTAINER136] == VESSEL_MASH) {
            value[CONTAINER136] = SKIN_FOULED;
            apport(CONTENT87, THROW_PLACE);
        } else {
            value[CONTAINER136] = VESSEL_EMPTY;
            spill_at_landing();
        }
    }
    if (all_of({anyof(CONTAINER123, -1), value[CONTAINER123] > VESSEL_EMPTY}))
        value[CONTAINER123] = VESSEL_EMPTY;
}

} // namespace

// A throw from the Pit Below into the Drowning Pool; the splash may knock
// the sphere in after it.
[[nodiscard]] int p846()
{
    if (bitest(value[ARG2], PROTECTED))
        return say_end_naming(WONT_THROW_THAT, ARG2);
    int landing = INTO_THE_POOL;
    // The splash may knock the sphere off the trough's lip after it.
    const int knocked = chance(10);
    if (all_of({knocked, location[SPHERE] == TROUGH_ROOM})) {
        landing = INTO_THE_POOL_WITH_SPHERE;
        apport(SPHERE, DROWNING_POOL);
        apport(GLINT, LIMBO);
    }
    say(SAY_NAMING, THROWN_AWAY, ARG2);
    say(SAY_KEEP_QUALIFIER, landing, alt_form_variant());
    apport(value[ARG2], DROWNING_POOL);
    if (landing == INTO_THE_POOL_WITH_SPHERE)
        say(0, SPHERE_GONE_TOO, 0);
    return end_turn();
}

// The throw: says where the thrown object lands (THROW_PLACE) and moves it
// there, with the goblet, the orb, the containers and the caged newt.
[[nodiscard]] int p878()
{
    if (anyof(NEWT, SALAMANDER, -1))
        return 0;
    if (all_of({value[THROW_TEXT] == 0, throw_place() == here()}))
        return 0;

    if (value[LANDING_FORM] == LANDING_AFTER_REPLY) {
        say(SAY_NAMING, THROWN_AWAY, ARG2);
        say_throw_text(SAY_KEEP_QUALIFIER, alt_form_variant());
    } else {
        say_throw_text(SAY_NAMING, ARG2);
    }
    apport(value[ARG2], THROW_PLACE);

    if (anyof(JADE_KEY, -1))
        value[JADE_KEY] = JADE_KEY_LOST;
    if (anyof(GOBLET, -1)) {
        apport(GOBLET, LIMBO);
        apport(BROKEN_GLASS, THROW_PLACE);
        if (throw_place() != LIMBO)
            return say_end(GOBLET_BREAKS_AWAY);
    }
    if (all_of({here() == LANDING, anyof(ORB, -1)})) {
        value[DRY_WELL] = DRY_WELL_WOKEN;
        value[TOAD] = TOAD_ROUSED;
        return say_end(ORB_WAKES_THE_SHAFT);
    }
    empty_thrown_containers();

    if (all_of({anyof(CAGE, -1), carried(NEWT)})) {
        apport(NEWT, THROW_PLACE);
        if (throw_place() != LIMBO) {
            if (here() == LANDING) {
                say(SAY_KEEP_QUALIFIER, NEWT_GOES_WITH_CAGE, 1);
            } else {
                say(0, BLANK_LINE, 0);
                say(SAY_KEEP_QUALIFIER, NEWT_GOES_WITH_CAGE, 0);
            }
        }
    } else {
        if (all_of({anyof(LAMP, -1), value[LAMP] == LAMP_LIT})) {
            value[LAMP] = LAMP_DARK;
            CALL(p487());
            if (!bitest(STATUS, LIGHT))
                CALL(p852(num(1)));
        }
        if (here() == LANDING)
            say(0, BLANK_LINE, 0);
    }
    return end_turn();
}

// The weighted net thrown or dropped: it spreads, and takes the pale shade
// when it is near.
[[nodiscard]] int p795()
{
    value[NET] = 0;
    if (all_of({anyof(THROW, -1), here() != TROUGH_ROOM, !near(SHADE)}))
        CALL(p878());
    say(0, NET_SPREADS, 0);
    apport(NET, HERE);
    if (here() == TROUGH_ROOM)
        CALL(p940());
    if (near(SHADE)) {
        apport(NET, LIMBO);
        apport(SHADE, LIMBO);
        if (bitest(STATUS, LIGHT))
            return say_end(NET_TAKES_THE_SHADE);
        glue_text();
        say(0, NET_TAKES_SOMETHING, 0);
    }
    return end_turn();
}

NO_HANDLERS
