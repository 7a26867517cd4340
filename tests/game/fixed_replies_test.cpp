// The words that only answer, and the small handlers that choose among a few
// texts by place, phase or the other word: one table, one row per case.
#include "harness.h"

namespace {

// Fills word2 in rows where the word is given alone; the loop hands it to command() unchanged as
// the second word.
constexpr int NONE = -1;
constexpr int AT_START = START_PLACE;

// One command and what must come of it. The rows with an empty said list are also the ones with
// ends false: there the word's handler says nothing and leaves the turn open.
struct ReplyCase {
    int place;
    // word1 is both the first word of the command and the handler that is run; word2 only steers
    // that handler's choice.
    int word1, word2;
    // The complete list in order, so a repeated text is written twice, as in the SNEEZE row.
    std::vector<int> said;
    // ARG1 in a row means the qualifier must be ARG1 itself, not the word that was typed.
    int qualifier; // of the last text said (-1: not looked at)
    bool ends;
};

// A word whose answer varies has a row per branch: SWIM gives one text with qualifier 1 at the
// start, 2 at LANDING and 0 at ROUNDSHORE. Rows don't build on each other, so their order is free.
const ReplyCase CASES[] = {
    // One text, always.
    {AT_START, HASKADUN, NONE, {NOTHING_HAPPENS}, 0, true},
    {AT_START, MURROWEN, NONE, {NOTHING_HAPPENS}, 0, true},
    {AT_START, DIARY, NONE, {NO_DIARY}, 0, true},
    {AT_START, NOTES, NONE, {NO_NOTES}, 0, true},
    {AT_START, CREDITS, NONE, {CREDITS_TEXT}, 0, true},
    {AT_START, GROW, NONE, {NOTHING_TO_GROW}, 0, true},
    {AT_START, ENTER, NONE, {WHICH_WAY_IN}, 0, true},
    {AT_START, OUT, NONE, {WHICH_WAY_IN}, 0, true},
    {AT_START, FALL_WORD, NONE, {NO_FALLING}, 0, true},
    {AT_START, PRAY, NONE, {NO_GOOD}, 0, true},
    {AT_START, ASK, NONE, {CANT_DO_THAT}, 0, true},
    {AT_START, HISTORY, NONE, {HISTORY_TEXT}, 0, true},
    {AT_START, TIME, NONE, {TIME_TEXT}, 0, true},
    {AT_START, ZAMROK, NONE, {NAME_OF_THE_GAME}, 0, true},
    {AT_START, LISTEN, NONE, {NOTHING_TO_HEAR}, 0, true},
    {AT_START, KNOCK, NONE, {NO_ONE_ANSWERS}, 0, true},
    {AT_START, DANCE, NONE, {DANCE_REPLY}, 0, true},
    {AT_START, LAUGH, NONE, {LAUGH_REPLY}, 0, true},
    {AT_START, SCREAM, NONE, {SCREAM_ECHOES}, 0, true},
    {AT_START, YES, NONE, {NO_QUESTION_ASKED}, 0, true},
    {AT_START, NO, NONE, {NO_QUESTION_ASKED}, 0, true},
    {AT_START, THANK, NONE, {YOU_ARE_WELCOME}, 0, true},
    {AT_START, SORRY, NONE, {NO_NEED_TO_APOLOGISE}, 0, true},
    {AT_START, HUM, NONE, {HUM_REPLY}, ARG1, true},
    {AT_START, DREAM, NONE, {NO_TIME_FOR_DREAMS}, 0, true},
    {AT_START, YAWN, NONE, {YAWN_REPLY}, 0, true},
    {AT_START, CRY, NONE, {CRY_REPLY}, 0, true},
    {AT_START, SCRATCH, NONE, {SCRATCH_REPLY}, 0, true},
    {AT_START, COMPLAIN, NONE, {COMPLAINT_NOTED}, 0, true},
    {AT_START, SHRUG, NONE, {SHRUG_REPLY}, 0, true},
    {AT_START, ME, NONE, {ME_REPLY}, 0, true},
    // A choice by the other word.
    {AT_START, WAKE, NONE, {ALREADY_AWAKE}, 0, true},
    {AT_START, VERSION, NONE, {VERSION_TEXT}, 0, true},
    {AT_START, VERSION, LAMP, {JUST_VERSION}, 0, true},
    {AT_START, VERSION, OUT, {VERSION_TEXT}, 0, true},
    {AT_START, SEARCH, LAMP, {CANT_DO_THAT}, 0, true},
    {AT_START, SEARCH, NONE, {}, -1, false},
    {AT_START, INSTRUCTIONS, NONE, {HOW_TO_PLAY}, -1, true},
    {AT_START, SMELL, NONE, {SMELLS_ORDINARY}, 0, true},
    {AT_START, SMELL, FLOOR, {SMELLS_ORDINARY}, 0, true},
    {AT_START, SMELL, HAZE, {}, -1, false}, // not named by the place
    {AT_START, SMELL, PLINTH, {}, -1, false}, // not at hand
    {AT_START, SWIM, NONE, {NO_SWIMMING}, 1, true}, // the spring at the Waymeet
    {LANDING, SWIM, NONE, {NO_SWIMMING}, 2, true},
    {ROUNDSHORE, SWIM, NONE, {NO_SWIMMING}, 0, true},
    {AT_START, SNEEZE, NONE, {SNEEZE_TEXT, SNEEZE_TEXT}, 1, true},
    {AT_START, PINCH, NONE, {PINCH_REPLY}, 0, true},
    {PROLOGUE_PLACE, PINCH, NONE, {PINCH_IN_DREAM}, 0, true},
    {AT_START, HIDE, NONE, {NOWHERE_TO_HIDE}, 0, true},
    {AT_START, HIDE, HOME, {NOWHERE_TO_HIDE}, 0, true},
    {AT_START, HIDE, LAMP, {NOWHERE_TO_HIDE}, 1, true},
    {LOST_HUB, ROAD, NONE, {ALREADY_THERE}, 0, true},
    {SMOKE_GALLERY, ROAD, NONE, {NO_ROAD_NEAR}, ARG1, true},
    {AT_START, GALLERY, NONE, {NO_GALLERY_HERE}, 0, true},
    {LOST_HUB, BOG, NONE, {BOG_BESIDE_ROAD}, 0, true},
    {PROLOGUE_PLACE, DARK, NONE, {DARK_IN_DREAM}, 0, true},
    {LANDING, DARK, NONE, {DARK_BY_NATURE}, 0, true},
    {AT_START, DARK, NONE, {}, -1, false},
    {AT_START, PLEASE, NONE, {PART_OF_SCENERY}, 0, true},
    {AT_START, HELLO, NONE, {HELLO_REPLY}, 0, true},
    {AT_START, PAT, WOLF, {}, -1, false}, // the wolf is not here
    {AT_START, PAT, LAMP, {}, -1, false}, // near, but no creature
};

} // namespace

