// The travel helpers: the pointer check, the two-ended passage, the store of
// the holding place, the trough room's transport, and the salt crossing.
#include "harness.h"

#include <cstring>

#include <set>

class TravelTest : public GameTest {};

TEST_F(TravelTest, ThePointerRefusesItsDirectionAndItsNeighbours)
{
    // The states (1..8) at which a carried pointer refuses each word.
    const struct {
        int word;
        std::set<int> refused;
    } rows[] = {
        {DIR1, {8, 1, 2}}, {DIR2, {1, 2, 3}}, {DIR3, {2, 3, 4}}, {DIR4, {3, 4, 5}},
        {DIR5, {4, 5, 6}}, {DIR6, {5, 6, 7}}, {DIR7, {6, 7, 8}}, {DIR8, {7, 8, 1}},
        {DIR9, {3}},       {DIR10, {4}},
    };
    for (const auto& row : rows) {
        for (int state = 0; state <= 8; ++state) {
            playing_at(CHAMBER);
            put(POINTER, CARRIED);
            value[POINTER] = state;
            command(row.word);
            run(p152(ref(row.word)));
            const bool refused = row.refused.count(state) > 0;
            EXPECT_EQ(ended(), refused) << "word " << row.word << ", state " << state;
            if (refused) {
                ASSERT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
                EXPECT_EQ(saids[0].qualifier, row.word);
                EXPECT_EQ(saids[0].flags, SAY_END_KEEP);
            }
        }
    }
}

TEST_F(TravelTest, APointerOnTheGroundOrNoWordRefusesNothing)
{
    playing_at(CHAMBER);
    put(POINTER, CHAMBER);
    value[POINTER] = POINTER_NORTH;
    run(p152(ref(DIR1)));
    EXPECT_FALSE(ended());
    put(POINTER, CARRIED);
    run(p152(num(0)));
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
}

TEST_F(TravelTest, ThePassageLeadsToTheEndNotComeFrom)
{
    playing_at(CHAMBER);
    let_ref(THERE, CELLAR);
    run(p329(ref(CELLAR), ref(DIR1), ref(ARCHIVE), ref(DIR5)));
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[HERE], ARCHIVE);

    // From a third place there is no telling which end is meant.
    playing_at(CHAMBER);
    let_ref(THERE, MAP_ROOM);
    loop = 0;
    forget();
    run(p329(ref(CELLAR), ref(DIR1), ref(ARCHIVE), ref(DIR5)));
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
    EXPECT_EQ(value[HERE], CHAMBER);

    // At a calm place the pointer is asked about the end being entered.
    playing_at(CHAMBER);
    bitmod(FLAG_SET, CHAMBER, CALM);
    let_ref(THERE, CELLAR);
    put(POINTER, CARRIED);
    value[POINTER] = POINTER_SOUTH;
    loop = 0;
    forget();
    run(p329(ref(CELLAR), ref(DIR1), ref(ARCHIVE), ref(DIR5)));
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(saids[0].qualifier, DIR5);
    EXPECT_EQ(value[HERE], CHAMBER);
}

TEST_F(TravelTest, TheHoldingPlaceGivesBackOneOfThreeOrNone)
{
    // With three objects stored the draw is of seven: 0, 1 and 2 bring the
    // first, second and third stored back; 3 to 6 bring nothing. Draws are
    // searched for by seed.
    const int stored[] = {ORB, FLUTE, SAPPHIRE};
    std::set<int> outcomes;
    for (int seed = 1; seed < 200; ++seed) {
        bare_world(seed);
        playing_at(CHAMBER);
        for (int o : stored)
            put(o, HOLDING_PLACE);
        run(p678());
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].n, 7);
        const int r = draws[0].result;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(location[stored[i]] == CHAMBER, r == i) << "draw " << r;
        outcomes.insert(r);
    }
    EXPECT_EQ(outcomes.size(), 7u);

    // With nothing stored it still draws.
    bare_world(1);
    playing_at(CHAMBER);
    run(p678());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].n, 1);
}

TEST_F(TravelTest, TheCageAndTheNewtComeOutTogether)
{
    playing_at(CHAMBER);
    put(CAGE, HOLDING_PLACE);
    put(NEWT, CARRIED);
    value[NEWT] = NEWT_CAGED;
    run(p240(ref(ARCHIVE)));
    EXPECT_EQ(location[CAGE], ARCHIVE);
    EXPECT_EQ(location[NEWT], ARCHIVE);
}

