// The twin drops of the Chutes, and the Murkling Halls: the chain of halls
// that climbs by stone steps from the Deep Junction's doorway to the Hoard
// Gate, the Pendulum Hall beyond it with the Stores and the Lever Room, and
// the murklings' Hoard behind its shutter with the Back Room, the Inner
// Hoard and the Dome above.
//
// The iron shutter lies at the Hoard Gate and is there at the Hoard too; the
// inner shutter lies at the Back Room and is there at the Dome; the
// portcullis lies at the Stores and is there at the Lever Room. At each the
// word for a door means that place's own.
#include <array>

#include "places/frame.h"

namespace {

// --- The twin drops -------------------------------------------------------

// The two ways off each ledge: across the pit to its twin, and back.
constexpr Row<2> TWIN_DROPS[] = {
    {.place = CHUTES_14,
     .ways = {{{TWIN_DROP, {DIR3, CROSS, TWIN_DROP}},
               {BREWHOUSE_20, {DIR7, DIR1, DIR5, DIR8, DIR6}}}}},
    {.place = TWIN_DROP,
     .ways = {{{CHUTES_14, {DIR7, CROSS, TWIN_DROP}},
               {DRIPPING_CAVE, {DIR5, DIR4, DIR3, DRIPPING_CAVE}}}}},
};

// Either ledge of the twin drops: a jump kills, the way down asks first.
[[nodiscard]] int twin_drop(int place)
{
    // Look.
    if (looking())
        return look({
            reply({DIR10, PIT, EDGE_WORD}, PIT_HAS_NO_BOTTOM),
            reply({TWIN_DROP}, TWIN_DROPS_ALIKE),
            reply({CLIFF_FOOT, STREAM}, STREAM_OVER_THE_PRECIPICE),
            reply({DARK}, DARK_BY_NATURE),
        });

    // Act: a jump, alone or into the pit.
    if (all_of({named(FALL_WORD), any_of({one_word(), anyof(DIR10, STREAM, EDGE_WORD, PIT, -1)})}))
        return dies_after(STEP_INTO_NOTHING, p154);

    // Travel.
    if (gate()) {
        CALL(row_exits(row_of(TWIN_DROPS, place)));
        if (anyof(DIR10, EDGE_WORD, PIT, CLIFF_FOOT, -1))
            return ask(Q_AT_P465, INTO_THE_PIT);
    }

    // Scenery.
    scenery({DARK, TWIN_DROP, CLIFF_FOOT});
    scenery_alt({PIT, EDGE_WORD});
    return 0;
}

// The western ledge of the twin drops.
[[nodiscard]] int p107() { return twin_drop(CHUTES_14); }

// The eastern ledge of the twin drops.
[[nodiscard]] int p106() { return twin_drop(TWIN_DROP); }

// --- The chain --------------------------------------------------------------

// A climb along the steps, or a climb up or down, is a move of one word.
void climb_is_a_move(const Words& with)
{
    if (any_of({all_of({anyof(CLIMB, STONE_STEPS, -1), holds(with)}), keyword(CLIMB, STONE_STEPS, -1)}))
        make_one_word();
}

// The Foot of the Halls: the first step up is refused while the crystal
// needle is carried.
[[nodiscard]] int p857()
{
    // Look.
    if (looking())
        return look({
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply({SPAN, DOORWAY}, SPAN_AND_DOORWAY),
            reply({LAMP_ON, SUNLIGHT}, THIN_SUNLIGHT),
        });

    // Rewrite.
    climb_is_a_move({DIR9});

    // Travel.
    if (gate()) {
        CALL(exits({{SLUICES_12, {DIR1, OUT, DOORWAY, SPAN}}}));
        if (anyof(DIR9, CLIMB, STONE_STEPS, SUNLIGHT, -1)) {
            if (carried(POINTER))
                return say_end(NEEDLE_WONT_CLIMB);
            return quiet_move(MURKLING_HALLS_2);
        }
    }

    // Scenery.
    scenery({STONE_STEPS, SPAN, DOORWAY, SUNLIGHT});
    return 0;
}

// The middle of the chain, one form: the halls behind and ahead by the
// steps, a view or a refusal of its own, and where a throw lands.
struct Link {
    int place;
    int ladder;         // the ladder's words answered first
    Reply look_extra;
    Words climb_with;   // with CLIMB or the steps, these make a move
    int behind, ahead;
    Passage steps;
    Reply refusal;      // said in the travel after the ways
    Words scenery;      // besides the steps
    int steps_apart;    // the steps mark SCENERY, the other words SCENERY_ALT
    int throw_to;       // 0: the hall below this one
};

const Link LINKS[] = {
    {MURKLING_HALLS_2, 0, {}, {DIR9, DIR10, STONE_STEPS}, MURKLING_HALLS_1, MURKLING_HALLS_3,
     {MURKLING_HALLS_1, DIR10, MURKLING_HALLS_3, DIR9}, {}, {}, 0, 0},
    {MURKLING_HALLS_3, 1,
     reply_with({OUT, OVERLOOK, DRIPPING_CAVE, HALLWAY, HILL, NICHES}, OVERLOOK_VIEW, 0),
     {DIR9, DIR10}, MURKLING_HALLS_2, MIDDLE_HALL,
     {MURKLING_HALLS_2, DIR10, MIDDLE_HALL, DIR9},
     reply({HALLWAY, HILL, DRIPPING_CAVE, NICHES}, NO_WAY_THROUGH_THERE),
     {OVERLOOK, HALLWAY, HILL, DRIPPING_CAVE, NICHES}, 1, MURKLING_HALLS_1},
    {MIDDLE_HALL, 0, as_lone_look({MIDDLE_HALL}), {DIR9, DIR10}, MURKLING_HALLS_3,
     MURKLING_HALLS_5, {MURKLING_HALLS_5, DIR9, MURKLING_HALLS_3, DIR10},
     reply({MIDDLE_HALL}, ALREADY_THERE), {MIDDLE_HALL}, 0, MURKLING_HALLS_1},
    {MURKLING_HALLS_5, 1, reply_with({OUT, OVERLOOK, PEAT_CUTTINGS, STREAM}, OVERLOOK_VIEW, 1),
     {DIR9, DIR10}, MIDDLE_HALL, HOARD_GATE, {HOARD_GATE, DIR9, MIDDLE_HALL, DIR10},
     reply({PEAT_CUTTINGS, STREAM}, NO_WAY_THROUGH_THERE),
     {OVERLOOK, PEAT_CUTTINGS, STREAM}, 1, MIDDLE_HALL},
};

const Link& link_of(int place)
{
    for (const Link& l : LINKS)
        if (l.place == place)
            return l;
    return LINKS[0];
}

// The steps mark the scenery, or apart from the other words.
void chain_scenery(const Words& others, int steps_apart)
{
    if (named(STONE_STEPS)) {
        mark_scenery();
        return;
    }
    if (steps_apart)
        scenery_alt(others);
    else
        scenery(others);
}

[[nodiscard]] int chain_hall(int place)
{
    const Link& l = link_of(place);

    // Always.
    if (l.ladder)
        CALL(p298());

    // Look.
    if (looking())
        return look({
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            l.look_extra,
        });

    // Rewrite.
    climb_is_a_move(l.climb_with);

    // Travel.
    if (gate()) {
        CALL(exits({{l.behind, {DIR10}}, {l.ahead, {DIR9, CLIMB}}}));
        if (named(STONE_STEPS))
            CALL(p329(ref(l.steps.place_a), ref(l.steps.word_a), ref(l.steps.place_b),
                      ref(l.steps.word_b)));
        CALL(say_first({l.refusal}));
    }

    // Scenery.
    chain_scenery(l.scenery, l.steps_apart);

    // Landing: a throw falls back down the steps. From the Lower Hall it
    // falls to the hall below it, one refno down.
    if (l.throw_to == 0)
        throw_lands(here() - 1, THROWN_FALLS_AWAY);
    else
        throw_lands(l.throw_to, THROWN_FALLS_AWAY);
    return 0;
}

// The Lower Hall.
[[nodiscard]] int p860() { return chain_hall(MURKLING_HALLS_2); }

// The Hall of Niches.
[[nodiscard]] int p859() { return chain_hall(MURKLING_HALLS_3); }

// The Middle Hall.
[[nodiscard]] int p523() { return chain_hall(MIDDLE_HALL); }

// The Peat Hall.
[[nodiscard]] int p864() { return chain_hall(MURKLING_HALLS_5); }

// The Hoard Gate: the top of the steps, the iron shutter into the Hoard
// and the climb on to the Pendulum Hall.
[[nodiscard]] int p863()
{
    // Always: the murklings' script answers for every piece of writing.
    CALL(p185(ref(NOTICE_BOARD)));
    CALL(p297(ref(MURKLING_SCRIPT), ref(NOTICE_BOARD)));

    // Rewrite: the door is the shutter.
    rewrite_value(DOOR, SHUTTER);

    // Look.
    if (looking())
        return look({
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            as_lone_look({MIDDLE_HALL}),
            reply_with({HOARD}, CANT_MAKE_OUT, HOARD),
        });

    // Act: the shutter.
    if (named(SHUTTER)) {
        if (named(FORCE))
            return 0; // the verb handlers answer
        if (value[SHUTTER] == SHUTTER_FAST) {
            if (anyof(OPEN, BREAK, -1))
                return say_end_naming(SHUTTER_WONT_MOVE, ARG2);
            if (named(CLOSE))
                return say_end_naming(ALREADY_SHUT, ARG2);
        }
        if (named(UNLOCK))
            return say_end(NO_LOCK_TO_TURN);
        if (!anyof(PULL, PUSH, OPEN, CLOSE, ENTER, -1))
            return say_end(CANT_DO_THAT);
    }

    // Rewrite.
    climb_is_a_move({DIR9, DIR10});

    // Travel.
    if (gate()) {
        if (anyof(ENTER, DIR3, HOARD, -1)) {
            if (value[SHUTTER] == SHUTTER_FAST)
                return say_end_keep(WAY_BARRED, DIR3);
            if (value[SHUTTER] == SHUTTER_LOOSE)
                say(0, SHUTTER_HEAVED_UP, 0);
            value[SHUTTER] = SHUTTER_OPEN;
            value[HOARD_GATE] = HOARD_GATE_PASSED;
            return quiet_move(HOARD);
        }
        CALL(exits({{MURKLING_HALLS_11, {DIR9, CLIMB}}, {MURKLING_HALLS_5, {DIR10}}}));
        if (named(STONE_STEPS))
            CALL(p329(ref(MURKLING_HALLS_5), ref(DIR10), ref(MURKLING_HALLS_11), ref(DIR9)));
        if (named(MIDDLE_HALL))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STONE_STEPS, MIDDLE_HALL, HOARD});

