// THROW and its clauses: weapons at creatures, liquids poured, food thrown
// to whoever wants it, the net and the firepot, then the throw itself, or a
// plain drop where the place gives a throw nowhere to go.
#include "clauses.h"
#include "proc.h"
#include "procs.h"
#include "vessels.h"

namespace {

// Clause 1: a weapon thrown at a creature, when the player can see.
[[nodiscard]] int p837()
{
    if (all_of({anyof(SPEAR, SWORD, DIRK, -1), bitest(STATUS, LIGHT)}))
        CALL(p910());
    return 0;
}

// Clauses 2 to 4: a liquid thrown is poured out of its vessel.
[[nodiscard]] int p838()
{
    if (!anyof(LIQUID120, -1))
        return 0;
    CALL(p321(num(1)));
    CALL(p218());
    return 0;
}

// Clause 3: rock oil thrown is poured out of its vessel.
[[nodiscard]] int p839()
{
    if (!anyof(LIQUID121, -1))
        return 0;
    CALL(p320(num(1)));
    CALL(p218());
    return 0;
}

// Clause 4: mead thrown is poured out of the skin.
[[nodiscard]] int p840()
{
    if (!anyof(LIQUID122, -1))
        return 0;
    if (all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MEAD})) {
        let_ref(CONTAINER, CONTAINER136);
        CALL(p218());
        return 0;
    }
    return say_end_naming(NOT_CARRYING, LIQUID122);
}

// Clause 5: mash does not throw.
[[nodiscard]] int p841()
{
    if (!anyof(CONTENT87, -1))
        return 0;
    if (all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MASH}))
        return say_end(MASH_WONT_THROW);
    CALL(p625(ref(CONTENT87)));
    return 0;
}

// Clause 6: dried meat thrown to whoever is there to catch it.
[[nodiscard]] int p842()
{
    if (!all_of({anyof(DRIED_MEAT, -1), carried(DRIED_MEAT)}))
        return 0;
    if (near(HAG))
        return say_end(HAG_SCORNS_MEAT);
    if (near(BAND)) {
        apport(DRIED_MEAT, value[HERE]);
        bitmod(FLAG_SET, BAND, EVENT_MARK2);
        return say_end(MURKLINGS_ANGERED);
    }
    if (near(SALAMANDER)) {
        apport(DRIED_MEAT, OFFSTAGE);
        value[SALAMANDER] = SALAMANDER_CONTENT;
        if (value[SPEAR] == SPEAR_AT_SALAMANDER)
            value[SPEAR] = 0;
        return say_end(SALAMANDER_WAKES_FOR_MEAT);
    }
    if (near(VAT_WORM)) {
        say(0, WORM_TAKES_MEAT, 0);
        apport(DRIED_MEAT, OFFSTAGE);
        if (count_of(VAT_WORM) > 1)
            return say_end(WORM_SINKS_BACK);
        return end_turn();
    }
    return 0;
}

// Clauses 7 and 8: the net and the firepot have rules of their own.
[[nodiscard]] int p843()
{
    if (all_of({anyof(NET, -1), carried(NET)}))
        CALL(p795());
    return 0;
}

// Clause 8: the firepot thrown.
[[nodiscard]] int p844()
{
    if (all_of({anyof(FIREPOT, -1), carried(FIREPOT)}))
        CALL(p73());
    return 0;
}

// A container thrown where it cannot fly lands at the player's feet and
// spills what it held.
[[nodiscard]] int spill_container(int container)
{
    apport(container, value[HERE]);
    say(SAY_NAMING, VERB_DONE, ARG1);
    let_var(CONTENTS, container);
    const int held = value[container];
    if (held > 2) {
        if (held == 6) {
            value[CONTAINER136] = SKIN_FOULED;
            apport(CONTENT87, value[HERE]);
        } else {
            value[container] = VESSEL_EMPTY;
            if (!in_range(value[HERE], DRIFT_1, DRIFT_BORDER_10)) // the sand keeps no mark
                bitmod(FLAG_SET, value[HERE], SPILL_MARK);
        }
        if (bitest(STATUS, LIGHT)) {
            say(SAY_NAMING, THE_NAMED_OBJECT, ARG2);
            return say_end_naming(SPILT_CONTENTS, CONTENTS);
        }
    }
    return say_end_naming(DONE_TO_OBJECT, ARG2);
}

// Clause 9: the throw, or what happens instead.
[[nodiscard]] int p845()
{
    const int object = value[ARG2];
    const int carried_object = all_of({two_words(), is_object(object), carried(object)});
    if (all_of({carried_object, value[THROW_PLACE] != value[HERE]})) {
        CALL(p127());
        CALL(p878());
    }
    // A container that is not carried goes to DROP, which refuses it.
    if (all_of({carried_object, is_vessel(object)})) {
        CALL(spill_container(object));
        return 0;
    }
    CALL(call_handler(DROP));
    return 0;
}

// THROW: its clauses in order.
[[nodiscard]] int p836() { return run_clauses({p837, p838, p839, p840, p841, p842, p843, p844, p845}); }

} // namespace

HANDLERS({
    HANDLER(THROW, p836),
})
