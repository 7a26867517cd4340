// Whole turns through the Murkling Halls to the Hoard and out by the Dome
// and the pump rooms, and through the Brewhouse's vats and out: typed lines
// read by REPEAT, through the parser, the dispatch and the handlers.
#include <string>
#include <vector>

#include "verb_test.h"

namespace {

using HallsWalk = VerbTurnTest;

TEST_F(HallsWalk, ThroughTheHallsToTheHoardAndOutByTheSluice)
{
    playing_at(DEEP_JUNCTION);
    put(LAMP, CARRIED);
    value[LAMP] = 1;
    put(BROOCH, CARRIED);
    put(BAND, OFFSTAGE);

    const std::vector<std::pair<std::string, int>> walk = {
        {"east", SLUICES_12},         {"wave brooch", SLUICES_12}, {"south", MURKLING_HALLS_1},
        {"up", MURKLING_HALLS_2},     {"climb steps", MURKLING_HALLS_3},
        {"up", MIDDLE_HALL},          {"up", MURKLING_HALLS_5},    {"up", HOARD_GATE},
        {"up", MURKLING_HALLS_11},    {"up", STORES},              {"down", MURKLING_HALLS_11},
        {"down", HOARD_GATE},         {"east", HOARD_GATE},
    };
    for (const auto& [line, place] : walk)
        EXPECT_EQ(go(line), place) << line;
    EXPECT_GT(value[PENDULUM], PENDULUM_HANGING);

    // The sweep, armed, has loosened the shutter.
    value[SHUTTER] = SHUTTER_LOOSE;
    const std::vector<std::pair<std::string, int>> on = {
        {"east", HOARD},           {"climb midden", MURKLING_HALLS_8}, {"west", INNER_HOARD},
        {"take key", INNER_HOARD}, {"down", HOARD},                     {"climb", MURKLING_HALLS_8},
        {"up", MURKLING_HALLS_8},  {"open inner", MURKLING_HALLS_8},    {"up", DOME},
        {"close inner", DOME},     {"climb down", DOME},
    };
    for (const auto& [line, place] : on)
        EXPECT_EQ(go(line), place) << line;
    EXPECT_EQ(value[SHUTTER], SHUTTER_OPEN);

    // The key will not go down the hole in the hand: thrown, it lands in one
    // of the pump rooms below, and is fetched from there.
    go("throw key");
    const int landed = location[JADE_KEY];
    EXPECT_TRUE(in_range(landed, SLUICES_3, SLUICES_8)) << landed;
    EXPECT_EQ(go("drop brooch"), DOME);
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
    EXPECT_EQ(value[HERE], SLUICES_3);
    EXPECT_EQ(go("north"), SLUICE);
    EXPECT_EQ(go("north"), SLUICE_HEAD);
}

TEST_F(HallsWalk, ThroughTheVatsAndOut)
{
    playing_at(BREWHOUSE_1);
    put(LAMP, CARRIED);
    value[LAMP] = 1;
    put(BAND, OFFSTAGE);
    const std::vector<std::pair<std::string, int>> walk = {
        {"west", BREWHOUSE_3},  {"down", BREWHOUSE_5},   {"up", BREWHOUSE_3},
        {"down", BREWHOUSE_6},  {"jump", VAT_GALLERY},   {"south", BREWHOUSE_9},
        {"southwest", BREWHOUSE_13}, {"out", HOLDING_ROOM}, {"north", INNER_HOLDING_ROOM},
    };
    for (const auto& [line, place] : walk)
        EXPECT_EQ(go(line), place) << line;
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

} // namespace
