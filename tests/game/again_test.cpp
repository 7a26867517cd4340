// AGAIN through the real parser: "r" before an object drops it; any other
// second word is refused; AGAIN alone repeats.
#include "verb_test.h"

#include <cstring>

namespace {

class AgainTest : public VerbTurnTest {
protected:
    void turn() { read_and_dispatch(); }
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

TEST_F(AgainTest, ARefusalDoesNotSwallowTheNextLine)
{
    // The line before holds an AGAIN of its own, so the repetition finds
    // nothing to repeat on it; the next line must wait for the next turn.
    put(LAMP, CARRIED);
    input_lines({"r lamp", "r north", "i"});
    turn();
    put(LAMP, CARRIED);
    turn();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
    turn();
    EXPECT_TRUE(said(YOU_ARE_CARRYING));
}