    // Landing.
    throw_lands(MIDDLE_HALL, THROWN_FALLS_AWAY);
    return 0;
}

// The Pendulum Hall: the way on under the pendulum is safe only while it
// swings; else it strikes, or after two strikes the hall asks first.
[[nodiscard]] int p862()
{
    // Always: the ladder, and what THINK says of the way on.
    CALL(p298());
    int hint = PENDULUM_HINT_UNKNOWN;
    if (value[PENDULUM] > PENDULUM_HANGING)
        hint = PENDULUM_HINT_SAFE;
    else if (value[CRUSHED_BY_PENDULUM] >= PENDULUM_STRUCK_ONCE)
        hint = PENDULUM_HINT_KNOWN;
    set(TO_TEXT, PENDULUM_HINT, FROM_CONSTANT, hint);

    // Look.
    if (looking())
        return look({
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply_with({OUT, LAKE, SAND, OVERLOOK}, OVERLOOK_VIEW, 2),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
        });

    // Rewrite.
    climb_is_a_move({DIR9, DIR10});

    // Travel.
    if (gate()) {
        // The steps lead on when the walker came up from the Hoard Gate,
        // and back down to it otherwise.
        if (all_of({named(STONE_STEPS), !anyof(DIR9, DIR10, CLIMB, -1)}))
            let_ref(ARG1, value[THERE] == HOARD_GATE ? DIR9 : DIR10);
        CALL(exits({{HOARD_GATE, {DIR10}}}));
        if (anyof(DIR9, CLIMB, STONE_STEPS, -1)) {
            if (value[PENDULUM] > PENDULUM_HANGING)
                return quiet_move(STORES);
            if (value[CRUSHED_BY_PENDULUM] == PENDULUM_STRUCK_TWICE) {
                // The command is kept for the answer in the question's
                // slot, as the answer's procedure brings it back from there.
                input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
                return ask(Q_AT_P477, PENDULUM_ASK);
            }
            CALL(p763());
            return 0;
        }
        if (anyof(SAND, LAKE, -1))
            return say_end(NO_WAY_THROUGH_THERE);
    }

    // Scenery.
    chain_scenery({SAND, LAKE, OVERLOOK}, 1);

    // Landing.
    throw_lands(HOARD_GATE, THROWN_FALLS_AWAY);
    return 0;
}

