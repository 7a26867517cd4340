// FEED, eating and biting, the crossing word (also said to creatures) and
// GIVE.
#include "clauses.h"
#include "proc.h"
#include "procs.h"
#include "vessels.h"

namespace {

[[nodiscard]] int in_list(int x, std::initializer_list<int> list)
{
    int found = 0;
    for (int y : list)
        found = found | (x == y);
    return found;
}

// FEED, clause 1: the creatures that can be fed, or that refuse.
[[nodiscard]] int p302()
{
    default_to(DEFAULT_OBJECT, here(), CREATURE);
    if (!anyof(SALAMANDER, HAG, NEWT, TOAD, BAND, SLOTH, WARDEN, SHADE, HERMIT, GREAT_BELLWEED, -1))
        return 0;
    const int target = value[ARG2];
    if (!near(target)) {
        CALL(p39());
        return 0;
    }
    switch (target) {
    case SALAMANDER:
        if (!near(DRIED_MEAT))
            return say_end_naming(NOTHING_IT_WILL_EAT, SALAMANDER);
        value[SALAMANDER] = SALAMANDER_CONTENT;
        apport(DRIED_MEAT, OFFSTAGE);
        if (value[SPEAR] == SPEAR_AT_SALAMANDER)
            value[SPEAR] = 0;
        return say_end(SALAMANDER_WAKES_FOR_MEAT);
    case HAG:
        return say_end(HAG_SCORNS_MEAT);
    case TOAD:
        if (!carried(NEWT))
            return say_end_naming(NOTHING_IT_WILL_EAT, TOAD);
        CALL(p945());
        return say_end(TOAD_SWALLOWS_NEWT);
    case BAND:
        if (value[PHASE] > PH_DEPOSITED)
            return say_end(CANT_DO_THAT);
        bitmod(FLAG_SET, BAND, EVENT_MARK2);
        return say_end(MURKLINGS_ANGERED);
    case NEWT:
        CALL(p305());
        return 0;
    case SLOTH:
        if (value[SLOTH] == SLOTH_ASLEEP)
            return say_end_naming(NOTHING_IT_WILL_EAT, SLOTH);
        return say_end(TAKES_NO_NOTICE);
    case WARDEN:
        if (value[WARDEN] < WARDEN_FROZEN)
            return say_end(WARDEN_WONT_EAT);
        return say_end(TAKES_NO_NOTICE);
    case SHADE:
        return say_end(SHADE_HUNGERS_FOR_OTHER);
    default:
        break;
    }
    if (all_of({target == GREAT_BELLWEED, any_of({here() == BELLWEED_SHAFT, here() == BELLWEED_PIT})})) {
        CALL(p304());
        return 0;
    }
    if (target == HERMIT)
        CALL(p306());
    CALL(p39());
    return 0;
}

// FEED, clause 2: anything else here.
[[nodiscard]] int p303()
{
    if (one_word())
        return 0;
    const int target = value[ARG2];
    const int at_hand = is_object(target) ? near(target) : 0;
    if (at_hand)
        return say_end(CANT_DO_THAT);
    CALL(p39());
    return 0;
}

// FEED: its clauses in order.
[[nodiscard]] int p301() { return run_clauses({p302, p303}); }

// Both ways of eating are refused while the silver teeth are in.
[[nodiscard]] int teeth_in() { return all_of({carried(SILVER_TEETH), value[SILVER_TEETH] == WEARABLE_WORN}); }

// Eating, clause 1: what can be eaten, and what cannot.
[[nodiscard]] int p259()
{
    if (all_of({named(EAT), named(DRAWBRIDGE)}))
        CALL(call_handler(BITE));
    if (all_of({near(DRIED_MEAT), any_of({named(DRIED_MEAT), one_word()})})) {
        if (teeth_in())
            return say_end(TEETH_IN_THE_WAY);
        apport(DRIED_MEAT, OFFSTAGE);
        return say_end(DRINK_DEEP);
    }
    if (all_of({near(WYVERN_EGG), named(WYVERN_EGG)}))
        return say_end(EGG_NOT_FOR_EATING);
    if (all_of({near(MUSHROOM), any_of({named(MUSHROOM), one_word()})})) {
        if (teeth_in())
            return say_end(TEETH_IN_THE_WAY);
        // The mushroom's strength lasts until the event timer counts it out.
        value[BOOST_TIMER] = 28 + irand(6) + value[TIMER_SPAN];
        value[CAPACITY] += 6;
        bitmod(FLAG_CLEAR, RUNE_ROOM, HINTABLE);
        value[MUSHROOM] = MUSHROOM_EATEN;
        apport(MUSHROOM, LIMBO);
        return say_end(MUSHROOM);
    }
    if (named(CONTENT87)) {
        CALL(p126(num(0)));
        return say_end(MASH_NOT_FOR_DRINKING);
    }
    if (one_word())
        return say_end(NOTHING_TO_EAT);
    if (any_of({is_creature(value[ARG2]), anyof(BELLWEED, GREAT_BELLWEED, -1)}))
        return say_end(WANTS_NOTHING_OF_IT);
    return 0;
}

// Eating, clause 2: anything else at hand, or scenery.
[[nodiscard]] int p260()
{
    const int target = value[ARG2];
    if (!is_object(target))
        return 0;
    if (any_of({near(target), bitest(QUESTION, SCENERY)}))
        return say_end(NOT_SENSIBLE);
    return 0;
}

// Eating: its clauses in order.
[[nodiscard]] int p258() { return run_clauses({p259, p260}); }

// Where the cable runs; the hills where the mist lies and the ring where the
// cloud does; the bellweed's wide places.
constexpr Span CABLE_PLACES[] = {{CHAIN_HOLE, UPPER_CHAIN_HOLE}};
constexpr Span MIST_HILLS[] = {{WHINMOOR_1, LOST_HUB}};
constexpr Span CLOUD_RING[] = {{HENGE, 553}};
constexpr Span BELLWEED_WIDE[] = {{444, 444}, {BLACK_MERE_15, BLACK_MERE_15}};
// The far end of the drawbridge, whose state follows the bridge's.
constexpr int DRAWBRIDGE_FAR_END[] = {FOLD_BRIDGE};

// The biting word: the silver teeth bite what nothing else can.
[[nodiscard]] int p128()
{
    if (all_of({one_word(), near(DRAWBRIDGE)})) {
        bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
        return say_end(DO_THAT_TO_WHAT);
    }
    if (all_of({here_within_any(CABLE_PLACES), named(CABLE)}))
        return say_end(CABLE_TOO_TOUGH_TO_BITE);
    if (named(GREAT_BELLWEED)) {
        if (any_of({near(GREAT_BELLWEED), near(BELLWEED), here_within_any(BELLWEED_WIDE)}))
            return say_end(BELLWEED_TOO_BITTER);
        if (any_of({near(BELLWEED_CAP), near(ROOT_HOLE)}))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
    }
    if (all_of({carried(SILVER_TEETH), value[SILVER_TEETH] > WEARABLE_HELD})) {
        if (any_of({all_of({named(MIST), here_within_any(MIST_HILLS)}), all_of({named(CLOUD), here_within_any(CLOUD_RING)})}))
            return say_end(TEETH_BITE_AIR);
        if (all_of({named(DRAWBRIDGE), near(DRAWBRIDGE), value[DRAWBRIDGE] == 0})) {
            value[DRAWBRIDGE] = DRAWBRIDGE_LOWERED;
            value[DRAWBRIDGE_FAR_END[0]] = DRAWBRIDGE_LOWERED;
            bitmod(FLAG_SET, DRAWBRIDGE, TWO_SIDED);
            bitmod(FLAG_CLEAR, SILVER_TEETH, WEIGHTLESS);
            bitmod(FLAG_CLEAR, evar(HERE), HINTABLE);
            value[SILVER_TEETH] = WEARABLE_HELD;
            return say_end(TEETH_BRING_DOWN_BRIDGE);
        }
        const int target = value[ARG2];
        if (all_of({is_creature(target), is_object(target) ? near(target) : 0}))
            return say_end(TEETH_SCARE_CREATURE);
        return say_end(CANT_DO_THAT);
    }
    if (all_of({named(DRAWBRIDGE), near(DRAWBRIDGE)}))
        return say_end(BRIDGE_TOO_HARD_TO_BITE);
    if (named(BITE))
        CALL(call_handler(EAT));
    return 0;
}

// The crossing word: the place's own crossings first, then words to a
// creature. Every path answers, as the start place relies on.
struct Crossing {
    Span places[7];
    int word1, word2;
    int text;
};
constexpr Crossing CROSSINGS[] = {
    {{{START_PLACE, START_PLACE}, {CROSSING, CLIFF_FOOT}, {RATTLING_WAYS_3, RATTLING_WAYS_3}, {508, 508},
      {HOLDING_ROOM, INNER_HOLDING_ROOM}}, STREAM, STREAM, STREAM_NOT_WORTH_CROSSING},
    {{{START_PLACE, START_PLACE}, {HOLLOW_WAY, HOLLOW_WAY}, {PEAT_CUTTINGS, MOORS_EDGE_3},
      {MOOR_GATE_APPROACH_1, MOOR_GATE_APPROACH_2}}, HOLLOW_WAY, HOLLOW_WAY, HOLLOW_NEEDS_NO_CROSSING},
    {{{START_PLACE, HEATH_GATE}, {SLUICE_HEAD, SLUICE}}, START_PLACE, SLUICE_HEAD, TRACK_NEEDS_NO_CROSSING},
    {{{STONEFOLD_12, STONEFOLD_13}}, STREAM, STREAM, STREAM_NO_OBSTACLE}, // the Stonefold's stream
};

// CROSS: the crossings of the places, else the creatures that will not be
// crossed, else the catch-all.
[[nodiscard]] int p162()
{
    for (const Crossing& c : CROSSINGS) {
        int at = 0;
        for (const Span& r : c.places)
            at = at | all_of({r.first > 0, here_within(r)});
        if (all_of({at, any_of({one_word(), anyof(c.word1, c.word2, -1)})}))
            return say_end(c.text);
    }
    default_to(DEFAULT_OBJECT, here(), CREATURE);
    if (one_word())
        return say_end(NOTHING_TO_CROSS);
    const int target = value[ARG2];
    if (!is_creature(target)) {
        CALL(p39());
        return 0;
    }
    if (target == SALAMANDER)
        return say_end_keep(SALAMANDER_TOO_QUICK, 1);
    if (in_list(target, {WOLF, SPINNER, CAT}))
        return say_end_naming(CREATURE_WONT_LISTEN, ARG2);
    if (target == BAND)
        return say_end_naming(MURKLINGS_MOCK_YOU, BAND);
    if (target == NEWT)
        return say_end(NEWT_LEFT_IN_PEACE);
    CALL(p39());
    return 0;
}

// GIVE, clause 1: the honeycomb to the newt.
[[nodiscard]] int p385()
{
    if (all_of({named(HONEYCOMB), carried(HONEYCOMB), near(NEWT)}))
        CALL(p305());
    return 0;
}

// Clause 2: the dried meat to the hermit.
[[nodiscard]] int p386()
{
    if (all_of({named(DRIED_MEAT), carried(DRIED_MEAT), near(HERMIT)}))
        CALL(p306());
    return 0;
}

// Clause 3: the mash, which only the great bellweed wants.
[[nodiscard]] int p387()
{
    if (!named(CONTENT87))
        return 0;
    if (all_of({carried(CONTAINER136), value[CONTAINER136] == VESSEL_MASH})) {
        if (here() == BELLWEED_SHAFT)
            CALL(p304());
        return say_end(NOBODY_TO_GIVE_IT_TO);
    }
    CALL(p625(ref(CONTENT87)));
    return 0;
}

// The first carried vessel holding a drink (0: none).
[[nodiscard]] int drink_carried()
{
    const int skin = value[CONTAINER136];
    if (all_of({carried(CONTAINER136), in_list(skin, {VESSEL_WATER, VESSEL_MEAD, 7, 8, 9})}))
        return CONTAINER136;
    for (int c : {CONTAINER119, CONTAINER123})
        if (all_of({carried(c), in_list(value[c], {VESSEL_WATER, VESSEL_MEAD})}))
            return c;
    return 0;
}

[[nodiscard]] int mead_carried()
{
    for (int c : {CONTAINER136, CONTAINER119, CONTAINER123})
        if (all_of({carried(c), value[c] == VESSEL_MEAD}))
            return c;
    return 0;
}

// A drink is given as the vessel that holds it, so the creature's answer
// names the vessel.
void give_vessel(int vessel)
{
    value[ARG2] = vessel;
    fake(2, vessel);
}

// Clause 4: the general gift, to the creature with the highest refno here.
[[nodiscard]] int p388()
{
    if (named(DIR9)) // "give up"
        CALL(call_handler(QUIT));
    if (named(SOIL))
        return say_end_keep(SOIL_NOT_A_GIFT, near(CAT) ? 1 : 0);
    let(CONTAINER, 0);
    if (all_of({named(CONTAINER136), here() == OLD_WALL, lies_here(CAPTOR)})) {
        bitmod(FLAG_SET, CAPTOR, PROTECTED);
        CALL(p383(num(1)));
        return end_turn();
    }
    if (named(DRINK)) {
        const int c = drink_carried();
        if (c == 0)
            return say_end_keep(NOT_CARRYING, DRINK);
        give_vessel(c);
    } else if (named(LIQUID122)) {
        const int c = mead_carried();
        if (c == 0)
            return say_end_naming(NOT_CARRYING, LIQUID122);
        give_vessel(c);
    } else if (named(LIQUID120)) {
        if (near(CAT))
            CALL(p883());
        CALL(p321(num(0)));
        if (value[CONTAINER] == 0)
            return say_end_naming(NOT_CARRYING, LIQUID120);
        give_vessel(value[CONTAINER]);
    }

    let(WORK_VALUE, 0);
    CALL(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int o) {
        if (!all_of({bitest(o, CREATURE), lies_here(o)}))
            return 0;
        if (o == CAT)
            CALL(p883());
        else
            let(WORK_VALUE, o);
        return 0;
    }));
    const int creature = value[WORK_VALUE];
    if (creature == 0)
        return say_end(NOBODY_TO_GIVE_IT_TO);
    if (one_word())
        return 0;
    const int gift = value[ARG2];
    if (!(is_object(gift) ? carried(gift) : 0))
        return say_end_naming(NOT_CARRYING, ARG2);
    if (in_list(creature, {HAG, BAND, WOLF, SHADE}))
        return say_end_keep(GIFT_REFUSED, 1);
    if (in_list(creature, {STALKER, SALAMANDER, SPINNER, VAT_WORM}))
        return say_end_keep(GIFT_REFUSED, 0);
    if (creature == TOAD) {
        if (gift == NEWT) {
            CALL(p945());
            return say_end(TOAD_SWALLOWS_NEWT);
        }
        return say_end_naming(NOTHING_IT_WILL_EAT, TOAD);
    }
    if (in_list(creature, {SLOTH, MUSSEL, GAPING_MUSSEL, NEWT, WHISPERER, BAT, HERMIT, CAPTOR})) {
        say(SAY_NAMING, THROWN_AWAY, WORK_VALUE);
        return say_end_naming(NO_USE_FOR_IT, ARG2);
    }
    return 0;
}

// GIVE: its clauses in order.
[[nodiscard]] int p384() { return run_clauses({p385, p386, p387, p388}); }

} // namespace

HANDLERS({
    HANDLER(FEED, p301),
    HANDLER(EAT, p258),
    HANDLER(BITE, p128),
    HANDLER(CROSS, p162),
    HANDLER(GIVE, p384),
})
