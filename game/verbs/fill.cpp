// FILL and its clauses, and the emptying word with its clauses: vessels
// filled at a source or at the oil seep, the drinking horn filled from a
// vessel, and vessels tipped out.
#include "clauses.h"
#include "proc.h"
#include "procs.h"
#include "vessels.h"

namespace {

// The filling pair: the vessel held out, then what went in.
[[nodiscard]] int filled(int vessel, int variant)
{
    say(SAY_NAMING, VESSEL_HELD_OUT, vessel);
    return say_end_keep(VESSEL_FILLS, variant);
}

// A vessel that holds something already.
[[nodiscard]] int already_full(int vessel)
{
    say(SAY_NAMING, VESSEL_HELD_OUT, vessel);
    return say_end_naming(VESSEL_ALREADY_FULL, vessel);
}

// The first empty vessel carried, then the first lying here (0: none).
[[nodiscard]] int first_empty_vessel(int& was_carried)
{
    constexpr int ORDER[] = {CONTAINER136, CONTAINER119, CONTAINER123};
    for (int c : ORDER)
        if (all_of({carried(c), value[c] == VESSEL_EMPTY})) {
            was_carried = 1;
            return c;
        }
    for (int c : ORDER)
        if (all_of({lies_here(c), value[c] == VESSEL_EMPTY})) {
            was_carried = 0;
            return c;
        }
    return 0;
}

// Clause 1: FILL alone takes the first empty vessel carried as its object.
[[nodiscard]] int p309()
{
    if (!one_word())
        return 0;
    int was_carried = 0;
    const int c = first_empty_vessel(was_carried);
    if (c == 0)
        return 0;
    let_ref(CONTAINER, c);
    if (!was_carried)
        return say_end_naming(EMPTY_VESSEL_LIES_HERE, CONTAINER);
    value[STATUS] = 2;
    value[ARG2] = c;
    fake(2, c);
    CALL(p756());
    if (here() == BELLWEED_SHAFT)
        return say_end(WATER_OUT_OF_REACH);
    return 0;
}

// Clause 2: the harp.
[[nodiscard]] int p310()
{
    if (!all_of({named(HARP), near(HARP)}))
        return 0;
    if (at_source())
        return say_end(HARP_FULL_OF_WATER);
    return say_end_naming(NOTHING_TO_FILL_IT_WITH, HARP);
}

// Clause 3: the goblet cracks in water or oil.
[[nodiscard]] int p311()
{
    if (!all_of({named(GOBLET), near(GOBLET)}))
        return 0;
    if (any_of({at_source(), here() == OIL_SEEP})) {
        if (carried(GOBLET))
            value[LOAD] -= 1;
        apport(GOBLET, LIMBO);
        apport(BROKEN_GLASS, here());
        return say_end(GOBLET_CRACKS);
    }
    return say_end(GOBLET_NOT_FOR_FILLING);
}

// Clause 4: the flask.
[[nodiscard]] int p312()
{
    if (!named(CONTAINER123))
        return 0;
    if (!carried(CONTAINER123)) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    const int s = value[CONTAINER123];
    if (s < VESSEL_EMPTY)
        return say_end(FLASK_CLOSED_FOR_FILLING);
    if (s != VESSEL_EMPTY)
        return already_full(CONTAINER123);
    if (at_source()) {
        value[CONTAINER123] = VESSEL_WATER;
        return filled(CONTAINER123, FILLED_WITH_WATER);
    }
    if (here() == OIL_SEEP) {
        value[CONTAINER123] = VESSEL_OIL;
        return filled(CONTAINER123, FILLED_WITH_OIL);
    }
    if (any_of({bitest(evar(HERE), COUNTDOWN), here() == DROWNING_POOL}))
        return say_end(NOT_SENSIBLE);
    return say_end_naming(NOTHING_TO_FILL_IT_WITH, CONTAINER123);
}

// Clause 5: the jug.
[[nodiscard]] int p313()
{
    if (!named(CONTAINER119))
        return 0;
    if (!carried(CONTAINER119)) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    if (value[CONTAINER119] != VESSEL_EMPTY)
        return already_full(CONTAINER119);
    if (at_source()) {
        value[CONTAINER119] = VESSEL_WATER;
        return filled(CONTAINER119, FILLED_WITH_WATER);
    }
    if (here() == OIL_SEEP) {
        value[CONTAINER119] = VESSEL_OIL;
        return filled(CONTAINER119, FILLED_WITH_OIL);
    }
    return say_end_naming(NOTHING_TO_FILL_IT_WITH, CONTAINER119);
}

// Clause 6: the waterskin, which takes water only, and is rinsed first when
// mash has fouled it.
[[nodiscard]] int p314()
{
    if (!named(CONTAINER136))
        return 0;
    if (!carried(CONTAINER136)) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    const int s = value[CONTAINER136];
    if (!any_of({s == VESSEL_EMPTY, s == VESSEL_SHUT, s > VESSEL_MASH}))
        return already_full(CONTAINER136);
    if (at_source()) {
        if (s == VESSEL_SHUT) {
            if (here() == DEPOSIT_PLACE)
                return say_end(SKIN_TOO_FOUL_FOR_SPRING);
            say(0, SKIN_RINSED, 0);
            say(0, BLANK_LINE, 0);
            value[CONTAINER136] = VESSEL_EMPTY;
        }
        value[CONTAINER136] = VESSEL_WATER;
        return filled(CONTAINER136, FILLED_WITH_WATER);
    }
    if (here() == OIL_SEEP)
        return say_end(SKIN_NO_PLACE_FOR_OIL);
    return say_end_naming(NOTHING_TO_FILL_IT_WITH, CONTAINER136);
}

// Clause 7: the drinking horn, dipped at a source or filled from a vessel
// of water.
[[nodiscard]] int p315()
{
    if (!named(DRINKING_HORN))
        return 0;
    if (!near(DRINKING_HORN)) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    if (at_source()) {
        if (carried(DRINKING_HORN)) {
            if (here() == DEEP_JUNCTION)
                return say_end_naming(HORN_WONT_REACH, DRINKING_HORN);
            value[DRINKING_HORN] = DRINKING_HORN_FULL;
            return say_end_keep(HORN_FILLED, 0);
        }
        CALL(p321(num(0)));
        if (value[CONTAINER] == 0)
            return say_end_naming(LYING_HERE_NOT_HELD, DRINKING_HORN);
    } else {
        CALL(p321(num(0)));
    }
    const int c = value[CONTAINER];
    if (c == CONTAINER136) {
        // The skin gives the horn a share of its water at a time.
        const int s = value[CONTAINER136];
        value[CONTAINER136] = s == VESSEL_WATER ? 7 : s == 9 ? VESSEL_EMPTY : s + 1;
        value[DRINKING_HORN] = DRINKING_HORN_FULL;
        return say_end_keep(HORN_FILLED, 1);
    }
    if (c != 0) {
        value[c] = VESSEL_EMPTY;
        bitmod(FLAG_SET, evar(HERE), SPILL_MARK);
        return say_end_naming(HORN_FILLED_FROM_VESSEL, CONTAINER);
    }
    if (all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MEAD})) {
        value[QUESTION] = Q_VERB796;
        return say_end(ASK_MEAD_IN_HORN);
    }
    if (here() == BELLWEED_SHAFT)
        return say_end(WATER_OUT_OF_REACH);
    return say_end_naming(NOTHING_TO_FILL_IT_WITH, DRINKING_HORN);
}

