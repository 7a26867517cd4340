// The Honeycomb, by where its words take the walker: every cell's ways as
// one table, the cells that lead onto themselves, the Slide Cell's climb,
// and the way in with the galleries beside the maze.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

using Honeycomb = PlaceTest;

// A cell, a word and where it leads (0: nowhere, the verbs answer).
struct Way {
    // All three are reference numbers. A pair of cell and word stands in one row at most, since
    // the lookup stops at the first match.
    int cell, word, to;
};

// Every way out of every cell of the comb, as the map of the maze gives it.
const Way COMB_MAP[] = {
    {HONEYCOMB_CELL_2, DIR1, HONEYCOMB_CELL_2},    {HONEYCOMB_CELL_2, DIR3, HONEYCOMB_CELL_3},
    {HONEYCOMB_CELL_2, DIR5, HONEYCOMB_CELL_5},    {HONEYCOMB_CELL_2, DIR7, HONEYCOMB_CELL_12},
    {HONEYCOMB_CELL_2, DIR9, HONEYCOMB_CELL_1},    {HONEYCOMB_CELL_3, DIR3, HONEYCOMB_CELL_5},
    {HONEYCOMB_CELL_3, DIR5, HONEYCOMB_CELL_4},    {HONEYCOMB_CELL_3, DIR7, HONEYCOMB_CELL_2},
    {HONEYCOMB_CELL_4, DIR1, HONEYCOMB_CELL_25},   {HONEYCOMB_CELL_4, DIR3, HONEYCOMB_CELL_3},
    {HONEYCOMB_CELL_4, DIR5, HONEYCOMB_CELL_7},    {HONEYCOMB_CELL_4, DIR10, HONEYCOMB_CELL_23},
    {HONEYCOMB_CELL_5, DIR1, HONEYCOMB_CELL_3},    {HONEYCOMB_CELL_5, DIR3, HONEYCOMB_CELL_16},
    {HONEYCOMB_CELL_5, DIR5, HONEYCOMB_CELL_19},   {HONEYCOMB_CELL_5, DIR7, HONEYCOMB_CELL_2},
    {HONEYCOMB_CELL_5, DIR9, HONEYCOMB_CELL_15},   {HONEYCOMB_CELL_5, DIR10, HONEYCOMB_CELL_15},
    {HONEYCOMB_CELL_6, DIR3, HONEYCOMB_CELL_7},    {HONEYCOMB_CELL_6, DIR7, HONEYCOMB_CELL_8},
    {HONEYCOMB_CELL_7, DIR3, HONEYCOMB_CELL_4},    {HONEYCOMB_CELL_7, DIR5, HONEYCOMB_CELL_9},
    {HONEYCOMB_CELL_7, DIR7, HONEYCOMB_CELL_6},    {HONEYCOMB_CELL_7, DIR10, HONEYCOMB_CELL_8},
    {HONEYCOMB_CELL_8, DIR3, HONEYCOMB_CELL_9},    {HONEYCOMB_CELL_8, DIR5, HONEYCOMB_CELL_10},
    {HONEYCOMB_CELL_8, DIR7, HONEYCOMB_CELL_6},    {HONEYCOMB_CELL_8, DIR9, HONEYCOMB_CELL_7},
    {HONEYCOMB_CELL_9, DIR1, HONEYCOMB_CELL_11},   {HONEYCOMB_CELL_9, DIR3, HONEYCOMB_CELL_8},
    {HONEYCOMB_CELL_9, DIR5, HONEYCOMB_CELL_9},    {HONEYCOMB_CELL_9, DIR7, HONEYCOMB_CELL_7},
    {HONEYCOMB_CELL_9, DIR9, HONEYCOMB_CELL_10},   {HONEYCOMB_CELL_9, DIR10, HONEYCOMB_CELL_22},
    {HONEYCOMB_CELL_10, DIR1, HONEYCOMB_CELL_9},   {HONEYCOMB_CELL_10, DIR5, HONEYCOMB_CELL_17},
    {HONEYCOMB_CELL_10, DIR7, HONEYCOMB_CELL_8},   {HONEYCOMB_CELL_11, DIR1, HONEYCOMB_CELL_11},
    {HONEYCOMB_CELL_11, DIR3, HONEYCOMB_CELL_27},  {HONEYCOMB_CELL_11, DIR7, HONEYCOMB_CELL_9},
    {HONEYCOMB_CELL_11, DIR10, HONEYCOMB_CELL_24}, {HONEYCOMB_CELL_12, DIR1, HONEYCOMB_CELL_2},
    {HONEYCOMB_CELL_12, DIR3, HONEYCOMB_CELL_18},  {HONEYCOMB_CELL_12, DIR5, HONEYCOMB_CELL_12},
    {HONEYCOMB_CELL_12, DIR7, HONEYCOMB_CELL_12},  {HONEYCOMB_CELL_13, DIR3, HONEYCOMB_CELL_14},
    {HONEYCOMB_CELL_13, DIR5, HONEYCOMB_CELL_27},  {HONEYCOMB_CELL_13, DIR7, HONEYCOMB_CELL_21},
    {HONEYCOMB_CELL_14, DIR1, HONEYCOMB_CELL_27},  {HONEYCOMB_CELL_14, DIR7, HONEYCOMB_CELL_13},
    {HONEYCOMB_CELL_14, DIR8, LAIR},               {HONEYCOMB_CELL_15, DIR9, HONEYCOMB_CELL_5},
    {HONEYCOMB_CELL_15, DIR10, HONEYCOMB_CELL_5},  {HONEYCOMB_CELL_16, DIR7, HONEYCOMB_CELL_5},
    {HONEYCOMB_CELL_16, OUT, HONEYCOMB_CELL_5},    {HONEYCOMB_CELL_17, DIR7, HONEYCOMB_CELL_10},
    {HONEYCOMB_CELL_17, OUT, HONEYCOMB_CELL_10},   {HONEYCOMB_CELL_18, DIR7, HONEYCOMB_CELL_12},
    {HONEYCOMB_CELL_18, OUT, HONEYCOMB_CELL_12},   {HONEYCOMB_CELL_19, DIR3, HONEYCOMB_CELL_5},
    {HONEYCOMB_CELL_19, OUT, HONEYCOMB_CELL_5},    {HONEYCOMB_CELL_20, DIR3, HONEYCOMB_CELL_27},
    {HONEYCOMB_CELL_20, OUT, HONEYCOMB_CELL_27},   {HONEYCOMB_CELL_21, DIR3, HONEYCOMB_CELL_13},
    {HONEYCOMB_CELL_21, OUT, HONEYCOMB_CELL_13},   {HONEYCOMB_CELL_22, DIR9, HONEYCOMB_CELL_9},
    {HONEYCOMB_CELL_22, OUT, HONEYCOMB_CELL_9},    {HONEYCOMB_CELL_23, DIR9, HONEYCOMB_CELL_4},
    {HONEYCOMB_CELL_23, OUT, HONEYCOMB_CELL_4},    {HONEYCOMB_CELL_24, DIR9, HONEYCOMB_CELL_11},
    {HONEYCOMB_CELL_24, OUT, HONEYCOMB_CELL_11},   {HONEYCOMB_CELL_25, DIR5, HONEYCOMB_CELL_4},
    {HONEYCOMB_CELL_25, OUT, HONEYCOMB_CELL_4},    {LAIR, DIR4, HONEYCOMB_CELL_14},
    {LAIR, OUT, HONEYCOMB_CELL_14},
};

