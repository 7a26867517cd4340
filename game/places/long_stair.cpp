// The Long Stair: from the Stairfoot beside the ring up through the Mask
// Gallery and the Smoke Gallery, where only a walker in the smoke mask
// passes (and who has first seen from the Stonefold where the smoke comes
// from), past the beacon, whose light goes out at a touch, to the crossing
// of passages and the Brink of the Steps. The mask is carried at the foot,
// worn between the galleries and taken off before the stair climbs on.
#include "places/frame.h"

namespace {

// The mask is on the walker's face.
[[nodiscard]] int mask_worn()
{
    return all_of({carried(SMOKE_MASK), value[SMOKE_MASK] == WEARABLE_WORN});
}

// The grass of the galleries, and their drinks: a lone DRINK with a vessel
// of drink at hand is the drink verb's (verbs_take_it), any other drink
// gets the gallery's reply.
[[nodiscard]] int gallery_drinks(int no_drink, bool& verbs_take_it)
{
    CALL(p679(num(3)));
    if (all_of({named(DRINK), one_word()})) {
        CALL(p321(num(0)));
        verbs_take_it = value[CONTAINER] != 0;
        if (verbs_take_it)
            return 0;
    }
    if (anyof(LIQUID120, DRINK, -1))
        return say_end(no_drink);
    return 0;
}

// The Stairfoot: the way up the stair needs the mask carried and the smoke
// seen from the Stonefold first.
[[nodiscard]] int p720()
{
    // Always.
    CALL(p679(num(1)));

    // Look.
    if (looking())
        return look({
            reply({DIR10, STAIRWELL, SMOKE, SMOKE_GALLERY}, SMOKE_DRIFTS_DOWN),
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply_with({BURROW}, BURROWS_IN_THE_HILL, 0),
            reply_naming({ROUNDSHORE}, GO_AND_SEE, ROUNDSHORE),
            reply({BEACON_STAIR}, BEACON_FAR_ABOVE),
            as_lone_look({STAIRFOOT}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{RING_OF_STONES_2, {DIR4, BURROW, ROUNDSHORE}}}));
        if (named(HILL))
            return say_end(RING_NO_PASSAGE);
        if (named(STAIRFOOT))
            return say_end(ALREADY_THERE);
        if (anyof(DIR10, SMOKE, SMOKE_GALLERY, STAIRWELL, -1)) {
            if (!carried(SMOKE_MASK))
                return say_end(SMOKE_TURNS_YOU_BACK);
            if (!bitest(STONEFOLD_15, DONE_ONCE))
                return say_end(MASK_UNTRIED);
            return move_saying(MASK_GALLERY, INTO_THE_SMOKE);
        }
    }

    // Scenery.
    scenery({ROUNDSHORE, STAIRWELL, STAIRFOOT, BURROW, HILL, SMOKE_GALLERY, SMOKE, BEACON_STAIR});
    return 0;
}

