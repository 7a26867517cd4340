// The text database: paging by age, block boundaries, the title, building
// from the header, and how the program finds, builds and checks it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "fixture.h"
#include "gamedir.h"
#include "output.h"
#include "startup.h"
#include "testing.h"
#include "textdb.h"
#include "texttables.h"

namespace {

// The buffers, their ages and the demand counter are globals, so the fixture database is opened
// anew before each test and again after it, leaving nothing of one test's paging to the next.
class PagingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        open_fixture_database();
        locate_demands = 0;
        clear_world();
        reset_output();
    }
    void TearDown() override
    {
        reset_output();
        open_fixture_database();
    }
    // Gives the buffer that holds an offset, or -1. The end is exclusive: with a block from 0 to
    // 1024, offset 1023 is inside and 1024 is not.
    static int page_holding(int32_t offset)
    {
        for (int i = 0; i < PAGE_COUNT; ++i)
            if (chunk_start[i] <= offset && chunk_end[i] > offset)
                return i;
        return -1;
    }
};

// The fixture's page texts, as their source writes them.
std::string page_text(int k)
{
    // For k = 2000 a line is 19 characters of heading, six groups of 8 and a line end, 68 in all.
    // Fifteen of them make 1020 bytes, just under one block of 1024.
    std::string s;
    for (int j = 0; j < 15; ++j) {
        char line[96];
        std::snprintf(line, sizeof line, "Text %d, line %02d:", k, j);
        s += line;
        for (int i = 0; i < 6; ++i) {
            std::snprintf(line, sizeof line, " %d.%02d", k, j);
            s += line;
        }
        s += "\n";
    }
    return s;
}

TEST_F(PagingTest, TheTitleIsTheVersionStamp)
{
    EXPECT_STREQ(database_title(), VERSION_STAMP);
    // "Zamrok 7.06, 29 Jul 2019" is 24 characters, with no terminator counted.
    EXPECT_EQ(titlen, 24);
}

TEST_F(PagingTest, AnOffsetLoadsItsOwnBlock)
{
    get_char(1024);
    const int i = page_holding(1024);
    ASSERT_GE(i, 0);
    EXPECT_EQ(chunk_start[i], 1024);
    EXPECT_EQ(chunk_end[i], 2048);
    EXPECT_EQ(page_holding(1023), 0) << "block 0 stays in buffer 0";
}

TEST_F(PagingTest, TheLeastRecentlyUsedBufferGoesLowestIndexFirst)
{
    // Blocks 32 and 33 are read below, so both must lie wholly inside the file.
    ASSERT_GT(db_size, 34 * PAGE_SIZE);
    // Setting the demand counter by hand gives buffer b the age b. The buffers fill in order, and
    // buffer 0 is left the oldest.
    for (int b = 1; b < PAGE_COUNT; ++b) {
        locate_demands = b;
        get_char(b * PAGE_SIZE);
        EXPECT_EQ(page_holding(b * PAGE_SIZE), b);
    }
    locate_demands = 40;
    get_char(32 * PAGE_SIZE);
    EXPECT_EQ(page_holding(32 * PAGE_SIZE), 0) << "buffer 0 was the oldest";
    EXPECT_EQ(page_holding(0), -1);
    locate_demands = 41;
    get_char(2 * PAGE_SIZE + 5); // block 2 is used again: buffer 1 is now oldest
    get_char(33 * PAGE_SIZE);
    EXPECT_EQ(page_holding(33 * PAGE_SIZE), 1);

    for (int i = 0; i < PAGE_COUNT; ++i)
        chunk_age[i] = 7;
    // Block 0 was pushed out above, so this read has to choose a buffer to replace.
    get_char(0);
    EXPECT_EQ(page_holding(0), 0) << "among equal ages the lowest index goes";
}

TEST_F(PagingTest, EveryPageTextReadsWholeAcrossBlocks)
{
    int crossing = 0;
    for (int k = 2000; k < 2040; ++k) {
        const std::string expected = page_text(k);
        const int32_t at = textadr[k];
        // Adds 1 when the first and last bytes fall in different blocks. A text of 1020 bytes at
        // offset 1000 ends at 2019, so it runs from block 0 into block 1.
        crossing += at / PAGE_SIZE != (at + static_cast<int32_t>(expected.size()) - 1) / PAGE_SIZE;
        reset_output();
        say(0, k, 0);
        EXPECT_EQ(pending_text(), expected) << k;
    }
    EXPECT_GT(crossing, 0) << "some page text must cross a block boundary";
    // Said again in reverse, the early blocks must be read in anew.
    for (int k = 2039; k >= 2000; --k) {
        reset_output();
        say(0, k, 0);
        EXPECT_EQ(pending_text(), page_text(k)) << k;
    }
}

