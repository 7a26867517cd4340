// Whole turns of the opening and puzzle verbs: typed lines read by REPEAT,
// through the parser, the dispatch and the handlers, as a player plays them.
#include "verb_test.h"

namespace {

using Texts = std::vector<int>;

class PuzzleTurnsTest : public VerbTurnTest {
protected:
    Texts turn()
    {
        whole_turn();
        return said_refnos();
    }
};

} // namespace

TEST_F(PuzzleTurnsTest, OpenAndCloseTheChestAndTheCageThenThinkAndWave)
{
    playing_at(CHEST_ROOM);
    put(CHEST, CHEST_ROOM);
    put(CAGE, CARRIED);
    put(FORK, CARRIED);
    input_lines({"open chest", "open chest", "close chest", "close chest", "open cage", "close cage", "think",
                 "wave fork"});

    EXPECT_EQ(turn(), (Texts{CHEST_OPENED}));
    EXPECT_EQ(value[CHEST], CHEST_AJAR);
    EXPECT_EQ(turn(), (Texts{ALREADY_OPEN}));
    // Closing it on nothing, the look says what stirs inside, in its closing
    // variant this once, and the cat climbs out.
    EXPECT_EQ(turn(), (Texts{SOMETHING_IN_THE_CHEST, ARG2, CAT_CLIMBS_OUT}));
    EXPECT_EQ(saids[0].variant, 1);
    EXPECT_EQ(value[SOMETHING_IN_THE_CHEST], 0) << "later looks say the plain variant";
    EXPECT_EQ(value[CHEST], 2);
    EXPECT_EQ(turn(), (Texts{CHEST_LID_STUCK}));
    EXPECT_EQ(turn(), (Texts{OK_REPLY}));  // the cage has no lid to speak of
    EXPECT_EQ(turn(), (Texts{ACK_TEXT})); // nor one to shut
    EXPECT_EQ(turn(), (Texts{NOTHING_COMES_TO_MIND}));
    EXPECT_EQ(turn(), (Texts{NOTHING_HAPPENS}));
    EXPECT_EQ(value[HERE], CHEST_ROOM);
    EXPECT_EQ(location[CAGE], CARRIED);
    EXPECT_EQ(location[FORK], CARRIED);
}
