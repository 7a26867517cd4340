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
    value[POINTER] = POINTER_WEST; // west, and its neighbours northwest and southwest
    at_fixture(HOLLOW_WAY); // listed under west first
    EXPECT_EQ(value[MOVE_DIR], DIR7);
    EXPECT_EQ(typeword(MOVE_DIR), REF);
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(last_said().qualifier, DIR7);
    EXPECT_EQ(value[HERE], START_PLACE);

    value[POINTER] = POINTER_EAST; // east: west passes
    at_fixture(HOLLOW_WAY);
    EXPECT_EQ(value[HERE], HOLLOW_WAY);
}

TEST_F(PlaceFrame, AnAimThatMatchesNothingKeepsMoveDir)
{
    put(POINTER, CARRIED);
    value[POINTER] = POINTER_NORTH;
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

// A place in the mountain's forms: a look that goes on as a lone LOOK, a
// guarded reply, a reply with a text first, exits with their own texts and
// guards, and the gate with a term of its own.
int fixture_mountain()
{
    if (looking())
        return look({
            as_lone_look({HEATH_GATE, FORD}),
            when(value[HERE] == CROSSING, reply({FORD}, FORD_LIES_SOUTH)),
            preceded(says(NO_GOOD), reply_with({STREAM}, BROOK_RUNS, DIR5)),
        });
    if (gate_or(all_of({named(TAKE), named(GORSE)}))) {
        CALL(exits({
            {HEATH_GATE, {DIR7}, WAY_TO},
            exit_if(value[POINTER] == POINTER_NORTH, {CROSSING, {DIR5}}, says_with(CANT_GO_THAT_WAY, DIR5)),
            exit_if(0, {CLIFF_FOOT, {DIR8}}),
            {HOLLOW_WAY, {DIR8, GORSE}},
        }));
    }
    return 0;
}

TEST_F(PlaceFrame, LookRepliesGoOnAsALoneLookOrAnswerByGuardAndSecondText)
{
    next(LOOK, HEATH_GATE); // STATUS := 1, nothing said: LOOK describes the place
    run(fixture_mountain());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);

    next(LOOK, FORD); // the guard does not hold here: still a lone LOOK
    run(fixture_mountain());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[STATUS], 1);

    playing_at(CROSSING);
    next(LOOK, FORD); // the guard holds: the reply after the lone look answers
    run(fixture_mountain());
    EXPECT_EQ(said_refnos(), std::vector<int>{FORD_LIES_SOUTH});
    EXPECT_EQ(value[STATUS], 1);

    next(LOOK, STREAM);
    run(fixture_mountain());
    ASSERT_EQ(saids.size(), 2u);
    EXPECT_EQ(saids[0].refno, NO_GOOD);
    EXPECT_EQ(saids[0].flags, 0);
    EXPECT_EQ(saids[1].refno, BROOK_RUNS);
    EXPECT_EQ(saids[1].flags, SAY_END_KEEP);
    EXPECT_EQ(saids[1].qualifier, DIR5);
    EXPECT_TRUE(ended());
}

TEST_F(PlaceFrame, ExitsWithTheirOwnTextsAndGuards)
{
    struct Case {
        int pointer;
        int arg1, arg2;
        int lands;   // where the player is afterwards
        int said;    // the one text said, or 0
    };
    const Case cases[] = {
        {0, DIR7, NO_WORD, HEATH_GATE, WAY_TO},            // the entry's own text
        {0, DIR5, NO_WORD, START_PLACE, CANT_GO_THAT_WAY}, // shut: its refusal
        {1, DIR5, NO_WORD, CROSSING, 0},                   // open
        {0, DIR8, NO_WORD, HOLLOW_WAY, 0},                 // shut without a refusal: passed over
        {0, TAKE, GORSE, HOLLOW_WAY, 0},                   // the gate's own term
        {0, TAKE, DIR8, START_PLACE, 0},                   // two words: the gate shut
    };
    for (const Case& c : cases) {
        playing_at(START_PLACE);
        value[POINTER] = c.pointer;
        next(c.arg1, c.arg2);
        run(fixture_mountain());
        EXPECT_EQ(value[HERE], c.lands) << c.arg1 << " " << c.arg2;
        EXPECT_EQ(said_refnos(), c.said ? std::vector<int>{c.said} : std::vector<int>{}) << c.arg1;
        EXPECT_EQ(ended(), c.lands != START_PLACE || c.said != 0) << c.arg1;
    }
    EXPECT_EQ(value[STATUS], 2); // the gate's term left STATUS as it was
}

// A family of rows: exits in order, a passage, a call before, refused words.
int before_calls = 0;
int count_call()
{
    ++before_calls;
    return 0;
}

constexpr Row<2> ROWS[] = {
    {HEATH_GATE, 0, {{{CROSSING, {DIR1}}, {CLIFF_FOOT, {DIR1, DIR2}, WAY_TO}}},
     {START_PLACE, DIR5, HOLLOW_WAY, DIR6}, {DIR3, DIR4}},
    {CROSSING, 1, {{{HEATH_GATE, {DIR7}}}}, {}, {DIR1}, count_call},
};

