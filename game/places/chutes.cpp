// The Chutes: the drop stair from the Undercroft to the pit over the
// Drowning Pool, the Chain Hole with its cable and side holes, the wyvern's
// Roost and the Hatch Cave with the way down to the Sluices, the tumble of
// six caves that fall into one another (the Spinner's Loft among them, with
// the way out to the Brewhouse), and the Tumbling Stair down to the Trough
// Room, which has no way out but for what is dropped there.
#include "places/frame.h"

namespace {

// The words of the passage itself.
constexpr Words PASSAGE_WORDS = {ONWARD, ALONG, PASSAGE};

// The stairway's look at both ends of the drop stair: the stair, then a
// blank line.
constexpr Reply STAIR_LOOK = preceded(says(STAIRWAY_LEADS_DOWN), reply({STONE_STEPS, STAIRWAY}, BLANK_LINE));

// The top of the drop stair. Passing the gate shows the sphere below to the
// walker's memory, whatever the command.
[[nodiscard]] int p395()
{
    // Look.
    if (looking())
        return look({
            STAIR_LOOK,
            reply({TWIGS, MARKS, GOLD, WALLS}, DROP_STAIR_WALLS),
            reply({ICE}, DROP_STAIR_ICE),
            as_lone_look({BELOW}),
        });

    // Act.
    if (keyword(TAKE, GOLD, -1))
        return say_end(DROP_STAIR_WALLS);

    // Travel.
    if (gate()) {
        bitmod(FLAG_SET, SPHERE, SEEN);
        CALL(exits({
            {UNDERCROFT_11, {DIR9}},
            {CHUTES_12, {DIR10}},
        }));
        if (named(STONE_STEPS))
            CALL(p329(ref(UNDERCROFT_11), ref(DIR9), ref(CHUTES_12), ref(DIR10)));
        if (named(BELOW))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, STAIRWAY, ICE, WALLS, GOLD, MARKS, TWIGS, BELOW});

    // Landing: what is thrown goes down to the pit.
    throw_lands(CHUTES_12, THROWN_FALLS_AWAY);
    return 0;
}

// The pit at the foot of the drop stair, over the Trough Room. What the
// walker throws from here sails out over the Drowning Pool.
[[nodiscard]] int p121()
{
    // Climbing: up the stair only.
    if (named(CLIMB)) {
        if (any_of({anyof(STONE_STEPS, STAIRWAY, DIR9, -1), one_word()}))
            return quiet_move(CHUTES_13);
        return say_end(ONLY_UP_THE_STAIR);
    }

    // The sphere, seen through the fissure while it lies below.
    if (all_of({named(SPHERE), location[SPHERE] == TROUGH_ROOM})) {
        if (looking())
            return say_end(SPHERE_THROUGH_THE_FISSURE);
        return say_end(SPHERE_BELOW);
    }

    // The trough is for oil.
    if (all_of({named(TROUGH), !anyof(LIQUID121, LOOK, -1)}))
        return say_end(TROUGH_FIXED);

    // Look.
    if (looking())
        return look({
            STAIR_LOOK,
            reply({TROUGH_ROOM}, TROUGH_ROOM_FROM_ABOVE),
            reply_naming({FISSURE}, NO_MORE_OF_IT_FROM_HERE, FISSURE),
            reply({AIR}, WARM_AIR),
            reply_naming({CELLAR}, GO_AND_SEE, CELLAR),
        });

    // Act.
    if (named(FISSURE))
        return say_end(FISSURE_TOO_NARROW);
    if (all_of({words() > 1, named(THROW)})) {
        // Only a carried object goes out over the pool, and not while the
        // murklings are about.
        if (is_object(value[ARG2])) {
            if (all_of({carried(value[ARG2]), !near(BAND)}))
                CALL(p846());
        }
    }

    // Travel.
    if (gate()) {
        CALL(exits({{CHUTES_13, {DIR9, STONE_STEPS, STAIRWAY}}}));
        if (anyof(TROUGH_ROOM, ENTER, FISSURE, -1))
            return say_end(NO_WAY_THROUGH_THE_FISSURE);
    }

    // Scenery.
    scenery({STONE_STEPS, STAIRWAY, TROUGH, TROUGH_ROOM});
    return 0;
}

