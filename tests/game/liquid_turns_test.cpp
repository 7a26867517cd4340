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
        value[CONTAINER119] = 2;
        put(LAMP, CARRIED);
        value[LAMP] = 0;
        value[LAMP_POWER] = 200;
        value[LIQUID120] = 0;
    }
};

} // namespace

TEST_F(LiquidTurnsTest, FillDrinkPourLightDouseAndSpeak)
{
    input_lines({"fill jug", "drink", "pour water", "light lamp", "douse lamp", "ombrelu"});

    whole_turn();
    EXPECT_EQ(value[CONTAINER119], 3);
    EXPECT_TRUE(said(VESSEL_FILLS));
    whole_turn();
    EXPECT_TRUE(said(DRINK_AT_SOURCE)); // from the stream, not the jug
    EXPECT_EQ(value[CONTAINER119], 3);
    whole_turn();
    EXPECT_EQ(value[CONTAINER119], 2);
    EXPECT_TRUE(said(CONTAINER_NOW_EMPTY));
    whole_turn();
    EXPECT_EQ(value[LAMP], 1);
    EXPECT_TRUE(said(LAMP_SWITCHED));
    whole_turn();
    EXPECT_EQ(value[LAMP], 0);
    EXPECT_TRUE(said(LAMP_SWITCHED));
    whole_turn();
    EXPECT_TRUE(said(NOTHING_HAPPENS));
}
