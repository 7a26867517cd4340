// Whole turns of the liquid, lamp and spoken verbs, read and run by REPEAT
// as the player types them.
#include "verb_test.h"

namespace {

class LiquidTurnsTest : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(START_PLACE);
        put(CONTAINER119, CARRIED);
        value[CONTAINER119] = VESSEL_EMPTY;
        put(LAMP, CARRIED);
        value[LAMP] = LAMP_DARK;
        value[LAMP_POWER] = 200;
        value[LIQUID120] = 0;
    }
};

} // namespace

TEST_F(LiquidTurnsTest, FillDrinkPourLightDouseAndSpeak)
{
    input_lines({"fill jug", "drink", "pour water", "light lamp", "douse lamp", "ombrelu"});

    whole_turn();
    EXPECT_EQ(value[CONTAINER119], VESSEL_WATER);
    EXPECT_TRUE(said(VESSEL_FILLS));
    whole_turn();
    EXPECT_TRUE(said(DRINK_AT_SOURCE)); // from the stream, not the jug
    EXPECT_EQ(value[CONTAINER119], VESSEL_WATER);
    whole_turn();
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_TRUE(said(CONTAINER_NOW_EMPTY));
    whole_turn();
    EXPECT_EQ(value[LAMP], LAMP_LIT);
    EXPECT_TRUE(said(LAMP_SWITCHED));
    whole_turn();
    EXPECT_EQ(value[LAMP], LAMP_DARK);
    EXPECT_TRUE(said(LAMP_SWITCHED));
    whole_turn();
    EXPECT_TRUE(said(NOTHING_HAPPENS));
}
