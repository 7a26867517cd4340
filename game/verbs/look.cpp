// LOOK: the place again, its scenery words, the few things that answer a
// look of their own, and the general examination of whatever is named. The
// clauses run in order until one answers.
#include "clauses.h"
#include "proc.h"
#include "procs.h"

// The skystone, looked at or read: its runes.
[[nodiscard]] int p703()
{
    if (!near(TELEPORTER))
        return 0;
    if (any_of({value[TELEPORTER] == TELEPORTER_IDLE, value[TELEPORTER] == TELEPORTER_AT_REST})) {
        // A stone at rest: the later clauses describe it.
        if (anyof(LOOK, -1))
            return 0;
        return say_end_naming(SKYSTONE_AT_REST, TELEPORTER);
    }
    if (all_of({anyof(LOOK, -1), bitest(TELEPORTER, EVENT_MARK2)}))
        return 0;
    if (anyof(TELEPORTER, RUNES, -1)) {
        bitmod(FLAG_SET, TELEPORTER, EVENT_MARK2);
        return say_end(SKYSTONE_RUNES);
    }
    return 0;
}

namespace {

// The places the rows name, by group.
constexpr Span DRIFT_ALL[] = {{587, 627}};          // the Drift and its border
constexpr Span DRIFT_HIGH[] = {{588, 588}};         // the drift crest
constexpr Span WEATHER[] = {{WEATHER_CAVE, WEATHER_CAVE}};
constexpr Span MERE_ICE[] = {{444, 444}, {BLACK_MERE_15, BLACK_MERE_15}};
constexpr Span MOOR_GATE_WAY[] = {{542, 544}};      // the chain to the Moor Gate, the hollow
constexpr Span ICICLE_GALLERIES[] = {{FOLD_BRIDGE, STONEFOLD_7}, {STONEFOLD_12, STONEFOLD_14}, {573, 574}};
constexpr Span WHINMOOR_FORD[] = {{531, 537}};      // the whin where the crossing shows
constexpr Span NO_WAY_WORD[] = {{GATESTONE, GATESTONE}, {WEATHER_CAVE, WEATHER_CAVE},
                                      {BLACK_MERE_7, BLACK_MERE_7}, {DRIFT_BORDER_10, DRIFT_BORDER_10}};
constexpr Span CLIFF_AND_ROPES[] = {{642, 648}, {651, 670}};
constexpr Span THE_WARRENS[] = {{391, 426}};
constexpr Span SALT_PANS[] = {{631, 632}, {635, 638}};
constexpr Span HOARD_HALLS[] = {{HOARD, MURKLING_HALLS_8}, {INNER_HOARD, INNER_HOARD}};
constexpr Span DRIFT_BORDER[] = {{618, 618}};
constexpr Span DRIFT_NAMED_WAYS[] = {{DRIFT_BORDER_2, DRIFT_BORDER_2}, {623, 623},
                                           {DRIFT_BORDER_9, DRIFT_BORDER_9}};
constexpr Span DRIFT_ROCKS[] = {{596, 597}, {601, 601}, {607, 607}, {610, 610}};
constexpr Span TOOL_PLACES[] = {{UNDERCROFT_11, UNDERCROFT_11}, {GREEN_DOOR, GREEN_DOOR},
                                      {HERMITS_FIRE, HERMITS_FIRE}, {TROUGH_ROOM, CHUTES_13},
                                      {HOARD, DOME}};

// The ways out of a shifting place of the Drift: how many, then each.
[[nodiscard]] int exit_listing()
{
    CALL(p534(num(0)));
    set(TO_TEXT, DRIFT_CELL_NAME, FROM_CONSTANT, here() - DRIFT_CELL_1);
    say(SAY_NAMING, here_within_any(DRIFT_ROCKS) ? WAYS_FROM_ROCKS : WAYS_FROM_SAND, RESULT);
    if (value[RESULT] == 0)
        return say_end(BLANK_LINE);
    CALL(p534(var(RESULT)));
    say(0, OTHER_WAYS_OPEN, 0);
    return say_end(BLANK_LINE);
}

// The first clause: a lone LOOK, and the scenery words, row by row.
[[nodiscard]] int p275()
{
    if (one_word()) {
        CALL(p188(num(1)));
        bitmod(FLAG_SET, evar(HERE), VISITED);
        if (value[LOOK_COUNT] == 25) {
            let(LOOK_COUNT, 100);
            return say_end(LOOK_AROUND_LESS);
        }
        if (bitest(QUESTION, JUST_ARRIVED))
            value[LOOK_COUNT] += 1;
        return end_turn();
    }
    if (anyof(HOME, -1))
        return say_end(HOME_FAR_AWAY);
    if (anyof(FLOOR, -1))
        return say_end_naming(FLOOR_UNDERFOOT, ARG2);
    if (anyof(SHINY, -1))
        return say_end_naming(NOTHING_SHINY, ARG2);
    if (in_range(value[ARG2], NO_DIRECTION, ASIDE))
        return say_end_naming(NOTHING_THAT_WAY, ARG2);
    if (anyof(RUNES, -1)) {
        if (near(GONG))
            return say_end_naming(RUNES_ON_IT, GONG);
        if (near(BROOCH))
            return say_end_naming(RUNES_ON_IT, BROOCH);
    }
    if (all_of({anyof(CROSSING, -1), here_within_any(WHINMOOR_FORD)}))
        return say_end(FORD_FAR_BELOW);
    if (anyof(MARKS, -1))
        return say_end(WATER_MARKS);
    if (anyof(SKY, -1)) {
        if (here_within_any(DRIFT_ALL))
            return say_end_keep(SKY_ABOVE, 4);
        if (here_within_any(WEATHER))
            return say_end_naming(SKY_ABOVE, WEATHER_CAVE);
    }
    if (anyof(ICICLES, -1)) {
        const int state = value[WEATHER_CAVE];
        if (here_within_any(DRIFT_HIGH))
            return say_end_keep(ICE_AND_ICICLES, 3);
        if (here_within_any(DRIFT_ALL))
            return say_end_keep(ICE_AND_ICICLES, 0);
        if (all_of({here_within_any(WEATHER), state == 2}))
            return say_end_keep(ICE_AND_ICICLES, 1);
        if (all_of({here_within_any(WEATHER), state == 3}))
            return say_end_keep(ICE_AND_ICICLES, 2);
        if (!here_within_any(WEATHER)) {
            if (here_within_any(MERE_ICE))
                return say_end_keep(ICICLES_HERE, 1);
            if (here_within_any(MOOR_GATE_WAY))
                return say_end_keep(ICICLES_HERE, 2);
            if (here_within_any(ICICLE_GALLERIES))
                return say_end_keep(SMOKE_NOT_ICE, ICICLES);
            if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK)}))
                return say_end_keep(ICICLES_HERE, 0);
        }
    }
    if (anyof(WAY, -1)) {
        if (all_of({bitest(evar(HERE), CALM), !here_within_any(NO_WAY_WORD)}))
            return say_end_keep(NOT_HERE, WAY);
        return say_end(WAYS_ARE_TOLD);
    }
    if (anyof(VAULT, DOME, DIR9, -1)) {
        // The roof's variants by region: the steps and the rope bridges,
        // the Warrens.
        if (here_within_any(CLIFF_AND_ROPES))
            return say_end_keep(ROOF_OVERHEAD, 19);
        if (here_within_any(THE_WARRENS))
            return say_end_keep(ROOF_OVERHEAD, 11);
        if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK)}))
            return say_end(OPEN_SKY_ABOVE);
        // Looking up names no vault: it is told below, as looking up is
        // everywhere else under the mountain.
        if (anyof(VAULT, DOME, -1))
            return say_end_naming(CANT_MAKE_OUT, VAULT);
    }
    if (anyof(DARK, TRAPDOOR, HELP, -1))
        CALL(call_handler(value[ARG2]));
    if (here_within_any(SALT_PANS)) {
        int variant = -1;
        if (anyof(GLARE, STREAM, -1))
            variant = 0;
        else if (anyof(GLITTER, -1))
            variant = 1;
        else if (anyof(LIQUID120, -1))
            variant = 2;
        else if (anyof(BRINE, -1))
            variant = 3;
        else if (anyof(SALT, SUNWISE, STAIRWELL, -1))
            variant = 4;
        if (variant >= 0)
            return say_end_keep(SALT_PAN_SIGHTS, variant);
    }
    if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK)})) {
        if (anyof(DIR9, -1))
            return say_end_keep(LOOKING_UP, 1);
        if (anyof(SKY, -1))
            return say_end(MOOR_SKY_WIDE);
    } else {
        if (anyof(DIR9, -1))
            return say_end_keep(LOOKING_UP, 0);
        if (anyof(SKY, -1))
            return say_end_keep(NOT_HERE, SKY);
    }
    if (anyof(DIR10, -1))
        return say_end(LOOKING_DOWN);
    if (anyof(CORK_BELT, SILVER_TEETH, CIRCLET, -1))
        CALL(p127());
    if (all_of({anyof(RUNES, TELEPORTER, -1), near(TELEPORTER)}))
        CALL(p703());
    if (anyof(NOTICE_BOARD, RUNES, SILK_LURE, RUNESTONE, MAP_SCRAP, INSCRIPTION, -1)) {
        CALL(call_handler(READ));
        return end_turn();
    }
    if (all_of({anyof(GLITTER, -1), here_within_any(HOARD_HALLS)}))
        return say_end(HOARD_GLITTERS);
    if (all_of({anyof(CONTENT87, -1), near(CONTAINER136), value[CONTAINER136] == VESSEL_MASH})) {
        say(SAY_DETAIL, CONTENT87, 0);
        return end_turn();
    }
    if (all_of({anyof(JADE, -1), near(JADE_KEY)}))
        return say_end(JADE_KEY_GREEN);
    if (anyof(WAYS, -1)) {
        if (all_of({here_within_any(DRIFT_ALL), !here_within_any(DRIFT_BORDER)})) {
            if (bitest(evar(HERE), SHIFTING))
                return exit_listing();
            if (here() == DRIFT_BORDER_2)
                return say_end_keep(BORDER_WAYS, 0);
            if (here_within_any(DRIFT_NAMED_WAYS))
                return say_end_keep(BORDER_WAYS, here() == DRIFT_BORDER_9 ? 2 : 1);
            return say_end(WAYS_IN_THE_SAND);
        }
        return say_end_keep(NOT_HERE, WAYS);
    }
    if (anyof(DUST, -1))
        return say_end(DUST_EVERYWHERE);
    if (all_of({anyof(TOOL, -1), any_of({here_within_any(TOOL_PLACES), near(FORK), near(MIRROR), near(ROPE)})}))
        return say_end(NOT_A_TOOL);
    if (all_of({anyof(LAMP_REFILL, -1), near(LAMP), !near(LAMP_REFILL)}))
        return say_end(LAMP_WANTS_TALLOW);
    return 0;
}

} // namespace

