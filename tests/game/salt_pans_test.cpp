// The Salt Pans by where they put the walker: out to the strip with its
// text, along the passage, and the passage words that need GO; the crossing
// and what it counts, the jumps and throws of the glare, the stream by where
// the walker came from, the spur's recess and the oracle's shrine.
#include <vector>

#include "place_test.h"

namespace {

using SaltPans = PlaceTest;

TEST_F(SaltPans, ThePassageLeadsOnAndBackToTheStrip)
{
    expect_ways({
        {SALT_PANS_1, DIR3, SALT_PANS_2}, {SALT_PANS_1, PASSAGE, SALT_PANS_2},
        {SALT_PANS_2, DIR7, SALT_PANS_1}, {SALT_PANS_2, DIR3, SALT_PANS_3},
        {SALT_PANS_2, PASSAGE, SALT_PANS_2},
    });
    at(SALT_PANS_1, LAKE);
    EXPECT_EQ(value[HERE], DRIFT_BORDER_9);
    EXPECT_EQ(said_refnos(), std::vector<int>{BACK_TO_THE_STRIP});
    at(SALT_PANS_1, LOOK, WALLS);
    EXPECT_EQ(said_refnos(), std::vector<int>{SALT_CRUSTED});
}

// The passage words take the passage from the middle only with GO.
TEST_F(SaltPans, ThePassageWordsNeedGo)
{
    playing_at(SALT_PANS_2);
    let_ref(THERE, SALT_PANS_1);
    command(GO, PASSAGE);
    run(call_handler(SALT_PANS_2));
    EXPECT_EQ(value[HERE], SALT_PANS_3);
    at(SALT_PANS_2, PASSAGE); // alone it passes the gate and matches nothing
    EXPECT_FALSE(ended());
    at(SALT_PANS_2, LOOK, PASSAGE);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
}

TEST_F(SaltPans, TheChainLeadsOnAndBack)
{
    expect_ways({
        {SALT_PANS_3, DIR7, SALT_PANS_2},               {SALT_PANS_3, DIR2, SALT_CROSSING_NEAR},
        {SALT_CROSSING_NEAR, DIR6, SALT_PANS_3},        {SALT_CROSSING_NEAR, ALONG, SALT_PANS_3},
        {SALT_CROSSING_NEAR, DIR3, GLARE},              {SALT_CROSSING_NEAR, UPSTREAM, GLARE},
        {SALT_CROSSING_FAR, DIR9, SALT_PANS_6},         {SALT_CROSSING_FAR, PASSAGE, SALT_PANS_6},
        {SALT_CROSSING_FAR, STREAM, SALT_PANS_9},       {SALT_PANS_6, DIR10, SALT_CROSSING_FAR},
        {SALT_PANS_6, DIR9, SALT_SPUR},                 {SALT_SPUR, OUT, SALT_PANS_6},
        {SALT_SPUR, DIR5, SALT_PANS_6},                 {GLARE, DOWNSTREAM, SALT_CROSSING_NEAR},
        {GLARE, GLARE, SALT_CROSSING_NEAR},             {SALT_PANS_9, UPSTREAM, SALT_PANS_10},
        {SALT_PANS_9, DIR7, SALT_CROSSING_FAR},         {SALT_PANS_10, DIR3, SALT_SHRINE},
        {SALT_PANS_10, DOWNSTREAM, SALT_PANS_9},        {SALT_SHRINE, BACK, SALT_PANS_10},
        {SALT_SHRINE, GLITTER, SALT_PANS_10},
    });
    // The two-ended passages lead to the end not come from.
    struct Passage {
        int place, word, from, to;
    };
    for (const Passage& p : {Passage{SALT_PANS_3, ONWARD, SALT_PANS_2, SALT_CROSSING_NEAR},
                             Passage{SALT_PANS_3, ONWARD, SALT_CROSSING_NEAR, SALT_PANS_2},
                             Passage{SALT_PANS_6, BURROW, SALT_CROSSING_FAR, SALT_SPUR},
                             Passage{SALT_PANS_6, BURROW, SALT_SPUR, SALT_CROSSING_FAR},
                             Passage{SALT_PANS_10, STREAM, SALT_PANS_9, SALT_SHRINE},
                             Passage{SALT_PANS_10, STREAM, SALT_SHRINE, SALT_PANS_9}}) {
        playing_at(p.place);
        let_ref(THERE, p.from);
        command(p.word);
        run(call_handler(p.place));
        EXPECT_EQ(value[HERE], p.to) << where(p.place, p.word);
    }
    // A place's own word: already there.
    for (const WayCase& w : {WayCase{SALT_PANS_3, JETTY, 0}, WayCase{SALT_CROSSING_NEAR, WAY, 0},
                             WayCase{SALT_SPUR, WAY, 0}}) {
        at(w.place, w.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE}) << where(w.place, w.word);
        EXPECT_EQ(value[HERE], w.place);
    }
    // The leg out to the shrine says its arrival texts once each.
    at(SALT_CROSSING_FAR, DIR3);
    EXPECT_TRUE(bitest(SALT_PANS_9, DONE_ONCE));
    at(SALT_PANS_9, UPSTREAM);
    EXPECT_TRUE(bitest(SALT_PANS_10, DONE_ONCE));
}