// The Mask Gallery: in the smoke; the way on needs the mask worn, and there
// is no way back down to the Stairfoot.
[[nodiscard]] int p57()
{
    // Always, and the act of drinking.
    bool drink_verb = false;
    CALL(gallery_drinks(SALT_SPRING_BITTER, drink_verb));
    if (drink_verb)
        return 0;

    // Look.
    if (looking())
        return look({
            reply_with({SMOKE_GALLERY, SMOKE}, SMOKE_THICKENS, 0),
            reply_with({HILL}, RING_STONES_DARK, 0),
            reply({GORSE}, GALLERY_WHIN),
            reply_with({STAIRWELL}, STAIRWELL_CLIMBS, 0),
            reply({SALT}, SALT_RIME),
        });

    // Act: a jump is the verbs' to answer.
    if (named(FALL_WORD)) {
        mark_scenery();
        return 0;
    }

    // Rewrite.
    if (all_of({anyof(CROSS, ENTER, -1), named(SMOKE)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (all_of({anyof(DIR9, BACK, -1), value[THERE] == STAIRFOOT}))
            return say_end(NO_WAY_BACK_DOWN);
        if (named(HILL))
            return say_end(RING_NO_PASSAGE);
        if (anyof(BACK, CROSS, DIR1, SMOKE, SMOKE_GALLERY, DIR8, -1)) {
            if (mask_worn())
                return move_saying(SMOKE_GALLERY, THROUGH_THE_SMOKE);
            return say_end(SMOKE_CHOKES);
        }
    }

    // Scenery.
    scenery({SMOKE_GALLERY, SMOKE, HILL, GRASS, HEATHER, GORSE, STAIRWELL, SALT});
    return 0;
}

// The Smoke Gallery: the mask must come off before the stair climbs on,
// and be worn for the way back through the smoke.
[[nodiscard]] int p85()
{
    // Always, and the act of drinking.
    bool drink_verb = false;
    CALL(gallery_drinks(NOTHING_TO_DRINK_IN_SMOKE, drink_verb));
    if (drink_verb)
        return 0;

    // Look.
    if (looking())
        return look({
            reply_with({SMOKE, SMOKE_GALLERY}, SMOKE_THICKENS, 1),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_with({WALLS, DIR9, SAND}, GALLERY_WALLS, 1),
            reply_with({STAIRWELL}, STAIRWELL_CLIMBS, 1),
            reply({BEACON_STAIR}, BEACON_FAR_ABOVE),
        });

    // Act.
    if (all_of({any_of({anyof(SAND, MARKS, DIR9, WALLS, -1), one_word()}), named(CLIMB)}))
        return say_end_keep(NOTHING_HIGH_TO_CLIMB, 1);

    // Rewrite.
    if (all_of({anyof(ENTER, CROSS, -1), named(SMOKE)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR2, STAIRWELL, BEACON_STAIR, -1)) {
            if (mask_worn())
                return say_end_naming(TAKE_OFF_FIRST, SMOKE_MASK);
            return quiet_move(LONG_STAIR_4);
        }
        if (any_of({all_of({named(BACK), value[THERE] == MASK_GALLERY}),
                    anyof(CROSS, DIR5, SMOKE, SMOKE_GALLERY, DIR4, -1)})) {
            if (mask_worn())
                return move_saying(MASK_GALLERY, THROUGH_THE_SMOKE);
            return say_end(SMOKE_CHOKES);
        }
        if (named(HILL))
            return say_end_keep(NOTHING_HIGH_TO_CLIMB, 1);
    }

    // Scenery.
    scenery({SMOKE, SMOKE_GALLERY, WALLS, SAND, STAIRWELL, BEACON_STAIR});
    return 0;
}

// The stair below the beacon: the climb on is asked about until the Beacon
// Stair has been reached once.
[[nodiscard]] int p84()
{
    // Always.
    CALL(p679(num(3)));

    // Act.
    if (named(CLIMB))
        return say_end_keep(NOTHING_HIGH_TO_CLIMB, 2);

    // Look.
    if (looking())
        return look({
            reply_with({LIQUID120, BEACON_STAIR}, CASCADE_SPILLS, 0),
            reply_with({HILL}, RING_STONES_DARK, 1),
            reply_with({DIR9, WALLS, SAND}, GALLERY_WALLS, 0),
            reply({MARKS}, STAIR_WORN_HOLLOW),
            // The stair's own steps, which its description shows.
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{SMOKE_GALLERY, {DIR6}}}));
        if (anyof(CLIMB, HILL, -1))
            return say_end_keep(NOTHING_HIGH_TO_CLIMB, 2);
        if (anyof(ENTER, DIR2, BEACON_STAIR, -1)) {
            if (bitest(BEACON_STAIR, VISITED))
                return move_saying(BEACON_STAIR, CLIMB_TO_BEACON);
            return ask(Q_AT_P574, ASK_CLIMB_TO_BEACON);
        }
    }

    // Scenery.
    scenery({HILL, MARKS, BEACON_STAIR, SAND});
    return 0;
}

