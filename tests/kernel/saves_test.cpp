// Saved games, history files, the automatic save and the listing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "gamedir.h"
#include "image.h"
#include "output.h"
#include "saves.h"
#include "service.h"
#include "startup.h"
#include "undo.h"

namespace {

using Bytes = std::vector<unsigned char>;
constexpr int VERB = 800;
// A variable whose value tells which turn the world is at: the tests set it to a new number in
// each turn and read it back after undoing or restoring.
constexpr int COUNTER = 1200;
// Stands for a second word that is outside the vocabulary; the typed text then serves as the file
// name.
constexpr int BAD_WORD = -2;
// The first line takes 24 bytes and a line feed, the layout six numbers of 4 bytes, the checksum 4
// and the time 4: 25 + 24 + 4 + 4 = 57. The checksum is thus at 49 and the time at 53.
constexpr std::size_t IMAGE_AT = 57; // where the image starts in a saved game

Bytes file_bytes(const std::string& name)
{
    std::string s = read_file(name);
    return Bytes(s.begin(), s.end());
}

void put_bytes(const std::string& name, const Bytes& b)
{
    write_file(name, std::string(b.begin(), b.end()));
}

// stat follows links, so a link whose target is gone counts as no file; tests that must see the
// link itself use lstat.
bool exists(const std::string& name)
{
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}

// Copied byte by byte because the fields of a saved game start at odd offsets such as 25 and 57.
// The four bytes must already be there; append32 makes the room first.
void put32(Bytes& b, std::size_t at, int32_t n)
{
    std::memcpy(b.data() + at, &n, 4);
}

void append32(Bytes& b, int32_t n)
{
    b.resize(b.size() + 4);
    put32(b, b.size() - 4, n);
}

int32_t get32(const Bytes& b, std::size_t at)
{
    int32_t n;
    std::memcpy(&n, b.data() + at, 4);
    return n;
}

// A saved game written by hand: first line, layout header, time field of any
// width, and the image's five blocks in file order.
Bytes craft(const std::string& first_line, const int32_t header[6], const Bytes& time_field,
            const std::vector<Bytes>& blocks)
{
    Bytes b(first_line.begin(), first_line.end());
    b.push_back('\n');
    for (int i = 0; i < 6; ++i)
        append32(b, header[i]);
    // The sum has to be known before the time and the blocks are written, because it stands in
    // front of them. It covers just those: a changed first line or layout leaves it valid.
    int32_t sum = checksum_add(0, time_field.data(), time_field.size());
    for (const Bytes& block : blocks)
        sum = checksum_add(sum, block.data(), block.size());
    append32(b, sum);
    b.insert(b.end(), time_field.begin(), time_field.end());
    for (const Bytes& block : blocks)
        b.insert(b.end(), block.begin(), block.end());
    return b;
}

// The program's own image cut into its five blocks.
std::vector<Bytes> own_blocks()
{
    // Six bounds cut five blocks, each running from one bound up to the next. The blocks are
    // copies, so later changes to the world don't reach them.
    const std::size_t bounds[] = {0, LOCATION_OFFSET, OBJBITS_OFFSET, PLACEBITS_OFFSET,
                                  VARBITS_OFFSET, IMAGE_SIZE};
    std::vector<Bytes> blocks;
    for (int i = 0; i < 5; ++i)
        blocks.emplace_back(IMAGE + bounds[i], IMAGE + bounds[i + 1]);
    return blocks;
}

// The time field in the width the program writes; another test passes craft an eight-byte one
// instead.
Bytes time4(int32_t t)
{
    Bytes b(4);
    std::memcpy(b.data(), &t, 4);
    return b;
}

// The first object, the last object, the last place, the last word, the first text and the number
// of values. Objects are thus 3 to 194, places 195 to 703, words 704 to 1143 and variables 1144 to
// 1263.
const int32_t OWN_LAYOUT[6] = {3, 194, 703, 1143, 1264, 3572};

// Fills the world with a pattern that touches every array, keeping the
// locations and the current places within their classes.
void fill_world(int seed)
{
    // The remainder by 251 keeps each byte at 250 or less, so no flag word becomes -1 and no value
    // counts as a reference whose range a restore would check.
    for (std::size_t i = 0; i < IMAGE_SIZE; ++i)
        IMAGE[i] = static_cast<unsigned char>((i * 7 + seed) % 251);
    // Every fifth object is nowhere and the others are spread over the places: with seed 3, object
    // 1 gets FIRST_PLACE + 16.
    for (int obj = 0; obj < LOCATION_COUNT; ++obj)
        location[obj] = obj % 5 == 0 ? 0 : FIRST_PLACE + (obj * 13 + seed) % (LAST_PLACE - FIRST_PLACE + 1);
    // The seed must be smaller than the number of places, or HERE and THERE would leave their
    // class and a restore would refuse the world.
    value[HERE] = FIRST_PLACE + seed;
    value[THERE] = LAST_PLACE - seed;
    value[UNDO_STATUS] = 0;
    value[QUESTION] = 0;
}

// A saved game of the world as it is but for one slot, with the checksum
// made to fit: only the range rules can reject it.
Bytes with_slot(int32_t* slot, int32_t n)
{
    // The slot lies in the live world, because own_blocks copies from there. It gets its old value
    // back before the return, so the caller's world is unchanged.
    const int32_t kept = *slot;
    *slot = n;
    Bytes b = craft(VERSION_STAMP, OWN_LAYOUT, time4(1000), own_blocks());
    *slot = kept;
    return b;
}

// The world apart from the command words, which every command changes.
bool same_world(const Bytes& image)
{
    for (std::size_t i = 0; i < IMAGE_SIZE; ++i)
        if (image[i] != IMAGE[i] && !undo_excluded(i))
            return false;
    return true;
}

// Runs each test in a game directory with empty output and no restored time. The helpers first
// enter a command and then call special, which takes the file name from the command's words, so
// the order matters.
class SavesTest : public GameDirTest {
protected:
    void SetUp() override
    {
        GameDirTest::SetUp();
        zap_text();
        // MinutesSinceTheRestoredSave counts on 0 here to stand for a game that was never
        // restored.
        game_time = 0;
    }
    // Returns what special left in p and drops its own return value; tests that compare the two
    // call special themselves.
    static int call(int code, int p = 0)
    {
        special(code, &p);
        return p;
    }
    static int save(const char* name)
    {
        command(725, BAD_WORD, name);
        return call(SP_SAVE);
    }
    static int restore(const char* name)
    {
        command(726, BAD_WORD, name);
        return call(SP_RESTORE);
    }
    // Plays one turn: the command is entered, the world changed, and save_changes records the
    // difference as a step that UNDO can take back.
    template <class F>
    static void play(F change)
    {
        command(VERB);
        change();
        save_changes();
    }
};

TEST_F(SavesTest, SaveAndRestoreRoundTripByteForByte)
{
    fill_world(3);
    EXPECT_EQ(save("round"), 0);
    Bytes saved = file_bytes("round.zam");
    ASSERT_EQ(saved.size(), SAVE_FILE_SIZE);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 25), std::string(VERSION_STAMP) + "\n");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(get32(saved, 25 + 4 * i), OWN_LAYOUT[i]);
    EXPECT_EQ(get32(saved, IMAGE_AT), -1); // the condition register is stored as -1
    EXPECT_NEAR(get32(saved, 53), static_cast<double>(std::time(nullptr)), 5);
    // Copied after the save, not before, because the save leaves -1 in the condition register,
    // where fill_world had put pattern bytes.
    Bytes image(IMAGE, IMAGE + IMAGE_SIZE);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), saved.begin() + IMAGE_AT));

    // A different pattern, so that the comparison below can only succeed if the restore really
    // replaced the world.
    fill_world(99);
    EXPECT_EQ(restore("round"), 0);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), IMAGE));
    EXPECT_EQ(game_time, get32(saved, 53));
}

