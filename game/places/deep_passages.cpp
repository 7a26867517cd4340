// The Deep Passages beyond the gulf. From the Ledge the Junction of Ways
// opens, once the rune arch does, onto three ways: the Wisp Cave's loop
// (round by the Tally Chamber, the Low and Dry Runs, the Weeping Wall and
// the Thunderstone Cave, back by the frost passage's burrows), the Warden's
// Hall with the steps down to the pillared hall, and the branch to the Crown
// Room. From the pillared hall the span leads into the Turning Galleries and
// the word on its pillars to the Cliff Ledge and back.
//
// The stone warden is one state machine over four places: the junction and
// the passage behind the warden let it sleep again (watching becomes asleep,
// its back turned becomes held), the way north past it and every command at
// the head of the steps wake it (asleep becomes watching, held becomes its
// back turned), and the way south past it is the test: a watching warden
// that has fallen asleep again on the way is passed only in the light, with
// the mirror hung face out.
#include "places/frame.h"

namespace {

// The warden wakes a step: asleep to watching, held by its own face to
// standing with its back turned.
void warden_wakes()
{
    if (any_of({value[WARDEN] == WARDEN_ASLEEP, value[WARDEN] == WARDEN_FROZEN}))
        value[WARDEN] += 1;
}

// The warden settles a step: the way back from waking.
void warden_settles()
{
    if (any_of({value[WARDEN] == WARDEN_WATCHING, value[WARDEN] == WARDEN_BACK_TURNED}))
        value[WARDEN] -= 1;
}

// The words of the passage itself, which several places answer alike.
constexpr Words PASSAGE_WORDS = {ALONG, ONWARD, PASSAGE};

// The Ledge above the gulf, where the light-bridge crosses to the River
// Stair. The bridge bears only a walker who wears the warding ring and does
// not carry the jade tablet.
[[nodiscard]] int p295()
{
    // Act: the bridge comes to the ledge when named while it spans the gulf.
    if (all_of({anyof(LIGHT_BRIDGE, SPAN, -1), value[GULF] == GULF_BRIDGED}))
        apport(LIGHT_BRIDGE, here());

    // Look.
    if (looking())
        return look({
            reply_with({WALLS, LEDGE}, LEDGE_LOOK, 0),
            reply({GULF, FAR_LEDGE}, GULF_LOOK),
            reply_naming({RUST, GLASS_WALL}, NO_MORE_OF_IT_FROM_HERE, GLASS_WALL),
            as_lone_look({CROSSING}),
        });

    // The gulf itself is only for thinking about.
    if (named(GULF)) {
        if (named(THINK))
            return say_end(GULF_THOUGHT);
        mark_scenery_alt();
        return 0;
    }

    // Rewrite: CROSS with a word of the crossing is the crossing.
    if (named(CROSS))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{JUNCTION_OF_WAYS, {DIR1, RUST, CROSSING, GLASS_WALL}}}));
        if (anyof(CROSS, LIGHT_BRIDGE, SPAN, FAR_LEDGE, DIR5, -1)) {
            if (value[GULF] == GULF_UNBRIDGED)
                return say_end(GULF_UNSPANNED);
            if (!carried(WARDING_RING))
                return dies_after(BRIDGE_FAILS_YOU, p154);
            if (carried(JADE_TABLET)) {
                say(0, TABLET_BREAKS_THE_BRIDGE, 0);
                CALL(move_on(LIMBO));
                value[GULF] = GULF_UNBRIDGED;
                CALL(p154());
                return 0;
            }
            return quiet_move(RIVER_STAIR);
        }
    }

    // Scenery.
    scenery_alt({LEDGE});
    scenery({CROSSING, RUST, GLASS_WALL});

    // Landing: what is thrown goes into the gulf.
    throw_lands(LIMBO, LOST_TO_THE_DEEP);
    return 0;
}

