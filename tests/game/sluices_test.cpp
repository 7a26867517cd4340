// The Sluices, by what they say and where they put the walker: the sluice
// gate with and without the jade key from both sides, the climb over it
// asked and refused, the second start's turnings, the Trapper's Den's chest
// and torc, and the great pendulum's first showing in the Blade Hall.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

using Sluices = PlaceTest;

// The gate from above and below: the key takes the walker through with the
// way said; without it the way is refused. Each command sets the gate's
// side.
TEST_F(Sluices, TheSluiceGateWithAndWithoutTheKey)
{
    struct Case {
        int place, arg1, arg2;
        bool key;
        int lands, says, way;
    };
    const Case cases[] = {
        {SLUICE, DIR5, NO_WORD, true, SLUICES_3, THROUGH_THE_SLUICE_GATE, SLUICE_WAY_DOWN},
        {SLUICE, CLIMB, SLUICE_GATE, true, SLUICES_3, THROUGH_THE_SLUICE_GATE, SLUICE_WAY_DOWN},
        {SLUICE, ENTER, NO_WORD, false, SLUICE, GATE_WANTS_ITS_KEY, 0},
        {SLUICES_3, DIR1, NO_WORD, true, SLUICE, THROUGH_THE_SLUICE_GATE, SLUICE_WAY_UP},
        {SLUICES_3, OUT, NO_WORD, false, SLUICES_3, GATE_WANTS_ITS_KEY, 0},
        {SLUICES_3, CLIMB, NO_WORD, false, SLUICE, CLIMBED_BACK_OVER, 0},
        {SLUICES_3, CLIMB, NO_WORD, true, SLUICES_3, NO_NEED_WITH_THE_KEY, 0},
    };
    for (const Case& c : cases) {
        put(JADE_KEY, c.key ? CARRIED : LIMBO);
        at(c.place, c.arg1, c.arg2);
        const std::string what = where(c.place, c.arg1);
        EXPECT_TRUE(ended()) << what;
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_TRUE(said(c.says)) << what;
        EXPECT_EQ(value[SLUICE_GATE], c.place == SLUICE ? SLUICE_GATE_NEAR : SLUICE_GATE_FAR)
            << what;
        if (c.says == THROUGH_THE_SLUICE_GATE) {
            EXPECT_EQ(value[SLUICE_GATE_WAY], c.way) << what;
        }
    }
    // Opened with the key from below, the gate is marked and says so.
    put(JADE_KEY, CARRIED);
    at(SLUICES_3, OPEN, SLUICE_GATE);
    EXPECT_TRUE(bitest(SLUICE_GATE, EVENT_MARK));
    EXPECT_EQ(last_said().refno, NO_NEED_WITH_THE_KEY);
    EXPECT_EQ(last_said().qualifier, OPEN);
}

// The climb over the gate without the key: asked the first time, refused
// after the protected-object check once, and at once from then on.
TEST_F(Sluices, TheClimbOverTheGateByHowOftenItWasTried)
{
    struct Case {
        int tried;
        bool asks;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        value[CARRYING_TOO_MUCH] = c.tried;
        value[QUESTION] = Q_NONE;
        at(SLUICE, CLIMB);
        EXPECT_EQ(value[HERE], SLUICE) << c.tried;
        EXPECT_EQ(value[QUESTION], c.asks ? Q_AT_P481 : Q_NONE) << c.tried;
        EXPECT_EQ(said_refnos(), std::vector<int>{c.asks ? CLIMB_THE_GATE_ASK : CARRYING_TOO_MUCH})
            << c.tried;
    }
    // A protected thing carried snags on the gate, from the second try.
    value[CARRYING_TOO_MUCH] = 1;
    put(BROOCH, CARRIED);
    bitmod(FLAG_SET, BROOCH, PROTECTED);
    at(SLUICE, CLIMB);
    EXPECT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT});
    EXPECT_EQ(value[QUESTION_TEXT], SNAGS_ON_THE_GATE);
    at(SLUICES_3, CLIMB);
    EXPECT_EQ(value[HERE], SLUICES_3);
    EXPECT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT});
}

// In the second start the Waymeet's words lead astray at the Sluice Head
// and the Sluice.
TEST_F(Sluices, TheSecondStartTurnsTheWaymeetsWordsAbout)
{
    const auto again_at = [this](int place, int word) {
        playing_at(place);
        value[PHASE] = PH_START_AGAIN;
        command(word);
        run(call_handler(place));
    };
    again_at(SLUICE_HEAD, DEPOSIT_PLACE);
    EXPECT_EQ(value[HERE], LOST_HUB);
    EXPECT_TRUE(said(TURNED_ABOUT));
    again_at(SLUICE_HEAD, HAWTHORN);
    EXPECT_EQ(value[HERE], WHINMOOR_2);
    again_at(SLUICE, HEATH_GATE);
    EXPECT_EQ(value[HERE], SLUICE);
    EXPECT_TRUE(said(TURNED_ABOUT));
    at(SLUICE, HEATH_GATE);
    EXPECT_EQ(value[HERE], HEATH_GATE);
}