int fixture_row()
{
    const auto& row = row_of(ROWS, value[HERE]);
    if (gate()) {
        CALL(row_before(row));
        CALL(row_exits(row));
        CALL(row_passage(row));
        CALL(row_refusal(row, says_with(CANT_GO_THAT_WAY, row.kind)));
    }
    return 0;
}

TEST_F(PlaceFrame, AFamilyRowRunsItsExitsPassageAndRefusal)
{
    struct Case {
        int place;
        int arg1;
        int lands;
        int said;
    };
    const Case cases[] = {
        {HEATH_GATE, DIR1, CROSSING, 0},   // the first exit holding the word
        {HEATH_GATE, DIR2, CLIFF_FOOT, WAY_TO},
        {HEATH_GATE, DIR4, HEATH_GATE, CANT_GO_THAT_WAY},
        {CROSSING, DIR1, CROSSING, CANT_GO_THAT_WAY},
        {CROSSING, DIR7, HEATH_GATE, 0},
        {CROSSING, DIR8, CROSSING, 0},     // nothing: the turn goes on
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        before_calls = 0;
        next(c.arg1);
        run(fixture_row());
        EXPECT_EQ(value[HERE], c.lands) << c.place << " " << c.arg1;
        EXPECT_EQ(said_refnos(), c.said ? std::vector<int>{c.said} : std::vector<int>{}) << c.arg1;
        EXPECT_EQ(before_calls, c.place == CROSSING ? 1 : 0);
    }
    EXPECT_EQ(row_of(ROWS, CROSSING).kind, 1);
    EXPECT_EQ(row_of(ROWS, HEATH_GATE).passage.word_b, DIR6);
}

TEST_F(PlaceFrame, AQuestionKeepsTheCommandInOneOrder)
{
    next(TAKE, FORD);
    run(ask_keeping(Q_AT_P283, NO_GOOD));
    EXPECT_EQ(value[QUESTION], Q_AT_P283);
    EXPECT_EQ(value[QUESTION_TEXT], NO_GOOD);
    EXPECT_EQ(typeword(QUESTION_TEXT), REF);
    ASSERT_EQ(saids.size(), 1u);
    EXPECT_EQ(saids[0].refno, QUESTION_TEXT);
    EXPECT_EQ(saids[0].flags, SAY_END_VARIABLE);
    EXPECT_TRUE(ended());
}

TEST_F(PlaceFrame, PointerCasesAnswerByTheCarriedPointersState)
{
    auto step = [] {
        return pointer_cases({
            {{6, 8}, says_with(WAY_TO, DIR9), says_with(SOMETHING_STOPS_YOU, DIR7)},
            {{2, 2}, {}, says(NO_GOOD), CROSSING},
        });
    };
    value[POINTER] = POINTER_WEST; // not carried: nothing
    next(DIR9);
    run(step());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());

    put(POINTER, CARRIED);
    next(DIR9);
    run(step());
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_TO, SOMETHING_STOPS_YOU}));
    EXPECT_TRUE(ended());

    value[POINTER] = POINTER_NORTHEAST;
    next(DIR9);
    run(step());
    EXPECT_EQ(value[HERE], CROSSING);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_GOOD});

    value[POINTER] = POINTER_SOUTHEAST; // no case holds: the way is the walker's
    next(DIR9);
    run(step());
    EXPECT_FALSE(ended());
}

TEST_F(PlaceFrame, ALoopLeavesItsVariableWhereTheGamesLoopsDo)
{
    next(LOOK);
    run(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int) { return 0; }));
    EXPECT_EQ(value[OBJ_LOOP], LAST_OBJECT + 1);
    EXPECT_EQ(typeword(OBJ_LOOP), REF);

    run(loop_over(OBJ_LOOP, ALL_OBJECTS, [](int o) { return o == LAMP ? 1 : 0; }));
    EXPECT_EQ(value[OBJ_LOOP], LAMP);
    EXPECT_FALSE(ended());

    run(loop_over(PLACE_LOOP, {HEATH_GATE, CLIFF_FOOT}, [](int p) {
        return p == CROSSING ? say_end(NO_GOOD) : 0;
    }));
    EXPECT_EQ(value[PLACE_LOOP], CROSSING);
    EXPECT_TRUE(ended());
}

TEST_F(PlaceFrame, ADeathGoesToLimboThenRunsItsProcedure)
{
    next(DIR5);
    run(dies_after(NO_GOOD, p154));
    EXPECT_EQ(saids.at(0).refno, NO_GOOD);
    EXPECT_EQ(value[THERE], START_PLACE);
    EXPECT_TRUE(ended());
}

TEST(PlaceFrameWords, AWordListEndsAtItsFirstUnusedSlot)
{
    constexpr Words none = {};
    constexpr Words three = {DIR1, DIR2, DIR3};
    constexpr Words full = {DIR1, DIR2, DIR3, DIR4,  DIR5,  DIR6, DIR7, DIR8, DIR9,
                            DIR10, ENTER, GO,   BACK, FORD, STREAM, OUT,  LOOK};
    static_assert(none.size() == 0);
    static_assert(three.size() == 3);
    static_assert(full.size() == MAX_WORDS);
}

} // namespace