// The Junction of Ways: the ledge to the south, and three ways behind the
// rune arch that lead anywhere only while it stands open.
[[nodiscard]] int p79()
{
    // Always: the warden settles while the walker is away.
    warden_settles();

    // Look.
    if (looking())
        return look({
            reply({LEDGES}, JUNCTION_LEDGES),
            reply({WALLS}, JUNCTION_WALLS),
            reply_with({LEDGE}, LEDGE_LOOK, 1),
            as_lone_look({CROSSING}),
        });

    // Act.
    if (keyword(CLIMB, WALLS, -1))
        return say_end(JUNCTION_WALLS);

    // Travel.
    if (gate()) {
        const int open = value[RUNE_ARCH] == RUNE_ARCH_OPEN;
        CALL(exits({
            exit_if(open, {DEEP_PASSAGE_3, {DIR8}}),
            exit_if(open, {WARDENS_HALL, {DIR1}}),
            exit_if(open, {DEEP_PASSAGE_43, {DIR2}}),
            {LEDGE, {DIR5}},
        }));
        if (named(CROSSING))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({CROSSING, WALLS, LEDGES});
    scenery_alt({LEDGE});
    return 0;
}

// The Dark Threshold before the Wisp Cave. Going in by a compass word or
// ENTER draws the cave anew; GO ON walks in as the cave last was.
[[nodiscard]] int p674()
{
    // Look.
    if (looking())
        return look({way_peters_out(PASSAGE_WORDS)});

    // Travel.
    if (keyword(GO, ON, -1))
        return quiet_move(WISP_CAVE);
    if (gate()) {
        CALL(exits({{JUNCTION_OF_WAYS, {DIR5, OUT, ONWARD}}}));
        if (anyof(DIR1, DIR2, DIR8, ENTER, -1)) {
            CALL(p667());
            return quiet_move(WISP_CAVE);
        }
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, DARK});
    return 0;
}

// The Wisp Cave. Every compass word and LOOK is a try: what lies here is
// held aside meanwhile; the way the wisp drifts (none while the walker has
// light of their own) leads on to the Tally Chamber, drawing the weather of
// the caves beyond, and any other try shifts the dark and the wisp again.
[[nodiscard]] int p675()
{
    // Travel.
    if (all_of({gate(), anyof(LOOK, DIR1, DIR3, DIR5, DIR7, DIR2, DIR8, DIR4, DIR6, -1)})) {
        CALL(p401());
        // The wisp's state counts the compass words from NO_DIRECTION, which
        // is never typed: a cave without a wisp has no way on.
        const int right = NO_DIRECTION + value[WISP];
        if (any_of({value[ARG1] == right, all_of({two_words(), value[ARG2] == right})})) {
            value[WEATHER_CAVE] = irand(4);
            value[THUNDERSTONE_CAVE] = value[WEATHER_CAVE];
            if (value[THUNDERSTONE_CAVE] > THUNDERSTONE_DARK)
                bitmod(FLAG_SET, THUNDERSTONE_CAVE, LIT);
            else
                bitmod(FLAG_CLEAR, THUNDERSTONE_CAVE, LIT);
            CALL(p240(ref(DEEP_PASSAGE_5)));
            return quiet_move(DEEP_PASSAGE_5);
        }
        CALL(p667());
        say(SAY_VARIABLE, HERE, 0);
        if (value[WISP] != 0)
            say(0, WISP, 0);
        return end_turn();
    }

    // Scenery.
    scenery({DARK});
    return 0;
}

// The Tally Chamber beyond the Wisp Cave. The dark behind it shifts on
// every command, and every compass way leads back into it.
[[nodiscard]] int p676()
{
    // Always.
    CALL(p667());

    // Look.
    if (looking())
        return look({
            way_peters_out({ALONG, ONWARD, PASSAGE, CRACK}),
            reply({SCRATCHES, MARKS}, TALLY_MARKS),
        });

    // Act: the marks stay in the rock.
    if (named(MARKS)) {
        if (named(TAKE))
            return say_end_keep(MARKS_IN_THE_ROCK, 1);
        if (anyof(PUSH, PULL, -1))
            return say_end_keep(MARKS_IN_THE_ROCK, 0);
    }

    // Travel.
    if (gate()) {
        CALL(exits({{LOW_RUN, {DIR10, ONWARD, CRACK, ENTER}}}));
        if (anyof(DIR1, DIR3, DIR5, DIR7, DIR2, DIR8, DIR4, DIR6, -1)) {
            CALL(move_on(WISP_CAVE));
            CALL(p667());
            return end_turn();
        }
    }

    // Scenery.
    scenery({CRACK, ONWARD, SCRATCHES, MARKS, DARK});
    return 0;
}

