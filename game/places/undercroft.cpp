// The Undercroft: the first deep level, from the Landing at the foot of the
// shaft round the Toad Hall. The toad at the hall bars the ways out of it;
// the rift is crossed only while the light-bridge spans it; the bellweed in
// its pit, watered, makes the climb between the pit and the ledge above and
// on up to the hole in the roof; a leap from the rift, the glass gallery or
// the shaft kills.
//
// The Landing, the Sinkhole Passage and the Glass Gallery are thresholds:
// the first command there once every treasure is home begins the closing.
#include "places/frame.h"
#include "verbs/vessels.h"

namespace {

// The closing begins at a threshold on the first command once the deposit
// is made.
[[nodiscard]] int closing_threshold()
{
    if (value[PHASE] == PH_DEPOSITED)
        CALL(p149());
    return 0;
}

// The Landing, at the foot of the shaft: its state says whether the steps
// up it still stand.
[[nodiscard]] int p604()
{
    // Always: the steps are the Descent's to place.
    CALL(closing_threshold());
    apport(STONE_STEPS, OFFSTAGE);

    // Look.
    if (looking())
        return look({
            as_lone_look({HALL}),
            preceded(says(SHAFT_FROM_BELOW), reply({SHAFT}, BLANK_LINE)),
            when(value[LANDING] == LANDING_STEPS_STAND, reply({STONE_STEPS}, STEPS_LOOK_SOUND)),
            way_peters_out({TUNNEL, ONWARD}),
            reply({STAIRWAY}, WAY_DOWN_TO_THE_TOAD),
            reply_with({WALLS}, WALLS_OPEN_ONE_WAY, DIR3),
        });

    // Rewrite: climbing up the shaft or the steps is a move.
    if (all_of({anyof(CLIMB, DIR9, -1), anyof(DESCENT, SHAFT, ONWARD, STONE_STEPS, -1)}))
        make_one_word();

    // Travel: up the shaft only while the steps stand.
    if (gate())
        CALL(exits({
            {DRY_WELL, {DIR5, ONWARD}},
            {CARVED_GALLERY, {DIR3, TUNNEL}},
            {RIFT_EDGE, {OVER, HALL, DIR7}},
            {TOAD_HALL, {DIR10, STAIRWAY, DIR1}},
            {UPPER_LANDING, {COLONNADE}},
            exit_if(value[LANDING] == LANDING_STEPS_STAND,
                    {DESCENT, {CLIMB, DIR9, DESCENT, SHAFT, STONE_STEPS}}, says(STEPS_GONE)),
        }));

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, TUNNEL, STAIRWAY, STONE_STEPS});

    // Landing: what is thrown here flies up the shaft to the Descent.
    landing_form(LANDING_AFTER_REPLY);
    throw_lands(DESCENT, THROWN_UP_THE_SHAFT);
    return 0;
}

// The two sides of the rift. Each has look replies of its own round the
// bridge's, its own ways before the crossing, and the words that cross.
struct RiftSide {
    int place;
    Reply own_look;      // before the reply about the bridge
    Reply last_look;     // after it
    int (*ways)();       // the side's own ways, before the crossing
    Words crossing;
    int far_side;
};

[[nodiscard]] int rift_edge_ways()
{
    return exits({{LANDING, {DIR3, HALL}}});
}

// West into the Honeycomb; north the way twists there. The hall leads over
// the rift when the walker came from across it, and otherwise back into the
// Honeycomb, the way the walker came.
[[nodiscard]] int far_rift_ways()
{
    CALL(exits({{HONEYCOMB_CELL_1, {DIR7}}}));
    if (anyof(DIR1, -1))
        CALL(move_saying(HONEYCOMB_CELL_1, PASSAGE_TWISTS));
    if (anyof(HALL, -1)) {
        if (value[THERE] == RIFT_EDGE)
            let_ref(ARG2, DIR3);
        else
            CALL(quiet_move(HONEYCOMB_CELL_1));
    }
    return 0;
}

constexpr Reply NO_REPLY = {{}, 0, Form::PLAIN, 0};

