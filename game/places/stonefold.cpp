// The Stonefold: the walled village of the Delvers' herders on the hill
// above the ring. The Sheep Dip, the Smoke Edge, the Tarn Slope and the
// Fold Stream lead down to the ring; the Fold Well hides the smoke mask;
// the Fold Bridge and the Fold Gate face each other across a deep peat
// cutting that only the drawbridge spans, and which side it was last
// crossed from shows in the moss of both; beyond the gate the Trap Room
// takes the warding ring and flings whoever leaves it by the steps below
// out to the Henge, their things scattered; and the Stream Stair climbs to
// the Smoke Stair, whose look down into the smoke is the last thing the
// Long Stair asks of its walker.
#include "places/frame.h"

namespace {

// PROGRESS_FLAGS2: the runestone on the rampart has been read.
constexpr int FOLD_STONE_READ = 5;

// The last crossing of the cutting, towards the Fold Bridge or the Gate.
inline void crossed_towards(int side) { set(TO_TEXT, FOLD_LAST_CROSSED, FROM_CONSTANT, side); }

// The drawbridge spans the cutting.
[[nodiscard]] int bridge_down() { return value[DRAWBRIDGE] == DRAWBRIDGE_LOWERED; }

// At the stream, the word for crossing it runs the handler of the command's
// first word before the dispatch does. A place word first is left to the
// dispatch: its handler is another place's, which must not run here.
[[nodiscard]] int cross_by_first_word()
{
    if (!named(CROSS))
        return 0;
    if (is_place(value[ARG1]))
        return 0;
    CALL(call_handler(value[ARG1]));
    return 0;
}

// A jump into the smoke: the walker goes, then the fall is told, then the
// death.
[[nodiscard]] int jumps_into_the_smoke(int text)
{
    CALL(move_on(LIMBO));
    say(0, text, 0);
    CALL(p154());
    return 0;
}

// The Sheep Dip, below the Fold Lane, where the ring is left behind.
[[nodiscard]] int p489()
{
    // Always.
    CALL(p679(num(4)));

    // Look.
    if (looking())
        return look({
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 2),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply({LIQUID120, DUNES}, DUNES_FAR_OFF),
            reply_with({ROUNDSHORE}, MERE_FROM_THE_WALL, 1),
            reply_with({DIP}, DIP_TO_THE_FOLD, DIP),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {RING_OF_STONES_5, {DIR7, DIR10}},
            {FOLD_WELL, {DIR4}},
            {STONEFOLD_3, {DIR3, DIR9, BURROW, HILL}},
        }));
        if (named(ROUNDSHORE))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
        if (named(DIP))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ROUNDSHORE, DIP, HILL, BURROW});
    return 0;
}

// The Fold Well, where the smoke mask is found by looking: a plain LOOK or
// a look into the well (or its bucket) at once, the other words once the walker has been
// held back from leaving.
[[nodiscard]] int p490()
{
    // Always.
    CALL(p679(num(4)));

    // Look. The well itself is looked into as the bucket that once hung
    // over it: it is what the walker sees here and names first.
    if (looking()) {
        rewrite_value(WELL, BUCKET);
        if (any_of({anyof(BOTTLE, BUCKET, MARKS, SMOKE_MASK, -1), one_word()})) {
            if (all_of({any_of({value[FOLD_WELL] == FOLD_WELL_HELD_BACK, one_word(), named(BUCKET)}),
                        !bitest(SMOKE_MASK, SEEN)})) {
                bitmod(FLAG_SET, STAIRFOOT, HINTABLE);
                value[FOLD_WELL] = FOLD_WELL_MASK_FOUND;
                apport(SMOKE_MASK, FOLD_WELL);
                bitmod(FLAG_SET, SMOKE_MASK, SEEN);
                return say_end(MASK_IN_THE_WELL);
            }
            if (!any_of({named(SMOKE_MASK), one_word()})) {
                if (named(BOTTLE))
                    return say_end(NOTHING_OF_THE_KIND);
                if (!named(MARKS))
                    return say_end_naming(CANT_MAKE_OUT, ARG2);
            }
        }
        return look({
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply({BURROW}, BURROWS_TOO_SMALL),
            reply({MIST, TRACK, PUDDLE}, WELL_MIST),
            reply({MARKS}, WELL_MARKS),
        });
    }

    // Act.
    if (named(CLIMB)) {
        if (named(MIST))
            return say_end(NO_CLIMBING_MIST);
        if (anyof(DIR9, DIR10, HILL, -1))
            make_one_word();
    }

    // Travel.
    if (gate()) {
        if (anyof(CLIMB, HILL, BURROW, DIR9, -1))
            return say_end(BURROWS_TOO_SMALL);
        if (anyof(DIR8, DIR10, BACK, -1)) {
            if (value[FOLD_WELL] == 0) {
                value[FOLD_WELL] = FOLD_WELL_HELD_BACK;
                return say_end(SOMETHING_IN_THE_WELL);
            }
            return quiet_move(STONEFOLD_1);
        }
    }

    // Scenery.
    scenery({HILL, BURROW, PUDDLE, MIST, TRACK});
    return 0;
}

