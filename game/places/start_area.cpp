// The start area: the Waymeet and the ring of places round it (the Heath
// Gate, the Wardhouse, the Crossing, the Cliff Foot, the Gatestone), and the
// off-stage store where the player stands before play begins.
//
// Two things run through every handler here. While the crystal needle is
// carried, the place words and road words of a command are turned into the
// compass word that leads that way, so that the needle refuses a place word
// as it refuses the compass word. And in the second start, when the world is
// turned about, some place words first lead elsewhere.
#include "places/frame.h"

namespace {

// The Waymeet (the start place). Any command here begins play proper.
[[nodiscard]] int p726()
{
    // Always.
    if (value[PHASE] <= PH_OPENING)
        value[PHASE] = PH_PLAY;
    CALL(p80());

    // Act.
    if (all_of({any_of({one_word(), anyof(DOOR, -1)}), anyof(CLOSE, UNLOCK, OPEN, -1)}))
        return say_end(DOOR_STANDS_OPEN);
    if (anyof(DRINK, -1))
        return 0; // DRINK's own handler answers
    if (anyof(DOOR, DOORWAY, -1)) {
        if (!anyof(ENTER, GO, -1))
            return say_end_keep(SAY_HOW_TO_GO_THROUGH, ENTER);
        let_ref(ARG1, DEPOSIT_PLACE);
        make_one_word();
    }
    if (anyof(FLOWERS, -1))
        CALL(p396());

    // Look.
    if (looking())
        return look({
            reply({FORD}, FORD_LIES_SOUTH),
            reply({HOLLOW_WAY}, HOLLOW_WAY_VIEW),
            reply({START_PLACE, SLUICE_HEAD}, TRACK_ENDS),
            reply({HEATH_GATE}, HEATH_GATE_POSTS),
            reply({VIEW, EDGE_WORD}, MOOR_VIEW),
            reply_with({STREAM}, BROOK_RUNS, DIR5),
        });

    // Act, LOOK not typed.
    if (anyof(DRAWBRIDGE, MIST, HEATH, -1))
        return say_end_naming(MIST_SLIPS_AWAY, MIST);
    if (anyof(VIEW, -1)) {
        if (one_word())
            return say_end(MOOR_VIEW);
        return say_end(NOTHING_OF_THE_KIND);
    }
    if (anyof(CROSS, -1)) {
        // Said here, CROSS's handler would say the same again: it answers
        // only what the Waymeet's words leave.
        if (anyof(START_PLACE, SLUICE_HEAD, -1))
            return say_end(TRACK_NEEDS_NO_CROSSING);
        CALL(call_handler(CROSS));
    }
    // Every command with ENTER is a move into the Wardhouse.
    if (anyof(ENTER, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(start_again_exits({
            {WHINMOOR_3, {CROSSING}},
            {LOST_HUB, {GATESTONE, GREAT_GATE}},
            {LOST_HUB, {CLIFF_FOOT}},
            {DEPOSIT_PLACE, {HEATH_GATE}},
            {LOST_HUB, {PEAT_CUTTINGS}},
            {LOST_HUB, {OVERLOOK}},
        }));
        if (carried(POINTER)) {
            if (anyof(OVERLOOK, -1)) {
                // Pointing southwest, the needle turns the walker aside
                // into the peat cuttings instead of stopping them.
                if (value[POINTER] == POINTER_SOUTHWEST) {
                    say(SAY_KEEP_QUALIFIER, SOMETHING_STOPS_YOU, DIR7);
                    CALL(quiet_move(PEAT_CUTTINGS));
                }
                aim(DIR8);
            }
            aim_first({
                {{START_PLACE, DIR9, SLUICE_HEAD, HEATH_GATE}, DIR7},
                {{ENTER, DEPOSIT_PLACE}, DIR3},
                {{DOWNSTREAM, VIEW, STREAM, DIR10, CROSSING, GATESTONE}, DIR5},
                {{HOLLOW_WAY}, DIR8},
            });
            CALL(pointer_check());
        }
        CALL(exits({
            {DEPOSIT_PLACE, {ENTER, DIR3, DEPOSIT_PLACE}},
            {HEATH_GATE, {START_PLACE, SLUICE_HEAD, DIR7, DIR9, HEATH_GATE}},
            {CROSSING, {DOWNSTREAM, STREAM, VIEW, DIR5, DIR10, CROSSING}},
            {GATESTONE, {GATESTONE, GREAT_GATE}},
            {CLIFF_FOOT, {CLIFF_FOOT}},
            {PEAT_CUTTINGS, {PEAT_CUTTINGS}},
            {OLD_WALL, {OVERLOOK}},
            {WHINMOOR_3, {DIR1}},
            {MOORS_EDGE_7, {DIR2}},
            {MOORS_EDGE_9, {DIR4}},
            {WHINMOOR_13, {DIR6}},
            {HOLLOW_WAY, {DIR8, HOLLOW_WAY}},
        }));
        if (anyof(FORD, UPSTREAM, -1))
            return say_end_keep(BROOK_NOT_HERE, 1);
    }

    // Scenery.
    scenery({FORD, WALLS, EDGE_WORD});
    return 0;
}

// The Heath Gate, where the track to the sluice head leaves the road.
[[nodiscard]] int p403()
{
    // Always.
    CALL(p476());

    // Act.
    if (anyof(HAWTHORN, HILL, FENCE, FIELD, -1)) {
        if (looking())
            CALL(say_first({
                reply_with({HAWTHORN}, BELLWEED_TOWERS, HAWTHORN),
                reply({HILL}, HILL_VIEW),
                reply({FENCE}, FENCE_VIEW),
                reply({FIELD}, FIELD_VIEW),
            }));
        // A lone hawthorn or fence is a way; the hill and the field are not.
        if (!anyof(FENCE, HAWTHORN, -1))
            return say_end(NOTHING_OF_THE_KIND);
        if (all_of({two_words(), !anyof(GO, -1)}))
            return say_end(MAKES_NO_SENSE);
    }
    if (anyof(FLOWERS, -1))
        CALL(p396());

    // Look.
    if (looking())
        return look({
            reply_naming({SLUICE_HEAD, START_PLACE}, WAY_TO, SLUICE_HEAD),
            reply({HEATH_GATE}, HEATH_GATE_POSTS),
            reply_naming({DEPOSIT_PLACE}, BELLWEED_TOWERS, DEPOSIT_PLACE),
        });

    // Travel.
    if (gate()) {
        // The Waymeet and the sluice head are the two ends of one track.
        if (anyof(SLUICE_HEAD, START_PLACE, -1)) {
            CALL(p329(ref(SLUICE_HEAD), ref(DIR7), ref(START_PLACE), ref(DIR3)));
        } else if (anyof(ROAD, -1)) {
            aim(chance(50) ? DIR2 : DIR5);
            let_var(ARG1, MOVE_DIR);
        }
        CALL(start_again_exits({
            {SLUICE_HEAD, {DEPOSIT_PLACE, START_PLACE}},
            {WHINMOOR_2, {CROSSING}},
            {MOORS_EDGE_7, {HAWTHORN}},
        }));
        if (carried(POINTER)) {
            // Pointing south or southwest, the needle turns the climber of
            // the hawthorn aside onto the track to the sluice head.
            if (all_of({anyof(HAWTHORN, -1), any_of({value[POINTER] == POINTER_SOUTHEAST, value[POINTER] == POINTER_SOUTH})})) {
                say(SAY_KEEP_QUALIFIER, SOMETHING_STOPS_YOU, DIR6);
                CALL(quiet_move(SLUICE_HEAD));
            }
            aim_first({
                {{START_PLACE, DIR10, DEPOSIT_PLACE}, DIR3},
                {{SLUICE_HEAD, HAWTHORN}, DIR7},
                {{HOLLOW_WAY}, DIR1},
                {{CROSSING}, DIR4},
            });
            CALL(pointer_check());
        }
        CALL(exits({
            {START_PLACE, {DEPOSIT_PLACE, DIR10, DIR3}},
            {HOLLOW_WAY, {DIR1, HOLLOW_WAY}},
            {WHINMOOR_3, {DIR2, ROAD}},
            {CROSSING, {DIR4, CROSSING}},
            {WHINMOOR_13, {DIR5}},
            {LOST_HUB, {DIR6}},
            {WHINMOOR_2, {DIR8}},
            {SLUICE_HEAD, {DIR7, SLUICE_HEAD}},
            {LOST_HUB, {FENCE}},
        }));
        // Under the hawthorn a way drops to the sluice; with the jade key it
        // leads on to the cellar the key opens.
        if (anyof(HAWTHORN, -1)) {
            if (carried(JADE_KEY))
                CALL(quiet_move(SLUICES_7));
            CALL(quiet_move(SLUICE));
        }
    }
    return 0;
}

// The Wardhouse (the deposit place). Its moves need no gate: they work with
// any number of words.
[[nodiscard]] int p77()
{
    // Always: every treasure laid here may end the first part of the game.
    CALL(p410(num(0)));

    // Act.
    if (all_of({!anyof(GO, -1), anyof(DOOR, DOORWAY, -1)}))
        return say_end_keep(SAY_HOW_TO_GO_THROUGH, OUT);
    if (anyof(SPRING, -1)) {
        if (anyof(DRINK, -1))
            CALL(call_handler(DRINK));
        return say_end(SPRING_REPLY);
    }
    if (anyof(HORIZON, -1))
        return say_end(NO_HORIZON_INDOORS);
    if (all_of({any_of({one_word(), anyof(DOOR, -1)}), anyof(CLOSE, UNLOCK, OPEN, -1)}))
        return say_end(DOOR_STANDS_OPEN);
    CALL(p185(ref(TALLY_SLATE)));
    if (anyof(TALLY_SLATE, CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, -1)) {
        if (anyof(READ, LOOK, -1))
            CALL(call_handler(LOOK));
        if (two_words())
            return say_end(ONLY_FOR_READING);
    }
    // Rewrite: the roof overhead is the vault here.
    rewrite_word(DOME, VAULT);
    if (anyof(AIR, WALLS, VAULT, -1)) {
        if (looking())
            CALL(say_first({reply({AIR}, NOTHING_TO_GRIP), reply({WALLS}, STONES_OF_THE_WAYMEET)}));
        else if (anyof(AIR, WALLS, -1))
            return say_end(NOTHING_TO_GRIP);
        else
            mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            reply_with({MOOR}, MOOR_LOOKED_AT, 1),
            reply({FORD}, FORD_LIES_SOUTH),
            reply({STREAM}, SPRING_RUNNEL),
            reply({DEPOSIT_PLACE}, WARDHOUSE_LOOKED_AT),
            reply({OUT, DOORWAY}, DOORWAY_VIEW),
        });

    // Act, LOOK not typed: what is laid down here.
    if (anyof(DROP, THROW, -1)) {
        if (one_word())
            default_to(DEFAULT_OBJECT, CARRIED, -1);
        // The medallion shows its worth only once laid here; it must be in
        // hand, or a drop would fetch it from wherever it lies.
        if (all_of({anyof(MEDALLION, -1), carried(MEDALLION), !bitest(MEDALLION, TREASURE)})) {
            apport(MEDALLION, HERE);
            bitmod(FLAG_SET, MEDALLION, TREASURE);
            value[MEDALLION] = MEDALLION_POLISHED;
            return say_end_naming(MEDALLION_SHINES, ARG2);
        }
        if (all_of({anyof(TELEPORTER, -1), carried(TELEPORTER), !bitest(TELEPORTER, TREASURE)})) {
            apport(TELEPORTER, HERE);
            return say_end_naming(SKYSTONE_SETTLES, ARG2);
        }
    }

    // Travel.
    if (all_of({value[PHASE] == PH_START_AGAIN, anyof(OUT, DIR3, START_PLACE, -1)}))
        return say_end(DOOR_TURNED_ABOUT);
    if (anyof(START_PLACE, OUT, DIR7, -1))
        CALL(p868(ref(DIR7), ref(START_PLACE)));
    if (keyword(GO, DEPOSIT_PLACE, -1))
        return say_end_naming(ALREADY_INSIDE, DEPOSIT_PLACE);
    if (all_of({anyof(ENTER, -1), any_of({anyof(DEPOSIT_PLACE, -1), one_word()})}))
        return say_end_naming(ALREADY_INSIDE, DEPOSIT_PLACE);
    // The two words that carry the player into the mountain work until the
    // closing; the arrival says the text TELEPORT_TEXT holds, whatever it is.
    if (all_of({anyof(HASKADUN, MURROWEN, -1), value[PHASE] <= PH_DEPOSITED})) {
        let(ARRIVAL_NOTE, 1);
        CALL(exits({
            {CHAMBER, {HASKADUN}, value[TELEPORT_TEXT]},
            {COLONNADE, {MURROWEN}, value[TELEPORT_TEXT]},
        }));
    }
    if (keyword(STREAM, DRINK, -1))
        CALL(call_handler(DRINK));
    if (anyof(FORD, STREAM, DOWNSTREAM, -1))
        return say_end_keep(BROOK_NOT_HERE, 0);

    // Scenery.
    scenery({CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, SCRIPT, MOOR, EDGE_WORD, WALLS});
    return 0;
}

// Wading into the brook, at the Crossing and the Cliff Foot.
[[nodiscard]] int wades()
{
    return any_of({all_of({anyof(ENTER, GO, -1), anyof(LIQUID120, -1)}), keyword(ENTER, STREAM, -1)});
}

// The Crossing, where the road fords the brook.
[[nodiscard]] int p880()
{
    // Always.
    CALL(p479());

    // Look.
    if (looking())
        return look({reply_with({STREAM}, BREW_STREAM, STREAM)});

    // Act.
    if (anyof(DRINK, -1))
        CALL(call_handler(DRINK));
    if (wades())
        return say_end(BREW_TOO_THICK);

    // Travel.
    if (gate()) {
        // Up and down the brook are the Waymeet and the Cliff Foot; the road
        // and up go one of two ways by chance.
        if (anyof(STREAM, -1)) {
            CALL(p329(ref(START_PLACE), ref(DIR1), ref(CLIFF_FOOT), ref(DIR5)));
        } else if (anyof(DIR9, ROAD, -1)) {
            let_ref(ARG1, chance(50) ? DIR7 : DIR3);
            if (carried(POINTER))
                let_var(MOVE_DIR, ARG1);
        }
        CALL(start_again_exits({
            {CLIFF_FOOT, {START_PLACE, DEPOSIT_PLACE}},
            {START_PLACE, {CLIFF_FOOT}},
            {WHINMOOR_3, {GATESTONE}},
        }));
        if (carried(POINTER)) {
            aim_first({
                {{UPSTREAM, START_PLACE, DEPOSIT_PLACE}, DIR1},
                {{DIR10, DOWNSTREAM, CLIFF_FOOT, GATESTONE}, DIR5},
            });
            if (anyof(ROAD, -1))
                aim(DIR7);
            CALL(pointer_check());
        }
        CALL(exits({
            {START_PLACE, {UPSTREAM, DIR1, START_PLACE, DEPOSIT_PLACE}},
            {GATESTONE, {GATESTONE}},
            {HEATH_GATE, {DIR8}},
            {MOORS_EDGE_9, {DIR3}},
            {WHINMOOR_17, {DIR4}},
            {WHINMOOR_14, {DIR6}},
            {WHINMOOR_13, {DIR7}},
            {CLIFF_FOOT, {DIR5, DIR10, DOWNSTREAM}},
        }));
        if (anyof(DIR2, -1))
            CALL(quiet_move(chance(50) ? START_PLACE : MOORS_EDGE_9));
    }

    // Scenery.
    scenery({EDGE_WORD});
    return 0;
}

// The Cliff Foot, where the brook goes over the precipice. In the final
// stage the way down the precipice opens.
[[nodiscard]] int p781()
{
    // Look.
    if (looking())
        return look({
            reply({EDGE_WORD}, CLIFF_EDGE_VIEW),
            reply_with({STREAM}, BREW_STREAM, STREAM),
            reply({CLIFF_FOOT}, PRECIPICE_VIEW),
            reply_with({CROSSING}, CROSSING_LOOKED_AT, 0),
        });

    // Act.
    if (wades())
        return say_end(BREW_TOO_THICK);

    // Rewrite.
    if (all_of({anyof(CLIFF_FOOT, -1), anyof(DIR10, ENTER, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR9, -1)) {
            let_ref(ARG1, chance(50) ? DIR7 : DIR3);
            if (carried(POINTER))
                let_var(MOVE_DIR, ARG1);
        } else if (all_of({anyof(STREAM, -1), value[PHASE] == PH_PLAY})) {
            let_ref(ARG1, DIR1);
            if (carried(POINTER))
                let_var(MOVE_DIR, ARG1);
        } else if (anyof(MARKS, -1)) {
            let_ref(ARG1, DIR5);
            if (carried(POINTER))
                let_var(MOVE_DIR, ARG1);
        }
        CALL(start_again_exits({
            {BROOK_BANK, {START_PLACE}},
            {CROSSING, {GATESTONE}},
            {GATESTONE, {CROSSING}},
        }));
        if (carried(POINTER)) {
            aim_first({
                {{DOWNSTREAM, EDGE_WORD, GATESTONE}, DIR5},
                {{CROSSING, UPSTREAM, DEPOSIT_PLACE}, DIR1},
            });
            CALL(pointer_check());
        }
        CALL(exits({
            {START_PLACE, {DEPOSIT_PLACE, START_PLACE}},
            {CROSSING, {UPSTREAM, DIR1, CROSSING}},
            {GATESTONE, {DOWNSTREAM, EDGE_WORD, DIR5, GATESTONE}},
            {MOORS_EDGE_9, {DIR2}},
            {WHINMOOR_17, {DIR3}},
            {WHINMOOR_18, {DIR4}},
            {WHINMOOR_15, {DIR6}},
            {WHINMOOR_14, {DIR7, ROAD}},
            {WHINMOOR_13, {DIR8}},
        }));
        if (anyof(CLIFF_FOOT, STREAM, DIR10, ENTER, -1)) {
            if (value[CLIFF_FOOT] == 0)
                return say_end(NO_WAY_DOWN);
            // The climb down shows the overlook itself, so its arrival is
            // not described again.
            say(0, CLIMB_TO_OVERLOOK, 0);
            CALL(move_on(OVERLOOK_PLACE));
            bitmod(FLAG_CLEAR, STATUS, MOVED);
            return end_turn();
        }
    }

    // Scenery.
    scenery({EDGE_WORD});
    return 0;
}

// The Gatestone, before the great gate of the mountain.
[[nodiscard]] int p187()
{
    // Act.
    if (anyof(GORSE, -1))
        return say_end_keep(GORSE_EVERYWHERE, GORSE);

    // Look.
    if (looking())
        return look({
            reply({EDGE_WORD}, GATESTONE_EDGE_VIEW),
            reply({FLOWERS, FLOOR}, FLOWERS_OF_THE_MOOR),
            reply({GATESTONE}, GATESTONE_VIEW),
            reply({SHEEP}, SHEEP_VIEW),
            reply({MARKS, EDGE_WORD}, WATER_MARKS),
            reply_with({DIR10, ENTER}, NOTHING_SEEN_THERE, DIR10),
        });

    // Act, LOOK not typed.
    if (anyof(SHEEP, -1)) {
        if (anyof(BREAK, -1))
            return say_end(SHEEP_SKIPS);
        if (!anyof(SMELL, ROPE, -1))
            mark_scenery();
        return 0;
    }
    if (anyof(EDGE_WORD, MARKS, -1)) {
        if (anyof(SMELL, -1))
            return 0;
        if (!all_of({anyof(EDGE_WORD, -1), one_word()}))
            return say_end(MAKES_NO_SENSE);
    }
    if (anyof(FLOWERS, -1))
        CALL(p396());
    // Rewrite: going at the gate is going in.
    if (all_of({anyof(GREAT_GATE, -1), anyof(GO, ENTER, DIR10, -1)})) {
        make_one_word();
        rewrite_value(GO, ENTER);
    }
    if (anyof(STREAM, DOWNSTREAM, -1))
        return say_end_keep(NOT_HERE, STREAM);

    // Travel.
    if (gate()) {
        if (anyof(DIR9, -1))
            let_ref(ARG1, chance(50) ? DIR3 : DIR7);
        CALL(start_again_exits({
            {BROOK_BANK, {START_PLACE}},
            {BROOK_BANK, {CROSSING}},
            {BROOK_BANK, {CLIFF_FOOT}},
        }));
        if (carried(POINTER)) {
            aim_first({{{EDGE_WORD, STREAM, UPSTREAM, CLIFF_FOOT, CROSSING, DEPOSIT_PLACE}, DIR1}});
            CALL(pointer_check());
        }
        CALL(exits({
            {WHINMOOR_17, {DIR2}},
            {WHINMOOR_18, {DIR3}},
            {WHINMOOR_19, {DIR4}},
            {BROOK_BANK, {DIR5}},
            {WHINMOOR_16, {DIR6}},
            {WHINMOOR_15, {DIR7, ROAD}},
            {WHINMOOR_14, {DIR8}},
            {CLIFF_FOOT, {DIR1, STREAM, UPSTREAM, CLIFF_FOOT}},
            {CROSSING, {CROSSING}},
            {START_PLACE, {START_PLACE, DEPOSIT_PLACE}},
        }));
        if (anyof(ENTER, DIR10, -1)) {
            if (value[GREAT_GATE] != GREAT_GATE_OPEN)
                return say_end(GATE_SHUT);
            let(ARRIVAL_NOTE, 1);
            CALL(quiet_move(GATEHALL));
        }
    }

    // Scenery.
    scenery({EDGE_WORD});
    return 0;
}

// The off-stage store, where the player waits before play begins.
[[nodiscard]] int p532()
{
    if (gate())
        CALL(exit_to(DEPOSIT_PLACE, {OUT}));
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(START_PLACE, p726),
    HANDLER(HEATH_GATE, p403),
    HANDLER(DEPOSIT_PLACE, p77),
    HANDLER(CROSSING, p880),
    HANDLER(CLIFF_FOOT, p781),
    HANDLER(GATESTONE, p187),
    HANDLER(OFFSTAGE, p532),
})
