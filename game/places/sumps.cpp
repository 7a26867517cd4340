// The Sumps, where the water of the Narrows and the Rattling Ways collects:
// the Clinging Cave, whose clay holds the walker back by chance, a little
// less each time; the Mirror Cave and the far end of the glass gallery,
// whose descent is a fall; the Slide Room, whose chute drops into the
// Honeycomb, partly by chance; and the shaft below the Edge: the Dripping
// Cave at its top, the Gong Shaft at its foot, where the gong calls the bat
// that carries the walker back up, and the Sump Bottom beyond, where a jump
// kills. What is thrown in the shaft is lost.
#include "places/frame.h"

namespace {

// The chance of staying in the clay, in percent, when it has run out.
constexpr int LINGER_CHANCE_FULL = 65;
constexpr int LINGER_STEP = 5;

// The Clinging Cave: west always stays; any other way out draws, and the
// clay holds the walker back by the chance held, which falls with each stay.
[[nodiscard]] int p937()
{
    // Always: the chance comes back once it has run out.
    if (value[LINGER_CHANCE] <= 0)
        let(LINGER_CHANCE, LINGER_CHANCE_FULL);

    // Look.
    if (looking())
        return look({way_winds_on({ONWARD, ALONG, PASSAGE})});

    // Travel.
    if (gate()) {
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
        if (named(DIR7))
            return quiet_move(CLINGING_CAVE);
        if (anyof(DIR1, DIR5, DIR3, DIR9, DIR10, DIR2, DIR8, DIR4, DIR6, -1)) {
            if (chance_held(LINGER_CHANCE)) {
                value[LINGER_CHANCE] -= LINGER_STEP;
                return quiet_move(CLINGING_CAVE);
            }
            return quiet_move(MAP_ROOM);
        }
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Mirror Cave: its pool and ladder lie out of reach in a cleft.
[[nodiscard]] int p601()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({BEHIND_THE_GATE}),
            reply({BLACK_POOL}, MIRROR_POOL_LOOK),
            reply({LADDER}, LADDER_OUT_OF_REACH),
            reply({DARK}, DARK_BY_NATURE),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {RATTLING_WAYS_13, {DIR5}},
            {DRIPPING_CAVE, {DIR1, DARK, DRIPPING_CAVE}},
        }));
        if (named(BEHIND_THE_GATE))
            CALL(p329(ref(DRIPPING_CAVE), ref(DIR1), ref(RATTLING_WAYS_13), ref(DIR5)));
    }

    // Act: the pool and the ladder, whatever is done with them.
    if (anyof(BLACK_POOL, LADDER, -1))
        return say_end_naming(CANT_REACH_FROM_HERE, BLACK_POOL);

    // Scenery.
    scenery({BEHIND_THE_GATE, DARK});
    return 0;
}

// The far end of the glass gallery: going down its descent is a fall that
// ends in the Mirror Cave, and kills.
[[nodiscard]] int p926()
{
    // Always: the ladder's words.
    CALL(p298());

    // Look.
    if (looking())
        return look({
            reply({HOME}, HOME_IN_THE_GLASS),
            reply({DESCENT}, LADDER_INTO_THE_DROP),
            reply({DARK}, DARK_BY_NATURE),
            reply({BLUE, TURF}, GLIMPSE_GONE),
            reply({FLOOR}, GLASSY_FLOOR),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });

    // Act: climbing down; going or jumping down the descent.
    if (all_of({named(CLIMB), anyof(DIR10, DESCENT, -1)}))
        return say_end(LADDER_IS_THE_WAY);
    if (all_of({anyof(GO, FALL_WORD, -1), anyof(DESCENT, LADDER, -1)})) {
        say(0, FALL_TO_YOUR_DEATH, 0);
        CALL(move_on(MIRROR_CAVE));
        CALL(p154());
    }

    // Travel.
    if (gate())
        CALL(exits({{LOOSE_STONE_CAVE, {DIR7, ONWARD, ALONG, PASSAGE}}}));

    // Scenery.
    scenery({DESCENT, DARK, BLUE, TURF, ONWARD, ALONG, PASSAGE});

    // Landing: what is thrown here falls to the Mirror Cave.
    throw_lands(MIRROR_CAVE, FALLS_AWAY_BELOW);
    return 0;
}

