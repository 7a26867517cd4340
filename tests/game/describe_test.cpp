// Describing the place: the whole description, the object list, the closed
// exits of the Drift and its extra lines.
#include "harness.h"

class DescribeTest : public GameTest {};

TEST_F(DescribeTest, TheSkyRoadIsNeverDescribed)
{
    playing_at(TRANSIT_PLACE);
    put(ORB, TRANSIT_PLACE);
    command(LOOK);
    run(p188(num(1)));
    EXPECT_TRUE(saids.empty());
}

TEST_F(DescribeTest, AForcedDescriptionIsTheLongOne)
{
    playing_at(CHAMBER);
    put(SHADE, OFFSTAGE);
    command(TAKE);
    run(p188(num(1)));
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, HERE);
    EXPECT_EQ(saids[0].flags, SAY_VARIABLE | SAY_DETAIL);
    // Word 825 passed as a reference is not forced.
    command(TAKE);
    run(p188(ref(STANDARD)));
    EXPECT_EQ(saids[0].flags, SAY_VARIABLE);
    EXPECT_FALSE(ended());
}

TEST_F(DescribeTest, TheGreyHollowWarnsOnce)
{
    playing_at(LOST_HUB);
    command(LOOK);
    run(p188(num(1)));
    EXPECT_TRUE(said(GREY_HOLLOW_FIRST_TIME));
    command(LOOK);
    run(p188(num(1)));
    EXPECT_FALSE(said(GREY_HOLLOW_FIRST_TIME));
}

TEST_F(DescribeTest, TheObjectList)
{
    // An empty place: nothing said, RESULT 0, IT kept.
    playing_at(CHAMBER);
    value[IT] = ROPE;
    run(p400());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[RESULT], 0);
    EXPECT_EQ(value[IT], ROPE);

    // A loose object and a treasure: one blank line before the first, the
    // treasure last, and IT kept.
    bitmod(FLAG_SET, SAPPHIRE, TREASURE);
    put(SAPPHIRE, CHAMBER);
    put(FLUTE, CHAMBER);
    forget();
    run(p400());
    EXPECT_EQ(said_refnos(), (std::vector<int>{BLANK_LINE, FLUTE, SAPPHIRE}));
    EXPECT_EQ(value[RESULT], 1);
    EXPECT_EQ(value[IT], ROPE);
    EXPECT_TRUE(bitest(SAPPHIRE, SEEN));

    // A single loose object becomes IT; an UNLISTED one is said but not.
    put(SAPPHIRE, LIMBO);
    forget();
    run(p400());
    EXPECT_EQ(value[IT], FLUTE);
    bitmod(FLAG_SET, FLUTE, UNLISTED);
    value[IT] = ROPE;
    forget();
    run(p400());
    EXPECT_EQ(said_refnos(), std::vector<int>{FLUTE});
    EXPECT_EQ(value[IT], ROPE);

    // The wisp is neither said nor seen.
    put(FLUTE, LIMBO);
    put(WISP, CHAMBER);
    forget();
    run(p400());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(bitest(WISP, SEEN));
}

TEST_F(DescribeTest, TheClosedExitsAreListedFirstMiddleLast)
{
    playing_at(DRIFT_CELL_13);
    value[DRIFT_CELL_13] = (1 << 1) | (1 << 4) | (1 << 6);
    run(p534(num(3)));
    EXPECT_EQ(value[RESULT], 3);
    ASSERT_EQ(said_refnos(), (std::vector<int>{CLOSED_EXIT, CLOSED_EXIT, CLOSED_EXIT}));
    const int qualifiers[] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saids[i].qualifier, qualifiers[i]);
        EXPECT_EQ(saids[i].variant, i);
    }
    // Counting only.
    forget();
    run(p534(num(0)));
    EXPECT_EQ(value[RESULT], 3);
    EXPECT_TRUE(saids.empty());
    // A place with no closed way.
    value[DRIFT_CELL_13] = 0;
    run(p534(num(3)));
    EXPECT_EQ(value[RESULT], 0);
}

TEST_F(DescribeTest, TheDriftsLines)
{
    bitmod(FLAG_SET, DRIFT_CELL_13, SHIFTING);
    playing_at(DRIFT_CELL_13);
    value[DRIFT_CELL_13] = 0x02;
    command(TAKE);
    run(p796());
    ASSERT_GE(saids.size(), 2u);
    EXPECT_EQ(saids[0].refno, DRIFT_CELL_EXITS);
    EXPECT_EQ(saids[0].qualifier, 3); // a cell of the second kind, a way closed
    EXPECT_EQ(saids[1].refno, FAR_DRIFT_NEAR_SIDE);
    EXPECT_EQ(saids[1].qualifier, 12);
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_EQ(saids.back().refno, BLANK_LINE);
    EXPECT_FALSE(bitest(DRIFT_CELL_13, VISITED));

    // With brief descriptions always, only the spill is told, with no draw.
    bitmod(FLAG_SET, STATUS, BRIEF_ALWAYS);
    bitmod(FLAG_SET, DRIFT_CELL_13, SPILL_MARK);
    command(TAKE);
    run(p796());
    EXPECT_EQ(said_refnos(), std::vector<int>{FLOOR_IS_WET});
    EXPECT_TRUE(draws.empty());
}