// The Low Run, between the Tally Chamber and the Dry Run.
[[nodiscard]] int p615()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ALONG, ONWARD, PASSAGE, GALLERY}),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {DRY_RUN, {DIR1, GALLERY, DRY_RUN}},
            {DEEP_PASSAGE_5, {DIR9, ONWARD, DIR5}},
        }));

    // Scenery.
    scenery({HEREABOUTS, GALLERY, ONWARD});
    return 0;
}

// The Dry Run. The stoppered flask is best left here.
[[nodiscard]] int p666()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({GALLERY, TUNNEL}),
            reply({FLOOR, DRY_RUN}, DRY_RUN_FLOOR),
        });

    // Opening and closing are the verbs' business.
    if (anyof(OPEN, CLOSE, -1))
        return 0;

    // Act: the stoppered flask dropped here stays, and opens.
    if (all_of({keyword(DROP, CONTAINER123, -1), have(CONTAINER123, 0, VESSEL_SHUT)})) {
        apport(CONTAINER123, here());
        value[CONTAINER123] = FLASK_OPENED;
        return say_end(FLASK_LEFT_IN_THE_DRY);
    }

    // Act: there is no further in.
    if (any_of({all_of({anyof(ENTER, DRY_RUN, -1), one_word()}), keyword(ENTER, DRY_RUN, -1)}))
        return say_end(ALREADY_IN_THE_DRY_RUN);

    // Travel.
    if (gate()) {
        CALL(exits({
            {LOW_RUN, {DIR7, OUT, LOW_RUN}},
            {WEEPING_WALL, {DIR1, TUNNEL, WEEPING_WALL}},
        }));
        if (named(DRY_RUN))
            return say_end(ALREADY_IN_THE_DRY_RUN);
    }

    // Scenery.
    scenery({FLOOR, DRY_RUN, GALLERY, TUNNEL});
    return 0;
}

// The foot of the Weeping Wall, in its pit.
[[nodiscard]] int p130()
{
    // Look.
    if (looking())
        return look({
            reply_with({WEEPING_WALL}, WEEPING_WALL_LOOK, 0),
            reply_with({TUNNEL}, WAY_PETERS_OUT, TUNNEL),
            as_lone_look({PIT}),
        });

    // Rewrite: climbing the wall, or going up it, is a move.
    if (all_of({named(WEEPING_WALL), anyof(DIR9, CLIMB, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {THUNDERSTONE_CAVE, {DIR9, CLIMB, WEEPING_WALL, THUNDERSTONE_CAVE}},
            {DRY_RUN, {DIR5, TUNNEL, DRY_RUN}},
        }));
        if (named(PIT))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({TUNNEL, WEEPING_WALL, PIT});
    return 0;
}

// The Thunderstone Cave above the Weeping Wall. While the Weather Cave
// storms its light shows the way there, and GO LIGHT follows it.
[[nodiscard]] int p869()
{
    // Look.
    if (looking())
        return look({
            reply({THUNDERSTONE_CAVE}, THUNDERSTONE_LOOK),
            reply_with({WEEPING_WALL}, WEEPING_WALL_LOOK, 1),
            reply({FROST}, FROST_LOOK),
        });

    // Rewrite: climbing down the wall is a move.
    if (all_of({named(WEEPING_WALL), anyof(DIR10, CLIMB, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {WEEPING_WALL, {DIR10, CLIMB, WEEPING_WALL}},
            {DEEP_PASSAGE_9, {DIR5, WARRENS, THUNDERSTONE_CAVE}},
            {WEATHER_CAVE, {DIR8}},
        }));
        if (all_of({keyword(GO, LAMP_ON, -1), value[THUNDERSTONE_CAVE] >= THUNDERSTONE_STORM}))
            return quiet_move(WEATHER_CAVE);
    }

    // Scenery.
    scenery({THUNDERSTONE_CAVE, FROST, WEEPING_WALL});

    // Landing: what is thrown goes down the wall.
    throw_lands(WEEPING_WALL, DOWN_THE_WEEPING_WALL);
    return 0;
}

// The frost passage below the Thunderstone Cave; its burrows lead back to
// the Dark Threshold.
[[nodiscard]] int p870()
{
    // Look.
    if (looking())
        return look({
            reply({WARRENS}, FROST_PASSAGE_WARRENS),
            reply({THUNDERSTONE_CAVE}, THUNDERSTONE_LOOK),
            reply({FROST}, FROST_LOOK),
        });

    // Rewrite: going down into the burrows is a move.
    if (keyword(DIR10, WARRENS, -1))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {DEEP_PASSAGE_3, {DIR5, DIR10, WARRENS}, SCRAMBLE_THROUGH},
            {THUNDERSTONE_CAVE, {DIR1, WEEPING_WALL, THUNDERSTONE_CAVE}},
        }));

    // Scenery.
    scenery({WARRENS, THUNDERSTONE_CAVE, FROST});

    // Landing: what is thrown goes into the burrows.
    throw_lands(DEEP_PASSAGE_3, INTO_THE_BURROWS);
    return 0;
}