// The Stores: sacks of stolen meal, and the portcullis to the Lever Room.
[[nodiscard]] int p861()
{
    // Always.
    CALL(p185(ref(NOTICE_BOARD)));

    // Act: the murklings' script answers for every piece of writing.
    if (all_of({anyof(SCRIPT, CHALKED_MESSAGE, RUNESTONE, ROOK_NOTE, NOTICE_BOARD, -1),
                anyof(READ, LOOK, -1)}))
        return say_end(MURKLING_SCRIPT);

    // Rewrite: the door is the portcullis.
    rewrite_value(DOOR, PORTCULLIS);

    // Act: the sacks.
    if (named(SACKS)) {
        if (anyof(LOOK, TAKE, PUSH, PULL, LIFT, -1))
            return say_end(SACKS_OF_MEAL);
        if (two_words()) {
            mark_scenery();
            return 0;
        }
    }

    // Look.
    if (looking()) {
        CALL(look_and_go_on({
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
        }));
        if (named(PORTCULLIS))
            set(TO_TEXT, PORTCULLIS_LOOKED_AT, FROM_CONSTANT, value[PHASE] == PH_CLOSING ? 1 : 0);
        return look({
            as_lone_look({MIDDLE_HALL}),
            when(value[PORTCULLIS] == PORTCULLIS_DOWN, reply_naming({CAIRN, SHELVES}, NOT_HERE, ARG2)),
            reply({CAIRN, SHELVES}, SHELVES_BEYOND),
        });
    }

    // Travel.
    if (gate()) {
        CALL(exits({
            exit_if(value[PORTCULLIS] != PORTCULLIS_DOWN, {LEVER_ROOM, {DIR3, ENTER}},
                    says_with(WAY_BARRED, DIR3)),
            {MURKLING_HALLS_11, {DIR10, STONE_STEPS}},
        }));
        if (named(MIDDLE_HALL))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    if (all_of({value[PORTCULLIS] == PORTCULLIS_UP, anyof(CAIRN, SHELVES, -1)}))
        mark_scenery_alt();
    else
        scenery({STONE_STEPS});

    // Landing.
    throw_lands(HOARD_GATE, THROWN_FALLS_AWAY);
    return 0;
}

// The Lever Room: the lever that only force moves, behind the portcullis.
[[nodiscard]] int p248()
{
    // Rewrite: the door is the portcullis.
    rewrite_value(DOOR, PORTCULLIS);

    // Act.
    if (named(SHELVES))
        return say_end(SHELVES_BARE);

    // Look.
    if (looking()) {
        CALL(look_and_go_on({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 16),
            reply({UPPER_CHAIN_HOLE, SUMMIT}, SUMMIT_OF_THE_HALLS),
            reply({WARDING_RING}, RING_AND_LEVER),
            reply({SACKS}, SPLIT_SACKS),
            reply({CAIRN}, LITTLE_CAIRN),
            reply({WALLS}, WALLS_OF_THE_HALLS),
            reply({LADDER, ROAD}, LADDER_AND_ROAD),
            reply_with({MIDDLE_HALL}, PORTCULLIS_FROM_BEHIND, value[PORTCULLIS]),
        }));
        if (named(PORTCULLIS))
            set(TO_TEXT, PORTCULLIS_LOOKED_AT, FROM_CONSTANT, 1);
        return 0;
    }

    // Act: taking.
    if (named(TAKE)) {
        if (named(LEVER))
            return say_end(LEVER_FIXED);
        if (all_of({named(WARDING_RING), !lies_here(WARDING_RING)}))
            return say_end(NO_RING_HERE);
    }
    if (all_of({anyof(PUSH, PULL, -1), anyof(WARDING_RING, LEVER, -1)}))
        return say_end(LEVER_WONT_PULL);

    // Act: the ring daubed is the lever forced.
    if (named(WARDING_RING)) {
        if (named(DAUB)) {
            let_ref(ARG1, FORCE);
            make_one_word();
            return 0;
        }
        if (!near(WARDING_RING)) {
            mark_scenery();
            return 0;
        }
    }

    // Act: the cairn and the sacks stay where they are.
    if (named(CAIRN))
        return say_end_naming(WRITING_STAYS_PUT, ARG2);
    if (named(SACKS))
        return say_end_keep(WRITING_STAYS_PUT, SACKS);

    // Travel.
    if (gate()) {
        if (anyof(OUT, DIR7, MIDDLE_HALL, -1)) {
            if (value[PORTCULLIS] == PORTCULLIS_DOWN)
                return say_end_keep(WAY_BARRED, DIR7);
            return quiet_move(STORES);
        }
    }

    // Scenery.
    if (all_of({value[PORTCULLIS] == PORTCULLIS_UP, anyof(MIDDLE_HALL, SACKS, -1)}))
        mark_scenery_alt();
    else
        scenery({CAIRN, LADDER, ROAD});
    return 0;
}

