// Saving, restoring, the bookmark and undo, turn by turn through REPEAT over
// typed lines, in the test's own game directory.
#include "harness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "saves.h"
#include "undo.h"

namespace fs = std::filesystem;

namespace {

class SavingTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The history and the snapshots are the kernel's, kept for the run.
        undo_release();
        game_time = 0;
        new_game(1);
        playing_at(START_PLACE);
        // The turn before the first command starts the history.
        put(LAMP, CARRIED);
    }
    void TearDown() override
    {
        undo_release();
        GameTest::TearDown();
    }

    // One turn of REPEAT; gives what it said.
    std::vector<int> turn()
    {
        loop = 0;
        forget();
        testing::internal::CaptureStdout();
        run(p2());
        testing::internal::GetCapturedStdout();
        return said_refnos();
    }

    static bool exists(const char* file) { return fs::exists(file); }
    static bool has(const std::vector<int>& said, int text)
    {
        return std::find(said.begin(), said.end(), text) != said.end();
    }
};

using Texts = std::vector<int>;

} // namespace

TEST_F(SavingTest, SaveRestoreUndoAndRedoWholeTurns)
{
    input_lines({"look", "save g1", "yes", "yes", "score", "look", "restore g1", "yes", "", "score",
                 "undo", "yes", "undo", "redo"});
    turn(); // a first command: the history starts

    EXPECT_EQ(turn(), (Texts{RESTORE_SOON_COSTS, ASK_GO_AHEAD}));
    EXPECT_EQ(value[QUESTION], Q_SAVE);
    EXPECT_EQ(turn(), (Texts{PLAYING_ON_COSTS, ASK_PLAY_ON}));
    EXPECT_TRUE(exists("g1.zam"));
    EXPECT_TRUE(exists("g1.zah"));
    EXPECT_EQ(value[QUESTION], Q_SAVED);
    const int turns_saved = value[TURNS];
    EXPECT_EQ(turn(), (Texts{OK_REPLY}));
    EXPECT_EQ(value[PENALTY], 10); // in play; the file holds the game before it

    Texts s = turn();
    EXPECT_EQ(s.front(), SCORE_IS);
    EXPECT_EQ(s.back(), REPORT_TURNS);
    EXPECT_EQ(value[QUESTION], Q_UNCOUNTED);
    // The lamp put down and the player gone elsewhere since the save.
    put(LAMP, START_PLACE);
    let_ref(HERE, DEPOSIT_PLACE);
    turn();

    // Restored a moment after saving: it costs.
    EXPECT_EQ(turn(), (Texts{SAVED_RECENTLY, EARLY_RESTORE_COSTS, ASK_RESTORE_ANYWAY}));
    EXPECT_EQ(saids[0].qualifier, 5);
    EXPECT_EQ(saids[1].qualifier, 10);
    EXPECT_EQ(value[QUESTION], Q_RESTORE_EARLY);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_EQ(turn(), (Texts{ASK_KEEP_SAVE}));
    EXPECT_EQ(value[PENALTY], 10);
    EXPECT_EQ(value[QUESTION], Q_RESTORED);
    turn(); // an empty reply keeps the file
    EXPECT_TRUE(exists("g1.zam"));
    EXPECT_EQ(value[QUESTION], Q_NONE);
    // The place is described on arrival, then the score.
    EXPECT_TRUE(has(turn(), SCORE_IS));
    // The restore took the count back to the saved game's, and the score
    // command costs no turn.
    EXPECT_EQ(value[TURNS], turns_saved + 1);

    // Undo asks first; the first step takes back only what came after the
    // restore, which shows nothing.
    EXPECT_EQ(turn(), (Texts{UNDO_EXPLAINED, UNDO_STAYS_ON_ONCE_AGREED, ASK_UNDO_ON}));
    EXPECT_EQ(value[QUESTION], Q_UNDO_CONFIRM);
    s = turn();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0], VERY_WELL);
    EXPECT_EQ(s[1], TURNS_TAKEN_BACK);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_EQ(value[PENALTY], 10);
    EXPECT_TRUE(bitest(UNDO_STATUS, UNDO_CONFIRMED));

    // The next step goes into the saved game's own turns, and redo returns;
    // each costs its turn and no more, and keeps the penalty.
    int turns = value[TURNS];
    s = turn();
    EXPECT_EQ(s.front(), TURNS_TAKEN_BACK);
    EXPECT_EQ(value[TURNS], turns + 1);
    EXPECT_EQ(value[PENALTY], 10);
    turns = value[TURNS];
    s = turn();
    EXPECT_EQ(s.front(), TURNS_REPLAYED);
    EXPECT_EQ(value[TURNS], turns + 1);
}

