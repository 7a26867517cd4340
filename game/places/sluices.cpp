// The Sluices: the Sluice Head on the heath and the Sluice with its gate,
// which only the jade key opens; the knot of pump rooms below it, which
// share their scenery and the replies to their walls; the Hatch Passage and
// the Gate Passage between the Hatch Cave and the Moor Gate; the Trapper's
// Den with its chest; the Blade Hall where the great pendulum shows itself;
// the Drain, the Drain Head, the Blind Cell and the Deep Junction.
//
// The sluice gate lies at the Sluice and is there at the Sluice Foot too;
// its state says which side the player was last on.
#include "places/frame.h"
#include "verbs/vessels.h"

namespace {

// PROGRESS_FLAGS2: the gold torc has been waved at the cave cat.
constexpr int TORC_WAVED = 9;

// The Sluice Head: the heath, the Waymeet, the moor on every side and the
// sluice southwest; south and southeast the moor loses the walker.
[[nodiscard]] int p865()
{
    // Always: the heath's words.
    CALL(p475());

    // Act.
    if (named(GORSE))
        return say_end_keep(GORSE_EVERYWHERE, GORSE);
    if (named(FLOWERS))
        CALL(p396());

    // Look.
    if (looking())
        return look({
            reply_naming({HEATH_GATE}, WAY_TO, HEATH_GATE),
            reply_with({HAWTHORN}, BELLWEED_TOWERS, HAWTHORN),
        });

    // Travel.
    if (gate()) {
        if (anyof(SLUICE_HEAD, START_PLACE, -1))
            CALL(p329(ref(SLUICE), ref(DIR6), ref(HEATH_GATE), ref(DIR3)));
        if (carried(POINTER)) {
            if (anyof(DIR9, HEATH_GATE, DEPOSIT_PLACE, START_PLACE, -1))
                aim(DIR3);
            if (anyof(HAWTHORN, SLUICE_GATE, -1))
                aim(DIR6);
            CALL(pointer_check());
        }
        CALL(start_again_exits({
            {LOST_HUB, {DEPOSIT_PLACE, START_PLACE, HEATH_GATE}},
            {WHINMOOR_2, {HAWTHORN, SLUICE_GATE}},
        }));
        CALL(exits({
            {START_PLACE, {DEPOSIT_PLACE}},
            {HEATH_GATE, {DIR3, DIR9, HEATH_GATE}},
            {WHINMOOR_2, {DIR1, DIR2}},
            {LOST_HUB, {DIR8, DIR7}},
            {SLUICE, {DIR6, HAWTHORN, SLUICE_GATE}},
        }));
        // South and southeast the walker is lost on the moor, one of two
        // ways by a draw.
        if (anyof(DIR4, DIR5, -1)) {
            if (chance(50))
                CALL(move_on(WHINMOOR_14));
            else if (named(DIR5))
                CALL(move_on(WHINMOOR_15));
            else
                CALL(move_on(WHINMOOR_13));
            return say_end(LOST_ON_THE_MOOR);
        }
    }

    // Scenery.
    scenery({SLUICE_HEAD});
    scenery_alt({HEATH_GATE, HAWTHORN});
    return 0;
}

// The way over the sluice gate without the key: asked the first time,
// refused after.
[[nodiscard]] int climb_the_gate()
{
    let_ref(QUESTION_TEXT, SNAGS_ON_THE_GATE);
    if (count_of(CARRYING_TOO_MUCH) > 1)
        return say_end(CARRYING_TOO_MUCH);
    CALL(p140());
    if (count_of(CARRYING_TOO_MUCH) == 0)
        return ask(Q_AT_P481, CLIMB_THE_GATE_ASK);
    return say_end(CARRYING_TOO_MUCH);
}

// Through the sluice gate with the jade key, by the way the player passes.
[[nodiscard]] int through_the_gate(int place, int way)
{
    set(TO_TEXT, SLUICE_GATE_WAY, FROM_CONSTANT, way);
    return move_saying(place, THROUGH_THE_SLUICE_GATE);
}

// The Sluice: the gate south to the pump rooms, kept by the jade key.
[[nodiscard]] int p657()
{
    // Always: this is the gate's near side, and naming it brings it here.
    value[SLUICE_GATE] = SLUICE_GATE_NEAR;
    if (named(SLUICE_GATE))
        apport(SLUICE_GATE, here());
    CALL(p185(ref(NOTICE_BOARD)));
    CALL(p297(ref(CAMP_NOTICE), ref(NOTICE_BOARD)));

    // Act.
    if (named(GORSE))
        return say_end_keep(GORSE_EVERYWHERE, GORSE);

    // Always: the heath's words.
    CALL(p475());

    // Look.
    if (looking())
        return look({
            reply({HAWTHORN}, SLUICE_HAWTHORN),
            reply({HOLLOW_WAY}, HOLLOW_WAY_FROM_THE_SLUICE),
            reply_with({BRACKEN}, CANT_MAKE_OUT, BRACKEN),
            reply({KEYHOLE}, LEAF_KEYHOLE),
            reply({PUMP_ROOM, TRACK, SPARKLE, ENTER}, PUMP_ROOMS_THROUGH_THE_GATE),
            reply({WALLS}, SLUICE_WALLS_TOO_SLICK),
        });

    // Act: the keyhole, the flowers, the gate, the walls.
    if (named(KEYHOLE)) {
        if (anyof(FEED, ATTACK, HIT, PAT, -1))
            return say_end_naming(NOT_THE_KEYHOLE, ARG1);
        mark_scenery();
        return 0;
    }
    if (named(FLOWERS))
        CALL(p396());
    if (all_of({named(OPEN), any_of({one_word(), named(SLUICE_GATE)})}))
        return say_end(SLUICE_GATE_LOCKED);
    if (all_of({named(CLOSE), any_of({one_word(), named(SLUICE_GATE)})}))
        return say_end_naming(NOT_OPEN, SLUICE_GATE);
    if (named(WALLS))
        CALL(p898());

    // Rewrite.
    if (keyword(CLIMB, SLUICE_GATE, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DEPOSIT_PLACE, HEATH_GATE, START_PLACE, SLUICE_HEAD, DIR1, -1)) {
            if (carried(POINTER))
                CALL(pointer_check_to(DIR2));
            CALL(start_again_exits({{SLUICE, {DEPOSIT_PLACE, HEATH_GATE}}}));
            CALL(exits({
                {HEATH_GATE, {HEATH_GATE}},
                {SLUICE_HEAD, {START_PLACE, DIR1, SLUICE_HEAD}},
                {START_PLACE, {DEPOSIT_PLACE}},
            }));
        }
        // Over the gate: with the key it is the way through, below.
        if (all_of({named(CLIMB), any_of({one_word(), named(SLUICE_GATE)})})) {
            if (carried(JADE_KEY))
                let_ref(ARG1, ENTER);
            else
                return climb_the_gate();
        }
        if (any_of({all_of({named(BACK), value[THERE] == SLUICES_3}),
                    anyof(DIR5, ENTER, HAWTHORN, HOLLOW_WAY, PUMP_ROOM, -1)})) {
            if (carried(JADE_KEY))
                return through_the_gate(SLUICES_3, SLUICE_WAY_DOWN);
            return say_end(GATE_WANTS_ITS_KEY);
        }
        CALL(exits({{LOST_HUB, {DIR3, DIR7, DIR2, DIR8}}}));
    }

