// The forms place handlers are written in, on a handler and a maze family of
// the tests' own, at places of the start area.
#include "draws.h"
#include "harness.h"
#include "places/frame.h"

namespace {

// A small place in the frame's shape: a look block, a chance act, a gate, a
// start-again entry, a pointer check, exits and scenery, and a landing.
int fixture_place()
{
    if (looking())
        return look({
            reply({FORD}, FORD_LIES_SOUTH),
            reply_with({STREAM}, BROOK_RUNS, DIR5),
            reply_naming({HEATH_GATE}, WAY_TO, HEATH_GATE),
        });
    if (all_of({anyof(GORSE, -1), chance(50)}))
        return say_end(NO_GOOD);
    if (gate()) {
        CALL(start_again_exits({{LOST_HUB, {CROSSING}}}));
        if (carried(POINTER)) {
            aim_first({
                {{HEATH_GATE, HOLLOW_WAY}, DIR7},
                {{HOLLOW_WAY}, DIR8},
            });
            CALL(pointer_check());
        }
        CALL(exits({
            {HEATH_GATE, {DIR7, HEATH_GATE}},
            {CROSSING, {DIR5, CROSSING, DIR7}},
            {HOLLOW_WAY, {DIR8, HOLLOW_WAY}},
        }));
        if (anyof(DIR2, -1))
            return say_end(CANT_GO_THAT_WAY);
    }
    scenery({FORD, WALLS});
    throw_lands(CROSSING, BROOK_RUNS);
    return 0;
}

// The look block of a place that goes on after it.
int fixture_going_on()
{
    if (looking())
        CALL(look_and_go_on({reply({FORD}, FORD_LIES_SOUTH)}));
    if (gate())
        CALL(exits({{CROSSING, {DIR5}}}));
    scenery({WALLS});
    return 0;
}

class PlaceFrame : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
        playing_at(START_PLACE);
    }
    // A command as the dispatch hands it on: no scenery marked yet.
    void next(int arg1, int arg2 = NO_WORD)
    {
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, QUESTION, SCENERY);
    }
    void at_fixture(int arg1, int arg2 = NO_WORD)
    {
        next(arg1, arg2);
        run(fixture_place());
    }
    bool scenery_marked() const { return bitest(QUESTION, SCENERY) != 0; }
};

TEST_F(PlaceFrame, TheFirstExitWhoseWordsTheCommandHoldsIsTaken)
{
    at_fixture(DIR7); // listed for the Heath Gate and, later, the Crossing
    EXPECT_EQ(value[HERE], HEATH_GATE);
    EXPECT_EQ(value[THERE], START_PLACE);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(saids.empty());

    playing_at(START_PLACE);
    at_fixture(GO, CROSSING); // the last word of an entry counts too
    EXPECT_EQ(value[HERE], CROSSING);
}

TEST_F(PlaceFrame, TwoWordsWithoutGoShutTheGate)
{
    at_fixture(TAKE, DIR7);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_FALSE(ended());
    at_fixture(GO, DIR7);
    EXPECT_EQ(value[HERE], HEATH_GATE);
}

TEST_F(PlaceFrame, AWayThatLeadsNowhereIsRefusedAfterTheExits)
{
    at_fixture(DIR2);
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_TRUE(ended());
}

TEST_F(PlaceFrame, LookRepliesInTheirForms)
{
    struct Case {
        int word;
        int text;
        int flags;
        int qualifier;
    };
    const Case cases[] = {
        {FORD, FORD_LIES_SOUTH, SAY_END_TURN, 0},
        {STREAM, BROOK_RUNS, SAY_END_KEEP, DIR5},
        {HEATH_GATE, WAY_TO, SAY_END_NAMING, HEATH_GATE},
    };
    for (const Case& c : cases) {
        at_fixture(LOOK, c.word);
        ASSERT_EQ(saids.size(), 1u) << c.word;
        EXPECT_EQ(saids[0].refno, c.text);
        EXPECT_EQ(saids[0].flags, c.flags);
        EXPECT_EQ(saids[0].qualifier, c.qualifier);
        EXPECT_TRUE(ended());
    }
}

TEST_F(PlaceFrame, AnUnansweredLookReturnsWithNoSceneryAndNoMove)
{
    at_fixture(LOOK, WALLS); // a scenery word without a look reply
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(scenery_marked());
    EXPECT_EQ(value[THROW_PLACE], 0); // the landing step was not reached

    at_fixture(LOOK, DIR7); // nor does LOOK reach the exits
    EXPECT_EQ(value[HERE], START_PLACE);
}

TEST_F(PlaceFrame, ALookBlockThatGoesOnReachesTheStepsAfterIt)
{
    next(LOOK, WALLS);
    run(fixture_going_on());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(scenery_marked());

    next(LOOK, FORD);
    run(fixture_going_on());
    EXPECT_EQ(said_refnos(), std::vector<int>{FORD_LIES_SOUTH});
    EXPECT_FALSE(scenery_marked());
}

