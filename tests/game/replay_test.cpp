// Whole games replayed from command files with a fixed seed.
//
// Each replays/NAME.cmd is a command file ("Kvp: SEED" and then "REPLY:"
// lines); replays/NAME.out is the transcript the game must print for it. A
// replays/NAME.pdata, when there is one, is the persistent data the game
// finds in its directory (a game after a first one begins at the start).
// After a deliberate change of the game's text or behaviour, run the tests
// with ZAMROK_ACCEPT_REPLAYS=1 to write the new transcripts, and read the
// differences before committing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program on a command file in a fresh home directory, without the
// end pause, with the clock that words a game its own way held still; gives
// what it printed.
std::string replay(const fs::path& commands)
{
    char tmpl[] = "/tmp/zamrok-replay-XXXXXX";
    const fs::path home = mkdtemp(tmpl);
    const fs::path out = home / "transcript.txt";
    const fs::path pdata = fs::path(commands).replace_extension(".pdata");
    if (fs::exists(pdata)) {
        const fs::path game_dir = home / "qlore" / "zamrok";
        fs::create_directories(game_dir);
        fs::copy_file(pdata, game_dir / "_zamrok.zap");
    }
    const std::string cmd = "cd '" + home.string() + "' && HOMEPATH='" + home.string() + "' ZAMROK_CLOCK=0 '" ZAMROK_BIN
                            "' -p0 -c '" + fs::absolute(commands).string() + "' < /dev/null > '" +
                            out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << commands;
    std::string text = slurp(out);
    fs::remove_all(home);
    return text;
}

// The command files, in name order. Each is a test case of its own, named
// after its file, so a failure names the file; a new file is found when the
// tests are built again.
std::vector<fs::path> command_files()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(REPLAY_DIR)))
        if (entry.path().extension() == ".cmd")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class ReplayFile : public testing::TestWithParam<fs::path> {};

std::string case_name(const testing::TestParamInfo<fs::path>& info)
{
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The replies that say a word is not known, not understood, guessed at, or
// names nothing here: none of them may answer a noun a description showed.
const char* const REFUSALS[] = {
    // a word not known, a thing not known, a mistyped word
    "I don't know the word", "is not a word I know", "I have never heard of", "I don't know what \"",
    "is not something I know of", "I have no idea what you mean", "that I know of", "What is \"",
    "find another word for", "is not a word I understand", "I have never come across", "No such thing, as far",
    "I can't tell what you meant", "I'll guess", "read it as", "the nearest I have",
    // a command not understood
    "I don't understand", "What does \"", "You have lost me", "I can't make anything of", "means nothing to me",
    "I don't follow you", "is beyond me", "Try that again without", "That makes no sense to me",
    "I'm not sure what you mean", "Could you put that another way", "I don't know how to do that",
    "can't make sense of that",
    // a thing not here
    "I see no \"", "There is no \"", "\" is not here", "I see no sign of", "There is no sign of",
    "Not here, as far as you can see",
};


} // namespace

// Walked as a new player, every place of the moor and the start area is
// examined for every noun its description shows: each answer reads as an
// answer, never as a refusal of the word.
TEST(Replay, EveryNounTheMoorShowsIsUnderstood)
{
    const std::string got = replay(fs::path(REPLAY_DIR) / "moor_nouns.cmd");
    int examined = 0;
    for (std::size_t at = got.find("? x "); at != std::string::npos; at = got.find("? x ", at + 1)) {
        const std::size_t end = got.find("\n ?", at);
        const std::string answer = got.substr(at, end == std::string::npos ? std::string::npos : end - at);
        ++examined;
        for (const char* refusal : REFUSALS)
            EXPECT_EQ(answer.find(refusal), std::string::npos) << answer;
    }
    EXPECT_GT(examined, 0);
}

TEST(Replay, ThereAreCommandFiles)
{
    EXPECT_FALSE(command_files().empty());
}

TEST_P(ReplayFile, GivesItsTranscript)
{
    const fs::path& commands = GetParam();
    const fs::path expected = fs::path(commands).replace_extension(".out");
    const std::string got = replay(commands);
    if (std::getenv("ZAMROK_ACCEPT_REPLAYS") != nullptr) {
        std::ofstream(expected, std::ios::binary) << got;
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected << " is missing; run with ZAMROK_ACCEPT_REPLAYS=1";
    EXPECT_EQ(got, slurp(expected)) << "transcript of " << commands.filename();
    // The same file replays to the same transcript every time.
    EXPECT_EQ(got, replay(commands)) << commands.filename();
}

INSTANTIATE_TEST_SUITE_P(Replay, ReplayFile, testing::ValuesIn(command_files()), case_name);