TEST_F(SavingTest, ARefusedEarlyRestoreLeavesTheGameAsItWas)
{
    input_lines({"look", "save g1", "yes", "yes", "look", "restore g1", "no", "look"});
    for (int i = 0; i < 4; ++i)
        turn();
    put(LAMP, START_PLACE);
    let_ref(HERE, DEPOSIT_PLACE);
    turn();
    const int penalty = value[PENALTY];
    turn();
    EXPECT_EQ(value[QUESTION], Q_RESTORE_EARLY);
    EXPECT_EQ(turn(), (Texts{OK_REPLY}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(location[LAMP], START_PLACE);
    EXPECT_EQ(value[PENALTY], penalty);
    EXPECT_TRUE(exists("g1.zam"));
}

TEST_F(SavingTest, ANameInUseIsOverwrittenOnlyWhenAsked)
{
    input_lines({"look", "save g1", "yes", "yes", "save g1", "yes", "no", "save g1", "yes", "", "no"});
    for (int i = 0; i < 5; ++i)
        turn();
    // The kernel says the name is taken; then the question.
    EXPECT_EQ(turn(), (Texts{SAVE_EXISTS_TEXT, ASK_OVERWRITE}));
    EXPECT_EQ(value[QUESTION], Q_OVERWRITE);
    EXPECT_EQ(turn(), (Texts{AS_YOU_WISH}));
    turn();
    turn();
    // An empty reply overwrites, and the save goes on as before.
    EXPECT_EQ(turn(), (Texts{PLAYING_ON_COSTS, ASK_PLAY_ON}));
    // No: the game ends with its final report.
    EXPECT_EQ(turn().front(), SAVED_GOODBYE);
    EXPECT_TRUE(quitting);
}

// Yes to writing over a saved game: at every step of the writes the name
// holds a whole saved game, the old or the new; a write that fails leaves
// the old one as it was and says so.
TEST_F(SavingTest, WritingOverASavedGameNeverLeavesItsNameEmpty)
{
    static int steps, whole;
    const auto count_whole = [](int) {
        ++steps;
        std::error_code error;
        whole += fs::file_size("g1.zam", error) == SAVE_FILE_SIZE ? 1 : 0;
    };
    for (bool fails : {false, true}) {
        fs::remove("g1.zam");
        fs::remove("g1.zah");
        input_lines({"look", "save g1", "yes", "yes", "look", "save g1", "yes", ""});
        for (int i = 0; i < 7; ++i)
            turn();
        ASSERT_EQ(value[QUESTION], Q_OVERWRITE);
        std::ifstream in("g1.zam", std::ios::binary);
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (fails)
            fs::create_directory("g1.zam.new"); // the new game cannot be written
        steps = whole = 0;
        save_step_hook = count_whole;
        const Texts said = turn();
        save_step_hook = nullptr;
        EXPECT_GT(steps, 0);
        EXPECT_EQ(whole, steps) << "a step found the name without a whole game";
        std::ifstream after_in("g1.zam", std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(after_in)), std::istreambuf_iterator<char>());
        if (fails) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(said, (Texts{SAVE_FAILED}));
            fs::remove("g1.zam.new");
        } else {
            EXPECT_NE(after, before);
            EXPECT_EQ(said, (Texts{PLAYING_ON_COSTS, ASK_PLAY_ON}));
        }
        value[QUESTION] = Q_NONE;
    }
}