const RiftSide RIFT_SIDES[] = {
    {RIFT_EDGE, NO_REPLY, NO_REPLY, rift_edge_ways, {OVER, CROSS, LIGHT_BRIDGE, SPAN, DIR7}, FAR_RIFT},
    {FAR_RIFT, reply({DARK}, DARK_BY_NATURE), reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY), far_rift_ways,
     {CROSS, LIGHT_BRIDGE, SPAN, DIR3}, RIFT_EDGE},
};

[[nodiscard]] int rift_side(const RiftSide& side)
{
    // Act: the bridge is at hand on either side while it spans the rift.
    if (anyof(LIGHT_BRIDGE, SPAN, -1)) {
        if (value[RIFT] == RIFT_SPANNED)
            apport(LIGHT_BRIDGE, here());
        else
            return say_end_naming(NOT_HERE, LIGHT_BRIDGE);
    }

    // Look.
    if (looking()) {
        CALL(say_first({reply_with({DIR10, SALT}, LOOK_DOWN_THE_WAY, DROP_WITHOUT_A_HOLD), side.own_look}));
        if (anyof(LIGHT_BRIDGE, SPAN, -1))
            CALL(p539());
        return look({as_lone_look({HALL}), side.last_look});
    }

    // A leap into the rift, alone or at it; with the bridge there to walk
    // on, the walker thinks better of it.
    if (anyof(FALL_WORD, -1)) {
        if (!any_of({one_word(), anyof(CROSS, RIFT, DIR10, -1)}))
            return 0;
        if (value[RIFT] == RIFT_SPANNED)
            return say_end(THINK_BETTER_OF_JUMPING);
        CALL(move_on(EDGE));
        CALL(p803());
        return 0;
    }

    // Landing, made before the ways: what is thrown falls into the rift.
    throw_lands(EDGE, TUMBLES_INTO_THE_RIFT);

    // Rewrite: crossing by the bridge or the rift is a move.
    if (all_of({anyof(CROSS, -1), anyof(LIGHT_BRIDGE, SPAN, RIFT, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(side.ways());
        if (holds(side.crossing)) {
            if (value[RIFT] == RIFT_UNSPANNED)
                return say_end(NO_WAY_ACROSS);
            CALL(move_saying(side.far_side, OVER_THE_LIGHT_BRIDGE));
        }
        if (anyof(SALT, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({RIFT, DARK, HALL, SALT});
    return 0;
}

// Rift Edge, the near side of the rift.
[[nodiscard]] int p253() { return rift_side(RIFT_SIDES[0]); }

// Far Rift, the far side, by the way into the Honeycomb.
[[nodiscard]] int p921() { return rift_side(RIFT_SIDES[1]); }

// The Dry Well, where the orb lies.
[[nodiscard]] int p629()
{
    // Always: a lone READ reads the scratchings.
    CALL(p185(ref(CHALKED_MESSAGE)));

    // Act: the words for writing read what is scratched here.
    if (anyof(CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, RUNESTONE, ROOK_NOTE, -1)) {
        if (anyof(LOOK, READ, -1))
            return say_end_naming(WELL_SCRATCHINGS, DRY_WELL);
        mark_scenery();
        return 0;
    }

    // Look: LOOK's own handler answers; the well is the place itself, looked
    // at as by a lone LOOK.
    if (looking())
        return look({as_lone_look({WELL})});

    // Travel.
    if (gate())
        CALL(exits({{LANDING, {DIR1, OUT, HALL}}}));
    return 0;
}

// The destination of a compass word at the Toad Hall, the first the command
// holds deciding (the way southwest is decided by chance in the handler).
struct HubWay {
    int word;
    int place;
};
constexpr HubWay HUB_WAYS[] = {
    {ARCHWAY, BENT_PASSAGE},  {DIR5, UNDERCROFT_11}, {DIR7, WEST_PASSAGE}, {DIR10, VAULT},
    {DIR4, RING_ROOM},        {DIR8, SIDE_GALLERY_8}, {DIR2, SIDE_GALLERY_5},
};

// The ways the watchful toad bars.
constexpr int TOAD_BARS[] = {DIR2, DIR4, DIR5, DIR8};

// The Toad Hall, the hub: the command's way is worked out into PLACE_LOOP,
// and the toad may bar it; the way back to where the walker came in is
// never barred.
[[nodiscard]] int p607()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HALL}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
        });

    // Rewrite: climbing the steps is a move.
    let(PLACE_LOOP, 0);
    if (all_of({anyof(STONE_STEPS, -1), anyof(DIR9, CLIMB, -1)}))
        make_one_word();

    // Travel.
    if (!gate())
        return 0;
    if (anyof(STONE_STEPS, DIR9, DIR3, -1))
        let_ref(PLACE_LOOP, LANDING);
    if (anyof(ONWARD, ALONG, PASSAGE, -1))
        return say_end_keep(NO_WAY_ON, ONWARD);
    if (anyof(DIR1, -1)) {
        let_ref(PLACE_LOOP, SINKHOLE_PASSAGE);
    } else if (anyof(DIR6, -1)) {
        // The low way southwest: a draw on every try.
        if (chance(66)) {
            let_ref(PLACE_LOOP, BENT_PASSAGE);
        } else if (isnear(TOAD, 0, TOAD_WATCHING)) {
            return say_end_keep(TOAD_BARS_THE_WAY, DIR6);
        } else if (isnear(TOAD, 0, TOAD_ROUSED)) {
            if (value[HUB_ENTRY] != BENT_PASSAGE)
                return say_end(TOAD_BARS_ALL_BUT_BACK);
            let_var(PLACE_LOOP, HUB_ENTRY);
        } else {
            bitmod(FLAG_SET, STATUS, MOVED); // the hall is described again
            return say_end(NO_WAY_THROUGH_COMB);
        }
    } else {
        for (const HubWay& w : HUB_WAYS)
            if (anyof(w.word, -1)) {
                let_ref(PLACE_LOOP, w.place);
                break;
            }
    }
    if (value[PLACE_LOOP] == 0)
        return 0;

    // The toad, unless the walker goes back the way they came.
    if (all_of({near(TOAD), value[PLACE_LOOP] != value[HUB_ENTRY]})) {
        CALL(p784());
        if (value[TOAD] == TOAD_WATCHING) {
            if (any_of({one_of(value[ARG1], TOAD_BARS), one_of(value[ARG2], TOAD_BARS)}))
                return say_end_naming(TOAD_BARS_THE_WAY, in_range(value[ARG1], NO_DIRECTION, ASTRAY) ? ARG1 : ARG2);
            value[TOAD] = TOAD_ROUSED;
            say(SAY_NAMING, TOAD_LETS_YOU_BY, TOAD);
        } else {
            return say_end(TOAD_BARS_ALL_BUT_BACK);
        }
    }
    CALL(quiet_move(value[PLACE_LOOP]));

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, STONE_STEPS, HALL});
    return 0;
}

