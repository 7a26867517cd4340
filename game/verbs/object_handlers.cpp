// The objects with handlers of their own, run when a command begins with
// them: rock oil used on things, water and the honeycomb, the bellweed, the
// wisp, the trapdoor and the spore packet.
#include "proc.h"
#include "procs.h"

namespace {

// Rock oil on another thing. The other thing is the second word, or the
// first when the oil was named second.
[[nodiscard]] int p633()
{
    CALL(p320(num(0)));
    if (all_of({value[CONTAINER] == 0, here() != OIL_SEEP})) {
        say(SAY_NAMING, NOT_CARRYING, LIQUID121);
        if (carried(FIREPOT)) {
            glue_text();
            say(0, FIREPOT_HOLDS_PITCH, 0);
        }
        return end_turn();
    }
    if (all_of({two_words(), value[ARG1] == LIQUID121, !near(value[ARG2])})) {
        CALL(p39());
        return 0;
    }
    if (one_word()) {
        // The next one-word reply names what the oil is for.
        bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
        CALL(p39());
        return 0;
    }
    if (all_of({anyof(BEACON, SHUTTER, PORTCULLIS, -1), any_of({near(BEACON), near(SHUTTER), near(PORTCULLIS)})}))
        return say_end(OIL_NO_HELP_ON_IRON);
    if (anyof(BELLWEED, -1)) {
        let(QUIET_POUR, 1);
        CALL(p218());
        return say_end(OIL_ON_BELLWEED);
    }
    if (anyof(GREAT_BELLWEED, -1))
        return say_end(CANT_DO_THAT);
    if (anyof(SLUICE_GATE, -1)) {
        if (all_of({here() == SLUICES_3, have(JADE_KEY, 0, 1)}))
            return say_end_naming(NO_NEED_WITH_THE_KEY, LIQUID121);
        if (any_of({here() == SLUICE, here() == SLUICES_3}))
            return say_end(OIL_OFF_SLUICE_GATE);
    }
    if (anyof(TROUGH, -1)) {
        let(QUIET_POUR, 1);
        CALL(p218());
        value[TROUGH] = TROUGH_ALIGHT;
        return say_end(OIL_IN_TROUGH);
    }
    int variant = 0;
    if (anyof(SPEAR, -1))
        variant = 3;
    else if (anyof(SWORD, -1))
        variant = value[SWORD] == 0 ? 1 : 2;
    else if (anyof(KEYS, -1))
        variant = 4;
    set(TO_TEXT, OILED_THING, FROM_CONSTANT, variant);
    return say_end_naming(OILED_THING, value[ARG1] == LIQUID121 ? ARG2 : ARG1);
}

// Water with the honeycomb: the honeycomb will not be washed.
[[nodiscard]] int p901()
{
    if (!anyof(HONEYCOMB, -1))
        return 0;
    if (any_of({lies_here(CAIRN), carried(HONEYCOMB), bitest(HONEYCOMB, EVENT_MARK)}))
        return say_end(HONEYCOMB_KEPT_DRY);
    return 0;
}

// The bellweed: thrown at with the net, watered with the honeycomb's
// water, or nothing.
[[nodiscard]] int p677()
{
    if (anyof(NET, -1)) {
        CALL(call_handler(THROW));
        return 0;
    }
    if (anyof(HONEYCOMB, -1)) {
        CALL(call_handler(LIQUID120));
        return 0;
    }
    if (two_words())
        return say_end(BELLWEED_UNMOVED);
    return 0;
}

// The wisp.
[[nodiscard]] int p390() { return say_end_keep(WISP_OR_TELEPORT, 0); }

// The trapdoor, where there is one to see.
[[nodiscard]] int p171()
{
    if (any_of({here() == SLAB_ROOM, here() == CHUTES_10, here() == BREWHOUSE_17}))
        return say_end(TRAPDOOR_STAYS_SHUT);
    CALL(p39());
    return 0;
}

// The spore packet: what it is for, by what is at hand.
[[nodiscard]] int p661()
{
    if (all_of({any_of({anyof(HONEYCOMB, -1), one_word()}), bitest(HONEYCOMB, EVENT_MARK)}))
        return say_end_keep(SPORE_MEAL_WHAT_FOR, 0);
    if (near(SPORE_PACKET))
        return say_end_as(SAY_KEEP_QUALIFIER | SAY_QUALIFIER_VARIABLE, SPORE_MEAL_WHAT_FOR, STATUS);
    if (any_of({near(CONTENT87), isnear(CONTAINER136, 0, 6)}))
        return say_end_keep(NO_SPORE_MEAL_HERE, 0);
    return say_end_keep(NO_SPORE_MEAL_HERE, 1);
}

} // namespace

HANDLERS({
    HANDLER(BELLWEED, p677),
    HANDLER(WISP, p390),
    HANDLER(TRAPDOOR, p171),
    HANDLER(LIQUID120, p901),
    HANDLER(LIQUID121, p633),
    HANDLER(SPORE_PACKET, p661),
})
