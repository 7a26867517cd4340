/*
 * Gives each game test a fresh world and records what the game says and draws in it. Before the
 * first test, the global environment installs the game's tables and opens its database. SetUp then
 * enters a temporary directory, installs the handlers, hooks the two observers to the static
 * records and zeroes the world; TearDown unhooks them and removes the directory. A test sets its
 * scene with calls such as playing_at and command, runs a procedure and reads the record. Since
 * command, new_game and bare_world clear that record, it must be read before the next of them.
 */
#include "harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "handlers.h"
#include "install.h"
#include "output.h"
#include "textdb.h"
#include "startup.h"

std::vector<Said> GameTest::saids;
std::vector<Draw> GameTest::draws;

namespace {

void record_say(int flags, int refno, int qualifier, int variant)
{
    GameTest::saids.push_back({refno, flags, qualifier, variant});
}

void record_draw(int n, int result) { GameTest::draws.push_back({n, result}); }

} // namespace

namespace {

// A game procedure that reads input nobody gave would end the test program
// through the kernel's exit, which would look like success.
bool in_test = false;
void left_through_exit()
{
    // The flag is set only between SetUp and TearDown, so the normal end of the test program
    // passes through here untouched.
    if (in_test) {
        std::fputs("game test ended through the kernel's exit\n", stderr);
        std::_Exit(1);
    }
}

// The game's own text database and tables, for every test: what a text's
// kind draws and which variant it chooses are part of what the game does.
class GameDatabase : public ::testing::Environment {
public:
    void SetUp() override
    {
        install_game_tables();
        close_database();
        ASSERT_EQ(open_database_in(GAME_DB_DIR), 0) << "no game database in " GAME_DB_DIR;
    }
};

[[maybe_unused]] const auto* const game_database =
    ::testing::AddGlobalTestEnvironment(new GameDatabase);

} // namespace

void GameTest::SetUp()
{
    // The static initialiser runs once per process, so the exit hook is registered once however
    // many tests follow.
    static const bool registered = std::atexit(left_through_exit) == 0;
    ASSERT_TRUE(registered);
    in_test = true;
    char here[4096];
    start_dir_ = getcwd(here, sizeof here) ? here : "/tmp";
    // mkdtemp's template ends in six capital X.
    std::string dir = "/tmp/zamrok-game-" + std::string(6, 'X');
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    game_dir = dir;
    ASSERT_EQ(chdir(dir.c_str()), 0);
    install_handlers();
    out_init();
    zap_text();
    say_observer = record_say;
    irand_observer = record_draw;
    bare_world();
}

void GameTest::TearDown()
{
    in_test = false;
    if (com_file) {
        std::fclose(com_file);
        com_file = nullptr;
    }
    say_observer = nullptr;
    irand_observer = nullptr;
    if (chdir(start_dir_.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << start_dir_;
    std::error_code ec;
    std::filesystem::remove_all(game_dir, ec);
}

void GameTest::input_lines(const std::vector<std::string>& lines)
{
    if (com_file)
        std::fclose(com_file);
    com_file = std::tmpfile();
    ASSERT_NE(com_file, nullptr);
    // The line "go north" is written as "REPLY:go north". The rewind afterwards makes reading
    // start at the first line.
    for (const std::string& line : lines)
        std::fprintf(com_file, "REPLY:%s\n", line.c_str());
    std::rewind(com_file);
}

void GameTest::write_pdata(const std::string& bytes)
{
    std::FILE* f = std::fopen("_zamrok.zap", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void GameTest::bare_world(int seed)
{
    std::memset(IMAGE, 0, IMAGE_SIZE);
    loop = 0;
    quitting = 0;
    rseed = seed;
    value[HERE] = value[THERE] = START_PLACE;
    forget();
}

void GameTest::new_game(int seed)
{
    bare_world(seed);
    run(p1());
    // Clears whatever INIT left in loop, so that ended() speaks only of what the test runs.
    loop = 0;
    forget();
}

void GameTest::playing_at(int place)
{
    value[PHASE] = PH_PLAY;
    value[QUESTION] = Q_NONE;
    let_ref(HERE, place);
}

void GameTest::command(int arg1, int arg2)
{
    value[ARG1] = arg1;
    value[ARG2] = arg2;
    *bitword(ARG1) = -1;
    *bitword(ARG2) = -1;
    // STATUS holds the number of words typed, 1 or 2; empty_reply sets it to 0 afterwards.
    value[STATUS] = arg2 == NO_WORD ? 1 : 2;
    loop = 0;
    forget();
}

void GameTest::empty_reply()
{
    command(NO_WORD);
    value[STATUS] = 0;
}

void GameTest::forget()
{
    saids.clear();
    draws.clear();
}

std::vector<int> GameTest::said_refnos() const
{
    std::vector<int> refnos;
    for (const Said& s : saids)
        refnos.push_back(s.refno);
    return refnos;
}

bool GameTest::said(int refno) const
{
    for (const Said& s : saids)
        if (s.refno == refno)
            return true;
    return false;
}

const Said& GameTest::last_said() const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Said none{0, 0, 0, 0};
    return saids.empty() ? none : saids.back();
}