// The Fold Lane, from which the drawbridge is out of sight.
[[nodiscard]] int p491()
{
    // Always.
    CALL(p679(num(4)));

    // Rewrite: the mist hangs where the drawbridge is.
    rewrite_value(MIST, DRAWBRIDGE);

    // Act.
    if (named(DRAWBRIDGE))
        return say_end_naming(NOTHING_TO_DO_FROM_HERE, DRAWBRIDGE);

    // Look.
    if (looking())
        return look({
            reply_with({ROUNDSHORE}, MERE_FROM_THE_WALL, 1),
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 2),
            reply_with({HILL}, RING_STONES_DARK, 1),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {STONEFOLD_1, {DIR7, DIR10, BURROW}},
            {GHOST_CELL, {DIR2, DIR9, HILL}},
            {STONEFOLD_4, {DIR5}},
        }));
        if (named(ROUNDSHORE))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
    }

    // Scenery.
    scenery({ROUNDSHORE, BURROW, HILL});
    return 0;
}

// The Smoke Edge, above the smoke of the stairwell: a jump into it kills,
// and what is thrown is lost in it.
[[nodiscard]] int p492()
{
    // Always.
    CALL(p679(num(4)));

    // Look.
    if (looking())
        return look({
            reply_with({ROUNDSHORE}, MERE_FROM_THE_WALL, 1),
            reply({DUNES}, DUNES_FAR_OFF),
            reply({SMOKE, SMOKE_GALLERY, DIR10, GULF, DROP}, SMOKE_DRIFTS_DOWN),
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 1),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_naming({STREAM, BEACON_STAIR}, BELLWEED_TOWERS, ARG2),
        });

    // Act.
    if (all_of({named(FALL_WORD), any_of({anyof(DIR10, SMOKE, SMOKE_GALLERY, -1), one_word()})}))
        return jumps_into_the_smoke(DEATH_IN_THE_SMOKE);

    // Travel.
    if (gate()) {
        CALL(exits({
            {STONEFOLD_3, {DIR8, DIR9, BURROW, CLIMB, HILL}},
            {RING_OF_STONES_3, {DIR4, DIR10}},
        }));
        if (anyof(SMOKE, SMOKE_GALLERY, -1))
            return say_end(SMOKE_NO_WAY);
        if (named(ROUNDSHORE))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
        if (anyof(BEACON_STAIR, STREAM, -1))
            return say_end(RING_NO_PASSAGE);
    }

    // Scenery.
    scenery({ROUNDSHORE, LAKE, DUNES, SMOKE, SMOKE_GALLERY, BURROW, HILL, STREAM, BEACON_STAIR, GULF});

    // Landing.
    throw_lands(LIMBO, THROWN_INTO_THE_SMOKE);
    return 0;
}

// The gorse and the water of the cutting: what both sides of the crossing
// answer before their travel.
[[nodiscard]] int cutting_climb_or_jump()
{
    if (all_of({named(CLIMB), anyof(DIR10, PEAT_CUTTINGS, -1)}))
        return say_end(CUTTING_BELOW);
    return 0;
}