    // Scenery.
    scenery_alt({PUMP_ROOM, HAWTHORN, SPARKLE, TRACK, HOLLOW_WAY});
    return 0;
}

// --- The pump rooms ----------------------------------------------------------

// The words the pump rooms' descriptions give their things: the roots are
// the hawthorn's (the Old Wall's root hole is far from here), and the pipes,
// looked at, are the walls they run along.
void knot_words()
{
    rewrite_value(ROOT_HOLE, HAWTHORN);
    if (looking())
        rewrite_value(PIPE, WALLS);
}

// The Sluice Foot: the gate's far side, back up into the Sluice with the
// key or over the wall without it, and the knot's other rooms.
[[nodiscard]] int p358()
{
    // Rewrite: the knot's words for its things.
    knot_words();

    // Always: the knot's scenery; this is the gate's far side.
    CALL(p362());
    value[SLUICE_GATE] = SLUICE_GATE_FAR;

    // Act: the hawthorn's roots lead down to the Far Pump Room.
    if (named(HAWTHORN)) {
        if (gate()) {
            if (carried(POINTER))
                CALL(pointer_check_to(DIR5));
            return quiet_move(SLUICES_7);
        }
        if (looking())
            return say_end_keep(PUMP_ROOM_THINGS, 1);
        mark_scenery_alt();
        return 0;
    }

    // Act: the gate opened with the key is the way through; named, it is
    // here.
    if (named(SLUICE_GATE)) {
        if (all_of({named(OPEN), carried(JADE_KEY)})) {
            bitmod(FLAG_SET, SLUICE_GATE, EVENT_MARK);
            return say_end_keep(NO_NEED_WITH_THE_KEY, OPEN);
        }
        apport(SLUICE_GATE, here());
    }
    if (named(WALLS))
        CALL(p898());

    // Look.
    if (looking())
        return look({reply({KEYHOLE}, LEAF_KEYHOLE)});

    // Act.
    if (named(KEYHOLE)) {
        if (anyof(FEED, ATTACK, HIT, PAT, -1))
            return say_end_naming(NOT_THE_KEYHOLE, ARG1);
        mark_scenery();
        return 0;
    }
    if (all_of({named(CLIMB), any_of({one_word(), named(SLUICE_GATE)})})) {
        if (carried(JADE_KEY))
            return say_end_keep(NO_NEED_WITH_THE_KEY, CLIMB);
        let_ref(QUESTION_TEXT, SNAGS_ON_THE_GATE);
        CALL(p140());
        return move_saying(SLUICE, CLIMBED_BACK_OVER);
    }

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_7, {DIR5}}}));
        if (named(HOLLOW_WAY))
            return say_end(CANT_GO_THAT_WAY);
        CALL(exits({{SLUICES_8, {DIR4}}, {SLUICES_6, {DIR6}}}));
        if (anyof(DIR1, OUT, -1)) {
            if (carried(JADE_KEY)) {
                bitmod(FLAG_SET, SLUICE_GATE, EVENT_MARK);
                return through_the_gate(SLUICE, SLUICE_WAY_UP);
            }
            return say_end(GATE_WANTS_ITS_KEY);
        }
    }

    // Scenery.
    scenery({HOLLOW_WAY});
    return 0;
}

