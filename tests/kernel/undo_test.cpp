// The undo and redo history and the snapshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gamedir.h"
#include "image.h"
#include "saves.h"
#include "undo.h"

namespace {

constexpr int VERB = 800;       // any word that is not UNDO or REDO
constexpr int COUNTER = 1200;   // a variable the tests change
constexpr int OBJECT = 50;
constexpr int BAD_WORD = -2;

class UndoTest : public GameDirTest {
protected:
    void SetUp() override
    {
        GameDirTest::SetUp();
        command(VERB);
        save_changes(); // the first command of a run only starts the history
    }
    // One command: the parser delivers it, the game changes the world, and
    // the next call of the parser records the turn.
    template <class F>
    static void play(int verb, F change)
    {
        command(verb);
        change();
        save_changes();
    }
    static void undo_command(const char* count = nullptr)
    {
        if (count)
            command(UNDO, BAD_WORD, count);
        else
            command(UNDO);
        undo();
    }
    static void redo_command(const char* count = nullptr)
    {
        if (count)
            command(REDO, BAD_WORD, count);
        else
            command(REDO);
        redo();
    }
    static bool flag(int n) { return bitest(UNDO_STATUS, n) != 0; }
    static std::vector<unsigned char> history()
    {
        return std::vector<unsigned char>(diffs, diffs + dptr);
    }
};

TEST_F(UndoTest, FirstCallOnlyStartsTheHistory)
{
    EXPECT_EQ(dptr, 4u);
    EXPECT_EQ(edptr, 4u);
    undo_command();
    EXPECT_EQ(value[UNDO_STATUS], 0);
    EXPECT_TRUE(flag(UNDO_SHORT));
}

TEST_F(UndoTest, OneChangedByteIsOneEntryAndAMarker)
{
    value[COUNTER] = 5;
    play(VERB, [] {});
    std::size_t before = dptr;
    play(VERB, [] { value[COUNTER] = 261; });
    // Little-endian: 5 to 261 changes only the value's second byte, 0 to 1.
    const std::size_t offset = COUNTER * 4 + 1;
    std::vector<unsigned char> expected = {static_cast<unsigned char>(offset >> 8),
                                           static_cast<unsigned char>(offset & 0xff), 0, 1,
                                           0, 0, 0, 0};
    std::vector<unsigned char> got(diffs + before, diffs + dptr);
    EXPECT_EQ(got, expected);
}

TEST_F(UndoTest, CommandWordsAndUnchangedTurnsRecordNothing)
{
    std::size_t before = dptr;
    play(VERB, [] {
        value[ARG1] = 123456;
        value[ARG2] = 654321;
        value[STATUS] = 77;
        value[0] = 9; // only the condition register's low byte is excluded
    });
    EXPECT_EQ(dptr, before);
    play(VERB, [] {});
    EXPECT_EQ(dptr, before);
}

TEST_F(UndoTest, UndoCountsAndShortfalls)
{
    play(VERB, [] { value[COUNTER] = 1; });
    play(VERB, [] { value[COUNTER] = 2; });
    undo_command("3");
    EXPECT_EQ(value[UNDO_STATUS], 2);
    EXPECT_TRUE(flag(UNDO_SHORT));
    EXPECT_EQ(value[COUNTER], 0);

    redo_command();
    EXPECT_EQ(value[UNDO_STATUS], 1);
    EXPECT_FALSE(flag(UNDO_SHORT));
    EXPECT_EQ(value[COUNTER], 1);

    command(UNDO, ALL, "all");
    undo();
    EXPECT_EQ(value[UNDO_STATUS], 1);
    EXPECT_FALSE(flag(UNDO_SHORT));
    EXPECT_EQ(value[COUNTER], 0);

    command(REDO, ALL, "all");
    redo();
    EXPECT_EQ(value[UNDO_STATUS], 2);
    EXPECT_FALSE(flag(UNDO_SHORT));
    EXPECT_EQ(value[COUNTER], 2);
}

TEST_F(UndoTest, RedoWithNothingToRedo)
{
    play(VERB, [] { value[COUNTER] = 1; });
    redo_command();
    EXPECT_EQ(value[UNDO_STATUS], 0);
    EXPECT_TRUE(flag(UNDO_SHORT));
    command(REDO, ALL, "all");
    redo();
    EXPECT_EQ(value[UNDO_STATUS], 0);
    EXPECT_FALSE(flag(UNDO_SHORT));
    EXPECT_EQ(value[COUNTER], 1);
}

TEST_F(UndoTest, ANewCommandDropsTheUndoneTurns)
{
    play(VERB, [] { value[COUNTER] = 1; });
    play(VERB, [] { value[COUNTER] = 2; });
    undo_command("2");
    save_changes(); // the undo command itself is not a turn
    play(VERB, [] { value[COUNTER + 1] = 7; });
    redo_command();
    EXPECT_EQ(value[UNDO_STATUS], 0);
    EXPECT_EQ(value[COUNTER], 0);
    EXPECT_EQ(value[COUNTER + 1], 7);
    undo_command();
    EXPECT_EQ(value[UNDO_STATUS], 1);
    EXPECT_EQ(value[COUNTER + 1], 0);
}

TEST_F(UndoTest, BadCountChangesNothing)
{
    play(VERB, [] { value[COUNTER] = 1; });
    std::vector<unsigned char> kept = history();
    std::size_t position = edptr;
    value[UNDO_STATUS] = 4;
    undo_command("2x");
    EXPECT_TRUE(flag(UNDO_BADCOUNT));
    EXPECT_EQ(value[UNDO_STATUS], 4);
    EXPECT_EQ(value[COUNTER], 1);
    EXPECT_EQ(history(), kept);
    EXPECT_EQ(edptr, position);
    EXPECT_EQ(checkdo(), -1);
    command(UNDO, BAD_WORD, "");
    EXPECT_EQ(checkdo(), 0); // an empty spelling counts as 0
    command(UNDO, BAD_WORD, "99999999999999");
    EXPECT_EQ(checkdo(), 32767);
}

TEST_F(UndoTest, UndoingATakeSetsUndoInv)
{
    location[OBJECT] = 300;
    play(VERB, [] {});
    play(VERB, [] { location[OBJECT] = CARRIED; });
    undo_command();
    EXPECT_EQ(location[OBJECT], 300);
    EXPECT_TRUE(flag(UNDO_INV));
    redo_command();
    EXPECT_TRUE(flag(UNDO_INV));
    play(VERB, [] { value[COUNTER] = 3; });
    undo_command();
    EXPECT_FALSE(flag(UNDO_INV));
}

TEST_F(UndoTest, MergedTurnsUndoAndRedoAsOneStep)
{
    // A question and its answer.
    play(VERB, [] {
        value[COUNTER] = 1;
        value[QUESTION] = 15;
    });
    play(VERB, [] {
        value[QUESTION] = 0;
        value[COUNTER + 1] = 2;
    });
    // A command with a bad word, then the next command.
    command(BAD_WORD);
    value[COUNTER + 2] = 3;
    save_changes();
    play(VERB, [] { value[COUNTER + 3] = 4; });

    undo_command();
    EXPECT_EQ(value[UNDO_STATUS], 1);
    EXPECT_EQ(value[COUNTER + 2], 0);
    EXPECT_EQ(value[COUNTER + 3], 0);
    EXPECT_EQ(value[COUNTER + 1], 2);
    EXPECT_EQ(value[QUESTION], 0); // undo clears any question
    undo_command();
    EXPECT_EQ(value[COUNTER], 0);
    EXPECT_EQ(value[COUNTER + 1], 0);
    redo_command("2");
    EXPECT_EQ(value[UNDO_STATUS], 2);
    EXPECT_EQ(value[COUNTER], 1);
    EXPECT_EQ(value[COUNTER + 1], 2);
    EXPECT_EQ(value[COUNTER + 2], 3);
    EXPECT_EQ(value[COUNTER + 3], 4);
}

TEST_F(UndoTest, ChangesAfterAnUndoJoinTheNextTurn)
{
    play(VERB, [] { value[COUNTER] = 1; });
    undo_command();
    value[COUNTER + 1] = 5; // said by the undo handler after the kernel's undo
    save_changes();         // ARG1 still UNDO: nothing recorded yet
    play(VERB, [] { value[COUNTER + 2] = 6; });
    undo_command();
    EXPECT_EQ(value[COUNTER + 1], 0);
    EXPECT_EQ(value[COUNTER + 2], 0);
    EXPECT_EQ(value[COUNTER], 0);
}

TEST_F(UndoTest, TheBlockGrowsInSteps)
{
    for (int turn = 1; turn <= 3; ++turn)
        play(VERB, [turn] {
            for (int v = 3; v < 1000; ++v)
                value[v] = turn;
        });
    EXPECT_EQ(diffsz % DIFFS_STEP, 0u);
    EXPECT_GT(diffsz, dptr);
    undo_command("3");
    EXPECT_EQ(value[UNDO_STATUS], 3);
    for (int v = 3; v < 1000; ++v)
        ASSERT_EQ(value[v], 0) << v;
    redo_command("2");
    EXPECT_EQ(value[999], 2);
}

TEST_F(UndoTest, MemstoreTable)
{
    EXPECT_EQ(memstore(SNAPSHOT_QUERY), 1);
    EXPECT_EQ(memstore(SNAPSHOT_RECALL), 1);
    EXPECT_EQ(memstore(SNAPSHOT_FREE), 1);
    EXPECT_EQ(memstore(SNAPSHOT_RECALL_TEMP), 1);
    value[COUNTER] = 11;
    EXPECT_EQ(memstore(SNAPSHOT_STORE), 0);
    EXPECT_EQ(memstore(SNAPSHOT_QUERY), 0);
    value[COUNTER] = 12;
    EXPECT_EQ(memstore(SNAPSHOT_STORE_TEMP), 0);
    value[COUNTER] = 13;
    EXPECT_EQ(memstore(SNAPSHOT_RECALL), 0);
    EXPECT_EQ(value[COUNTER], 11);
    EXPECT_EQ(memstore(SNAPSHOT_RECALL_TEMP), 0);
    EXPECT_EQ(value[COUNTER], 12);
    EXPECT_EQ(memstore(SNAPSHOT_FREE), 0);
    EXPECT_EQ(memstore(SNAPSHOT_QUERY), 1);
    // A recall is an ordinary change of the turn in which it happens.
    std::size_t before = dptr;
    play(VERB, [] {});
    EXPECT_GT(dptr, before);
}

TEST(HistoryValid, AcceptsOnlyWellMadeBlocks)
{
    auto entry = [](std::vector<unsigned char>& b, int offset, int old_byte, int new_byte) {
        b.insert(b.end(), {static_cast<unsigned char>(offset >> 8),
                           static_cast<unsigned char>(offset & 0xff),
                           static_cast<unsigned char>(old_byte),
                           static_cast<unsigned char>(new_byte)});
    };
    auto marker = [](std::vector<unsigned char>& b) { b.insert(b.end(), 4, 0); };
    std::vector<unsigned char> good(4, 0);
    entry(good, 100, 0, 1);
    marker(good);
    entry(good, 200, 0, 1);
    entry(good, 201, 0, 1);
    marker(good); // length 24; turn boundaries at 4, 12 and 24

    struct Case {
        const char* what;
        std::vector<unsigned char> block;
        std::size_t pos;
        bool valid;
    };
    std::vector<Case> cases = {
        {"position at the start", good, 4, true},
        {"position after the first turn", good, 12, true},
        {"position at the end", good, 24, true},
        {"position inside a turn", good, 16, false},
        {"position before the start", good, 0, false},
        {"position beyond the end", good, 28, false},
    };
    auto with = [&](const char* what, auto change) {
        std::vector<unsigned char> b = good;
        change(b);
        cases.push_back({what, b, 12, false});
    };
    with("leading bytes not zero", [](auto& b) { b[0] = 1; });
    with("an offset beyond the image", [](auto& b) { b[12] = 0x4a, b[13] = 0x32; });
    with("an excluded offset", [](auto& b) { b[12] = ARG1 * 4 >> 8, b[13] = ARG1 * 4 & 0xff; });
    with("a marker that is not all zeros", [](auto& b) { b[10] = 1; });
    with("a last turn without its marker", [](auto& b) { b.resize(20); });
    with("a length that is not whole entries", [](auto& b) { b.resize(22); });
    for (const Case& c : cases)
        EXPECT_EQ(history_valid(c.block.data(), c.block.size(), c.pos), c.valid) << c.what;
}

} // namespace