// The Slide Room: the chute drops into the Honeycomb. Jumping or climbing
// into it lands in one cell; going down it, in one of three by chance.
[[nodiscard]] int p856()
{
    // Look.
    if (looking())
        return look({
            reply_with({FLOOR}, NO_MORE_OF_IT_FROM_HERE, FLOOR),
            reply({VAULT, DOME}, SLIDE_ROOM_VAULT),
            reply({CHUTE}, CHUTE_LOOK),
        });

    // Act: into the chute.
    if (all_of({anyof(FALL_WORD, CLIMB, -1), any_of({anyof(DIR10, CHUTE, -1), one_word()})}))
        return quiet_move(HONEYCOMB_CELL_7);

    // Travel.
    if (gate()) {
        CALL(exits({{LOW_CRAWL, {DIR1}}}));
        if (anyof(DIR10, CHUTE, -1)) {
            if (chance(67)) {
                if (chance(50))
                    return quiet_move(HONEYCOMB_CELL_10);
                return quiet_move(HONEYCOMB_CELL_5);
            }
            return quiet_move(HONEYCOMB_CELL_7);
        }
    }

    // Scenery.
    scenery({CHUTE});

    // Landing: what is thrown here goes down the chute.
    throw_lands(HONEYCOMB_CELL_10, CLATTERS_OUT_OF_SIGHT);
    return 0;
}

// At either end of the shaft, into the water or across it is a move.
void water_is_a_move()
{
    if (all_of({anyof(ENTER, SWIM, CROSS, -1), anyof(LIQUID120, DRIPPING_CAVE, -1)}))
        make_one_word();
}

// The Dripping Cave, at the top of the shaft.
[[nodiscard]] int p710()
{
    // Look.
    if (looking())
        return look({
            reply({HOLE, STREAM}, STREAM_DOWN_THE_SHAFT),
            reply({DARK}, DARK_BY_NATURE),
            reply({DRIPPING_CAVE}, BAT_ROOST_NOTE),
            reply_with({ONWARD, ALONG, PASSAGE}, SHAFT_WAYS, 0),
            reply_naming({TWIN_DROP}, GO_AND_SEE, TWIN_DROP),
        });

    // Rewrite.
    water_is_a_move();

    // Travel.
    if (gate()) {
        if (anyof(CROSS, LIQUID120, DRIPPING_CAVE, STREAM, HOLE, DIR1, SWIM, -1))
            return say_end(SHAFT_TOO_SHEER);
        CALL(exits({
            {MIRROR_CAVE, {DIR5, BLACK_POOL, ONWARD}},
            {TWIN_DROP, {DIR7, TWIN_DROP}},
        }));
    }

    // Scenery.
    scenery_alt({HOLE, STREAM, DARK, TWIN_DROP});
    scenery({DRIPPING_CAVE, ONWARD});

    // Landing: what is thrown here is lost down the shaft.
    throw_lands(LIMBO, LOST_DOWN_THE_SHAFT);
    return 0;
}

// The Gong Shaft, at the foot of the shaft below the Edge: the gong struck
// calls the bat, and with the bat here the way up is a ride.
[[nodiscard]] int p711()
{
    // Look.
    if (looking())
        return look({
            reply({HOLE, STREAM}, STREAM_DOWN_THE_SHAFT),
            reply({DARK}, DARK_BY_NATURE),
            reply({DRIPPING_CAVE}, BAT_ROOST_NOTE),
            reply_with({ONWARD, ALONG, PASSAGE}, SHAFT_WAYS, 1),
            reply({SLUICE_HEAD, FLOOR}, BAT_ROOST_LOOK),
        });

    // Act: the gong.
    if (named(GONG)) {
        if (named(TAKE))
            return say_end_naming(GONG_TOO_HEAVY, GONG);
        if (named(WARDING_RING))
            CALL(call_handler(HIT));
    }
    if (all_of({named(READ), near(BAT), anyof(ROOK_NOTE, RUNESTONE, BACK, BAT, -1)}))
        return say_end(NOTHING_WRITTEN_ON_THE_BAT);

    // Rewrite.
    water_is_a_move();

    // Travel.
    if (gate()) {
        CALL(exits({
            {HEREABOUTS, {DIR1, ONWARD}},
            {SUMP_BOTTOM, {SUMP_BOTTOM}},
        }));
        if (anyof(SWIM, SLUICE_HEAD, -1))
            return say_end(SHAFT_TOO_SHEER);
        if (anyof(LIQUID120, DRIPPING_CAVE, DIR5, CROSS, -1)) {
            if (!near(BAT))
                return say_end(SHAFT_TOO_SHEER);
            apport(BAT, OFFSTAGE);
            return move_saying(DRIPPING_CAVE, RIDDEN_BY_BAT);
        }
    }

    // Scenery.
    scenery({HOLE, STREAM, DRIPPING_CAVE, DARK, SLUICE_HEAD, ONWARD, ALONG, PASSAGE});

    // Landing: what is thrown here is lost.
    throw_lands(LIMBO, LOST_DOWN_THE_SHAFT);
    return 0;
}