// The Fold Bridge, the near side of the cutting: the drawbridge, lowered,
// is the way over to the Fold Gate.
[[nodiscard]] int p493()
{
    // Rewrite: the mist over the cutting is the drawbridge's.
    rewrite_word(MIST, DRAWBRIDGE);

    // Always.
    CALL(p679(num(4)));

    // Rewrite: the precipice is the cutting.
    rewrite_word(CLIFF_FOOT, PEAT_CUTTINGS);

    // Always: the bridge end follows the drawbridge.
    if (bridge_down())
        value[FOLD_BRIDGE] = DRAWBRIDGE_LOWERED;

    // Look.
    if (looking())
        return look({
            reply_with({FOLD}, FOLD_ACROSS_THE_CUTTING, bridge_down() ? 1 : 0),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_naming({THRONE_ROOM, POINT}, FAR_BELOW_THE_MOUNTAIN, THRONE_ROOM),
            reply({PEAT_CUTTINGS, DIR10}, CUTTING_BELOW),
            reply_naming({LIGHT_BRIDGE}, DRAWBRIDGE_ACROSS, DRAWBRIDGE),
            reply({BURROW}, BURROWS_TOO_SMALL),
        });

    // Act.
    CALL(cutting_climb_or_jump());

    // Rewrite: once it spans the cutting, the bridge is the drawbridge.
    if (bridge_down())
        rewrite_word(LIGHT_BRIDGE, DRAWBRIDGE);

    // Act.
    if (any_of({all_of({anyof(DIR5, CROSS, -1), value[DRAWBRIDGE] == 0}), named(FALL_WORD)}))
        return say_end(CUTTING_TOO_WIDE);
    if (named(CLIMB)) {
        if (any_of({one_word(), anyof(DIR9, HILL, BURROW, -1)}))
            return say_end(NOTHING_TO_CLIMB_BY_THE_CUTTING);
        if (all_of({any_of({one_word(), named(DRAWBRIDGE)}), !bridge_down()}))
            return say_end(DRAWBRIDGE_TOO_SHEER);
    }

    // Rewrite.
    if (all_of({named(CROSS), named(PEAT_CUTTINGS)}))
        make_one_word();

    // Act.
    if (named(DRAWBRIDGE)) {
        if (anyof(CROSS, CLIMB, -1))
            make_one_word();
        if (named(LIQUID120))
            return say_end(WATER_OVER_THE_DRAWBRIDGE);
        if (named(ENTER)) {
            if (!bridge_down()) {
                mark_scenery();
                return 0;
            }
            crossed_towards(FOLD_CROSSED_TO_GATE);
            return move_saying(FOLD_GATE, OVER_THE_DRAWBRIDGE);
        }
    }

    // Travel.
    if (gate()) {
        CALL(exits({{STONEFOLD_9, {DIR3, FOLD}}}));
        if (anyof(DIR5, CROSS, CLIMB, -1)) {
            crossed_towards(FOLD_CROSSED_TO_GATE);
            return move_saying(FOLD_GATE, OVER_THE_DRAWBRIDGE);
        }
    }

    // Scenery.
    scenery({BURROW, HILL, PEAT_CUTTINGS, FOLD});

    // Landing.
    throw_lands(LIMBO, THROWN_INTO_THE_CUTTING);
    return 0;
}

// The Fold Gate, the far side of the cutting, from which the drawbridge
// leads back and the Rampart Walk goes on.
[[nodiscard]] int p494()
{
    // Rewrite.
    rewrite_word(MIST, DRAWBRIDGE);

    // Always.
    CALL(p679(num(4)));

    // Rewrite.
    rewrite_word(CLIFF_FOOT, PEAT_CUTTINGS);

    // Look.
    if (looking())
        return look({
            reply({GORSE}, NO_GORSE_BY_THE_GATE),
            reply({PEAT_CUTTINGS, DIR10}, CUTTING_BELOW),
            reply_naming({LIGHT_BRIDGE}, DRAWBRIDGE_ACROSS, DRAWBRIDGE),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_with({FOLD}, FOLD_ACROSS_THE_CUTTING, 2),
        });

    // Act.
    if (named(GORSE))
        return say_end_naming(GORSE_NOT_HERE, DRAWBRIDGE);
    CALL(cutting_climb_or_jump());
    if (named(FALL_WORD))
        return say_end(CUTTING_TOO_WIDE);

    // Rewrite.
    rewrite_word(LIGHT_BRIDGE, DRAWBRIDGE);
    if (all_of({named(CROSS), anyof(PEAT_CUTTINGS, DRAWBRIDGE, -1)}))
        make_one_word();

    // Act.
    if (named(DRAWBRIDGE)) {
        if (named(CLIMB))
            make_one_word();
        if (named(ENTER)) {
            if (!bridge_down()) {
                mark_scenery();
                return 0;
            }
            crossed_towards(FOLD_CROSSED_TO_BRIDGE);
            return move_saying(FOLD_BRIDGE, OVER_THE_DRAWBRIDGE);
        }
        if (named(LIQUID120))
            return say_end(WATER_OVER_THE_DRAWBRIDGE);
    }

    // Travel.
    if (gate()) {
        if (anyof(DIR1, CLIMB, CROSS, -1)) {
            crossed_towards(FOLD_CROSSED_TO_BRIDGE);
            return move_saying(FOLD_BRIDGE, OVER_THE_DRAWBRIDGE);
        }
        CALL(exits({{STONEFOLD_7, {DIR3, FOLD, TRAP_ROOM}}}));
    }

    // Scenery.
    scenery({PEAT_CUTTINGS, HILL, FOLD});

    // Landing.
    throw_lands(LIMBO, THROWN_INTO_THE_CUTTING);
    return 0;
}

