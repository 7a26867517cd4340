// Whole turns across the Salt Pans and back: typed lines read by REPEAT,
// through the parser, the dispatch and the handlers, out to the oracle's
// shrine and the spur, and back over the crossing as poor as the walker
// went, the homing stone thrown home.
#include <string>
#include <utility>
#include <vector>

#include "verb_test.h"

namespace {

using SaltWalk = VerbTurnTest;

TEST_F(SaltWalk, OverTheCrustToTheShrineAndBackAsPoorAsYouWent)
{
    playing_at(SALT_PANS_1);
    put(LAMP, CARRIED);
    value[LAMP] = 1;

    const std::vector<std::pair<std::string, int>> out = {
        {"east", SALT_PANS_2},          {"east", SALT_PANS_3},        {"go onward", SALT_CROSSING_NEAR},
        {"cross", SALT_CROSSING_FAR},   {"upstream", SALT_PANS_9},    {"east", SALT_PANS_10},
        {"go stream", SALT_SHRINE},     {"look oracle", SALT_SHRINE}, {"read", SALT_SHRINE},
        {"downstream", SALT_PANS_10},   {"west", SALT_PANS_9},        {"west", SALT_CROSSING_FAR},
        {"north", SALT_PANS_6},         {"north", SALT_SPUR},         {"take homing", SALT_SPUR},
        {"south", SALT_PANS_6},         {"down", SALT_CROSSING_FAR},
    };
    for (const auto& [line, place] : out)
        EXPECT_EQ(go(line), place) << line;
    EXPECT_EQ(value[ORACLE_RUNE], ORACLE_RUNE_ANSWERED);
    EXPECT_EQ(location[HOMING_STONE], CARRIED);

    // Thrown from the far side the stone goes home; back over with nothing,
    // as the walker went.
    EXPECT_EQ(go("throw homing"), SALT_CROSSING_FAR);
    EXPECT_EQ(location[HOMING_STONE], DRIFT_BORDER_2);
    EXPECT_EQ(go("cross"), SALT_CROSSING_NEAR);
    EXPECT_EQ(value[QUESTION], Q_NONE);
    // Just come over, BACK is the crossing, either way.
    EXPECT_EQ(go("back"), SALT_CROSSING_FAR);
    EXPECT_EQ(go("back"), SALT_CROSSING_NEAR);
    EXPECT_EQ(go("southwest"), SALT_PANS_3);
}

} // namespace
