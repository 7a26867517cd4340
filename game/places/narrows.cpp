// The Narrows: the tight passages above the bellweed and beside the Rattling
// Ways. The Green Door bars the way to the Edge until rock oil frees it
// (water swells it shut again); from the Edge the only way down costs all
// that is carried but the lantern and what is worn, and the player is asked
// first until the Gong Shaft below has been seen; the Squeeze lets through
// only a walker who carries nothing weighty; the Archive lies beyond it.
// Below the Squeeze Mouth a fall from the rift ledge kills, and so does one
// from above the bellweed. Past the Map Room, the dark lake and the Mussel
// Pool lead on.
#include "places/frame.h"

namespace {

// Above the bellweed: a jump goes down the hole the hard way. Climbing down
// opens the gate with any second word.
[[nodiscard]] int p610()
{
    // Always.
    set(TO_TEXT, HOLE_HIGH_ABOVE, FROM_CONSTANT, 1);
    if (named(GRASS))
        return say_end_keep(STAYS_WHERE_IT_IS, GRASS);

    // Look.
    if (looking())
        return look({
            reply({BELLWEED, GRASS, HOLE}, BELLWEED_FROM_ABOVE),
            way_peters_out({ALONG, ONWARD, PASSAGE}),
        });

    // Act: the jump.
    if (named(FALL_WORD)) {
        CALL(move_on(BELLWEED_PIT));
        CALL(p803());
    }

    // Travel.
    if (gate_or(keyword(CLIMB, DIR10, -1)))
        CALL(exits({
            {BELLWEED_PIT, {DIR3, BELLWEED, DIR10, CLIMB, HOLE}},
            {MOON_CAVE, {DIR7, PASSAGE}},
        }));

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, BELLWEED, GRASS, HOLE});
    return 0;
}

// The Narrow Mouth above the scree down to the side cut.
[[nodiscard]] int p480()
{
    // Look.
    if (looking())
        return look({
            reply_with({DIR10}, LOOK_DOWN_THE_WAY, 0),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply({NARROW_MOUTH}, NARROW_MOUTH_LOOK),
        });

    // Travel: climbing down opens the gate with any second word.
    if (gate_or(keyword(CLIMB, DIR10, -1)))
        CALL(exits({
            {EDGE, {DIR1, EDGE, ONWARD}},
            {SIDE_CUT, {DIR10, CLIMB, NARROW_MOUTH}, SCRAMBLE_THROUGH},
        }));

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, NARROW_MOUTH});

    // Landing: what is thrown here rolls down the scree.
    throw_lands(SIDE_CUT, CLATTERS_OUT_OF_SIGHT);
    return 0;
}

// The Moon Cave, with the Delvers' script round its wall: a lone READ reads
// it, and every word for writing looks at it.
[[nodiscard]] int p382()
{
    // Always.
    CALL(p185(ref(RUNESTONE)));
    if (all_of({anyof(RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, SCRIPT, -1), anyof(READ, LOOK, -1)}))
        return say_end(MOON_CAVE_RUNES);

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 3),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {NARROWS_1, {DIR5, PASSAGE}},
            {SIDE_GALLERIES_11, {DIR3}},
            {GREEN_DOOR, {DIR1}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
    }

    // Scenery.
    scenery({VAULT, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, RUNESTONE, SCRIPT, ALONG, ONWARD, PASSAGE});
    return 0;
}

// The container named for emptying, when it is at hand: what it holds
// decides which pour it is.
[[nodiscard]] int empty_on_the_door()
{
    let_var(CONTAINER, ARG2);
    value[CONTENTS] = value[value[CONTAINER]];
    *bitword(CONTENTS) = static_cast<int16_t>(typeword(CONTAINER));
    switch (value[CONTENTS]) {
    case VESSEL_OIL:
        CALL(p634());
        break;
    case VESSEL_WATER:
        CALL(p904());
        break;
    case VESSEL_MEAD:
        CALL(p218());
        break;
    case VESSEL_MASH:
        CALL(p268());
        break;
    default:
        break;
    }
    return 0;
}