// --- The Hoard --------------------------------------------------------------

// The Dome: a climb down the hole, the inner shutter down to the Back
// Room, and a throw that lands in one of the pump rooms below.
[[nodiscard]] int p731()
{
    // Rewrite: the door or the shutter is the inner shutter (the iron one
    // is far below); the hole and the pumps are the way down to the pump
    // rooms, and the roots going down it are the hawthorn's. The rock of
    // the walls is the dome's.
    rewrite_word(DOOR, INNER_SHUTTER);
    rewrite_word(SHUTTER, INNER_SHUTTER);
    rewrite_value(HOLE, PUMP_ROOM);
    rewrite_value(PUMP, PUMP_ROOM);
    rewrite_value(ROOT_HOLE, HAWTHORN);
    rewrite_value(WALLS, DOME);

    // Look.
    if (looking())
        return look({
            reply({DOME}, DOME_LOOKED_AT),
            reply_with({HAWTHORN}, HAWTHORN_ROOTS, 2),
            reply({DUNES}, DUNES_LOOKED_AT),
            reply_with({DIR10}, HOLE_TO_THE_PUMP_ROOMS, 0),
            reply_with({PUMP_ROOM}, HOLE_TO_THE_PUMP_ROOMS, 1),
            reply_naming({TRACK, HOLLOW_WAY}, MIST_SLIPS_AWAY, ARG2),
            reply({LAKE}, WATER_LIES_STILL),
            reply_naming({OVERLOOK, RAMPARTS, MOOR}, ONLY_TO_BE_LOOKED_AT, ARG2),
            reply({ROAD}, ROAD_FROM_THE_DOME),
            reply_naming({PEAT_CUTTINGS, SLUICE_GATE}, NO_MORE_OF_IT_FROM_HERE, ARG2),
            reply({HOOKS}, HOOKS_IN_THE_DOME),
            reply({HEATH_GATE}, HEATH_GATE_FROM_THE_DOME),
            reply({SLUICE_HEAD}, SLUICE_HEAD_FROM_THE_DOME),
        });

    // Act: the climb down the hole. With the inner shutter open and the
    // iron shutter not shut fast the dome is full of light, and the climb
    // is a fall.
    if (all_of({named(CLIMB), any_of({one_word(), anyof(DIR10, PUMP_ROOM, FLOOR, HAWTHORN, -1)})})) {
        if (all_of({value[INNER_SHUTTER] == INNER_SHUTTER_OPEN, value[SHUTTER] != SHUTTER_FAST})) {
            value[SHUTTER] = SHUTTER_FAST;
            value[INNER_SHUTTER] = INNER_SHUTTER_SHUT;
            say(0, DOME_DEATH, 0);
            CALL(move_on(SLUICES_7));
            if (carried(BROOCH))
                apport(BROOCH, START_PLACE);
            CALL(p154());
            return 0;
        }
        CALL(p858());
        return 0;
    }

    // Act.
    if (all_of({named(LOAD_WORD), one_word(), value[PENDULUM] < PENDULUM_SWINGING}))
        return say_end_naming(NOT_LOADED_HERE, ARG1);

    // Rewrite: going through the inner shutter is a move.
    if (all_of({named(INNER_SHUTTER), anyof(GO, ENTER, -1)}))
        make_one_word();

    // Act: a jump down the hole.
    if (all_of({named(FALL_WORD), any_of({one_word(), anyof(DIR10, PUMP_ROOM, -1)})})) {
        CALL(move_on(SLUICES_7));
        if (carried(JADE_KEY))
            value[JADE_KEY] = JADE_KEY_LOST;
        say(0, JUMPED_DOWN_THE_HOLE, 0);
        CALL(p154());
        return 0;
    }

    // Travel.
    if (gate()) {
        if (all_of({named(BACK), value[THERE] == SLUICES_7})) {
            CALL(p858());
            return 0;
        }
        if (anyof(ENTER, DIR10, INNER_SHUTTER, -1)) {
            if (value[INNER_SHUTTER] == INNER_SHUTTER_OPEN)
                return move_saying(MURKLING_HALLS_8, DOWN_THROUGH_THE_SHUTTER);
            if (anyof(ENTER, INNER_SHUTTER, -1))
                return say_end(INNER_SHUTTER_IS_SHUT);
            CALL(p858());
            return 0;
        }
        CALL(say_first({
            reply({LAKE, ROAD, SLUICE_GATE, HOLLOW_WAY, TRACK, PEAT_CUTTINGS, HOOKS},
                  NO_WAY_THROUGH_THERE),
            reply({SLUICE_HEAD, HEATH_GATE}, NO_WAY_THROUGH_THERE),
            reply({DOME}, ALREADY_THERE),
        }));
    }

    // Landing: a throw goes down the hole into one of the pump rooms, the
    // Far Pump Room or one of its neighbours by refno: up one (33%), else
    // down one (50%, drawn only then), and then down three (5%, always
    // drawn).
    throw_lands(SLUICES_7, THROWN_DOWN_THE_HOLE);
    if (chance(33))
        value[THROW_PLACE] += 1;
    else if (chance(50))
        value[THROW_PLACE] -= 1;
    if (chance(5))
        value[THROW_PLACE] -= 3;

    // Scenery.
    scenery_alt({DUNES, LAKE, OVERLOOK, ROAD, TRACK, HOLLOW_WAY, SLUICE_GATE, PEAT_CUTTINGS, HOOKS,
                 SLUICE_HEAD, HEATH_GATE, RAMPARTS, MOOR});
    return 0;
}