using FixedRepliesTest = GameTest;

TEST_F(FixedRepliesTest, EveryWordSaysItsReply)
{
    for (const ReplyCase& c : CASES) {
        // A new game for each row keeps flags and moved objects of one row out of the next.
        new_game(1);
        playing_at(c.place);
        // Carried in each row, so that PAT LAMP goes unanswered because the lamp is no creature,
        // not because it is out of reach.
        put(LAMP, CARRIED);
        command(c.word1, c.word2);
        // Runs the word's handler alone; the place's handler gets no chance to answer first or to
        // mark scenery.
        run(call_handler(c.word1));
        EXPECT_EQ(said_refnos(), c.said) << "word " << c.word1 << " at " << c.place;
        EXPECT_EQ(ended(), c.ends) << "word " << c.word1 << " at " << c.place;
        // A failed EXPECT above doesn't stop the row, so a handler that wrongly stayed silent
        // still gets here; the empty check keeps last_said() from being asked for a text that
        // isn't there.
        if (c.qualifier >= 0 && !saids.empty()) {
            EXPECT_EQ(last_said().qualifier, c.qualifier) << "word " << c.word1;
        }
    }
}

// Two rounds in one game show that the number is drawn anew for each command, not kept from the
// first.
TEST_F(FixedRepliesTest, ThirdAnswerDrawsEveryTime)
{
    new_game(1);
    playing_at(START_PLACE);
    for (int i = 0; i < 2; ++i) {
        command(THIRD_ANSWER);
        run(call_handler(THIRD_ANSWER));
        EXPECT_EQ(said_refnos(), (std::vector<int>{NEITHER_YES_NOR_NO}));
        // An ASSERT, because draws[0] is read next. It expects 1 in the second round too, so the
        // list must hold the current command's draws only.
        ASSERT_EQ(draw_count(), 1);
        EXPECT_EQ(draws[0].n, 3);
        // The drawn number picks the wording through the qualifier; comparing with the recorded
        // result keeps the test independent of the seed.
        EXPECT_EQ(last_said().qualifier, draws[0].result);
    }
}

// The counterpart of the table's HELLO row, which gets HELLO_REPLY at the same place without the
// change of phase.
TEST_F(FixedRepliesTest, TheHelloBeforePlayIsNoGreeting)
{
    new_game(1);
    playing_at(START_PLACE);
    value[PHASE] = PH_OPENING;
    command(HELLO);
    run(call_handler(HELLO));
    EXPECT_EQ(said_refnos(), (std::vector<int>{PART_OF_SCENERY}));
}

// With the table's two PAT rows this completes the choice: an absent creature and a thing at hand
// both go unanswered, and only a creature that is present gets the refusal.
TEST_F(FixedRepliesTest, ACreatureAtHandIsNotPatted)
{
    new_game(1);
    playing_at(START_PLACE);
    put(WOLF, START_PLACE);
    command(PAT, WOLF);
    run(call_handler(PAT));
    EXPECT_EQ(said_refnos(), (std::vector<int>{WOULD_NOT_PAT}));
}

// The table's SMELL HAZE row is the same command without the flag, and there the handler stays
// silent.
TEST_F(FixedRepliesTest, SmellingSceneryThatThePlaceNamed)
{
    new_game(1);
    playing_at(START_PLACE);
    command(SMELL, HAZE);
    // Set by hand because the place's handler, which would name the scenery, is not run here.
    bitmod(FLAG_SET, QUESTION, SCENERY);
    run(call_handler(SMELL));
    EXPECT_EQ(said_refnos(), (std::vector<int>{SMELLS_ORDINARY}));
}
