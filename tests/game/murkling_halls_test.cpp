// The twin drops and the Murkling Halls, by what they say and where they put
// the walker: the Dome's landing and its deaths, the way on under the
// pendulum, both shutters from both sides, and the chain's steps.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

class MurklingHalls : public PlaceTest {
protected:
    // A command at a place, just arrived from another.
    void at_from(int place, int from, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        let_ref(THERE, from);
        command(arg1, arg2);
        run(call_handler(place));
    }
};

// A throw at the Dome goes down the hole to one of the six pump rooms, by
// two or three draws; a command that ends the turn first draws nothing.
TEST_F(MurklingHalls, ADomeThrowLandsInOneOfThePumpRoomsByItsDraws)
{
    struct Case {
        std::initializer_list<DrawRange> draws;
        int lands;
        int count;
    };
    const Case cases[] = {
        {{{100, 0, 32}, {100, 5, 99}}, SLUICES_8, 2},
        {{{100, 0, 32}, {100, 0, 4}}, PUMP_ROOM, 2},
        {{{100, 33, 99}, {100, 0, 49}, {100, 5, 99}}, SLUICES_6, 3},
        {{{100, 33, 99}, {100, 0, 49}, {100, 0, 4}}, SLUICES_3, 3},
        {{{100, 33, 99}, {100, 50, 99}, {100, 5, 99}}, SLUICES_7, 3},
        {{{100, 33, 99}, {100, 50, 99}, {100, 0, 4}}, PUMP_ROOM - 1, 3}, // the room before the Pump Room
    };
    for (const Case& c : cases) {
        put(LAMP, CARRIED);
        playing_at(DOME);
        command(THROW, LAMP);
        rseed = seed_in(c.draws);
        run(call_handler(DOME));
        EXPECT_FALSE(ended());
        EXPECT_EQ(value[THROW_PLACE], c.lands) << c.lands;
        EXPECT_EQ(typeword(THROW_PLACE), REF);
        EXPECT_EQ(value[THROW_TEXT], THROWN_DOWN_THE_HOLE);
        EXPECT_EQ(draw_count(), c.count) << c.lands;
    }
    at(DOME, LOOK, DOME);
    EXPECT_TRUE(ended());
    EXPECT_EQ(draw_count(), 0);
}

// A climb down the hole while the open inner shutter floods the dome with
// light is a fall; otherwise it is the way down to the Far Pump Room.
TEST_F(MurklingHalls, TheClimbDownTheHoleKillsOnlyInTheLight)
{
    struct Case {
        int inner, shutter;
        bool dies;
    };
    const Case cases[] = {
        {INNER_SHUTTER_OPEN, SHUTTER_OPEN, true},
        {INNER_SHUTTER_OPEN, SHUTTER_LOOSE, true},
        {INNER_SHUTTER_OPEN, SHUTTER_FAST, false},
        {INNER_SHUTTER_SHUT, SHUTTER_OPEN, false},
    };
    for (const Case& c : cases) {
        value[INNER_SHUTTER] = c.inner;
        value[SHUTTER] = c.shutter;
        put(BROOCH, CARRIED);
        at(DOME, CLIMB);
        EXPECT_TRUE(ended());
        EXPECT_EQ(said(DOME_DEATH), c.dies) << c.inner << " " << c.shutter;
        if (c.dies) {
            EXPECT_EQ(value[SHUTTER], SHUTTER_FAST);
            EXPECT_EQ(value[INNER_SHUTTER], INNER_SHUTTER_SHUT);
            EXPECT_EQ(location[BROOCH], START_PLACE);
            EXPECT_EQ(value[QUESTION], Q_RESURRECT);
        } else {
            EXPECT_EQ(value[HERE], SLUICES_7);
            EXPECT_TRUE(said(DOWN_FROM_THE_DOME));
        }
        put(BROOCH, LIMBO);
    }
}