// The Hoard: the midden climbs to the Back Room or, by the glitter, to the
// Inner Hoard; the iron shutter leads out to the Hoard Gate.
[[nodiscard]] int p811()
{
    // Rewrite: the door is the shutter.
    rewrite_value(DOOR, SHUTTER);

    // Look.
    if (looking())
        return look({
            reply({ONWARD, ALONG, PASSAGE}, NO_PASSAGE_ON),
            reply({SHUTTER}, HOARD_SHUTTER_LOOKED_AT),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 15),
            reply({WALLS}, HOARD_WALLS),
            as_lone_look({HOARD}),
        });

    // Act: the climbs.
    if (anyof(DIR9, CLIMB, -1)) {
        if (named(GLITTER))
            return move_saying(INNER_HOARD, UP_TO_THE_GLITTER);
        if (any_of({named(MIDDEN), one_word()}))
            return quiet_move(MURKLING_HALLS_8);
    }
    if (named(GLITTER)) {
        mark_scenery();
        return 0;
    }

    // Rewrite: going through the shutter is going out.
    if (keyword(GO, SHUTTER, -1))
        rewrite_value(SHUTTER, OUT);

    // Travel.
    if (gate()) {
        if (anyof(OUT, DIR7, MIDDLE_HALL, -1)) {
            if (value[SHUTTER] == SHUTTER_FAST)
                return say_end_keep(WAY_BARRED, DIR7);
            value[SHUTTER] = SHUTTER_OPEN;
            value[HOARD_GATE] = HOARD_GATE_PASSED;
            return quiet_move(HOARD_GATE);
        }
        if (named(HOARD))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, HOARD});
    return 0;
}

