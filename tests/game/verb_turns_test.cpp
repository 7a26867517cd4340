// A few whole turns of the object and motion verbs, read and run by REPEAT
// as the player types them.
#include "verb_test.h"

namespace {

class VerbTurnsTest : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(DEPOSIT_PLACE);
    }
    void turn() { whole_turn(); }
};

} // namespace

TEST_F(VerbTurnsTest, TakeListDropWithRWearRemoveGoOutAndBack)
{
    put(LAMP, DEPOSIT_PLACE);
    put(SILVER_MAIL, DEPOSIT_PLACE);
    bitmod(FLAG_SET, SILVER_MAIL, PORTABLE);
    input_lines({"take lantern", "i", "r lantern", "take mail", "wear mail", "remove mail", "out",
                 "back"});

    turn();
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_TRUE(said(VERB_DONE));
    turn();
    EXPECT_TRUE(said(YOU_ARE_CARRYING));
    EXPECT_TRUE(said(LAMP));
    turn();
    EXPECT_EQ(location[LAMP], DEPOSIT_PLACE);
    EXPECT_STREQ(arg1_word, "drop");
    turn();
    EXPECT_EQ(location[SILVER_MAIL], CARRIED);
    turn();
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
    EXPECT_TRUE(said(MAIL_SLIPS_ON));
    turn();
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_HELD);
    EXPECT_TRUE(said(DONE));
    turn();
    EXPECT_EQ(value[HERE], START_PLACE);
    turn();
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(value[THERE], START_PLACE);
}