// The Chain Hole, where the cable hangs from the Upper Chain Hole. Its
// steps are its stairway.
[[nodiscard]] int p123()
{
    // Rewrite.
    rewrite_value(STONE_STEPS, STAIRWAY);

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 0),
            reply_with({UPPER_CHAIN_HOLE}, UPPER_CHAIN_HOLE_LOOK, 0),
            reply_with({STAIRWAY, SOOT, SLIDE, CELLAR, HOLE}, SOOTY_STAIR, 0),
        });

    // Act: the cable.
    if (named(CABLE)) {
        if (anyof(TAKE, PUSH, -1))
            return say_end_keep(CABLE_HOLDS, 0);
        if (anyof(WAVE, PULL, -1))
            return say_end_keep(CABLE_HOLDS, 1);
    }

    // Always, once the looks and the cable are answered.
    value[UPPER_CHAIN_HOLE] = UPPER_CHAIN_HOLE_LEFT;

    // Rewrite: going by the cable is climbing it.
    if (all_of({named(CABLE), anyof(DIR9, GO, -1)}))
        let_ref(ARG1, CLIMB);
    if (all_of({named(CLIMB), anyof(DIR9, CABLE, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {UPPER_CHAIN_HOLE, {CLIMB}},
            {MAP_ROOM, {DIR1}},
            {LOWER_CHAIN_HOLE, {DIR7}},
            {SLUICES_12, {DIR9}},
            {CHEST_ROOM, {DIR10, HOLE}},
        }));
        if (named(STAIRWAY))
            CALL(p329(ref(SLUICES_12), ref(DIR9), ref(CHEST_ROOM), ref(DIR10)));
    }

    // Scenery.
    scenery({HOLE, STAIRWAY, STONE_STEPS, CELLAR, SOOT, SLIDE});
    scenery_alt({VAULT, UPPER_CHAIN_HOLE});
    return 0;
}

// The Upper Chain Hole, up the cable. What is dropped or thrown here falls
// down to the Chain Hole.
[[nodiscard]] int p51()
{
    // Always.
    value[UPPER_CHAIN_HOLE] = UPPER_CHAIN_HOLE_LAST_HERE;

    // Act: the cable, which the walker clings to.
    if (named(CABLE)) {
        if (looking()) {
            say(SAY_DETAIL | SAY_KEEP_QUALIFIER, CABLE, 1);
            return end_turn();
        }
        if (anyof(TAKE, DROP, -1))
            return say_end_keep(CABLE_HOLDS, 2);
        if (named(PUSH))
            return say_end_keep(CABLE_HOLDS, 3);
        if (named(WAVE))
            return say_end_keep(CABLE_HOLDS, 1);
    }

    // Look.
    if (looking())
        return look({
            as_lone_look({CELL}),
            reply_with({VAULT}, ROOF_OVERHEAD, 0),
            reply_with({UPPER_CHAIN_HOLE}, UPPER_CHAIN_HOLE_LOOK, 1),
            reply({SUMMIT}, SHAFT_SUMMIT),
        });

    // Act.
    if (named(CELL))
        return say_end(ALREADY_THERE);

    // Travel.
    if (gate())
        CALL(exits({{CHAIN_HOLE, {OUT, CLIMB, DIR10}}}));

    // Scenery.
    scenery({UPPER_CHAIN_HOLE, VAULT, SUMMIT});

    // Landing: down the shaft, in the form that names the thing first.
    lands(CHAIN_HOLE, DOWN_THE_CHAIN_HOLE, 1);
    return 0;
}

// The low hole beside the Chain Hole.
[[nodiscard]] int p889()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 1),
        });

    // Travel.
    if (gate())
        CALL(exits({{CHAIN_HOLE, {DIR3, OUT, CHAIN_HOLE}}}));

    // Scenery.
    scenery({VAULT});
    return 0;
}

// The Roost, the wyvern's cave. Once every treasure is deposited, the
// closing begins here on any command but a look or one about the nest.
[[nodiscard]] int p694()
{
    // The nest always ends the command here.
    if (named(NEST)) {
        if (looking())
            return say_end(NEST_LOOK);
        if (anyof(PULL, PUSH, LIFT, -1))
            return say_end(NEST_WONT_SHIFT);
        return say_end_keep(NO_SUCH_THING_HERE, NEST);
    }

    // Look.
    if (looking())
        return look({
            when(value[CAPTOR] == CAPTOR_HOLDS_MOONSTONE, reply({MOONSTONE}, MOONSTONE_HOLDS_THE_WYVERN)),
            reply({LAMP_ON}, ROOST_DAYLIGHT),
            reply_with({CRACK}, WAY_WINDS_ON, CRACK),
            reply_naming({OUT, DEEP_JUNCTION}, WAY_OUT_OF_THE_CAVE, DEEP_JUNCTION),
            as_lone_look({ROOST, HEREABOUTS}),
        });

    // Act: the closing.
    if (value[PHASE] == PH_DEPOSITED)
        CALL(p149());

    // Travel.
    if (gate()) {
        if (anyof(ROOST, HEREABOUTS, -1))
            return say_end(ALREADY_THERE);
        CALL(exits({
            {HATCH_CAVE, {DIR1, HATCH_CAVE}},
            {CHUTES_3, {DIR5, TUMBLE}},
            {DEEP_JUNCTION, {DIR3, DEEP_JUNCTION}},
        }));
    }

    // Scenery.
    scenery({CRACK});
    return 0;
}

