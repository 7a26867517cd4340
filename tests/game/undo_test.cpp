// UNDO and REDO over a history of two recorded turns: the first takes the
// player to the Wardhouse, the second puts the lamp down there.
#include "harness.h"

#include <cstdio>
#include <string>

#include "undo.h"

namespace {

constexpr int NONE = -1;

struct UndoCase {
    const char* what;
    bool confirmed;
    int undone_first;     // turns undone before the command (0: none)
    int word1, word2;     // the command; BAD_WORD as word2 takes its spelling
    const char* spelling; // ARG2's typed spelling
    std::vector<int> said; // the start of what is said
    int result;           // RESULT afterwards (-1: not looked at)
    int place;            // HERE afterwards
    bool lamp_carried;
};

const UndoCase CASES[] = {
    {"unconfirmed", false, 0, UNDO, NONE, "", {UNDO_EXPLAINED, UNDO_STAYS_ON_ONCE_AGREED, ASK_UNDO_ON},
     -1, DEPOSIT_PLACE, false},
    {"one turn: the lamp comes back", true, 0, UNDO, NONE, "", {TURNS_TAKEN_BACK, STEP_CHANGED}, 2,
     DEPOSIT_PLACE, true},
    {"two turns: place and lamp", true, 0, UNDO, BAD_WORD, "2", {TURNS_TAKEN_BACK, STEP_CHANGED}, 3,
     START_PLACE, true},
    {"three asked, two there", true, 0, UNDO, BAD_WORD, "3",
     {NOT_THAT_MANY_TURNS, TURNS_GONE_THROUGH, STEP_CHANGED}, 3, START_PLACE, true},
    {"a count that is no number", true, 0, UNDO, BAD_WORD, "x", {PART_OF_SCENERY}, -1, DEPOSIT_PLACE,
     false},
    {"undo all", true, 0, UNDO, ALL, "all", {TURNS_TAKEN_BACK, STEP_CHANGED}, 3, START_PLACE, true},
    {"undo undo replays all", true, 2, UNDO, UNDO, "undo", {TURNS_REPLAYED, STEP_CHANGED}, 3,
     DEPOSIT_PLACE, false},
    {"redo one", true, 2, REDO, NONE, "", {TURNS_REPLAYED, STEP_CHANGED, HERE}, 1, DEPOSIT_PLACE, true},
    {"nothing to redo", true, 0, REDO, NONE, "", {NOTHING_TO_UNDO}, -1, DEPOSIT_PLACE, false},
    {"undo on, already on", true, 0, UNDO, ON, "on", {UNDO_ALREADY_ON}, -1, DEPOSIT_PLACE, false},
    {"undo off", true, 0, UNDO, OFF, "off", {UNDO_STAYS_ON}, -1, DEPOSIT_PLACE, false},
};

class UndoTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        fresh();
    }
    // A new game with its two recorded turns.
    void fresh()
    {
        undo_release();
        new_game(1);
        playing_at(START_PLACE);
        bitmod(FLAG_SET, STATUS, LIGHT);
        put(LAMP, CARRIED);
        value[PENALTY] = 3;
        value[TURNS] = 1;
        save_changes(); // starts the history
        let_ref(HERE, DEPOSIT_PLACE);
        value[TURNS] = 2;
        save_changes();
        put(LAMP, DEPOSIT_PLACE);
        value[TURNS] = 3;
        value[PENALTY] = 5;
        save_changes();
    }
    void TearDown() override
    {
        undo_release();
        GameTest::TearDown();
    }

    void undo_command(int w1, int w2, const char* spelling)
    {
        command(w1, w2);
        std::snprintf(arg2_word, WORD_SIZE, "%s", spelling);
        if (w2 == UNDO)
            *bitword(ARG2) = -1;
    }
};

} // namespace

TEST_F(UndoTest, Cases)
{
    for (const UndoCase& c : CASES) {
        fresh();
        if (c.confirmed)
            bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
        if (c.undone_first > 0) {
            undo_command(UNDO, BAD_WORD, std::to_string(c.undone_first).c_str());
            run(call_handler(UNDO));
        }
        value[TURNS] = 9;
        value[PENALTY] = 7;
        undo_command(c.word1, c.word2, c.spelling);
        run(call_handler(c.word1));
        EXPECT_TRUE(ended()) << c.what;
        const std::vector<int> got = said_refnos();
        ASSERT_GE(got.size(), c.said.size()) << c.what;
        EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + static_cast<long>(c.said.size())), c.said)
            << c.what;
        if (c.result >= 0) {
            EXPECT_EQ(value[RESULT], c.result) << c.what;
        }
        EXPECT_EQ(value[HERE], c.place) << c.what;
        EXPECT_EQ(location[LAMP] == CARRIED, c.lamp_carried) << c.what;
        // The count of turns and the penalty points are the player's.
        EXPECT_EQ(value[TURNS], 9) << c.what;
        EXPECT_EQ(value[PENALTY], 7) << c.what;
        EXPECT_EQ(bitest(UNDO_STATUS, UNDO_CONFIRMED) != 0, c.confirmed) << c.what;
    }
}

TEST_F(UndoTest, TheNumbersSaidAreTheTurnsAndTheChange)
{
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    undo_command(UNDO, BAD_WORD, "3");
    run(call_handler(UNDO));
    ASSERT_GE(saids.size(), 3u);
    EXPECT_EQ(saids[0].qualifier, 0); // back, not forward
    EXPECT_EQ(saids[1].flags, SAY_NAMING);
    EXPECT_EQ(saids[1].qualifier, UNDO_STATUS);
    EXPECT_EQ(saids[2].variant, 3);
    // The count is put back once the step is told.
    EXPECT_EQ(value[UNDO_STATUS], 0);
}

TEST_F(UndoTest, AStepThatShowsNothingSaysOnlyHowFarItWent)
{
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    value[SCORE] = 40;
    save_changes();
    undo_command(UNDO, NONE, "");
    run(call_handler(UNDO));
    EXPECT_EQ(said_refnos(), (std::vector<int>{TURNS_TAKEN_BACK}));
    EXPECT_EQ(value[RESULT], 0);
    EXPECT_EQ(value[SCORE], 0);
    EXPECT_TRUE(ended());
}

TEST_F(UndoTest, ThePlaceComesBackBriefEvenInFullMode)
{
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    undo_command(UNDO, BAD_WORD, "2");
    run(call_handler(UNDO));
    bool place_said = false;
    for (const Said& s : saids)
        if (s.refno == HERE) {
            place_said = true;
            EXPECT_EQ(s.flags, SAY_VARIABLE);
        }
    EXPECT_TRUE(place_said);
    EXPECT_FALSE(bitest(STATUS, BRIEF_ALWAYS));
}

// The word typed twice redoes; with nothing to redo the reply names REDO,
// not the UNDO that was typed.
TEST_F(UndoTest, UndoTypedTwiceWithNothingToRedoSaysRedo)
{
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    undo_command(UNDO, UNDO, "undo");
    std::snprintf(arg1_word, WORD_SIZE, "%s", "undo");
    run(call_handler(UNDO));
    ASSERT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_UNDO}));
    EXPECT_EQ(last_said().qualifier, ARG1);
    EXPECT_EQ(std::string(arg1_word), "redo");
}