TEST_F(TravelTest, TheTroughCarriesOffWhatLiesThereAndThePlayerAfterIt)
{
    // Nothing portable: the player alone, to the landing, the line kept.
    playing_at(TROUGH_ROOM);
    run(p940());
    EXPECT_EQ(said_refnos(), std::vector<int>{TROUGH_TAKES_THINGS});
    EXPECT_EQ(saids[0].qualifier, 0);
    EXPECT_EQ(value[HERE], LANDING);
    EXPECT_TRUE(ended());

    playing_at(TROUGH_ROOM);
    put(ORB, TROUGH_ROOM);
    bitmod(FLAG_SET, ORB, PORTABLE);
    loop = 0;
    forget();
    run(p940());
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(location[ORB], value[HERE]);
    const std::set<int> destinations = {HONEYCOMB_CELL_2, 250, LANDING, LOOSE_STONE_CAVE, 381};
    EXPECT_EQ(destinations.count(value[HERE]), 1u);
}

TEST_F(TravelTest, TheSaltLetsNoMoreTreasureBackThanWentOut)
{
    bitmod(FLAG_SET, ORB, TREASURE);
    bitmod(FLAG_SET, FLUTE, TREASURE);
    playing_at(SALT_CROSSING_NEAR);
    put(ORB, CARRIED);
    command(CROSS);
    run(p75());
    EXPECT_EQ(value[CROSSING_COUNT], 1);
    EXPECT_EQ(value[HERE], SALT_CROSSING_FAR);

    // Back with as many: over again.
    command(CROSS);
    run(p75());
    EXPECT_EQ(value[HERE], SALT_CROSSING_NEAR);

    // Back with one more: the crust gives way.
    playing_at(SALT_CROSSING_FAR);
    put(FLUTE, CARRIED);
    put(HOMING_STONE, CARRIED);
    command(CROSS);
    run(p75());
    EXPECT_TRUE(said(SALT_SWALLOWS_YOU));
    EXPECT_EQ(location[HOMING_STONE], DRIFT_BORDER_2);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);

    // A throw at the crossing: the homing stone goes home, the rest is lost.
    playing_at(SALT_CROSSING_FAR);
    put(ORB, CARRIED);
    command(THROW, ORB);
    run(p75());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], LIMBO);
    EXPECT_EQ(value[THROW_TEXT], THROWN_INTO_THE_SALT);
    put(HOMING_STONE, CARRIED);
    command(THROW, HOMING_STONE);
    run(p75());
    EXPECT_EQ(value[THROW_PLACE], DRIFT_BORDER_2);
    EXPECT_EQ(value[HOMING_STONE], TREASURE_DAMAGED);
    EXPECT_TRUE(bitest(HOMING_STONE, UNTOUCHED));
}

TEST_F(TravelTest, TheStepsLeadAlongTheFaceAndTheRopesNameTheDirection)
{
    playing_at(CLIFF_STEP_1);
    command(DIR7);
    run(p21(num(0)));
    EXPECT_EQ(value[HERE], BRINK_OF_THE_STEPS);

    playing_at(CLIFF_STEP_8);
    command(DIR3);
    run(p21(num(3)));
    EXPECT_EQ(value[HERE], CLIFF_STEP_8 + 1);

    // The ropes name the direction as typed, with GO or without it.
    for (bool with_go : {true, false}) {
        playing_at(ROPEWALK_1);
        if (with_go) {
            command(GO, DIR4);
            std::strcpy(arg2_word, "south");
        } else {
            command(DIR4);
            std::strcpy(arg1_word, "south");
        }
        testing::internal::CaptureStdout();
        run(p467(num(2)));
        outbuf();
        const std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_EQ(said_refnos(), std::vector<int>{STEP_INTO_AIR});
        EXPECT_EQ(value[ARG1], DIR4);
        EXPECT_NE(shown.find("Going south from here"), std::string::npos) << shown;
    }

    // A jump over the edge is the end.
    playing_at(CLIFF_STEP_8);
    command(FALL_WORD, DIR10);
    run(p21(num(3)));
    EXPECT_EQ(saids[0].refno, FALL_FROM_THE_HEIGHTS);
    EXPECT_EQ(saids[0].qualifier, 2);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}
