// The command line, start-up and the turn loop, run as the player runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testing.h"

// Both outputs are compared whole, so a changed space or line end fails. Standard error goes to a
// file of its own in run_program and is not part of the comparison.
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
    // The usage line repeats the path the program was started by, which run_program takes from
    // ZAMROK_BIN.
    EXPECT_EQ(h.out, "\nUsage: " ZAMROK_BIN " [options]\n\nOptions:\n" + usage);
}

TEST(Startup, VersionTouchesNoDirectories)
{
    const std::string home = make_temp_dir();
    // The home is passed in, since a directory that run_program makes for itself could not be
    // looked into afterwards.
    run_program({"-v"}, "", home);
    // read_file gives an empty string for a file that cannot be opened, so this holds when no
    // configuration was written.
    EXPECT_EQ(read_file(home + "/qlore/qlore.cfg"), "");
}

TEST(Startup, ExitStatuses)
{
    // The end of keyboard input during play keeps the game and exits 0.
    EXPECT_EQ(run_program({"-n"}, "look\n").status, 0);
    // A game that ends normally exits 255, with or without the end pause.
    EXPECT_EQ(run_program({"-n", "-p0"}, "look\nquit\nyes\n").status, 255);
    // The last empty line answers the pause before exit, which -p0 turned off in the run above.
    EXPECT_EQ(run_program({"-n"}, "quit\nyes\n\n").status, 255);
    // A command file that cannot be opened, or is of another game: a failure
    // that scripts must see as one.
    const std::string home = make_temp_dir();
    RunResult missing = run_program({"-c", home + "/none.txt"}, "", home);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Sorry, unable to open command file '" + home + "/none.txt'!\n"),
              std::string::npos);
    // The line has the shape of a log's first line, a version stamp, a colon and a seed, so the
    // foreign title is what gets it refused.
    write_file(home + "/other.txt", "Another game 1.00, 1 Jan 2000: 5\n");
    RunResult other = run_program({"-c", home + "/other.txt"}, "", home);
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.out.find(home + "/other.txt: wrong adventure version!\n"), std::string::npos);
}

TEST(Startup, CreatesTheDirectoriesAndTheDefaultConfiguration)
{
    const std::string home = make_temp_dir();
    run_program({"-n"}, "", home);
    const std::string cfg = read_file(home + "/qlore/qlore.cfg");
    // The 73 characters are the 71 of the banner line and its CR LF.
    EXPECT_EQ(cfg.substr(0, 73),
              "##################### Config file for Q-lore games ####################\r\n");
    EXPECT_NE(cfg.find("   LAYOUT HEIGHT       24        # Console window height in lines\r\n"),
              std::string::npos);
    // Lines end in CR LF, so counting LF counts the lines.
    EXPECT_EQ(std::count(cfg.begin(), cfg.end(), '\n'), 16);
    struct stat st;
    EXPECT_EQ(stat((home + "/qlore/zamrok").c_str(), &st), 0);
}

