// The Ropewalks, by where they put the walker and what they say: the web's
// ways and the frayed bridges that go once the book has been reached, the
// refusals, jumps and losses of the heights' tail, the looks by kind, the
// scene of the book of riddles and the holding place's way out.
#include <vector>

#include "place_test.h"
#include "verb_test.h"

namespace {

using Ropewalks = PlaceTest;
using Texts = std::vector<int>;

// Every way of the web, the way up to the Cliff Steps and the frayed
// bridges (the book not yet reached) among them; a jump with an exit word
// is a step that way.
TEST_F(Ropewalks, TheWebsWaysLeadWhereTheyShould)
{
    expect_ways({
        {ROPEWALK_1, DIR2, ROPEWALK_3},   {ROPEWALK_1, DIR4, CLIFF_STEP_6}, {ROPEWALK_1, DIR8, ROPEWALK_2},
        {ROPEWALK_2, DIR4, ROPEWALK_1},   {ROPEWALK_3, DIR2, ROPEWALK_4},   {ROPEWALK_3, DIR6, ROPEWALK_1},
        {ROPEWALK_3, DIR8, ROPEWALK_6},   {ROPEWALK_4, DIR2, ROPEWALK_5},   {ROPEWALK_4, DIR6, ROPEWALK_3},
        {ROPEWALK_5, DIR6, ROPEWALK_4},   {ROPEWALK_6, DIR4, ROPEWALK_3},   {ROPEWALK_6, DIR7, ROPEWALK_8},
        {ROPEWALK_6, DIR8, ROPEWALK_7},   {ROPEWALK_7, DIR3, ROPEWALK_5},   {ROPEWALK_7, DIR4, ROPEWALK_6},
        {ROPEWALK_8, DIR1, ROPEWALK_7},   {ROPEWALK_8, DIR5, ROPEWALK_2},   {ROPEWALK_8, DIR6, ROPEWALK_11},
        {ROPEWALK_8, DIR7, ROPEWALK_9},   {ROPEWALK_9, DIR3, ROPEWALK_8},   {ROPEWALK_9, DIR7, ROPEWALK_10},
        {ROPEWALK_10, DIR3, ROPEWALK_9},  {ROPEWALK_11, DIR2, ROPEWALK_8},  {ROPEWALK_11, DIR6, ROPEWALK_12},
        {ROPEWALK_11, DIR7, ROPEWALK_13}, {ROPEWALK_12, DIR3, ROPEWALK_1},  {ROPEWALK_12, DIR8, ROPEWALK_11},
        {ROPEWALK_13, DIR3, ROPEWALK_11}, {ROPEWALK_13, DIR7, ROPEWALK_14}, {ROPEWALK_13, DIR8, ROPEWALK_15},
        {ROPEWALK_14, DIR3, ROPEWALK_13}, {ROPEWALK_14, DIR6, ROPEWALK_12}, {ROPEWALK_15, DIR2, ROPEWALK_16},
        {ROPEWALK_15, DIR4, ROPEWALK_13}, {ROPEWALK_15, DIR6, ROPEWALK_18}, {ROPEWALK_15, DIR8, ROPEWALK_19},
        {ROPEWALK_16, DIR3, ROPEWALK_7},  {ROPEWALK_16, DIR6, ROPEWALK_15}, {ROPEWALK_16, DIR8, ROPEWALK_17},
        {ROPEWALK_17, DIR3, ROPEWALK_5},  {ROPEWALK_17, DIR4, ROPEWALK_16}, {ROPEWALK_17, DIR7, ROPEWALK_20},
        {ROPEWALK_18, DIR2, ROPEWALK_15}, {ROPEWALK_19, DIR4, ROPEWALK_15}, {ROPEWALK_20, DIR3, ROPEWALK_17},
    });
    struct Case {
        int place, arg1, arg2, to;
    };
    const Case cases[] = {
        {ROPEWALK_1, FALL_WORD, DIR2, ROPEWALK_3},
        {ROPEWALK_17, GO, DIR7, ROPEWALK_20},
        {ROPEWALK_20, FALL_WORD, DIR3, ROPEWALK_17},
    };
    for (const Case& c : cases) {
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.to) << where(c.place, c.arg2);
        EXPECT_TRUE(ended()) << where(c.place, c.arg2);
    }
}