// The ledge above the Bellweed Pit: the hole in the roof is reached only up
// the huge bellweed, and the swollen one is the way down into the pit.
[[nodiscard]] int p924()
{
    // Look.
    if (looking())
        return look({
            reply_naming({DIR10, DESCENT}, DOWNWARD_VIEW, BELLWEED),
            reply({HOLE}, HOLE_HIGH_ABOVE),
            when(value[BELLWEED] > BELLWEED_SWOLLEN, reply_naming({BELLWEED}, BELLWEED_LOOKS, BELLWEED)),
        });

    // Act: the hole, gone into or climbed to, is the climb up the bellweed.
    if (anyof(HOLE, -1)) {
        if (!anyof(GO, ENTER, CLIMB, -1)) {
            mark_scenery();
            return 0;
        }
        if (value[BELLWEED] != BELLWEED_HUGE)
            return say_end_keep(CANT_REACH_FROM_HERE, HOLE);
        let_ref(ARG1, CLIMB);
    }
    if (anyof(CLIMB, -1)) {
        if (any_of({one_word(), anyof(DIR9, HOLE, -1)})) {
            if (value[BELLWEED] == BELLWEED_HUGE) {
                set(TO_TEXT, FORCING_WARNING, FROM_CONSTANT, 0);
                CALL(move_saying(NARROWS_1, UP_THE_BELLWEED));
            }
            return say_end_keep(CANT_REACH_FROM_HERE, HOLE);
        }
        if (anyof(BELLWEED, -1)) {
            if (value[BELLWEED] == BELLWEED_SMALL)
                return say_end_naming(NOT_HERE, ARG2);
            if (value[BELLWEED] == BELLWEED_SWOLLEN)
                CALL(move_saying(BELLWEED_PIT, DOWN_THE_BELLWEED));
            set(TO_TEXT, FORCING_WARNING, FROM_CONSTANT, 0);
            CALL(move_saying(NARROWS_1, UP_THE_BELLWEED));
        }
        if (anyof(WALLS, -1))
            return say_end_keep(CANT_REACH_FROM_HERE, HOLE);
    }

    // Rewrite: GO DOWN THE DESCENT is a move.
    if (keyword(DIR10, DESCENT, -1))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {RATTLING_WAYS_LINK, {DIR3, CROSS}},
            {CELLAR, {DIR7, CELLAR}},
            {BELLWEED_PIT, {DIR10, DESCENT}},
        }));

    // Scenery: the huge bellweed pushes up past the ledge.
    scenery_when(value[BELLWEED] > BELLWEED_SWOLLEN, {BELLWEED});

    // Landing: what is thrown here falls into the pit.
    throw_lands(BELLWEED_PIT, FALLS_AWAY_BELOW);
    return 0;
}