// Hereabouts, the passage between the Gong Shaft and the Sump Bottom.
[[nodiscard]] int p732()
{
    // Look.
    if (looking())
        return look({
            reply({DARK}, DARK_BY_NATURE),
            reply({WALLS}, ROUGH_WALLS),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            as_lone_look({HEREABOUTS}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {GONG_SHAFT, {DIR5, DRIPPING_CAVE}},
            {SUMP_BOTTOM, {DIR2, SUMP_BOTTOM}},
        }));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(SUMP_BOTTOM), ref(DIR2), ref(GONG_SHAFT), ref(DIR5)));
    }

    // Scenery.
    scenery({DARK, WALLS, ONWARD, HEREABOUTS});
    return 0;
}

// The Sump Bottom: its carving is for reading, and a jump over the
// precipice kills.
[[nodiscard]] int p40()
{
    // Always.
    CALL(p185(ref(INSCRIPTION)));
    if (anyof(INSCRIPTION, SCRIPT, RUNESTONE, ROOK_NOTE, CHALKED_MESSAGE, NOTICE_BOARD, -1)) {
        if (anyof(LOOK, READ, -1))
            return say_end(SUMP_CARVING);
        if (anyof(TAKE, PUSH, REMOVE, -1))
            return say_end_naming(WRITING_STAYS_PUT, INSCRIPTION);
        if (one_word()) {
            bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
            return say_end_naming(WHAT_TO_DO_WITH, INSCRIPTION);
        }
        return say_end_naming(WRITING_STAYS_PUT, INSCRIPTION);
    }
    if (anyof(ABYSS, CLIFF_FOOT, STREAM, -1)) {
        if (looking())
            return say_end_naming(BELLWEED_TOWERS, ARG2);
        return say_end(NO_WAY_THROUGH_THERE);
    }

    // Act: the jump.
    if (all_of({named(FALL_WORD), any_of({anyof(DIR10, ENTER, -1), one_word()})}))
        return dies(p803);

    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({SUMP_BOTTOM}, SUMP_BOTTOM_LOOK),
            reply({SUMP}, SUMP_LOOK),
            reply({CAMPFIRE, WALLS}, OLD_CAMPFIRE),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {HEREABOUTS, {DIR7, OUT, ALONG, ONWARD, HEREABOUTS}},
            {GONG_SHAFT, {DRIPPING_CAVE}},
        }));
        if (named(SUMP_BOTTOM))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery_alt({CLIFF_FOOT, STREAM, ABYSS, SUMP_BOTTOM, CAMPFIRE, WALLS, SUMP});
    scenery({INSCRIPTION, SCRIPT, RUNESTONE, ROOK_NOTE, CHALKED_MESSAGE, NOTICE_BOARD, HEREABOUTS, ALONG});

    // Landing: what is thrown here is lost over the precipice.
    throw_lands(LIMBO, CLATTERS_OUT_OF_SIGHT);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(CLINGING_CAVE, p937),
    HANDLER(MIRROR_CAVE, p601),
    HANDLER(FAR_GLASS_GALLERY, p926),
    HANDLER(SLIDE_ROOM, p856),
    HANDLER(DRIPPING_CAVE, p710),
    HANDLER(GONG_SHAFT, p711),
    HANDLER(HEREABOUTS, p732),
    HANDLER(SUMP_BOTTOM, p40),
})