// The stream's words at its first reach lead on up only for one who came
// from the crossing.
TEST_F(SaltPans, TheFirstReachOfTheStreamLeadsOnByWhereYouCameFrom)
{
    for (int from : {SALT_CROSSING_FAR, SALT_PANS_10, SALT_PANS_9}) {
        playing_at(SALT_PANS_9);
        let_ref(THERE, from);
        bitmod(FLAG_CLEAR, SALT_PANS_10, DONE_ONCE);
        command(GLITTER);
        run(call_handler(SALT_PANS_9));
        const bool on = from == SALT_CROSSING_FAR;
        EXPECT_EQ(value[HERE], on ? SALT_PANS_10 : SALT_CROSSING_FAR) << from;
        EXPECT_EQ(bitest(SALT_PANS_10, DONE_ONCE), on) << from;
    }
}

// Every place of the chain answers the floor, the walls and the vault alike,
// and the salt itself.
TEST_F(SaltPans, EveryLookAtTheSaltIsTheSame)
{
    for (int place = SALT_PANS_1; place <= SALT_SHRINE; ++place) {
        at(place, LOOK, WALLS);
        EXPECT_EQ(said_refnos(), std::vector<int>{SALT_CRUSTED}) << place;
        EXPECT_EQ(saids[0].qualifier, ARG2) << place;
        at(place, LOOK, SALT);
        EXPECT_EQ(said_refnos(), std::vector<int>{SALT_GLITTERS_IN_THE_LIGHT}) << place;
    }
}