// The hawthorn's roots in a pump room: looked at, climbed, or scenery.
[[nodiscard]] int thin_roots()
{
    if (looking())
        return say_end_keep(HAWTHORN_ROOTS, 1);
    if (anyof(CLIMB, DIR9, -1))
        return say_end(ROOTS_TOO_THIN);
    mark_scenery();
    return 0;
}

// A pump room's fitting: its line of the pump rooms' things when looked at,
// else scenery.
[[nodiscard]] int fitting(int variant)
{
    if (looking())
        return say_end_keep(PUMP_ROOM_THINGS, variant);
    mark_scenery();
    return 0;
}

// The Plinth Room.
[[nodiscard]] int p359()
{
    // Rewrite: the knot's words for its things.
    knot_words();

    if (named(PLINTH)) {
        if (looking())
            return say_end_keep(PUMP_ROOM_THINGS, 0);
        if (anyof(TAKE, PULL, PUSH, -1))
            return say_end(PLINTH_FIXED);
        mark_scenery();
        return 0;
    }
    if (all_of({anyof(TRACK, SPARKLE, -1), looking()}))
        return say_end(SLIME_AND_SPARKLE);
    if (named(HAWTHORN)) {
        if (looking())
            return say_end(ROOTS_HANG_OVERHEAD);
        mark_scenery_alt();
        return 0;
    }
    if (named(SPARKLE))
        return say_end_keep(NOT_HERE, SPARKLE);
    CALL(p362());
    if (named(WALLS))
        CALL(p898());

    // Look.
    if (looking())
        return look({reply_with({MOOR}, MOOR_LOOKED_AT, 1)});

    // Travel.
    if (gate())
        CALL(exits({{SLUICES_6, {DIR5, HOLLOW_WAY}}}));

    // Scenery.
    scenery({HOLLOW_WAY, MOOR});
    return 0;
}

