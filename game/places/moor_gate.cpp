// The Moor Gate: the flagged way that climbs from the Whinmoor to a stone
// door in the mountain's flank, the door itself with the drop below it, and
// the sill above it, reached by a ladder.
//
// At the gate and on the sill the word "door" means the stone door: only
// OPEN and CLOSE are answered as the door in general, and every other verb
// goes on with the stone door in its place.
#include "places/frame.h"

namespace {

// The flagged way between the Whinmoor and the Moor Gate, in two stretches.
// The hollow-way word walks it on, away from where the walker came from.
struct Approach {
    int place;
    int south_east; // DIR4, toward the gate
    int north_west; // DIR8, back toward the moor
};
constexpr Approach APPROACHES[] = {
    {MOOR_GATE_APPROACH_1, MOOR_GATE_APPROACH_2, WHINMOOR_11},
    {MOOR_GATE_APPROACH_2, MOOR_GATE, MOOR_GATE_APPROACH_1},
};

[[nodiscard]] int approach(const Approach& a)
{
    // Always.
    CALL(p474());

    // Travel.
    if (gate()) {
        if (anyof(HOLLOW_WAY, -1))
            CALL(p329(ref(a.south_east), ref(DIR4), ref(a.north_west), ref(DIR8)));
        CALL(exits({
            {a.north_west, {DIR8}},
            {a.south_east, {DIR4}},
            {LOST_HUB, {DIR1, DIR2, DIR3, DIR5, DIR6, DIR7}},
        }));
    }
    return 0;
}

// The two approaches to the Moor Gate: one handler each, the runner above
// with the approach's row.
[[nodiscard]] int p178() { return approach(APPROACHES[0]); }
[[nodiscard]] int p179() { return approach(APPROACHES[1]); }

// Up the ladder to the sill, or down it to the gate.
[[nodiscard]] int climb_the_ladder(int to)
{
    say(SAY_KEEP_QUALIFIER, CLIMB_TO_THE_SILL, to == SILL ? 0 : 1);
    return quiet_move(to);
}

// OPEN and CLOSE with "door" are answered here (variant: 0 at the gate, 1 on
// the sill); any other verb acts on the stone door.
[[nodiscard]] int the_door(int variant)
{
    if (anyof(DOOR, -1)) {
        if (anyof(OPEN, -1))
            return say_end_keep(STONE_DOOR_WONT_OPEN, variant);
        if (anyof(CLOSE, -1))
            return say_end_naming(ALREADY_SHUT, DOOR);
        rewrite_value(DOOR, STONE_DOOR);
    }
    return 0;
}

// The ladder between the gate and the sill, from either end: climbing it
// goes up or down it; the turn goes on only with the scenery marked.
// Trying it at the gate (the turf word too) says its first variant as a
// qualifier; on the sill the plain text.
[[nodiscard]] int the_ladder(bool at_gate)
{
    if (anyof(CLIMB, -1))
        return climb_the_ladder(at_gate ? SILL : MOOR_GATE);
    if (at_gate) {
        if (anyof(USE, TRY, TURF, -1))
            return say_end_keep(NO_USE_FOR_LADDER, 0);
    } else if (anyof(USE, TRY, -1)) {
        return say_end(NO_USE_FOR_LADDER);
    }
    if (anyof(BREAK, -1))
        return say_end(NO_GOOD);
    if (anyof(OPEN, CLOSE, -1))
        return say_end_keep(LADDER_HAS_NOTHING_TO_OPEN, OPEN);
    mark_scenery();
    return 0;
}

// The Moor Gate. In the second start its drop is the way to the win.
[[nodiscard]] int p133()
{
    // Look.
    if (looking())
        return look({
            reply_with({GORSE}, GORSE_EVERYWHERE, GORSE),
            reply_with({MOOR_GATE}, GATE_AND_ITS_GROUND, 0),
            reply_with({ROAD}, MOOR_BELOW_THE_GATE, 0),
            reply_with({MIST, HEATH}, MOOR_BELOW_THE_GATE, 1),
            value[PHASE] == PH_PLAY ? reply_with({HORIZON}, GATE_DROP_VIEW, 0)
                                    : reply_with({HORIZON}, HORIZON_BECKONS, 0),
            reply_with({BELOW, PIT, DIR10}, GATE_DROP_VIEW, 1),
            reply({SILL}, SILL_VIEW),
            reply_with({HOLLOW_WAY}, WAY_BACK_SEEN, 0),
            reply_with({SLUICE_HEAD}, WAY_BACK_SEEN, 1),
            reply_with({FLOOR}, GATE_AND_ITS_GROUND, 1),
            reply({SHINY, SEDGE}, SHINY_SEDGE),
            reply_with({TUFTS}, GRASS_TUFTS, 1),
            reply_with({DOOR}, GATE_STONEWORK, 4),
            reply_with({LADDER}, LADDER_VIEW, 0),
            reply({DOME}, OPEN_SKY_AT_THE_GATE),
            reply_with({WALLS}, GATE_STONEWORK, 0),
            reply({SUMMIT}, MOUNTAIN_TOP_ABOVE),
        });

    // Act.
    CALL(the_door(0));
    if (anyof(LADDER, -1))
        return the_ladder(true);
    if (all_of({anyof(FALL_WORD, -1), anyof(ENTER, HORIZON, DIR10, -1)})) {
        if (value[PHASE] == PH_START_AGAIN)
            CALL(p224(num(1)));
        CALL(move_saying(SLUICES_10, FALL_FROM_THE_GATE));
    }

    // Rewrite.
    if (any_of({keyword(ENTER, SILL, -1), keyword(CLIMB, DIR10, -1), keyword(DIR10, HORIZON, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR8, HOLLOW_WAY, -1)) {
            value[WHINMOOR_11] = WHINMOOR_11_WAY_OPEN;
            CALL(quiet_move(MOOR_GATE_APPROACH_2));
        }
        // Up is the ladder's way too.
        if (anyof(ENTER, DIR6, SILL, DIR9, -1))
            CALL(climb_the_ladder(SILL));
        if (anyof(CLIMB, DIR10, HORIZON, -1)) {
            if (value[PHASE] == PH_START_AGAIN)
                CALL(move_saying(BRINK, DOWN_TO_THE_BRINK));
            CALL(quiet_move(SLUICES_10));
        }
        CALL(exit_to(LOST_HUB, {DIR1, DIR2, DIR3, DIR4, DIR5, DIR7}));
    }

    // Scenery.
    scenery({GORSE, MOOR_GATE, ROAD, MIST, HEATH, HORIZON, BELOW, SILL, HOLLOW_WAY, SLUICE_HEAD, FLOOR, SHINY});
    scenery({TUFTS, LADDER, DOME, WALLS, SUMMIT});

    // Landing.
    throw_lands(SLUICES_10, THROWN_FROM_THE_GATE);
    return 0;
}

// The sill above the Moor Gate.
[[nodiscard]] int p772()
{
    // Act: the turf of the sill.
    if (anyof(TURF, -1)) {
        if (looking())
            return say_end(TURF_OF_THE_SILL);
        if (anyof(TASTE, KICK, TAKE, -1))
            return say_end(NO_GOOD);
        if (anyof(DOOR, WALLS, FLOOR, -1))
            return say_end(NO_GOOD);
        if (anyof(LADDER, -1))
            return say_end_keep(NO_USE_FOR_LADDER, 1);
        mark_scenery();
        return 0;
    }
    CALL(the_door(1));
    if (anyof(SILL, -1)) {
        if (looking())
            return say_end(SILL_VIEW);
        if (anyof(GO, ENTER, -1))
            return say_end_naming(ALREADY_INSIDE, SILL);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            reply_with({WALLS}, GATE_STONEWORK, 0),
            reply_with({FLOOR}, GATE_STONEWORK, 1),
            reply_with({VAULT, DOME, SKY}, GATE_STONEWORK, 2),
            reply_with({STONE_DOOR}, GATE_STONEWORK, 3),
            reply_with({OUT, MOOR_GATE, LADDER}, LADDER_VIEW, 1),
            reply({SUMMIT}, MOUNTAIN_TOP_ABOVE),
        });

    // Act.
    if (anyof(LADDER, -1))
        return the_ladder(false);

    // Travel.
    if (gate()) {
        if (anyof(ENTER, -1))
            return say_end_naming(ALREADY_INSIDE, SILL);
        // Down, or a climb, is the ladder's way too.
        if (any_of({anyof(OUT, DIR2, MOOR_GATE, DIR10, -1), all_of({anyof(CLIMB, -1), one_word()})}))
            CALL(climb_the_ladder(MOOR_GATE));
    }

    // Scenery.
    scenery({DOME, LADDER, WALLS, STONE_DOOR, FLOOR, SUMMIT, SILL, TURF, MOOR_GATE});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(MOOR_GATE_APPROACH_1, p178),
    HANDLER(MOOR_GATE_APPROACH_2, p179),
    HANDLER(MOOR_GATE, p133),
    HANDLER(SILL, p772),
})
