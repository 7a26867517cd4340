// Whole turns over the upper moor: round the ring of stones both ways, then
// from the ring into the Stonefold for the smoke mask, up to the Smoke Stair
// for the look down into the smoke, through the smoke to the Long Stair and
// past the beacon, along the rail ledge to the Brink, down the Cliff Steps and
// across the Ropewalks to the book of riddles: typed lines read by REPEAT,
// through the parser, the dispatch and the handlers.
#include <string>
#include <vector>

#include "verb_test.h"
#include "vocab.h"

namespace {

class UpperMoorWalk : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(HENGE);
        put(LAMP, CARRIED);
        value[LAMP] = 1;
        put(BAND, OFFSTAGE);
    }
    // Each line, and where it leaves the walker.
    void walk(const std::vector<std::pair<std::string, int>>& lines)
    {
        for (const auto& [line, place] : lines)
            ASSERT_EQ(go(line), place) << line;
    }
    // A line as typed in the Delvers' letters.
    static std::string runes(std::string line)
    {
        shift_dwarvish(line.data(), static_cast<int>(line.size()), 1);
        return line;
    }
};

TEST_F(UpperMoorWalk, RoundTheRingByItsWaysAndByRound)
{
    walk({
        {"south", RING_OF_STONES_2},     {"southwest", RING_OF_STONES_3}, {"west", RING_OF_STONES_4},
        {"northwest", RING_OF_STONES_5}, {"north", RING_OF_STONES_6},     {"northeast", RING_OF_STONES_7},
        {"east", RING_OF_STONES_8},      {"southeast", HENGE},
    });
    // Round keeps on the way the walker came, all the way round again.
    walk({
        {"round", RING_OF_STONES_2}, {"round", RING_OF_STONES_3}, {"sunwise", RING_OF_STONES_4},
        {"round", RING_OF_STONES_5}, {"round", RING_OF_STONES_6}, {"sunwise", RING_OF_STONES_7},
        {"round", RING_OF_STONES_8}, {"round", HENGE},
    });
    // And back the other way.
    walk({{"north", RING_OF_STONES_8}, {"round", RING_OF_STONES_7}, {"round", RING_OF_STONES_6}});
}