// The Warden's Hall. North past the warden wakes it; the passage's own
// words lead on, away from where the walker came.
[[nodiscard]] int p619()
{
    // Look.
    if (looking())
        return look({as_lone_look(PASSAGE_WORDS)});

    // Travel.
    if (gate()) {
        if (holds(PASSAGE_WORDS))
            let_ref(ARG1, value[THERE] == DEEP_PASSAGE_14 ? DIR5 : DIR1);
        CALL(exits({{JUNCTION_OF_WAYS, {DIR5}}}));
        if (named(DIR1)) {
            warden_wakes();
            if (value[WARDEN] == WARDEN_WATCHING)
                say(0, WARDEN_WAKES, 0);
            return quiet_move(DEEP_PASSAGE_14);
        }
    }

    // Scenery.
    scenery(PASSAGE_WORDS);
    return 0;
}

// Behind the warden. South past it, once it has settled back to sleep, is
// death in the dark, and in the light for anyone without the mirror hung
// face out; with the mirror it is held by its own face for good.
[[nodiscard]] int p46()
{
    // Rewrite: BACK, just come from the hall, is south.
    if (all_of({named(BACK), value[THERE] == WARDENS_HALL}))
        rewrite_word(BACK, DIR5);

    // Look.
    if (looking())
        return look({
            reply({BLIND_CELL, GATESTONE}, NOTHING_OF_THAT_HERE),
            when(value[WARDEN] == WARDEN_FROZEN, reply_with({PEDESTAL}, WARDEN_PEDESTAL, PEDESTAL)),
            as_lone_look(PASSAGE_WORDS),
        });

    // Travel.
    if (gate()) {
        if (holds(PASSAGE_WORDS))
            let_ref(ARG1, value[THERE] == DEEP_PASSAGE_15 ? DIR1 : DIR5);
        CALL(exits({{DEEP_PASSAGE_15, {DIR1}}}));
        if (named(DIR5)) {
            warden_settles();
            if (value[WARDEN] == WARDEN_ASLEEP) {
                CALL(p784());
                if (have(MIRROR, 0, MIRROR_HUNG)) {
                    say(0, WARDEN_SEES_ITSELF, 0);
                    value[WARDEN] = WARDEN_FROZEN;
                    bitmod(FLAG_CLEAR, DEEP_PASSAGE_14, HINTABLE);
                } else {
                    say(0, WARDEN_STRIKES, 0);
                    CALL(p154());
                }
            }
            return quiet_move(WARDENS_HALL);
        }
    }

    // Scenery.
    scenery({BLIND_CELL, ONWARD});
    return 0;
}