// The Rampart Walk: the runestone, the Trap Room's doorway, and the way
// back to the Fold Gate.
[[nodiscard]] int p83()
{
    // Always: a lone READ reads the runestone.
    CALL(p679(num(4)));
    CALL(p185(ref(RUNESTONE)));

    // Act: the runestone, by whatever name the walker gives its writing.
    if (anyof(RUNESTONE, SCRIPT, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, -1)) {
        if (anyof(READ, LOOK, -1)) {
            set(TO_TEXT, STAIR_RUNE_NOTE, FROM_CONSTANT, STAIR_RUNE_NOTE_READ);
            bitmod(FLAG_SET, PROGRESS_FLAGS2, FOLD_STONE_READ);
            return say_end(FOLD_STONE_RUNES);
        }
        if (one_word()) {
            bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
            return say_end_naming(WHAT_TO_DO_WITH, ARG1);
        }
        return say_end_naming(WRITING_STAYS_PUT, RUNESTONE);
    }

    // Look.
    if (looking())
        return look({
            reply({FAR_LEDGE, STREAM, DIR10}, STREAM_BELOW_THE_RAMPART),
            reply({TRAP_ROOM}, TRAP_ROOM_FROM_OUTSIDE),
            reply({ENTER, DIR7, DOORWAY}, TOO_DARK_BEYOND),
            reply_with({ROUNDSHORE}, MERE_FROM_THE_WALL, 1),
            reply({BURROW}, BURROWS_TOO_SMALL),
            reply_with({HOUSES}, FOLD_HOUSES, 1),
            reply({DOME}, SKY_OVER_THE_RAMPART),
            reply({WALLS}, RAMPART_WALLS),
            reply({STAIRWELL, SMOKE, SMOKE_GALLERY}, SMOKE_OVER_THE_RAMPART),
            reply({SAND}, SAND_IN_THE_CRACKS),
            reply({OVERLOOK, RAMPARTS}, VIEW_FROM_THE_RAMPART),
        });

    // Act.
    if (named(CLIMB)) {
        if (anyof(BURROW, DIR9, -1))
            return say_end(BURROWS_TOO_SMALL);
        if (anyof(TRAP_ROOM, WALLS, DOME, -1))
            return say_end(RAMPART_TOO_SHEER);
    }

    // Landing.
    throw_lands(LIMBO, THROWN_OVER_THE_RAMPART);

    // Travel.
    if (gate()) {
        CALL(exits({{TRAP_ROOM, {ENTER, DIR7, TRAP_ROOM}}}));
        if (named(DIR1)) {
            crossed_towards(FOLD_CROSSED_TO_GATE);
            return quiet_move(FOLD_GATE);
        }
        if (named(ROUNDSHORE))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
        if (anyof(SMOKE_GALLERY, SMOKE, -1))
            return say_end(SMOKE_NO_WAY);
    }

    // Scenery.
    scenery({TRAP_ROOM, RAMPARTS, DOORWAY, ROUNDSHORE, SMOKE_GALLERY, SMOKE, BURROW});
    return 0;
}

// The Tarn Slope, above the ring.
[[nodiscard]] int p495()
{
    // Always.
    CALL(p679(num(2)));

    // Look.
    if (looking())
        return look({
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 1),
            reply({FLOOR, GORSE}, GORSE_ON_THE_GROUND),
            reply({LAKE}, WATER_LIES_STILL),
            reply_with({SAND}, SAND_ROUND_THE_TARN, SAND),
        });

    // Travel.
    if (gate()) {
        if (anyof(LAKE, ROUNDSHORE, SAND, -1))
            return say_end(NO_WAY_THROUGH_THERE);
        CALL(exits({
            {RING_OF_STONES_7, {DIR8, DIR10}},
            {STONEFOLD_9, {DIR4, DIR9}},
        }));
    }

    // Scenery.
    scenery({HILL, BURROW, GORSE, GRASS, LAKE, SAND});
    return 0;
}

