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

} // namespace