// The Oil Seep, at the bottom of the descent from the Crooked Way.
[[nodiscard]] int p255()
{
    // Look.
    if (looking())
        return look({
            reply({ABYSS, LIQUID121, MOOR}, ROCK_OIL_LOOKS),
            as_lone_look({DESCENT}),
        });

    // Rewrite: climbing up or out is a move.
    if (all_of({anyof(CLIMB, -1), anyof(DIR9, OUT, WALLS, DESCENT, -1)}))
        make_one_word();

    // Travel.
    if (gate_with({GO, DESCENT})) {
        if (anyof(DESCENT, -1))
            return say_end(ALREADY_THERE);
        CALL(exits({{RATTLING_WAYS_LINK, {CLIMB, DIR9, OUT}}}));
    }
    return 0;
}

// The containers that may be poured on the bellweed.
constexpr int VESSELS[] = {CONTAINER136, CONTAINER119, CONTAINER123};

// The Bellweed Pit, where the bellweed grows: watered, it swells up to the
// ledge and then on past it.
[[nodiscard]] int p923()
{
    // Look.
    if (looking())
        return look({reply({HOLE}, HOLE_HIGH_ABOVE)});

    // Act: the hole, gone to, is the climb; otherwise it is only seen.
    if (anyof(HOLE, -1)) {
        if (anyof(DIR9, GO, ENTER, -1)) {
            let_ref(ARG1, CLIMB);
        } else if (!any_of({anyof(CLIMB, -1), one_word()})) {
            mark_scenery();
            return 0;
        }
    }

    // Travel, the way up the walls.
    if (gate_with({GO, DESCENT}))
        CALL(exits({{UNDERCROFT_6, {DIR9, OUT}}}));

    // Act: the climb, by the bellweed's state.
    if (anyof(CLIMB, -1)) {
        if (any_of({anyof(HOLE, -1), one_word()})) {
            if (value[BELLWEED] <= BELLWEED_SWOLLEN)
                return say_end_keep(CANT_REACH_FROM_HERE, HOLE);
            let_ref(ARG2, BELLWEED);
        }
        CALL(exits({{UNDERCROFT_6, {WALLS, DESCENT, OUT}}}));
        if (!anyof(BELLWEED, -1))
            return say_end(CANT_DO_THAT);
        if (value[BELLWEED] == BELLWEED_SMALL)
            return say_end(BELLWEED_TOO_SMALL);
        if (value[BELLWEED] == BELLWEED_SWOLLEN)
            CALL(move_saying(UNDERCROFT_6, UP_TO_THE_LEDGE));
        set(TO_TEXT, FORCING_WARNING, FROM_CONSTANT, 0);
        CALL(move_saying(NARROWS_1, UP_THE_BELLWEED));
    }

    // Act: water poured or dropped here goes on the bellweed.
    let(CONTAINER, 0);
    if (any_of({anyof(POUR, SPLASH, -1), keyword(DROP, LIQUID120, -1)})) {
        if (one_word()) {
            let(CONTAINER, 0);
            CALL(p321(num(0)));
            if (value[CONTAINER] > 0)
                CALL(p903());
        }
        if (anyof(LIQUID120, -1))
            CALL(p903());
    }
    if (keyword(LIQUID120, GREAT_BELLWEED, -1))
        CALL(p903());
    if (anyof(EMPTY_WORD, POUR, -1)) {
        if (all_of({anyof(CONTAINER136, -1), isnear(CONTAINER136, 0, VESSEL_MASH)}))
            CALL(p304());
        if (all_of({anyof(CONTAINER136, CONTAINER119, CONTAINER123, -1), isnear(evar(ARG2), -1, 0)})) {
            let_var(CONTAINER, ARG2);
            value[CONTENTS] = value[evar(CONTAINER)];
            *bitword(CONTENTS) = static_cast<int16_t>(typeword(CONTAINER));
            if (value[CONTENTS] == VESSEL_WATER)
                CALL(p903());
        }
    }
    if (anyof(BELLWEED, -1)) {
        if (anyof(LIQUID120, -1))
            CALL(p903());
        if (anyof(FEED, SPORE_PACKET, -1))
            return say_end(BELLWEED_IN_THE_WAY);
        if (anyof(TAKE, PUSH, -1))
            return say_end_naming(BENDS_AND_SPRINGS_BACK, BELLWEED);
    }
    if (all_of({anyof(SPORE_PACKET, -1), anyof(OPEN, UNSEAL, SPLASH, PUT, -1)})) {
        if (near(SPORE_PACKET))
            return say_end(BELLWEED_IN_THE_WAY);
        CALL(p39());
    }

    // Scenery.
    scenery({GRASS});
    return 0;
}