// The Beacon Stair: the beacon's light goes out at any move but the way
// down, unless the walker speaks the Delvers' tongue.
[[nodiscard]] int p905()
{
    // Always.
    CALL(p185(ref(DOOR)));

    // Act.
    if (all_of({named(READ), anyof(DOOR, RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, -1)}))
        return say_end(BEACON_RUNES);

    // Rewrite: the door here is the beacon's.
    rewrite_value(DOOR, BEACON);

    // Always.
    value[BEACON] = 0;

    // Look.
    if (looking())
        return look({
            reply({WALLS}, BEACON_STAIR_WALLS),
            reply({RUNESTONE}, BEACON_RUNES),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply_with({LIQUID120, GRIT, DARK, BEACON_STAIR}, CASCADE_SPILLS, 1),
            reply_naming({CHAMBER}, OUT_OF_REACH, CHAMBER),
            reply({GRAVEL, VAULT}, BEACON_GRAVEL),
            when(value[BEACON_STAIR] > 0, reply({ONWARD, ALONG, PASSAGE}, BEACON_LIGHTS_THE_WAY)),
        });

    // Act.
    if (all_of({named(TAKE), named(CHAMBER)}))
        return say_end_naming(OUT_OF_REACH, CHAMBER);

    // Travel.
    if (gate()) {
        CALL(exits({{LONG_STAIR_4, {DIR4, OUT}}}));
        if (value[BEACON_STAIR] == BEACON_STAIR_LIT) {
            if (value[DWARVISH] == 0) {
                CALL(p147());
                return end_turn();
            }
            value[BEACON_HEAD] = BEACON_HEAD_LIT;
            bitmod(FLAG_CLEAR, BEACON_STAIR, HINTABLE);
            CALL(exits({{BEACON_HEAD, {ENTER, BEACON_HEAD, PASSAGE, ONWARD, ALONG, DIR8}}}));
        }
        if (anyof(DIR8, ENTER, -1))
            return say_end_keep(WAY_BARRED, DIR8);
    }

    // Scenery.
    scenery({RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, CHAMBER, BEACON_STAIR, GRAVEL, VAULT,
             GRIT, DARK});
    scenery_when(value[BEACON_STAIR] > 0, {ONWARD, ALONG, PASSAGE, BEACON_HEAD});
    return 0;
}

// The Beacon Head: while the beacon burns, any command but a reading of its
// runes puts it out.
[[nodiscard]] int p594()
{
    // Always.
    value[BEACON] = value[BEACON_HEAD] == 0 ? BEACON_SEEN_FROM_HEAD : 0;
    CALL(p185(ref(BEACON)));
    rewrite_value(DOOR, BEACON);

    // Act: the light.
    if (value[BEACON_HEAD] == BEACON_HEAD_LIT) {
        if (anyof(RUNESTONE, SCRIPT, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, -1)) {
            if (anyof(READ, LOOK, -1))
                return say_end(BEACON_RUNES);
            mark_scenery();
        }
        if (value[DWARVISH] == 0) {
            CALL(p147());
            return end_turn();
        }
    }

    // Act.
    if (anyof(RUNESTONE, SCRIPT, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, -1))
        return say_end_naming(NOT_HERE, ARG2);
    if (all_of({named(READ), named(BEACON)}))
        return say_end_naming(MUSSEL_SHOWS_NOTHING_YET, DOOR);

    // Look.
    if (looking())
        return look({way_peters_out({ALONG, ONWARD, PASSAGE, BEACON_HEAD})});

    // Travel.
    if (gate()) {
        if (anyof(DIR4, OUT, -1)) {
            if (value[BEACON_HEAD] == BEACON_HEAD_LIT)
                return quiet_move(BEACON_STAIR);
            return say_end_keep(WAY_BARRED, DIR8);
        }
        CALL(exits({{BEACON_CROSSING, {DIR8, DIR9, ALONG, ONWARD, BEACON_HEAD}}}));
    }

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, BEACON_HEAD, OUT});
    return 0;
}

// The Beacon Crossing, where the passages of the stair meet.
[[nodiscard]] int p595()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({CROSSWAY}),
            way_winds_on({ALONG, PASSAGE, ONWARD}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {LONG_STAIR_8, {DIR1}},
            {BEACON_HEAD, {DIR10, DIR4}},
            {LONG_STAIR_9, {DIR9, DIR7}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(BEACON_HEAD), ref(DIR4), ref(LONG_STAIR_9), ref(DIR7)));
        if (named(CROSSWAY))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ALONG, PASSAGE, ONWARD, CROSSWAY});
    return 0;
}

// A dead end north of the crossing, with tracks in its dust.
[[nodiscard]] int p598()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({TRACKS}, TRACKS_IN_THE_DUST),
        });

    // Travel.
    if (gate())
        CALL(exits({{BEACON_CROSSING, {OUT, DIR6, PASSAGE, ALONG, ONWARD}}}));

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, TRACKS});
    return 0;
}