// The crossing: the ways across (a two-word one without GO), what it counts
// going out, and death coming back richer, the homing stone going home.
TEST_F(SaltPans, TheCrossingCountsWhatGoesOverAndBack)
{
    struct Across {
        int arg1, arg2;
        bool crosses;
    };
    for (const Across& c : {Across{DIR1, NO_WORD, true}, Across{CROSS, NO_WORD, true}, Across{CROSS, CRUST, true},
                            Across{DIR1, CRUST, true}, Across{LIGHT_BRIDGE, NO_WORD, true},
                            Across{GO, LIGHT_BRIDGE, true}, Across{TAKE, LIGHT_BRIDGE, false}}) {
        put(LIGHT_BRIDGE, OFFSTAGE);
        at(SALT_CROSSING_NEAR, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.crosses ? SALT_CROSSING_FAR : SALT_CROSSING_NEAR) << c.arg1 << " " << c.arg2;
        EXPECT_EQ(said(CROSS_THE_SALT), c.crosses) << c.arg1 << " " << c.arg2;
        // Named, the bridge is brought to the crossing, crossed or not.
        const bool bridge = c.arg1 == LIGHT_BRIDGE || c.arg2 == LIGHT_BRIDGE;
        EXPECT_EQ(location[LIGHT_BRIDGE], bridge ? SALT_CROSSING_NEAR : OFFSTAGE) << c.arg1 << " " << c.arg2;
    }
    // Over with nothing, back with nothing: safe; the count is 0.
    value[CROSSING_COUNT] = 5;
    at(SALT_CROSSING_NEAR, CROSS);
    EXPECT_EQ(value[CROSSING_COUNT], 0);
    at(SALT_CROSSING_FAR, DIR5);
    EXPECT_EQ(value[HERE], SALT_CROSSING_NEAR);
    // Back with the homing stone picked up on the far side: the crust gives.
    at(SALT_CROSSING_NEAR, CROSS);
    put(HOMING_STONE, CARRIED);
    at(SALT_CROSSING_FAR, CROSS);
    EXPECT_TRUE(said(SALT_SWALLOWS_YOU));
    EXPECT_EQ(location[HOMING_STONE], DRIFT_BORDER_2);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

// BACK is the crossing only for one who has just come over it.
TEST_F(SaltPans, BackCrossesOnlyAfterComingOver)
{
    struct Back {
        int place, there, to;
    };
    for (const Back& b : {Back{SALT_CROSSING_NEAR, SALT_CROSSING_FAR, SALT_CROSSING_FAR},
                          Back{SALT_CROSSING_FAR, SALT_CROSSING_NEAR, SALT_CROSSING_NEAR},
                          Back{SALT_CROSSING_NEAR, SALT_PANS_3, SALT_CROSSING_NEAR},
                          Back{SALT_CROSSING_FAR, SALT_PANS_6, SALT_CROSSING_FAR}}) {
        playing_at(b.place);
        let_ref(THERE, b.there);
        command(BACK);
        run(call_handler(b.place));
        EXPECT_EQ(value[HERE], b.to) << where(b.place, b.there);
        EXPECT_EQ(value[ARG1] == BACK, b.to == b.place) << where(b.place, b.there);
    }
}

// A jump: alone, the place's question; into the glare, death (the homing
// stone goes home restless); with anything else, nothing at the place.
TEST_F(SaltPans, AJumpIsAQuestionOrTheLast)
{
    for (int place : {SALT_CROSSING_NEAR, SALT_CROSSING_FAR, GLARE, SALT_PANS_9, SALT_PANS_10, SALT_SHRINE}) {
        const int qualifier = place == SALT_CROSSING_NEAR || place == SALT_CROSSING_FAR ? 1 : 0;
        at(place, FALL_WORD);
        EXPECT_EQ(said_refnos(), std::vector<int>{JUMP_WHERE}) << place;
        EXPECT_EQ(saids[0].qualifier, qualifier) << place;
        at(place, FALL_WORD, STREAM);
        EXPECT_TRUE(saids.empty()) << place;
        EXPECT_EQ(value[HERE], place);
        put(HOMING_STONE, CARRIED);
        value[HOMING_STONE] = 1;
        at(place, FALL_WORD, GLARE);
        EXPECT_TRUE(said(LEAP_INTO_THE_GLARE)) << place;
        EXPECT_EQ(location[HOMING_STONE], DRIFT_BORDER_2) << place;
        EXPECT_EQ(value[HOMING_STONE], TREASURE_DAMAGED) << place;
    }
}

// A throw of something carried sets where it lands and leaves the throwing
// to the verb; at the spur a throw is the verb's own.
TEST_F(SaltPans, AThrowIsLostInTheSaltOrGoesHome)
{
    for (int place : {SALT_CROSSING_NEAR, SALT_CROSSING_FAR, GLARE, SALT_PANS_9, SALT_PANS_10, SALT_SHRINE}) {
        put(LAMP, CARRIED);
        at(place, THROW, LAMP);
        EXPECT_FALSE(ended()) << place;
        EXPECT_EQ(value[HERE], place);
        EXPECT_EQ(value[THROW_PLACE], LIMBO) << place;
        EXPECT_EQ(value[THROW_TEXT], THROWN_INTO_THE_SALT) << place;
    }
    put(HOMING_STONE, CARRIED);
    at(SALT_CROSSING_FAR, THROW, HOMING_STONE);
    EXPECT_EQ(value[THROW_PLACE], DRIFT_BORDER_2);
    let_ref(THROW_PLACE, SALT_SPUR); // as the dispatch leaves it
    at(SALT_SPUR, THROW, HOMING_STONE);
    EXPECT_EQ(value[THROW_PLACE], SALT_SPUR);
}

// The spur's recess shows the homing stone while it lies untaken there.
TEST_F(SaltPans, TheRecessShowsTheStoneUntilItIsTaken)
{
    at(SALT_SPUR, LOOK, HOLLOW);
    EXPECT_EQ(said_refnos(), std::vector<int>{HOMING_STONE});
    value[HOMING_STONE] = 1;
    at(SALT_SPUR, LOOK, HOLLOW);
    EXPECT_EQ(said_refnos(), std::vector<int>{RECESS_WORN_SMOOTH});
    at(SALT_SPUR, LOOK, OUT);
    EXPECT_EQ(said_refnos(), std::vector<int>{WAY_PETERS_OUT});
}

// The shrine: the rune read or looked at, silent until the oracle has been
// looked at, then answered; questions get nothing; the cascade mirrors.
TEST_F(SaltPans, TheOracleHearsOnlyTheRuneRead)
{
    at(SALT_SHRINE, READ);
    ASSERT_EQ(said_refnos(), std::vector<int>{ORACLE_RUNE});
    EXPECT_EQ(saids[0].flags, SAY_END_NAMING);
    EXPECT_EQ(saids[0].qualifier, ARG1);
    EXPECT_EQ(saids[0].variant, ORACLE_RUNE_SILENT);
    at(SALT_SHRINE, LOOK, ORACLE);
    EXPECT_FALSE(ended()); // LOOK's own handler shows the oracle
    for (int word : {READ, STUDY}) {
        at(SALT_SHRINE, word, RUNESTONE);
        EXPECT_EQ(said_refnos(), std::vector<int>{ORACLE_RUNE}) << word;
        EXPECT_EQ(saids[0].variant, ORACLE_RUNE_ANSWERED) << word;
    }
    at(SALT_SHRINE, LOOK, RUNESTONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ORACLE_RUNE});
    EXPECT_EQ(saids[0].qualifier, READ);
    for (int arg2 : {NO_WORD, ORACLE}) {
        at(SALT_SHRINE, ASK, arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{ORACLE_HEARS_NO_QUESTIONS}) << arg2;
    }
    for (int word : {BEACON_STAIR, MIRROR}) {
        at(SALT_SHRINE, LOOK, word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{BRINE_MIRROR, BLANK_LINE})) << word;
    }
    // Anything else with the oracle or the rune is left to the verbs as
    // scenery, before a jump or a move is looked at.
    for (int word : {ORACLE, RUNESTONE}) {
        at(SALT_SHRINE, FALL_WORD, word);
        EXPECT_FALSE(ended()) << word;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << word;
    }
    at(SALT_SHRINE, DIR7);
    EXPECT_EQ(said_refnos(), std::vector<int>{BACK_DOWN_FROM_THE_SHRINE});
    EXPECT_EQ(value[HERE], SALT_PANS_10);
}

// Water carried onto the jetty spares the walker the strand's thirst; any
// other fill does not.
TEST_F(SaltPans, WaterCarriedOntoTheJettyIsMarked)
{
    put(CONTAINER136, CARRIED);
    for (int state : {VESSEL_WATER, SKIN_WATER_SIPPED, SKIN_LAST_DRAUGHT, VESSEL_EMPTY, VESSEL_OIL, VESSEL_MASH}) {
        bitmod(FLAG_CLEAR, PROGRESS_FLAGS2, 10);
        value[CONTAINER136] = state;
        at(SALT_PANS_3, INVENTORY);
        EXPECT_EQ(bitest(PROGRESS_FLAGS2, 10) != 0, state == VESSEL_WATER || state > VESSEL_MASH) << state;
    }
}

} // namespace