// The head of the steps, beside the Under-Vault. Any command here but a
// look wakes the warden a step.
[[nodiscard]] int p789()
{
    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            as_lone_look(PASSAGE_WORDS),
        });

    // Always.
    warden_wakes();

    // Travel.
    if (gate()) {
        CALL(exits({
            {UNDER_VAULT, {DIR1, UNDER_VAULT}},
            {DEEP_PASSAGE_14, {DIR5}},
            {DEEP_PASSAGE_16, {DIR10, STONE_STEPS}},
        }));
        if (holds(PASSAGE_WORDS))
            CALL(p329(ref(DEEP_PASSAGE_14), ref(DIR5), ref(UNDER_VAULT), ref(DIR1)));
    }

    // Scenery.
    scenery({STONE_STEPS, ONWARD});

    // Landing: what is thrown goes on down the steps.
    throw_lands(DEEP_PASSAGE_16, DOWN_THE_STEPS);
    return 0;
}

// The Under-Vault. Its runed door, once open, is the only way: in to the
// Return Cell, which sends the walker back here; the way back is then shut.
[[nodiscard]] int p665()
{
    // Rewrite: the door here is the runed door.
    rewrite_word(DOOR, RUNED_DOOR);
    if (keyword(ENTER, RUNED_DOOR, -1))
        make_one_word();

    // Travel.
    if (!gate())
        return 0;
    const int open = value[RUNED_DOOR] == RUNED_DOOR_OPEN;
    if (named(ENTER)) {
        if (!open)
            return say_end(RUNED_DOOR_SHUT);
        let_var(RETURN_PLACE, HERE);
        return quiet_move(RETURN_CELL);
    }
    if (anyof(DIR5, OUT, CROSSWAY, -1)) {
        if (open)
            return say_end(VAULT_WAY_BACK_SHUT);
        return quiet_move(DEEP_PASSAGE_15);
    }
    return 0;
}

// The stone steps, partway down beside the great height.
[[nodiscard]] int p637()
{
    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply_with({DIR10, HEIGHT}, DOWNWARD_VIEW, 0),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {DEEP_PASSAGE_15, {DIR9}},
            {DEEP_PASSAGE_17, {DIR10, HEIGHT, STONE_STEPS}},
        }));

    // Scenery.
    scenery({STONE_STEPS, HEIGHT});

    // Landing.
    throw_lands(DEEP_PASSAGE_17, DOWN_THE_STEPS);
    return 0;
}

// The middle hall of the steps, with the passage north to the pillars.
[[nodiscard]] int p806()
{
    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            way_peters_out(PASSAGE_WORDS),
            as_lone_look({MIDDLE_HALL}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {DEEP_PASSAGE_16, {DIR9}},
            {DEEP_PASSAGE_18, {DIR10, STONE_STEPS}},
            {DEEP_PASSAGE_19, {DIR1, OUT, ONWARD, PASSAGE, ALONG}},
        }));
        if (named(MIDDLE_HALL))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, ONWARD, PASSAGE, ALONG, MIDDLE_HALL});

    // Landing.
    throw_lands(DEEP_PASSAGE_18, DOWN_THE_STEPS);
    return 0;
}

// The foot of the steps: back up is the only way.
[[nodiscard]] int p810()
{
    // Look.
    if (looking())
        return look({reply({STONE_STEPS}, STONE_STEPS_LOOK)});

    // Travel.
    if (gate())
        CALL(exits({{DEEP_PASSAGE_17, {DIR9, STONE_STEPS}}}));

    // Scenery.
    scenery({STONE_STEPS});
    return 0;
}