// The Sinkhole Passage, north of the Toad Hall, a threshold of the closing.
[[nodiscard]] int p544()
{
    // Always.
    CALL(closing_threshold());

    // Look.
    if (looking())
        return look({
            reply_with({HOLE}, LOOK_DOWN_THE_WAY, WAY_DOWN_SHOWS_LITTLE),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
        });

    // Travel: onward is the end the walker did not come from.
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR5, OUT, HALL}},
            {COLONNADE, {DIR1, COLONNADE}},
            {STONE_FLOWER_CAVE, {DIR10, HOLE}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(COLONNADE), ref(DIR1), ref(TOAD_HALL), ref(DIR5)));
    }

    // Landing: what is thrown here drops down the hole.
    throw_lands(STONE_FLOWER_CAVE, DROPS_THROUGH_THE_HOLE);

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, HOLE});
    return 0;
}

// The Stairhead, south of the Toad Hall.
[[nodiscard]] int p792()
{
    // Look.
    if (looking())
        return look({
            reply_with({BELOW}, DARK_GIVES_NOTHING_BACK, BELOW),
            preceded(says(STAIRWAY_LEADS_DOWN), reply({STONE_STEPS, STAIRWAY}, BLANK_LINE)),
            as_lone_look({HEREABOUTS}),
        });

    // Rewrite: a verb with the way down is a move.
    if (anyof(DIR10, STONE_STEPS, STAIRWAY, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR1, OUT, HALL}},
            {CHUTES_13, {DIR10, STONE_STEPS, STAIRWAY, BELOW}},
        }));
        if (anyof(HEREABOUTS, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, STAIRWAY, HEREABOUTS});
    return 0;
}