// South and southeast of the Sluice Head the moor loses the walker by one
// draw.
TEST_F(Sluices, TheMoorSouthOfTheSluiceHeadByOneDraw)
{
    struct Case {
        int dir, draw, lands;
    };
    const Case cases[] = {
        {DIR5, CHANCE_HOLDS, WHINMOOR_14},
        {DIR4, CHANCE_HOLDS, WHINMOOR_14},
        {DIR5, CHANCE_FAILS, WHINMOOR_15},
        {DIR4, CHANCE_FAILS, WHINMOOR_13},
    };
    for (const Case& c : cases) {
        playing_at(SLUICE_HEAD);
        command(c.dir);
        rseed = seed_giving({{100, c.draw}});
        run(call_handler(SLUICE_HEAD));
        EXPECT_EQ(value[HERE], c.lands) << c.dir;
        EXPECT_EQ(last_said().refno, LOST_ON_THE_MOOR);
        EXPECT_EQ(draw_count(), 1);
    }
}

// The Trapper's Den: a look into the chest by its state, the box opened as
// the chest, and the torc dropped before the cat only when carried.
TEST_F(Sluices, TheTrappersDen)
{
    value[CHEST] = 0;
    at(CHEST_ROOM, LOOK, ENTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{PACKET_NOT_POURED});
    value[CHEST] = CHEST_AJAR;
    at(CHEST_ROOM, LOOK, ENTER);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[ARG2], CHEST);

    value[CHEST] = 0;
    at(CHEST_ROOM, PUSH, BOX);
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[CHEST], CHEST_AJAR);

    put(CAT, CHEST_ROOM);
    put(TORC, CHEST_ROOM);
    bitmod(FLAG_SET, STATUS, LIGHT);
    const int load = value[LOAD];
    at(CHEST_ROOM, DROP, TORC);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[LOAD], load);
    put(TORC, CARRIED);
    at(CHEST_ROOM, DROP, TORC);
    EXPECT_TRUE(ended());
    EXPECT_EQ(location[TORC], CHEST_ROOM);
    EXPECT_EQ(value[LOAD], load - 1);

    at(CHEST_ROOM, WAVE, TORC);
    EXPECT_TRUE(bitest(PROGRESS_FLAGS2, 9));
    at(CHEST_ROOM, PAT, TORC);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

// The Blade Hall: the pendulum shows itself the first time it is named,
// before the reply in the same turn; a glint word before it is seen is a
// look at it, and after is nothing here.
TEST_F(Sluices, ThePendulumShowsItselfInTheBladeHall)
{
    put(PENDULUM, OFFSTAGE);
    at(SLUICES_12, ATTACK, PENDULUM);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PENDULUM_SHOWS, PENDULUM_NOTHING_TO_HIT_WITH}));
    EXPECT_EQ(location[PENDULUM], SLUICES_12);
    EXPECT_EQ(value[PENDULUM], PENDULUM_HANGING);
    EXPECT_EQ(value[SLUICES_12], SLUICES_12_PENDULUM_GOING);
    put(DIRK, CARRIED);
    at(SLUICES_12, HIT, PENDULUM);
    EXPECT_EQ(last_said().refno, PENDULUM_OUT_OF_REACH);
    EXPECT_EQ(last_said().qualifier, DIRK);

    value[PENDULUM] = 0;
    bitmod(FLAG_CLEAR, PENDULUM, SEEN);
    put(PENDULUM, OFFSTAGE);
    value[SLUICES_12] = 0;
    at(SLUICES_12, VEIN);
    EXPECT_EQ(last_said().refno, PENDULUM);
    EXPECT_EQ(last_said().flags & SAY_DETAIL, SAY_DETAIL);
    EXPECT_EQ(location[PENDULUM], SLUICES_12);
    at(SLUICES_12, VEIN);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    at(SLUICES_12, LOOK, BOTTLE);
    EXPECT_FALSE(ended());
}

// The Far Pump Room: the roots up to the Dome by the Dome's passage, and the
// inscription read by a lone READ.
TEST_F(Sluices, TheFarPumpRoom)
{
    at(SLUICES_7, LOOK, DIR9);
    EXPECT_EQ(last_said().refno, HAWTHORN_ROOTS);
    EXPECT_EQ(last_said().qualifier, 0);
    at(SLUICES_7, READ);
    EXPECT_EQ(said_refnos(), std::vector<int>{PUMP_ROOM_INSCRIPTION});
    at(SLUICES_7, CLIMB);
    EXPECT_EQ(value[HERE], DOME);
    at(SLUICES_7, DIR1);
    EXPECT_EQ(value[HERE], SLUICES_3);
}

} // namespace