// A save's checksum is kept up to date from the bytes a turn changed; it must
// be the one a pass over the whole file gives, whatever changed.
TEST_F(SavesTest, TheChecksumOfEverySaveIsTheWholeFilesSum)
{
    // The blocks behind the time field: values, locations, object, place
    // and other flag words.
    const std::size_t blocks[] = {3572 * 4, 195 * 4, 192 * 4, 509 * 4, 561 * 2};
    // The seed is fixed, so a round that fails will fail again in the next run.
    unsigned seed = 11;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    // The same buffer goes into each round, so save_image meets its own last output and has to
    // bring it up to date.
    std::vector<unsigned char> out;
    for (int round = 0; round < 300; ++round) {
        // A few bytes of a turn, or now and then a whole new world.
        if (round % 50 == 0)
            fill_world(round);
        else
            for (int k = 0; k < 1 + round % 7; ++k)
                IMAGE[(next() >> 8) % IMAGE_SIZE] = static_cast<unsigned char>(next() >> 16);
        const int32_t sum = save_image(out);
        ASSERT_EQ(out.size(), SAVE_FILE_SIZE);
        // The sum is chained in file order: the 4 bytes of the time at 53 first, then the blocks.
        // Those add up to 18994 bytes, which with the 57 in front make 19051, the size checked
        // below.
        int32_t whole = checksum_add(0, out.data() + 53, 4);
        std::size_t at = IMAGE_AT;
        for (std::size_t len : blocks) {
            whole = checksum_add(whole, out.data() + at, len);
            at += len;
        }
        ASSERT_EQ(at, SAVE_FILE_SIZE);
        // The returned sum and the one stored in the buffer are checked apart, since either could
        // fall behind alone.
        ASSERT_EQ(sum, whole) << "round " << round;
        ASSERT_EQ(get32(out, SAVE_CHECKSUM_AT), whole) << "round " << round;
    }
}