// The Pump Room.
[[nodiscard]] int p357()
{
    // Rewrite: the knot's words for its things.
    knot_words();

    if (named(CARVINGS)) {
        if (looking())
            return say_end(CARVINGS_OF_PUMPS);
        return say_end_keep(NO_SUCH_THING_HERE, CARVINGS);
    }
    if (named(HAWTHORN)) {
        if (looking())
            return say_end(ROOTS_HANG_OVERHEAD);
        mark_scenery_alt();
        return 0;
    }
    CALL(p362());
    if (named(WALLS))
        CALL(p898());

    // Look.
    if (looking())
        return look({reply_with({MOOR}, MOOR_LOOKED_AT, 1)});

    // Travel.
    if (gate())
        CALL(exits({{SLUICES_8, {DIR5}}}));

    // Scenery.
    scenery({HOLLOW_WAY, MOOR});
    return 0;
}

// The Painted Room.
[[nodiscard]] int p363()
{
    // Rewrite: the knot's words for its things.
    knot_words();

    if (any_of({anyof(LOAD_WORD, KNOCK, -1), keyword(DAUB, PAINT, -1)}))
        return say_end(PAINT_LONG_DRY);
    if (named(PAINT))
        return fitting(2);
    if (named(WALLS))
        CALL(p898());
    if (named(HAWTHORN))
        return thin_roots();
    CALL(p362());

    // Look.
    if (looking())
        return look({reply_with({MOOR}, MOOR_LOOKED_AT, 0)});

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_4, {DIR1}}, {SLUICES_3, {DIR2}}}));
        if (named(HOLLOW_WAY))
            CALL(p329(ref(SLUICES_4), ref(DIR1), ref(SLUICES_3), ref(DIR2)));
    }

    // Scenery.
    scenery({HOLLOW_WAY, MOOR});
    return 0;
}

// The Far Pump Room: the roots climb to the Dome, by the passage the Dome's
// hole keeps.
[[nodiscard]] int p360()
{
    // Rewrite: the roots are the hawthorn's, and the hole they hang from
    // is the way they climb.
    rewrite_value(ROOT_HOLE, HAWTHORN);
    rewrite_value(HOLE, HAWTHORN);

    // Rewrite: a look up is a look at the roots.
    if (keyword(LOOK, DIR9, -1))
        rewrite_value(DIR9, HAWTHORN);

    // Always: a lone READ reads the inscription.
    CALL(p185(ref(INSCRIPTION)));

    // Act: the inscription.
    if (any_of({all_of({named(READ), one_word()}),
                all_of({named(READ),
                        anyof(INSCRIPTION, ROOK_NOTE, RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD, -1)})}))
        return say_end(PUMP_ROOM_INSCRIPTION);
    if (named(INSCRIPTION)) {
        if (looking())
            return say_end(PUMP_ROOM_INSCRIPTION);
        if (one_word()) {
            bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
            return say_end_naming(WHAT_TO_DO_WITH, INSCRIPTION);
        }
        return say_end_naming(WRITING_STAYS_PUT, INSCRIPTION);
    }

    // Act: the roots and the walls.
    if (anyof(HAWTHORN, WALLS, -1)) {
        if (looking())
            return say_end_keep(HAWTHORN_ROOTS, 0);
        if (!anyof(DIR9, CLIMB, -1)) {
            mark_scenery();
            return 0;
        }
    }
    if (any_of({named(WALLS), keyword(PIPE, LOOK, -1)}))
        return say_end_keep(SLUICE_WALLS, 1);
    CALL(p362());

    // Act: up the roots to the Dome.
    if (all_of({named(BACK), value[THERE] == DOME}))
        CALL(p858());
    if (any_of({all_of({anyof(DIR9, CLIMB, -1), one_word()}), anyof(HAWTHORN, PIPE, -1)}))
        CALL(p858());

    // Travel.
    if (gate())
        CALL(exits({{SLUICES_3, {DIR1, HOLLOW_WAY}}}));

    // Scenery.
    scenery({HOLLOW_WAY, INSCRIPTION, ROOK_NOTE, RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD,
             GLASS_WALL, IMAGE_WORD});
    return 0;
}