namespace {

// Clause: the gilded book shows its detail; the first look opens it.
[[nodiscard]] int p276()
{
    if (!anyof(GILDED_BOOK, -1))
        return 0;
    if (!near(GILDED_BOOK)) {
        CALL(p39());
        return 0;
    }
    say(SAY_DETAIL, GILDED_BOOK, 0);
    if (value[GILDED_BOOK] == 0)
        value[GILDED_BOOK] = GILDED_BOOK_READ;
    return end_turn();
}

// Clause: rock oil in a carried container or here.
[[nodiscard]] int p277()
{
    if (!anyof(LIQUID121, -1))
        return 0;
    // Chooses the container of rock oil, without a word.
    CALL(p320(num(0)));
    if (any_of({value[CONTAINER] != 0, near(LIQUID121)}))
        return say_end(ROCK_OIL_LOOKS);
    return 0;
}

// Clause: the bellweed, when it or its cap is in view.
[[nodiscard]] int p278()
{
    if (!anyof(BELLWEED, -1))
        return 0;
    if (any_of({all_of({near(BELLWEED_CAP), value[BELLWEED_CAP] > 0}), near(BELLWEED)}))
        return say_end_naming(BELLWEED_LOOKS, BELLWEED);
    return 0;
}

// The great bellweed is seen from the shore beside its shaft too.
constexpr Span GREAT_BELLWEED_SEEN[] = {{444, 444}, {BLACK_MERE_15, BLACK_MERE_15}};

// Clause: the great bellweed, where it can be seen.
[[nodiscard]] int p279()
{
    if (!anyof(GREAT_BELLWEED, -1))
        return 0;
    if (any_of({all_of({near(ROOT_HOLE), value[GREAT_BELLWEED] == GREAT_BELLWEED_FLOOR_BROKEN}), near(GREAT_BELLWEED),
                here_within_any(GREAT_BELLWEED_SEEN)}))
        return say_end_naming(GREAT_BELLWEED_LOOKS, GREAT_BELLWEED);
    return 0;
}

// Clause: water in the bottle or at a source.
[[nodiscard]] int p280()
{
    if (!anyof(LIQUID120, -1))
        return 0;
    if (any_of({all_of({near(CONTAINER119), value[CONTAINER119] == VESSEL_WATER}), bitest(evar(HERE), LIQUID_SOURCE)}))
        return say_end(WATER_LOOKS);
    return 0;
}

// The needle rock as seen from the Drift: near it (606..608 once found,
// 612, 613, the border's end), far off (609..611, 614..617), not at all from
// the first cells (587..593).
constexpr Span NEEDLE_NEAR_ONCE_FOUND[] = {{606, 608}};
constexpr Span NEEDLE_NEAR[] = {{612, 613}, {DRIFT_BORDER_10, DRIFT_BORDER_10}};
constexpr Span NEEDLE_FAR[] = {{609, 611}, {614, 617}};
constexpr Span NEEDLE_HIDDEN[] = {{587, 593}};

// Clause: the Needle Rock, near, far or hidden.
[[nodiscard]] int p281()
{
    if (!anyof(NEEDLE_ROCK, -1))
        return 0;
    if (any_of({all_of({bitest(NEEDLE_ROCK, VISITED), here_within_any(NEEDLE_NEAR_ONCE_FOUND)}), here_within_any(NEEDLE_NEAR)}))
        return say_end_naming(BELLWEED_TOWERS, NEEDLE_ROCK);
    if (here_within_any(NEEDLE_FAR))
        return say_end(NEEDLE_ROCK_FAR);
    if (here_within_any(NEEDLE_HIDDEN))
        return say_end(NEEDLE_ROCK_HIDDEN);
    return 0;
}

// Clause: the mead in the skin.
[[nodiscard]] int p282()
{
    if (!anyof(LIQUID122, -1))
        return 0;
    if (all_of({near(CONTAINER136), value[CONTAINER136] == VESSEL_MEAD}))
        return say_end(MEAD_LOOKS);
    return 0;
}

// The henge is seen from the Old Wall and from the ring and the stonefold.
constexpr Span HENGE_AND_FOLD[] = {{HENGE, 575}};
// Where a lake or pool lies in view: the Old Wall, the Drowning Pool, the
// Stonefold's well, the Sky Road, the mere's shore, the ring.
constexpr Span WATER_IN_VIEW[] = {{OLD_WALL, OLD_WALL}, {DROWNING_POOL, DROWNING_POOL},
                                        {STONEFOLD_7, STONEFOLD_7}, {TRANSIT_PLACE, TRANSIT_PLACE},
                                        {BLACK_MERE_7, MERE_SHORE_4}, {HENGE, STONEFOLD_1}, {STONEFOLD_3, STONEFOLD_4}};

// Clause: looking in, out, at a place or a far object, and the few words
// that have a look of their own.
[[nodiscard]] int p283()
{
    if (anyof(ENTER, -1))
        return say_end_keep(WHICH_WAY_IN, 1);
    if (anyof(OUT, -1))
        return say_end(LOOK_OUT_HOW);
    if (all_of({is_object(value[ARG2]), !near(value[ARG2])})) {
        CALL(p39());
        return 0;
    }
    if (is_place(value[ARG2])) {
        if (anyof(HENGE, -1)) {
            if (here() == OLD_WALL)
                return say_end(HENGE_FROM_AFAR);
            if (here_within_any(HENGE_AND_FOLD))
                return say_end(HENGE_ALL_ROUND);
        }
        if (value[ARG2] == here())
            return say_end(NOTHING_MORE_TO_SEE);
        // A place named in the prose but out of sight: what the player is
        // told, by the place's name, is that it is too far to see.
        return say_end_naming(CANT_MAKE_OUT, ARG2);
    }
    if (all_of({anyof(LAKE, -1), here_within_any(WATER_IN_VIEW)}))
        return say_end(WATER_LIES_STILL);
    if (anyof(STREAM, -1))
        return say_end_naming(NOT_HERE, ARG2);
    if (anyof(LIGHT_BRIDGE, -1))
        CALL(p539());
    if (anyof(SPHERE, -1))
        CALL(call_handler(PLAN));
    if (all_of({anyof(TUNNEL, -1), near(DRINKING_HORN)}))
        return say_end(HORN_IS_NO_TUNNEL);
    return 0;
}

// The pointer: described in full once, then briefly.
[[nodiscard]] int p284()
{
    if (!anyof(POINTER, -1))
        return 0;
    if (bitest(PROGRESS_FLAGS2, 6))
        return say_end_naming(POINTER_AGAIN, POINTER);
    bitmod(FLAG_SET, PROGRESS_FLAGS2, 6);
    return 0;
}

// Clause: the flask while it is stoppered.
[[nodiscard]] int p285()
{
    if (!anyof(CONTAINER123, -1))
        return 0;
    if (value[CONTAINER123] <= VESSEL_SHUT)
        return say_end(FLASK_STOPPERED);
    return 0;
}

// Clause: the gaping mussel carried in the final stage: fetched.
[[nodiscard]] int p286()
{
    if (!anyof(GAPING_MUSSEL, -1))
        return 0;
    if (all_of({value[PHASE] == PH_FINAL, value[GAPING_MUSSEL] == 0, carried(GAPING_MUSSEL)})) {
        value[GAPING_MUSSEL] = GAPING_MUSSEL_SEARCHED;
        return say_end(MUSSEL_FETCHED);
    }
    return 0;
}

// The walls of the mere's caves (438, 443..445), of its shore (439..442),
// and of the weather cave and the Drift's border (318, 618, 620..627).
constexpr Span MERE_CAVES[] = {{BLACK_MERE_7, BLACK_MERE_7}, {BELLWEED_SHAFT, THRONE_ROOM}};
constexpr Span MERE_SHORE[] = {{ROUNDSHORE, MERE_SHORE_4}};
constexpr Span FROSTED_WALLS[] = {{WEATHER_CAVE, WEATHER_CAVE}, {618, 618}, {STRAND, DRIFT_BORDER_10}};
constexpr Span SANDY_DRIFT[] = {{587, 589}, {591, 619}};

// Clause: walls and sand of the mere caves, the shore, the frosted walls
// and the drift.
[[nodiscard]] int p287()
{
    if (!anyof(WALLS, SAND, -1))
        return 0;
    if (here_within_any(MERE_CAVES))
        return say_end(MERE_CAVE_WALLS);
    if (here_within_any(MERE_SHORE))
        return say_end(SHORE_WALLS);
    if (here_within_any(FROSTED_WALLS))
        return say_end(FROSTED_WALLS_TEXT);
    if (all_of({anyof(SAND, -1), here_within_any(SANDY_DRIFT)}))
        return say_end(DRIFTING_SAND);
    return 0;
}

constexpr Span DRIFT_GATE[] = {{604, DRIFT}};

// Clause: frost on the frosted walls; none in the sand.
[[nodiscard]] int p288()
{
    if (!anyof(FROST, -1))
        return 0;
    if (here_within_any(FROSTED_WALLS))
        return say_end(FROSTED_WALLS_TEXT);
    if (here_within_any(DRIFT_GATE))
        return say_end(NO_FROST_IN_SAND);
    return 0;
}

// Where grass grows: the Waymeet but the Wardhouse (195..203), the moor
// (518..544), and the mere's green banks (444, 446).
constexpr Span GRASSY[] = {{START_PLACE, 199}, {CROSSING, GATESTONE}, {518, LOST_HUB},
                                 {444, 444}, {BLACK_MERE_15, BLACK_MERE_15}};
constexpr Span WEEDY_SHORE[] = {{MERE_SHORE_2, MERE_SHORE_4}};

// Clause: grass where it grows, at the weedy shore, at the bellweed shaft.
[[nodiscard]] int p289()
{
    if (!anyof(GRASS, -1))
        return 0;
    if (here_within_any(GRASSY))
        return say_end_keep(STAYS_WHERE_IT_IS, GRASS);
    if (here_within_any(WEEDY_SHORE))
        return say_end(NOTHING_MORE_FROM_HERE);
    if (here() == BELLWEED_SHAFT)
        return say_end_naming(GREAT_BELLWEED_LOOKS, GREAT_BELLWEED);
    return 0;
}

// Open moor where a wall is only a word: 195, 539..541, 545, and the
// pump rooms' open works (481..487).
constexpr Span NO_WALLS[] = {{START_PLACE, START_PLACE}, {MOORS_EDGE_7, MOORS_EDGE_9},
                                   {MOOR_GATE, MOOR_GATE}, {481, 487}};

// The general examination of whatever is named.
[[nodiscard]] int p290()
{
    if (anyof(WYVERN_EGG, -1))
        set(TO_TEXT, EGG_NOT_FOR_EATING, FROM_CONSTANT, 1);
    if (all_of({anyof(PHIAL, -1), !carried(PHIAL)}))
        return say_end(PHIAL_LOOKS);
    if (anyof(LETTER, -1))
        bitmod(FLAG_SET, LETTER, EVENT_MARK);

    const int thing = value[ARG2];
    if (any_of({is_object(thing), is_place(thing)})) {
        // Each look into the opened chest while the cat is away brings it out.
        const int cat_inside = all_of({anyof(CHEST, -1), value[CHEST] > 0, !near(CAT)});
        if (cat_inside)
            say(SAY_NAMING, SOMETHING_IN_THE_CHEST, CHEST);
        say(SAY_DETAIL | SAY_VARIABLE, ARG2, 0);
        if (cat_inside) {
            apport(CAT, HERE);
            bitmod(FLAG_SET, CAT, SEEN);
            say(0, CAT_CLIMBS_OUT, 0);
            bitmod(FLAG_CLEAR, CAT, EVENT_MARK);
            value[CHEST] += 1;
            return end_turn();
        }
        if (all_of({anyof(SPORE_PACKET, -1), value[SPORE_PACKET] != 0, value[SPORE_PACKET] != SPORE_PACKET_OPENED})) {
            say(0, PACKET_SETTLES, 0);
            value[SPORE_PACKET] = SPORE_PACKET_OPENED;
        }
        if (anyof(AMBER_BEAD, -1)) {
            // Looked at closely, the bead cracks.
            let_ref(PLACE_LOOP, location[AMBER_BEAD]);
            apport(AMBER_BEAD, LIMBO);
            apport(CRACKED_BEAD, PLACE_LOOP);
        }
        return end_turn();
    }
    if (is_word(thing)) {
        if (in_range(thing, FORWARD, SIDEWAYS)) {
            if (anyof(HOLE, -1))
                return say_end_keep(NOT_HERE, HOLE);
            return say_end(NOTHING_MORE_TO_SEE);
        }
        if (any_of({in_range(thing, THING, NAUGHT), anyof(WAVE, -1)})) {
            if (anyof(WALLS, -1)) {
                if (all_of({bitest(evar(HERE), CALM), !here_within_any(NO_WALLS)}))
                    return say_end(CANT_DO_THAT);
                return say_end_naming(CANT_MAKE_OUT, ARG2);
            }
            if (anyof(MARKS, -1))
                return say_end(NOTHING_MORE_TO_SEE);
            CALL(p39());
            return 0;
        }
        return say_end(CANT_DO_THAT);
    }
    if (anyof(SCRIPT, RUNESTONE, -1)) {
        if (near(CONTAINER123))
            return say_end(FLASK_LETTERING);
        if (near(LAMP))
            return say_end(LAMP_LETTERING);
    }
    return 0;
}

// LOOK's clauses in their order.
[[nodiscard]] int p274()
{
    return run_clauses({p275, p276, p277, p278, p279, p280, p281, p282, p283, p284, p285, p286,
                        p287, p288, p289, p290});
}

} // namespace

HANDLERS({
    HANDLER(LOOK, p274),
})