// The Fold Path, between the Ghost Cell and the Fold Bridge, above the
// stream: what is thrown rolls down to it.
[[nodiscard]] int p496()
{
    // Always.
    CALL(p679(num(2)));

    // Rewrite: the mist lies over the heath.
    rewrite_value(MIST, HEATH);

    // Look.
    if (looking())
        return look({
            reply_with({FOLD}, FOLD_FROM_THE_PATH, 1),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 1),
            reply({LAKE}, WATER_LIES_STILL),
            reply_naming({PEAT_CUTTINGS}, NO_MORE_OF_IT_FROM_HERE, PEAT_CUTTINGS),
        });

    // Act.
    if (named(HEATH)) {
        if (named(CLIMB))
            return say_end_keep(HEATH_TOO_LOW, 1);
        return say_end_keep(MIST_SLIPS_AWAY, HEATH);
    }

    // Travel.
    if (gate()) {
        if (all_of({named(BACK), value[THERE] == STONEFOLD_16}))
            return say_end(NO_WAY_BACK_UP_THE_ROCK);
        if (anyof(DIR5, DIR9, PEAT_CUTTINGS, -1)) {
            crossed_towards(FOLD_CROSSED_TO_BRIDGE);
            return quiet_move(FOLD_BRIDGE);
        }
        CALL(exits({
            {STONEFOLD_8, {DIR1, DIR10}},
            {GHOST_CELL, {DIR8}},
            {STONEFOLD_12, {DIR3}, DOWN_TO_THE_STREAM},
        }));
        if (named(FOLD)) {
            crossed_towards(FOLD_CROSSED_TO_BRIDGE);
            CALL(p329(ref(GHOST_CELL), ref(DIR8), ref(FOLD_BRIDGE), ref(DIR5)));
        }
    }

    // Act.
    if (all_of({named(THINK), any_of({named(STREAM), one_word()})}))
        return say_end(STREAM_VOICES);

    // Scenery.
    scenery({FOLD, HILL, PEAT_CUTTINGS, BURROW, LAKE, GRASS});

    // Landing.
    throw_lands(STONEFOLD_12, ROLLS_DOWN_TO_THE_STREAM);
    return 0;
}

// The Ghost Cell, where the wandering ghost lingers, and fades when the
// walker leaves.
[[nodiscard]] int p497()
{
    // Always.
    if (lies_here(GHOST))
        value[GHOST] += 1;
    CALL(p679(num(4)));

    // Rewrite.
    rewrite_word(MIST, HEATH);

    // Look.
    if (looking())
        return look({
            reply_with({FOLD}, FOLD_FROM_THE_PATH, 0),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_naming({HEATH}, HEATH_ALL_ROUND, ARG2),
            reply({TRACK}, SHEEP_TRACKS),
            reply({BURROW}, CELL_WALLS),
        });

    // Act.
    if (named(HEATH)) {
        if (named(CLIMB))
            return say_end_keep(HEATH_TOO_LOW, 0);
        return say_end_keep(NOTHING_TO_DO_FROM_HERE, HEATH);
    }

    // Travel.
    if (gate()) {
        if (anyof(DIR9, DIR10, DIR1, DIR2, DIR4, DIR5, DIR7, DIR8, BURROW, -1))
            return say_end(CELL_WALLS);
        if (anyof(DIR6, DIR10, DIR3, FOLD, BACK, -1)) {
            if (lies_here(GHOST)) {
                value[GHOST] = GHOST_FADES;
                say(0, GHOST, 0);
                apport(GHOST, LIMBO);
            }
            CALL(exits({
                {STONEFOLD_3, {DIR6, DIR10}},
                {STONEFOLD_9, {DIR3}},
            }));
            if (named(FOLD))
                CALL(p329(ref(STONEFOLD_3), ref(DIR6), ref(STONEFOLD_9), ref(DIR3)));
        }
    }

    // Scenery.
    scenery({FOLD, HILL, HEATH, TRACK});
    return 0;
}

// Where the scatter sends a carried object, by its draw.
constexpr int SCATTER_PLACES[] = {
    TRAP_ROOM,        // 0
    STONEFOLD_7,     // 1
    HENGE,            // 2
    STONEFOLD_12,      // 3
    RING_OF_STONES_2, // 4
};

// The Trap Room sprung: the ring back in its room, the brooch away to the
// Mask Gallery, the lantern to the Henge, every other carried thing not
// worn flung by a draw of its own, and the walker out at the Henge.
[[nodiscard]] int scatter()
{
    apport(WARDING_RING, TRAP_ROOM);
    value[TRAP_ROOM] = TRAP_ROOM_SPRUNG;
    apport(BROOCH, MASK_GALLERY);
    if (carried(LAMP))
        apport(LAMP, HENGE);
    CALL(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int o) {
        if (!carried(o))
            return 0;
        Frame<3> f; // L1 the object's state, L2 the draw, L3 whether it goes
        f.val[2] = 1;
        if (bitest(o, WEARABLE)) {
            f.val[0] = value[o];
            if (f.val[0] == WEARABLE_WORN)
                f.val[2] = 0;
        }
        if (f.val[2] == 1) {
            f.val[1] = draw(5);
            apport(o, SCATTER_PLACES[f.val[1]]);
            if (o == CONTAINER119)
                value[CONTAINER119] = VESSEL_EMPTY;
        }
        return 0;
    }));
    CALL(move_on(HENGE));
    bitmod(FLAG_CLEAR, STATUS, MOVED);
    say(0, SCATTERED, 0);
    CALL(p400());
    return end_turn();
}