TEST_F(UpperMoorWalk, FromTheRingByTheStonefoldAndTheLongStairToTheBook)
{
    // Into the Stonefold; the well gives up the mask to a look.
    walk({
        {"south", RING_OF_STONES_2}, {"southwest", RING_OF_STONES_3}, {"west", RING_OF_STONES_4},
        {"northwest", RING_OF_STONES_5}, {"east", STONEFOLD_1}, {"southeast", FOLD_WELL},
        {"look", FOLD_WELL}, {"take mask", FOLD_WELL},
    });
    EXPECT_TRUE(carried(SMOKE_MASK));
    EXPECT_EQ(value[FOLD_WELL], FOLD_WELL_MASK_FOUND);

    // Through the fold and down to the stream, up the Stream Stair: the look
    // down into the smoke from the Smoke Stair; back to the ring by the stream.
    walk({
        {"northwest", STONEFOLD_1}, {"east", STONEFOLD_3}, {"northeast", GHOST_CELL},
        {"east", STONEFOLD_9},      {"east", STONEFOLD_12}, {"south", STONEFOLD_13},
        {"northwest", STONEFOLD_14}, {"up", STONEFOLD_15},  {"look smoke", STONEFOLD_15},
    });
    EXPECT_TRUE(bitest(STONEFOLD_15, DONE_ONCE));
    walk({
        {"down", STONEFOLD_14}, {"down", STONEFOLD_13}, {"northeast", STONEFOLD_12},
        {"north", RING_OF_STONES_8}, {"southeast", HENGE}, {"south", RING_OF_STONES_2},
        {"northwest", STAIRFOOT},
    });

    // Down into the smoke with the mask carried, through it worn, up the
    // Long Stair with it off.
    walk({
        {"down", MASK_GALLERY},     {"north", MASK_GALLERY},    {"wear mask", MASK_GALLERY},
        {"north", SMOKE_GALLERY},   {"northeast", SMOKE_GALLERY}, {"remove mask", SMOKE_GALLERY},
        {"northeast", LONG_STAIR_4}, {"northeast", LONG_STAIR_4}, {"yes", BEACON_STAIR},
    });

    // The beacon is kindled in the Delvers' letters and burns while they are
    // used; the way on shows by its light.
    walk({{"northwest", BEACON_STAIR}, {"dwarvish", BEACON_STAIR}, {runes("kindle"), BEACON_STAIR}});
    EXPECT_EQ(value[BEACON_STAIR], BEACON_STAIR_LIT);
    // Back in plain letters, it goes out before the next command is read.
    walk({{runes("northwest"), BEACON_HEAD}, {runes("common"), BEACON_HEAD}});
    EXPECT_EQ(value[BEACON_STAIR], BEACON_STAIR_LIT);
    walk({{"northwest", BEACON_CROSSING}});
    EXPECT_EQ(value[BEACON_STAIR], 0);

    // On through the crossings, along the rails to the Brink, down the Cliff
    // Steps to the way into the Ropewalks.
    walk({
        {"up", LONG_STAIR_9},           {"north", LONG_STAIR_69},
        {"down", LONG_STAIR_70},        {"east", BRINK_OF_THE_STEPS}, {"east", BRINK_OF_THE_STEPS},
        {"yes", CLIFF_STEP_1},          {"east", CLIFF_STEP_2},       {"east", CLIFF_STEP_3},
        {"east", CLIFF_STEP_4},         {"east", CLIFF_STEP_5},       {"east", CLIFF_STEP_6},
        {"down", CLIFF_STEP_6},         {"southwest", ROPEWALK_1},
    });

    // Across the web to the Riddle Shelf, and the book's question answered
    // honestly.
    walk({
        {"northeast", ROPEWALK_3}, {"northwest", ROPEWALK_6}, {"west", ROPEWALK_8},
        {"southwest", ROPEWALK_11}, {"west", ROPEWALK_13},    {"northwest", ROPEWALK_15},
        {"northeast", ROPEWALK_16}, {"northwest", ROPEWALK_17}, {"west", ROPEWALK_20},
        {"read book", ROPEWALK_20}, {"take book", ROPEWALK_20}, {"no", ROPEWALK_20},
    });
    EXPECT_EQ(value[BONUS_STATE], BONUS_EARNED);
    EXPECT_EQ(value[RIDDLE_BOOK], RIDDLE_BOOK_SILENT);
    EXPECT_EQ(value[ROPEWALK_8], ROPEWALK_8_BRIDGE_GONE);
}

TEST_F(UpperMoorWalk, TheTrapRoomTakesTheRingAndGivesTheBrooch)
{
    put(WARDING_RING, CARRIED);
    put(SILVER_TEETH, CARRIED);
    // The mask found and left at the Stairfoot, out of the trap's way, and
    // the smoke looked at from the Smoke Stair.
    put(SMOKE_MASK, STAIRFOOT);
    bitmod(FLAG_SET, SMOKE_MASK, SEEN);
    bitmod(FLAG_SET, STONEFOLD_15, DONE_ONCE);

    // Over the cutting by the drawbridge, bitten down, to the Trap Room.
    walk({
        {"north", RING_OF_STONES_8}, {"northwest", RING_OF_STONES_7}, {"south", STONEFOLD_8},
        {"southeast", STONEFOLD_9},  {"south", FOLD_BRIDGE},          {"wear teeth", FOLD_BRIDGE},
        {"bite drawbridge", FOLD_BRIDGE}, {"south", FOLD_GATE},       {"east", STONEFOLD_7},
        {"west", TRAP_ROOM},
    });
    EXPECT_EQ(value[FOLD_BRIDGE], DRAWBRIDGE_LOWERED);

    // The room takes the ring for the brooch and holds the walker; the steps
    // down spring the trap, which throws everything about and the walker out.
    walk({{"look", TRAP_ROOM}, {"look", TRAP_ROOM}, {"look", TRAP_ROOM}});
    EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_SET);
    walk({{"look", TRAP_ROOM}});
    EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_RING_TAKEN);
    walk({{"east", TRAP_ROOM}, {"down", HENGE}});
    EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_SPRUNG);
    EXPECT_EQ(location[BROOCH], MASK_GALLERY);
    EXPECT_EQ(location[WARDING_RING], TRAP_ROOM);
    EXPECT_EQ(location[LAMP], HENGE);

    // The sprung room is safe: back for the ring.
    walk({
        {"take lamp", HENGE},        {"north", RING_OF_STONES_8}, {"northwest", RING_OF_STONES_7},
        {"south", STONEFOLD_8},      {"southeast", STONEFOLD_9},  {"south", FOLD_BRIDGE},
        {"south", FOLD_GATE},        {"east", STONEFOLD_7},       {"west", TRAP_ROOM},
        {"take warding", TRAP_ROOM},
    });
    EXPECT_TRUE(carried(WARDING_RING));

    // Out again and round to the Stairfoot; the brooch lies at the foot of
    // the smoke.
    walk({
        {"east", STONEFOLD_7}, {"north", FOLD_GATE},         {"north", FOLD_BRIDGE},
        {"east", STONEFOLD_9}, {"north", STONEFOLD_8},       {"northwest", RING_OF_STONES_7},
        {"east", RING_OF_STONES_8}, {"southeast", HENGE},    {"south", RING_OF_STONES_2},
        {"northwest", STAIRFOOT},   {"take mask", STAIRFOOT}, {"down", MASK_GALLERY},
        {"take brooch", MASK_GALLERY},
    });
    EXPECT_TRUE(carried(BROOCH));
}