// What no way takes: a compass word into the air is refused naming the way
// (with GO, the way typed after it), a jump that is no step says so, up and
// down lead nowhere and go on to the verbs.
TEST_F(Ropewalks, TheTailRefusesTheAir)
{
    struct Case {
        int place, arg1, arg2;
        Texts says;
        int named; // the slot the refusal names, 0: none
    };
    const Case cases[] = {
        {ROPEWALK_1, DIR1, NO_WORD, {STEP_INTO_AIR}, ARG1},
        {ROPEWALK_15, GO, DIR3, {STEP_INTO_AIR}, ARG2},
        {ROPEWALK_20, DIR7, NO_WORD, {STEP_INTO_AIR}, ARG1},
        {ROPEWALK_5, FALL_WORD, NO_WORD, {KEEP_TO_THE_ROPES}, 0},
        {ROPEWALK_5, FALL_WORD, DIR1, {KEEP_TO_THE_ROPES}, 0},
        {ROPEWALK_3, DIR9, NO_WORD, {}, 0},
        {ROPEWALK_14, DIR10, NO_WORD, {}, 0},
    };
    for (const Case& c : cases) {
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.place) << where(c.place, c.arg1);
        EXPECT_EQ(said_refnos(), c.says) << where(c.place, c.arg1);
        EXPECT_EQ(ended(), !c.says.empty()) << where(c.place, c.arg1);
        if (c.named != 0) {
            EXPECT_EQ(saids[0].flags & SAY_NAMING, SAY_NAMING) << where(c.place, c.arg1);
            EXPECT_EQ(saids[0].qualifier, c.named) << where(c.place, c.arg1);
        }
    }
}

// A jump down, inward or towards the Brink kills; the fall is told from the
// far end otherwise than in the web.
TEST_F(Ropewalks, AJumpIntoTheVoidKills)
{
    expect_falls({
        {ROPEWALK_1, DIR10, 1},
        {ROPEWALK_8, ENTER, 1},
        {ROPEWALK_15, BRINK_OF_THE_STEPS, 1},
        {ROPEWALK_18, DIR10, 0},
        {ROPEWALK_19, ENTER, 0},
        {ROPEWALK_20, DIR10, 0},
    });
}

// The frayed bridges lead back only until the walker has stood before the
// book; the first command there takes them from the descriptions too.
TEST_F(Ropewalks, TheFrayedBridgesGoOnceTheBookIsReached)
{
    at(ROPEWALK_20, LOOK);
    EXPECT_EQ(value[ROPEWALK_8], ROPEWALK_8_BRIDGE_GONE);
    EXPECT_EQ(value[ROPEWALK_12], ROPEWALK_12_BRIDGE_GONE);
    bitmod(FLAG_SET, ROPEWALK_20, VISITED);
    for (const WayCase& w : {WayCase{ROPEWALK_8, DIR5, ROPEWALK_8}, WayCase{ROPEWALK_12, DIR3, ROPEWALK_12}}) {
        at(w.place, GO, w.word);
        EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
        EXPECT_EQ(said_refnos(), Texts{STEP_INTO_AIR}) << where(w.place, w.word);
    }
    expect_ways({{ROPEWALK_8, DIR6, ROPEWALK_11}, {ROPEWALK_12, DIR8, ROPEWALK_11}});
}

// Whatever is let go anywhere in the web is lost, at the book too.
TEST_F(Ropewalks, WhatIsLetGoIsLost)
{
    for (int place : {ROPEWALK_2, ROPEWALK_9, ROPEWALK_14, ROPEWALK_20}) {
        at(place, THROW, LAMP);
        EXPECT_EQ(value[THROW_PLACE], LIMBO) << place;
        EXPECT_EQ(value[DROP_PLACE], LIMBO) << place;
        EXPECT_EQ(value[DROP_TEXT], DROPPED_OVER_THE_EDGE) << place;
        EXPECT_EQ(value[THROW_TEXT], THROWN_OVER_THE_EDGE) << place;
    }
}

