// The Gatehalls: the six halls behind the great gate, from the Gatehall
// inside it to the Descent at the head of the shaft down to the Landing.
//
// Every way out to the Gatestone is open only while the gate stands open;
// from the inner halls the word of the Gatestone then brings the walker no
// further than the Gatehall. The Chamber keeps one of the words that carry
// the walker home to the Wardhouse.
#include "places/frame.h"

namespace {

// The way out to the Gatestone from the inner halls: through the open gate,
// or, while it is shut, only as far as the Gatehall. The result is loop.
[[nodiscard]] int gatestone_exit()
{
    return exits({
        exit_if(value[GREAT_GATE] == GREAT_GATE_OPEN, {GATESTONE, {GATESTONE}}),
        {GATEHALL, {GATESTONE}, GATE_SHUT},
    });
}

// The Gatehall, inside the great gate.
[[nodiscard]] int p473()
{
    // Rewrite: GO GATE is a way out through it; the gallery with a way in
    // or out, and out with the gate, are moves.
    if (keyword(GO, GREAT_GATE, -1))
        rewrite_value(GO, OUT);
    if (all_of({anyof(GALLERY, -1), anyof(ENTER, OUT, -1)}))
        make_one_word();
    if (keyword(OUT, GREAT_GATE, -1))
        make_one_word();

    // Look.
    if (looking())
        return look({
            reply({GALLERY}, GATEHALL_GALLERY),
            reply_naming({GATEHALL_SIDE_ROOM}, NOTHING_SHINY, GATEHALL_SIDE_ROOM),
        });

    // Travel: up and out lead through the gate, while it is open.
    if (gate()) {
        if (anyof(DIR9, OUT, DAYLIGHT, -1)) {
            if (value[GREAT_GATE] == GREAT_GATE_OPEN)
                CALL(quiet_move(GATESTONE));
            return say_end(GATE_SHUT);
        }
        CALL(exits({
            {GATEHALL_SIDE_ROOM, {GALLERY, GATEHALL_SIDE_ROOM, ENTER, DIR7}},
            {DESCENT, {DESCENT}},
            {CHAMBER, {OUT, CHAMBER}},
        }));
    }

    // Scenery.
    scenery({GALLERY, GATEHALL_SIDE_ROOM});
    return 0;
}

// The Gatehall Side Room, at the end of the gallery.
[[nodiscard]] int p150()
{
    // Look.
    if (looking())
        return look({
            reply_naming({GATEHALL_SIDE_ROOM}, NOTHING_SHINY, GATEHALL_SIDE_ROOM),
            reply({LAMP_ON}, SIDE_ROOM_LIGHT),
            reply_with({ONWARD, ALONG, PASSAGE}, GATEHALLS_ONWARD, ONWARD_FROM_THE_ROOMS),
        });

    // Act: going towards the light is going back to the Gatehall.
    if (keyword(GO, LAMP_ON, -1))
        CALL(quiet_move(GATEHALL));

    // Travel: onward along the gallery is the other end from the walker's.
    if (gate()) {
        if (anyof(ONWARD, GALLERY, -1))
            CALL(p329(ref(GATEHALL), ref(DIR3), ref(CHAMBER), ref(DIR7)));
        CALL(exits({
            {GATEHALL, {OUT, DAYLIGHT, GATEHALL_WORD, DIR3}},
            {CHAMBER, {ENTER, ARCHIVE, DIR7, CHAMBER}},
            {DESCENT, {DESCENT}},
        }));
    }

    // Scenery.
    scenery({GATEHALL_SIDE_ROOM, GALLERY});
    return 0;
}

// The Chamber, with its chalked message and the word that leads home.
[[nodiscard]] int p183()
{
    // Always: a lone READ reads the chalk.
    CALL(p185(ref(CHALKED_MESSAGE)));

    // Act: the chalk, and the other words for writing, can be read only.
    if (anyof(CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, RUNESTONE, ROOK_NOTE, -1)) {
        if (anyof(TAKE, PUSH, -1))
            return say_end_naming(WRITING_STAYS_PUT, CHALKED_MESSAGE);
        if (anyof(LOOK, READ, -1))
            return say_end(CHAMBER_CHALK);
    }

    // Look.
    if (looking())
        return look({
            reply_naming({CHAMBER, PAINTED_MASK}, OUT_OF_REACH, ARG2),
            reply_with({ONWARD, ALONG, PASSAGE}, GATEHALLS_ONWARD, ONWARD_FROM_THE_ROOMS),
            reply_with({BEHIND_THE_GATE}, BEHIND_THE_GATE_LIES, BEHIND_FROM_THE_CHAMBER),
        });

    // Rewrite: the word spoken is the word alone.
    if (keyword(SAY, HASKADUN, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {GATEHALL, {GATEHALL_WORD}},
            {GATEHALL_SIDE_ROOM, {OUT, GATEHALL_SIDE_ROOM, ONWARD, SIDE_CUT, DIR3}},
            {BEHIND_THE_GATE, {BEHIND_THE_GATE, ENTER, DIR9, DIR7}},
            {DESCENT, {DESCENT}},
        }));
        CALL(gatestone_exit());
        if (anyof(HASKADUN, -1))
            CALL(teleport_to_deposit());
    }

    // Scenery.
    scenery({CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE, RUNESTONE});
    return 0;
}

