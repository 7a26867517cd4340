// The service call's small services, the layout commands and the persistent
// data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "gamedir.h"
#include "image.h"
#include "output.h"
#include "pdata.h"
#include "settings.h"
#include "service.h"
#include "startup.h"

namespace {

// The tests call special() with a service code and an int that carries the argument in and the
// result out, then check that int together with the globals, pending output and files the service
// touches. command() supplies the typed words for services that read them. Settings are globals,
// so SpecialTest resets them both before and after each test. Persistent data is also checked
// through get_pdata and set_pdata, and its file is read back from the directory GameDirTest
// provides.
constexpr int BAD_WORD = -2;

class SpecialTest : public GameDirTest {
protected:
    void SetUp() override
    {
        GameDirTest::SetUp();
        reset_settings();
        zap_text();
    }
    void TearDown() override
    {
        reset_settings();
        GameDirTest::TearDown();
    }
    // A layout command with its typed number.
    static int layout(int code, const char* typed, int p = 0)
    {
        // The number travels as the text of the second word, whose value is BAD_WORD. A p other
        // than zero supplies the number when the typed one is 0, as in the height case with 30.
        command(900, BAD_WORD, typed);
        special(code, &p);
        return p;
    }
};

TEST_F(SpecialTest, AnUnknownCodeIsAGlitchAndLeavesTheResultAlone)
{
    std::string log_name = dir_ + "/glitch.log";
    log_file = std::fopen(log_name.c_str(), "wb");
    ASSERT_NE(log_file, nullptr);
    for (int code : {13, 25, 26, 30, 31, 35, 0, -4, 1000}) {
        // The odd start value shows that p is left untouched, not set to some default.
        int p = 77;
        EXPECT_EQ(special(code, &p), 1) << code;
        EXPECT_EQ(p, 77) << code;
        std::string message = "\n \nGLITCH! Bad special code: " + std::to_string(code) + "\n";
        EXPECT_NE(pending_output().find(message), std::string::npos) << code;
    }
    // Closing writes out what is still buffered, so it must come before the log is read; clearing
    // log_file keeps later output off the closed handle.
    std::fclose(log_file);
    log_file = nullptr;
    EXPECT_NE(read_file(log_name).find("GLITCH! Bad special code: 35\n"), std::string::npos);
}

TEST_F(SpecialTest, LayoutCommands)
{
    struct Case {
        const char* what;
        int code;
        const char* typed;
        int p;
        int width, margin; // the settings before
        // The result is the number after limiting, or 0 when it is refused: "wide" leaves the
        // width at 80 and a height of 3 leaves 24. A margin of -3 also gives 0, but there 0 is the
        // new margin.
        int result, new_width, new_margin, new_height;
    } cases[] = {
        {"width below 16", SP_SET_WIDTH, "10", 0, 80, 1, 16, 16, 0, 24},
        {"width above 1024", SP_SET_WIDTH, "2000", 0, 80, 1, 1024, 1024, 1, 24},
        {"width without digits", SP_SET_WIDTH, "wide", 0, 80, 1, 0, 80, 1, 24},
        {"width narrowing the margin", SP_SET_WIDTH, "30", 0, 80, 9, 30, 30, 7, 24},
        {"margin above 9", SP_SET_MARGIN, "12", 0, 80, 1, 9, 80, 9, 24},
        {"margin too wide for the width", SP_SET_MARGIN, "5", 0, 20, 1, 2, 20, 2, 24},
        {"margin below 0", SP_SET_MARGIN, "-3", 0, 80, 1, 0, 80, 0, 24},
        {"height of 3", SP_SET_HEIGHT, "3", 0, 80, 1, 0, 80, 1, 24},
        {"height from p", SP_SET_HEIGHT, "0", 30, 80, 1, 30, 80, 1, 30},
        {"height above 1024", SP_SET_HEIGHT, "5000", 0, 80, 1, 1024, 80, 1, 1024},
    };
    for (const Case& c : cases) {
        reset_settings();
        Linlen = c.width;
        Margin = c.margin;
        // Maxlen depends on the other two and is set by hand, or a refused command would leave it
        // out of step and fail the check below.
        Maxlen = Linlen - 2 * Margin;
        EXPECT_EQ(layout(c.code, c.typed, c.p), c.result) << c.what;
        EXPECT_EQ(Linlen, c.new_width) << c.what;
        // The margin gives way so that at least 16 columns remain: width 30 allows (30 - 16) / 2 =
        // 7, width 20 allows 2, and width 16 allows none.
        EXPECT_EQ(Margin, c.new_margin) << c.what;
        EXPECT_EQ(Maxlen, Linlen - 2 * Margin) << c.what;
        EXPECT_EQ(Screen, c.new_height) << c.what;
    }
}

TEST_F(SpecialTest, Justify)
{
    // A 2 toggles the setting and returns the new state, while 1 and 0 set it directly; the first
    // toggle gives 1 because justify starts off.
    int p = 2;
    special(SP_SET_JUSTIFY, &p);
    EXPECT_EQ(p, 1);
    p = 2;
    special(SP_SET_JUSTIFY, &p);
    EXPECT_EQ(p, 0);
    p = 1;
    special(SP_SET_JUSTIFY, &p);
    EXPECT_EQ(justify, 1);
    p = 0;
    special(SP_SET_JUSTIFY, &p);
    EXPECT_EQ(justify, 0);
}

TEST_F(SpecialTest, CommandWords)
{
    // A one-word command is never swapped.
    command(900);
    value[ARG2] = 5;
    std::snprintf(arg1_word, WORD_SIZE, "%s", "lamp");
    int p = 9;
    special(SP_SWAP_ARGS, &p);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(value[ARG1], 900);
    EXPECT_EQ(value[ARG2], 5);

    command(900, 40, "second");
    *bitword(ARG1) = -1;
    *bitword(ARG2) = 0x0100;
    // Value, flag word and typed text must change places together; the two flag words differ so
    // that a partial swap shows. The "lamp" expected in arg2_word is left from the one-word case
    // above.
    special(SP_SWAP_ARGS, &p);
    EXPECT_EQ(value[ARG1], 40);
    EXPECT_EQ(value[ARG2], 900);
    EXPECT_EQ(*bitword(ARG1), 0x0100);
    EXPECT_EQ(*bitword(ARG2), -1);
    EXPECT_STREQ(arg1_word, "second");
    EXPECT_STREQ(arg2_word, "lamp");

    command(910);
    std::snprintf(arg1_word, WORD_SIZE, "%s", "first");
    special(SP_COPY_ARG1, &p);
    EXPECT_EQ(value[ARG2], 910);
    EXPECT_STREQ(arg2_word, "first");
    // Copying the first word also sets STATUS to 2, as for a command of two words.
    EXPECT_EQ(value[STATUS], 2);

    except[0] = 12;
    except[1] = 40;
    except_count = 2;
    // 40 is the second entry, so finding it shows that the search goes past the first.
    p = 40;
    special(SP_IS_EXCEPTED, &p);
    EXPECT_EQ(p, 1);
    p = 41;
    special(SP_IS_EXCEPTED, &p);
    EXPECT_EQ(p, 0);
}

TEST_F(SpecialTest, SmallServices)
{
    int p = 5;
    special(SP_ZERO, &p);
    EXPECT_EQ(p, 0);
    p = 5;
    special(SP_ZERO + 1, &p);
    EXPECT_EQ(p, 0);
    p = 42;
    special(SP_KEEP, &p);
    EXPECT_EQ(p, 42);
    // Cleared in between, so the 42 can only come from what SP_KEEP stored.
    p = 0;
    special(SP_FETCH, &p);
    EXPECT_EQ(p, 42);
    p = 0;
    special(SP_NO_SNAPSHOT, &p);
    EXPECT_EQ(p, 1);

    say_buf[0] = 0;
    special(SP_ECHO_SAID, &p);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(pending_output(), "");
    std::snprintf(say_buf, LINE_SIZE, "%s", "open sesame");
    special(SP_ECHO_SAID, &p);
    EXPECT_EQ(pending_output(), "\nOk - \"open sesame\"\n");
    // The buffer is emptied once echoed, so the same words are not echoed again.
    EXPECT_STREQ(say_buf, "");
}

TEST_F(SpecialTest, NotedLocationsAreTakenOnce)
{
    int p = 20;
    special(SP_NOTED_LOCATION, &p);
    EXPECT_EQ(p, 0); // nothing noted yet
    location[20] = 300;
    special(SP_NOTE_LOCATIONS, &p);
    // The second note finds a location already held for 20 and does not replace it, so 300 comes
    // back and not 400.
    location[20] = 400;
    special(SP_NOTE_LOCATIONS, &p);
    p = 20;
    special(SP_NOTED_LOCATION, &p);
    EXPECT_EQ(p, 300);
    p = 5000;
    special(SP_NOTED_LOCATION, &p);
    EXPECT_EQ(p, 0);
}

TEST_F(SpecialTest, PersistentData)
{
    // With no file yet, reading gives -1, which keeps missing data apart from a stored 0.
    EXPECT_EQ(get_pdata(1), -1);
    EXPECT_EQ(get_pdata(-1), -1);
    int p = 1;
    special(SP_PDATA_SET, &p);
    // p is the offset and the byte written is 1; the gap before it is filled with a zero, making
    // two bytes.
    EXPECT_EQ(read_file(PDATA_NAME), std::string("\0\1", 2));
    EXPECT_EQ(get_pdata(0), 0);
    EXPECT_EQ(get_pdata(1), 1);
    EXPECT_EQ(get_pdata(-1), 1);
    EXPECT_EQ(get_pdata(2), -1);
    special(SP_PDATA_SET, &p);
    // Setting the same offset again overwrites its byte and does not lengthen the file.
    EXPECT_EQ(read_file(PDATA_NAME).size(), 2u);
    p = 1;
    special(SP_PDATA_READ, &p);
    EXPECT_EQ(p, 1);
    p = 1;
    special(SP_PDATA_CLEAR, &p);
    EXPECT_EQ(get_pdata(1), 0);
    set_pdata(5, 0x1ff);
    // Only the low eight bits are stored, so 0x1ff becomes 0xff, and offsets 2 to 4 are filled
    // with zeros.
    EXPECT_EQ(read_file(PDATA_NAME), std::string("\0\0\0\0\0\xff", 6));
    // Offsets outside the file's range are refused, never written.
    set_pdata(PDATA_LIMIT + 1, 1);
    set_pdata(-3, 1);
    EXPECT_EQ(read_file(PDATA_NAME).size(), 6u);
    EXPECT_EQ(get_pdata(PDATA_LIMIT + 1), -1);
}

// A link at the persistent data's name could lead outside the game
// directory: it is neither written through nor read.
TEST_F(SpecialTest, PersistentDataIsNotWrittenThroughALink)
{
    write_file("outside", "untouched");
    ASSERT_EQ(symlink("outside", PDATA_NAME), 0);
    set_pdata(0, 7);
    EXPECT_EQ(read_file("outside"), "untouched");
    // The linked file does have a byte at offset 0, so -1 comes from refusing the link and not
    // from an empty file.
    EXPECT_EQ(get_pdata(0), -1);
}

} // namespace