// The pillared hall, the near end of the word that leads to the Cliff
// Ledge. The word works said, or alone; a word of power misused anywhere
// stops it here.
[[nodiscard]] int p299()
{
    // Look.
    if (looking())
        return look({
            way_winds_on(PASSAGE_WORDS),
            reply({WALLS, UPPER_LANDING}, SHEER_WALL_WITH_A_WAY_UP),
            reply({MARKS, COLONNADE}, SCRATCHED_PILLARS),
        });

    // Act: the word.
    if (all_of({anyof(MURROWEN, ULBARS_SQUEEZE, -1), any_of({named(SAY), one_word()})})) {
        if (bitest(EVENT_FLAGS, WORD_MISUSED))
            return say_end(NOTHING_HAPPENS);
        set(TO_TEXT, FORCING_WARNING, FROM_CONSTANT, 0);
        return move_saying(CLIFF_LEDGE, value[TELEPORT_TEXT]);
    }

    // Travel.
    if (gate()) {
        CALL(exits({
            {DEEP_PASSAGE_17, {DIR5}},
            {DEEP_PASSAGE_21, {DIR7}},
            {DEEP_PASSAGE_20, {DIR3, WALLS}},
        }));
        if (holds(PASSAGE_WORDS))
            CALL(p329(ref(DEEP_PASSAGE_17), ref(DIR5), ref(DEEP_PASSAGE_21), ref(DIR7)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, COLONNADE, MARKS, WALLS, UPPER_LANDING});
    return 0;
}

// The shelf up the cliff above the pillared hall.
[[nodiscard]] int p296()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({UPPER_LANDING}),
            reply({TUNNEL}, TUNNEL_SLOPES_DOWN),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{DEEP_PASSAGE_19, {DIR7, DIR10}}}));
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR8, -1))
            return say_end(ROCK_CLOSES_IN);
    }

    // Scenery.
    scenery({TUNNEL, UPPER_LANDING});
    return 0;
}

// The writing a walker may name at the span: the inscription answers for
// all of it.
constexpr Words WRITINGS = {INSCRIPTION, NOTICE, ROOK_NOTE, CHALKED_MESSAGE, NOTICE_BOARD, RUNESTONE};

// The span into the Turning Galleries. Going in forgets every gallery's
// visit, so each passage describes them in full.
[[nodiscard]] int p103()
{
    // Always: a lone READ reads the inscription.
    CALL(p185(ref(INSCRIPTION)));

    // Act: any writing named is the inscription.
    if (holds(WRITINGS)) {
        if (anyof(READ, LOOK, -1))
            return say_end_keep(SPAN_INSCRIPTION, 0);
        if (one_word()) {
            bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
            return say_end_naming(WHAT_TO_DO_WITH, INSCRIPTION);
        }
        return say_end_naming(WRITING_STAYS_PUT, INSCRIPTION);
    }

    // Look.
    if (looking())
        return look({
            reply({SCRIPT}, SPAN_SCRIPT),
            reply({SPAN}, SPAN_LOOK),
            reply_with({OUT}, WAY_PETERS_OUT, OUT),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{DEEP_PASSAGE_19, {DIR3, OUT}}}));
        if (anyof(DIR5, SPAN, ENTER, -1)) {
            if (value[ROTATION] > 0)
                say(0, GALLERIES_HAVE_TURNED, 0);
            CALL(loop_over(PLACE_LOOP, {TURNING_GALLERY_3, TURNING_GALLERY_18}, [](int place) {
                bitmod(FLAG_CLEAR, place, VISITED);
                return 0;
            }));
            return quiet_move(TURNING_GALLERY_3);
        }
    }
    return 0;
}

// The look of the smelting hall's two ends: what they share.
constexpr Reply HALL_FURNACE = reply({FLOOR, CELLAR, FURNACE}, SMELTERS_FURNACE);
constexpr Reply HALL_HUTS = reply({HOUSES, WALLS}, SMELTERS_HUTS);
constexpr Reply HALL_SLIDE = reply({SLIDE, PEDESTAL}, SMELTERS_SLIDE);
constexpr Reply HALL_ROOF = reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 6);
constexpr Reply HALL_LIGHT = reply({WISP, LAMP_ON}, SMELT_HALL_UNLIT);
constexpr Reply HALL_HERE = as_lone_look({HEREABOUTS, HALL});

