// TAKE and its clauses, the alias PICK (which keeps its own word for the
// texts that name the verb) and LIFT.
#include "clauses.h"
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "vessels.h"

namespace {

[[nodiscard]] int carried_in(int container, int state) { return all_of({carried(container), value[container] == state}); }
[[nodiscard]] int lying_in(int container, int state) { return all_of({lies_here(container), value[container] == state}); }

// A new object fits while the load is below capacity; a weightless one
// always does.
[[nodiscard]] int load_allows(int object)
{
    return any_of({value[LOAD] < value[CAPACITY], bitest(object, WEIGHTLESS)});
}

// Takes a liquid named in the command as the container that holds it, so
// that the later clauses take the container.
void liquid_as_container(int liquid, int container)
{
    let_ref(OBJ_LOOP, container);
    rewrite_word(liquid, container);
}

// Clause 1: TAKE INVENTORY lists, TAKE DRINK drinks, as the word alone would.
[[nodiscard]] int p366()
{
    if (anyof(DRINK, INVENTORY, -1)) {
        value[STATUS] = 1;
        CALL(call_handler(value[ARG2]));
    }
    return 0;
}

// Clause 2: groping for things in the dark.
[[nodiscard]] int p367()
{
    if (bitest(STATUS, LIGHT))
        return 0;
    if (all_of({anyof(DARKLING, -1), near(DARKLING)}))
        return say_end(DARKLING_IN_THE_DARK);
    CALL(p394());
    return 0;
}

// Clause 3: water, from a source into an empty vessel, or the vessel that
// holds it here.
[[nodiscard]] int p368()
{
    if (!anyof(LIQUID120, -1))
        return 0;
    if (value[HERE] == BELLWEED_SHAFT)
        return say_end(WATER_OUT_OF_REACH);
    if (at_source()) {
        if (carried(DRINKING_HORN)) {
            value[DRINKING_HORN] = DRINKING_HORN_FULL;
            return say_end_keep(HORN_FILLED, 0);
        }
        if (!any_of({carried(CONTAINER119), carried(CONTAINER123), carried(CONTAINER136)}))
            return say_end_naming(NOTHING_TO_CARRY_IT_IN, LIQUID120);
        const int skin = value[CONTAINER136];
        if (all_of({carried(CONTAINER136), any_of({skin == 2, skin == 1, skin > 6})}))
            let_ref(OBJ_LOOP, CONTAINER136);
        else if (carried_in(CONTAINER119, 2))
            let_ref(OBJ_LOOP, CONTAINER119);
        else if (carried_in(CONTAINER123, 2))
            let_ref(OBJ_LOOP, CONTAINER123);
        else
            return say_end(NOTHING_EMPTY_TO_FILL);
        if (all_of({value[OBJ_LOOP] == CONTAINER136, skin == 1})) {
            if (value[HERE] == DEPOSIT_PLACE)
                return say_end(SKIN_TOO_FOUL_FOR_SPRING);
            say(0, SKIN_RINSED, 0);
            say(0, BLANK_LINE, 0);
        }
        value[value[OBJ_LOOP]] = VESSEL_WATER;
        say(SAY_NAMING, VESSEL_HELD_OUT, OBJ_LOOP);
        return say_end_keep(VESSEL_FILLS, 3);
    }
    const int skin = value[CONTAINER136];
    if (lying_in(CONTAINER123, 3))
        liquid_as_container(LIQUID120, CONTAINER123);
    else if (lying_in(CONTAINER119, 3))
        liquid_as_container(LIQUID120, CONTAINER119);
    else if (all_of({lies_here(CONTAINER136), any_of({skin == 3, skin > 6})}))
        liquid_as_container(LIQUID120, CONTAINER136);
    return 0;
}

// Clause 4: rock oil, from the seep into an empty jug or flask, or the
// vessel that holds it.
[[nodiscard]] int p369()
{
    if (!anyof(LIQUID121, -1))
        return 0;
    if (lies_here(LIQUID121)) {
        if (!any_of({carried(CONTAINER119), carried(CONTAINER123)})) {
            if (any_of({carried_in(CONTAINER136, 2), carried_in(CONTAINER136, 1)}))
                return say_end(SKIN_NO_PLACE_FOR_OIL);
            return say_end_naming(NOTHING_TO_CARRY_IT_IN, LIQUID121);
        }
        for (int vessel : {CONTAINER119, CONTAINER123}) {
            if (carried_in(vessel, 2)) {
                value[vessel] = VESSEL_OIL;
                say(SAY_NAMING, VESSEL_HELD_OUT, vessel);
                return say_end_keep(VESSEL_FILLS, 4);
            }
        }
        return say_end(NOTHING_EMPTY_TO_FILL);
    }
    if (all_of({near(CONTAINER119), value[CONTAINER119] == VESSEL_OIL}))
        liquid_as_container(LIQUID121, CONTAINER119);
    else if (all_of({near(CONTAINER123), value[CONTAINER123] == VESSEL_OIL}))
        liquid_as_container(LIQUID121, CONTAINER123);
    return 0;
}

// The rows of clause 5 that say their refusal here.
[[nodiscard]] int take_coffer()
{
    if (all_of({value[HERE] == HOT_CAVE, lies_here(COFFER), value[COFFER] != COFFER_OPEN}))
        return say_end(COFFER_TOO_HOT);
    return 0;
}

[[nodiscard]] int take_hermit()
{
    if (lies_here(HERMIT))
        return say_end(HERMIT_WONT_BE_CARRIED);
    return 0;
}

[[nodiscard]] int take_cairn()
{
    if (near(CAIRN))
        return say_end(CAIRN_TOO_BIG);
    if (value[HERE] == CROSSROAD_DEAD_END)
        return say_end(CANT_DO_THAT);
    return 0;
}

// The objects that have taking rules of their own, in the order they are
// tried: the first one named decides, and its rule either ends the turn or
// leaves the object to the general take.
struct TakeRow {
    int object;
    Clause take;
};
constexpr TakeRow TAKE_ROWS[] = {
    {NEWT, p373},       {CAGE, p374},        {COFFER, take_coffer}, {SALAMANDER, p372},
    {SWORD, p381},      {JADE_TABLET, p377}, {RAGS, p375},          {SPHERE, p376},
    {GLOW_PEARL, p379}, {HERMIT, take_hermit}, {CAIRN, take_cairn},
};

// Clause 5: the one-word default, and the objects with rules of their own.
[[nodiscard]] int p370()
{
    default_to(DEFAULT_OBJECT, value[HERE], PORTABLE);
    if (anyof(NET, -1))
        value[NET] = 0;
    for (const TakeRow& row : TAKE_ROWS) {
        if (anyof(row.object, -1)) {
            CALL(row.take());
            return 0;
        }
    }
    return 0;
}

// Mash taken by hand: what does not drip away ends smeared on the first
// carried thing not smeared yet.
[[nodiscard]] int mash_by_hand()
{
    if (any_of({carried_in(CONTAINER136, 2), carried_in(CONTAINER136, 1)})) {
        apport(CONTENT87, OFFSTAGE);
        value[CONTAINER136] = VESSEL_MASH;
        return say_end(MASH_INTO_SKIN);
    }
    if (carried(CONTAINER136))
        return say_end(SKIN_NOT_EMPTY_FOR_MASH);
    if (!bitest(GREAT_BELLWEED, SEEN))
        return say_end(NO_USE_FOR_MASH);
    say(0, MASH_BY_HAND, 0);
    constexpr int smearable[] = {RUBY_RING, LETTER, DRINKING_HORN, GOBLET, MIRROR};
    for (int i = 0; i < 5; ++i) {
        const int thing = smearable[i];
        if (all_of({carried(thing), !bitest(thing, EVENT_MARK2)})) {
            bitmod(FLAG_SET, thing, EVENT_MARK2);
            return say_end_keep(MASH_SMEARED_ON, i);
        }
    }
    for (int thing : {RUBY_RING, LETTER, DRINKING_HORN, GOBLET}) {
        if (carried(thing))
            return say_end_naming(MASH_SMEARED_AGAIN, thing);
    }
    return say_end(BLANK_LINE);
}

// Clause 6: the general take.
[[nodiscard]] int p371()
{
    const int object = value[ARG2];
    if (any_of({one_word(), !is_object(object)}))
        return 0;
    if (carried(object))
        return say_end_naming(ALREADY_HAVE, ARG2);
    if (!near(object)) {
        CALL(p39());
        return 0;
    }
    if (anyof(CONTENT87, -1)) {
        CALL(mash_by_hand());
        return 0;
    }
    if (!bitest(object, PORTABLE))
        return say_end(CANT_DO_THAT_WITH_IT);
    if (all_of({anyof(TELEPORTER, -1), value[TELEPORTER] != TELEPORTER_IDLE}))
        return say_end(SKYSTONE_SLIDES_AWAY);
    if (all_of({anyof(PHIAL, -1), value[PHIAL] == 0})) {
        apport(PHIAL, CARRIED);
        say(SAY_NAMING, PHIAL_WEIGHS_NOTHING, PHIAL);
        value[PHIAL] = PHIAL_TAKEN;
        return end_turn();
    }
    if (!load_allows(object)) {
        say(0, NO_ROOM, 0);
        flush_command();
        return end_turn();
    }
    if (anyof(OPEN_PACKET, -1))
        value[OPEN_PACKET] = 0;
    apport(object, CARRIED);
    CALL(p670());
    say(SAY_NAMING, VERB_DONE, ARG1);
    if (all_of({anyof(ROPE, -1), value[ROPE] == 0, !bitest(ROPE, SEEN)})) {
        say(SAY_NAMING, DONE_TO_OBJECT, FORK);
    } else {
        const int fetched = all_of({value[PHASE] == PH_FINAL, object == value[FETCHED_OBJ]});
        value[DONE_TO_OBJECT] = fetched ? (object == GAPING_MUSSEL ? 2 : 1) : 0;
        say(SAY_NAMING, DONE_TO_OBJECT, ARG2);
        value[DONE_TO_OBJECT] = 0;
    }
    if (all_of({anyof(FORK, ROPE, -1), any_of({value[HERE] == FINAL_PLACE, value[HERE] == HERMITS_FIRE})}))
        bitmod(FLAG_SET, object, SEEN);
    if (all_of({anyof(GAPING_MUSSEL, -1), value[PHASE] == PH_FINAL, value[GAPING_MUSSEL] == 0})) {
        say(0, MUSSEL_FETCHED, 0);
        value[GAPING_MUSSEL] = GAPING_MUSSEL_SEARCHED;
    }
    return end_turn();
}

// TAKE: its clauses in order.
[[nodiscard]] int p365() { return run_clauses({p366, p367, p368, p369, p370, p371}); }

// PICK: all of TAKE, with its own word kept.
[[nodiscard]] int p630()
{
    CALL(call_handler(TAKE));
    return 0;
}

// LIFT: takes, except the great gate, which it tries to lift open.
[[nodiscard]] int p530()
{
    if (!anyof(GREAT_GATE, -1)) {
        CALL(call_handler(TAKE));
        return 0;
    }
    if (!near(GREAT_GATE))
        return 0;
    if (value[GREAT_GATE] == GREAT_GATE_OPEN)
        return say_end_naming(ALREADY_OPEN, GREAT_GATE);
    say(SAY_NAMING, GATE_WONT_LIFT, ARG1);
    return say_end(value[PHASE] > PH_PLAY ? GATE_HOLDS_FAST : BLANK_LINE);
}

} // namespace

HANDLERS({
    HANDLER(TAKE, p365),
    HANDLER(PICK, p630),
    HANDLER(LIFT, p530),
})
