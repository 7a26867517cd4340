// AGAIN through the real parser: "r" before an object drops it; any other
// second word is refused; AGAIN alone repeats.
#include "verb_test.h"

#include <cstring>

namespace {

class AgainTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStdout();
        GameTest::TearDown();
    }
    // One turn, from the reading of a command on.
    void turn()
    {
        loop = 0;
        forget();
        run(p6());
        if (!loop)
            run(p7());
    }
};

} // namespace

TEST_F(AgainTest, RBeforeAnObjectDropsIt)
{
    put(LAMP, CARRIED);
    input_lines({"r lamp"});
    turn();
    EXPECT_EQ(location[LAMP], START_PLACE);
    ASSERT_TRUE(said(VERB_DONE));
    // The acknowledgement names the verb as DROP.
    EXPECT_STREQ(arg1_word, "drop");
    EXPECT_EQ(value[ARG1], DROP);
}

TEST_F(AgainTest, RBeforeAnAbbreviatedObjectDropsIt)
{
    put(LAMP, CARRIED);
    bitmod(FLAG_SET, LAMP, SEEN);
    input_lines({"r lant"});
    turn();
    EXPECT_EQ(location[LAMP], START_PLACE);
}

TEST_F(AgainTest, AnyOtherSecondWordIsRefusedAndNothingElseHappens)
{
    for (const char* line : {"r north", "again lamp"}) {
        put(LAMP, CARRIED);
        // The repetition the parser still prepares takes the line before.
        input_lines({"i", line});
        turn();
        turn();
        EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING})) << line;
        EXPECT_EQ(last_said().qualifier, ARG2) << line;
        EXPECT_EQ(location[LAMP], CARRIED) << line;
        EXPECT_TRUE(ended()) << line;
    }
}

TEST_F(AgainTest, AgainAloneRepeatsTheSentenceBefore)
{
    put(LAMP, CARRIED);
    input_lines({"i", "again"});
    turn();
    ASSERT_TRUE(said(YOU_ARE_CARRYING));
    turn();
    EXPECT_EQ(value[ARG1], INVENTORY);
    EXPECT_TRUE(said(YOU_ARE_CARRYING));
}