// The Hatch Cave behind the Roost. The hatch heaved open is the way down
// to the Sluices, and stops the wyvern's second timer; the closing jams it.
[[nodiscard]] int p241()
{
    // Water and pouring are the verbs' business; the water here is foul.
    if (anyof(DRINK, POUR, -1))
        return 0;
    if (named(LIQUID120))
        return say_end(WATER_NOT_FOR_DRINKING);

    // Rewrite: the shiny thing is the hatch.
    rewrite_word(SHINY, HATCH);
    if (all_of({keyword(LOOK, HATCH, -1), !light()}))
        return say_end(TOO_DARK_TO_READ);

    // Look.
    const int open = value[HATCH_CAVE] == HATCH_CAVE_OPEN;
    if (looking())
        return look({
            reply_with({GUANO}, JUST_SCENERY, GUANO),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 13),
            reply({MARKS}, CLAW_MARKS),
            reply(PASSAGE_WORDS, HATCH_CAVE_WAY_ON),
            reply_naming({FLOOR, HATCH, DIR10}, HATCH_CAVE_FLOOR, HATCH_CAVE),
            when(open, reply_with({HOLE, CRACK}, WAY_OUT_OF_THE_CAVE, HOLE)),
            as_lone_look({HATCH_CAVE}),
        });

    // Act: the hatch.
    if (named(HATCH)) {
        if (anyof(LIFT, PUSH, PULL, -1)) {
            say(SAY_NAMING, HATCH_HEAVED, HATCH_CAVE);
            if (value[HATCH_CAVE] != HATCH_CAVE_JAMMED) {
                value[HATCH_CAVE] = HATCH_CAVE_OPEN;
                let(CAPTOR_TIMER2, -1);
            }
            return end_turn();
        }
        mark_scenery();
        return 0;
    }

    // Rewrite: climbing in or down is a move.
    if (any_of({all_of({anyof(ENTER, CLIMB, -1), anyof(HOLE, DIR10, -1)}), keyword(CLIMB, ENTER, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {ROOST, {OUT, DIR5, ONWARD}},
            exit_if(open, {SLUICES_9, {DIR10, ENTER, HOLE, CRACK}}),
        }));
        if (named(HATCH_CAVE))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({HATCH_CAVE, ONWARD});
    scenery_when(open, {HOLE, CRACK});
    scenery({GUANO});
    return 0;
}

// Five caves of the tumble: each row its exits in the order they are
// tried; a way back into the cave itself is a move like any other.
constexpr Row<6> TUMBLE_CAVES[] = {
    {CHUTES_3, 0, {{{DEEP_JUNCTION, {DEEP_JUNCTION}}, {CHUTES_4, {DIR3}}, {CHUTES_7, {DIR7}},
                    {CHUTES_8, {DIR9}}, {CHUTES_5, {DIR10}}, {ROOST, {DIR1}}}}},
    {CHUTES_4, 0, {{{CHUTES_3, {DIR1}}, {CHUTES_4, {DIR3, DIR10}}, {CHUTES_7, {DIR7}},
                    {CHUTES_5, {DIR5}}, {CHUTES_6, {DIR9}}}}},
    {CHUTES_5, 0, {{{CHUTES_4, {DIR1}}, {CHUTES_5, {DIR3, DIR10}}, {CHUTES_3, {DIR7}},
                    {CHUTES_6, {DIR5}}, {CHUTES_7, {DIR9}}}}},
    {CHUTES_7, 0, {{{CHUTES_8, {DIR1}}, {CHUTES_3, {DIR3}}, {CHUTES_7, {DIR7, DIR9}},
                    {CHUTES_6, {DIR5}}, {CHUTES_5, {DIR10}}}}},
    {CHUTES_8, 0, {{{CHUTES_7, {DIR7, DIR1}}, {CHUTES_3, {DIR3}}, {CHUTES_6, {DIR5}},
                    {CHUTES_7, {DIR9}}, {CHUTES_4, {DIR10}}}}},
};

