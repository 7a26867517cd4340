// Command-line options, one table of cases.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "config.h"
#include "settings.h"
#include "startup.h"
#include "testing.h"

namespace {

// Builds the argument vector a main function would get and returns what parse_args makes of it.
// The list is taken by value because the program name goes in front and parse_args gets writable
// characters.
int parse(std::vector<std::string> args)
{
    // This must come before the pointers are taken: an insertion afterwards could move the strings
    // and leave argv dangling.
    args.insert(args.begin(), "zamrok");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The closing null is not counted in argc, which is args.size(), as for main.
    argv.push_back(nullptr);
    return parse_args(static_cast<int>(args.size()), argv.data());
}

// The order of the members matters: parsed() and the defaults in the table fill them by position.
struct Settings {
    int new_game, width, height, margin, maxlen, level, pause, just;
    std::string dump, log, dbs;
};

Settings parsed(const std::vector<std::string>& args)
{
    // The settings are globals, so without this the options of one case would carry over into the
    // next.
    reset_settings();
    const int n = parse(args);
    return {n, Linlen, Screen, Margin, Maxlen, compress, end_pause, justify, dump_name, log_path, dbs_dir};
}

} // namespace

TEST(Options, Table)
{
    const std::string cwd = [] {
        char b[4096];
        return std::string(getcwd(b, sizeof b));
    }();
    // An existing directory, for the case where -l names one and the log goes inside it under the
    // default name.
    const std::string logdir = make_temp_dir();
    struct Case {
        std::vector<std::string> args;
        Settings want;
    };
    const Settings d{0, 80, 24, 1, 78, 0, 1, 0, "", "", ""};
    // Changes a copy of the defaults, so each case names just what its options alter.
    auto with = [&d](auto change) {
        Settings s = d;
        change(s);
        return s;
    };
    // The text width is the line width less both margins: 100 - 2 * 3 = 94. Values out of range
    // keep the default one by one: in 60.20.40 the margin stays 1 while width and height count,
    // giving 58. A second -p undoes the first.
    const Case cases[] = {
        {{}, d},
        {{"-s100.40.3"}, with([](Settings& s) { s.width = 100, s.height = 40, s.margin = 3, s.maxlen = 94; })},
        {{"-s10"}, d},
        {{"-s0"}, with([](Settings& s) { s.width = 32767, s.maxlen = 32765; })},
        {{"-s80x30"}, with([](Settings& s) { s.height = 30; })},
        {{"-s", "60.20.40"}, with([](Settings& s) { s.width = 60, s.height = 20, s.maxlen = 58; })},
        {{"-b"}, with([](Settings& s) { s.level = 2; })},
        {{"-b1"}, with([](Settings& s) { s.level = 1; })},
        {{"-bA"}, with([](Settings& s) { s.level = 2; })},
        {{"-b", "-b0"}, with([](Settings& s) { s.level = 2; })},
        {{"-p"}, with([](Settings& s) { s.pause = 0; })},
        {{"-p", "-p"}, d},
        {{"-p1"}, d},
        {{"-j"}, with([](Settings& s) { s.just = 1; })},
        {{"-j=0"}, d},
        {{"-n"}, with([](Settings& s) { s.new_game = 1; })},
        {{"--n"}, with([](Settings& s) { s.new_game = 1; })},
        {{"-y", "-n"}, d},
        {{"--", "-n"}, d},
        {{"-d", "games"}, with([](Settings& s) { s.dump = "games"; })},
        {{"-ddata"}, with([](Settings& s) { s.dbs = "data"; })},
        {{"first", "second"}, with([](Settings& s) { s.dump = "first", s.log = "second"; })},
        {{"-r", "saved"}, with([](Settings& s) { s.dump = "saved"; })},
        {{"-B", "ignored", "-o=x"}, d},
        {{"-C", "-q"}, d},
        {{"-x"}, with([](Settings& s) { s.log = "zamrok.log"; })},
        {{"-l"}, with([](Settings& s) { s.log = "zamrok.log"; })},
        {{"-l", logdir}, with([&logdir](Settings& s) { s.log = logdir + "/zamrok.log"; })},
        {{"-lgame.log"}, with([&cwd](Settings& s) { s.log = cwd + "/game.log"; })},
    };
    for (const Case& c : cases) {
        const Settings got = parsed(c.args);
        // The options joined by blanks, to tell which case failed, as the loop goes on after a
        // failure.
        std::string label;
        for (const std::string& a : c.args)
            label += a + " ";
        EXPECT_EQ(got.new_game, c.want.new_game) << label;
        EXPECT_EQ(got.width, c.want.width) << label;
        EXPECT_EQ(got.height, c.want.height) << label;
        EXPECT_EQ(got.margin, c.want.margin) << label;
        EXPECT_EQ(got.maxlen, c.want.maxlen) << label;
        EXPECT_EQ(got.level, c.want.level) << label;
        EXPECT_EQ(got.pause, c.want.pause) << label;
        EXPECT_EQ(got.just, c.want.just) << label;
        EXPECT_EQ(got.dump, c.want.dump) << label;
        EXPECT_EQ(got.log, c.want.log) << label;
        EXPECT_EQ(got.dbs, c.want.dbs) << label;
    }
}

TEST(Options, OptionsWinOverTheConfigurationFile)
{
    reset_settings();
    // The options are parsed before the file is read, so the file must leave alone what they have
    // set.
    parse({"-s100", "-j0"});
    const std::string home = make_temp_dir();
    write_file(home + "/qlore.cfg", "LAYOUT WIDTH 90\nLAYOUT JUSTIFY YES\nLAYOUT MARGIN 2\n");
    char b[4096];
    const std::string back = getcwd(b, sizeof b);
    ASSERT_EQ(chdir(home.c_str()), 0);
    // This directory is never created, so no configuration can come from there.
    setenv("HOMEPATH", (home + "/nowhere").c_str(), 1);
    read_conf();
    // The working directory belongs to the whole process, so it is restored before later tests
    // run.
    ASSERT_EQ(chdir(back.c_str()), 0);
    EXPECT_EQ(Linlen, 100);
    EXPECT_EQ(justify, 0);
    EXPECT_EQ(Margin, 2);
    // Width from the option, margin from the file: 100 - 2 * 2 = 96.
    EXPECT_EQ(Maxlen, 96);
}