TEST_F(UndoTest, TheKeptSquareSumFollowsEveryChangeOfTheHistory)
{
    // Turns recorded, undone and dropped by a new turn, then emptied: the
    // sum kept along the way is the sum taken afresh, and so is the
    // checksum made from it.
    auto check = [](const char* when) {
        EXPECT_EQ(history_square_sum(), square_sum(diffs, dptr)) << when;
        for (int32_t from : {0, 12345, 2147483647})
            EXPECT_EQ(history_checksum(from), checksum_add(from, diffs, dptr)) << when;
    };
    check("started");
    for (int turn = 1; turn <= 40; ++turn)
        play(VERB, [turn] {
            value[COUNTER] = turn * 977;
            value[OBJECT] = -turn;
            location[OBJECT] = turn % 2 ? CARRIED : 300;
        });
    check("forty turns");
    undo_command("7");
    check("seven undone");
    EXPECT_EQ(history_changed_from(), 0u) << "the start counts as changed";
    play(VERB, [] { value[COUNTER] = 5; });
    check("a new turn drops the undone ones");
    EXPECT_LT(history_changed_from(), dptr);
    const std::size_t end = dptr;
    undo_command("3");
    EXPECT_EQ(history_changed_from(), end) << "an undo changes no recorded byte";
    play(VERB, [] { value[COUNTER] = 6; });
    EXPECT_LT(history_changed_from(), end) << "the dropped turns changed";
    check("dropped again");
    history_empty();
    check("emptied");
    EXPECT_EQ(history_changed_from(), 0u);
}