// The brooch's round trip, as the walker who came up by the skystone plays
// it: the warding ring worn, the silver teeth, the mirror, the hand-bell, the
// fork and the sword carried. The fold's mask and the look into the smoke,
// the drawbridge bitten down, everything but the ring left on the rampart
// while the Trap Room takes the ring for the brooch, then back for the ring
// and the things, down the smoke to the brooch, up the Long Stair with the
// gold chain, across the web to the book, and along the Cliff Steps and by
// the cliff's word into the mountain: past the warden, over the gulf and the
// river (the chain pays the hag) to the hall of the great pendulum.
TEST_F(UpperMoorWalk, TheBroochFromTheTrapRoomIsCarriedBackIntoTheMountain)
{
    put(WARDING_RING, CARRIED);
    value[WARDING_RING] = WEARABLE_WORN;
    for (int o : {SILVER_TEETH, MIRROR, HAND_BELL, FORK, SWORD})
        put(o, CARRIED);
    value[SWORD] = SWORD_HANDLED;

    // The mask and the look into the smoke; a drink at the stream.
    walk({
        {"south", RING_OF_STONES_2},  {"southwest", RING_OF_STONES_3}, {"west", RING_OF_STONES_4},
        {"northwest", RING_OF_STONES_5}, {"east", STONEFOLD_1},        {"southeast", FOLD_WELL},
        {"look", FOLD_WELL},          {"take mask", FOLD_WELL},        {"northwest", STONEFOLD_1},
        {"east", STONEFOLD_3},        {"northeast", GHOST_CELL},       {"east", STONEFOLD_9},
        {"east", STONEFOLD_12},       {"south", STONEFOLD_13},         {"northwest", STONEFOLD_14},
        {"up", STONEFOLD_15},         {"look smoke", STONEFOLD_15},    {"down", STONEFOLD_14},
        {"down", STONEFOLD_13},       {"drink", STONEFOLD_13},
    });
    EXPECT_TRUE(carried(SMOKE_MASK));
    EXPECT_TRUE(bitest(STONEFOLD_15, DONE_ONCE));

    // The drawbridge bitten down; all but the worn ring set down on the
    // rampart; the Trap Room takes the ring, and its steps throw the walker
    // out to the Henge.
    walk({
        {"northeast", STONEFOLD_12}, {"north", RING_OF_STONES_8}, {"northwest", RING_OF_STONES_7},
        {"south", STONEFOLD_8},      {"southeast", STONEFOLD_9},  {"south", FOLD_BRIDGE},
        {"wear teeth", FOLD_BRIDGE}, {"bite drawbridge", FOLD_BRIDGE}, {"south", FOLD_GATE},
        {"east", STONEFOLD_7},       {"drop mask", STONEFOLD_7},  {"drop lamp", STONEFOLD_7},
        {"drop fork", STONEFOLD_7},  {"drop mirror", STONEFOLD_7}, {"drop bell", STONEFOLD_7},
        {"drop sword", STONEFOLD_7}, {"drop teeth", STONEFOLD_7}, {"west", TRAP_ROOM},
        {"look", TRAP_ROOM},         {"look", TRAP_ROOM},         {"look", TRAP_ROOM},
        {"east", TRAP_ROOM},         {"down", HENGE},
    });
    EXPECT_EQ(value[FOLD_BRIDGE], DRAWBRIDGE_LOWERED);
    EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_SPRUNG);
    EXPECT_EQ(location[BROOCH], MASK_GALLERY);
    EXPECT_EQ(location[WARDING_RING], TRAP_ROOM);
    EXPECT_EQ(location[LAMP], STONEFOLD_7);

    // Back for the ring, worn again, and the things on the rampart; the
    // teeth and the sword stay there.
    walk({
        {"north", RING_OF_STONES_8}, {"northwest", RING_OF_STONES_7}, {"south", STONEFOLD_8},
        {"southeast", STONEFOLD_9},  {"south", FOLD_BRIDGE},          {"south", FOLD_GATE},
        {"east", STONEFOLD_7},       {"west", TRAP_ROOM},             {"take warding", TRAP_ROOM},
        {"wear warding", TRAP_ROOM}, {"east", STONEFOLD_7},           {"take mask", STONEFOLD_7},
        {"take lamp", STONEFOLD_7},  {"take fork", STONEFOLD_7},      {"take mirror", STONEFOLD_7},
        {"take bell", STONEFOLD_7},
    });
    EXPECT_EQ(value[WARDING_RING], WEARABLE_WORN);

    // Round to the Stairfoot and down into the smoke for the brooch; up the
    // Long Stair past the beacon, with the gold chain from its dead end.
    walk({
        {"north", FOLD_GATE},          {"north", FOLD_BRIDGE},       {"east", STONEFOLD_9},
        {"north", STONEFOLD_8},        {"northwest", RING_OF_STONES_7}, {"east", RING_OF_STONES_8},
        {"southeast", HENGE},          {"south", RING_OF_STONES_2},  {"northwest", STAIRFOOT},
        {"down", MASK_GALLERY},        {"take brooch", MASK_GALLERY}, {"wear mask", MASK_GALLERY},
        {"north", SMOKE_GALLERY},      {"remove mask", SMOKE_GALLERY}, {"northeast", LONG_STAIR_4},
        {"northeast", LONG_STAIR_4},   {"yes", BEACON_STAIR},        {"dwarvish", BEACON_STAIR},
        {runes("kindle"), BEACON_STAIR}, {runes("northwest"), BEACON_HEAD}, {runes("common"), BEACON_HEAD},
        {"northwest", BEACON_CROSSING}, {"up", LONG_STAIR_9},        {"up", LONG_STAIR_10},
        {"north", CROSSROAD_DEAD_END}, {"take chain", CROSSROAD_DEAD_END}, {"southeast", LONG_STAIR_10},
        {"down", LONG_STAIR_9},
    });
    EXPECT_TRUE(carried(BROOCH));
    EXPECT_TRUE(carried(GOLD_CHAIN));

    // Along the rail ledge, down the Cliff Steps, across the web to the
    // book, and its question answered honestly.
    walk({
        {"north", LONG_STAIR_69},   {"down", LONG_STAIR_70},   {"east", BRINK_OF_THE_STEPS},
        {"east", BRINK_OF_THE_STEPS}, {"yes", CLIFF_STEP_1},   {"east", CLIFF_STEP_2},
        {"east", CLIFF_STEP_3},     {"east", CLIFF_STEP_4},    {"east", CLIFF_STEP_5},
        {"east", CLIFF_STEP_6},     {"southwest", ROPEWALK_1}, {"northeast", ROPEWALK_3},
        {"northwest", ROPEWALK_6},  {"west", ROPEWALK_8},      {"southwest", ROPEWALK_11},
        {"west", ROPEWALK_13},      {"northwest", ROPEWALK_15}, {"northeast", ROPEWALK_16},
        {"northwest", ROPEWALK_17}, {"west", ROPEWALK_20},     {"read book", ROPEWALK_20},
        {"take book", ROPEWALK_20}, {"no", ROPEWALK_20},
    });
    // The book stays on its lectern and is no treasure: its honest answer
    // is worth its points wherever it lies.
    EXPECT_EQ(value[BONUS_STATE], BONUS_EARNED);
    EXPECT_EQ(location[RIDDLE_BOOK], ROPEWALK_20);
    EXPECT_FALSE(bitest(RIDDLE_BOOK, TREASURE));
    run(p378());
    EXPECT_EQ(value[RESULT], value[MAX_SCORE] + 7);

    // Back out of the web the short way, to the end of the Steps and the
    // Cliff Ledge, and by its word into the Pillared Hall.
    walk({
        {"east", ROPEWALK_17},      {"east", ROPEWALK_5},       {"southwest", ROPEWALK_4},
        {"southwest", ROPEWALK_3},  {"southwest", ROPEWALK_1},  {"southeast", CLIFF_STEP_6},
        {"east", CLIFF_STEP_7},     {"east", CLIFF_STEP_8},     {"east", CLIFF_STEP_9},
        {"east", CLIFF_LEDGE},      {"murrowen", DEEP_PASSAGE_19},
    });

    // Up the stone steps, past the warden with the mirror hung face out,
    // over the gulf by the light-bridge with the ring worn.
    walk({
        {"south", DEEP_PASSAGE_17}, {"up", DEEP_PASSAGE_16},   {"up", DEEP_PASSAGE_15},
        {"south", DEEP_PASSAGE_14}, {"use mirror", DEEP_PASSAGE_14}, {"south", WARDENS_HALL},
        {"south", JUNCTION_OF_WAYS}, {"south", LEDGE},         {"wave fork", LEDGE},
        {"cross", RIVER_STAIR},
    });
    EXPECT_EQ(value[MIRROR], MIRROR_HUNG);

    // Over the river, the gold chain paid to the hag for the one crossing,
    // and by the Rattling Ways to the Chain Hole and up to the hall of the
    // great pendulum.
    walk({
        {"south", RIVER_CROSSING_8}, {"south", CROSSWAY},      {"west", PASSAGE},
        {"west", FAR_LANDING},      {"cross", FAR_LANDING},    {"throw chain", FAR_LANDING},
        {"cross", HAGS_LANDING},    {"southwest", RIVERSIDE},  {"southwest", SIDE_CUT},
        {"southeast", GOBLET_ROOM}, {"southeast", RATTLE_CAVE}, {"northeast", RATTLING_JUNCTION},
        {"east", GRATING},          {"east", MAP_ROOM},        {"south", CHAIN_HOLE},
        {"up", SLUICES_12},
    });
    for (int o : {BROOCH, LAMP, WARDING_RING})
        EXPECT_TRUE(carried(o)) << o;
    EXPECT_EQ(value[WARDING_RING], WEARABLE_WORN);
    EXPECT_EQ(location[GOLD_CHAIN], LIMBO);
}