TEST_F(SavesTest, FileNames)
{
    // A name ends at a line feed, gets an underscore for each dot, slash, backslash or blank, and
    // is cut to eight characters before the ending is added. "../../etc/passwd" turns into six
    // underscores and "et". An empty name stays empty, without an ending.
    struct Case {
        const char* typed;
        const char* file;
    } cases[] = {
        {"my.game.x", "my_game_.zam"},
        {"short", "short.zam"},
        {"../../etc/passwd", "______et.zam"},
        {"/abs", "_abs.zam"},
        {"a b\\c", "a_b_c.zam"},
        {"two\nlines", "two.zam"},
        {"Up-and_down", "Up-and_d.zam"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(make_name(c.typed), c.file) << c.typed;
    EXPECT_EQ(history_name("my_game_.zam"), "my_game_.zah");

    fill_world(1);
    EXPECT_EQ(save("my.game.x"), 0);
    EXPECT_TRUE(exists("my_game_.zam"));
    // The dots and the slash become underscores, so the file lands in the game directory and not
    // in the one above.
    EXPECT_EQ(save("../escape"), 0);
    EXPECT_TRUE(exists("___escap.zam"));
    EXPECT_FALSE(exists("../escape.zam"));
}

TEST_F(SavesTest, OneWordSaveUsesDefaultAndNeverOverwrites)
{
    fill_world(1);
    command(725);
    EXPECT_EQ(call(SP_SAVE), 0);
    Bytes first = file_bytes("default.zam");
    ASSERT_EQ(first.size(), SAVE_FILE_SIZE);
    // The world is changed so that an overwritten default.zam would differ from the first copy.
    fill_world(2);
    command(725);
    int p = 0;
    // Result 2 means that the file was already there and was kept.
    EXPECT_EQ(special(SP_SAVE, &p), 2);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(file_bytes("default.zam"), first);

    command(725, -1); // two words but no name at all
    // A STATUS of 2 says that two words were entered, so the save doesn't fall back on the default
    // name and reports 3.
    value[STATUS] = 2;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(call(SP_SAVE), 3);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("No save/restore name specified"),
              std::string::npos);
}

TEST_F(SavesTest, AFailedWriteLeavesNoFileAndReportsOne)
{
    fill_world(1);
    ASSERT_EQ(mkdir("broken.zam.new", 0700), 0); // the temporary file cannot be made
    command(725, BAD_WORD, "broken");
    int p = 0;
    EXPECT_EQ(special(SP_SAVE, &p), 1);
    EXPECT_EQ(p, 1);
    EXPECT_FALSE(exists("broken.zam"));

    // An automatic save that cannot be written keeps the previous one whole.
    EXPECT_EQ(call(SP_AUTOSAVE), 0);
    Bytes before = file_bytes("_zamrok.zam");
    // The directory blocks the temporary file, so the write fails before the finished save could
    // be replaced.
    ASSERT_EQ(mkdir("_zamrok.zam.new", 0700), 0);
    fill_world(2);
    EXPECT_EQ(call(SP_AUTOSAVE), 1);
    EXPECT_EQ(file_bytes("_zamrok.zam"), before);
}

// The results are 0 for a restored game, 1 for no file, 2 for a damaged file, 3 for no name and 4
// for another game or version.
TEST_F(SavesTest, RestoreResultCodesFromCraftedFiles)
{
    fill_world(5);
    ASSERT_EQ(save("good"), 0);
    const Bytes good = file_bytes("good.zam");
    auto first_line = [&](const std::string& line) {
        Bytes b(line.begin(), line.end());
        b.insert(b.end(), good.begin() + 24, good.end()); // from the line feed on
        return b;
    };
    // The layout isn't part of the checksum, so these files are refused for their bounds alone.
    auto header = [&](int index, int32_t n) {
        Bytes b = good;
        put32(b, 25 + 4 * index, n);
        return b;
    };
    // Flips one bit and leaves the checksum as it was; at 49 the bit belongs to the checksum
    // itself.
    auto changed = [&](std::size_t at) {
        Bytes b = good;
        b[at] ^= 0x10;
        return b;
    };
    // The name and the major version must agree, and the minor version must not be higher. It is
    // read as a number, so 7.6 passes as 7.06, while the rest of the line may be anything.
    struct Case {
        const char* what;
        Bytes file;
        int result;
    } cases[] = {
        {"the file as written", good, 0},
        {"another game's name", first_line("Zamrak 7.06, 29 Jul 2019"), 4},
        {"another major version", first_line("Zamrok 8.06, 29 Jul 2019"), 4},
        {"a higher minor version", first_line("Zamrok 7.07, 29 Jul 2019"), 4},
        {"a lower minor version", first_line("Zamrok 7.05, 1 Jan 2001"), 0},
        {"a longer first line", first_line("Zamrok 7.6, a later date and more words"), 0},
        {"a stamp without a version", first_line("Zamrok"), 4},
        {"an empty file", Bytes(), 4},
        {"a larger place class", header(2, 704), 2},
        {"a first object other than 3", header(0, 2), 2},
        {"bounds that do not rise", header(3, 600), 2},
        {"a class larger than the program's", header(1, 100), 2},
        {"a negative bound", header(4, -5), 2},
        {"one changed image byte", changed(IMAGE_AT + 9000), 2},
        {"a changed checksum", changed(49), 2},
        {"a changed time", changed(53), 2},
        {"a truncated image", Bytes(good.begin(), good.end() - 1), 2},
        {"a truncated header", Bytes(good.begin(), good.begin() + 40), 2},
    };
    for (const Case& c : cases) {
        put_bytes("crafted.zam", c.file);
        // Differs from the saved pattern, so a refused file that was partly loaded would show in
        // the comparison with before.
        fill_world(7);
        Bytes before(IMAGE, IMAGE + IMAGE_SIZE);
        EXPECT_EQ(restore("crafted"), c.result) << c.what;
        if (c.result != 0) {
            EXPECT_TRUE(same_world(before)) << c.what;
            EXPECT_EQ(file_bytes("crafted.zam"), c.file) << c.what; // left untouched
        }
    }
    EXPECT_EQ(restore("nothing"), 1);
    command(726, -1);
    value[STATUS] = 2;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(call(SP_RESTORE), 3);
    ::testing::internal::GetCapturedStdout();
}

TEST_F(SavesTest, ACraftedSlotOutOfRangeIsDamage)
{
    fill_world(5);
    // A real save has -1 in the condition register; craft copies the live one, so it must be set
    // by hand.
    value[0] = -1;
    const int var = 1200;
    // Places and references are tried on both sides of their limits: a location may be 0 or a
    // place, and a reference may go from -6 up to VALUE_COUNT - 1.
    struct Case {
        const char* what;
        int32_t* slot;
        int32_t n;
        int result;
    } cases[] = {
        {"a location far past every place", &location[40], 2147483647, 2},
        {"a location at an object", &location[40], 20, 2},
        {"a negative location", &location[40], -1, 2},
        {"a location nowhere", &location[40], 0, 0},
        {"the last place", &location[40], LAST_PLACE, 0},
        {"HERE past the places", &value[HERE], LAST_PLACE + 1, 2},
        {"THERE at an object", &value[THERE], 100, 2},
        {"THERE at nowhere", &value[THERE], 0, 0},
        {"a reference past every refno", &value[var], VALUE_COUNT, 2},
        {"a reference below the verdicts", &value[var], -7, 2},
        {"a reference to a verdict", &value[var], -6, 0},
        // The mark of a game still to be restored from the command line: a
        // world restored with it would restore again every turn.
        {"STATUS at the restore mark", &value[STATUS], -1, 2},
        {"STATUS of a command", &value[STATUS], 2, 0},
    };
    *bitword(var) = -1;
    // The variable is marked as a reference and holds a valid one, so only the slot of the case
    // can be at fault.
    value[var] = 300;
    for (const Case& c : cases) {
        put_bytes("crafted.zam", with_slot(c.slot, c.n));
        Bytes before(IMAGE, IMAGE + IMAGE_SIZE);
        EXPECT_EQ(restore("crafted"), c.result) << c.what;
        if (c.result != 0) {
            EXPECT_TRUE(same_world(before)) << c.what;
        }
        // An accepted case leaves its odd slot in the world, so the starting state is rebuilt
        // before the next file is made.
        fill_world(5);
        value[0] = -1;
        *bitword(var) = -1;
        value[var] = 300;
    }
    // A plain number may be any number.
    *bitword(var) = 0;
    // The number that was refused as a location is accepted here, because without the mark no
    // range applies.
    put_bytes("crafted.zam", with_slot(&value[var], 2147483647));
    EXPECT_EQ(restore("crafted"), 0);
}

TEST_F(SavesTest, AFailedRestoreCanBeTakenBack)
{
    fill_world(1);
    ASSERT_EQ(save("one"), 0);
    // There is nothing to take back yet, which gives 1 and not 0.
    EXPECT_EQ(call(SP_UNDO_RESTORE), 1); // no restore attempted yet
    fill_world(2);
    Bytes before(IMAGE, IMAGE + IMAGE_SIZE);
    EXPECT_EQ(restore("one"), 0);
    EXPECT_EQ(call(SP_UNDO_RESTORE), 0);
    EXPECT_TRUE(same_world(before));
}

TEST_F(SavesTest, ASmallerOlderLayoutLandsClassByClass)
{
    // Three places and six texts fewer than the program: every later class
    // starts 3 lower in the file.
    const int32_t old_layout[6] = {3, 194, 700, 1140, 1261, 3566};
    Bytes values(3566 * 4), locations(195 * 4), objflags(192 * 4), placeflags(506 * 4),
        others(561 * 2);
    // Each value names its old number, so the checks can tell which slot a value came from: 10701
    // was in slot 701.
    for (int r = 0; r < 3566; ++r)
        put32(values, r * 4, 10000 + r);
    put32(values, 0, -1);
    // These variables lie behind the places, so in the older file they are 3 lower. Without valid
    // places in HERE and THERE the file would be refused for its ranges.
    put32(values, (UNDO_STATUS - 3) * 4, 0);
    put32(values, (HERE - 3) * 4, 300);
    put32(values, (THERE - 3) * 4, 301);
    // Even objects get a place, at most 195 + 194 * 2 = 583, which exists in both layouts; odd
    // ones are nowhere.
    for (std::size_t obj = 0; obj < 195; ++obj)
        put32(locations, obj * 4, static_cast<int32_t>(obj % 2 ? 0 : 195 + obj * 2));
    for (std::size_t i = 0; i < objflags.size(); ++i)
        objflags[i] = 0x11;
    for (std::size_t i = 0; i < placeflags.size(); ++i)
        placeflags[i] = 0x22;
    // The 440 words take two bytes each, so the flags of the variables start at byte 880.
    for (std::size_t i = 0; i < others.size(); ++i)
        others[i] = static_cast<unsigned char>(i < 880 ? 0x33 : 0x44);
    put_bytes("older.zam", craft(VERSION_STAMP, old_layout, time4(1000),
                                 {values, locations, objflags, placeflags, others}));

    // A history in memory, and one beside the file, which must not be loaded.
    play([] {});
    play([] { value[COUNTER] = 1; });
    write_file("older.zah", "not a history of this game");
    fill_world(9);
    EXPECT_EQ(restore("older"), 0);

    EXPECT_EQ(value[0], -1);
    EXPECT_EQ(value[194], 10194);
    EXPECT_EQ(value[195], 10195);
    EXPECT_EQ(value[700], 10700);
    for (int r = 701; r <= 703; ++r)
        EXPECT_EQ(value[r], 0) << r; // the program's extra places
    EXPECT_EQ(value[704], 10701);    // the first word
    EXPECT_EQ(value[1143], 11140);
    EXPECT_EQ(value[1144], 11141); // the first variable
    EXPECT_EQ(value[1264], 11261); // the first text
    // The last value of the file, 3565, lands 3 higher; the slots after it have no source and are
    // cleared.
    EXPECT_EQ(value[3568], 13565);
    for (int r = 3569; r <= 3571; ++r)
        EXPECT_EQ(value[r], 0) << r;
    EXPECT_TRUE(std::equal(locations.begin(), locations.end(), IMAGE + LOCATION_OFFSET));
    EXPECT_EQ(objbits[0], 0x1111);
    // Each place has two flag words, counted from place 195: (700 - 195) * 2 + 1 = 1011.
    EXPECT_EQ(placebits[1011], 0x2222);  // place 700's second word
    EXPECT_EQ(placebits[1012], 0);       // place 701
    EXPECT_EQ(varbits[0], 0x3333);       // word 704
    EXPECT_EQ(varbits[439], 0x3333);     // word 1143
    EXPECT_EQ(varbits[440], 0x4444);     // variable 1144
    EXPECT_EQ(varbits[560], 0x4444);     // the first text
    EXPECT_EQ(dptr, HISTORY_START);      // the in-memory history was emptied
    EXPECT_EQ(edptr, HISTORY_START);
}

TEST_F(SavesTest, AnEightByteTimeFieldRestores)
{
    fill_world(4);
    value[0] = -1;
    // The field is four bytes wider than the program's own, so the image behind it starts at 61
    // and not at 57.
    Bytes wide(8, 0);
    int64_t saved_at = 1500000000;
    std::memcpy(wide.data(), &saved_at, 8);
    put_bytes("wide.zam", craft(VERSION_STAMP, OWN_LAYOUT, wide, own_blocks()));
    Bytes image(IMAGE, IMAGE + IMAGE_SIZE);
    fill_world(8);
    EXPECT_EQ(restore("wide"), 0);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), IMAGE));
    // The wide time isn't taken over: the restore sets game_time to 1, and the minutes are counted
    // from there.
    EXPECT_EQ(game_time, 1);
    int minutes = call(SP_MINUTES);
    EXPECT_NEAR(minutes, (std::time(nullptr) - 1) / 60 + 1, 1);
}