TEST_F(PagingTest, AByteBeyondTheFileIsAFatalReadError)
{
    // The read runs in a child process. Status 3 would mean that get_char returned, which keeps
    // that apart from the fatal exit with 1.
    EXPECT_EXIT(
        {
            get_char(db_size + 10 * PAGE_SIZE);
            std::exit(3);
        },
        ::testing::ExitedWithCode(1), "");
}

// Building the database from its header form.
class HeaderBuildTest : public GameDirTest {
protected:
    // build_from overwrites text_file and db_size, so the fixture database has to be opened again
    // for the tests that follow.
    void TearDown() override
    {
        GameDirTest::TearDown();
        open_fixture_database();
    }
    // size is the number of bytes the header is expected to give. create_db takes its input from
    // the globals set here and ends the process after a full build, so the lines after it run just
    // when the build was incomplete.
    void build_from(const std::string& header, int32_t size)
    {
        write_file("zam6.h", header);
        text_file = std::fopen("zam6.h", "rb");
        db_size = size;
        create_db("zamrok.dat");
        std::fclose(text_file);
        text_file = nullptr;
    }
};

TEST_F(HeaderBuildTest, NumbersBecomeBytesModulo256)
{
    // A minus sign before a number's first digit makes it negative, even
    // when something stands between them; after digits it only ends one.
    EXPECT_EXIT(build_from("// no brace here\nx[] = {12-5, -1,\n256 7, - 3,-\n2}", 7), ::testing::ExitedWithCode(0), "");
    // In turn: 12, 5 (the minus only ends the 12), -1 as 0xff, 256 as 0, 7, -3 as 0xfd and -2 as
    // 0xfe. The length is given because the zero byte would otherwise end the string.
    EXPECT_EQ(read_file("zamrok.dat"), std::string("\x0c\x05\xff\x00\x07\xfd\xfe", 7));
}

TEST_F(HeaderBuildTest, AnIncompleteBuildLeavesNoFile)
{
    // These builds run in the test's own process, because an incomplete one returns instead of
    // exiting.
    build_from("{1, 2, 3}", 4);
    EXPECT_NE(access("zamrok.dat", F_OK), 0) << "a short build";
    // All four bytes are there, so the missing brace alone makes this build incomplete.
    build_from("{1, 2, 3, 4", 4);
    EXPECT_NE(access("zamrok.dat", F_OK), 0) << "no closing brace";
    build_from("nothing at all", 0);
    EXPECT_NE(access("zamrok.dat", F_OK), 0) << "no opening brace";
}

// The program as started from a folder of its own.
struct Started {
    int status;
    std::string out;
};

// Runs the copy that lies in dir, with dir as both home and current directory. args is not quoted,
// so it may hold several options. Input is empty, so a game that starts ends at its first prompt.
Started start_in(const std::string& dir, const std::string& args = "-p0")
{
    const std::string cmd = "cd '" + dir + "' && HOMEPATH='" + dir + "' ./zamrok " + args +
                            " < /dev/null > out.txt 2> err.txt";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir + "/out.txt")};
}

// The program is copied into a new directory, so that no database or header lies beside it unless
// a test puts one there.
std::string lone_program()
{
    const std::string dir = make_temp_dir();
    std::system(("cp '" ZAMROK_BIN "' '" + dir + "/zamrok'").c_str());
    return dir;
}

TEST(DatabaseStartTest, WithNeitherDatabaseNorHeaderStartUpFails)
{
    const std::string dir = lone_program();
    const Started s = start_in(dir);
    EXPECT_EQ(s.status, 1);
    // Position 0 means that nothing is printed before the message.
    EXPECT_EQ(s.out.find("Sorry, can't find the zamrok.dat data file.\n"), 0u) << s.out;
}