// What is dropped or thrown on the rock above the Hoard falls into it.
void falls_into_the_hoard()
{
    drop_lands(HOARD, FALLS_INTO_THE_HOARD);
    let_var(THROW_PLACE, DROP_PLACE);
    let_ref(THROW_TEXT, CLATTERS_OUT_OF_SIGHT);
}

// The look of the rooms above the Hoard.
const std::initializer_list<Reply> ABOVE_THE_HOARD = {
    reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 16),
    reply({WALLS}, WALLS_OF_THE_HALLS),
    reply({UPPER_CHAIN_HOLE, SUMMIT}, SUMMIT_OF_THE_HALLS),
};

// The Back Room: down to the Hoard, and up through the inner shutter to
// the Dome.
[[nodiscard]] int p774()
{
    // Rewrite: the door or the shutter is the inner shutter.
    rewrite_word(DOOR, INNER_SHUTTER);
    rewrite_word(SHUTTER, INNER_SHUTTER);

    // Look.
    if (looking())
        return look(ABOVE_THE_HOARD);

    // Rewrite: going through the inner shutter is going out; a climb
    // toward the glitter is a move.
    if (keyword(GO, INNER_SHUTTER, -1))
        rewrite_value(INNER_SHUTTER, OUT);
    if (keyword(CLIMB, GLITTER, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {HOARD, {CLIMB, DIR10, HOARD}},
            {INNER_HOARD, {DIR7}},
            exit_if(value[INNER_SHUTTER] != INNER_SHUTTER_SHUT,
                    {DOME, {DIR9, OUT}, UP_THROUGH_THE_SHUTTER}, says(INNER_SHUTTER_IS_SHUT)),
        }));
    }

    // Scenery.
    scenery({VAULT, UPPER_CHAIN_HOLE, SUMMIT, GLITTER});

    // Landing.
    falls_into_the_hoard();
    return 0;
}

