// Whole turns from the Black Mere's shaft to the Henge: up the great bellweed
// to the Sand Hollow, over the knife-edge with the crystal needle pointing
// west for the silk harness on the throne, and back; then the sloth's
// skystone struck with the harness carried, taken up, laid down at the Old
// Wall and readied, and the flight over the Sky Road to the Henge. Typed
// lines read by REPEAT, through the parser, the dispatch and the handlers.
#include "verb_test.h"

namespace {

class ThroneAndFlightWalk : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        put(LAMP, CARRIED);
        value[LAMP] = 1;
        put(BAND, OFFSTAGE);
    }
};

TEST_F(ThroneAndFlightWalk, OverTheKnifeEdgeForTheHarnessAndBack)
{
    value[GREAT_BELLWEED] = GREAT_BELLWEED_FLOOR_BROKEN;
    put(POINTER, CARRIED);
    value[POINTER] = POINTER_WEST;
    playing_at(BELLWEED_SHAFT);
    // The first crossing, the harness not yet seen, asks; yes presses on.
    walk({{"climb", BLACK_MERE_13}, {"look throne", BLACK_MERE_13}, {"north", BLACK_MERE_13},
          {"yes", THRONE_ROOM}, {"take harness", THRONE_ROOM}, {"south", BLACK_MERE_13}});
    EXPECT_TRUE(carried(HARNESS));
    EXPECT_TRUE(carried(POINTER));
    // Once it has been seen the needle takes the walker over without asking;
    // pointing west it lets the walker back south too.
    walk({{"north", THRONE_ROOM}, {"south", BLACK_MERE_13}, {"up", BLACK_MERE_15}, {"east", OLD_WALL}});
}

TEST_F(ThroneAndFlightWalk, TheStruckSkystoneFliesFromTheOldWallToTheHenge)
{
    put(HARNESS, CARRIED);
    playing_at(SLOTH_CAVE);
    walk({{"attack sloth", SLOTH_CAVE}, {"yes", SLOTH_CAVE}, {"hit skystone", SLOTH_CAVE}, {"sit", SLOTH_CAVE},
          {"take skystone", SLOTH_CAVE}});
    ASSERT_TRUE(carried(TELEPORTER));
    EXPECT_TRUE(bitest(TELEPORTER, EVENT_MARK));

    playing_at(OLD_WALL);
    walk({{"drop skystone", OLD_WALL}, {"land", OLD_WALL}, {"yssendar", OLD_WALL}});
    EXPECT_EQ(value[TELEPORTER], TELEPORTER_READY);
    walk({{"fly", OLD_WALL}, {"yes", TRANSIT_PLACE}, {"look", TRANSIT_PLACE}, {"look", TRANSIT_PLACE},
          {"look", TRANSIT_PLACE}, {"look", HENGE}});
    EXPECT_EQ(location[TELEPORTER], HENGE);
}

} // namespace