// Clause 8: anything else that is here.
[[nodiscard]] int p316()
{
    if (!all_of({two_words(), is_object(value[ARG2])}))
        return 0;
    if (near(value[ARG2]))
        return say_end(CANT_FILL_THAT);
    return 0;
}

// FILL: its clauses in order.
[[nodiscard]] int p308() { return run_clauses({p309, p310, p311, p312, p313, p314, p315, p316}); }

// Emptying, clause 1: a vessel or the like not in hand.
[[nodiscard]] int p262()
{
    if (!anyof(CONTAINER119, CONTAINER123, DRINKING_HORN, FIREPOT, CONTAINER136, SPORE_PACKET, -1))
        return 0;
    if (carried(value[ARG2]))
        return 0;
    return say_end_naming(NOT_CARRYING, ARG2);
}

// Clause 2: the drinking horn.
[[nodiscard]] int p263()
{
    if (!named(DRINKING_HORN))
        return 0;
    if (value[DRINKING_HORN] > 0) {
        value[DRINKING_HORN] = 0;
        return say_end_keep(HORN_EMPTIES, 0);
    }
    return say_end_naming(CONTAINER_ALREADY_EMPTY, DRINKING_HORN);
}

[[nodiscard]] int pour_out(int vessel)
{
    let_ref(CONTAINER, vessel);
    CALL(p268());
    return 0;
}

// Clause 3: the jug.
[[nodiscard]] int p264()
{
    if (!named(CONTAINER119))
        return 0;
    return pour_out(CONTAINER119);
}

// Clause 4: the waterskin.
[[nodiscard]] int p265()
{
    if (!named(CONTAINER136))
        return 0;
    return pour_out(CONTAINER136);
}

// Clause 5: the flask, which must be opened first.
[[nodiscard]] int p266()
{
    if (!named(CONTAINER123))
        return 0;
    if (value[CONTAINER123] < VESSEL_EMPTY) {
        CALL(call_handler(OPEN));
        return end_turn();
    }
    return pour_out(CONTAINER123);
}

// Clause 6: the spore packet is opened, the firepot refused, anything else
// cannot be emptied.
[[nodiscard]] int p267()
{
    if (named(SPORE_PACKET)) {
        CALL(call_handler(OPEN));
        return end_turn();
    }
    if (named(FIREPOT))
        return say_end(FIREPOT_STAYS_SEALED);
    if (two_words())
        return say_end(CANT_DO_THAT);
    return 0;
}

// The emptying word: its clauses in order.
[[nodiscard]] int p261() { return run_clauses({p262, p263, p264, p265, p266, p267}); }

} // namespace

HANDLERS({
    HANDLER(FILL, p308),
    HANDLER(EMPTY_WORD, p261),
})
