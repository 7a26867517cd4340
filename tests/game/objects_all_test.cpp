// The checks before TAKE ALL and DROP ALL: an except list that cannot be
// kept refuses the whole command, and nothing to do is said at once.
#include "draws.h"
#include "harness.h"

namespace {

constexpr int A_GEM = SAPPHIRE;     // a portable treasure
constexpr int A_TOOL = DRIED_MEAT;  // portable, no treasure
constexpr int A_HEAVY = DOOR;       // not portable
constexpr int A_COAT = SILVER_MAIL; // wearable


class AllTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        fresh();
    }
    // A new game at the start place with every object out of the way.
    void fresh()
    {
        new_game();
        playing_at(START_PLACE);
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            put(o, LIMBO);
        except_count = 0;
        ASSERT_TRUE(all_of({bitest(A_GEM, PORTABLE), bitest(A_GEM, TREASURE), bitest(A_TOOL, PORTABLE),
                            !bitest(A_TOOL, TREASURE), !bitest(A_HEAVY, PORTABLE), bitest(A_COAT, PORTABLE)}));
    }
    void TearDown() override
    {
        except_count = 0;
        GameTest::TearDown();
    }
    void leave_out(int o) { except[except_count++] = o; }
    // The locations of every object, to show that a refusal moves nothing.
    std::vector<int> where_all() const { return {location, location + LAST_OBJECT + 1}; }
};

} // namespace

TEST_F(AllTest, NothingToDoIsSaidByTheCommandAndItsExceptions)
{
    struct Case {
        const char* what;
        int verb;
        int word;        // ALL or TREASURES
        int here_object; // lying here (0: none)
        int held_object; // carried (0: none)
        int left_out;    // excepted (0: none)
        int text;        // said, or 0 when the iteration may start
        int variant;
    };
    const Case cases[] = {
        {"nothing here", TAKE, ALL, 0, 0, 0, NOTHING_TO_TAKE, 0},
        {"nothing carried", DROP, ALL, 0, 0, 0, NOTHING_TO_TAKE, 1},
        {"down with nothing carried", DIR10, ALL, 0, 0, 0, NOTHING_TO_TAKE, 1},
        {"only the excepted here", TAKE, ALL, A_TOOL, 0, A_TOOL, ONLY_EXCEPTED, 0},
        {"only the excepted carried", DROP, ALL, 0, A_TOOL, A_TOOL, ONLY_EXCEPTED, 1},
        {"no treasure here", TAKE, TREASURES, A_TOOL, 0, 0, NO_TREASURES_TO_TAKE, 0},
        {"no treasure carried", DROP, TREASURES, 0, A_TOOL, 0, NO_TREASURES_TO_TAKE, 1},
        {"only an excepted treasure", TAKE, TREASURES, A_GEM, 0, A_GEM, ONLY_EXCEPTED_TREASURES, 0},
        {"only a heavy thing here", TAKE, ALL, A_HEAVY, 0, 0, NOTHING_TO_TAKE, 0},
        {"something to take", TAKE, ALL, A_TOOL, 0, 0, 0, 0},
        {"something to drop", DROP, ALL, 0, A_TOOL, 0, 0, 0},
        {"a treasure to take", TAKE, TREASURES, A_GEM, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        fresh();
        if (c.here_object)
            put(c.here_object, START_PLACE);
        if (c.held_object)
            put(c.held_object, CARRIED);
        if (c.left_out)
            leave_out(c.left_out);
        command(c.verb, c.word);
        const auto before = where_all();
        run(p291());
        EXPECT_EQ(where_all(), before) << c.what;
        if (c.text == 0) {
            EXPECT_FALSE(ended()) << c.what;
            EXPECT_TRUE(saids.empty()) << c.what;
        } else {
            ASSERT_EQ(said_refnos(), std::vector<int>{c.text}) << c.what;
            EXPECT_EQ(last_said().qualifier, c.variant) << c.what;
            EXPECT_TRUE(ended()) << c.what;
        }
    }
}

TEST_F(AllTest, AnExceptionThatCannotBeKeptRefusesTheWholeCommand)
{
    // A take that leaves out something carried, or something not here.
    put(A_TOOL, START_PLACE);
    put(A_GEM, CARRIED);
    leave_out(A_GEM);
    command(TAKE, ALL);
    run(p291());
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_HAVE});
    EXPECT_EQ(last_said().qualifier, A_GEM);

    fresh();
    put(A_TOOL, START_PLACE);
    leave_out(A_GEM);
    command(TAKE, ALL);
    run(p291());
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    EXPECT_EQ(draw_count(), 0);

    // A drop that leaves out a heavy thing: no draw at all.
    fresh();
    put(A_TOOL, CARRIED);
    put(A_HEAVY, START_PLACE);
    leave_out(A_HEAVY);
    command(DROP, ALL);
    run(p291());
    EXPECT_EQ(said_refnos(), (std::vector<int>{EXCEPT_NOT_CARRIED, NOT_YOURS_TO_DROP}));
    EXPECT_EQ(last_said().qualifier, A_HEAVY);
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(location[A_TOOL], CARRIED);
}

TEST_F(AllTest, DroppingAllExceptAPortableThingNotCarriedDrawsItsReply)
{
    for (int draw : {CHANCE_HOLDS, CHANCE_FAILS}) {
        fresh();
        put(A_TOOL, CARRIED);
        put(A_GEM, START_PLACE);
        leave_out(A_GEM);
        command(DROP, ALL);
        rseed = seed_giving({{100, draw}});
        run(p291());
        EXPECT_EQ(draw_count(), 1);
        EXPECT_EQ(saids.front().refno, EXCEPT_NOT_CARRIED);
        if (draw == CHANCE_HOLDS) {
            EXPECT_EQ(said_refnos(), (std::vector<int>{EXCEPT_NOT_CARRIED, DONT_HAVE_IT}));
            EXPECT_EQ(last_said().qualifier, A_GEM);
        } else {
            // The refusal of an object that is not held names it.
            EXPECT_EQ(saids.size(), 2u);
            EXPECT_EQ(last_said().qualifier, A_GEM);
        }
        EXPECT_TRUE(ended());
        EXPECT_EQ(location[A_TOOL], CARRIED);
    }
}

TEST_F(AllTest, WornThingsAreNotDroppedWithAll)
{
    bitmod(FLAG_SET, A_COAT, WEARABLE);
    put(A_COAT, CARRIED);
    value[A_COAT] = 2;
    command(DROP, ALL);
    run(p291());
    EXPECT_EQ(said_refnos(), std::vector<int>{ALL_WORN});

    // DOWN ALL does not set them apart; the second check does.
    fresh();
    bitmod(FLAG_SET, A_COAT, WEARABLE);
    put(A_COAT, CARRIED);
    value[A_COAT] = 2;
    command(DIR10, ALL);
    run(p291());
    EXPECT_FALSE(ended());
    run(p234(num(0)));
    EXPECT_EQ(said_refnos(), std::vector<int>{ALL_WORN});
    EXPECT_EQ(location[A_COAT], CARRIED);

    // Anything carried unworn lets the drop go on.
    fresh();
    bitmod(FLAG_SET, A_COAT, WEARABLE);
    put(A_COAT, CARRIED);
    value[A_COAT] = 2;
    put(A_TOOL, CARRIED);
    command(DIR10, ALL);
    run(p234(num(0)));
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());

    // With treasures only the worn treasures count; none carried says so.
    fresh();
    put(A_TOOL, CARRIED);
    command(DIR10, TREASURES);
    run(p234(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_TREASURES_TO_TAKE});
    EXPECT_EQ(last_said().qualifier, 1);
}
