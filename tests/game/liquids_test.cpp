// FILL, the emptying word, POUR and DRINK: what each says and what it fills,
// empties or leaves alone.
#include "said_variant.h"
#include "verb_test.h"

namespace {

class LiquidsTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        value[LIQUID120] = 0; // not thirsty: the drink's own text is said
        for (int c : {CONTAINER119, CONTAINER123, CONTAINER136})
            put(c, LIMBO);
        put(DRINKING_HORN, LIMBO);
    }
    // A place that is no source.
    void away_from_water() { playing_at(HEREABOUTS); bitmod(FLAG_SET, STATUS, LIGHT); }
};

} // namespace

TEST_F(LiquidsTest, ASourceWordWhereItMeansNothingLeavesTheCommandAlone)
{
    // The well is no word of the road: DRINK returns, the turn goes on.
    verb(DRINK, WELL);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    // The stream is: its water is drunk.
    verb(DRINK, STREAM);
    EXPECT_TRUE(said(DRINK_AT_SOURCE));
    EXPECT_TRUE(ended());
}

TEST_F(LiquidsTest, EachSourceTastesOfItsPlace)
{
    struct Case {
        int place;
        int variant;
    } cases[] = {
        {START_PLACE, 0},  {TURNING_GALLERY_1, 1}, {SLUICES_8, 1}, {BEACON_STAIR, 3}, {LONG_STAIR_4, 3},
        {DEPOSIT_PLACE, 2}, {RING_OF_STONES_8, 4}, {566, 4}, {STONEFOLD_14, 4}, {DRIPPING_CAVE, 5},
        {GONG_SHAFT, 5},   {CROSSING, 0},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        value[LIQUID120] = 0;
        verb(DRINK);
        EXPECT_EQ(variant_said(saids, DRINK_AT_SOURCE), c.variant) << "place " << c.place;
        EXPECT_TRUE(ended());
    }
}

TEST_F(LiquidsTest, DrinkAloneAtASourceDrinksFromItEvenWithWaterCarried)
{
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    verb(DRINK);
    EXPECT_TRUE(said(DRINK_AT_SOURCE));
    EXPECT_EQ(value[CONTAINER119], VESSEL_WATER);
    // Away from water the jug is drunk dry.
    away_from_water();
    verb(DRINK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DRINK_FROM_VESSEL}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    // Then there is nothing left to drink.
    verb(DRINK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_DRINK}));
}

TEST_F(LiquidsTest, OnlyAVesselIsDrunkFromAndRockOilNever)
{
    away_from_water();
    // An object that happens to be in the oil's state is not a vessel.
    put(LAMP, CARRIED);
    value[LAMP] = 4;
    verb(DRINK, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT_WITH_IT}));
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_OIL;
    verb(DRINK, CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{OIL_NOT_FOR_DRINKING}));
    // A vessel lying here must be picked up; an empty one has nothing.
    value[CONTAINER119] = VESSEL_WATER;
    put(CONTAINER119, HEREABOUTS);
    verb(DRINK, CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PICK_IT_UP_FIRST}));
    value[CONTAINER119] = VESSEL_EMPTY;
    verb(DRINK, CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_IN_IT_TO_DRINK}));
}

TEST_F(LiquidsTest, FillAloneTakesTheEmptyVesselCarriedOrPointsAtTheOneHere)
{
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_EMPTY;
    verb(FILL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VESSEL_HELD_OUT, VESSEL_FILLS}));
    EXPECT_EQ(saids.back().variant, 3);
    EXPECT_EQ(value[CONTAINER119], VESSEL_WATER);

    away_from_water();
    value[CONTAINER119] = VESSEL_EMPTY;
    verb(FILL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_FILL_IT_WITH}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);

    put(CONTAINER119, HEREABOUTS);
    verb(FILL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{EMPTY_VESSEL_LIES_HERE}));
}

TEST_F(LiquidsTest, TheFouledSkinIsRinsedExceptAtTheSpringOfTheStoneHouse)
{
    put(CONTAINER136, CARRIED);
    value[CONTAINER136] = SKIN_FOULED;
    playing_at(DEPOSIT_PLACE);
    verb(FILL, CONTAINER136);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKIN_TOO_FOUL_FOR_SPRING}));
    EXPECT_EQ(value[CONTAINER136], SKIN_FOULED);

    playing_at(START_PLACE);
    verb(FILL, CONTAINER136);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKIN_RINSED, BLANK_LINE, VESSEL_HELD_OUT, VESSEL_FILLS}));
    EXPECT_EQ(value[CONTAINER136], VESSEL_WATER);
    // Full, it is full.
    verb(FILL, CONTAINER136);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VESSEL_HELD_OUT, VESSEL_ALREADY_FULL}));
}

TEST_F(LiquidsTest, TheHornTakesItsShareOfTheSkin)
{
    away_from_water();
    put(DRINKING_HORN, CARRIED);
    put(CONTAINER136, CARRIED);
    struct Case {
        int before, after;
    } cases[] = {{3, 7}, {7, 8}, {8, 9}, {9, 2}};
    for (const Case& c : cases) {
        value[CONTAINER136] = c.before;
        value[DRINKING_HORN] = 0;
        verb(FILL, DRINKING_HORN);
        EXPECT_EQ(value[CONTAINER136], c.after) << c.before;
        EXPECT_EQ(value[DRINKING_HORN], DRINKING_HORN_FULL);
        EXPECT_EQ(variant_said(saids, HORN_FILLED), 1);
    }
    // From the jug the horn takes it all, and the rest is spilled.
    put(CONTAINER136, LIMBO);
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    verb(FILL, DRINKING_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_FILLED_FROM_VESSEL}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_TRUE(bitest(HEREABOUTS, SPILL_MARK));
}

TEST_F(LiquidsTest, PourAloneWithNothingToPourDoesNothing)
{
    verb(POUR);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    // A shut flask counts as empty.
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = VESSEL_SHUT;
    verb(POUR, CONTAINER123);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CONTAINER_ALREADY_EMPTY}));
    // A full one is poured out.
    value[CONTAINER123] = VESSEL_WATER;
    verb(POUR, CONTAINER123);
    EXPECT_EQ(value[CONTAINER123], VESSEL_EMPTY);
    EXPECT_TRUE(ended());
}

TEST_F(LiquidsTest, SwappingWaterWithNoVesselNamesWhatWasTyped)
{
    verb(SWAP, LIQUID120);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_SWAPPING_AT_SOURCE}));
    EXPECT_EQ(saids.back().qualifier, ARG2);
    put(CONTAINER136, CARRIED);
    verb(SWAP, LIQUID120);
    EXPECT_EQ(saids.back().qualifier, CONTAINER136);
}