// A cave of the tumble.
[[nodiscard]] int tumble_cave(int place)
{
    // Look.
    if (looking())
        return look({
            way_winds_on(PASSAGE_WORDS),
            as_lone_look({TUMBLE}),
        });

    // Travel.
    if (gate()) {
        CALL(row_exits(row_of(TUMBLE_CAVES, place)));
        if (all_of({place == CHUTES_3, named(TUMBLE)}))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, TUMBLE});
    return 0;
}

// One handler per cave of the tumble.
[[nodiscard]] int p912() { return tumble_cave(CHUTES_3); }
[[nodiscard]] int p913() { return tumble_cave(CHUTES_4); }
[[nodiscard]] int p914() { return tumble_cave(CHUTES_5); }
[[nodiscard]] int p916() { return tumble_cave(CHUTES_7); }
[[nodiscard]] int p917() { return tumble_cave(CHUTES_8); }

// The Spinner's Loft, the sixth cave of the tumble. The way out south is
// behind the web: in the dark it kills, and it opens only once the cocoon
// has been cut down and emptied.
[[nodiscard]] int p915()
{
    // Look.
    if (looking()) {
        const int emptied = value[COCOON] == COCOON_EMPTY;
        const int typed = any_of({value[ARG1] == HOLE, value[ARG1] == CRACK}) ? ARG1 : ARG2;
        return look({
            reply({WEB}, LOFT_WEB),
            when(!emptied, reply_naming({HOLE, CRACK}, NOT_HERE, typed)),
            way_winds_on(PASSAGE_WORDS),
            when(emptied, reply_naming({CRACK, HOLE}, DARK_GIVES_NOTHING_BACK, ARG2)),
            as_lone_look({TUMBLE}),
        });
    }

    // Act: the spear thrown at the spinner stays in its web.
    if (all_of({keyword(THROW, SPEAR, -1), carried(SPEAR), near(SPINNER)})) {
        value[SPEAR] = SPEAR_AT_SPINNER;
        apport(SPEAR, here());
        return say_end(SPEAR_IN_THE_WEB);
    }

    // Act: taking.
    if (named(TAKE)) {
        if (one_word())
            default_to(DEFAULT_OBJECT, here(), PORTABLE);
        if (all_of({named(SPEAR), value[SPEAR] == SPEAR_AT_SPINNER}))
            return say_end(SPINNER_OUT_OF_REACH);
    }

    // Act: the lure while it is still in the slit cocoon.
    if (all_of({named(SILK_LURE), value[COCOON] == COCOON_SLIT_OPEN})) {
        if (anyof(READ, TAKE, PUSH, PULL, -1))
            return say_end(SILK_NO_WRITING);
        return say_end(CANT_DO_THAT);
    }

    // Rewrite: ENTER with the way out is a move.
    if (all_of({named(ENTER), anyof(HOLE, CRACK, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {CHUTES_4, {DIR1}},
            {CHUTES_8, {DIR7}},
            {CHUTES_5, {DIR3}},
            {CHUTES_7, {DIR9}},
        }));
        if (anyof(DIR5, ENTER, HOLE, CRACK, -1)) {
            CALL(p784());
            if (value[COCOON] == COCOON_WHOLE)
                return say_end(SPINNER_OUT_OF_REACH);
            if (value[COCOON] == COCOON_SLIT_OPEN)
                return say_end(COCOON_IN_THE_WAY);
            return quiet_move(BREWHOUSE_21);
        }
    }

    // Act: the cocoon and the web are out of reach.
    if (all_of({anyof(COCOON, WEB, -1), anyof(TAKE, PUSH, -1)}))
        return say_end(COCOON_TAKE_REPLY);
    if (named(WEB))
        return say_end(CANT_DO_THAT);

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, TUMBLE, HOLE, CRACK});
    return 0;
}

// The Tumbling Stair, with the crack at its foot that drops to the Trough
// Room.
[[nodiscard]] int p45()
{
    // Always: the chalked message, read alone or named.
    CALL(p185(ref(CHALKED_MESSAGE)));
    CALL(p297(ref(CAMP_NOTICE), ref(CHALKED_MESSAGE)));

    // Act: the winding wheel.
    if (named(WHEEL)) {
        if (looking())
            return say_end(WINDING_WHEEL);
        if (anyof(BREAK, PULL, PUSH, -1))
            return say_end(WHEEL_STICKS);
        mark_scenery();
        return 0;
    }

    // Act: the cellar the wheel served.
    if (named(CELLAR)) {
        if (looking())
            return say_end(CELLAR_BELOW_THE_STAIR);
        if (anyof(PUSH, PULL, CLOSE, -1))
            return say_end_naming(CELLAR_OUT_OF_REACH, ARG1);
        if (named(BREAK))
            return say_end_naming(WRITING_STAYS_PUT, CELLAR);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 14),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply_with({CRACK, HOLE}, WAY_PETERS_OUT, CRACK),
            as_lone_look({TUMBLING_STAIR}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {CHUTES_10, {DIR9, STONE_STEPS}},
            {TROUGH_ROOM, {ENTER, DIR5, CRACK, HOLE}, DOWN_THE_CHUTE},
        }));
        if (named(TUMBLING_STAIR))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, TUMBLING_STAIR, CRACK, HOLE});
    return 0;
}