// The looks and the roped platforms' acts by kind: ropes and handholds on
// the roped platforms only, the light on the slung walks, the cliff on the
// crag shelves, the walls of the nooks and the book's shelf told apart.
TEST_F(Ropewalks, WhatIsAnsweredGoesByKind)
{
    struct Case {
        int place, arg1, arg2;
        Texts says;
    };
    const Case cases[] = {
        {ROPEWALK_1, TAKE, HANDHOLDS, {HANDHOLDS_WORN}},
        {ROPEWALK_7, TAKE, ROPES, {ROPES_PEGGED_FAST}},
        {ROPEWALK_3, TAKE, ROPES, {}},
        {ROPEWALK_8, LOOK, KEYHOLE, {ROPES_AND_PEGS}},
        {ROPEWALK_3, LOOK, LAMP_ON, {GLOW_ON_THE_ROPES}},
        {ROPEWALK_3, LOOK, VOID, {GLOW_FAR_BELOW}},
        {ROPEWALK_3, LAMP_ON, GLOW, {CANT_DO_THAT}},
        {ROPEWALK_14, LOOK, WALLS, {CLIFF_FACE}},
        {ROPEWALK_17, LOOK, GATESTONE, {CRAGS_BELOW}},
        {ROPEWALK_18, LOOK, WALLS, {BRINK_WALLS}},
        {ROPEWALK_20, LOOK, WALLS, {BRINK_WALLS}},
        {ROPEWALK_20, LOOK, VOID, {VOID_OF_AIR}},
        {ROPEWALK_20, KICK, CRAGS, {CANT_DO_THAT}},
    };
    for (const Case& c : cases) {
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), c.says) << where(c.place, c.arg2);
    }
}

// The book's script is scenery, to the look too.
TEST_F(Ropewalks, TheLecternsScriptIsScenery)
{
    for (int verb : {LOOK, READ}) {
        at(ROPEWALK_20, verb, SCRIPT);
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << verb;
        EXPECT_FALSE(ended()) << verb;
    }
}

// The book of riddles: read, then laid hands on, it asks its question, and
// the next command there is the answer. Handled as whole turns, the answer
// words reaching the shelf as any command does.
class RiddleBook : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(ROPEWALK_20);
    }
    Texts turn()
    {
        whole_turn();
        return said_refnos();
    }
    // The book read and laid hands on: its question awaits an answer.
    void asked()
    {
        value[BONUS_STATE] = BONUS_PENALTIES_WAIVED;
        value[RIDDLE_BOOK] = RIDDLE_BOOK_ASKING;
    }
};

TEST_F(RiddleBook, ReadThenTakenItAsks)
{
    input_lines({"take book", "read", "take book", "look", "take book"});
    EXPECT_EQ(turn(), Texts{HANDS_ON_THE_BOOK});
    EXPECT_EQ(saids[0].variant, 0);
    EXPECT_EQ(value[BONUS_STATE], 0) << "nothing changes before it is read";
    EXPECT_EQ(value[RIDDLE_BOOK], 0);

    EXPECT_EQ(turn(), Texts{RIDDLE_BOOK_PAGES});
    EXPECT_EQ(value[BONUS_STATE], BONUS_RIDDLE_READ);

    EXPECT_EQ(turn(), Texts{HANDS_ON_THE_BOOK});
    EXPECT_EQ(saids[0].variant, 1);
    EXPECT_EQ(value[BONUS_STATE], BONUS_PENALTIES_WAIVED);
    EXPECT_EQ(value[RIDDLE_BOOK], RIDDLE_BOOK_ASKING);

    // Anything but an answer is an ordinary command, and the answer is no
    // longer awaited.
    turn();
    EXPECT_TRUE(said(RIDDLE_BOOK)) << "the shelf described, the book lying on it";
    EXPECT_EQ(value[RIDDLE_BOOK], RIDDLE_BOOK_SILENT);
    EXPECT_EQ(value[BONUS_STATE], BONUS_PENALTIES_WAIVED);

    EXPECT_EQ(turn(), Texts{HANDS_ON_THE_BOOK});
    EXPECT_EQ(saids[0].variant, 2) << "asked again";
    EXPECT_EQ(value[RIDDLE_BOOK], RIDDLE_BOOK_ASKING);
    EXPECT_EQ(location[RIDDLE_BOOK], ROPEWALK_20);
}

