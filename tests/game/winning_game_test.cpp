// The winning game: one new player's whole game, from the dream to the win,
// replayed from its command file (replays/winning_game.cmd) through the
// program's own start-up and turn loop, with the world looked at after each
// stretch of it rather than the prose (the Replay test holds the prose).
//
// A line "CHECK <name>" in the command file carries no command; once the
// turns before it have run, the world must stand as the stretch of that name
// below says: the treasures brought home so far lying in the Wardhouse, the
// phase, the score and its maximum, and no death.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game.h"
#include "image.h"
#include "install.h"
#include "procs.h"
#include "run.h"
#include "startup.h"
#include "textdb.h"

namespace fs = std::filesystem;

namespace {

// Every object that scores as a treasure once it lies in the Wardhouse.
constexpr int ALL_TREASURES[] = {
    NECKLACE,     CIRCLET,     ORB,       FLUTE,        SAPPHIRE,   SILVER_MAIL,  AMBER_POUCH, CASKET,
    MOONSTONE,    DIRK,        RUBY_RING, GOBLET,       STATUETTE,  JADE_TABLET,  CHALICE,     GILDED_BOOK,
    BLACK_PEARL,  TELEPORTER,  FIGURINE,  AMULET,       COFFER,     WARDING_RING, IVORY_KING,  GOLD_DIAL,
    CROWN,        HEART_OF_ZAMROK, SPHERE, MEDALLION,   DRINKING_HORN, WYVERN_SCALE, TORC,     GLOW_PEARL,
    POINTER,      SPANGLE,     HOMING_STONE, SILVER_TEETH, HARP,     BROOCH,       JADE_KEY,    PHIAL,
    GOLD_CHAIN,
};

// A stretch of the route: what it brings home (treasures, and the map scrap
// that scores a point there), the phase it ends in, what it took out of the
// Wardhouse again to spend on the way, what it laid at the Old Wall (the
// glow-pearl scores there), what it gave up for lost, and what the Rook
// carried off to his nest (it lies there until a stretch brings it home).
struct Stretch {
    const char* name;
    std::vector<int> brought_home;
    int phase;
    std::vector<int> taken_out = {};
    std::vector<int> laid_at_the_old_wall = {};
    std::vector<int> given_up = {};
    std::vector<int> taken_by_the_rook = {};
};

const Stretch STRETCHES[] = {
    {"undercroft", {ORB, FLUTE, SAPPHIRE}, PH_PLAY},
    {"narrows", {MOONSTONE, DIRK, GOBLET, STATUETTE, GILDED_BOOK}, PH_PLAY},
    {"mussel", {BLACK_PEARL, AMBER_POUCH}, PH_PLAY},
    {"sumps", {AMULET, CHALICE}, PH_PLAY},
    // The Rook, met on the Upper Landing, carries the necklace and the king
    // to his nest and leaves his casket there. The nest is not looked into
    // while he still has to come for the jade tablet: once the casket has
    // been seen he comes no more.
    {"mere", {}, PH_PLAY, {}, {}, {}, {NECKLACE, IVORY_KING, CASKET}},
    {"chain-hole", {DRINKING_HORN, TORC, MAP_SCRAP}, PH_PLAY},
    {"brewhouse", {MEDALLION}, PH_PLAY},
    {"blind-cell", {PHIAL}, PH_PLAY},
    // The moonstone pays the river hag once; the salamander frightens her off.
    {"river", {FIGURINE, COFFER}, PH_PLAY, {MOONSTONE}},
    {"ring-room", {RUBY_RING}, PH_PLAY},
    // The four words call the moonstone back from the hag to placate the
    // wyvern; the silk lure tames it for good and it sheds its scale. The
    // old sword drives off the wolf before it becomes the warding ring.
    {"roost", {}, PH_PLAY},
    // The gold dial from the Warrens; the moonstone called home once more.
    {"warrens", {WYVERN_SCALE, GOLD_DIAL, MOONSTONE}, PH_PLAY},
    // The firepot burns away the root-maw before the Heart Cave.
    {"heart", {HEART_OF_ZAMROK}, PH_PLAY},
    // The net from the sloth's cave takes the pale shade that follows the
    // crown out of its room; the jade tablet cannot cross the gulf and is
    // left in the Pillared Hall; the cork belt carries the walker back over
    // the river once the hag has seen the moonstone called home.
    {"deep-passages", {CROWN, SILVER_MAIL}, PH_PLAY},
    // The runed door opens to the word on the jade tablet.
    {"circlet", {CIRCLET}, PH_PLAY},
    // The glow-pearl from the Weather Cave is laid at the Old Wall; the
    // wyvern there gives mead to a walker in the cork belt; the lantern,
    // set down, is filled again by its two words.
    {"glow-pearl", {}, PH_PLAY, {}, {GLOW_PEARL}},
    // The cave cat, given the mead, leaves the silver teeth in its chest.
    {"teeth", {SILVER_TEETH}, PH_PLAY},
    // The salt crust counts the treasures carried over it and lets no more
    // come back: the moonstone, carried across and left on the far side,
    // pays for the homing stone from the Salt Spur, and its four words call
    // it to the Moon Cave, whence it is fetched home again.
    {"homing-stone", {HOMING_STONE}, PH_PLAY},
    // The spangle from its dip in the Drift; the crystal needle from the
    // Needle Rock, brought down by the fall from the crest and walked out
    // of the Drift by the ways it lets the walker take.
    {"drift", {SPANGLE, POINTER}, PH_PLAY},
    // The trough of the Trough Room carries the walker and what he drops
    // out to the galleries; the crystal sphere goes with him.
    {"sphere", {SPHERE}, PH_PLAY},
    // The great bellweed fed twice: the hermit's mash (the hermit comes to
    // a rest taken from the drinking horn, and takes the dried meat) and
    // the spore meal from the sill above the Moorgate.
    {"bellweed", {}, PH_PLAY},
    // The crystal needle, turned by its drops to point the one way the
    // knife-edge allows, takes the walker to the Throne Room and back with
    // the silk harness.
    {"harness", {}, PH_PLAY},
    // The skystone struck with the harness carried, readied at the Old Wall
    // and flown to the Henge, the silver teeth with it.
    {"henge", {}, PH_PLAY, {SILVER_TEETH}},
    // Round the ring to the Stonefold for the smoke mask and a look into
    // the smoke; the silver teeth bite through the drawbridge's chain; the
    // Trap Room takes the warding ring and scatters the walker (what he does
    // not need is left outside); the ring taken back, the mask down the
    // Stairfoot to the Mask Gallery, where the sunburst brooch lies.
    {"brooch", {}, PH_PLAY},
    // The Long Stair by the beacon's Delvers' words, the gold chain from
    // the dead end off its crossings, the Cliff Steps and the ropewalks to
    // the book of riddles, answered honestly.
    {"riddle-book", {}, PH_PLAY},
    // Back into the mountain from the Cliff Ledge, past the warden, over the
    // gulf and the river; the lantern filled again.
    {"down-from-the-heights", {SILVER_TEETH, BROOCH, GOLD_CHAIN}, PH_PLAY},
    // Up to the heights again by the Cliff Ledge, the Cliff Steps and the
    // Long Stair's crossings down into the Stonefold, the jade tablet taken
    // from the Pillared Hall on the way; the skystone taken at the Henge
    // (sat on first) and carried down by the Stairfoot (the mask) and the
    // beacon to the rail ledge, where the Rook, coming out of the dark
    // while his casket lies unseen, carries the tablet off to his nest: the
    // one way it leaves the far side. Down by the Cliff Steps, the Deep
    // Passages and the river.
    // The game draws afresh from a seed that steps once a turn, so whether
    // the Rook comes at the timer's expiry hangs on the turn's number
    // alone. The twelve waits on the crossings before the rail ledge put
    // the expiry there on a turn where he comes (24, 36 or 38 waits would
    // too). A change that adds or takes away a turn before this stretch
    // must count the waits again: with the creature timer at 3 to 8 during
    // them, the expiry falls on the rail ledge or the two places past it.
    {"skystone-fetched", {}, PH_PLAY, {}, {}, {}, {JADE_TABLET}},
    // The wyvern egg from the ledge along the roots beyond the Old Wall; in
    // the Echo Room the ring's word wakes the skystone, which takes the
    // egg's light and becomes a treasure.
    {"skystone", {TELEPORTER}, PH_PLAY},
    // The brooch waved in the Blade Hall sets the great pendulum going; the
    // lever in the Lever Room loosens the Hoard's shutter; eight commands
    // to the Dome before the sweep; the jade key from the Inner Hoard kept
    // in hand: the skystone, readied on the Dome's floor, flies the walker
    // and the key down to the Pump Room (the waterskin, which the flight
    // would refuse, left in the Dome); the harp from the Plinth Room; out
    // by the sluice gate.
    {"halls", {HARP, JADE_KEY}, PH_PLAY},
    // The Rook's nest in the Honeycomb, looked into at last: the jade
    // tablet, the necklace, the king and the casket; the warding ring laid
    // in the Wardhouse, the Wardhouse finds every treasure laid.
    {"last-treasures", {JADE_TABLET, NECKLACE, IVORY_KING, CASKET, WARDING_RING}, PH_DEPOSITED},
    // The closing, the final stage, the hermit's ride into the dream, its
    // seventeen words, the turned moor and the leap from the Moorgate: the
    // treasures, the map scrap and the glow-pearl all lie in the dream.
    {"won", {}, PH_WON},
};

const Stretch* stretch_named(const std::string& name)
{
    for (const Stretch& s : STRETCHES)
        if (name == s.name)
            return &s;
    return nullptr;
}

struct Milestone {
    long offset; // where its line starts in the command file
    std::string name;
};

std::vector<Milestone> milestones;
std::size_t next_milestone = 0;
std::vector<int> home_so_far;
std::vector<int> at_the_old_wall;
std::vector<int> given_up;
std::vector<int> with_the_rook;
std::vector<std::string> reached;

// The score as the game would reckon it now, leaving the figures the game
// itself last reckoned as they were.
struct Reckoning {
    int score, max_score, penalty;
};
Reckoning reckon()
{
    const int kept[] = {value[SCORE], value[MAX_SCORE], value[RESULT], value[PENALTY_TOTAL], value[NET_SCORE]};
    static_cast<void>(p378());
    const Reckoning r{value[SCORE], value[MAX_SCORE], value[PENALTY_TOTAL]};
    value[SCORE] = kept[0];
    value[MAX_SCORE] = kept[1];
    value[RESULT] = kept[2];
    value[PENALTY_TOTAL] = kept[3];
    value[NET_SCORE] = kept[4];
    return r;
}

void check_stretch(const std::string& name)
{
    SCOPED_TRACE("after the stretch " + name);
    reached.push_back(name);
    const Stretch* s = stretch_named(name);
    ASSERT_NE(s, nullptr) << "the command file checks a stretch the test does not know";
    home_so_far.insert(home_so_far.end(), s->brought_home.begin(), s->brought_home.end());
    for (int t : s->taken_out)
        home_so_far.erase(std::remove(home_so_far.begin(), home_so_far.end(), t), home_so_far.end());
    with_the_rook.insert(with_the_rook.end(), s->taken_by_the_rook.begin(), s->taken_by_the_rook.end());
    for (int t : s->brought_home)
        with_the_rook.erase(std::remove(with_the_rook.begin(), with_the_rook.end(), t), with_the_rook.end());
    for (int t : with_the_rook)
        EXPECT_EQ(location[t], LAIR) << "treasure " << t << " is not in the Rook's nest";
    EXPECT_EQ(value[PHASE], s->phase);
    EXPECT_EQ(value[DEATHS], 0);
    const int home = s->phase >= PH_START_AGAIN ? PROLOGUE_PLACE : DEPOSIT_PLACE;
    for (int t : home_so_far)
        EXPECT_EQ(location[t], home) << "treasure " << t;
    // The second start takes the glow-pearl from the Old Wall into the
    // dream with the rest.
    at_the_old_wall.insert(at_the_old_wall.end(), s->laid_at_the_old_wall.begin(), s->laid_at_the_old_wall.end());
    for (int t : at_the_old_wall)
        EXPECT_EQ(location[t], s->phase >= PH_START_AGAIN ? PROLOGUE_PLACE : OLD_WALL) << "treasure " << t;
    // What is not home yet is still to be had, but what was given up. The
    // moonstone paid to the hag lies in LIMBO marked as paid until its four
    // words call it home.
    given_up.insert(given_up.end(), s->given_up.begin(), s->given_up.end());
    for (int t : given_up)
        EXPECT_EQ(location[t], LIMBO) << "treasure " << t;
    for (int t : ALL_TREASURES) {
        const bool lost = std::count(given_up.begin(), given_up.end(), t) > 0;
        if (!lost && (t != MOONSTONE || !bitest(MOONSTONE, EVENT_MARK))) {
            EXPECT_NE(location[t], LIMBO) << "treasure " << t << " is lost";
        }
    }
    const Reckoning r = reckon();
    EXPECT_EQ(r.max_score, 770);
    EXPECT_EQ(r.penalty, 0);
    // Every treasure home (or the glow-pearl at the Old Wall) is worth 14:
    // the homing stone and the jade key too, which come home unthrown (a
    // thrown one is worth 9); the rest of the score comes on top. The won
    // game scores the full 777: every treasure in the dream, all the
    // exploration, the win and the riddle book's bonus (the amber bead,
    // whose sight would add 3 more, is never looked at).
    int worth = 14 * static_cast<int>(at_the_old_wall.size());
    for (int t : home_so_far)
        if (std::count(std::begin(ALL_TREASURES), std::end(ALL_TREASURES), t) > 0)
            worth += 14;
    EXPECT_GE(r.score, worth);
    if (s->phase == PH_WON) {
        EXPECT_EQ(r.score, 777);
    }
}

Proc repeat = nullptr;

// The world as the last turn left it while the command file stood at the
// next stretch's line. A turn can run without reading a line (the rest of
// an ALL, an event), so the stretch is over only once the file has moved on
// past its line: the world is checked as it stood before that.
std::vector<unsigned char> at_milestone;

void check_at_milestone()
{
    std::vector<unsigned char> now(IMAGE, IMAGE + IMAGE_SIZE);
    std::memcpy(IMAGE, at_milestone.data(), IMAGE_SIZE);
    check_stretch(milestones[next_milestone++].name);
    std::memcpy(IMAGE, now.data(), IMAGE_SIZE);
    at_milestone.clear();
}

// REPEAT, and after it a look at where the command file has come to.
int repeat_and_check()
{
    const int result = repeat();
    const long at = com_file != nullptr ? std::ftell(com_file) : -1;
    if (next_milestone < milestones.size() && at == milestones[next_milestone].offset)
        at_milestone.assign(IMAGE, IMAGE + IMAGE_SIZE);
    else if (!at_milestone.empty())
        check_at_milestone();
    return result;
}

// A game that leaves through the kernel's exit (input run dry, a fatal
// error) would end the test program with a status that looks like success.
bool replaying = false;
void left_through_exit()
{
    if (replaying) {
        // The transcript, with the failures said among it, is all there is
        // to tell where the route went wrong.
        std::fputs(testing::internal::GetCapturedStdout().c_str(), stderr);
        std::fprintf(stderr, "the winning game ended through the kernel's exit after the stretch %s\n",
                     reached.empty() ? "(none)" : reached.back().c_str());
        std::_Exit(1);
    }
}

std::vector<Milestone> milestones_of(const fs::path& file)
{
    std::vector<Milestone> found;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (long at = 0; std::getline(in, line); at = static_cast<long>(in.tellg()))
        if (line.rfind("CHECK ", 0) == 0)
            found.push_back({at, line.substr(6)});
    return found;
}

} // namespace