// The silver teeth that bring the fold's drawbridge down are had below, and
// carried up: the tame wyvern at the Old Wall brings its waterskin of mead
// to a walker in the cork belt, and the cave cat in the Trapper's Den,
// given the mead, turns the teeth up in its chest as the walker leaves.
TEST_F(UpperMoorWalk, TheSilverTeethAreTheCatsForTheWyvernsMead)
{
    playing_at(START_PLACE);
    apport(CAPTOR, OLD_WALL);
    value[CAPTOR] = CAPTOR_TAME;
    value[OLD_WALL] = OLD_WALL_WYVERN_ROOST;
    put(CORK_BELT, CARRIED);
    // The wyvern's scene comes before the next command is read.
    walk({{"wear belt", START_PLACE}, {"overlook", OLD_WALL}, {"look", OLD_WALL}});
    EXPECT_TRUE(carried(CONTAINER136));
    EXPECT_EQ(value[CONTAINER136], VESSEL_MEAD);

    playing_at(CHAIN_HOLE);
    walk({
        {"down", CHEST_ROOM},         {"open chest", CHEST_ROOM}, {"look chest", CHEST_ROOM},
        {"give waterskin", CHEST_ROOM}, {"out", CHEST_ROOM},      {"take teeth", CHEST_ROOM},
    });
    EXPECT_TRUE(carried(SILVER_TEETH));
    EXPECT_EQ(value[CAT], CAT_BROUGHT_TEETH);
    EXPECT_EQ(location[CONTAINER136], CHEST_ROOM);
    EXPECT_EQ(value[CONTAINER136], VESSEL_EMPTY);
}

} // namespace