// Behind the Gate, between the Chamber and the Newt Pool.
[[nodiscard]] int p86()
{
    // Rewrite: LOOK with the hall's own word is a lone LOOK, which LOOK's
    // handler answers.
    if (keyword(LOOK, BEHIND_THE_GATE, -1)) {
        make_one_word();
        return 0;
    }

    // Travel: the hall's word leads on to the end the walker did not come
    // from.
    if (gate()) {
        CALL(exits({
            {GATEHALL, {GATEHALL_WORD}},
            {CHAMBER, {DIR10, OUT, DIR3, CHAMBER}},
            {NEWT_POOL, {ENTER, DIR9, DIR7}},
            {DESCENT, {DESCENT}},
        }));
        if (anyof(BEHIND_THE_GATE, -1))
            CALL(p329(ref(CHAMBER), ref(DIR3), ref(NEWT_POOL), ref(DIR7)));
        CALL(gatestone_exit());
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});
    return 0;
}

// The Newt Pool, where the glow-newt lives.
[[nodiscard]] int p59()
{
    // Look. "Pool" is the black pool's word: here it is the still pool.
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            reply_with({BEHIND_THE_GATE}, BEHIND_THE_GATE_LIES, BEHIND_FROM_THE_POOL),
            reply_with({ONWARD, ALONG, PASSAGE}, GATEHALLS_ONWARD, ONWARD_FROM_THE_POOL),
            reply({WALLS, SHINY, GLARE}, POOL_WALLS_GLISTEN),
            reply({CURRENT, STREAM, BLACK_POOL}, POOL_WITHOUT_CURRENT),
        });

    // Act: while the newt is in its pool, the hints know it.
    if (lies_here(NEWT))
        bitmod(FLAG_SET, evar(HERE), HINTABLE);

    // Travel.
    if (gate()) {
        CALL(exits({
            {GATEHALL, {GATEHALL_WORD}},
            {CHAMBER, {CHAMBER}},
            {BEHIND_THE_GATE, {OUT, BEHIND_THE_GATE, DIR3}},
            {DESCENT, {ENTER, ONWARD, DESCENT, DIR7}},
        }));
        CALL(gatestone_exit());
    }

    // Scenery.
    scenery({HEREABOUTS, BEHIND_THE_GATE, ONWARD, WALLS, SHINY, GLARE});
    return 0;
}

// The Descent, the head of the shaft: the stone steps stand only while the
// orb is neither carried nor gone from the Dry Well.
[[nodiscard]] int p672()
{
    // Always: the steps follow the orb.
    if (all_of({value[DRY_WELL] == DRY_WELL_QUIET, !carried(ORB)}))
        apport(STONE_STEPS, DESCENT);
    else
        apport(STONE_STEPS, OFFSTAGE);

    // Look: the steps answer only while they stand here.
    if (looking()) {
        CALL(say_first({
            reply({DIR7, TUNNEL}, FALLEN_TUNNEL_LOOKS),
            reply_with({WALLS}, WALLS_OPEN_ONE_WAY, DIR7),
            reply_with({DIR10, DESCENT}, LOOK_DOWN_THE_WAY, DROP_WITHOUT_A_HOLD),
        }));
        if (all_of({anyof(STONE_STEPS, -1), lies_here(STONE_STEPS)}))
            return say_end(STEPS_LOOK_SOUND);
        return 0;
    }

    // Act.
    if (keyword(GO, ON, -1))
        return say_end(NO_WAY_BUT_THE_SHAFT);

    // Rewrite: down the steps, the shaft or the climb, and into the tunnel,
    // are moves.
    if (any_of({all_of({anyof(DIR10, -1), anyof(STONE_STEPS, DESCENT, CLIMB, -1)}),
                keyword(ENTER, TUNNEL, -1)}))
        make_one_word();

    // Travel: down the steps while they stand; without them the way down is
    // a fall.
    if (gate_with({GO, FALL_WORD})) {
        CALL(exits({
            {GATEHALL, {GATEHALL_WORD}},
            {CHAMBER, {CHAMBER}},
            {NEWT_POOL, {ONWARD, DIR3}},
        }));
        CALL(gatestone_exit());
        if (anyof(DIR7, TUNNEL, -1))
            return say_end(NO_WAY_BUT_THE_SHAFT);
        if (anyof(DIR10, DESCENT, STONE_STEPS, -1)) {
            if (lies_here(STONE_STEPS))
                CALL(quiet_move(LANDING));
            say(0, FALL_TO_YOUR_DEATH, 0);
            CALL(move_on(LANDING));
            CALL(p154());
        }
        if (anyof(FALL_WORD, -1)) {
            CALL(move_on(LANDING));
            CALL(p803());
        }
    }

    // Scenery.
    scenery({TUNNEL, DESCENT, STONE_STEPS});

    // Landing: what is thrown here falls to the Landing.
    throw_lands(LANDING, FALLS_AWAY_BELOW);
    return 0;
}

} // namespace

// The word of the Chamber and the Colonnade that carries the walker home to
// the Wardhouse: refused once the deposit is made or after a misused word of
// power, and the refusal remembered.
[[nodiscard]] int teleport_to_deposit()
{
    if (any_of({value[PHASE] > PH_DEPOSITED, bitest(EVENT_FLAGS, WORD_MISUSED)})) {
        bitmod(FLAG_SET, EVENT_FLAGS, TELEPORT_REFUSED);
        return say_end(GATE_SEALED_FOR_GOOD);
    }
    CALL(move_saying(DEPOSIT_PLACE, value[TELEPORT_TEXT]));
    return 0;
}

HANDLERS({
    HANDLER(GATEHALL, p473),
    HANDLER(GATEHALL_SIDE_ROOM, p150),
    HANDLER(CHAMBER, p183),
    HANDLER(BEHIND_THE_GATE, p86),
    HANDLER(NEWT_POOL, p59),
    HANDLER(DESCENT, p672),
})