namespace {

// stat follows links, so a link to nothing counts as absent, while a file and a directory both
// count as present.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(Startup, AFolderNamedLikeTheFamilyWithoutItsFirstLetterIsLeftAlone)
{
    const std::string home = make_temp_dir();
    // The folder must be there before the run, so that the program has the chance to take it for
    // its own.
    ASSERT_EQ(mkdir((home + "/lore").c_str(), 0700), 0);
    run_program({"-n"}, "look\n", home);
    EXPECT_FALSE(exists(home + "/lore/qlore.cfg"));
    EXPECT_FALSE(exists(home + "/lore/zamrok"));
    // These two show that the run did write its files, without which the checks above would prove
    // nothing.
    EXPECT_TRUE(exists(home + "/qlore/qlore.cfg"));
    EXPECT_TRUE(exists(home + "/qlore/zamrok/_zamrok.zam"));
}

TEST(Startup, AGameDirectoryThatCannotBeMadeIsToldAndNothingIsWrittenElsewhere)
{
    // The per-user directory, and then the game directory inside it, taken
    // by a plain file.
    for (const std::string taken : {"/qlore", "/qlore/zamrok"}) {
        const std::string home = make_temp_dir();
        // In the second pass /qlore has to be a real directory, or the plain file could not be put
        // inside it.
        if (taken != "/qlore") {
            ASSERT_EQ(mkdir((home + "/qlore").c_str(), 0700), 0);
        }
        write_file(home + taken, "a file, not a folder");
        // Two turns are played so that a message repeated each turn would be counted more than
        // once.
        RunResult r = run_program({}, "look\nlook\n", home);
        EXPECT_EQ(count_of(r.out, "The game directory " + home + "/qlore/zamrok cannot be made (Not a directory)"), 1u)
            << taken << "\n" << r.out;
        EXPECT_EQ(r.status, 0) << "the game is played on";
        EXPECT_EQ(read_file(home + taken), "a file, not a folder");
        // run_program makes the home the current directory, so a file opened by its bare name
        // would turn up here.
        EXPECT_FALSE(exists(home + "/qlore.cfg")) << taken;
        EXPECT_FALSE(exists(home + "/_zamrok.zam")) << taken;
        EXPECT_FALSE(exists(home + "/_zamrok.zal")) << taken;
        // With the per-user directory intact the configuration is still written there, but the
        // save must not slip one level up beside it.
        if (taken != "/qlore") {
            EXPECT_TRUE(exists(home + "/qlore/qlore.cfg"));
            EXPECT_FALSE(exists(home + "/qlore/_zamrok.zam"));
            EXPECT_FALSE(exists(home + "/qlore/_zamrok.zal"));
        }
    }
}

TEST(Startup, ASecondGameOnTheSameDirectoryIsRefused)
{
    const std::string home = make_temp_dir();
    run_program({"-n"}, "", home);
    // The first run made the directory and left a save. With that save removed, finding one later
    // shows that a later run wrote it.
    ASSERT_EQ(std::remove((home + "/qlore/zamrok/_zamrok.zam").c_str()), 0);
    // The first game holds the lock while it runs.
    const int dir = open((home + "/qlore/zamrok").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // A flock belongs to the open file, not to the path, so the program, opening the directory for
    // itself, conflicts with this lock. LOCK_NB makes the call fail at once instead of waiting.
    ASSERT_EQ(flock(dir, LOCK_EX | LOCK_NB), 0);
    RunResult second = run_program({"-n"}, "look\n", home);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.out.find("A game is already being played in " + home + "/qlore/zamrok."),
              std::string::npos)
        << second.out;
    EXPECT_FALSE(exists(home + "/qlore/zamrok/_zamrok.zam")) << "it wrote nothing";
    // Closing the descriptor drops the lock. The second program has ended by now, so no child
    // still holds an inherited copy of it.
    close(dir);
    // Once it is gone, with or without a clean end, the directory is free.
    RunResult third = run_program({"-n"}, "look\n", home);
    EXPECT_EQ(third.status, 0);
    EXPECT_TRUE(exists(home + "/qlore/zamrok/_zamrok.zam"));
}

TEST(Startup, AnAutomaticSaveThatCannotBeResumedIsToldAndKeptAside)
{
    struct Case {
        std::size_t at; // the byte changed
        char to;
        std::string why;
    };
    // A byte of the world, and the major version in the first line.
    const Case cases[] = {{1000, '\x5a', "its automatic save is damaged"},
                          {7, '8', "it was saved by another version of the game"}};
    for (const Case& c : cases) {
        const std::string home = make_temp_dir();
        const std::string dir = home + "/qlore/zamrok/";
        run_program({"-n"}, "look\n", home);
        std::string save = read_file(dir + "_zamrok.zam");
        // The size is fixed first, so that the offsets in the cases fall inside the save and on
        // the bytes they are meant for.
        ASSERT_EQ(save.size(), 19051u);
        // In the second case index 7 is the digit after "Zamrok ", so 7.06 becomes 8.06 and the
        // rest of the save stays as it was.
        save[c.at] = c.to;
        write_file(dir + "_zamrok.zam", save);
        // The history is read before the next start, because the new game writes files of the same
        // names.
        const std::string history = read_file(dir + "_zamrok.zah");

        // Without -n the program tries to resume the automatic save, which is the step under test.
        RunResult r = run_program({}, "look\n", home);
        EXPECT_NE(r.out.find("The interrupted game could not be resumed: " + c.why +
                             ". The save is kept aside as _zamrok.zam.kept in the game directory"),
                  std::string::npos)
            << r.out;
        // save still holds the altered bytes, so the copy set aside must be the damaged file
        // exactly, not a repaired one.
        EXPECT_EQ(read_file(dir + "_zamrok.zam.kept"), save) << "kept as it was";
        EXPECT_EQ(read_file(dir + "_zamrok.zah.kept"), history);
        EXPECT_NE(read_file(dir + "_zamrok.zam"), save) << "a new game was saved beside it";

        // A second failure keeps the first one too.
        save = read_file(dir + "_zamrok.zam");
        // The new game's save gets the same change, so the next start fails for the same reason
        // while the first kept file is still there.
        save[c.at] = c.to;
        write_file(dir + "_zamrok.zam", save);
        r = run_program({}, "look\n", home);
        EXPECT_NE(r.out.find("kept aside as _zamrok.zam.kept2"), std::string::npos) << r.out;
        EXPECT_TRUE(exists(dir + "_zamrok.zam.kept"));
    }
}

TEST(Startup, EscapeSequencesTypedNeverReachTheTerminal)
{
    const std::string home = make_temp_dir();
    // The input holds a clear-screen sequence inside a word, then a sequence that sets the window
    // title and ends in BEL. With -l the typed text goes to the log as well as the screen.
    RunResult r = run_program({"-n", "-l"}, "frob\x1b[2Jnicate\n\x1b]0;title\x07\n", home);
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    // The escape is shown as the two characters ^[ and the J comes back in lower case. The search
    // starts at "rob", so the case of the first letter is left untested.
    EXPECT_NE(r.out.find("rob^[[2jnicate\""), std::string::npos) << r.out;
    const std::string log = read_file(home + "/qlore/zamrok/zamrok.log");
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
    // The log keeps the reply's letters as typed, with a capital J, and changes just the escape.
    EXPECT_NE(log.find("REPLY: frob^[[2Jnicate"), std::string::npos) << log;
}

TEST(Startup, AC1ByteTypedIsShownNotSent)
{
    const std::string home = make_temp_dir();
    // The literal is split because 3 and 1 are hex digits and would otherwise be read as part of
    // the \x9b escape. Byte 0x9b is the one-byte form of ESC [.
    RunResult r = run_program({"-n"}, "frob\x9b" "31mnicate\n", home);
    EXPECT_EQ(r.out.find('\x9b'), std::string::npos) << r.out;
}

// Without a game directory, the directory the game is started from is the
// player's own: a saved game there is neither listed, restored nor deleted,
// and no log is written there.
TEST(Startup, WithoutAGameDirectoryNothingInTheStartDirectoryIsTouched)
{
    const std::string home = make_temp_dir();
    // A plain file in the place of the per-user directory leaves the program without a game
    // directory.
    write_file(home + "/qlore", "a file, not a folder");
    write_file(home + "/victim.zam", "not really a game");
    write_file(home + "/victim.zah", "nor its history");
    // The program runs in the home, where the victim files lie, so a restore that looked in the
    // current directory would find them by name.
    RunResult r = run_program({"-l"}, "restore victim\nrestore\nlook\n", home);
    // Unchanged contents also show that the file was not deleted, since read_file gives an empty
    // string for a missing one.
    EXPECT_EQ(read_file(home + "/victim.zam"), "not really a game") << r.out;
    EXPECT_EQ(read_file(home + "/victim.zah"), "nor its history");
    EXPECT_FALSE(exists(home + "/zamrok.log"));
    EXPECT_EQ(count_of(r.out, "(No log is kept: there is no game directory.)"), 1u) << r.out;
}

// The persistent data and the log are never written through a link, which
// could lead anywhere outside the game directory.
TEST(Startup, TheLogIsNotWrittenThroughALink)
{
    const std::string home = make_temp_dir();
    const std::string dir = home + "/qlore/zamrok/";
    // This run makes the game directory, so that the link can be placed in it before logging
    // starts.
    run_program({"-n"}, "", home);
    write_file(home + "/outside.txt", "untouched");
    // The target exists and can be written, so an ordinary open of the log would follow the link
    // and change it.
    ASSERT_EQ(symlink((home + "/outside.txt").c_str(), (dir + "zamrok.log").c_str()), 0);
    run_program({"-n", "-l"}, "look\n", home);
    EXPECT_EQ(read_file(home + "/outside.txt"), "untouched");
}

// Beyond a limit on file sizes the automatic save fails and is told; the
// game is not ended by the signal.
TEST(Startup, AFileSizeLimitIsAFailedSaveNotAnEnd)
{
    const std::string home = make_temp_dir();
    write_file(home + "/stdin.txt", "look\nlook\n");
    // The command is built here because the limit must be set in the same shell, before the
    // program starts. Shells count 512 or 1024 bytes to a block, so 10 blocks are 5120 or 10240
    // bytes, less than an automatic save of 19051.
    const std::string cmd = "cd '" + home + "' && ulimit -f 10 && HOMEPATH='" + home + "' '" ZAMROK_BIN
                            "' -n < stdin.txt > stdout.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    // A program ended by the file size signal would show here, or as a nonzero status below when
    // the shell reports it.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_NE(read_file(home + "/stdout.txt").find("could not be kept for resuming later"), std::string::npos)
        << read_file(home + "/stdout.txt");
}
