// The clause runner: a verb's clauses run in order until one answers.
#include "harness.h"

#include <string>

#include "verbs/clauses.h"

namespace {

// Each clause adds its own name and a space, so one string shows which clauses ran, how often and
// in what order.
std::string trail;

// Returning 0 with loop still 0 is how a clause declines.
int declines()
{
    trail += "declines ";
    return 0;
}
// The return value is again 0; setting loop ends the turn and makes this an answer.
int answers()
{
    trail += "answers ";
    loop = 1;
    return 0;
}
int would_answer_too()
{
    trail += "would-answer ";
    loop = 1;
    return 0;
}
// Stops the list by its result alone, with loop left at 0.
int stops_without_ending()
{
    trail += "stops ";
    return 1;
}

class ClausesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        trail.clear();
        loop = 0;
    }
};

} // namespace

TEST_F(ClausesTest, TheFirstClauseThatEndsTheTurnDecides)
{
    EXPECT_EQ(run_clauses({declines, answers, would_answer_too}), 0);
    EXPECT_EQ(trail, "declines answers ");
}

TEST_F(ClausesTest, ANonZeroResultStopsTheListAsAnAnswerDoes)
{
    EXPECT_EQ(run_clauses({stops_without_ending, answers}), 0);
    EXPECT_EQ(trail, "stops ");
    EXPECT_FALSE(ended());
}

TEST_F(ClausesTest, AllDecliningGivesOne)
{
    // The result 1 means no clause took the command; 0 means one stopped the list.
    EXPECT_EQ(run_clauses({declines, declines}), 1);
    EXPECT_EQ(trail, "declines declines ");
    EXPECT_FALSE(ended());
}

TEST_F(ClausesTest, ADispatcherWhoseClausesAllDeclineLeavesTheCommandToTheDispatch)
{
    // DROP alone with nothing carried: no clause takes it up.
    playing_at(START_PLACE);
    bitmod(FLAG_SET, STATUS, LIGHT);
    command(DROP);
    EXPECT_EQ(procs[DROP](), 1);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
}