// Every one of these is tried in every cell, so the table is tested for its gaps too: DIR2 and
// DIR6 are in no row and must lead nowhere throughout. A way added under a word not listed here
// would never be walked.
constexpr int COMB_WORDS[] = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10, OUT};

// The two bounds take the reference numbers from the second cell to the Lair as one unbroken run
// of comb cells. A place numbered in between without rows would be expected to lead nowhere. Cell
// 27 has ways but no rows of its own, so it has to lie outside the run; the slide test covers it.
int first_cell() { return HONEYCOMB_CELL_2; }
int last_cell() { return LAIR; }

// Looks a way up by scanning the whole map. Cell 9 with DIR5 gives cell 9 itself, and cell 6 with
// DIR1, which has no row, gives 0.
int comb_way(int cell, int word)
{
    for (const Way& w : COMB_MAP)
        if (all_of({w.cell == cell, w.word == word}))
            return w.to;
    return 0;
}

// Every word of every cell, alone and after GO: where the map says, or
// nowhere with the turn left to the verbs. A move onto the cell itself is
// a move all the same.
TEST_F(Honeycomb, EveryCellLeadsWhereTheMapSays)
{
    for (int cell = first_cell(); cell <= last_cell(); ++cell) {
        for (const int word : COMB_WORDS) {
            const int to = comb_way(cell, word);
            const std::string what = where(cell, word);
            // Both forms must behave alike, so the same expectations serve for the bare word and
            // for the word after GO.
            for (const bool with_go : {false, true}) {
                if (with_go)
                    at(cell, GO, word);
                else
                    at(cell, word);
                // Holds for both outcomes: a move through the comb is silent, and a word that
                // leads nowhere gets no refusal from the cell.
                EXPECT_TRUE(said_refnos().empty()) << what;
                // Needed beside the check of HERE, which can't tell a move onto the cell itself
                // from no move. For cell 9 and DIR5 both leave HERE at cell 9; only the ended turn
                // and MOVED show that a move was made.
                EXPECT_EQ(ended(), to != 0) << what;
                EXPECT_EQ(value[HERE], to != 0 ? to : cell) << what;
                EXPECT_EQ(bitest(STATUS, MOVED) != 0, to != 0) << what;
            }
        }
    }
}