// The Trap Room: the warding ring counts the walker's commands and is taken
// at the third or at a step out of the doorway; then the doorway holds, and
// the steps down spring the trap.
[[nodiscard]] int p830()
{
    // Always: "room" is the Chamber's word; in here the walker means this
    // room, whose name is two words.
    rewrite_value(CHAMBER, TRAP_ROOM);

    // Look, which goes on.
    if (looking())
        CALL(look_and_go_on({reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 18)}));

    // Always: the count while the ring is carried.
    if (all_of({value[TRAP_ROOM] < TRAP_ROOM_SET, carried(WARDING_RING)}))
        count_of(TRAP_ROOM) += 1;

    // Act: leaving with the ring takes it.
    if (all_of({anyof(OUT, DIR3, -1), value[TRAP_ROOM] < TRAP_ROOM_RING_TAKEN, near(WARDING_RING)})) {
        CALL(p831(num(0)));
        return end_turn();
    }

    // Act: the trap set.
    if (value[TRAP_ROOM] == TRAP_ROOM_RING_TAKEN) {
        if (anyof(OUT, DIR3, -1))
            return say_end(DOORWAY_HOLDS_YOU);
        if (looking()) {
            if (named(HOLE))
                return say_end_keep(TRAP_ROOM_THINGS, 3);
            if (anyof(DIR10, ENTER, STONE_STEPS, -1))
                return say_end(STEPS_INTO_THE_HOLE);
        }
        if (anyof(DIR10, ENTER, STONE_STEPS, GO, HOLE, -1)) {
            if (gate())
                return scatter();
            return say_end(CANT_DO_THAT);
        }
    }

    // Look.
    if (looking())
        return look({
            as_lone_look({TRAP_ROOM}),
            reply_with({SLIDE}, TRAP_ROOM_THINGS, 0),
            reply_with({DOME}, TRAP_ROOM_THINGS, 1),
            reply_with({LADDER}, TRAP_ROOM_THINGS, 2),
            reply_with({FLOOR}, TRAP_ROOM_THINGS, 4),
            reply_with({WALLS}, TRAP_ROOM_THINGS, 5),
            reply({OUT, DOORWAY}, DOORWAY_VIEW),
            reply_with({HOUSES}, FOLD_HOUSES, 0),
            reply({BYRE}, BYRE_END),
        });

    // Act: the room's fittings.
    if (anyof(WALLS, FLOOR, SLIDE, HOUSES, -1)) {
        if (named(PULL))
            return say_end_naming(PULLED_IN_VAIN, ARG2);
        if (all_of({named(HOUSES), named(USE)}))
            return say_end(NOTHING_HAPPENS);
        if (named(USE))
            return say_end_naming(NOTHING_TO_USE_IT_FOR, ARG2);
    }

    // Travel.
    if (gate()) {
        CALL(exits({{STONEFOLD_7, {OUT, BACK, DIR3}}}));
        if (keyword(GO, TRAP_ROOM, -1))
            return say_end_naming(ALREADY_INSIDE, TRAP_ROOM);
        if (all_of({named(ENTER), any_of({named(TRAP_ROOM), one_word()})}))
            return say_end_naming(ALREADY_INSIDE, TRAP_ROOM);
    }

    // Scenery.
    scenery({SLIDE, DOME, VAULT, WALLS, LADDER, FLOOR, DOORWAY, HOUSES, BYRE});
    scenery_when(value[TRAP_ROOM] == TRAP_ROOM_RING_TAKEN, {STONE_STEPS});
    return 0;
}

// The Fold Stream: a climb up the bank is the likelier the more the walker
// could carry.
[[nodiscard]] int p81()
{
    // Act: drinking is the drink verb's.
    if (named(DRINK))
        CALL(call_handler(DRINK));

    // Always.
    CALL(p679(num(0)));

    // Look.
    if (looking())
        return look({
            reply({SHINY, SCREE}, WET_SCREE),
            reply_with({MARKS, SAND}, SAND_MARKS, 0),
            reply_with({BURROW, DIR3}, RING_NO_WAY_ON, 1),
            reply({HOLLOW_WAY}, HOLLOW_IN_THE_BANK),
            reply({STREAM, LIQUID120}, STREAM_WATER),
            reply({FAR_LEDGE}, FAR_BANK),
            reply_with({LAKE}, NO_MORE_OF_IT_FROM_HERE, LAKE),
            reply({SALT}, SALT_ON_THE_STONES),
        });

    // Act.
    if (keyword(ENTER, STREAM, -1))
        return say_end(BREW_TOO_THICK);

    // Rewrite.
    if (all_of({named(CLIMB), anyof(DIR9, DIR7, MARKS, SAND, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {RING_OF_STONES_8, {DIR1, DIR10, DOWNSTREAM}},
            {STONEFOLD_13, {DIR9, DIR5, UPSTREAM}},
        }));
        if (anyof(STREAM, SHINY, -1))
            CALL(p329(ref(RING_OF_STONES_8), ref(DIR1), ref(STONEFOLD_13), ref(DIR5)));
        if (anyof(DIR9, CLIMB, DIR7, -1)) {
            int l1 = value[CAPACITY];
            l1 += 2;
            if (l1 > 9)
                l1 = 9;
            l1 = l1 * 10;
            if (chance(l1))
                return move_saying(STONEFOLD_9, UP_THE_BANK);
            return say_end(SLIP_DOWN_THE_BANK);
        }
        if (named(HOLLOW_WAY))
            return say_end(HOLLOW_IN_THE_BANK);
    }

    // Act.
    CALL(cross_by_first_word());

    // Scenery.
    scenery({STREAM, GRASS, SHINY, MARKS, SAND, BURROW});
    return 0;
}