// The West Passage, west of the Toad Hall.
[[nodiscard]] int p925()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR3, OUT, HALL}},
            {HONEYCOMB_CELL_30, {DIR7, DIR9, ONWARD}},
        }));
        if (anyof(HEREABOUTS, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({HEREABOUTS, ONWARD});
    return 0;
}

// The Colonnade, with the second word that carries the walker home, and the
// name that leads into Ulbar's Squeeze.
[[nodiscard]] int p943()
{
    // Always: the band may follow into the Glass Gallery.
    bitmod(FLAG_CLEAR, GLASS_GALLERY, NO_BAND);

    // Look.
    if (looking())
        return look({
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({WALLS, UPPER_LANDING}, SHEER_WALL_WITH_A_WAY_UP),
            reply({COLONNADE, MARKS}, SCRATCHED_PILLARS),
        });

    // Act: the word home, spoken or alone, and the squeeze's name.
    if (anyof(MURROWEN, ULBARS_SQUEEZE, -1)) {
        if (all_of({two_words(), !anyof(SAY, -1)}))
            return 0;
        if (anyof(ULBARS_SQUEEZE, -1)) {
            bitmod(FLAG_CLEAR, ULBARS_SQUEEZE, HINTABLE);
            bitmod(FLAG_CLEAR, SQUEEZE_MOUTH, HINTABLE);
            bitmod(FLAG_CLEAR, ARCHIVE, HINTABLE);
            CALL(quiet_move(ULBARS_SQUEEZE));
        }
        CALL(teleport_to_deposit());
    }

    // Travel.
    if (gate()) {
        CALL(exits({
            {SINKHOLE_PASSAGE, {DIR5}},
            {UPPER_LANDING, {DIR3, WALLS, UPPER_LANDING}},
            {GLASS_GALLERY, {DIR7}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(GLASS_GALLERY), ref(DIR7), ref(SINKHOLE_PASSAGE), ref(DIR3)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, UPPER_LANDING, WALLS, MARKS, COLONNADE});
    return 0;
}

// The Upper Landing, cut in the cliff between the Landing and the
// Colonnade.
[[nodiscard]] int p506()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({UPPER_LANDING}),
            reply({TUNNEL}, TUNNEL_SLOPES_DOWN),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {COLONNADE, {DIR10, COLONNADE}},
            {LANDING, {DIR9}},
        }));
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1))
            return say_end(ROCK_CLOSES_IN);
    }

    // Scenery.
    scenery({TUNNEL, UPPER_LANDING});
    return 0;
}

// The Glass Gallery, a threshold of the closing, with its ladder and its
// fatal drop.
[[nodiscard]] int p257()
{
    // Always: the ladder's words.
    CALL(closing_threshold());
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

    // Act: the ladder does not go down; going down the drop is a fall.
    if (all_of({anyof(CLIMB, -1), anyof(DIR10, DESCENT, -1)}))
        return say_end(LADDER_IS_THE_WAY);
    if (all_of({anyof(GO, FALL_WORD, -1), anyof(DESCENT, LADDER, -1)})) {
        say(0, FALL_TO_YOUR_DEATH, 0);
        CALL(move_on(MIRROR_CAVE));
        CALL(p154());
    }

    // Travel.
    if (gate())
        CALL(exits({{COLONNADE, {DIR3, ONWARD, ALONG, PASSAGE, COLONNADE}}}));

    // Scenery.
    scenery({DESCENT, DARK, BLUE, TURF, ONWARD, ALONG, PASSAGE});

    // Landing: what is thrown here falls down the drop.
    throw_lands(MIRROR_CAVE, FALLS_AWAY_BELOW);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(LANDING, p604),
    HANDLER(RIFT_EDGE, p253),
    HANDLER(FAR_RIFT, p921),
    HANDLER(DRY_WELL, p629),
    HANDLER(TOAD_HALL, p607),
    HANDLER(UNDERCROFT_6, p924),
    HANDLER(OIL_SEEP, p255),
    HANDLER(BELLWEED_PIT, p923),
    HANDLER(SINKHOLE_PASSAGE, p544),
    HANDLER(UNDERCROFT_11, p792),
    HANDLER(WEST_PASSAGE, p925),
    HANDLER(COLONNADE, p943),
    HANDLER(UPPER_LANDING, p506),
    HANDLER(GLASS_GALLERY, p257),
})
