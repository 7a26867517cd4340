// The configuration file: tokens, settings and the first-setting-wins rule.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "config.h"
#include "settings.h"
#include "startup.h"
#include "testing.h"

// A line is cut into at most three tokens, and what follows the third is dropped. A # starts a
// comment even right after a word, as in "90# comment", unless it is quoted or follows a
// backslash.
TEST(Config, ParseLine)
{
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"  LAYOUT WIDTH 90", {"LAYOUT", "WIDTH", "90"}},
        {"LAYOUT WIDTH 90# comment more", {"LAYOUT", "WIDTH", "90"}},
        {"LAYOUT\tWIDTH\t90", {"LAYOUT", "WIDTH", "90"}},
        {"# all comment", {}},
        {"LOG ON \"my logs/a.log\" extra", {"LOG", "ON", "my logs/a.log"}},
        {"LOG ON '#odd'", {"LOG", "ON", "#odd"}},
        {"LOG ON \\#name", {"LOG", "ON", "#name"}},
        {"one two three four", {"one", "two", "three"}},
    };
    for (const Case& c : cases) {
        std::string buf = c.line;
        // The slots are left unset on purpose: parse_line itself has to fill the ones it does not
        // use with null, as the comment-only line shows for all three.
        char* tokens[3];
        parse_line(buf.data(), tokens);
        for (std::size_t k = 0; k < 3; ++k) {
            if (k < c.tokens.size()) {
                // ASSERT, because the next line builds a string from the pointer, which must not
                // be null.
                ASSERT_NE(tokens[k], nullptr) << c.line;
                EXPECT_EQ(std::string(tokens[k]), c.tokens[k]) << c.line;
            } else {
                EXPECT_EQ(tokens[k], nullptr) << c.line;
            }
        }
    }
}

namespace {

// A copy of the global settings after one reading of the file. read_config fills it by position,
// so the order of the members must match its return line.
struct Layout {
    int width, height, margin, just, level;
    std::string log;
};

// Reads text as the per-user configuration file, from the game directory.
Layout read_config(const std::string& text, const std::string& home)
{
    // The settings are global and the first one wins, so the values of an earlier call have to go
    // before the file is read.
    reset_settings();
    // The results are ignored because the folders already exist from the second call with the same
    // home on.
    mkdir((home + "/qlore").c_str(), 0700);
    mkdir((home + "/qlore/zamrok").c_str(), 0700);
    write_file(home + "/qlore/qlore.cfg", text);
    // The variable stays set after the return; the margin test below relies on that when it calls
    // read_conf itself.
    setenv("HOMEPATH", home.c_str(), 1);
    char b[4096];
    const std::string back = getcwd(b, sizeof b);
    EXPECT_EQ(chdir((home + "/qlore/zamrok").c_str()), 0);
    read_conf();
    EXPECT_EQ(chdir(back.c_str()), 0);
    return {Linlen, Screen, Margin, justify, compress, log_path};
}

} // namespace

