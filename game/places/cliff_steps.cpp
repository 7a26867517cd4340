// The Cliff Steps: steps cut along the mountain's face from the Brink east
// to the Cliff Ledge, one place a step. East and west step along the line;
// a jump anywhere is a long fall, and whatever is let go there is lost.
// One step has a way down into the Ropewalks; the last has the gulf below.
#include "places/frame.h"

namespace {

// The steps of the line, each with its look kind for p22 (NO_LOOK: a look
// of its own) and its travel kind for p21.
constexpr int NO_LOOK = -1;
struct Step {
    int place;
    int look_kind;
    int travel_kind;
};
constexpr Step STEPS[] = {
    {CLIFF_STEP_1, 0, 0},
    {CLIFF_STEP_2, 1, 1},
    {CLIFF_STEP_3, 1, 1},
    {CLIFF_STEP_4, 2, 2},
    {CLIFF_STEP_5, 2, 2},
    {CLIFF_STEP_6, 1, 1},
    {CLIFF_STEP_7, 1, 1},
    {CLIFF_STEP_8, NO_LOOK, 3},
};

[[nodiscard]] const Step& step_of(int place)
{
    for (const Step& s : STEPS)
        if (s.place == place)
            return s;
    return STEPS[0];
}

// The steps of the line are what the walker stands on: looked at, they are
// told as the Brink tells them; otherwise named they are scenery (the stone
// steps of the mountain are nowhere near).
[[nodiscard]] int steps_underfoot()
{
    if (all_of({looking(), named(STONE_STEPS)}))
        return say_end(STEPS_DROP_AWAY);
    scenery({STONE_STEPS});
    return 0;
}

// A step's look and travel, after the step's own steps before.
[[nodiscard]] int step(int place)
{
    const Step& s = step_of(place);
    CALL(steps_underfoot());
    if (looking()) {
        if (s.look_kind != NO_LOOK)
            CALL(p22(num(s.look_kind)));
        return 0;
    }
    CALL(p21(num(s.travel_kind)));
    return 0;
}

// The handholds and the ropes of the two steps where ropes are pegged.
[[nodiscard]] int roped_step(int place)
{
    if (named(HANDHOLDS))
        return say_end(HANDHOLDS_WORN);
    if (all_of({named(TAKE), named(ROPES)}))
        return say_end(ROPES_PEGGED_FAST);
    return step(place);
}

// The first step below the Brink: its text changes after the first command
// there; its walls are the Brink's.
[[nodiscard]] int p9()
{
    if (value[CLIFF_STEP_1] == 0)
        value[CLIFF_STEP_1] = CLIFF_STEP_1_TROD;
    if (all_of({looking(), named(WALLS)}))
        return say_end(BRINK_WALLS);
    return step(CLIFF_STEP_1);
}

// Steps of the line, the roped ones among them.
[[nodiscard]] int p10() { return step(CLIFF_STEP_2); }
[[nodiscard]] int p11() { return step(CLIFF_STEP_3); }
[[nodiscard]] int p12() { return roped_step(CLIFF_STEP_4); }
[[nodiscard]] int p13() { return roped_step(CLIFF_STEP_5); }
[[nodiscard]] int p15() { return step(CLIFF_STEP_7); }

// The step with the way down into the Ropewalks.
[[nodiscard]] int p14()
{
    if (all_of({!looking(), gate()}))
        CALL(exits({{ROPEWALK_1, {DIR6}}}));
    return step(CLIFF_STEP_6);
}

// The last step but one, under the vault, where a wisp hangs.
[[nodiscard]] int p16()
{
    CALL(steps_underfoot());
    if (looking())
        return look({
            reply_naming({VAULT, DIR9}, BELLWEED_TOWERS, VAULT),
            reply({WISP}, WISP_ON_THE_STEPS),
        });
    CALL(step(CLIFF_STEP_8));
    scenery({WISP});
    return 0;
}

// The end of the line over the gulf, with the Cliff Ledge beyond.
[[nodiscard]] int p18()
{
    CALL(steps_underfoot());

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, 20),
            reply({GULF}, GULF_LOOK),
            reply({WELL, STREAM}, WATER_FAR_BELOW),
            reply({WISP, FROST}, FAR_GLIMMER),
        });

    // Act: the gulf is to be thought about, and no more.
    if (named(GULF)) {
        if (named(THINK))
            return say_end(GULF_THOUGHT);
        mark_scenery();
        return 0;
    }

    // Rewrite.
    if (all_of({named(FALL_WORD), anyof(DIR10, BRINK_OF_THE_STEPS, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {CLIFF_LEDGE, {DIR3}},
            {CLIFF_STEP_8, {DIR7}},
        }));
        if (named(FALL_WORD)) {
            say(SAY_KEEP_QUALIFIER, FALL_FROM_THE_HEIGHTS, 3);
            return dies(p154);
        }
    }

    // Scenery.
    scenery({VAULT, WELL, WISP});

    // Landing: whatever is let go is lost over the edge.
    throw_lands(LIMBO, THROWN_OVER_THE_EDGE);
    drop_lands(LIMBO, DROPPED_OVER_THE_EDGE);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(CLIFF_STEP_1, p9),
    HANDLER(CLIFF_STEP_2, p10),
    HANDLER(CLIFF_STEP_3, p11),
    HANDLER(CLIFF_STEP_4, p12),
    HANDLER(CLIFF_STEP_5, p13),
    HANDLER(CLIFF_STEP_6, p14),
    HANDLER(CLIFF_STEP_7, p15),
    HANDLER(CLIFF_STEP_8, p16),
    HANDLER(CLIFF_STEP_9, p18),
})