TEST_F(MurklingHalls, AJumpDownTheHoleKillsAndTheKeyIsLost)
{
    put(JADE_KEY, CARRIED);
    at(DOME, FALL_WORD, DIR10);
    EXPECT_TRUE(said(JUMPED_DOWN_THE_HOLE));
    EXPECT_EQ(value[JADE_KEY], JADE_KEY_LOST);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

// The way on from the Pendulum Hall: safe while the pendulum swings; after
// two strikes the hall asks first, keeping the command; else it strikes.
TEST_F(MurklingHalls, TheWayOnUnderThePendulum)
{
    value[PENDULUM] = 5;
    value[CRUSHED_BY_PENDULUM] = PENDULUM_STRUCK_TWICE;
    at(MURKLING_HALLS_11, DIR9);
    EXPECT_EQ(value[HERE], STORES);

    value[PENDULUM] = PENDULUM_HANGING;
    at(MURKLING_HALLS_11, GO, DIR9);
    EXPECT_EQ(said_refnos(), std::vector<int>{PENDULUM_ASK});
    EXPECT_EQ(value[QUESTION], Q_AT_P477);
    EXPECT_EQ(value[HERE], MURKLING_HALLS_11);
    command(LOOK);
    input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
    EXPECT_EQ(value[ARG1], GO);
    EXPECT_EQ(value[ARG2], DIR9);

    value[QUESTION] = Q_NONE;
    value[CRUSHED_BY_PENDULUM] = PENDULUM_STRUCK_ONCE;
    put(NECKLACE, CARRIED);
    at(MURKLING_HALLS_11, CLIMB);
    EXPECT_TRUE(said(CRUSHED_BY_PENDULUM));
    EXPECT_EQ(location[NECKLACE], HOARD);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

// Every command in the Pendulum Hall sets what THINK says of the way on.
TEST_F(MurklingHalls, ThinkingInThePendulumHall)
{
    struct Case {
        int pendulum, struck, hint;
    };
    const Case cases[] = {
        {0, PENDULUM_STRUCK_NONE, PENDULUM_HINT_UNKNOWN},
        {PENDULUM_HANGING, PENDULUM_STRUCK_ONCE, PENDULUM_HINT_KNOWN},
        {PENDULUM_HANGING, PENDULUM_STRUCK_TWICE, PENDULUM_HINT_KNOWN},
        {8, PENDULUM_STRUCK_TWICE, PENDULUM_HINT_SAFE},
    };
    for (const Case& c : cases) {
        value[PENDULUM] = c.pendulum;
        value[CRUSHED_BY_PENDULUM] = c.struck;
        at(MURKLING_HALLS_11, THINK);
        EXPECT_FALSE(ended());
        run(call_handler(THINK));
        EXPECT_EQ(last_said().refno, PENDULUM_HINT);
        EXPECT_EQ(last_said().variant, c.hint) << c.pendulum << " " << c.struck;
    }
}

// The steps alone lead on from the Pendulum Hall to one who came up from the
// Hoard Gate, and back down to anyone else.
TEST_F(MurklingHalls, TheStepsLeadOnOrBackByWhereTheWalkerCameFrom)
{
    value[PENDULUM] = 5;
    at_from(MURKLING_HALLS_11, HOARD_GATE, STONE_STEPS);
    EXPECT_EQ(value[HERE], STORES);
    at_from(MURKLING_HALLS_11, STORES, STONE_STEPS);
    EXPECT_EQ(value[HERE], HOARD_GATE);
}

// The iron shutter from both sides: shut fast it bars the way; loose it is
// heaved up from the gate's side; either way passing leaves both open.
TEST_F(MurklingHalls, TheIronShutterFromBothSides)
{
    struct Case {
        int place, dir, state;
        int lands;
        std::vector<int> says;
    };
    const Case cases[] = {
        {HOARD_GATE, DIR3, SHUTTER_FAST, HOARD_GATE, {WAY_BARRED}},
        {HOARD_GATE, DIR3, SHUTTER_LOOSE, HOARD, {SHUTTER_HEAVED_UP}},
        {HOARD_GATE, DIR3, SHUTTER_OPEN, HOARD, {}},
        {HOARD, DIR7, SHUTTER_FAST, HOARD, {WAY_BARRED}},
        {HOARD, DIR7, SHUTTER_LOOSE, HOARD_GATE, {}},
        {HOARD, DIR7, SHUTTER_OPEN, HOARD_GATE, {}},
    };
    for (const Case& c : cases) {
        value[SHUTTER] = c.state;
        value[HOARD_GATE] = 0;
        at(c.place, c.dir);
        const std::string what = where(c.place, c.state);
        EXPECT_TRUE(ended()) << what;
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_EQ(said_refnos(), c.says) << what;
        if (c.lands == c.place) {
            EXPECT_EQ(last_said().qualifier, c.dir) << what;
            continue;
        }
        EXPECT_EQ(value[SHUTTER], SHUTTER_OPEN) << what;
        EXPECT_EQ(value[HOARD_GATE], HOARD_GATE_PASSED) << what;
    }
    // A door at the gate is the shutter: shut fast, it will not open.
    value[SHUTTER] = SHUTTER_FAST;
    at(HOARD_GATE, OPEN, DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{SHUTTER_WONT_MOVE});
}

// The inner shutter from both sides, between the Back Room and the Dome.
TEST_F(MurklingHalls, TheInnerShutterFromBothSides)
{
    struct Case {
        int place, arg1, arg2, state;
        int lands;
        int says;
    };
    const Case cases[] = {
        {MURKLING_HALLS_8, DIR9, NO_WORD, INNER_SHUTTER_SHUT, MURKLING_HALLS_8, INNER_SHUTTER_IS_SHUT},
        {MURKLING_HALLS_8, DIR9, NO_WORD, INNER_SHUTTER_OPEN, DOME, UP_THROUGH_THE_SHUTTER},
        {MURKLING_HALLS_8, GO, DOOR, INNER_SHUTTER_OPEN, DOME, UP_THROUGH_THE_SHUTTER},
        {DOME, ENTER, NO_WORD, INNER_SHUTTER_OPEN, MURKLING_HALLS_8, DOWN_THROUGH_THE_SHUTTER},
        {DOME, GO, INNER_SHUTTER, INNER_SHUTTER_SHUT, DOME, INNER_SHUTTER_IS_SHUT},
        {DOME, DIR10, NO_WORD, INNER_SHUTTER_SHUT, SLUICES_7, DOWN_FROM_THE_DOME},
    };
    for (const Case& c : cases) {
        value[INNER_SHUTTER] = c.state;
        at(c.place, c.arg1, c.arg2);
        const std::string what = where(c.place, c.arg1);
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_TRUE(said(c.says)) << what;
    }
}

// The chain: the crystal needle will not climb, the steps count as one word
// at the Lower Hall, and a throw there falls to the hall below.
TEST_F(MurklingHalls, TheChainsSteps)
{
    for (const int word : {DIR9, CLIMB, STONE_STEPS, SUNLIGHT}) {
        carry_pointer(1);
        at(MURKLING_HALLS_1, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_WONT_CLIMB}) << word;
        put(POINTER, LIMBO);
        at(MURKLING_HALLS_1, word);
        EXPECT_EQ(value[HERE], MURKLING_HALLS_2) << word;
    }
    at_from(MURKLING_HALLS_2, MURKLING_HALLS_1, TAKE, STONE_STEPS);
    EXPECT_EQ(value[HERE], MURKLING_HALLS_3);

    put(LAMP, CARRIED);
    at(MURKLING_HALLS_2, THROW, LAMP);
    EXPECT_EQ(value[THROW_PLACE], MURKLING_HALLS_1);
    EXPECT_EQ(value[THROW_TEXT], THROWN_FALLS_AWAY);
    at(MURKLING_HALLS_3, THROW, LAMP);
    EXPECT_EQ(value[THROW_PLACE], MURKLING_HALLS_1);
}

// At the twin drops a jump alone kills, a jump with another word does not,
// and the way down asks first.
TEST_F(MurklingHalls, TheTwinDrops)
{
    for (const int place : {CHUTES_14, TWIN_DROP}) {
        at(place, FALL_WORD);
        EXPECT_TRUE(said(STEP_INTO_NOTHING)) << place;
        EXPECT_EQ(value[QUESTION], Q_RESURRECT) << place;
        at(place, FALL_WORD, LAMP);
        EXPECT_FALSE(ended()) << place;
        at(place, DIR10);
        EXPECT_EQ(said_refnos(), std::vector<int>{INTO_THE_PIT}) << place;
        EXPECT_EQ(value[QUESTION], Q_AT_P465) << place;
        value[QUESTION] = Q_NONE;
    }
    at(CHUTES_14, CROSS);
    EXPECT_EQ(value[HERE], TWIN_DROP);
    at(TWIN_DROP, DIR4);
    EXPECT_EQ(value[HERE], DRIPPING_CAVE);
}

} // namespace