TEST_F(SavesTest, MinutesSinceTheRestoredSave)
{
    EXPECT_NEAR(call(SP_MINUTES), std::time(nullptr) / 60 + 1, 1); // never restored
    fill_world(4);
    value[0] = -1;
    put_bytes("recent.zam", craft(VERSION_STAMP, OWN_LAYOUT,
                                  time4(static_cast<int32_t>(std::time(nullptr) - 90)),
                                  own_blocks()));
    EXPECT_EQ(restore("recent"), 0);
    // The minutes are rounded down and one is added: 90 / 60 + 1 = 2. That holds up to 119
    // seconds, so a slow run doesn't upset the check.
    EXPECT_EQ(call(SP_MINUTES), 2);
}

TEST_F(SavesTest, TheHistoryTravelsWithTheSavedGame)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    play([] { value[COUNTER] = 2; });
    play([] { value[COUNTER] = 3; });
    command(UNDO);
    undo(); // COUNTER 2; one turn can be redone
    // dptr is the end of the recorded turns and edptr the current position among them. After an
    // UNDO they differ, so both must come back for REDO to work.
    Bytes history(diffs, diffs + dptr);
    std::size_t position = edptr;
    ASSERT_EQ(save("hist"), 0);
    Bytes h = file_bytes("hist.zah");
    // The 12 extra bytes are the block's length in front and its checksum and the position behind,
    // 4 bytes each.
    ASSERT_EQ(h.size(), history.size() + 12);
    EXPECT_EQ(get32(h, 0), static_cast<int32_t>(history.size()));
    EXPECT_EQ(get32(h, h.size() - 4), static_cast<int32_t>(position));

    // Drops the history in memory, so what the checks find afterwards can only come from the file.
    undo_release();
    fill_world(6);
    EXPECT_EQ(restore("hist"), 0);
    EXPECT_EQ(Bytes(diffs, diffs + dptr), history);
    EXPECT_EQ(edptr, position);
    EXPECT_EQ(value[COUNTER], 2);
    command(REDO);
    redo();
    EXPECT_EQ(value[COUNTER], 3);
    // Takes back three turns at once, from 3 to 0, across turns that were played before the save.
    command(UNDO, BAD_WORD, "3");
    undo();
    EXPECT_EQ(value[COUNTER], 0);
    EXPECT_EQ(value[UNDO_STATUS], 3);
}

