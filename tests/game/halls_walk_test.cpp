// Whole turns through the Murkling Halls to the Hoard and out by the Dome,
// the pump rooms and the sluice gate, and through the Brewhouse's vats and
// out: typed lines read by REPEAT, through the parser, the dispatch and the
// handlers.
#include <string>
#include <vector>

#include "verb_test.h"

namespace {

using Steps = std::vector<std::pair<std::string, int>>;

class HallsWalk : public VerbTurnTest {
protected:
    // Each line as a whole turn, and where it leaves the player.
    void walk(const Steps& steps)
    {
        for (const auto& [line, place] : steps)
            EXPECT_EQ(go(line), place) << line;
    }
};

TEST_F(HallsWalk, ThroughTheHallsToTheHoardAndOutByTheSluice)
{
    playing_at(SLUICES_12);
    put(LAMP, CARRIED);
    value[LAMP] = 1;
    put(BROOCH, CARRIED);
    put(WARDING_RING, CARRIED);
    value[WARDING_RING] = WEARABLE_WORN;
    for (int o : {SMOKE_MASK, FORK, MIRROR, HAND_BELL})
        put(o, CARRIED);
    put(BAND, OFFSTAGE);

    // What the way back into the mountain brought: the mask and the mirror
    // would not go down the Dome's hole, so they stay here. Then the brooch
    // shows the pendulum and sets it swinging: the way on from the Pendulum
    // Hall is safe while it swings, and the lever is reached.
    walk({
        {"drop mask", SLUICES_12},      {"drop mirror", SLUICES_12},
        {"wave brooch", SLUICES_12},    {"south", MURKLING_HALLS_1}, {"up", MURKLING_HALLS_2},
        {"climb steps", MURKLING_HALLS_3}, {"up", MIDDLE_HALL},     {"up", MURKLING_HALLS_5},
        {"up", HOARD_GATE},             {"east", HOARD_GATE},        {"up", MURKLING_HALLS_11},
        {"up", STORES},                 {"east", STORES},            {"open portcullis", STORES},
        {"east", LEVER_ROOM},
    });
    EXPECT_GT(value[PENDULUM], PENDULUM_HANGING);

    // Forced, the lever loosens the shutter and cuts the sweep short: eight
    // commands later it comes, and only the Dome with its inner shutter shut
    // is out of its way.
    go("force lever");
    EXPECT_EQ(value[SHUTTER], SHUTTER_LOOSE);
    walk({
        {"west", STORES},           {"down", MURKLING_HALLS_11}, {"down", HOARD_GATE},
        {"east", HOARD},            {"climb midden", MURKLING_HALLS_8},
        {"open inner", MURKLING_HALLS_8}, {"up", DOME},          {"close inner", DOME},
    });
    EXPECT_EQ(value[SHUTTER], SHUTTER_OPEN);

    // The sweep comes before the next command is read, and shuts the Hoard.
    EXPECT_EQ(go("open inner"), DOME);
    EXPECT_TRUE(said(PENDULUM_PASSES_OVER_DOME));
    EXPECT_EQ(value[PENDULUM], PENDULUM_HANGING);
    EXPECT_EQ(value[SHUTTER], SHUTTER_FAST);

    // After it the key is fetched from the Inner Hoard; it will not go down
    // the hole in the hand.
    walk({
        {"down", MURKLING_HALLS_8}, {"west", INNER_HOARD},
        {"take key", INNER_HOARD}, {"east", MURKLING_HALLS_8}, {"up", DOME},
        {"climb down", DOME},
    });
    EXPECT_TRUE(said(QUESTION_TEXT));
    EXPECT_EQ(value[QUESTION_TEXT], DOME_REFUSES);

    // Thrown, it lands in one of the pump rooms below, and is fetched from
    // there on the way to the harp.
    go("throw key");
    const int landed = location[JADE_KEY];
    EXPECT_TRUE(in_range(landed, SLUICES_3, SLUICES_8)) << landed;
    EXPECT_EQ(go("climb down"), SLUICES_7);
    EXPECT_EQ(go("north"), SLUICES_3);
    struct Fetch {
        int room;
        std::vector<std::string> there, back;
    };
    const Fetch fetches[] = {
        {SLUICES_3, {}, {}},
        {SLUICES_4, {"southwest", "north"}, {"south", "northeast"}},
        {PUMP_ROOM, {"southeast", "north"}, {"south", "northwest"}},
        {SLUICES_6, {"southwest"}, {"northeast"}},
        {SLUICES_7, {"south"}, {"north"}},
        {SLUICES_8, {"southeast"}, {"northwest"}},
    };
    for (const Fetch& f : fetches) {
        if (f.room != landed)
            continue;
        for (const std::string& line : f.there)
            go(line);
        EXPECT_EQ(go("take key"), landed);
        for (const std::string& line : f.back)
            go(line);
    }
    EXPECT_EQ(location[JADE_KEY], CARRIED);
    walk({
        {"southwest", SLUICES_6}, {"north", SLUICES_4}, {"take harp", SLUICES_4},
        {"south", SLUICES_6},     {"northeast", SLUICES_3}, {"north", SLUICE},
        {"north", SLUICE_HEAD},
    });
    for (int o : {HARP, JADE_KEY, BROOCH, FORK, HAND_BELL, LAMP})
        EXPECT_EQ(location[o], CARRIED) << o;
}

TEST_F(HallsWalk, ThroughTheVatsAndOut)
{
    playing_at(BREWHOUSE_1);
    put(LAMP, CARRIED);
    value[LAMP] = 1;
    put(BAND, OFFSTAGE);
    walk({
        {"west", BREWHOUSE_3},  {"down", BREWHOUSE_5},   {"up", BREWHOUSE_3},
        {"down", BREWHOUSE_6},  {"jump", VAT_GALLERY},   {"south", BREWHOUSE_9},
        {"southwest", BREWHOUSE_13}, {"out", HOLDING_ROOM}, {"north", INNER_HOLDING_ROOM},
    });
    EXPECT_TRUE(bitest(VAT_WORM, EVENT_MARK2));

    // The vats' mark keeps the climb out from getting anywhere until it is
    // washed off; then the fifth try is the way out.
    EXPECT_EQ(go("up"), INNER_HOLDING_ROOM);
    EXPECT_EQ(value[INNER_HOLDING_ROOM], 0);
    go("wash");
    EXPECT_FALSE(bitest(VAT_WORM, EVENT_MARK2));
    for (int tries = 1; tries <= 4; ++tries)
        EXPECT_EQ(go("upstream"), INNER_HOLDING_ROOM) << tries;
    EXPECT_EQ(go("upstream"), UPPER_LANDING);
}

// The things the Hoard's rooms and the pump rooms show are answered by the
// words their descriptions give them: the roots and the hole, the pipes, the
// lark, the carving, the moor seen from the Dome, the shutter above the
// Hoard, and the Hoard itself.
TEST_F(HallsWalk, TheWordsTheDescriptionsShowAreAnswered)
{
    constexpr int ANY_VARIANT = -1; // one-variant and cyclic texts
    struct Case {
        int place;
        const char* line;
        int says, variant, lands;
    };
    const Case cases[] = {
        {SLUICES_7, "x roots", HAWTHORN_ROOTS, 0, SLUICES_7},
        {SLUICES_7, "x hole", HAWTHORN_ROOTS, 0, SLUICES_7},
        {SLUICES_7, "climb roots", UP_INTO_THE_DOME, 0, DOME},
        {SLUICES_7, "read carving", PUMP_ROOM_INSCRIPTION, 0, SLUICES_7},
        {SLUICES_6, "x roots", HAWTHORN_ROOTS, 1, SLUICES_6},
        {SLUICES_3, "x pipes", SLUICE_WALLS, 0, SLUICES_3},
        {SLUICES_8, "x lark", BIRD_IN_THE_PIPES, 0, SLUICES_8},
        {DOME, "x roots", HAWTHORN_ROOTS, 2, DOME},
        {DOME, "x hole", HOLE_TO_THE_PUMP_ROOMS, 1, DOME},
        {DOME, "x moor", ONLY_TO_BE_LOOKED_AT, 0, DOME},
        {DOME, "x rock", DOME_LOOKED_AT, 0, DOME},
        {DOME, "open shutter", INNER_SHUTTER_OPENED, 1, DOME},
        {DOME, "climb roots", DOWN_FROM_THE_DOME, 0, SLUICES_7},
        {MURKLING_HALLS_8, "open shutter", INNER_SHUTTER_OPENED, 0, MURKLING_HALLS_8},
        {INNER_HOARD, "x shutter", INNER_SHUTTER_OTHER_SIDE, 1, INNER_HOARD},
        {HOARD_GATE, "x hoard", CANT_MAKE_OUT, ANY_VARIANT, HOARD_GATE},
        {HOARD_GATE, "hoard", WAY_BARRED, ANY_VARIANT, HOARD_GATE},
    };
    for (const Case& c : cases) {
        new_game(1);
        playing_at(c.place);
        bitmod(FLAG_SET, STATUS, LIGHT);
        put(LAMP, CARRIED);
        value[LAMP] = 1;
        put(BAND, OFFSTAGE);
        EXPECT_EQ(go(c.line), c.lands) << c.line;
        bool found = false;
        for (const Said& said_one : saids)
            found = found || (said_one.refno == c.says
                              && (c.variant == ANY_VARIANT || said_one.variant == c.variant));
        EXPECT_TRUE(found) << c.line << " at " << c.place << ", said "
                           << testing::PrintToString(said_refnos());
    }
}

} // namespace
