// THINK: the hint of each place and state, the circlet it tightens, the
// remark it makes once on the ring and the shore, and its hand-over to HELP.
#include "verb_test.h"

#include "said_variant.h"

namespace {

class ThinkTest : public VerbTest {
protected:
    // A new game in play at the place, lit, with nothing else changed.
    void at(int place)
    {
        new_game(1);
        playing_at(place);
        bitmod(FLAG_SET, STATUS, LIGHT);
    }
    void think(int second = NO_WORD) { verb(THINK, second); }
};

void set_state(int entity, int state) { value[entity] = state; }

void put_at(int object, int place, int state)
{
    location[object] = place;
    value[object] = state;
}

// The Rook has been and found nothing, and means to come back; the place is
// dark and not a quiet one.
void rook_returning(int place)
{
    bitmod(FLAG_SET, THIEF, EVENT_MARK);
    bitmod(FLAG_CLEAR, place, CALM);
    bitmod(FLAG_CLEAR, place, LIT);
}

struct Case {
    int place;
    void (*setup)();  // the states of the case, after the new game
    int first;        // said before the hint without ending the turn, or 0
    int text;
    int variant;
};

// Row by row, with the states that choose the row and its variant, and the
// states beside them that must fall through to a later row.
const Case CASES[] = {
    // 1, 2: the bellweed of the pit, named; thought of from beside it.
    {BELLWEED_PIT, [] { set_state(BELLWEED, 0); }, 0, BELLWEED_HINT, 0},
    {BELLWEED_PIT, [] { set_state(BELLWEED, 1); }, 0, BELLWEED_HINT, 1},
    {UNDERCROFT_6, [] { set_state(BELLWEED, 1); }, 0, BELLWEED_HINT, 1},
    {UNDERCROFT_6, [] { set_state(BELLWEED, 0); }, 0, NOTHING_COMES_TO_MIND, 0},
    {BELLWEED_PIT, [] { set_state(BELLWEED, 2); }, 0, NOTHING_COMES_TO_MIND, 0},
    {OIL_SEEP, [] { set_state(BELLWEED, 1); }, 0, BELLWEED_HINT, 2},
    {RATTLING_WAYS_LINK, [] { set_state(BELLWEED, 1); }, 0, BELLWEED_HINT, 2},
    {OIL_SEEP, [] { set_state(BELLWEED, 2); }, 0, NOTHING_COMES_TO_MIND, 0},
    // 3, 4: the great bellweed, from the shore once fed, and at its shaft.
    {MERE_SHORE_3, [] { set_state(GREAT_BELLWEED, 1); }, 0, GREAT_BELLWEED_HINT, 2},
    {MERE_SHORE_2, [] { set_state(GREAT_BELLWEED, 2); }, ROUND_AND_ROUND, WAYS_OFF_MATTER, 0},
    {BELLWEED_SHAFT, [] { set_state(GREAT_BELLWEED, 0); }, 0, GREAT_BELLWEED_HINT, 0},
    {BELLWEED_SHAFT, [] { set_state(GREAT_BELLWEED, 1); }, 0, GREAT_BELLWEED_HINT, 1},
    {BELLWEED_SHAFT, [] { set_state(GREAT_BELLWEED, 2); }, 0, QUIET_PLACE_HINT, 0},
    // 5: the place beyond the chain has chosen the variant.
    {MURKLING_HALLS_11, [] { set_state(PENDULUM_HINT, 2); }, 0, PENDULUM_HINT, 2},
    {MURKLING_HALLS_11, nullptr, 0, PENDULUM_HINT, 0},
    // 6, 7
    {FINAL_PLACE, nullptr, 0, LAST_CAMP_HINT, 0},
    {RIVER_STAIR, nullptr, 0, GULF_HINT, 0},
    {LEDGE, nullptr, 0, GULF_HINT, 0},
    {CLIFF_LEDGE, nullptr, 0, GULF_HINT, 0},
    {CLIFF_STEP_9, nullptr, 0, GULF_HINT, 0},
    // 8: the circlet carried, from state 3 on (its count has a test below).
    {UNDERCROFT_11, [] { put_at(CIRCLET, CARRIED, 3); }, 0, CIRCLET_HINT, 0},
    {UNDERCROFT_11, [] { put_at(CIRCLET, CARRIED, 2); }, 0, NOTHING_COMES_TO_MIND, 0},
    {UNDERCROFT_11, [] { put_at(CIRCLET, UNDERCROFT_11, 5); }, 0, NOTHING_COMES_TO_MIND, 0},
    // 9: company; before the gulf's hint, after the circlet's.
    {UNDERCROFT_11, [] { put_at(BAND, UNDERCROFT_11, 2); }, 0, NO_TIME_TO_THINK, 0},
    {UNDERCROFT_11, [] { put_at(SHADE, UNDERCROFT_11, 0); }, 0, NO_TIME_TO_THINK, 0},
    {UNDERCROFT_11, [] { set_state(STALKER, 1); }, 0, NO_TIME_TO_THINK, 0},
    {RIVER_STAIR, [] { set_state(STALKER, 1); }, 0, GULF_HINT, 0},
    {UNDERCROFT_11, [] {
         put_at(CIRCLET, CARRIED, 4);
         put_at(BAND, UNDERCROFT_11, 1);
     },
     0, CIRCLET_HINT, 0},
    // 10, 11: the newt lying here (not carried), the sword at hand, named.
    {UNDERCROFT_11, [] { put_at(NEWT, UNDERCROFT_11, 0); }, 0, MORE_THAN_IT_LOOKS, 0},
    // The newt set down in its cage lies here too (its state selects, but
    // the hint has one wording, true of the newt caged or free).
    {UNDERCROFT_11, [] { put_at(NEWT, UNDERCROFT_11, 1); }, 0, MORE_THAN_IT_LOOKS, 1},
    {UNDERCROFT_11, [] { put_at(NEWT, CARRIED, 0); }, 0, NOTHING_COMES_TO_MIND, 0},
    {UNDERCROFT_11, [] { put_at(SWORD, CARRIED, 0); }, 0, MORE_THAN_IT_LOOKS, 0},
    // 12: the ways toward the River Stair, before and after it was seen.
    {PASSAGE, nullptr, 0, NOTHING_TO_MAKE_OF_IT, 0},
    {RIVER_CROSSING_8, nullptr, 0, NOTHING_TO_MAKE_OF_IT, 0},
    {CHUTES_13, nullptr, 0, NOTHING_TO_MAKE_OF_IT, 0},
    {RIVER_CROSSING_8, [] { bitmod(FLAG_SET, RIVER_STAIR, VISITED); }, 0, DEEP_WAYS_HINT, 0},
    {PASSAGE, [] { bitmod(FLAG_SET, RIVER_STAIR, VISITED); }, 0, DEEP_WAYS_HINT, 1},
    {CROSSWAY, [] { bitmod(FLAG_SET, RIVER_STAIR, VISITED); }, 0, DEEP_WAYS_HINT, 1},
    {RIVER_CROSSING_10, [] { bitmod(FLAG_SET, RIVER_STAIR, VISITED); }, 0, DEEP_WAYS_HINT, 1},
    {CHUTES_13, [] { bitmod(FLAG_SET, RIVER_STAIR, VISITED); }, 0, DEEP_WAYS_HINT, 1},
    // 13-16
    {BREWHOUSE_20, nullptr, 0, NOTHING_TO_MAKE_OF_IT, 0},
    {SCRATCHED_CAVE, nullptr, 0, NOTHING_TO_MAKE_OF_IT, 0},
    {NARROWS_11, nullptr, 0, HEIGHTS_HINT, 0},
    {DRIPPING_CAVE, nullptr, 0, HEIGHTS_HINT, 0},
    {LONG_STAIR_4, nullptr, 0, HEIGHTS_HINT, 1},
    {BEACON_STAIR, nullptr, 0, HEIGHTS_HINT, 1},
    {SMOKE_GALLERY, nullptr, 0, HEIGHTS_HINT, 2},
    // 17: the Rook coming back, in the dark only, not in the outer lands.
    {UNDERCROFT_11, [] { rook_returning(UNDERCROFT_11); }, 0, ROOK_FINDS_NOTHING, 0},
    {UNDERCROFT_11, [] {
         rook_returning(UNDERCROFT_11);
         bitmod(FLAG_SET, UNDERCROFT_11, LIT);
     },
     0, NOTHING_COMES_TO_MIND, 0},
    {TRAP_ROOM, [] { rook_returning(TRAP_ROOM); }, 0, NOTHING_COMES_TO_MIND, 0},
    {UNDERCROFT_11, nullptr, 0, NOTHING_COMES_TO_MIND, 0},
    // 18-21: the Drift's edge, its shifting places, the rest of it.
    {DRIFT_BORDER_1, nullptr, 0, DRIFT_GAP_HINT, 0},
    {DRIFT_BORDER_2, nullptr, 0, DRIFT_SIDE_HINT, 0},
    {DRIFT_1, nullptr, 0, SHIFTING_SANDS_HINT, 0},
    {DRIFT_CELL_13, nullptr, 0, SHIFTING_SANDS_HINT, 0},
    {DRIFT, nullptr, 0, DRIFT_HINT, 0},
    {NEEDLE_ROCK, nullptr, 0, DRIFT_HINT, 0},
    {DRIFT_BORDER_10, nullptr, 0, DRIFT_HINT, 0},
    // 22, 23: round the ring and the shore (the remark has a test below);
    // the ring's spring.
    {HENGE, nullptr, ROUND_AND_ROUND, WAYS_OFF_MATTER, 0},
    {RING_OF_STONES_7, nullptr, ROUND_AND_ROUND, WAYS_OFF_MATTER, 0},
    {ROUNDSHORE, nullptr, ROUND_AND_ROUND, WAYS_OFF_MATTER, 0},
    {RING_OF_STONES_8, nullptr, 0, FOLLOW_THE_STREAM, 0},
    // 24-31: the Salt Pans, the smoke, the Sky Road, the oracle.
    {GLARE, nullptr, 0, SALT_CROSSING_HINT, 1},
    {SALT_PANS_9, nullptr, 0, SALT_CROSSING_HINT, 1},
    {SALT_CROSSING_FAR, nullptr, 0, SALT_CROSSING_HINT, 0},
    {SALT_CROSSING_NEAR, nullptr, 0, SALT_CROSSING_HINT, 0},
    {SALT_PANS_3, nullptr, 0, SALT_PANS_HINT, 0},
    {SALT_PANS_6, nullptr, 0, SALT_PANS_HINT, 0},
    {SALT_PANS_2, nullptr, 0, SALT_PANS_HINT, 1},
    {SALT_SPUR, nullptr, 0, SALT_PANS_HINT, 1},
    {STONEFOLD_14, nullptr, 0, SMOKE_HINT, 0},
    {MASK_GALLERY, nullptr, 0, SMOKE_HINT, 0},
    {TRANSIT_PLACE, nullptr, 0, SKY_ROAD_HINT, 0},
    {SALT_SHRINE, nullptr, 0, ORACLE_HINT, 0},
    {SALT_PANS_10, nullptr, 0, ORACLE_HINT, 1},
    // 32-34: beyond the gulf; the warden's hall until it has been passed.
    {JUNCTION_OF_WAYS, nullptr, 0, DEEP_WAYS_HINT, 0},
    {WARDENS_HALL, [] { set_state(WARDEN, 0); }, 0, DEEP_WAYS_HINT, 2},
    {WARDENS_HALL, [] { set_state(WARDEN, 1); }, 0, DEEP_WAYS_HINT, 2},
    {WARDENS_HALL, [] { set_state(WARDEN, 2); }, 0, DEEP_WAYS_HINT, 1},
    {DEEP_PASSAGE_3, nullptr, 0, DEEP_WAYS_HINT, 1},
    {DEEP_PASSAGE_43, nullptr, 0, DEEP_WAYS_HINT, 1},
    // 35-38
    {WEATHER_CAVE, [] { set_state(WEATHER_CAVE, 0); }, 0, WEATHER_CAVE_HINT, 0},
    {TURNING_GALLERY_2, nullptr, 0, TURNING_GALLERIES_HINT, 0},
    {OVERLOOK_PLACE, nullptr, 0, OVERLOOK_HINT, 0},
    {HATCH_CAVE, nullptr, HATCH_CAVE_HINT, BLANK_LINE, 0},
    // 39, 40: a quiet place, unless the needle is not checked there.
    {UNDERCROFT_11, [] { bitmod(FLAG_SET, UNDERCROFT_11, CALM); }, 0, QUIET_PLACE_HINT, 0},
    {UNDERCROFT_11, [] {
         bitmod(FLAG_SET, UNDERCROFT_11, CALM);
         bitmod(FLAG_SET, UNDERCROFT_11, NO_POINTER_CHECK);
     },
     0, NOTHING_COMES_TO_MIND, 0},
};

} // namespace