// The upper crossing: the way on up to the rail ledge turns the ledge about.
[[nodiscard]] int p596()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({CROSSWAY}),
            way_winds_on({PASSAGE, ALONG, ONWARD}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {BEACON_CROSSING, {DIR3}},
            {LONG_STAIR_10, {DIR6, DIR9}},
        }));
        if (anyof(DIR10, DIR1, -1)) {
            value[LONG_STAIR_69] = LONG_STAIR_69_FROM_BELOW;
            return quiet_move(LONG_STAIR_69);
        }
        if (anyof(ALONG, PASSAGE, ONWARD, -1))
            return say_end_keep(NO_WAY_ON, ALONG);
        if (named(CROSSWAY))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({CROSSWAY, ALONG, ONWARD, PASSAGE});
    return 0;
}

// The third crossing, between the upper crossing and the way to the Fold.
[[nodiscard]] int p597()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({CROSSWAY}),
            way_winds_on({ALONG, PASSAGE, ONWARD}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {CROSSROAD_DEAD_END, {DIR1, PASSAGE}},
            {LONG_STAIR_12, {DIR9, DIR6}},
            {LONG_STAIR_9, {DIR10, DIR2}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(LONG_STAIR_12), ref(DIR6), ref(LONG_STAIR_9), ref(DIR2)));
        if (named(CROSSWAY))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({PASSAGE, ALONG, CROSSWAY, ONWARD});
    return 0;
}

// The Crossroad Dead End, with its heap of stones and its puddle.
[[nodiscard]] int p599()
{
    // Act: the heap of stones, called a cellar or a cairn.
    if (anyof(CELLAR, CAIRN, -1)) {
        if (looking())
            return say_end(JUST_A_HEAP_OF_STONES);
        if (named(CLIMB))
            return say_end(NOT_BEFORE_PLAY);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ALONG, PASSAGE, ONWARD}),
            reply({GLOOM, PUDDLE}, DEAD_END_PUDDLE),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{LONG_STAIR_10, {OUT, ALONG, ONWARD, PASSAGE, DIR4}}}));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({PUDDLE, GLOOM, ONWARD, ALONG, PASSAGE, HEREABOUTS});
    return 0;
}

// The way down to the Fold Well: what is thrown here rolls down to it.
[[nodiscard]] int p600()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({GRASS, CRACK}, CRACK_TO_THE_FOLD),
            reply({GALLERY}, FOLD_GALLERY_BELOW),
            reply({HILL, BURROW, HOLLOW_WAY, SLUICE_HEAD}, FOLD_FAR_BELOW),
            as_lone_look({BEACON_HEAD}),
        });

    // Rewrite.
    if (all_of({named(GALLERY), named(OUT)}))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {FOLD_WELL, {OUT, DIR10, DIR5, CRACK, BURROW}, DOWN_TO_THE_FOLD},
            {FOLD_WELL, {GRASS, GALLERY, HOLLOW_WAY, SLUICE_HEAD}, DOWN_TO_THE_FOLD},
            {LONG_STAIR_10, {DIR2, ALONG, ONWARD, PASSAGE, ENTER, BEACON_HEAD}},
        }));

    // Scenery.
    scenery({BEACON_HEAD, ALONG, ONWARD, PASSAGE, GALLERY, CRACK, GRASS, HILL, BURROW, HOLLOW_WAY, SLUICE_HEAD});

    // Landing.
    throw_lands(FOLD_WELL, ROLLS_DOWN_TO_THE_FOLD);
    return 0;
}