TEST_F(Honeycomb, AMoveOntoTheCellItselfMakesItThePreviousPlace)
{
    // Set up by hand instead of through at(), because THERE has to be given its value after the
    // walker is placed and before the cell's handler runs.
    playing_at(HONEYCOMB_CELL_9);
    // Cell 8 is a neighbour the walker could have come from. Being different from cell 9, it makes
    // the change of THERE visible.
    let_ref(THERE, HONEYCOMB_CELL_8);
    command(DIR5);
    run(call_handler(HONEYCOMB_CELL_9));
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_9);
    EXPECT_EQ(value[THERE], HONEYCOMB_CELL_9);
    EXPECT_TRUE(ended());
}

TEST_F(Honeycomb, ATwoWordCommandWithoutGoDoesNothingInACell)
{
    // Cell 5 does have a way by DIR1, to cell 3, so it is TAKE in front that keeps the walker from
    // moving. A direction as second word counts only after GO.
    at(HONEYCOMB_CELL_5, TAKE, DIR1);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_5);
    // Looking along a way is left to the verbs as well: the cell neither speaks nor ends the turn.
    // Cell 27 differs, answering LOOK with DIR10 itself.
    at(HONEYCOMB_CELL_5, LOOK, DIR1);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(said_refnos().empty());
}

TEST_F(Honeycomb, TheSlideIsClimbedDownToTheNewtPoolAndOtherwiseRefused)
{
    struct Case {
        int arg1, arg2;
        int lands;                  // 0: stays
        std::vector<int> said;
    };
    // The slide is taken only by a word for climbing or going down. Its bare name and PUSH are
    // refused, though DIR10 works with or without SLIDE after it. The two plain ways out of the
    // cell stand here because the comb's map has no rows for it.
    const std::vector<Case> cases = {
        {CLIMB, SLIDE, NEWT_POOL, {}},
        {DIR10, SLIDE, NEWT_POOL, {}},
        {CLIMB, CHUTE, NEWT_POOL, {}},
        {DIR10, NO_WORD, NEWT_POOL, {}},
        {GO, CLIMB, NEWT_POOL, {}},
        {SLIDE, NO_WORD, 0, {CANT_DO_THAT}},
        {PUSH, SLIDE, 0, {CANT_DO_THAT}},
        {DIR7, NO_WORD, HONEYCOMB_CELL_11, {}},
        {DIR3, NO_WORD, HONEYCOMB_CELL_14, {}},
        {LOOK, SLIDE, 0, {SLIDE_LOOK}},
        {LOOK, FLIGHT, 0, {NO_FLIGHT_HERE}},
        {LOOK, DIR10, 0, {LOOK_DOWN_THE_WAY}},
    };
    for (const Case& c : cases) {
        at(HONEYCOMB_CELL_27, c.arg1, c.arg2);
        const std::string what = where(c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), c.said) << what;
        // A 0 in the row means that the walker is still in cell 27, so it is turned into that
        // place before comparing.
        EXPECT_EQ(value[HERE], c.lands != 0 ? c.lands : HONEYCOMB_CELL_27) << what;
        // True of the refusals and looks as well as the moves: this cell deals with each of these
        // commands itself and leaves none to the verbs.
        EXPECT_TRUE(ended()) << what;
    }
    // Anything thrown here slides down to the pool.
    at(HONEYCOMB_CELL_27, THROW, LAMP);
    // A throw moves nobody. The cell only names where the thing comes to rest and which text goes
    // with it, so these two variables are checked and not HERE.
    EXPECT_EQ(value[THROW_PLACE], NEWT_POOL);
    EXPECT_EQ(value[THROW_TEXT], FALLS_AWAY_BELOW);
}