TEST_F(RiddleBook, TheAnswers)
{
    struct Case {
        const char* line;
        Texts says;
        int bonus;
    };
    const Case cases[] = {
        {"no", {BOOK_HONEST_ANSWER}, BONUS_EARNED},
        {"n", {BOOK_HONEST_ANSWER}, BONUS_EARNED},
        {"north", {BOOK_HONEST_ANSWER}, BONUS_EARNED},
        {"yes", {BOOK_LETS_IT_STAND}, BONUS_PENALTIES_WAIVED},
        {"e", {}, BONUS_PENALTIES_WAIVED},
    };
    for (const Case& c : cases) {
        playing_at(ROPEWALK_20);
        asked();
        input_lines({c.line});
        const Texts said_now = turn();
        if (!c.says.empty()) {
            EXPECT_EQ(said_now, c.says) << c.line;
        }
        EXPECT_EQ(value[BONUS_STATE], c.bonus) << c.line;
        EXPECT_EQ(value[RIDDLE_BOOK], RIDDLE_BOOK_SILENT) << c.line;
    }
    EXPECT_EQ(value[HERE], ROPEWALK_17) << "a way given instead of an answer is walked";
}

// The book lies on a lectern that is one with it and with the rock: the
// lectern, named, is the book.
TEST_F(RiddleBook, TheLecternIsTheBook)
{
    input_lines({"look at lectern", "push lectern"});
    EXPECT_EQ(turn(), Texts{RIDDLE_BOOK_PAGES});
    EXPECT_EQ(turn(), Texts{BOOK_FAST_TO_LECTERN});
}

TEST_F(RiddleBook, OnceAnsweredItHasNoMoreToAsk)
{
    value[BONUS_STATE] = BONUS_EARNED;
    input_lines({"take book"});
    EXPECT_EQ(turn(), Texts{BOOK_HAS_NO_MORE_TO_ASK});
    EXPECT_EQ(value[RIDDLE_BOOK], 0);
}

// A lone READ or OPEN, or a look at the book, reads it; pushed or pulled,
// it is named by the word typed; anything else done to it is scenery.
TEST_F(Ropewalks, TheBookIsReadHoweverItIsAsked)
{
    struct Case {
        int arg1, arg2;
        Texts says;
    };
    const Case cases[] = {
        {READ, NO_WORD, {RIDDLE_BOOK_PAGES}},
        {OPEN, NO_WORD, {RIDDLE_BOOK_PAGES}},
        {OPEN, RIDDLE_BOOK, {RIDDLE_BOOK_PAGES}},
        {LOOK, RIDDLE_BOOK, {RIDDLE_BOOK_PAGES}},
        {PULL, RIDDLE_BOOK, {BOOK_FAST_TO_LECTERN}},
        {KICK, RIDDLE_BOOK, {}},
    };
    for (const Case& c : cases) {
        new_game();
        at(ROPEWALK_20, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), c.says) << c.arg1;
        EXPECT_EQ(value[BONUS_STATE], c.says == Texts{RIDDLE_BOOK_PAGES} ? BONUS_RIDDLE_READ : 0) << c.arg1;
    }
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    at(ROPEWALK_20, PUSH, RIDDLE_BOOK);
    EXPECT_EQ(saids[0].qualifier, ARG1);
}

// The holding place lets the walker out to the Scatter Cave at any motion
// word, without GO; anything else goes on to the verbs.
TEST_F(Ropewalks, TheHoldingPlaceLetsOutAtAnyMotionWord)
{
    struct Case {
        int arg1, arg2, to;
    };
    const Case cases[] = {
        {DIR1, NO_WORD, BREWHOUSE_20}, {DIR9, NO_WORD, BREWHOUSE_20}, {DIR10, NO_WORD, BREWHOUSE_20},
        {OUT, NO_WORD, BREWHOUSE_20},  {TAKE, DIR5, BREWHOUSE_20},   {TAKE, LAMP, HOLDING_PLACE},
    };
    for (const Case& c : cases) {
        at(HOLDING_PLACE, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.to) << c.arg1;
        EXPECT_EQ(ended(), c.to != HOLDING_PLACE) << c.arg1;
        EXPECT_TRUE(saids.empty()) << c.arg1;
    }
}

} // namespace