// The Green Door: oil poured on it frees it, water swells it shut.
[[nodiscard]] int p470()
{
    // Look.
    if (looking())
        return look({way_peters_out({ONWARD, ALONG, PASSAGE})});

    // Act: pours on the door.
    let(CONTAINER, 0);
    if (named(DOOR)) {
        if (named(LIQUID121))
            CALL(p634());
        if (named(LIQUID120))
            CALL(p904());
    }
    if (named(POUR)) {
        if (named(LIQUID121))
            CALL(p634());
        if (one_word()) {
            // A lone POUR: the water first, then the oil.
            let(CONTAINER, 0);
            CALL(p321(num(0)));
            if (value[CONTAINER] > 0)
                CALL(p904());
            CALL(p320(num(0)));
            if (value[CONTAINER] > 0)
                CALL(p634());
        }
    }
    // Emptying a container works the door only when the container is at
    // hand; one left elsewhere is the verb's to answer.
    if (all_of({named(EMPTY_WORD), anyof(CONTAINER123, CONTAINER119, CONTAINER136, -1), near(value[ARG2])}))
        CALL(empty_on_the_door());

    // Travel.
    if (gate()) {
        CALL(exits({{MOON_CAVE, {DIR5, ONWARD}}}));
        if (anyof(DIR1, ENTER, EDGE, DOOR, -1)) {
            if (value[DOOR] == DOOR_SEIZED)
                return say_end(DOOR_SHUT_FAST);
            CALL(quiet_move(EDGE));
        }
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Edge. Its look block goes on: a lone LOOK passes the gate as a
// one-word command and matches nothing there. The way down costs all that
// is carried but the lantern and a worn amulet or ring: the first time it
// is asked, after the Gong Shaft has been seen it is simply done.
[[nodiscard]] int p118()
{
    // Look, going on.
    if (looking())
        CALL(look_and_go_on({
            reply_with({BEACON_STAIR}, EDGE_VIEW, 1),
            reply_with({STREAM}, EDGE_VIEW, 0),
            reply_with({ABYSS}, EDGE_VIEW, 2),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({HOLE}, EDGE_HOLE),
        }));

    // Landing: what is thrown here is lost over the Edge.
    throw_lands(LIMBO, LOST_OVER_THE_EDGE);

    // Rewrite: jumping, going or entering down into the abyss is one word.
    if (all_of({anyof(FALL_WORD, GO, ENTER, -1), anyof(DIR10, ABYSS, -1)}))
        make_one_word();
    if (all_of({named(FALL_WORD), anyof(DIR10, ENTER, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {GREEN_DOOR, {DIR5, OUT}},
            {NARROW_MOUTH, {DIR7, NARROW_MOUTH}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(GREEN_DOOR), ref(DIR5), ref(NARROW_MOUTH), ref(DIR7)));
        if (anyof(FALL_WORD, DIR10, ABYSS, HOLE, -1)) {
            if (bitest(GONG_SHAFT, VISITED)) {
                value[STATUS] = 0;
                CALL(p929());
            } else {
                return ask_keeping(Q_AT_P283, EDGE_QUESTION);
            }
        }
    }

    // Scenery.
    scenery_alt({BEACON_STAIR});
    scenery({ONWARD, HOLE, STREAM, ABYSS});
    return 0;
}

// The Slab Room. While the skystone is not at hand its name means the grey
// slab that looks so like it.
[[nodiscard]] int p786()
{
    // Rewrite.
    if (all_of({named(TELEPORTER), !near(TELEPORTER)}))
        rewrite_value(TELEPORTER, GREY_SLAB);

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 4),
            reply({WALLS}, SLAB_ROOM_WALLS),
            reply_naming({SLAB, GREY_SLAB}, NO_SUCH_THING_HERE, ARG2),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {BREWHOUSE_17, {DIR3}},
            {CHUTES_10, {DIR4}},
            {RATTLE_CAVE, {DIR7, OUT, RATTLE_CAVE}},
        }));
        if (anyof(DIR1, DIR5, DIR6, DIR8, DIR2, -1))
            return say_end(SLAB_ROOM_NO_WAY);
    }

    // Scenery.
    scenery({GREY_SLAB, SLAB});
    return 0;
}

// The Goblet Room with its vein of glass.
[[nodiscard]] int p653()
{
    // Act: the walls and their vein, before any look.
    if (anyof(WALLS, VEIN, -1))
        return say_end(GLASS_VEIN);

    // Look.
    if (looking())
        return look({way_peters_out({GALLERY, ONWARD})});

    // Travel.
    if (gate())
        CALL(exits({
            {RATTLE_CAVE, {DIR4}},
            {SIDE_CUT, {DIR7, GALLERY}},
            {NARROWS_11, {DIR1, ONWARD, DIR9, EDGE}},
        }));

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, GALLERY});
    return 0;
}