// The Well Room.
[[nodiscard]] int p361()
{
    // Rewrite: the knot's words for its things.
    knot_words();

    if (named(WELL)) {
        if (named(DRINK))
            return 0; // the drink verb answers
        return fitting(3);
    }
    if (anyof(PILLAR, RUNE_ARCH, -1))
        return fitting(4);
    if (named(WALLS))
        CALL(p898());
    if (named(HAWTHORN))
        return thin_roots();
    CALL(p362());

    // Look.
    if (looking())
        return look({
            reply_with({MOOR}, MOOR_LOOKED_AT, 0),
            reply_with({GLASS_WALL, IMAGE_WORD}, IMAGE_IN_THE_GLASS, HAWTHORN),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_3, {DIR8}}, {PUMP_ROOM, {DIR1}}}));
        if (named(HOLLOW_WAY))
            CALL(p329(ref(SLUICES_3), ref(DIR8), ref(PUMP_ROOM), ref(DIR1)));
    }

    // Scenery.
    scenery({HOLLOW_WAY, GLASS_WALL, IMAGE_WORD, MOOR});
    return 0;
}

// --- Between the Hatch Cave and the Moor Gate ---------------------------

// The Hatch Passage, below the Hatch Cave.
[[nodiscard]] int p242()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({ALONG, ONWARD, PASSAGE}),
            reply({HOLE, HATCH_CAVE}, TOO_FAR_TO_MAKE_OUT),
        });

    // Rewrite.
    if (all_of({named(CLIMB), anyof(OUT, DIR9, HOLE, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_10, {DIR10, DIR5, ONWARD}}}));
        if (anyof(DIR9, OUT, HOLE, HATCH_CAVE, -1))
            return move_saying(HATCH_CAVE, UP_INTO_THE_HATCH_CAVE);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, HOLE});
    return 0;
}

// The Gate Passage, below the Moor Gate.
[[nodiscard]] int p918()
{
    // Look.
    if (looking())
        return look({
            reply({DIR9, GORSE, LAMP_ON, SUNLIGHT, HORIZON}, DAYLIGHT_ABOVE),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply({WALLS}, GATE_PASSAGE_WALLS),
            as_lone_look({HEREABOUTS}),
        });

    // Act.
    if (named(HORIZON))
        return say_end(ALREADY_THERE);

    // Rewrite.
    if (named(CLIMB))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_9, {DIR1, ONWARD, ALONG, PASSAGE}}}));
        if (anyof(OUT, DIR9, CLIMB, MOOR_GATE, -1))
            return move_saying(MOOR_GATE, OUT_AT_THE_MOOR_GATE);
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({WALLS, SUNLIGHT, GORSE, ONWARD, ALONG, PASSAGE});
    return 0;
}

// --- The Trapper's Den and the way on -----------------------------------

