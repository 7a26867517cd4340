// The seeds: INIT's draws and every turn's replay from a command file's seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game.h"
#include "primitives.h"
#include "startup.h"
#include "testing.h"

namespace {

int32_t init_rseed;
std::vector<std::pair<int32_t, int32_t>> turns;

int record_init()
{
    init_rseed = rseed;
    return 0;
}

// Notes both seeds as the turn begins. Returning 1 lets the loop go on, and finita in the third
// turn ends the game.
int record_turn()
{
    turns.emplace_back(mainseed, rseed);
    if (turns.size() == 3)
        static_cast<void>(finita());
    return 1;
}

} // namespace

TEST(TurnLoop, SeedChainFromAReplayMarker)
{
    const std::string home = make_temp_dir();
    write_file(home + "/replay.txt", "Kvp: 1\n");
    // The kernel runs inside the test here, so the home is set in the test's own environment.
    setenv("HOMEPATH", home.c_str(), 1);
    game_init = record_init;
    game_repeat = record_turn;
    // The strings own writable characters, which argv needs, and must outlive the call to
    // kernel_main.
    std::string prog = "zamrok", c = "-c", file = home + "/replay.txt", p = "-p0", l = "-l",
                log = home + "/game.log";
    char* argv[] = {prog.data(), c.data(), file.data(), p.data(), l.data(), log.data(), nullptr};
    ExitGuard guard;
    testing::internal::CaptureStdout();
    const int status = kernel_main(6, argv);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 255);
    EXPECT_EQ(init_rseed, 78);
    ASSERT_EQ(turns.size(), 3u);
    // The first turn's mainseed is the 78 that INIT saw in rseed.
    EXPECT_EQ(turns[0], std::make_pair(78, 177));
    EXPECT_EQ(turns[1], std::make_pair(6150, 6393));
    EXPECT_EQ(turns[2], std::make_pair(26151, 26328));
    // The 24 characters of the stamp and ": 1\n" make 28, with the seed taken from the replay
    // file.
    EXPECT_EQ(read_file(log).substr(0, 28), "Zamrok 7.06, 29 Jul 2019: 1\n");
}