// The rift ledge between the Goblet Room and the Squeeze Mouth: a jump
// falls to the Edge and kills.
[[nodiscard]] int p605()
{
    // Look.
    if (looking())
        return look({
            reply_with({DIR10}, LOOK_DOWN_THE_WAY, 1),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 5),
            reply({RIFT}, TOO_FAR_TO_MAKE_OUT),
            reply({DARK}, DARK_BY_NATURE),
            reply({HOLLOW_WAY}, HOLLOW_FROM_THE_LEDGE),
            as_lone_look({EDGE}),
        });

    // Rewrite: climbing the rift, and any jump or way down, is one word.
    if (any_of({keyword(CLIMB, RIFT, -1), anyof(FALL_WORD, DIR10, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (named(FALL_WORD)) {
            CALL(move_on(EDGE));
            CALL(p803());
        }
        CALL(exits({
            {GOBLET_ROOM, {DIR5, GOBLET_ROOM}},
            {SQUEEZE_MOUTH, {DIR7}},
        }));
        if (named(EDGE))
            return say_end(ALREADY_THERE);
        if (named(RIFT))
            return say_end(RIFT_TOO_WIDE);
        if (named(HOLLOW_WAY))
            CALL(p329(ref(SQUEEZE_MOUTH), ref(DIR7), ref(GOBLET_ROOM), ref(DIR3)));
    }

    // Landing: what is thrown here falls to the Edge.
    throw_lands(EDGE, FALLS_TO_THE_EDGE);

    // Scenery.
    scenery({VAULT, DARK, RIFT, HOLLOW_WAY, EDGE});
    return 0;
}

// The squeeze, from either end toward the other: a walker whose load is
// only the statuette or the ledger, or nothing weighty at all, gets
// through. The load is the one the world events last counted.
[[nodiscard]] int squeeze_to(int far_end)
{
    Frame<1> f;
    f.val[0] = value[LOAD];
    if (carried(STATUETTE))
        f.val[0] -= 1;
    if (carried(GILDED_BOOK))
        f.val[0] -= 1;
    if (f.val[0] == 0)
        return quiet_move(far_end);
    CALL(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int o) {
        if (all_of({carried(o), !bitest(o, WEIGHTLESS)}))
            return say_end(TOO_LADEN_TO_SQUEEZE);
        return 0;
    }));
    return quiet_move(far_end);
}

// The Squeeze Mouth.
[[nodiscard]] int p25()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({SQUEEZE_MOUTH}),
            reply_with({ALONG, ONWARD, PASSAGE, LAMP_ON}, SQUEEZE_AHEAD, ALONG),
            reply({HOLLOW_WAY}, HOLLOW_FROM_THE_SQUEEZE),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{NARROWS_11, {DIR8, HOLLOW_WAY, EDGE}}}));
        if (named(SQUEEZE_MOUTH))
            return say_end(ALREADY_THERE);
        if (anyof(DIR3, ALONG, ONWARD, ULBARS_SQUEEZE, -1))
            CALL(squeeze_to(ULBARS_SQUEEZE));
    }

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, HOLLOW_WAY, SQUEEZE_MOUTH});
    return 0;
}

// Ulbar's Squeeze: its own word leads out by Ulbar's crack to the
// Colonnade, and the statuette stays behind.
[[nodiscard]] int p681()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({LAMP_ON}, NO_LIGHT_BUT_YOURS),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{ARCHIVE, {DIR2, ARCHIVE, ENTER}}}));
        if (named(ULBARS_SQUEEZE)) {
            if (carried(STATUETTE)) {
                apport(STATUETTE, HERE);
                say(0, STATUETTE_LEFT_BEHIND, 0);
            }
            CALL(quiet_move(COLONNADE));
        }
        if (anyof(DIR7, OUT, ONWARD, SQUEEZE_MOUTH, -1))
            CALL(squeeze_to(SQUEEZE_MOUTH));
    }

    // Scenery.
    scenery({HEREABOUTS, ALONG, PASSAGE});
    return 0;
}

// The Archive: its rubble can be looked at and read, and is otherwise
// nothing but rubble.
[[nodiscard]] int p174()
{
    // Always.
    CALL(p185(ref(RUBBLE)));
    if (anyof(SHINY, RUBBLE, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, RUNESTONE, SCRIPT, -1)) {
        if (anyof(PUSH, TAKE, REMOVE, -1))
            return say_end_naming(WRITING_STAYS_PUT, RUBBLE);
        if (anyof(READ, LOOK, -1))
            return say_end(RUBBLE_WRITING);
        return say_end_naming(NO_SUCH_THING_HERE, RUBBLE);
    }

    // Look.
    if (looking())
        return look({reply_naming({LAMP_ON, PASSAGE}, SQUEEZE_AHEAD, PASSAGE)});

    // Travel.
    if (gate()) {
        CALL(exits({{ULBARS_SQUEEZE, {DIR5, OUT, PASSAGE, ULBARS_SQUEEZE}}}));
        if (keyword(GO, LAMP_ON, -1))
            CALL(quiet_move(ULBARS_SQUEEZE));
    }

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, SHINY, RUBBLE, CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, RUNESTONE});
    return 0;
}