// The rail ledge: a way above by the crack, and the side it was reached
// from chooses its text.
[[nodiscard]] int p807()
{
    // Always.
    CALL(p185(ref(RUNESTONE)));

    // Act: the writing on the rails.
    if (anyof(NOTICE_BOARD, RUNESTONE, WALLS, SCRIPT, ROOK_NOTE, CHALKED_MESSAGE, -1)) {
        if (anyof(READ, LOOK, -1))
            return say_end(RAIL_RUNES);
        if (named(USE))
            return say_end(NOTHING_HAPPENS);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            reply_with({BELOW, CRACK, HOLE}, LOOK_DOWN_THE_WAY, 0),
            way_peters_out({PASSAGE, ALONG, ONWARD}),
            reply_with({RAILS}, IRON_RAILS, RAILS),
        });

    // Rewrite: daubing the rails is climbing them.
    if (all_of({named(DAUB), named(RAILS)}))
        rewrite_value(DAUB, CLIMB);
    if (any_of({all_of({anyof(BELOW, HOLE, CRACK, -1), anyof(CLIMB, DIR10, -1)}),
                all_of({named(CLIMB), named(DIR10)})}))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {LONG_STAIR_70, {DIR10, CLIMB, HOLE, BELOW, CRACK}, ALONG_THE_RAILS},
            {LONG_STAIR_9, {DIR6, ONWARD, ALONG, PASSAGE}},
        }));

    // Scenery.
    scenery({RAILS, BELOW, ONWARD, ALONG, PASSAGE, HOLE, CRACK});
    return 0;
}

// The rail ledge's lower end, below the Brink.
[[nodiscard]] int p804()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({DIR9, HOLE, CRACK, BELOW}, TOO_FAR_TO_MAKE_OUT),
            reply_naming({RAILS}, IRON_RAILS, ARG2),
            reply_with({WALLS}, IRON_RAILS, RAILS),
        });

    // Rewrite: daubing the rails is climbing them.
    if (all_of({named(DAUB), named(RAILS)}))
        rewrite_value(DAUB, CLIMB);
    if (any_of({all_of({named(CLIMB), anyof(BELOW, DIR9, -1)}), all_of({named(DIR9), named(BELOW)})}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR9, CLIMB, BELOW, HOLE, CRACK, -1)) {
            value[LONG_STAIR_69] = LONG_STAIR_69_FROM_ABOVE;
            return move_saying(LONG_STAIR_69, ALONG_THE_RAILS);
        }
        CALL(exits({{BRINK_OF_THE_STEPS, {DIR3, ALONG, ONWARD, PASSAGE}}}));
    }

    // Scenery.
    scenery({RAILS, BELOW, WALLS, ALONG, ONWARD, PASSAGE, HOLE, CRACK});
    return 0;
}

// The Brink of the Steps: the steps down are asked about until their first
// step has been trodden; a jump is the last thing the walker does.
[[nodiscard]] int p19()
{
    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 19),
            reply({WALLS}, BRINK_WALLS),
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            reply({STAIRWELL, STONE_STEPS}, STEPS_DROP_AWAY),
            reply({CLIFF_LEDGE}, LEDGE_FAR_OFF),
        });

    // Rewrite.
    if (all_of({named(FALL_WORD), anyof(DIR10, ENTER, BRINK_OF_THE_STEPS, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR3, BRINK_OF_THE_STEPS, STAIRWELL, -1)) {
            if (bitest(CLIFF_STEP_1, VISITED))
                return move_saying(CLIFF_STEP_1, CLIFF_STEPS_DOWN);
            return ask(Q_AT_P641, ASK_DOWN_THE_STEPS);
        }
        CALL(exits({{LONG_STAIR_70, {DIR7, ALONG, ONWARD, PASSAGE}}}));
        if (named(FALL_WORD)) {
            say(SAY_KEEP_QUALIFIER, FALL_FROM_THE_HEIGHTS, 0);
            return dies(p154);
        }
    }

    // Scenery.
    scenery({STAIRWELL, VAULT, ALONG, ONWARD, PASSAGE, CLIFF_LEDGE});

    // Landing.
    throw_lands(LIMBO, THROWN_OVER_THE_EDGE);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(STAIRFOOT, p720),
    HANDLER(MASK_GALLERY, p57),
    HANDLER(SMOKE_GALLERY, p85),
    HANDLER(LONG_STAIR_4, p84),
    HANDLER(BEACON_STAIR, p905),
    HANDLER(BEACON_HEAD, p594),
    HANDLER(BEACON_CROSSING, p595),
    HANDLER(LONG_STAIR_8, p598),
    HANDLER(LONG_STAIR_9, p596),
    HANDLER(LONG_STAIR_10, p597),
    HANDLER(CROSSROAD_DEAD_END, p599),
    HANDLER(LONG_STAIR_12, p600),
    HANDLER(LONG_STAIR_69, p807),
    HANDLER(LONG_STAIR_70, p804),
    HANDLER(BRINK_OF_THE_STEPS, p19),
})