TEST_F(SavesTest, AHistoryThatDoesNotFitIsDropped)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    play([] { value[COUNTER + 1] = 2; });
    ASSERT_EQ(save("fit"), 0);
    const Bytes good = file_bytes("fit.zah");
    const int32_t save_sum = get32(file_bytes("fit.zam"), 49);
    auto rechecked = [&](Bytes b) { // a damaged block whose checksum was made to fit
        int32_t len = get32(b, 0);
        // The history's sum starts from that of its saved game, not from 0, which ties the two
        // files together: the history of another save would not match.
        put32(b, 4 + len, checksum_add(save_sum, b.data() + 4, len));
        return b;
    };
    auto at = [&](std::size_t i, unsigned char byte) {
        Bytes b = good;
        b[i] = byte;
        return b;
    };
    Bytes position_inside = good, position_far = good, longer = good, shorter = good,
          excluded = good;
    // Byte 8 is 4 bytes into the block, where the first entry keeps its image offset, high byte
    // first. Values come first in the image with 4 bytes each, so ARG1 * 4 points at a command
    // word, which a history must not hold.
    excluded[8] = ARG1 * 4 >> 8; // the first entry's offset
    excluded[9] = ARG1 * 4 & 0xff;
    // Position 6 lies within the block but not between two turns.
    put32(position_inside, good.size() - 4, 6);
    put32(position_far, good.size() - 4, 1 << 30);
    put32(longer, 0, get32(good, 0) + 4);
    put32(shorter, 0, 2);
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"a changed byte", at(9, good[9] ^ 1)},
        {"a changed checksum", at(good.size() - 8, good[good.size() - 8] ^ 1)},
        {"a position inside a turn", position_inside},
        {"a position beyond the block", position_far},
        {"a length beyond the file", longer},
        {"a length that is too short", shorter},
        {"an offset beyond the image", rechecked(at(8, 0xff))},
        {"an excluded offset", rechecked(excluded)},
        {"a truncated file", Bytes(good.begin(), good.begin() + 10)},
    };
    // A bad history never spoils the restore itself: the game is loaded with result 0 and only the
    // history is given up.
    for (const Case& c : cases) {
        put_bytes("fit.zah", c.file);
        value[COUNTER + 2] = 5; // a change since the save, recorded as a turn
        command(VERB);
        save_changes();
        EXPECT_EQ(restore("fit"), 0) << c.what;
        EXPECT_EQ(dptr, HISTORY_START) << c.what;
        EXPECT_EQ(value[COUNTER + 2], 0) << c.what;
        // The restore's changes become the first turn: UNDO goes back before it.
        command(VERB);
        save_changes();
        command(UNDO);
        undo();
        EXPECT_EQ(value[UNDO_STATUS], 1) << c.what;
        EXPECT_EQ(value[COUNTER + 2], 5) << c.what;
        // UNDO has just brought the 5 back; without the zero, setting it again in the next case
        // would be no change and would record nothing.
        value[COUNTER + 2] = 0;
    }
}

TEST_F(SavesTest, DeleteRemovesTheGameAndItsHistory)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    command(725);
    ASSERT_EQ(call(SP_SAVE), 0);
    ASSERT_TRUE(exists("default.zah"));
    command(727);
    EXPECT_EQ(call(SP_DELETE), 0);
    // The command had only one word, so the default name is filled in for the game to print.
    EXPECT_STREQ(arg2_word, "default");
    EXPECT_FALSE(exists("default.zam"));
    EXPECT_FALSE(exists("default.zah"));
    // The second attempt finds no file, which gives 2.
    EXPECT_EQ(call(SP_DELETE), 2);
}