// The Salt Lick, by the stream between the Fold Stream and the Stream Stair.
[[nodiscard]] int p82()
{
    // Act: drinking is the drink verb's.
    if (named(DRINK))
        CALL(call_handler(DRINK));

    // Look.
    if (looking())
        return look({
            reply({SHINY, SCREE}, WET_SCREE),
            reply({STREAM, LIQUID120}, STREAM_WATER),
            reply({FAR_LEDGE}, FAR_BANK),
            reply_with({SAND}, SAND_MARKS, 1),
            reply({SALT}, SALT_LICKED_AWAY),
            reply({JETTY}, OLD_JETTY),
        });

    // Act.
    if (keyword(ENTER, STREAM, -1))
        return say_end(BREW_TOO_THICK);

    // Travel.
    if (gate()) {
        if (anyof(STREAM, SHINY, -1))
            CALL(p329(ref(STONEFOLD_12), ref(DIR2), ref(STONEFOLD_14), ref(DIR8)));
        CALL(exits({
            {STONEFOLD_12, {DIR2, DIR10, DOWNSTREAM}},
            {STONEFOLD_14, {DIR8, DIR9, FAR_LEDGE, UPSTREAM}},
        }));
    }

    // Act.
    CALL(cross_by_first_word());

    // Scenery.
    scenery({STREAM, FAR_LEDGE, SALT, SAND, JETTY});
    return 0;
}