TEST_F(SavingTest, SaveAloneAsksForAName)
{
    input_lines({"look", "save", "yes", "", "save", "", "mine", "no"});
    turn();
    turn();
    EXPECT_EQ(turn(), (Texts{ASK_SAVE_NAME}));
    EXPECT_EQ(value[QUESTION], Q_SAVE_NAME);
    EXPECT_EQ(value[STATUS], LITERAL_REPLY);
    // An empty reply gives the save up.
    EXPECT_EQ(turn(), (Texts{NEVER_MIND}));
    turn();
    turn();
    EXPECT_EQ(turn(), (Texts{PLAYING_ON_COSTS, ASK_PLAY_ON}));
    EXPECT_TRUE(exists("mine.zam"));
}

TEST_F(SavingTest, NoSaveBeforePlay)
{
    value[PHASE] = PH_OPENING;
    command(SAVE, LAMP);
    run(call_handler(SAVE));
    EXPECT_EQ(said_refnos(), (Texts{NOT_BEFORE_PLAY}));
    EXPECT_EQ(saids[0].qualifier, 0);
    EXPECT_EQ(value[QUESTION], Q_NONE);
    command(BOOKMARK);
    run(call_handler(BOOKMARK));
    EXPECT_EQ(said_refnos(), (Texts{NOT_BEFORE_PLAY}));
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(SavingTest, AMissingGameCostsNoTurnAndQuitQuits)
{
    input_lines({"look", "restore nothere", "restore quit"});
    turn();
    const int turns = value[TURNS];
    EXPECT_EQ(turn(), (Texts{NO_SUCH_SAVE}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[TURNS], turns);
    EXPECT_EQ(turn(), (Texts{ASK_GIVE_UP}));
    EXPECT_EQ(value[QUESTION], Q_QUIT);
}

namespace {

// A saved game with one byte of its world changed.
void damage(const char* file)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);
    char c = 0;
    f.read(&c, 1);
    f.seekp(100);
    c = static_cast<char>(c ^ 0x55);
    f.write(&c, 1);
}

// A saved game of another version: its first line names a later one.
void other_version(const char* file)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string line;
    std::getline(f, line);
    const size_t dot = line.find('.');
    f.seekp(static_cast<std::streamoff>(dot + 1));
    f.write("99", 2);
}

} // namespace

TEST_F(SavingTest, ADamagedGameIsKeptUnlessOnlyYesDeletesIt)
{
    input_lines({"look", "save g1", "yes", "yes", "look", "restore g1", "", "restore g1", "yes"});
    for (int i = 0; i < 4; ++i)
        turn();
    ASSERT_TRUE(exists("g1.zah"));
    damage("g1.zam");
    let_ref(HERE, DEPOSIT_PLACE);
    turn();
    EXPECT_EQ(turn(), (Texts{SAVE_DAMAGED}));
    EXPECT_EQ(value[QUESTION], Q_RESTORE_FAILED);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    // An empty reply keeps the file.
    EXPECT_EQ(turn(), (Texts{OK_REPLY}));
    EXPECT_TRUE(exists("g1.zam"));
    EXPECT_EQ(value[QUESTION], Q_NONE);
    turn();
    // Only YES deletes it, with its history.
    EXPECT_EQ(turn(), (Texts{OK_REPLY}));
    EXPECT_FALSE(exists("g1.zam"));
    EXPECT_FALSE(exists("g1.zah"));
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
}

TEST_F(SavingTest, AGameOfAnotherVersionLeavesTheGameAsItIsAfterAnEarlierRestore)
{
    input_lines({"look", "save g1", "yes", "yes", "save g2", "yes", "yes", "restore g1", "yes", "",
                 "look", "restore g2"});
    for (int i = 0; i < 10; ++i)
        turn();
    EXPECT_EQ(value[QUESTION], Q_NONE);
    other_version("g2.zam");
    // Played on since the restore of g1.
    put(LAMP, START_PLACE);
    let_ref(HERE, DEPOSIT_PLACE);
    turn();
    EXPECT_EQ(turn(), (Texts{SAVE_DAMAGED}));
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(location[LAMP], START_PLACE);
}