// The Trapper's Den: the chest, the cat and the torc, and the stairway up.
[[nodiscard]] int p165()
{
    // Rewrite: the steps here are the stairway.
    rewrite_value(STONE_STEPS, STAIRWAY);

    // Act.
    if (all_of({named(LID), value[CHEST] > 0}))
        return say_end(LID_ALREADY_UP);

    // Look, which goes on: a look in the open chest is a look at it.
    if (looking()) {
        if (anyof(ENTER, BOTTLE, -1)) {
            if (value[CHEST] > 0)
                rewrite_value(named(ENTER) ? ENTER : BOTTLE, CHEST);
            else
                return say_end_naming(PACKET_NOT_POURED, CHEST);
        }
        CALL(look_and_go_on({reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 17)}));
    }

    // Act: the box is the chest, and is opened so.
    if (named(BOX)) {
        if (looking())
            return say_end(BOX_IS_THE_CHEST);
        rewrite_value(BOX, CHEST);
        if (anyof(LIFT, PUSH, -1))
            CALL(call_handler(OPEN));
    }
    if (named(PUMP))
        return say_end_keep(NO_SUCH_THING_HERE, PUMP);

    // Act: the torc before the cat, in the light.
    if (all_of({named(TORC), near(CAT), light()})) {
        if (named(WAVE)) {
            bitmod(FLAG_SET, PROGRESS_FLAGS2, TORC_WAVED);
            if (value[CAT] < CAT_BROUGHT_TEETH)
                return say_end(TORC_WAVED_AT_THE_CAT);
            return say_end(TORC_WAVED_AGAIN);
        }
        if (anyof(LOOK, TAKE, PICK, -1))
            return 0; // the verb handlers answer
        if (named(DROP)) {
            // Only a torc that is carried is dropped; else DROP answers.
            if (!carried(TORC))
                return 0;
            apport(TORC, here());
            say(0, DONE, 0);
            value[LOAD] -= 1;
            return end_turn();
        }
        if (bitest(PROGRESS_FLAGS2, TORC_WAVED)) {
            if (named(GIVE))
                return 0;
            mark_scenery();
            return 0;
        }
        say(0, BLANK_LINE, 0);
        return say_end(CAT_EYES_THE_TORC);
    }

    // Look.
    if (looking())
        return look({
            as_lone_look({CHEST_ROOM}),
            reply({TURF}, MOSS_LIKE_TURF),
            reply_with({STAIRWAY, SLIDE, CELLAR}, SOOTY_STAIR, 1),
            reply_naming({COCOON}, STAYS_WHERE_IT_IS, COCOON),
        });

    // Rewrite.
    if (keyword(CLIMB, STAIRWAY, -1))
        make_one_word();

    // Travel: the cat may turn up the teeth on the way out.
    if (gate()) {
        if (anyof(DIR9, OUT, STAIRWAY, -1)) {
            if (isnear(CAT, 0, CAT_FRIENDLY))
                CALL(p884(num(1)));
            return quiet_move(CHAIN_HOLE);
        }
    }

    // Scenery.
    scenery({STAIRWAY, SLIDE, CELLAR, PUMP, TURF, COCOON});
    return 0;
}