TEST_F(SavesTest, ListingIsSortedByName)
{
    command(726);
    EXPECT_EQ(call(SP_LIST_SAVES, 0), 0);
    EXPECT_EQ(call(SP_LIST_SAVES, 3), 0);
    EXPECT_EQ(pending_output(), "");
    // Written out of order, so the sorted output proves the sorting. The last three are no saved
    // games: a wrong ending, and names with nothing before it.
    for (const char* name : {"gamma.zam", "alpha.zam", "beta.zam", ".hidden.zam",
                             "with blank.zam", "notes.zah", "zam", ".zam"})
        write_file(name, "x");
    // With 0 the games are only counted, and the last name in order is left as the second word.
    // The hidden file and the one with a blank aren't counted.
    EXPECT_EQ(call(SP_LIST_SAVES, 0), 3);
    EXPECT_STREQ(arg2_word, "gamma");
    EXPECT_EQ(value[ARG2], 5);
    EXPECT_EQ(pending_output(), "");
    EXPECT_EQ(call(SP_LIST_SAVES, 3), 3);
    EXPECT_EQ(pending_output(), "alpha, beta and gamma.\n");
    // With -1 each name follows a bar, and .hidden, left out of the other two forms, is among
    // them.
    EXPECT_EQ(call(SP_LIST_SAVES, -1), 5);
    EXPECT_EQ(pending_output(), "|.hidden|alpha|beta|gamma");
}

TEST_F(SavesTest, TheAutomaticSaveAndItsRestore)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    fill_world(2);
    EXPECT_EQ(call(SP_AUTOSAVE), 0);
    EXPECT_EQ(call(SP_AUTOSAVE), 0); // overwritten without a question
    EXPECT_EQ(file_bytes("_zamrok.zam").size(), SAVE_FILE_SIZE);
    EXPECT_TRUE(exists("_zamrok.zah"));
    Bytes image(IMAGE, IMAGE + IMAGE_SIZE);
    write_last_screen("You stand where you stood.\n");

    fill_world(3);
    value[0] = 0;
    // The result goes into the condition register itself, which overwrites the restored -1. It is
    // set back below before the images are compared.
    special(SP_AUTORESTORE, &value[0]);
    EXPECT_EQ(value[0], AUTORESTORED);
    value[0] = -1;
    EXPECT_TRUE(std::equal(image.begin(), image.end(), IMAGE));
    EXPECT_STREQ(arg2_word, "_zamrok");
    replay_last_screen();
    EXPECT_EQ(pending_output(), "You stand where you stood.\n");

    write_file("_zamrok.zam.new", "left by a run killed while writing");
    // Removes the whole set: the game, its history, the last screen and the spare left by a run
    // that was cut off.
    zap_dump();
    EXPECT_FALSE(exists("_zamrok.zam.new"));
    EXPECT_FALSE(exists("_zamrok.zam"));
    EXPECT_FALSE(exists("_zamrok.zah"));
    EXPECT_FALSE(exists(LAST_SCREEN_NAME));
    int p = 123;
    special(SP_AUTORESTORE, &p);
    EXPECT_EQ(p, 123); // nothing to restore: the result is left alone
}

TEST_F(SavesTest, ALastScreenObeysOnlyTheLayoutsOwnCodes)
{
    // The codes 0x15 to 0x17 pass through unchanged, while the escape is shown as ^[ and 0x7f as
    // ^?, so a stored screen can't send the terminal commands.
    write_last_screen("Where you stood.\n\x15\x17tag\x16\x1b[2J\x7f\n");
    replay_last_screen();
    EXPECT_EQ(pending_output(), "Where you stood.\n\x15\x17tag\x16^[[2J^?\n");
}

TEST_F(SavesTest, ALastScreenInDwarvishIsNotShiftedTwice)
{
    // The screen was stored as shown, already shifted.
    write_last_screen("Qbtu zvbe gvwx.\n");
    // While this is set, output has its letters shifted, so the replay must work around it for
    // text that is already shifted, and must leave it set afterwards.
    value[DWARVISH] = 1;
    replay_last_screen();
    EXPECT_EQ(pending_output(), "Qbtu zvbe gvwx.\n");
    EXPECT_EQ(value[DWARVISH], 1);
    std::remove(LAST_SCREEN_NAME);
    replay_last_screen(); // none there: nothing is added
    EXPECT_EQ(pending_output(), "");
}

} // namespace

TEST_F(SavesTest, AFailedAutomaticSaveIsToldOnceWithItsReason)
{
    // Two ways for every save to fail from some prompt on, each undone later.
    struct Failure {
        const char* why;
        void (*begin)();
        void (*end)();
    };
    // Static because lambdas turned into plain function pointers can't capture: begin stores the
    // limit here and end reads it back.
    static rlimit limit_before;
    const Failure failures[] = {
        // A run that looks at its files afresh finds a directory where the
        // game's spare goes.
        {"Is a directory",
         [] {
             // Makes the automatic save let go of the files it holds open; otherwise it could go
             // on writing to them without meeting the directory.
             autosave_files_changed();
             std::remove("_zamrok.zam.new");
             ASSERT_EQ(mkdir("_zamrok.zam.new", 0700), 0);
         },
         [] { ASSERT_EQ(rmdir("_zamrok.zam.new"), 0); }},
        // The disk takes no more: a limit on the size of files stands in.
        {"File too large",
         [] {
             // Going over the limit raises this signal, which by default ends the process.
             // Ignored, it lets the write fail with an error that can be reported.
             std::signal(SIGXFSZ, SIG_IGN);
             ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit_before), 0);
             rlimit small = limit_before;
             // 1024 bytes are far less than a saved game. Only the soft limit is lowered, so end
             // can raise it again.
             small.rlim_cur = 1024;
             ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         [] { ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit_before), 0); }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.why);
        autosave_begin(); // a run of its own
        play([] {});
        fill_world(2);
        autosave_turn("Turn one.\n");
        // The last good save before the failure, against which the file is compared while the
        // writes fail.
        const Bytes kept = file_bytes("_zamrok.zam");
        ASSERT_EQ(kept.size(), SAVE_FILE_SIZE);
        EXPECT_EQ(pending_output(), "");

        failure.begin();
        fill_world(3);
        autosave_turn("Turn two.\n");
        EXPECT_EQ(value[0], SAVE_WRITE_ERROR);
        const std::string told = pending_output();
        EXPECT_NE(told.find(std::string("could not be kept for resuming later: ") + failure.why + "."),
                  std::string::npos)
            << told;
        // The writes still fail here, but the player was told last turn, so nothing more is
        // printed.
        autosave_turn("Turn three.\n");
        EXPECT_EQ(pending_output(), "") << "told once";
        EXPECT_EQ(file_bytes("_zamrok.zam"), kept) << "the old save stays whole";

        // It works again: nothing is said.
        failure.end();
        autosave_turn("Turn four.\n");
        EXPECT_EQ(value[0], SAVE_OK);
        EXPECT_EQ(pending_output(), "");
        // The new world reached the file, so the save recovered in fact and not just in its
        // result.
        EXPECT_NE(file_bytes("_zamrok.zam"), kept);
    }
}

