// The command line, start-up and the turn loop, run as the player runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include "testing.h"

TEST(Startup, VersionAndUsageExactly)
{
    RunResult v = run_program({"-v"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "Zamrok 7.06, 29 Jul 2019.\n"
                     "Q-lore style 12\n"
                     "Qlex translator version 12.50, 28 Apr 2025.\n"
                     "Q-lore kernel version 12.93, 31 Oct 2026.\n"
                     "Text database paged via 32 internal 1KB swap buffers.\n");

    RunResult h = run_program({"-h"});
    EXPECT_EQ(h.status, 0);
    const std::string usage =
        "    -n                  force a new game (ignore an aborted one)\n"
        "   [-r]<dumpfile>       restore game from dump\n"
        "    -l[<logfile>]       log the game (by default in ~/qlore/zamrok/)\n"
        "    -b[0|1|all]         invert or specify blank line suppression level\n"
        "    -p[0|1]             invert or specify pausing before exit\n"
        "    -d<dbsdir>          specify dbs directory\n"
        "    -j[0|1]             invert or specify right-justification of text\n"
        "    -s<W>.<H>[.<M>]     set screen size and margin\n"
        "Two information only options:\n"
        "    -v                  print version info and exit\n"
        "    -h                  print this usage summary\n\n";
    EXPECT_EQ(h.out, "\nUsage: " ZAMROK_BIN " [options]\n\nOptions:\n" + usage);
}

TEST(Startup, VersionTouchesNoDirectories)
{
    const std::string home = make_temp_dir();
    run_program({"-v"}, "", home);
    EXPECT_EQ(read_file(home + "/qlore/qlore.cfg"), "");
}

TEST(Startup, ExitStatuses)
{
    // The end of keyboard input during play keeps the game and exits 0.
    EXPECT_EQ(run_program({"-n"}, "look\n").status, 0);
    // A game that ends normally exits 255, with or without the end pause.
    EXPECT_EQ(run_program({"-n", "-p0"}, "look\nquit\nyes\n").status, 255);
    EXPECT_EQ(run_program({"-n"}, "quit\nyes\n\n").status, 255);
    // A command file that cannot be opened, or is of another game.
    const std::string home = make_temp_dir();
    RunResult missing = run_program({"-c", home + "/none.txt"}, "", home);
    EXPECT_EQ(missing.status, 0);
    EXPECT_NE(missing.out.find("Sorry, unable to open command file '" + home + "/none.txt'!\n"),
              std::string::npos);
    write_file(home + "/other.txt", "Another game 1.00, 1 Jan 2000: 5\n");
    RunResult other = run_program({"-c", home + "/other.txt"}, "", home);
    EXPECT_EQ(other.status, 0);
    EXPECT_NE(other.out.find(home + "/other.txt: wrong adventure version!\n"), std::string::npos);
}

TEST(Startup, CreatesTheDirectoriesAndTheDefaultConfiguration)
{
    const std::string home = make_temp_dir();
    run_program({"-n"}, "", home);
    const std::string cfg = read_file(home + "/qlore/qlore.cfg");
    EXPECT_EQ(cfg.substr(0, 73),
              "##################### Config file for Q-lore games ####################\r\n");
    EXPECT_NE(cfg.find("   LAYOUT HEIGHT       24        # Console window height in lines\r\n"),
              std::string::npos);
    EXPECT_EQ(std::count(cfg.begin(), cfg.end(), '\n'), 16);
    struct stat st;
    EXPECT_EQ(stat((home + "/qlore/zamrok").c_str(), &st), 0);
}