// The Blade Hall: the great pendulum shows itself the first time it is
// named, or looked for.
[[nodiscard]] int p855()
{
    // Rewrite: the steps are the stairway, the sun's glint the pendulum.
    rewrite_value(STONE_STEPS, STAIRWAY);
    rewrite_value(SUN, PENDULUM);

    // Act: the egg, while it is here, is the egg.
    if (all_of({named(WYVERN_EGG), near(WYVERN_EGG)}))
        return 0;
    rewrite_value(WYVERN_EGG, PENDULUM);

    // Act: the pendulum shows itself the first time.
    if (all_of({named(PENDULUM), !bitest(PENDULUM, SEEN)})) {
        value[SLUICES_12] = SLUICES_12_PENDULUM_GOING;
        apport(PENDULUM, here());
        bitmod(FLAG_SET, PENDULUM, SEEN);
        value[PENDULUM] = PENDULUM_HANGING;
        say(0, PENDULUM_SHOWS, 0);
    }
    if (all_of({named(PENDULUM), lies_here(PENDULUM)})) {
        if (named(READ))
            return say_end_keep(PENDULUM_UNREADABLE, READ);
        if (!looking()) {
            if (anyof(ATTACK, HIT, -1)) {
                for (const int weapon : {DIRK, SWORD, SPEAR})
                    if (carried(weapon))
                        return say_end_keep(PENDULUM_OUT_OF_REACH, weapon);
                return say_end(PENDULUM_NOTHING_TO_HIT_WITH);
            }
            return say_end(PENDULUM_UNMOVED);
        }
    }
    if (all_of({named(DIRK), carried(DIRK), anyof(WAVE, THROW, -1), near(PENDULUM), !near(BAND)}))
        return say_end_naming(DIRK_GLINTS, ARG2);

    // Act: the glint in the dark is the pendulum until it is seen.
    if (anyof(VEIN, BOTTLE, -1)) {
        if (value[PENDULUM] > 0) {
            if (named(BOTTLE))
                return 0;
            let_var(MSG_WORD, one_word() ? ARG1 : ARG2);
            return say_end_naming(NOT_HERE, MSG_WORD);
        }
        value[STATUS] = 2;
        let_ref(ARG1, LOOK);
        let_ref(ARG2, PENDULUM);
    }

    // Look.
    if (looking()) {
        CALL(look_and_go_on({
            as_lone_look({HEREABOUTS}),
            reply({STAIRWAY}, STONE_STEPS_LOOK),
            way_winds_on({CRACK}),
        }));
        if (anyof(DOORWAY, SPAN, -1)) {
            if (lies_here(PENDULUM))
                return say_end(SPAN_AND_DOORWAY);
            rewrite_value(DOORWAY, PENDULUM);
        }
        if (anyof(PENDULUM, KEYHOLE, -1)) {
            value[SLUICES_12] = SLUICES_12_PENDULUM_GOING;
            say(SAY_DETAIL, PENDULUM, 0);
            apport(PENDULUM, here());
            bitmod(FLAG_SET, PENDULUM, SEEN);
            value[PENDULUM] = PENDULUM_HANGING;
            return end_turn();
        }
        return 0;
    }

    // Travel.
    if (gate())
        CALL(exits({
            {CHAIN_HOLE, {DIR10, STAIRWAY}},
            {DRAIN, {DIR1}},
            {MURKLING_HALLS_1, {DIR5, DOORWAY, SPAN, ENTER}},
            {DEEP_JUNCTION, {DIR7, DEEP_JUNCTION}},
        }));

    // Scenery.
    scenery({STAIRWAY, VEIN, BOTTLE, CRACK, SPAN, DOORWAY});

    // Landing.
    throw_lands(CHAIN_HOLE, THROWN_FALLS_AWAY);
    return 0;
}

// The Drain.
[[nodiscard]] int p35()
{
    if (looking())
        return look({as_lone_look({DRAIN})});
    if (gate())
        CALL(exits({
            {SLUICES_12, {DIR5}},
            {SLUICES_14, {DIR1, DRAIN}},
            {DEEP_JUNCTION, {DIR6, DEEP_JUNCTION}},
        }));
    scenery({DRAIN});
    return 0;
}

// The Drain Head.
[[nodiscard]] int p618()
{
    if (looking())
        return look({
            as_lone_look({DRAIN}),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });
    if (gate())
        CALL(exits({{DRAIN, {DIR5, OUT, DRAIN}}, {BLIND_CELL, {DIR1, ENTER, ONWARD}}}));
    scenery({ONWARD, ALONG, PASSAGE, DRAIN});
    return 0;
}