// The shore of the dark lake.
[[nodiscard]] int p29()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HALL, DARK_LAKE_SHORE, SPAN, ROUNDSHORE}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({LAKE}, MERE_LOOKED_AT),
        });

    // Act.
    if (keyword(TAKE, RIPPLES, -1))
        return say_end(BRACKEN_ROTTEN);

    // Travel.
    if (gate()) {
        CALL(exits({
            {MUSSEL_POOL, {DIR10, DIR4, MUSSEL_POOL}},
            {SUNKEN_CAUSEWAY, {DIR3, DIR9}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(MUSSEL_POOL), ref(DIR4), ref(SUNKEN_CAUSEWAY), ref(DIR3)));
        if (anyof(DARK_LAKE_SHORE, HALL, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, DARK_LAKE_SHORE, HALL, SPAN, RIPPLES});
    return 0;
}

// The Mussel Pool: the grating below takes no mussel, opened or not.
[[nodiscard]] int p773()
{
    // Look.
    if (looking())
        return look({
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({SHINY, MARKS, WALLS, FLOOR}, MUSSEL_POOL_MARKS),
            reply({MUSSEL_POOL}, MUSSEL_POOL_LOOK),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {DARK_LAKE_SHORE, {DIR9, DIR7, HALL}},
            {NARROWS_14, {DIR10, PASSAGE}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
        if (anyof(DIR5, GRATING, -1)) {
            if (carried(MUSSEL))
                return say_end_naming(MUSSEL_WONT_GO_THROUGH, MUSSEL);
            if (carried(GAPING_MUSSEL))
                return say_end_naming(MUSSEL_WONT_GO_THROUGH, GAPING_MUSSEL);
            CALL(quiet_move(GRATING));
        }
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, SHINY, MUSSEL_POOL, MARKS, WALLS, FLOOR});
    return 0;
}

// The Wet Stair below the Mussel Pool.
[[nodiscard]] int p696()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({ALONG, ONWARD, PASSAGE}),
            reply({WALLS}, WET_STAIR_WALLS),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {MUSSEL_POOL, {DIR9, MUSSEL_POOL}},
            {POOL_LEDGE, {DIR10}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(MUSSEL_POOL), ref(DIR9), ref(POOL_LEDGE), ref(DIR10)));
    }

    // Scenery.
    scenery({WALLS, PASSAGE});
    return 0;
}

// The Pool Ledge, a dead end at the foot of the stair.
[[nodiscard]] int p167()
{
    // Travel.
    if (gate())
        CALL(exits({
            {NARROWS_14, {DIR9, OUT, PASSAGE}},
            {MUSSEL_POOL, {MUSSEL_POOL}},
        }));

    // Scenery.
    scenery({ALONG, PASSAGE, ONWARD});
    return 0;
}

// The Map Room: nothing is written here for a lone READ to find.
[[nodiscard]] int p27()
{
    // Always.
    CALL(p185(ref(NOTICE)));
    CALL(p297(ref(MUSSEL_ALREADY_READ), ref(NOTICE)));

    // Look.
    if (looking())
        return look({
            as_lone_look({MAP_ROOM}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({GRIME}, MAP_ROOM_GRIME),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {BREWHOUSE_1, {DIR2}},
            {CHAIN_HOLE, {DIR5}},
            {GRATING, {DIR9}},
            {RATTLING_JUNCTION, {DIR7}},
            {CLINGING_CAVE, {DIR3}},
        }));
        if (named(MAP_ROOM))
            return say_end(ALREADY_THERE);
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, MAP_ROOM, GRIME});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(NARROWS_1, p610),
    HANDLER(NARROW_MOUTH, p480),
    HANDLER(MOON_CAVE, p382),
    HANDLER(GREEN_DOOR, p470),
    HANDLER(EDGE, p118),
    HANDLER(SLAB_ROOM, p786),
    HANDLER(GOBLET_ROOM, p653),
    HANDLER(NARROWS_11, p605),
    HANDLER(SQUEEZE_MOUTH, p25),
    HANDLER(ULBARS_SQUEEZE, p681),
    HANDLER(ARCHIVE, p174),
    HANDLER(DARK_LAKE_SHORE, p29),
    HANDLER(MUSSEL_POOL, p773),
    HANDLER(NARROWS_14, p696),
    HANDLER(POOL_LEDGE, p167),
    HANDLER(MAP_ROOM, p27),
})