namespace {

// The bytes stay the same but the name now belongs to a new file. A descriptor opened earlier
// still points to the old one, which no longer has that name, so writes through it would be lost.
void replace_by_copy(const char* name)
{
    write_file("copy", read_file(name));
    ASSERT_EQ(std::rename("copy", name), 0);
}

// The spares as a test may have left them: files, links or directories.
void remove_spares()
{
    for (const char* spare : {"_zamrok.zam.new", "_zamrok.zal.new"})
        if (std::remove(spare) != 0)
            rmdir(spare);
}

} // namespace

TEST_F(SavesTest, FilesChangedUnderTheAutomaticSaveNeverTakeItsPlace)
{
    // Between two prompts something else changes the game directory while
    // the automatic save holds its files open.
    struct Change {
        // Each change is made once, after three good turns. Later turns may succeed or fail, but
        // the files on disk must fit together either way.
        const char* what;
        void (*make)();
    };
    const Change changes[] = {
        {"the game's spare deleted", [] { std::remove("_zamrok.zam.new"); }},
        {"the game's spare a directory",
         [] {
             std::remove("_zamrok.zam.new");
             ASSERT_EQ(mkdir("_zamrok.zam.new", 0700), 0);
         }},
        {"the game's spare a link",
         [] {
             std::remove("_zamrok.zam.new");
             ASSERT_EQ(symlink("outside", "_zamrok.zam.new"), 0);
         }},
        {"the game's spare another file",
         [] {
             std::remove("_zamrok.zam.new");
             write_file("_zamrok.zam.new", "not a game");
         }},
        {"the game replaced by a copy", [] { replace_by_copy("_zamrok.zam"); }},
        {"the last screen's spare a directory",
         [] {
             std::remove("_zamrok.zal.new");
             ASSERT_EQ(mkdir("_zamrok.zal.new", 0700), 0);
         }},
        {"the histories replaced by copies",
         [] {
             replace_by_copy("_zamrok.zah");
             replace_by_copy("_zamrok.zah.new");
         }},
        {"the histories deleted",
         [] {
             std::remove("_zamrok.zah");
             std::remove("_zamrok.zah.new");
         }},
    };
    // Each change in a run of its own; a failed check ends only its run.
    auto run = [this](const Change& change) {
        // Clears the files, the spares and the history of the run before; autosave_begin comes
        // after that, so it starts from an empty directory.
        zap_dump();
        remove_spares();
        undo_release();
        autosave_begin();
        write_file("outside", "someone else's");
        play([] {});
        // Both files of each pair in use and held open.
        int kept_counter = 0;
        // Saves alternate between the two files of a pair, so several turns are needed before both
        // are open.
        for (int turn = 1; turn <= 3; ++turn) {
            play([turn] { value[COUNTER] = turn; });
            autosave_turn(("Turn " + std::to_string(turn) + ".\n").c_str());
            ASSERT_EQ(value[0], SAVE_OK);
            kept_counter = turn;
        }
        change.make();
        for (int turn = 4; turn <= 5; ++turn) {
            SCOPED_TRACE(turn);
            play([turn] { value[COUNTER] = turn; });
            autosave_turn(("Turn " + std::to_string(turn) + ".\n").c_str());
            // A save may fail after the change. The counter then stays at the last turn that was
            // kept, and the file must still show that turn.
            if (value[0] == SAVE_OK)
                kept_counter = turn;
            // What a kill now would leave: the game kept last, a history that
            // fits it, a whole last screen, and nobody else's file touched.
            struct stat st;
            // lstat doesn't follow links, so a link that had taken the game's name would be caught
            // here.
            ASSERT_EQ(lstat("_zamrok.zam", &st), 0);
            ASSERT_TRUE(S_ISREG(st.st_mode));
            const Bytes game = file_bytes("_zamrok.zam");
            ASSERT_EQ(game.size(), SAVE_FILE_SIZE);
            // Values come first in the image with 4 bytes each, so the counter is at 57 + 1200 * 4
            // = 4857.
            EXPECT_EQ(get32(game, IMAGE_AT + COUNTER * 4), kept_counter);
            std::vector<unsigned char> data;
            std::size_t len, pos;
            // Either history may be the current one. It fits only if its checksum was built on
            // that of the saved game, read from byte 49.
            EXPECT_TRUE(history_fits("_zamrok.zah", get32(game, 49), data, len, pos) ||
                        history_fits("_zamrok.zah.new", get32(game, 49), data, len, pos));
            ASSERT_EQ(lstat(LAST_SCREEN_NAME, &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(read_file("outside"), "someone else's");
        }
        pending_output();

        // Killed here: the last game kept comes back with its history.
        autosave_files_changed();
        undo_release();
        clear_world();
        value[0] = 0;
        special(SP_AUTORESTORE, &value[0]);
        ASSERT_EQ(value[0], AUTORESTORED);
        EXPECT_EQ(value[COUNTER], kept_counter);
        EXPECT_GE(history_taken, 0);
        command(UNDO);
        undo();
        // One UNDO must lead to the turn before the one kept, which proves that the history
        // belongs to this very game.
        EXPECT_EQ(value[COUNTER], kept_counter - 1);
        const std::string screen = read_file(LAST_SCREEN_NAME);
        // The screen is written apart from the game, so it may be from another turn, but it must
        // be whole.
        EXPECT_TRUE(screen == "Turn 3.\n" || screen == "Turn 4.\n" || screen == "Turn 5.\n") << screen;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        run(change);
    }
    remove_spares();
}

TEST_F(SavesTest, ARestoreRefusedAtItsFirstBytesIsTakenBackToTheGameBeingPlayed)
{
    fill_world(1);
    play([] {});
    play([] { value[COUNTER] = 1; });
    ASSERT_EQ(save("one"), 0);
    ASSERT_EQ(restore("one"), 0); // an earlier restore, long accepted
    play([] { value[COUNTER] = 7; });
    play([] { value[COUNTER] = 8; });
    const Bytes before(IMAGE, IMAGE + IMAGE_SIZE);
    const Bytes history(diffs, diffs + dptr);
    const std::size_t position = edptr;

    int32_t larger[6];
    std::copy(OWN_LAYOUT, OWN_LAYOUT + 6, larger);
    // One value more than the program has, so the layout can't fit.
    larger[5] += 1;
    const std::string stamp = VERSION_STAMP;
    const struct {
        const char* what;
        Bytes file;
        int result;
    } cases[] = {
        {"another game's file", craft("Quite another game 1.0", OWN_LAYOUT, time4(1000), own_blocks()),
         RESTORE_WRONG_VERSION},
        {"a larger layout", craft(stamp, larger, time4(1000), own_blocks()), RESTORE_DAMAGED},
        {"a header cut short", Bytes(stamp.begin(), stamp.end()), RESTORE_DAMAGED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put_bytes("bad.zam", c.file);
        EXPECT_EQ(restore("bad"), c.result);
        // The game's restore takes a failed attempt back.
        EXPECT_EQ(call(SP_UNDO_RESTORE), 0);
        EXPECT_TRUE(same_world(before));
        EXPECT_EQ(value[COUNTER], 8);
        // The history and the position in it must survive as well, or UNDO would no longer match
        // the world.
        EXPECT_EQ(Bytes(diffs, diffs + dptr), history);
        EXPECT_EQ(edptr, position);
    }
}

TEST_F(SavesTest, ASaveNeverWritesThroughALinkLeftAtItsTemporaryName)
{
    write_file("outside", "someone else's");
    // If the save opened this name and followed the link, it would write into outside. The
    // history's temporary name gets the same trap.
    ASSERT_EQ(symlink("outside", "linked.zam.new"), 0);
    ASSERT_EQ(symlink("outside", "linked.zah.new.new"), 0); // the history's
    fill_world(1);
    play([] {});
    play([] { value[COUNTER] = 1; });
    EXPECT_EQ(save("linked"), SAVE_OK);
    EXPECT_TRUE(read_file("outside") == "someone else's") << "the linked file was written";
    struct stat st;
    ASSERT_EQ(lstat("linked.zam", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The result must be a plain file; a link renamed into place would fail here.
    ASSERT_EQ(lstat("linked.zah", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    play([] { value[COUNTER] = 2; });
    // The restore brings back COUNTER 1 together with its history, so the two files are complete
    // as well as plain.
    EXPECT_EQ(restore("linked"), RESTORE_OK);
    EXPECT_EQ(value[COUNTER], 1);
    EXPECT_GT(dptr, HISTORY_START);
}

namespace {

TEST_F(SavesTest, AFileLongerThanASaveOrNoPlainFileIsNoSave)
{
    fill_world(5);
    ASSERT_EQ(save("longer"), SAVE_OK);
    // The file is accepted first, so the byte added next is the only possible reason for the
    // refusal.
    ASSERT_EQ(restore("longer"), RESTORE_OK);
    Bytes longer = file_bytes("longer.zam");
    longer.push_back(0);
    put_bytes("longer.zam", longer);
    EXPECT_EQ(restore("longer"), RESTORE_DAMAGED);

    // A pipe under a saved game's name is not waited on.
    ASSERT_EQ(mkfifo("pipe.zam", 0600), 0);
    EXPECT_EQ(restore("pipe"), RESTORE_NO_FILE);
}

TEST_F(SavesTest, WithoutTheGameDirectoryNoFileIsTouched)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    ASSERT_EQ(save("victim"), SAVE_OK);
    // Without this flag the names could refer to files in some other directory, so restoring,
    // listing and deleting must each give up even though the files are there.
    game_dir_ready = false;
    EXPECT_EQ(restore("victim"), RESTORE_NO_FILE);
    char word[WORD_SIZE] = "";
    EXPECT_EQ(process_saved(0, word), 0);
    command(727, BAD_WORD, "victim");
    EXPECT_NE(call(SP_DELETE), 0);
    // The flag is global and outlives the test, so it is set again.
    game_dir_ready = true;
    EXPECT_TRUE(exists("victim.zam"));
    EXPECT_TRUE(exists("victim.zah"));
}

TEST_F(SavesTest, AFailedSaveOrALostHistoryIsToldWithItsReason)
{
    play([] {});
    play([] { value[COUNTER] = 1; });
    ASSERT_EQ(mkdir("broken.zam.new", 0700), 0);
    zap_text();
    EXPECT_EQ(save("broken"), SAVE_WRITE_ERROR);
    EXPECT_NE(pending_output().find("(The game could not be written: "), std::string::npos);

    // The history cannot be written beside the game: saved, and said so.
    ASSERT_TRUE(history_to_write());
    ASSERT_EQ(mkdir(spare_history_name("nohist.zam").c_str(), 0700), 0);
    // The game itself was written, so the result is still SAVE_OK, and only the message tells of
    // the missing history.
    EXPECT_EQ(save("nohist"), SAVE_OK);
    EXPECT_NE(pending_output().find("its history could not be kept"), std::string::npos);
    EXPECT_TRUE(exists("nohist.zam"));
    EXPECT_FALSE(exists("nohist.zah"));
}

} // namespace