TEST_F(Honeycomb, TheWayInAndTheGalleriesLeadRound)
{
    struct Case {
        int place, arg1, arg2, lands;
    };
    // Every row must move the walker without a word said; a way with a text of its own has to be
    // tested apart. HALL depends on where it is typed: from cell 1 it leads to 28, from 28 on to
    // 29, and from 29 back to 28.
    const Case cases[] = {
        {HONEYCOMB_CELL_1, DIR5, NO_WORD, HONEYCOMB_CELL_2},
        {HONEYCOMB_CELL_1, CLIMB, DIR9, HONEYCOMB_CELL_2}, // climbing up needs no GO
        {HONEYCOMB_CELL_1, ONWARD, NO_WORD, HONEYCOMB_CELL_2},
        {HONEYCOMB_CELL_1, DIR3, NO_WORD, FAR_RIFT},
        {HONEYCOMB_CELL_1, HALL, NO_WORD, HONEYCOMB_CELL_28},
        {HONEYCOMB_CELL_28, GALLERY, DIR9, HONEYCOMB_CELL_1}, // up the gallery is one word
        {HONEYCOMB_CELL_28, HALL, NO_WORD, HONEYCOMB_CELL_29},
        {HONEYCOMB_CELL_28, HOLE, NO_WORD, HONEYCOMB_CELL_30},
        {HONEYCOMB_CELL_29, DIR5, NO_WORD, SPINDLE_1},
        {HONEYCOMB_CELL_29, HALL, NO_WORD, HONEYCOMB_CELL_28},
        {HONEYCOMB_CELL_30, DIR3, NO_WORD, WEST_PASSAGE},
        {HONEYCOMB_CELL_30, DIR1, NO_WORD, HONEYCOMB_CELL_31},
        {HONEYCOMB_CELL_31, OUT, NO_WORD, HONEYCOMB_CELL_30},
    };
    for (const Case& c : cases) {
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[HERE], c.lands) << where(c.place, c.arg1);
        EXPECT_TRUE(said_refnos().empty()) << where(c.place, c.arg1);
    }
    // North from the mouth goes round to the rift, and says so.
    at(HONEYCOMB_CELL_1, DIR1);
    // DIR3 reaches the same rift in silence, so the text belongs to the way round and not to the
    // arrival.
    EXPECT_EQ(value[HERE], FAR_RIFT);
    EXPECT_EQ(said_refnos(), std::vector<int>{PASSAGE_TWISTS});
}

TEST_F(Honeycomb, TheOnwardWordsAreRefusedBesideTheMaze)
{
    // The same word is a way in from cell 1, where it leads to cell 2. Here it is refused, and
    // cell 30 has a different text for its refusal, tested with GO in front.
    at(HONEYCOMB_CELL_29, ONWARD);
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
    at(HONEYCOMB_CELL_30, GO, ALONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON});
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_30);
}

// A look at the hall is a plain look; the other look words answer here.
TEST_F(Honeycomb, LookingAtTheHallIsALoneLook)
{
    for (const int place : {HONEYCOMB_CELL_1, HONEYCOMB_CELL_28, HONEYCOMB_CELL_29}) {
        at(place, LOOK, HALL);
        // STATUS has dropped from two words to one, so HALL is set aside and the verbs see only
        // LOOK. The turn must stay open for them to describe the place.
        EXPECT_EQ(value[STATUS], 1) << place;
        EXPECT_FALSE(ended()) << place;
        EXPECT_EQ(value[HERE], place) << place;
    }
    // For contrast, these looks are answered by the places themselves, each with one text.
    at(HONEYCOMB_CELL_1, LOOK, GALLERY);
    EXPECT_EQ(said_refnos(), std::vector<int>{WAY_PETERS_OUT});
    at(HONEYCOMB_CELL_29, LOOK, PASSAGE);
    EXPECT_EQ(said_refnos(), std::vector<int>{GALLERY_ENDS_HERE});
}

// "Honeycomb" names the maze the walker stands in, cell or gallery, unless
// the wild honeycomb is at hand; then it is the honeycomb looked at.
TEST_F(Honeycomb, TheHoneycombLookedAtIsTheMazeUnlessTheHoneycombIsAtHand)
{
    // The rows take cells of the comb, the Lair, cell 27 and the galleries beside the maze, since
    // the word has to work in all of them. The last two repeat a cell and a gallery with the
    // honeycomb carried.
    const struct {
        int place, honeycomb_at;
        int status; // 1: looked at as by a lone LOOK; 2: the two words stand
    } looks[] = {
        {HONEYCOMB_CELL_5, LIMBO, 1},   {LAIR, LIMBO, 1},
        {HONEYCOMB_CELL_27, LIMBO, 1},  {HONEYCOMB_CELL_1, LIMBO, 1},
        {HONEYCOMB_CELL_28, LIMBO, 1},  {HONEYCOMB_CELL_31, LIMBO, 1},
        {HONEYCOMB_CELL_5, CARRIED, 2}, {HONEYCOMB_CELL_1, CARRIED, 2},
    };
    for (const auto& l : looks) {
        // Comes before at(), which already runs the place's handler: the honeycomb must be where
        // the row says when the word is judged. Each row places it afresh, so the order of the
        // rows doesn't matter.
        put(HONEYCOMB, l.honeycomb_at);
        at(l.place, LOOK, HONEYCOMB);
        EXPECT_FALSE(ended()) << where(l.place, l.honeycomb_at);
        // With 1 the second word is gone and the verbs describe the place; with 2 it is kept and
        // they look at the honeycomb.
        EXPECT_EQ(value[STATUS], l.status) << where(l.place, l.honeycomb_at);
    }
}

} // namespace