TEST(DatabaseStartTest, TheHeaderBuildsTheDatabaseOnce)
{
    const std::string dir = lone_program();
    std::system(("cp '" GAME_HEADER "' '" + dir + "/zam6.h'").c_str());
    const Started built = start_in(dir);
    EXPECT_EQ(built.status, 0);
    // The whole output is compared: the run that builds the database stops there and starts no
    // game.
    EXPECT_EQ(built.out, "\nText database zamrok.dat created.\n\n");
    const std::string dat = read_file(dir + "/zamrok.dat");
    // With the header gone, the second start has to use the database made by the first.
    std::system(("rm '" + dir + "/zam6.h'").c_str());
    const Started again = start_in(dir);
    EXPECT_EQ(again.out.find("Sorry"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("mismatch"), std::string::npos) << again.out;
    std::string beside_header = GAME_HEADER;
    // The last match is replaced, so a directory of the same name earlier in the path is left
    // alone. The 6 is the length of "zam6.h".
    beside_header.replace(beside_header.rfind("zam6.h"), 6, "zamrok.dat");
    EXPECT_EQ(dat, read_file(beside_header)) << "the header holds the database byte for byte";
}

TEST(DatabaseStartTest, ABrokenHeaderLeavesNothingBehind)
{
    const std::string dir = lone_program();
    const std::string header = read_file(GAME_HEADER);
    // Half the header cannot give the full number of bytes, so the build fails partway.
    write_file(dir + "/zam6.h", header.substr(0, header.size() / 2));
    const Started s = start_in(dir);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.out.find("Unable to find or construct the data file zamrok.dat.\n"), std::string::npos) << s.out;
    EXPECT_NE(access((dir + "/zamrok.dat").c_str(), F_OK), 0);
}

TEST(DatabaseStartTest, AnotherVersionStopsStartUp)
{
    const std::string dir = lone_program();
    // The database tool makes a real database under another title, so start-up gets as far as
    // comparing the stamps. Its other output files go into the same directory.
    const std::string build = "'" ZAMROK_DB "' --build '" TEXT_DIR "' --dat '" + dir + "/zamrok.dat' --header '" +
                              dir + "/h' --tables '" + dir + "/t.cpp' --install x --title 'Zamrok 7.05, 1 Jan 2019'";
    ASSERT_EQ(std::system(build.c_str()), 0);
    const Started s = start_in(dir);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.out.find("Version stamp mismatch: 'Zamrok 7.05, 1 Jan 2019' != 'Zamrok 7.06, 29 Jul 2019'!\n"),
              std::string::npos)
        << s.out;
}

TEST(DatabaseStartTest, ADatabaseThatIsNoWholeFileIsNamed)
{
    // A folder of the database's name, and a file cut short, beside the
    // program: start-up names the path and fails, instead of reading garbage
    // for the version.
    const std::string dir = lone_program();
    ASSERT_EQ(mkdir((dir + "/zamrok.dat").c_str(), 0700), 0);
    Started s = start_in(dir);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.out.find("The text database " + dir + "/zamrok.dat cannot be read: it is a directory.\n"),
              std::string::npos)
        << s.out;
    // rmdir fails on a directory with something in it, so this also shows that the program put
    // nothing there.
    ASSERT_EQ(rmdir((dir + "/zamrok.dat").c_str()), 0);
    std::string beside_header = GAME_HEADER;
    beside_header.replace(beside_header.rfind("zam6.h"), 6, "zamrok.dat");
    const std::string whole = read_file(beside_header);
    // Ten bytes are fewer than the 24 of the title, while the second cut loses no more than the
    // last 100 bytes of the file.
    for (std::size_t cut : {std::size_t{10}, whole.size() - 100}) {
        write_file(dir + "/zamrok.dat", whole.substr(0, cut));
        s = start_in(dir);
        EXPECT_EQ(s.status, 1) << cut;
        // The search stops before the reason, which this test does not fix for a file cut short.
        EXPECT_NE(s.out.find("The text database " + dir + "/zamrok.dat cannot be read: it is "), std::string::npos)
            << s.out;
        EXPECT_EQ(s.out.find("mismatch"), std::string::npos) << s.out;
    }
}

TEST(DatabaseStartTest, TheDirectoryOptionFindsTheDatabase)
{
    const std::string dir = lone_program();
    const std::string data = make_temp_dir();
    // The program is run once in data to build the database there. The semicolon lets rm run
    // whatever status that run gives, and leaves the database without its header or program.
    std::system(("cp '" GAME_HEADER "' '" + data + "/zam6.h' && cd '" + data + "' && cp '" + dir +
                 "/zamrok' . && ./zamrok > /dev/null; rm zamrok zam6.h")
                    .c_str());
    ASSERT_EQ(access((data + "/zamrok.dat").c_str(), F_OK), 0);
    // Nothing but the program lies in dir, so the database can be found through -d alone.
    const Started s = start_in(dir, "-p0 -d" + data);
    EXPECT_EQ(s.out.find("Sorry"), std::string::npos) << s.out;
}

} // namespace