TEST_F(ThinkTest, EachPlaceAndStateGivesItsHint)
{
    for (const Case& c : CASES) {
        at(c.place);
        if (c.setup)
            c.setup();
        think();
        const std::string where = "place " + std::to_string(c.place) + ", text " + std::to_string(c.text);
        EXPECT_TRUE(ended()) << where;
        const std::vector<int> want = c.first ? std::vector<int>{c.first, c.text} : std::vector<int>{c.text};
        EXPECT_EQ(said_refnos(), want) << where;
        EXPECT_EQ(last_said().variant, c.variant) << where;
        if (c.first) {
            EXPECT_EQ(saids.front().flags & SAY_END_TURN, 0) << where;
        }
    }
}

TEST_F(ThinkTest, ThinkingTightensTheCircletUnlessThisTurnHasAlready)
{
    at(UNDERCROFT_11);
    put_at(CIRCLET, CARRIED, 7);
    think();
    EXPECT_EQ(value[CIRCLET], 8);
    EXPECT_EQ(said_refnos(), std::vector<int>{CIRCLET_HINT});
    think();
    EXPECT_EQ(value[CIRCLET], 9);
    EXPECT_EQ(said_refnos(), std::vector<int>{CIRCLET_HINT_URGENT});

    // The turn's events have tightened it for this command already.
    put_at(CIRCLET, CARRIED, 7);
    bitmod(FLAG_SET, CIRCLET, EVENT_MARK);
    think();
    EXPECT_EQ(value[CIRCLET], 7);
    EXPECT_EQ(said_refnos(), std::vector<int>{CIRCLET_HINT});
    put_at(CIRCLET, CARRIED, 9);
    think();
    EXPECT_EQ(value[CIRCLET], 9);
    EXPECT_EQ(said_refnos(), std::vector<int>{CIRCLET_HINT_URGENT});
}