// The Inner Hoard: down to the Hoard, east to the Back Room.
[[nodiscard]] int p775()
{
    // Always: the pump rooms' hint is no longer wanted once the key's room
    // is found.
    bitmod(FLAG_CLEAR, SLUICES_3, HINTABLE);

    // Look: the inner shutter is out of sight, in the Back Room.
    if (all_of({looking(), anyof(DOOR, SHUTTER, INNER_SHUTTER, -1)}))
        return say_end_keep(INNER_SHUTTER_OTHER_SIDE, 1);
    if (looking())
        return look(ABOVE_THE_HOARD);

    // Act.
    if (named(GLITTER)) {
        mark_scenery();
        return 0;
    }
    if (anyof(DOOR, SHUTTER, INNER_SHUTTER, -1))
        return say_end(INNER_SHUTTER_OTHER_SIDE);

    // Travel.
    if (gate())
        CALL(exits({{HOARD, {CLIMB, DIR10, HOARD}}, {MURKLING_HALLS_8, {DIR3}}}));

    // Scenery, or the landing: a drop in a command about what lies above
    // stays here.
    if (anyof(VAULT, UPPER_CHAIN_HOLE, SUMMIT, -1)) {
        mark_scenery();
        return 0;
    }
    falls_into_the_hoard();
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(CHUTES_14, p107),
    HANDLER(TWIN_DROP, p106),
    HANDLER(MURKLING_HALLS_1, p857),
    HANDLER(MURKLING_HALLS_2, p860),
    HANDLER(MURKLING_HALLS_3, p859),
    HANDLER(MIDDLE_HALL, p523),
    HANDLER(MURKLING_HALLS_5, p864),
    HANDLER(HOARD_GATE, p863),
    HANDLER(MURKLING_HALLS_11, p862),
    HANDLER(STORES, p861),
    HANDLER(LEVER_ROOM, p248),
    HANDLER(DOME, p731),
    HANDLER(HOARD, p811),
    HANDLER(MURKLING_HALLS_8, p774),
    HANDLER(INNER_HOARD, p775),
})