TEST_F(PlaceFrame, AChanceTermDrawsEvenAfterAFalseTerm)
{
    at_fixture(DIR5); // no gorse: the chance is drawn all the same
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(value[HERE], CROSSING);

    playing_at(START_PLACE);
    rseed = seed_giving({{100, CHANCE_HOLDS}});
    at_fixture(GORSE);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_GOOD});
}

TEST_F(PlaceFrame, SceneryAndLandingHoldForACommandThatGoesOn)
{
    at_fixture(TAKE, FORD);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(scenery_marked());
    EXPECT_EQ(value[THROW_PLACE], CROSSING);
    EXPECT_EQ(typeword(THROW_PLACE), REF);
    EXPECT_EQ(value[THROW_TEXT], BROOK_RUNS);
    EXPECT_EQ(typeword(THROW_TEXT), REF);

    at_fixture(TAKE, GORSE);
    EXPECT_FALSE(scenery_marked());
}

TEST_F(PlaceFrame, StartAgainEntriesComeFirstAndOnlyInTheSecondStart)
{
    at_fixture(CROSSING);
    EXPECT_EQ(value[HERE], CROSSING);
    EXPECT_TRUE(saids.empty());

    playing_at(START_PLACE);
    value[PHASE] = PH_START_AGAIN;
    at_fixture(CROSSING);
    EXPECT_EQ(value[HERE], LOST_HUB);
    EXPECT_EQ(said_refnos(), std::vector<int>{TURNED_ABOUT});
}

TEST_F(PlaceFrame, ThePointerCheckUsesTheFirstMatchingAim)
{
    put(POINTER, CARRIED);
    value[POINTER] = 7; // west, and its neighbours northwest and southwest
    at_fixture(HOLLOW_WAY); // listed under west first
    EXPECT_EQ(value[MOVE_DIR], DIR7);
    EXPECT_EQ(typeword(MOVE_DIR), REF);
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(last_said().qualifier, DIR7);
    EXPECT_EQ(value[HERE], START_PLACE);

    value[POINTER] = 3; // east: west passes
    at_fixture(HOLLOW_WAY);
    EXPECT_EQ(value[HERE], HOLLOW_WAY);
}

TEST_F(PlaceFrame, AnAimThatMatchesNothingKeepsMoveDir)
{
    put(POINTER, CARRIED);
    value[POINTER] = 1;
    command(DIR5);
    let_ref(MOVE_DIR, DIR5); // as the dispatch leaves a compass word
    run(fixture_place());
    EXPECT_EQ(value[MOVE_DIR], DIR5);
    EXPECT_EQ(value[HERE], CROSSING);
}

// A family of three cells on the fixture's places.
constexpr std::array<int, 3> COLUMNS = {DIR1, DIR3, OUT};
constexpr Cell<3> CELLS[] = {
    {HEATH_GATE, {CROSSING, 0, START_PLACE}},
    {CROSSING, {HEATH_GATE, CROSSING, 0}},
    {CLIFF_FOOT, {0, 0, CROSSING}},
};

int fixture_cell() { return cell_exits_if_gate(COLUMNS, cell_of(CELLS, value[HERE])); }

TEST_F(PlaceFrame, AFamilyCellRunsItsOwnRow)
{
    struct Case {
        int place;
        int arg1, arg2;
        int lands; // 0: no move, the turn goes on
    };
    const Case cases[] = {
        {HEATH_GATE, DIR1, NO_WORD, CROSSING},
        {HEATH_GATE, GO, OUT, START_PLACE},
        {HEATH_GATE, DIR3, NO_WORD, 0},   // a dash in the table
        {CROSSING, DIR3, NO_WORD, CROSSING}, // onto itself: still a move
        {CROSSING, TAKE, DIR1, 0},        // two words without GO
        {CLIFF_FOOT, OUT, NO_WORD, CROSSING},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        value[THERE] = START_PLACE;
        command(c.arg1, c.arg2);
        run(fixture_cell());
        EXPECT_EQ(value[HERE], c.lands ? c.lands : c.place) << c.place << " " << c.arg1;
        EXPECT_EQ(ended(), c.lands != 0) << c.place << " " << c.arg1;
        if (c.lands) {
            EXPECT_EQ(value[THERE], c.place);
        }
    }
}

TEST(PlaceFrameWords, AWordListEndsAtItsFirstUnusedSlot)
{
    constexpr Words none = {};
    constexpr Words three = {DIR1, DIR2, DIR3};
    constexpr Words full = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10, ENTER, GO};
    static_assert(none.size() == 0);
    static_assert(three.size() == 3);
    static_assert(full.size() == MAX_WORDS);
}

} // namespace