TEST_F(ThinkTest, TheRingAndTheShoreRemarkOnTheWaysOffOnlyOnce)
{
    at(HENGE);
    think();
    EXPECT_EQ(said_refnos(), (std::vector<int>{ROUND_AND_ROUND, WAYS_OFF_MATTER}));
    EXPECT_TRUE(bitest(PROGRESS_FLAGS2, 0));
    think();
    EXPECT_EQ(said_refnos(), (std::vector<int>{ROUND_AND_ROUND, BLANK_LINE}));
    let_ref(HERE, MERE_SHORE_4);
    think();
    EXPECT_EQ(said_refnos(), (std::vector<int>{ROUND_AND_ROUND, BLANK_LINE}));
    EXPECT_TRUE(ended());
}

TEST_F(ThinkTest, HelpAndTheWordsForCommandsGoToTheHelp)
{
    at(RIVER_STAIR);
    think(COMMANDS);
    EXPECT_EQ(said_refnos(), std::vector<int>{HELP_HINTS});
    EXPECT_EQ(value[STATUS], 1);
    EXPECT_TRUE(ended());

    // HELP as one word opens its question.
    think(HELP);
    EXPECT_EQ(value[QUESTION], Q_HELP);
    EXPECT_TRUE(ended());
}

class ThinkTurnTest : public VerbTurnTest {};

TEST_F(ThinkTurnTest, ATypedThinkReachesTheHints)
{
    let_ref(HERE, RIVER_STAIR);
    bitmod(FLAG_SET, RIVER_STAIR, VISITED);
    input_lines({"ponder", "consider commands"});
    whole_turn();
    EXPECT_TRUE(said(GULF_HINT));
    whole_turn();
    EXPECT_TRUE(said(HELP_HINTS));
    EXPECT_FALSE(said(GULF_HINT));
}