// The head of the Tumbling Stair, below the trapdoor of the Slab Room.
[[nodiscard]] int p170()
{
    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply_with({GATEHALL_WORD}, WAY_UP_ABOVE, GATEHALL_WORD),
            reply({TRAPDOOR}, TRAPDOOR_ABOVE),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {TUMBLING_STAIR, {DIR10}},
            {DEEP_JUNCTION, {DIR9}},
            {SLAB_ROOM, {DIR8, ENTER, SLAB_ROOM, GATEHALL_WORD, TRAPDOOR}},
        }));

    // Scenery.
    scenery({STONE_STEPS, GATEHALL_WORD});
    return 0;
}

// The Trough Room at the foot of the chute, with no way out. What is dropped
// or thrown here rolls into the fissure and down to the Drowning Pool, but a
// protected thing named stays where it is put.
[[nodiscard]] int p120()
{
    // The trough is for oil.
    if (all_of({named(TROUGH), !anyof(LIQUID121, LOOK, -1)}))
        return say_end(TROUGH_FIXED);

    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS, STAIRWAY}, CHUTE_NO_CLIMBING),
            reply({HEREABOUTS}, TROUGH_ROOM_HERE),
            reply({WALLS, VAULT}, TROUGH_ROOM_WALLS),
            reply({FLOOR}, TROUGH_ROOM_FLOOR),
            reply({AIR}, WARM_AIR),
            reply({CELLAR}, CELLAR_UNDER_THE_TROUGH),
            as_lone_look({TROUGH_ROOM}),
        });

    // Rewrite: into the fissure is a move (that goes nowhere).
    if (all_of({named(FISSURE), anyof(DIR10, ENTER, -1)}))
        make_one_word();

    // Act.
    if (named(CELLAR)) {
        if (named(PULL))
            return say_end_naming(PULLED_IN_VAIN, CELLAR);
        if (named(PUSH))
            return say_end_naming(PUSHED_IN_VAIN, CELLAR);
    }

    // Travel: there is no move from here.
    if (gate()) {
        if (anyof(STONE_STEPS, OUT, HEREABOUTS, -1))
            return say_end(NO_WAY_THROUGH_THE_FISSURE);
        if (anyof(FISSURE, ENTER, DIR10, -1))
            return say_end(FISSURE_NO_WAY_OUT);
        if (named(TROUGH_ROOM))
            return say_end(ALREADY_THERE);
    }

    // Landing.
    int kept = 0;
    if (words() > 1) {
        if (is_object(value[ARG2]))
            kept = bitest(value[ARG2], PROTECTED);
    }
    if (!kept) {
        throw_lands(DROWNING_POOL, INTO_THE_FISSURE);
        landing_form(1);
        let_var(DROP_PLACE, THROW_PLACE);
        let_var(DROP_TEXT, THROW_TEXT);
    }

    // Scenery.
    scenery({STONE_STEPS, TROUGH, TROUGH_ROOM, FISSURE, AIR, HEREABOUTS, CELLAR});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(CHUTES_13, p395),
    HANDLER(CHUTES_12, p121),
    HANDLER(CHAIN_HOLE, p123),
    HANDLER(UPPER_CHAIN_HOLE, p51),
    HANDLER(LOWER_CHAIN_HOLE, p889),
    HANDLER(ROOST, p694),
    HANDLER(HATCH_CAVE, p241),
    HANDLER(CHUTES_3, p912),
    HANDLER(CHUTES_4, p913),
    HANDLER(CHUTES_5, p914),
    HANDLER(CHUTES_6, p915),
    HANDLER(CHUTES_7, p916),
    HANDLER(CHUTES_8, p917),
    HANDLER(TUMBLING_STAIR, p45),
    HANDLER(CHUTES_10, p170),
    HANDLER(TROUGH_ROOM, p120),
})