// The Stream Stair: worn steps up to the Smoke Stair; the smoke beside it
// is no way for the walker, whatever the mask.
[[nodiscard]] int p66()
{
    // Always.
    CALL(p679(num(3)));

    // Look.
    if (looking())
        return look({
            reply({SHINY, SCREE}, WET_SCREE),
            reply({FAR_LEDGE, DIR4}, FAR_BANK),
            reply({STREAM, LIQUID120}, STREAM_WATER),
            reply_with({SAND}, SAND_MARKS, 2),
            reply({DIR7, DIR6, DIR5, SMOKE}, SMOKE_DRIFTS_DOWN),
            reply({MARKS}, STAIR_WORN_HOLLOW),
            reply({DIR9, TUNNEL}, STAIR_CLIMBS_ON),
            as_lone_look({STAIRWELL}),
        });

    // Rewrite.
    if (all_of({anyof(CLIMB, DIR9, -1), anyof(DIR9, TUNNEL, SAND, -1)}))
        make_one_word();

    // Act.
    if (keyword(ENTER, STREAM, -1))
        return say_end(BREW_TOO_THICK);

    // Travel.
    if (gate()) {
        CALL(exits({
            {STONEFOLD_13, {STREAM, DIR10, DOWNSTREAM, SHINY, FAR_LEDGE, DIR4}},
            {STONEFOLD_15, {DIR9, CLIMB}},
        }));
        if (anyof(DIR7, UPSTREAM, DIR6, DIR8, SMOKE, -1)) {
            if (carried(SMOKE_MASK))
                return say_end_keep(RING_NO_PASSAGE, bitest(STONEFOLD_15, DONE_ONCE) ? 2 : 1);
            return say_end_keep(RING_NO_PASSAGE, 0);
        }
        if (named(STAIRWELL))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({SHINY, SCREE, MARKS, STAIRWELL, SAND, SMOKE, STREAM, FAR_LEDGE});
    return 0;
}

// The Smoke Stair, at the top of the stair: a look down into the smoke is
// what the Stairfoot waits for. What is thrown lands on the stair below or
// is lost in the smoke, by a draw made on every command that gets so far.
[[nodiscard]] int p890()
{
    // Look.
    if (looking()) {
        CALL(look_and_go_on({
            reply({STAIRFOOT}, STAIRFOOT_FAR_BELOW),
            reply({GLITTER}, GLITTER_IN_THE_SMOKE),
        }));
        if (anyof(SMOKE, SMOKE_GALLERY, DIR10, -1)) {
            bitmod(FLAG_SET, STONEFOLD_15, DONE_ONCE);
            set(TO_TEXT, STAIR_SMOKE_NOTE, FROM_CONSTANT, STAIR_SMOKE_NOTE_PLAIN);
            return say_end(SMOKE_FROM_ABOVE);
        }
        return 0;
    }

    // Rewrite.
    if (all_of({named(CLIMB), anyof(DIR9, DIR10, STAIRFOOT, CROSS, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {STONEFOLD_16, {DIR9, DIR3, STAIRFOOT, CROSS}},
            {STONEFOLD_14, {DIR10, CLIMB}},
        }));
        if (anyof(SMOKE, SMOKE_GALLERY, -1))
            return say_end(SMOKE_NO_WAY);
        if (named(FALL_WORD))
            return jumps_into_the_smoke(LEAP_INTO_THE_SMOKE);
    }

    // Landing.
    if (chance(50))
        throw_place(STONEFOLD_14);
    else
        throw_place(LIMBO);
    let_ref(THROW_TEXT, THROWN_INTO_THE_SMOKE);

    // Scenery.
    scenery({SMOKE, SMOKE_GALLERY, STAIRFOOT, GLITTER, MARKS});
    return 0;
}

// The Fold Outcrop, the Stonefold's highest rock: a jump from it lands on
// the Fold Path, as does what is thrown.
[[nodiscard]] int p891()
{
    // Look.
    if (looking())
        return look({
            reply_with({ROUNDSHORE}, MERE_FROM_THE_WALL, 1),
            reply({LAKE, LIQUID120, DUNES}, DUNES_FAR_OFF),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply({SAND}, SAND_IN_THE_CRACKS),
            reply({DIR10, STAIRWELL, SLUICE_HEAD, FOLD}, DOWN_FROM_THE_OUTCROP),
            reply({STAIRFOOT}, STAIRFOOT_FROM_THE_OUTCROP),
            reply_naming({RAMPARTS}, ONLY_TO_BE_LOOKED_AT, ARG2),
            reply({BURROW}, BURROWS_BELOW_THE_OUTCROP),
            reply({CLIFF_LEDGE}, OUTCROP_UNDERFOOT),
        });

    // Act.
    if (named(CLIMB)) {
        if (anyof(DIR9, SAND, HILL, -1))
            return say_end(OUTCROP_TOP);
        if (one_word())
            let_ref(ARG2, STAIRFOOT);
        else if (anyof(DIR10, SLUICE_HEAD, FOLD, STAIRWELL, STAIRFOOT, -1))
            make_one_word();
    }

    // Rewrite.
    if (keyword(FALL_WORD, DIR10, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {STONEFOLD_15, {DIR7, STAIRFOOT}},
            {STONEFOLD_9, {FALL_WORD}, JUMP_FROM_THE_OUTCROP},
            {STONEFOLD_9, {DIR10, DIR3, STAIRWELL, FOLD, SLUICE_HEAD}},
        }));
        if (named(HILL))
            return say_end(OUTCROP_TOP);
        if (named(ROUNDSHORE))
            return say_end_keep(WELL_OUT_OF_REACH, 0);
        if (named(CLIFF_LEDGE))
            return say_end(ALREADY_THERE);
    }

    // Landing.
    throw_lands(STONEFOLD_9, ROLLS_DOWN_FROM_THE_OUTCROP);

    // Act: a lone word for what is only seen from here.
    if (one_word()) {
        if (anyof(LAKE, LIQUID120, DUNES, -1))
            return say_end(DUNES_FAR_OFF);
        if (anyof(RAMPARTS, OVERLOOK, -1))
            return say_end_naming(ONLY_TO_BE_LOOKED_AT, ARG2);
    }

    // Scenery.
    scenery({ROUNDSHORE, LAKE, STAIRFOOT, SLUICE_HEAD, FOLD, DUNES, HILL, SAND, STAIRWELL, RAMPARTS, BURROW,
             CLIFF_LEDGE});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(STONEFOLD_1, p489),
    HANDLER(FOLD_WELL, p490),
    HANDLER(STONEFOLD_3, p491),
    HANDLER(STONEFOLD_4, p492),
    HANDLER(FOLD_BRIDGE, p493),
    HANDLER(FOLD_GATE, p494),
    HANDLER(STONEFOLD_7, p83),
    HANDLER(STONEFOLD_8, p495),
    HANDLER(STONEFOLD_9, p496),
    HANDLER(GHOST_CELL, p497),
    HANDLER(TRAP_ROOM, p830),
    HANDLER(STONEFOLD_12, p81),
    HANDLER(STONEFOLD_13, p82),
    HANDLER(STONEFOLD_14, p66),
    HANDLER(STONEFOLD_15, p890),
    HANDLER(STONEFOLD_16, p891),
})
