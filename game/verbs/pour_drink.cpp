// POUR, DRINK and the words that lead into them: sipping, tasting, the swap
// word and splashing.
#include "clauses.h"
#include "proc.h"
#include "procs.h"
#include "service.h"
#include "vessels.h"

namespace {

[[nodiscard]] int carried_in(int vessel, int state) { return all_of({carried(vessel), value[vessel] == state}); }

// The words that mean the water of a source only where there is one.
struct SourceWord {
    int word;
    int (*means_water)();
};
constexpr Span WELL_PLACES[] = {{TURNING_GALLERY_1, TURNING_GALLERY_1}, {SLUICES_8, SLUICES_8}};
constexpr Span BEACON_STAIR_PLACES[] = {{LONG_STAIR_4, BEACON_STAIR}};
constexpr Span STREAM_PLACES[] = {
    {START_PLACE, START_PLACE}, {DEPOSIT_PLACE, CLIFF_FOOT}, {RATTLING_WAYS_3, RATTLING_WAYS_3},
    {EDGE, EDGE}, {DEEP_JUNCTION, DEEP_JUNCTION}, {INNER_HOLDING_ROOM, INNER_HOLDING_ROOM},
    {RING_OF_STONES_8, RING_OF_STONES_8}, {STONEFOLD_12, STONEFOLD_14}, // the Stonefold's stream
    {SALT_CROSSING_FAR, SALT_CROSSING_NEAR}, {GLARE, 638},      // the salt pans
};
constexpr Span SPRING_PLACES[] = {{DEPOSIT_PLACE, DEPOSIT_PLACE}, {RATTLING_WAYS_3, RATTLING_WAYS_3}};
constexpr Span DRIPPING_PLACES[] = {{DRIPPING_CAVE, GONG_SHAFT}, {OVERLOOK_PLACE, OVERLOOK_PLACE}};
constexpr SourceWord SOURCE_WORDS[] = {
    {WELL, [] { return here_within_any(WELL_PLACES); }},
    {BEACON_STAIR, [] { return here_within_any(BEACON_STAIR_PLACES); }},
    {STREAM, [] { return here_within_any(STREAM_PLACES); }},
    {SPRING, [] { return here_within_any(SPRING_PLACES); }},
    {DRIPPING_CAVE, [] { return here_within_any(DRIPPING_PLACES); }},
};

// How the water of a source tastes, by the place: the variant of the drink.
struct SourceTaste {
    Span places;
    int variant;
};
constexpr SourceTaste SOURCE_TASTES[] = {
    {{DRIPPING_CAVE, GONG_SHAFT}, 5},
    {{TURNING_GALLERY_1, TURNING_GALLERY_1}, 1}, {{SLUICES_8, SLUICES_8}, 1},
    {{LONG_STAIR_4, BEACON_STAIR}, 3},
    {{DEPOSIT_PLACE, DEPOSIT_PLACE}, 2},
    {{RING_OF_STONES_8, RING_OF_STONES_8}, 4}, {{STONEFOLD_12, STONEFOLD_14}, 4}, // the Stonefold's stream
};

[[nodiscard]] int source_taste()
{
    for (const SourceTaste& t : SOURCE_TASTES)
        if (here_within(t.places))
            return t.variant;
    return 0;
}

// Places where a one-word drink finds only brew, or the cistern out of reach.
constexpr Span HATCH_AND_LOFT[] = {{HATCH_CAVE, HATCH_CAVE}, {SIDE_CELL, SIDE_CELL}}; // the hatch cave, the side cell

// DRINK. Where a source word means no water here it returns untouched, and
// the place's own rules or the fallbacks answer.
[[nodiscard]] int p227()
{
    // 1. TAKE DRINK is a plain drink.
    if (named(TAKE))
        value[STATUS] = 1;

    // 2. The source words.
    for (const SourceWord& s : SOURCE_WORDS) {
        if (!named(s.word))
            continue;
        if (!s.means_water())
            return 0;
        value[ARG2] = LIQUID120;
        break;
    }

    // 3. Rock oil.
    if (named(LIQUID121)) {
        CALL(p320(num(0)));
        if (all_of({value[CONTAINER] == 0, !near(LIQUID121)}))
            return say_end_naming(NOT_HERE, LIQUID121);
        return say_end(OIL_NOT_FOR_DRINKING);
    }

    // 4. The firepot.
    if (named(FIREPOT)) {
        if (near(FIREPOT))
            return say_end(FIREPOT_NOT_FOR_DRINKING);
        return say_end_naming(NOT_HERE, FIREPOT);
    }

    // 5, 6. Mead.
    if (all_of({isnear(CONTAINER136, 0, VESSEL_MEAD), anyof(LIQUID122, CONTAINER136, -1)})) {
        CALL(p228());
        return 0;
    }
    if (named(LIQUID122))
        return say_end_naming(NOT_HERE, LIQUID122);

    // 7, 8. The drinking horn.
    if (all_of({named(DRINKING_HORN), near(DRINKING_HORN)})) {
        if (value[DRINKING_HORN] > 0)
            CALL(p122());
        return say_end_naming(CONTAINER_ALREADY_EMPTY, DRINKING_HORN);
    }
    if (all_of({one_word(), near(DRINKING_HORN), value[DRINKING_HORN] > 0}))
        CALL(p122());

    // 9. Water: from the source here, else from a vessel.
    if (any_of({one_word(), anyof(LIQUID120, STREAM, WELL, -1)})) {
        if (at_source()) {
            set(TO_TEXT, DRINK_AT_SOURCE, FROM_CONSTANT, source_taste());
            CALL(p902(num(800), ref(DRINK_AT_SOURCE), num(0)));
        }
        CALL(p321(num(0)));
        if (value[CONTAINER] == 0) {
            if (all_of({one_word(), carried_in(CONTAINER136, VESSEL_MEAD)})) {
                CALL(p228());
                return 0;
            }
            if (any_of({one_word(), named(LIQUID120)})) {
                if (here_within_any(HATCH_AND_LOFT))
                    return say_end(WATER_NOT_FOR_DRINKING);
                if (here() == BREWHOUSE_3) {
                    CALL(p902(num(200), ref(BREW_SIPPED), num(0)));
                    return 0;
                }
            }
            return say_end(NOTHING_TO_DRINK);
        }
        special(SP_SET_ARG2, &value[CONTAINER]);
    }

    // 10, 11. Only a vessel is drunk from; rock oil is not drunk.
    const int object = value[ARG2];
    let(CONTENTS, object >= 0 ? value[object] : 0);
    if (!is_vessel(object))
        return say_end(CANT_DO_THAT_WITH_IT);
    if (value[CONTENTS] == VESSEL_OIL)
        return say_end(OIL_NOT_FOR_DRINKING);

    // 12, 13. The vessel at hand, open and holding something.
    if (!near(object)) {
        CALL(p39());
        return 0;
    }
    if (value[CONTENTS] == VESSEL_EMPTY)
        return say_end_naming(NOTHING_IN_IT_TO_DRINK, ARG2);
    if (all_of({object == CONTAINER123, value[CONTAINER123] < VESSEL_EMPTY}))
        return say_end(FLASK_SHUT);
    if (!carried(object))
        return say_end_naming(PICK_IT_UP_FIRST, ARG2);

    // 14. The drink, by the vessel.
    if (object == CONTAINER136) {
        if (any_of({value[CONTAINER136] == VESSEL_MASH, value[CONTAINER136] == VESSEL_SHUT}))
            return say_end(MASH_NOT_FOR_DRINKING);
        CALL(p902(num(900), ref(DRINK_FROM_VESSEL), ref(CONTAINER136)));
    } else if (object == CONTAINER119) {
        CALL(p902(num(600), ref(DRINK_FROM_VESSEL), ref(CONTAINER119)));
    } else {
        CALL(p902(num(300), ref(DRINK_FROM_FLASK), ref(CONTAINER123)));
    }
    return 0;
}

// POUR.
[[nodiscard]] int p688()
{
    // 1. POUR alone pours the water carried, else the rock oil.
    if (one_word()) {
        CALL(p321(num(0)));
        if (value[CONTAINER] == 0)
            CALL(p320(num(0)));
        if (value[CONTAINER] == 0)
            return 0;
        value[STATUS] = 2;
        special(SP_SET_ARG2, &value[CONTAINER]);
    }

    // 2. A liquid named: the vessel that holds it.
    if (named(LIQUID120)) {
        CALL(p321(num(1)));
        CALL(p218());
        return 0;
    }
    if (named(LIQUID121)) {
        CALL(p320(num(1)));
        CALL(p218());
        return 0;
    }
    if (named(LIQUID122)) {
        if (!carried_in(CONTAINER136, VESSEL_MEAD))
            return say_end_naming(NOT_CARRYING, LIQUID122);
        let_ref(CONTAINER, CONTAINER136);
        CALL(p218());
        return 0;
    }
    if (named(CONTENT87)) {
        if (carried_in(CONTAINER136, VESSEL_MASH))
            return say_end(MASH_WONT_POUR);
        CALL(p625(ref(CONTENT87)));
        return 0;
    }

    // 3. A vessel named.
    const int object = value[ARG2];
    if (all_of({two_words(), is_vessel(object)})) {
        if (!near(object))
            return say_end_naming(NOT_CARRYING, ARG2);
        if (value[object] <= VESSEL_EMPTY)
            return say_end_naming(CONTAINER_ALREADY_EMPTY, ARG2);
        if (value[object] == VESSEL_MASH)
            return say_end(MASH_WONT_POUR);
        let_ref(CONTAINER, object);
        CALL(p218());
        return end_turn();
    }

    // 4. The spore packet, or anything else.
    if (named(SPORE_PACKET)) {
        if (near(SPORE_PACKET))
            return say_end_naming(PACKET_NOT_POURED, SPORE_PACKET);
        return 0;
    }
    if (two_words())
        return say_end(CANT_POUR_THAT);
    return 0;
}

// The sipping word: drinks what can be drunk, eats a taste of the rest.
[[nodiscard]] int p777()
{
    if (one_word()) {
        CALL(p39());
        return 0;
    }
    if (anyof(LIQUID120, LIQUID121, FIREPOT, LIQUID122, -1))
        CALL(call_handler(DRINK));
    if (named(CONTENT87)) {
        CALL(p126(num(1)));
        return say_end(MASH_NOT_FOR_DRINKING);
    }
    const int object = value[ARG2];
    if (!is_object(object)) {
        CALL(p39());
        return 0;
    }
    if (!near(object)) {
        CALL(p39());
        return 0;
    }
    if (object == MUSHROOM)
        return say_end(MUSHROOM_NIBBLED);
    if (object == DRIED_MEAT) {
        value[DRIED_MEAT] = DRIED_MEAT_NIBBLED;
        return say_end(MEAT_NIBBLED);
    }
    if (is_vessel(object))
        CALL(call_handler(DRINK));
    CALL(p39());
    return 0;
}

// Tasting, clause 1: the waterskin and the mead in it.
[[nodiscard]] int p895()
{
    if (named(CONTAINER136)) {
        if (all_of({near(CONTAINER136), value[CONTAINER136] > VESSEL_EMPTY}))
            return say_end(NO_GOOD);
        return say_end_naming(CAT_SNIFFS_EMPTY, CONTAINER136);
    }
    if (named(LIQUID122)) {
        if (isnear(CONTAINER136, 0, VESSEL_MEAD))
            return say_end(NO_GOOD);
        if (all_of({near(CAPTOR), value[CAPTOR] > CAPTOR_RESTLESS}))
            return say_end(WYVERN_WATCHING);
    }
    return 0;
}

// Tasting, clause 2: home, the way out, or the fallback.
[[nodiscard]] int p896()
{
    if (anyof(HOME, DIR9, -1))
        return say_end(TASTE_OF_HOME);
    CALL(p39());
    return 0;
}

// Tasting: its clauses in order.
[[nodiscard]] int p894() { return run_clauses({p895, p896}); }

// The first vessel carried, in the swap word's order (0: none).
[[nodiscard]] int first_vessel_carried()
{
    for (int c : {CONTAINER119, CONTAINER136, CONTAINER123})
        if (carried(c))
            return c;
    return 0;
}

// The swap word: the newt for the cage, the pouch for the idol, a vessel
// dipped at a source.
[[nodiscard]] int p693()
{
    if (all_of({named(NEWT), near(CAGE)}))
        CALL(call_handler(TAKE));
    if (all_of({named(AMBER_POUCH), near(IDOL)}))
        CALL(call_handler(DROP));
    if (all_of({any_of({is_vessel(value[ARG2]), named(LIQUID120)}), at_source()})) {
        // Water named with no vessel carried names what was typed.
        const int vessel = named(LIQUID120) ? first_vessel_carried() : 0;
        if (vessel != 0)
            return say_end_naming(NO_SWAPPING_AT_SOURCE, vessel);
        return say_end_naming(NO_SWAPPING_AT_SOURCE, ARG2);
    }
    return say_end_naming(NOTHING_TO_SWAP, ARG1);
}

// Splashing: the honeycomb is thrown, the packet opened, a liquid poured.
[[nodiscard]] int p798()
{
    if (named(HONEYCOMB)) {
        CALL(call_handler(THROW));
        return 0;
    }
    if (named(SPORE_PACKET)) {
        CALL(call_handler(OPEN));
        return 0;
    }
    if (any_of({anyof(LIQUID120, LIQUID121, LIQUID122, CONTENT87, -1), is_vessel(value[ARG2])}))
        CALL(call_handler(POUR));
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(DRINK, p227),
    HANDLER(POUR, p688),
    HANDLER(SIP, p777),
    HANDLER(TASTE, p894),
    HANDLER(SWAP, p693),
    HANDLER(SPLASH, p798),
})