TEST(Config, Table)
{
    const std::string home = make_temp_dir();
    mkdir((home + "/logs").c_str(), 0700);
    // An existing plain file, which the log setting is expected to turn down, unlike a folder,
    // which gets zamrok.log added to it.
    write_file(home + "/plain", "");
    struct Case {
        std::string text;
        Layout want;
    };
    // The defaults, expected wherever a setting is refused or absent.
    const Layout d{80, 24, 1, 0, 0, ""};
    // Out-of-range numbers are either pulled to a limit or ignored: width 20 becomes 30, margin 7
    // becomes 5 and 2000000000 becomes 32767, but margin -1 and height 0 leave the defaults.
    // DEFAULT and OFF count as a first setting, so a later YES or ON has no effect.
    const std::vector<Case> cases = {
        {"", d},
        {"layout width 100\n", d},
        {"LAYOUT WIDTH 20\n", {30, 24, 1, 0, 0, ""}},
        {"LAYOUT MARGIN 7\n", {80, 24, 5, 0, 0, ""}},
        {"LAYOUT MARGIN 5\nLAYOUT WIDTH 16\n", {30, 24, 5, 0, 0, ""}},
        {"LAYOUT MARGIN -1\nLAYOUT HEIGHT 0\n", d},
        {"LAYOUT WIDTH 90\nLAYOUT WIDTH 100\n", {90, 24, 1, 0, 0, ""}},
        {"LAYOUT WIDTH 90#comment\n", {90, 24, 1, 0, 0, ""}},
        {"LAYOUT WIDTH 91\r\n", {91, 24, 1, 0, 0, ""}},
        {"LAYOUT WIDTH 92", {92, 24, 1, 0, 0, ""}},
        {"LAYOUT WIDTH 2000000000\nLAYOUT HEIGHT 99999\n", {32767, 32767, 1, 0, 0, ""}},
        {"LAYOUT JUSTIFY maybe\n", d},
        {"LAYOUT JUSTIFY yes\n", {80, 24, 1, 1, 0, ""}},
        {"LAYOUT JUSTIFY DEFAULT\nLAYOUT JUSTIFY YES\n", d},
        {"LOG ON\n", {80, 24, 1, 0, 0, "zamrok.log"}},
        {"LOG OFF\nLOG ON\n", d},
        {"log append " + home + "/logs\n", {80, 24, 1, 0, 0, home + "/logs/zamrok.log"}},
        {"LOG ON " + home + "/plain\n", d},
        {"LOG ON " + home + "/missing/x.log\n", d},
        {"LOG ON " + home + "/logs/x.log\n", {80, 24, 1, 0, 0, home + "/logs/x.log"}},
        {"LOG ON mine.log\n", {80, 24, 1, 0, 0, "mine.log"}},
        {"LOG ON \"" + home + "/logs/with blank.log\"\n", {80, 24, 1, 0, 0, home + "/logs/with blank.log"}},
    };
    for (const Case& c : cases) {
        const Layout got = read_config(c.text, home);
        EXPECT_EQ(got.width, c.want.width) << c.text;
        EXPECT_EQ(got.height, c.want.height) << c.text;
        EXPECT_EQ(got.margin, c.want.margin) << c.text;
        EXPECT_EQ(got.just, c.want.just) << c.text;
        EXPECT_EQ(got.level, c.want.level) << c.text;
        EXPECT_EQ(got.log, c.want.log) << c.text;
    }
}

TEST(Config, OverwriteModeIsRecorded)
{
    const std::string home = make_temp_dir();
    read_config("LOG OVERWRITE\n", home);
    // ASSERT guards the dereference below, as the entry is empty when no log line was taken.
    ASSERT_TRUE(conf[CONF_LOG].has_value());
    EXPECT_EQ(*conf[CONF_LOG], "OVERWRITE");
    read_config("LOG APPEND\n", home);
    EXPECT_EQ(*conf[CONF_LOG], "APPEND");
}

TEST(Config, AMarginTheCommandLineWidthCannotCarryIsNotTaken)
{
    // -s16 and a file's MARGIN 5 would leave six columns of text.
    const std::string home = make_temp_dir();
    // This call is made for the file it leaves in home; the reset after it drops the margin it has
    // just set.
    read_config("LAYOUT MARGIN 5\n", home);
    reset_settings();
    std::string prog = "zamrok", screen = "-s16";
    char* argv[] = {prog.data(), screen.data(), nullptr};
    // The command line goes first, so the width of 16 is known when the file's margin is judged.
    // It may go below 30, the least width a file can set.
    parse_args(2, argv);
    char b[4096];
    const std::string back = getcwd(b, sizeof b);
    ASSERT_EQ(chdir((home + "/qlore/zamrok").c_str()), 0);
    read_conf();
    ASSERT_EQ(chdir(back.c_str()), 0);
    EXPECT_EQ(Linlen, 16);
    EXPECT_EQ(Margin, 1);
    // 16 columns less a margin of 1 on either side.
    EXPECT_EQ(Maxlen, 14);
    // Later tests share these globals and must not start with a width of 16.
    reset_settings();
}