TEST(WinningGame, EveryStretchLeavesTheWorldAsItShould)
{
    const fs::path commands = fs::path(REPLAY_DIR) / "winning_game.cmd";
    milestones = milestones_of(commands);
    ASSERT_FALSE(milestones.empty());

    char tmpl[] = "/tmp/zamrok-winning-XXXXXX";
    const fs::path home = mkdtemp(tmpl);
    setenv("HOMEPATH", home.c_str(), 1);
    // Started where no other database lies (the tests' folder holds the
    // kernel tests' own), as a player starts it in a folder of his own.
    const fs::path started_in = fs::current_path();
    fs::current_path(home);
    setenv("ZAMROK_CLOCK", "0", 1);

    install_game_tables();
    install_game();
    repeat = game_repeat;
    game_repeat = repeat_and_check;
    close_database();

    std::string prog = "zamrok", c = "-c", file = fs::absolute(commands).string(), p = "-p0",
                d = std::string("-d") + GAME_DB_DIR;
    char* argv[] = {prog.data(), c.data(), file.data(), p.data(), d.data(), nullptr};
    static const bool registered = std::atexit(left_through_exit) == 0;
    ASSERT_TRUE(registered);
    replaying = true;
    testing::internal::CaptureStdout();
    const int status = kernel_main(5, argv);
    const std::string transcript = testing::internal::GetCapturedStdout();
    replaying = false;
    if (!at_milestone.empty())
        check_at_milestone(); // the file's last line
    if (HasFailure())
        std::printf("%s\n", transcript.c_str()); // the failures above are said among it
    fs::current_path(started_in);
    fs::remove_all(home);

    EXPECT_EQ(status, 255);
    std::vector<std::string> expected;
    for (const Milestone& m : milestones)
        expected.push_back(m.name);
    EXPECT_EQ(reached, expected) << "a stretch's line was never reached";
}