// Where the old value of HERE's high byte is, in the entry of the turn that
// took HERE from 300 to 600.
std::size_t here_high_byte_entry()
{
    const std::size_t high = HERE * 4 + 1;
    for (std::size_t at = HISTORY_START; at + 4 <= dptr; at += 4)
        if (diffs[at] == high >> 8 && diffs[at + 1] == (high & 0xff) && diffs[at + 2] == 1 && diffs[at + 3] == 2)
            return at + 2;
    ADD_FAILURE() << "no such entry";
    return 0;
}

// A history made by hand (or damaged past its checksum) whose turn would
// take HERE out of the places: the step is refused, the world stays as it
// was, the history is cut there and the game can be kept and resumed.
TEST_F(UndoTest, AStepThatWouldLeaveTheWorldOutOfRangeIsRefused)
{
    play(VERB, [] { value[HERE] = value[THERE] = 300; });
    play(VERB, [] { value[COUNTER] = 1; });
    play(VERB, [] { value[HERE] = 600; }); // bytes 0x012C to 0x0258
    play(VERB, [] { value[COUNTER] = 2; });
    // The high byte of HERE's old value, in the middle turn, becomes 0x7F.
    diffs[here_high_byte_entry()] = 0x7f;
    ASSERT_TRUE(history_valid(diffs, dptr, edptr));

    zap_text();
    undo_command("3");
    EXPECT_EQ(value[UNDO_STATUS], 1) << "the last turn was undone, the bad one refused";
    EXPECT_EQ(value[HERE], 600);
    EXPECT_EQ(value[COUNTER], 1);
    EXPECT_TRUE(image_in_range());
    EXPECT_NE(pending_output().find("UNDO can go back no further"), std::string::npos);
    EXPECT_EQ(edptr, HISTORY_START) << "the turns before it are gone";
    EXPECT_TRUE(history_valid(diffs, dptr, edptr));
    EXPECT_EQ(history_square_sum(), square_sum(diffs, dptr));
    undo_command();
    EXPECT_EQ(value[UNDO_STATUS], 0);
    redo_command(); // the turn undone first is kept for REDO
    EXPECT_EQ(value[COUNTER], 2);

    // The game as it is can be kept and taken up again.
    ASSERT_EQ(autosave(), SAVE_OK);
    EXPECT_EQ(restore_game("_zamrok.zam"), RESTORE_OK);
    EXPECT_EQ(value[HERE], 600);
}

TEST_F(UndoTest, ARedoThatWouldLeaveTheWorldOutOfRangeIsRefused)
{
    play(VERB, [] { value[HERE] = value[THERE] = 300; });
    play(VERB, [] { value[COUNTER] = 1; });
    play(VERB, [] { value[HERE] = 600; });
    undo_command("2");
    ASSERT_EQ(value[HERE], 300);
    diffs[here_high_byte_entry() + 1] = 0x7f; // the new value's high byte
    zap_text();
    redo_command("2");
    EXPECT_EQ(value[UNDO_STATUS], 1);
    EXPECT_EQ(value[HERE], 300);
    EXPECT_EQ(value[COUNTER], 1);
    EXPECT_NE(pending_output().find("REDO can go no further"), std::string::npos);
    EXPECT_EQ(dptr, edptr) << "the turns from the bad one on are gone";
    EXPECT_EQ(history_square_sum(), square_sum(diffs, dptr));
}