// The Blind Cell: the chalked message, and the phial in the glitter.
[[nodiscard]] int p186()
{
    // Rewrite: while the phial lies unfound, its words are the phial.
    if (all_of({anyof(BOTTLE, MOOR, -1), value[PHIAL] == 0})) {
        rewrite_value(BOTTLE, PHIAL);
        rewrite_value(MOOR, PHIAL);
    }

    // Always: a lone READ reads the message.
    CALL(p185(ref(CHALKED_MESSAGE)));

    // Act: the writing.
    if (anyof(CHALKED_MESSAGE, NOTICE_BOARD, SHELL, ROOK_NOTE, RUNESTONE, -1)) {
        if (anyof(READ, LOOK, -1))
            return say_end(BLIND_CELL_MESSAGE);
        return say_end_naming(WRITING_STAYS_PUT, CHALKED_MESSAGE);
    }

    // Look.
    if (looking())
        return look({
            reply_with({GLITTER}, NO_MORE_GLITTER, GLITTER),
            as_lone_look({BLIND_CELL}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_14, {DIR5}}, {DRAIN, {OUT}}}));
        if (named(BLIND_CELL))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({GLITTER, BLIND_CELL});
    return 0;
}

// The Deep Junction: the hole in the wall with the light beyond, and the
// water that no vessel reaches.
[[nodiscard]] int p662()
{
    // Act: the hole.
    if (named(HOLE)) {
        if (anyof(LOOK, ENTER, -1)) {
            set(TO_TEXT, A_LIGHT_FAR_OFF, FROM_CONSTANT, LIGHT_SEEN);
            return say_end(HOLE_IN_THE_WALL);
        }
        return say_end(CANT_DO_THAT);
    }

    // Look.
    if (looking())
        return look({
            reply({STREAM, MOOR, LIQUID120}, BROWN_WATER),
            reply_naming({GLITTER}, NO_SUCH_THING_HERE, ARG2),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply({SPAN}, SPAN_OVER_THE_STREAM),
            way_winds_on({ALONG, PASSAGE, ONWARD}),
            reply({WALLS}, DEEP_JUNCTION_WALLS),
            as_lone_look({DEEP_JUNCTION}),
        });

    // Act: no vessel reaches the water.
    if (all_of({named(FILL), anyof(DRINKING_HORN, CONTAINER136, -1), have(value[ARG2], 0, VESSEL_EMPTY)}))
        return say_end_naming(HORN_WONT_REACH, ARG2);
    if (!any_of({have(CONTAINER119, 0, VESSEL_EMPTY), have(CONTAINER123, 0, VESSEL_EMPTY)})) {
        if (keyword(TAKE, LIQUID120, -1)) {
            if (have(CONTAINER136, 0, VESSEL_EMPTY))
                return say_end_naming(HORN_WONT_REACH, CONTAINER136);
            if (carried(DRINKING_HORN))
                return say_end_naming(HORN_WONT_REACH, DRINKING_HORN);
        }
    }

    // Travel.
    if (gate()) {
        CALL(exits({
            {SLUICES_12, {DIR3}},
            {DRAIN, {DIR2}},
            {CHUTES_10, {DIR1, DIR10, STONE_STEPS}},
            {ROOST, {DIR7}},
        }));
        if (all_of({named(DISTANT_LIGHT), value[A_LIGHT_FAR_OFF] == LIGHT_SEEN}))
            return say_end(HOLE_IN_THE_WALL);
        if (named(DEEP_JUNCTION))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, STREAM, DEEP_JUNCTION, GLITTER, MOOR, SPAN, ONWARD, ALONG, PASSAGE,
             WALLS});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SLUICE_HEAD, p865),
    HANDLER(SLUICE, p657),
    HANDLER(SLUICES_3, p358),
    HANDLER(SLUICES_4, p359),
    HANDLER(PUMP_ROOM, p357),
    HANDLER(SLUICES_6, p363),
    HANDLER(SLUICES_7, p360),
    HANDLER(SLUICES_8, p361),
    HANDLER(SLUICES_9, p242),
    HANDLER(SLUICES_10, p918),
    HANDLER(CHEST_ROOM, p165),
    HANDLER(SLUICES_12, p855),
    HANDLER(DRAIN, p35),
    HANDLER(SLUICES_14, p618),
    HANDLER(BLIND_CELL, p186),
    HANDLER(DEEP_JUNCTION, p662),
})