// The west end of the smelting hall, by the doorway to the galleries.
[[nodiscard]] int p36()
{
    // Look.
    if (looking())
        return look({
            HALL_FURNACE,
            HALL_HUTS,
            HALL_SLIDE,
            reply_with({DOORWAY, MAZE_WORD}, WAY_PETERS_OUT, DOORWAY),
            HALL_ROOF,
            HALL_LIGHT,
            HALL_HERE,
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {SMELT_HALL, {DIR3}},
            {TURNING_GALLERY_2, {DIR7, OUT, DOORWAY}},
        }));
        if (anyof(HEREABOUTS, HALL, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({DOORWAY, VAULT, HEREABOUTS, HALL, SLIDE, PEDESTAL, CELLAR, HOUSES, FURNACE});
    return 0;
}

// The Smelt Hall, the east end, with the furnace, its chimney and the cart.
// The fork and the sapphire, named where they are not, are the carved wand.
[[nodiscard]] int p37()
{
    // Rewrite.
    if (all_of({named(FORK), !near(FORK)}))
        rewrite_value(FORK, WAND);
    if (all_of({named(SAPPHIRE), !near(SAPPHIRE)}))
        rewrite_value(SAPPHIRE, WAND);

    // Look.
    if (looking())
        return look({
            reply({CHIMNEY}, CHIMNEY_LOOK),
            reply({LINKS, SAPPHIRE, WAND}, CARVED_WAND),
            when(lies_here(MINE_CART), reply({RAILS}, CART_ON_RAILS)),
            HALL_FURNACE,
            HALL_HUTS,
            HALL_SLIDE,
            HALL_ROOF,
            HALL_LIGHT,
            HALL_HERE,
        });

    // Act: the cart will not be moved.
    if (anyof(MINE_CART, RAILS, -1))
        return say_end(FIXED_FAST);

    // Travel.
    if (gate()) {
        CALL(exits({{DEEP_PASSAGE_41, {DIR7}}}));
        if (named(CHIMNEY))
            return say_end(CHIMNEY_TOO_NARROW);
        if (anyof(HEREABOUTS, HALL, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({VAULT, HEREABOUTS, HALL, SLIDE, PEDESTAL, CELLAR, HOUSES, FURNACE, CHIMNEY, LINKS, WAND,
             SAPPHIRE, RAILS});
    return 0;
}

// The passage from the junction to the gold chamber.
[[nodiscard]] int p540()
{
    // Look.
    if (looking())
        return look({as_lone_look(PASSAGE_WORDS)});

    // Travel.
    if (gate()) {
        CALL(exits({
            {JUNCTION_OF_WAYS, {DIR8}},
            {DEEP_PASSAGE_44, {DIR1}},
        }));
        if (any_of({holds(PASSAGE_WORDS), keyword(GO, ON, -1)}))
            CALL(p329(ref(JUNCTION_OF_WAYS), ref(DIR8), ref(DEEP_PASSAGE_44), ref(DIR1)));
    }

    // Scenery.
    scenery(PASSAGE_WORDS);
    return 0;
}

// The gold chamber, between the Flask Room and the Crown Room.
[[nodiscard]] int p393()
{
    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 7),
            reply({GOLD, WALLS}, GOLD_IN_THE_WALLS),
            as_lone_look({HEREABOUTS}),
        });

    // Act.
    if (keyword(TAKE, GOLD, -1))
        return say_end(GOLD_STAYS_PUT);

    // Travel.
    if (gate()) {
        CALL(exits({
            {FLASK_ROOM, {DIR2, FLASK_ROOM}},
            {CROWN_ROOM, {DIR8, CROWN_ROOM}},
            {DEEP_PASSAGE_43, {DIR5}},
        }));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({HEREABOUTS});
    return 0;
}

// The Flask Room, a dead end.
[[nodiscard]] int p28()
{
    constexpr Words ROOM = {FLASK_ROOM, RUNES, GLASS_WALL, WALLS};

    // Look.
    if (looking())
        return look({reply(ROOM, FLASK_ROOM_LOOK)});

    // Travel.
    if (gate())
        CALL(exits({{DEEP_PASSAGE_44, {DIR5, OUT}}}));

    // Scenery.
    scenery(ROOM);
    return 0;
}

// The Crown Room, a dead end in the ice. The pale shade comes out of the
// ice to follow whoever leaves it, once.
[[nodiscard]] int p867()
{
    // Look.
    if (looking())
        return look({
            way_peters_out(PASSAGE_WORDS),
            reply({WISP}, NO_WISP_HERE),
            reply({WALLS, ICE}, ICE_WALLS),
        });

    // Act.
    if (all_of({named(SIP), anyof(WALLS, ICE, -1)}))
        return say_end(ICE_SIPPED);

    // Travel.
    if (gate()) {
        if (anyof(OUT, DIR3, ONWARD, BACK, -1)) {
            if (location[SHADE] == OFFSTAGE) {
                apport(SHADE, here());
                value[SHADE] = 0;
            }
            return quiet_move(DEEP_PASSAGE_44);
        }
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, WISP, WALLS, ICE});
    return 0;
}

// The Cliff Ledge, the far end of the word. Every way off it is a fall,
// but the way west along the face to the Cliff Steps for one who has found
// them from the other side.
[[nodiscard]] int p680()
{
    // Look.
    if (looking())
        return look({
            reply({GULF}, GULF_LOOK),
            reply({WELL, STREAM}, WATER_FAR_BELOW),
            reply({WISP, FROST, GLARE}, FAR_GLIMMER),
            as_lone_look({CLIFF_LEDGE}),
        });

    // The gulf is only for thinking about.
    if (named(GULF)) {
        if (named(THINK))
            return say_end(GULF_THOUGHT);
        mark_scenery();
        return 0;
    }

    // Rewrite: climbing down is a move; so is the word said.
    if (keyword(CLIMB, DIR10, -1))
        make_one_word();
    if (all_of({named(SAY), anyof(MURROWEN, ULBARS_SQUEEZE, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{DEEP_PASSAGE_19, {MURROWEN, ULBARS_SQUEEZE}, value[TELEPORT_TEXT]}}));
        if (all_of({named(DIR7), bitest(CLIFF_STEP_9, VISITED)})) {
            if (carried(POINTER))
                return say_end(NEEDLE_WONT_GO_WEST);
            return move_saying(CLIFF_STEP_9, ALONG_THE_FACE);
        }
        if (anyof(DIR10, CLIMB, DIR1, DIR5, DIR3, DIR7, DIR2, DIR8, DIR4, DIR6, FALL_WORD, -1))
            return dies_after(OFF_THE_CLIFF_LEDGE, p154);
        if (named(CLIFF_LEDGE))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({FROST, CLIFF_LEDGE, WISP, GLARE});

    // Landing: what is thrown is lost.
    throw_lands(LIMBO, LOST_TO_THE_DEEP);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(LEDGE, p295),
    HANDLER(JUNCTION_OF_WAYS, p79),
    HANDLER(DEEP_PASSAGE_3, p674),
    HANDLER(WISP_CAVE, p675),
    HANDLER(DEEP_PASSAGE_5, p676),
    HANDLER(LOW_RUN, p615),
    HANDLER(DRY_RUN, p666),
    HANDLER(WEEPING_WALL, p130),
    HANDLER(THUNDERSTONE_CAVE, p869),
    HANDLER(DEEP_PASSAGE_9, p870),
    HANDLER(WARDENS_HALL, p619),
    HANDLER(DEEP_PASSAGE_14, p46),
    HANDLER(DEEP_PASSAGE_15, p789),
    HANDLER(UNDER_VAULT, p665),
    HANDLER(DEEP_PASSAGE_16, p637),
    HANDLER(DEEP_PASSAGE_17, p806),
    HANDLER(DEEP_PASSAGE_18, p810),
    HANDLER(DEEP_PASSAGE_19, p299),
    HANDLER(DEEP_PASSAGE_20, p296),
    HANDLER(DEEP_PASSAGE_21, p103),
    HANDLER(DEEP_PASSAGE_41, p36),
    HANDLER(SMELT_HALL, p37),
    HANDLER(DEEP_PASSAGE_43, p540),
    HANDLER(DEEP_PASSAGE_44, p393),
    HANDLER(FLASK_ROOM, p28),
    HANDLER(CROWN_ROOM, p867),
    HANDLER(CLIFF_LEDGE, p680),
})
