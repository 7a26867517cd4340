// The Warrens: the ledges of the great stairwell, where a step too far is a
// long fall; the Burrow Mouth and the thirty-seven burrows of the maze
// below it, out of which only the word on the wall at the far end leads; and
// the Chain Caves off the stairwell, where the root-maw bars the way to the
// Heart of Zamrok until fire drives it off.
//
// The Warrens' own words (their looks, the burrow mouth, the onward words
// and the tumble) are answered first, by p448, at every burrow; a burrow's
// handler goes on only when p448 left the turn going.
#include "places/frame.h"

namespace {

// The onward words.
constexpr Words ONWARD_WORDS = {{ONWARD, ALONG, PASSAGE}};

// The onward words looked along from a ledge: the reply quotes the word as
// the walker typed it.
constexpr Reply LOOK_ALONG_THE_LEDGE = way_peters_out(ONWARD_WORDS);

// --- The ledges of the stairwell -------------------------------------------

// The fall from a ledge: jumping down, or jumping at all.
[[nodiscard]] int the_fall()
{
    if (all_of({named(FALL_WORD), any_of({anyof(DIR10, DESCENT, -1), one_word()})}))
        CALL(p685());
    return 0;
}

// Climbing down is a move, and refused like one.
void climb_down_is_a_move()
{
    if (keyword(CLIMB, DIR10, -1))
        make_one_word();
}

[[nodiscard]] int no_climbing_down()
{
    if (anyof(DIR10, CLIMB, -1))
        return say_end(NO_CLIMBING_DOWN);
    return 0;
}

// What is thrown from a ledge is lost down the stairwell.
void lost_down_the_stairwell() { throw_lands(LIMBO, FALLS_AWAY_BELOW); }

// The Stairwell Ledge, on the dais between the two ends of the ledge.
[[nodiscard]] int p68()
{
    // Look.
    if (looking())
        return look({
            reply({DESCENT, DIR10}, STAIRWELL_DROP),
            reply({STAIRWELL, FLIGHT}, BROKEN_FLIGHT),
            reply_with({THRONE_ROOM}, DAIS_ALONG_THE_STAIRWELL, 0),
            LOOK_ALONG_THE_LEDGE,
            as_lone_look({LEDGE}),
            reply_naming({LOOSE_STONE_CAVE}, CANT_MAKE_OUT, SCRATCHED_CAVE),
        });

    // Act.
    CALL(the_fall());

    // Rewrite.
    climb_down_is_a_move();

    // Travel.
    if (gate()) {
        CALL(no_climbing_down());
        CALL(exits({
            {SCRATCHED_CAVE, {DIR1, ONWARD, SCRATCHED_CAVE}},
            {WEST_LEDGE, {DIR7}},
            {CHAIN_CAVE, {DIR3}},
        }));
        if (named(THRONE_ROOM))
            CALL(p329(ref(WEST_LEDGE), ref(DIR7), ref(CHAIN_CAVE), ref(DIR3)));
    }

    // Scenery.
    scenery({FLIGHT, STAIRWELL, DESCENT, THRONE_ROOM, ONWARD});

    // Landing.
    lost_down_the_stairwell();
    return 0;
}

// The West Ledge, above the Burrow Mouth.
[[nodiscard]] int p70()
{
    // Look.
    if (looking())
        return look({
            LOOK_ALONG_THE_LEDGE,
            as_lone_look({LEDGE}),
            reply_with({THRONE_ROOM}, DAIS_ALONG_THE_STAIRWELL, 1),
            reply({WARRENS, MARKS}, SCRATCH_MARKS_TO_THE_WARRENS),
            reply({DESCENT, DIR10}, STAIRWELL_DROP),
            reply({FLIGHT, STAIRWELL}, BROKEN_FLIGHT),
        });

    // Act.
    CALL(the_fall());

    // Rewrite.
    climb_down_is_a_move();

    // Travel.
    if (gate()) {
        CALL(no_climbing_down());
        CALL(exits({
            {STAIRWELL_LEDGE, {DIR1, THRONE_ROOM}},
            {BURROW_MOUTH, {DIR4, ALONG, ONWARD, PASSAGE}},
        }));
    }

    // Scenery.
    scenery({THRONE_ROOM, ALONG, ONWARD, PASSAGE, FLIGHT, STAIRWELL, DESCENT});

    // Landing.
    lost_down_the_stairwell();
    return 0;
}

// --- The Burrow Mouth and the burrows ----------------------------------------

// The Burrow Mouth: down into the Warrens, by the burrow, the tumble or
// the compass; what is thrown goes down too.
[[nodiscard]] int p411()
{
    // Always.
    CALL(p448());

    // Look.
    if (looking())
        return look({reply({WARRENS, BURROW}, WARRENS_ALIKE)});

    // Travel.
    if (gate())
        CALL(exits({
            {WEST_LEDGE, {DIR8}},
            {WARRENS, {DIR10, DIR3, WARRENS, TUMBLE}, SCRAMBLE_THROUGH},
        }));

    // Scenery.
    scenery({WARRENS, BURROW});

    // Landing.
    throw_lands(WARRENS, DOWN_INTO_THE_WARRENS);
    return 0;
}

// The first burrow, at the foot of the tumble: no way back up it.
[[nodiscard]] int p780()
{
    // Always.
    CALL(p448());

    // Look.
    if (looking())
        return look({reply({WARRENS, BURROW}, WARRENS_ALIKE)});

    // Rewrite: climbing the burrow (by the maze's word or the burrow the
    // description shows), or up, is a move.
    if (all_of({named(CLIMB), anyof(WARRENS, BURROW, DIR9, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {WARRENS_5, {DIR5}},
            {WARRENS_8, {DIR8}},
        }));
        if (anyof(WARRENS, OUT, DIR9, DIR1, CLIMB, -1))
            return say_end(NO_WAY_BACK_UP);
        if (holds(ONWARD_WORDS))
            CALL(p329(ref(WARRENS_5), ref(DIR5), ref(WARRENS_8), ref(DIR8)));
    }

    // Scenery.
    scenery({WARRENS, BURROW});
    return 0;
}

// The burrows of the maze come in three kinds: a bend between two ways,
// where the onward words lead to the end not come from; a dead end, which
// the onward words and "out" leave; and a meeting of three or four ways,
// where the onward words are refused.
enum WarrenKind { TWO_WAY, DEAD_END_CELL, BRANCHING };

constexpr Row<4> WARREN_CELLS[] = {
    {WARRENS_2, TWO_WAY, {{{WARRENS_4, {DIR7}}, {WARRENS_3, {DIR1}}}}, {WARRENS_3, DIR1, WARRENS_4, DIR7}},
    {WARRENS_3, DEAD_END_CELL, {{{WARRENS_2, {DIR5, OUT, ONWARD, ALONG, PASSAGE}}}}},
    {WARRENS_4, BRANCHING, {{{WARRENS_2, {DIR3}}, {WARRENS_6, {DIR7}}, {WARRENS_5, {DIR1}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_5, TWO_WAY, {{{WARRENS, {DIR1}}, {WARRENS_4, {DIR5}}}}, {WARRENS, DIR1, WARRENS_4, DIR5}},
    {WARRENS_6, TWO_WAY, {{{WARRENS_4, {DIR3}}, {WARRENS_7, {DIR1}}}}, {WARRENS_4, DIR3, WARRENS_7, DIR1}},
    {WARRENS_7, DEAD_END_CELL, {{{WARRENS_6, {DIR5, OUT, ONWARD, ALONG, PASSAGE}}}}},
    {WARRENS_8, TWO_WAY, {{{WARRENS, {DIR3}}, {WARRENS_9, {DIR7}}}}, {WARRENS, DIR3, WARRENS_9, DIR7}},
    {WARRENS_9, TWO_WAY, {{{WARRENS_8, {DIR2}}, {WARRENS_10, {DIR5}}}}, {WARRENS_8, DIR2, WARRENS_10, DIR5}},
    {WARRENS_10, BRANCHING, {{{WARRENS_9, {DIR1}}, {WARRENS_11, {DIR5}}, {WARRENS_13, {DIR7}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_11, DEAD_END_CELL, {{{WARRENS_10, {DIR1, OUT, ONWARD, ALONG, PASSAGE}}}}},
    {WARRENS_12, DEAD_END_CELL, {{{WARRENS_13, {DIR1, OUT, ONWARD, ALONG, PASSAGE}}}}},
    {WARRENS_13, BRANCHING, {{{WARRENS_10, {DIR3}}, {WARRENS_12, {DIR5}}, {WARRENS_14, {DIR1}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_14, TWO_WAY, {{{WARRENS_13, {DIR5}}, {WARRENS_15, {DIR8}}}}, {WARRENS_13, DIR5, WARRENS_15, DIR8}},
    {WARRENS_15, TWO_WAY, {{{WARRENS_14, {DIR3}}, {WARRENS_16, {DIR7}}}}, {WARRENS_14, DIR3, WARRENS_16, DIR7}},
    {WARRENS_16, BRANCHING, {{{WARRENS_15, {DIR2}}, {WARRENS_17, {DIR5}}, {WARRENS_20, {DIR7}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_17, TWO_WAY, {{{WARRENS_16, {DIR1}}, {WARRENS_18, {DIR5}}}}, {WARRENS_16, DIR1, WARRENS_18, DIR5}},
    {WARRENS_18, DEAD_END_CELL, {{{WARRENS_17, {DIR1, OUT, ONWARD, ALONG, PASSAGE}}}}},
    {WARRENS_20, BRANCHING, {{{WARRENS_16, {DIR3}}, {WARRENS_21, {DIR5}}, {WARRENS_22, {DIR8}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_21, TWO_WAY, {{{DIAL_CELL, {DIR5}}, {WARRENS_20, {DIR1}}}}, {DIAL_CELL, DIR5, WARRENS_20, DIR1}},
    {WARRENS_22, TWO_WAY, {{{WARRENS_20, {DIR3}}, {WARRENS_23, {DIR7}}}}, {WARRENS_20, DIR3, WARRENS_23, DIR7}},
    {WARRENS_23, TWO_WAY, {{{WARRENS_22, {DIR2}}, {WARRENS_24, {DIR5}}}}, {WARRENS_22, DIR2, WARRENS_24, DIR5}},
    {WARRENS_24, BRANCHING, {{{WARRENS_23, {DIR1}}, {WARRENS_25, {DIR5}}, {WARRENS_27, {DIR7}}, {WARRENS_28, {DIR8}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_25, TWO_WAY, {{{WARRENS_24, {DIR1}}, {WARRENS_26, {DIR7}}}}, {WARRENS_24, DIR1, WARRENS_26, DIR7}},
    {WARRENS_26, TWO_WAY, {{{WARRENS_25, {DIR3}}, {WARRENS_27, {DIR1}}}}, {WARRENS_25, DIR3, WARRENS_27, DIR1}},
    {WARRENS_27, TWO_WAY, {{{WARRENS_24, {DIR3}}, {WARRENS_26, {DIR5}}}}, {WARRENS_24, DIR3, WARRENS_26, DIR5}},
    {WARRENS_28, TWO_WAY, {{{WARRENS_24, {DIR4}}, {WARRENS_29, {DIR8}}}}, {WARRENS_24, DIR4, WARRENS_29, DIR8}},
    {WARRENS_29, TWO_WAY, {{{WARRENS_28, {DIR3}}, {WARRENS_30, {DIR7}}}}, {WARRENS_28, DIR3, WARRENS_30, DIR7}},
    {WARRENS_30, BRANCHING, {{{WARRENS_29, {DIR2}}, {WARRENS_31, {DIR5}}, {WARRENS_36, {DIR7}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_31, BRANCHING, {{{WARRENS_30, {DIR1}}, {WARRENS_32, {DIR5}}, {WARRENS_34, {DIR7}}, {WARRENS_35, {DIR8}}}}, {}, {ONWARD, ALONG, PASSAGE}},
    {WARRENS_32, TWO_WAY, {{{WARRENS_31, {DIR1}}, {WARRENS_33, {DIR8}}}}, {WARRENS_31, DIR1, WARRENS_33, DIR8}},
    {WARRENS_33, TWO_WAY, {{{WARRENS_32, {DIR4}}, {WARRENS_34, {DIR1}}}}, {WARRENS_32, DIR4, WARRENS_34, DIR1}},
    {WARRENS_34, TWO_WAY, {{{WARRENS_31, {DIR3}}, {WARRENS_33, {DIR5}}}}, {WARRENS_31, DIR3, WARRENS_33, DIR5}},
    {WARRENS_35, TWO_WAY, {{{WARRENS_31, {DIR4}}, {WARRENS_36, {DIR1}}}}, {WARRENS_31, DIR4, WARRENS_36, DIR1}},
    {WARRENS_36, BRANCHING, {{{WARRENS_30, {DIR3}}, {WARRENS_35, {DIR5}}, {WARRENS_END, {DIR8}}}}, {}, {ONWARD, ALONG, PASSAGE}},
};

// A burrow of the maze: the Warrens' own words first, then its ways.
[[nodiscard]] int warren(int place)
{
    CALL(p448());
    const Row<4>& row = row_of(WARREN_CELLS, place);
    if (gate()) {
        CALL(row_exits(row));
        if (all_of({row.kind == TWO_WAY, holds(ONWARD_WORDS)}))
            CALL(row_passage(row));
        CALL(row_refusal(row, says(CANT_GO_THAT_WAY)));
    }
    return 0;
}

// One handler per burrow of the maze, each the runner above with its row.
[[nodiscard]] int p412() { return warren(WARRENS_2); }
[[nodiscard]] int p425() { return warren(WARRENS_3); }
[[nodiscard]] int p426() { return warren(WARRENS_4); }
[[nodiscard]] int p438() { return warren(WARRENS_5); }
[[nodiscard]] int p439() { return warren(WARRENS_6); }
[[nodiscard]] int p441() { return warren(WARRENS_7); }
[[nodiscard]] int p442() { return warren(WARRENS_8); }
[[nodiscard]] int p443() { return warren(WARRENS_9); }
[[nodiscard]] int p444() { return warren(WARRENS_10); }
[[nodiscard]] int p445() { return warren(WARRENS_11); }
[[nodiscard]] int p446() { return warren(WARRENS_12); }
[[nodiscard]] int p447() { return warren(WARRENS_13); }
[[nodiscard]] int p413() { return warren(WARRENS_14); }
[[nodiscard]] int p414() { return warren(WARRENS_15); }
[[nodiscard]] int p415() { return warren(WARRENS_16); }
[[nodiscard]] int p416() { return warren(WARRENS_17); }
[[nodiscard]] int p417() { return warren(WARRENS_18); }
[[nodiscard]] int p419() { return warren(WARRENS_20); }
[[nodiscard]] int p420() { return warren(WARRENS_21); }
[[nodiscard]] int p421() { return warren(WARRENS_22); }
[[nodiscard]] int p422() { return warren(WARRENS_23); }
[[nodiscard]] int p423() { return warren(WARRENS_24); }
[[nodiscard]] int p424() { return warren(WARRENS_25); }
[[nodiscard]] int p427() { return warren(WARRENS_26); }
[[nodiscard]] int p428() { return warren(WARRENS_27); }
[[nodiscard]] int p429() { return warren(WARRENS_28); }
[[nodiscard]] int p430() { return warren(WARRENS_29); }
[[nodiscard]] int p431() { return warren(WARRENS_30); }
[[nodiscard]] int p432() { return warren(WARRENS_31); }
[[nodiscard]] int p433() { return warren(WARRENS_32); }
[[nodiscard]] int p434() { return warren(WARRENS_33); }
[[nodiscard]] int p435() { return warren(WARRENS_34); }
[[nodiscard]] int p436() { return warren(WARRENS_35); }
[[nodiscard]] int p437() { return warren(WARRENS_36); }

// The Dial Cell: its hollow is answered before the Warrens' own words.
[[nodiscard]] int p418()
{
    if (named(HOLLOW)) {
        if (looking())
            return say_end_keep(HOLLOW_IN_THE_CELL, value[GOLD_DIAL] == GOLD_DIAL_IDLE ? 0 : 1);
        mark_scenery();
    }
    CALL(p448());
    if (looking())
        return look({as_lone_look({CELL})});
    if (gate())
        CALL(exits({{WARRENS_21, {DIR1, OUT, ONWARD, ALONG, PASSAGE}}}));
    return 0;
}

// The Warrens' End: the word on its wall is the way out of the maze.
[[nodiscard]] int p440()
{
    // Always: the Warrens' words, and a lone READ reads the lettering: it is
    // given the lettering's word, so that the writing below answers it.
    CALL(p448());
    const int lone_read = all_of({named(READ), one_word()});
    CALL(p185(ref(SCRIPT)));
    if (lone_read)
        fake(2, SCRIPT);

    // Act: the writing, whatever word it is read by: the reply names the
    // script the wall shows.
    if (anyof(CHALKED_MESSAGE, SCRIPT, RUNESTONE, NOTICE_BOARD, ROOK_NOTE, -1)) {
        if (anyof(LOOK, READ, -1))
            return say_end_keep(ONE_WORD_SCRATCHED, SCRIPT);
        if (anyof(TAKE, KICK, PULL, PUSH, BREAK, -1))
            return say_end(WRITING_STAYS);
    }

    // Look.
    if (looking())
        return look({as_lone_look({HEREABOUTS})});

    // Travel.
    if (gate()) {
        CALL(exits({
            {WARRENS_36, {DIR3, OUT, ALONG, ONWARD, PASSAGE}},
            {BURROW_MOUTH, {ULMATHRA}, value[TELEPORT_TEXT]},
        }));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({HEREABOUTS, ALONG, ONWARD, PASSAGE, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE});
    return 0;
}

// --- The Chain Caves -------------------------------------------------------

// The Chain Cave, at the east end of the ledge.
[[nodiscard]] int p69()
{
    // Look.
    if (looking())
        return look({
            reply({DESCENT, DIR10}, STAIRWELL_DROP),
            reply({FLIGHT, STAIRWELL}, BROKEN_FLIGHT),
            reply_with({THRONE_ROOM}, DAIS_ALONG_THE_STAIRWELL, 2),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply_naming({LAMP_ON}, NO_MORE_OF_IT_FROM_HERE, ARG2),
            reply_with({TUNNEL}, WAY_PETERS_OUT, TUNNEL),
            as_lone_look({LEDGE, LOOSE_STONE_CAVE}),
        });

    // Act.
    CALL(the_fall());

    // Rewrite.
    climb_down_is_a_move();

    // Act: going by the light leads back to the dais.
    if (keyword(GO, LAMP_ON, -1))
        CALL(quiet_move(STAIRWELL_LEDGE));

    // Travel.
    if (gate()) {
        CALL(no_climbing_down());
        CALL(exits({
            {STAIRWELL_LEDGE, {DIR1, THRONE_ROOM, ONWARD, PASSAGE, ALONG}},
            {CHAIN_TUNNEL, {ENTER, DIR2, TUNNEL}},
        }));
    }

    // Scenery.
    scenery({DESCENT, FLIGHT, THRONE_ROOM, ONWARD, ALONG, PASSAGE, TUNNEL});

    // Landing.
    lost_down_the_stairwell();
    return 0;
}

// The Chain Tunnel.
[[nodiscard]] int p157()
{
    if (looking())
        return look({
            as_lone_look({TUNNEL}),
            reply_naming({LEDGE}, CANT_MAKE_OUT, STAIRWELL_LEDGE),
        });
    if (gate()) {
        CALL(exits({
            {CHAIN_CAVE, {DIR6, FLIGHT, OUT}},
            {MAW_PASSAGE, {DIR4, ENTER}},
        }));
        if (named(TUNNEL))
            CALL(p329(ref(MAW_PASSAGE), ref(DIR4), ref(CHAIN_CAVE), ref(DIR6)));
    }
    scenery({TUNNEL});
    return 0;
}

// Maw Passage: the root-maw eats what it is fed and stays; walking on past
// it is death, until the firepot has driven it off.
[[nodiscard]] int p158()
{
    // Look.
    if (looking())
        return look({
            way_peters_out({ONWARD, ALONG, PASSAGE, TUNNEL}),
            reply_naming({LEDGE}, CANT_MAKE_OUT, STAIRWELL_LEDGE),
        });

    // Act: feeding the maw.
    if (near(ROOT_MAW)) {
        if (any_of({keyword(FEED, ROOT_MAW, -1), keyword(THROW, DRIED_MEAT, -1), keyword(GIVE, DRIED_MEAT, -1)})) {
            if (!near(DRIED_MEAT))
                return say_end(NOTHING_TO_FEED_IT);
            apport(DRIED_MEAT, OFFSTAGE);
            return say_end(MAW_EATS_AND_STAYS);
        }
    }

    // Travel.
    if (gate()) {
        CALL(exits({{CHAIN_TUNNEL, {DIR7, TUNNEL, OUT}}}));
        if (anyof(DIR5, ENTER, ONWARD, -1)) {
            if (near(ROOT_MAW)) {
                say(0, MAW_SWALLOWS_YOU, 0);
                CALL(p154());
                return 0;
            }
            CALL(quiet_move(ROOT_GALLERY));
        }
    }

    // Scenery.
    scenery({TUNNEL, ONWARD});
    return 0;
}

// The Root Gallery.
[[nodiscard]] int p159()
{
    if (looking())
        return look({way_peters_out({GALLERY, ONWARD})});
    if (gate())
        CALL(exits({
            {MAW_PASSAGE, {DIR1, OUT, ONWARD}},
            {HEART_CAVE, {DIR5, ENTER, GALLERY}},
        }));
    scenery({GALLERY, ONWARD});
    return 0;
}

// The Heart Cave, at the end of the chain.
[[nodiscard]] int p783()
{
    if (looking())
        return look({
            reply({GLITTER}, QUARTZ_GLITTER),
            as_lone_look({HEREABOUTS, LOOSE_STONE_CAVE}),
            reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY),
        });
    if (gate()) {
        CALL(exits({{ROOT_GALLERY, {DIR1, OUT, GALLERY}}}));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }
    scenery({GALLERY, HEREABOUTS});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(STAIRWELL_LEDGE, p68),
    HANDLER(WEST_LEDGE, p70),
    HANDLER(BURROW_MOUTH, p411),
    HANDLER(WARRENS, p780),
    HANDLER(WARRENS_2, p412),
    HANDLER(WARRENS_3, p425),
    HANDLER(WARRENS_4, p426),
    HANDLER(WARRENS_5, p438),
    HANDLER(WARRENS_6, p439),
    HANDLER(WARRENS_7, p441),
    HANDLER(WARRENS_8, p442),
    HANDLER(WARRENS_9, p443),
    HANDLER(WARRENS_10, p444),
    HANDLER(WARRENS_11, p445),
    HANDLER(WARRENS_12, p446),
    HANDLER(WARRENS_13, p447),
    HANDLER(WARRENS_14, p413),
    HANDLER(WARRENS_15, p414),
    HANDLER(WARRENS_16, p415),
    HANDLER(WARRENS_17, p416),
    HANDLER(WARRENS_18, p417),
    HANDLER(WARRENS_20, p419),
    HANDLER(WARRENS_21, p420),
    HANDLER(WARRENS_22, p421),
    HANDLER(WARRENS_23, p422),
    HANDLER(WARRENS_24, p423),
    HANDLER(WARRENS_25, p424),
    HANDLER(WARRENS_26, p427),
    HANDLER(WARRENS_27, p428),
    HANDLER(WARRENS_28, p429),
    HANDLER(WARRENS_29, p430),
    HANDLER(WARRENS_30, p431),
    HANDLER(WARRENS_31, p432),
    HANDLER(WARRENS_32, p433),
    HANDLER(WARRENS_33, p434),
    HANDLER(WARRENS_34, p435),
    HANDLER(WARRENS_35, p436),
    HANDLER(WARRENS_36, p437),
    HANDLER(DIAL_CELL, p418),
    HANDLER(WARRENS_END, p440),
    HANDLER(CHAIN_CAVE, p69),
    HANDLER(CHAIN_TUNNEL, p157),
    HANDLER(MAW_PASSAGE, p158),
    HANDLER(ROOT_GALLERY, p159),
    HANDLER(HEART_CAVE, p783),
})