TEST_F(SavingTest, RestoreAloneAsksWhichOfSeveralGames)
{
    input_lines({"look", "save g1", "yes", "yes", "save g2", "yes", "yes", "restore", "g2"});
    for (int i = 0; i < 7; ++i)
        turn();
    Texts s = turn();
    EXPECT_EQ(s.front(), SAVED_GAMES_COUNT);
    EXPECT_EQ(value[QUESTION], Q_SAVED_GAMES);
    EXPECT_EQ(value[STATUS], LITERAL_REPLY);
    // The name typed is the game restored.
    s = turn();
    EXPECT_EQ(s, (Texts{SAVED_RECENTLY, EARLY_RESTORE_COSTS, ASK_RESTORE_ANYWAY}));
    EXPECT_EQ(value[QUESTION], Q_RESTORE_EARLY);
}

// The kernel's listing of saved games leaves out the automatic save
// "_zamrok", and SP_SAVE refuses that name.
TEST_F(SavingTest, RestoreAloneWithOnlyTheAutomaticSaveFindsNone)
{
    input_lines({"look", "look", "restore"});
    turn();
    turn();
    ASSERT_TRUE(exists("_zamrok.zam"));
    EXPECT_EQ(turn(), (Texts{SAVED_GAMES_COUNT, BLANK_LINE}));
    EXPECT_EQ(saids[0].qualifier, 0);
}

TEST_F(SavingTest, RestoreAloneWithOneGameRestoresIt)
{
    input_lines({"look", "save g1", "yes", "yes", "restore"});
    for (int i = 0; i < 4; ++i)
        turn();
    Texts s = turn();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), RESTORING_NAMED);
    EXPECT_EQ(value[QUESTION], Q_RESTORE_EARLY);
}

TEST_F(SavingTest, SaveUnderTheAutomaticSavesNameFails)
{
    input_lines({"look", "save _zamrok", "yes"});
    turn();
    turn();
    EXPECT_EQ(turn(), (Texts{SAVE_FAILED}));
}

// After a refused early restore the history is the game's own again: the
// first UNDO takes back the refused restore (one turn, nothing visible
// changes), the next the game's own last turn; never a step into the
// refused game, which has the player at the start.
TEST_F(SavingTest, UndoAfterARefusedRestoreStaysInTheGame)
{
    // A turn's changes are recorded when the next command is read, with
    // whatever the test changed before that.
    input_lines({"look", "save g1", "yes", "yes", "look", "restore g1", "no", "undo", "undo"});
    for (int i = 0; i < 4; ++i)
        turn();
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    let_ref(HERE, DEPOSIT_PLACE);
    turn(); // looking about the Wardhouse
    put(LAMP, DEPOSIT_PLACE);
    EXPECT_EQ(turn().back(), ASK_RESTORE_ANYWAY);
    EXPECT_EQ(value[HERE], START_PLACE) << "the saved game is in place while the player is asked";
    turn(); // refused
    ASSERT_EQ(value[HERE], DEPOSIT_PLACE);
    ASSERT_EQ(location[LAMP], DEPOSIT_PLACE);
    const int turns = value[TURNS];
    EXPECT_EQ(turn(), (Texts{TURNS_TAKEN_BACK})); // the refused restore
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(location[LAMP], DEPOSIT_PLACE);
    EXPECT_EQ(turn().front(), TURNS_TAKEN_BACK); // the lamp put down
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(value[TURNS], turns + 2) << "each undo costs its turn and no more";
}

// The word after UNDO is looked up as the word after AGAIN is (exactly or
// abbreviated, never corrected), not read literally like the name after
// SAVE, so ALL arrives as ALL.
TEST_F(SavingTest, UndoAllTypedTakesBackEveryTurn)
{
    input_lines({"look", "look", "look", "undo all"});
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    turn();
    let_ref(HERE, DEPOSIT_PLACE);
    turn();
    put(LAMP, DEPOSIT_PLACE);
    turn();
    EXPECT_EQ(turn().front(), TURNS_TAKEN_BACK);
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_EQ(location[LAMP], CARRIED);
}
