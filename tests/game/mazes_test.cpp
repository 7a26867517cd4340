// The Turning Galleries, the Drift and the compass turned about.
#include "harness.h"

namespace {

// A word of the compass circle turned by steps.
int turned_word(int word, int steps) { return DIR1 + (word - DIR1 + steps) % 8; }

} // namespace

class MazesTest : public GameTest {
protected:
    // A compass move typed in a gallery.
    void move_in_gallery(int place, int dir)
    {
        playing_at(place);
        command(dir);
        run(p105());
    }
    // The player has just come south out of the first Drift cell, whose way
    // south is closed, into another.
    void came_by_closed_way()
    {
        bitmod(FLAG_SET, DRIFT_CELL_1, SHIFTING);
        bitmod(FLAG_SET, DRIFT_CELL_13, SHIFTING);
        playing_at(DRIFT_CELL_13);
        let_ref(THERE, DRIFT_CELL_1);
        value[DRIFT_CELL_1] = 0x10; // DIR5 is closed
        value[DRIFT_CELL_13] = 0x01;
        let_ref(MAZE_PREV, DRIFT_4);
        command(DIR5);
        bitmod(FLAG_SET, STATUS, MOVED);
    }
};

TEST_F(MazesTest, TheFirstWayTriedInAGalleryLeadsOnAndIsRemembered)
{
    value[ROTATION] = 3;
    move_in_gallery(TURNING_GALLERY_3 + 4, DIR6);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3 + 5);
    EXPECT_EQ(value[MAZE_MEMORY + 4], DIR6);
    EXPECT_EQ(value[ROTATION], 0);
    EXPECT_TRUE(bitest(TURNING_GALLERY_3 + 4, HINTABLE));

    // The same way again still leads on; another leads back.
    move_in_gallery(TURNING_GALLERY_3 + 4, DIR6);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3 + 5);
    move_in_gallery(TURNING_GALLERY_3 + 4, DIR2);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3 + 3);
}

TEST_F(MazesTest, LeavingByTheLastGalleryTurnsEveryRememberedWay)
{
    value[MAZE_MEMORY + 15] = DIR3;
    move_in_gallery(TURNING_GALLERY_18, DIR3);
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_19);
    EXPECT_EQ(value[ROTATION], 1);

    // A gallery that remembered DIR8 now wants DIR1.
    value[MAZE_MEMORY + 2] = DIR8;
    move_in_gallery(TURNING_GALLERY_3 + 2, DIR8);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3 + 1);
    move_in_gallery(TURNING_GALLERY_3 + 2, DIR1);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3 + 3);

    // The rotation comes round to 0 after eight passings.
    value[ROTATION] = 7;
    move_in_gallery(TURNING_GALLERY_18, turned_word(DIR3, 7));
    EXPECT_EQ(value[ROTATION], 0);
}

TEST_F(MazesTest, TheForkedGalleryRemembersItsSideWay)
{
    value[MAZE_MEMORY + 12] = DIR1;
    // The first wrong way is the side way out.
    move_in_gallery(TURNING_GALLERY_15, DIR4);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_2);
    EXPECT_EQ(value[SECOND_DIR], DIR4);
    // At rotation 0 the side way is one step before the remembered one.
    move_in_gallery(TURNING_GALLERY_15, DIR4);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_15 - 1);
    move_in_gallery(TURNING_GALLERY_15, DIR3);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_2);
    // SECOND_DIR DIR1 gives DIR8.
    value[SECOND_DIR] = DIR1;
    move_in_gallery(TURNING_GALLERY_15, DIR8);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_2);
}

TEST_F(MazesTest, TheFirstGalleryLetsOutByTheOppositeWay)
{
    value[MAZE_MEMORY] = DIR3;
    move_in_gallery(TURNING_GALLERY_3, DIR7);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_1);
    EXPECT_EQ(value[EXIT_DIR], DIR3);
    EXPECT_EQ(value[TURNING_GALLERY_1], 2);

    // Any other wrong way leaves the player where they are.
    move_in_gallery(TURNING_GALLERY_3, DIR5);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3);
    EXPECT_EQ(value[THERE], TURNING_GALLERY_3);
    EXPECT_EQ(value[EXIT_DIR], DIR7);
}

TEST_F(MazesTest, MasksCloseOnlyTheExitsAPlaceCanClose)
{
    for (int seed = 1; seed < 300; ++seed) {
        bare_world(seed);
        run(p808(ref(DRIFT_CELL_1)));
        EXPECT_EQ(value[DRIFT_CELL_1] & ~0x30, 0);
        run(p808(ref(DRIFT_4)));
        EXPECT_GE(value[DRIFT_4], 1);
        EXPECT_LE(value[DRIFT_4], 255);
        EXPECT_EQ(draws.size(), 2u);
    }
}

TEST_F(MazesTest, AMoveByAClosedWayIsSentBack)
{
    came_by_closed_way();
    run(p212());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], DRIFT_CELL_1);
    EXPECT_EQ(value[THERE], DRIFT_4);
    EXPECT_FALSE(bitest(STATUS, MOVED));
    EXPECT_EQ(value[BOUNCE_DIR], DIR5);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, SENT_BACK_BY_THE_SAND);
    EXPECT_EQ(saids[0].qualifier, DIR5);

    // Going back where one came from is never sent back.
    playing_at(DRIFT_CELL_13);
    let_ref(THERE, DRIFT_CELL_1);
    let_ref(MAZE_PREV, DRIFT_CELL_13);
    command(DIR5);
    bitmod(FLAG_SET, STATUS, MOVED);
    run(p212());
    EXPECT_EQ(value[HERE], DRIFT_CELL_13);
    EXPECT_EQ(value[MAZE_PREV], DRIFT_CELL_1);
    EXPECT_TRUE(saids.empty());

    // A compass word off the circle closes nothing.
    playing_at(DRIFT_CELL_13);
    let_ref(THERE, DRIFT_CELL_1);
    value[DRIFT_CELL_1] = 0xff;
    let_ref(MAZE_PREV, DRIFT_4);
    command(ASIDE);
    bitmod(FLAG_SET, STATUS, MOVED);
    run(p212());
    EXPECT_EQ(value[HERE], DRIFT_CELL_13);
    EXPECT_EQ(value[MAZE_BIT], 0);
}

TEST_F(MazesTest, TheSeventhTurnWithoutAShuffleShufflesForCertain)
{
    bitmod(FLAG_SET, DRIFT_CELL_13, SHIFTING);
    playing_at(DRIFT_CELL_13);
    value[DRIFT_CELL_13] = 1;
    const int odds[] = {0, 5, 10, 15, 20, 25};
    for (int turn = 0; turn < 6; ++turn) {
        bare_world(1);
        bitmod(FLAG_SET, DRIFT_CELL_13, SHIFTING);
        playing_at(DRIFT_CELL_13);
        value[DRIFT_CELL_13] = 1;
        value[MAZE_SHUFFLES] = turn;
        command(LOOK);
        run(p212());
        const bool shuffled = said(THE_DRIFT_SHIFTS);
        EXPECT_EQ(shuffled, draws[0].result < odds[turn]) << turn;
    }
    value[MAZE_SHUFFLES] = 6;
    command(LOOK);
    run(p212());
    EXPECT_TRUE(said(THE_DRIFT_SHIFTS));
    EXPECT_EQ(value[MAZE_SHUFFLES], 0);
    EXPECT_EQ(value[MAZE_PREV], 0);
}

TEST_F(MazesTest, TheCompassIsTurnedAboutAndBack)
{
    const struct {
        int typed, turned;
    } rows[] = {{DIR1, DIR5}, {DIR3, DIR7}, {DIR5, DIR1}, {DIR8, DIR4}, {DIR9, DIR9}, {TAKE, TAKE}};
    for (const auto& r : rows) {
        command(r.typed);
        run(p820());
        EXPECT_EQ(value[ARG1], r.turned) << r.typed;
        run(p820());
        EXPECT_EQ(value[ARG1], r.typed) << r.typed;
        EXPECT_EQ(typeword(ARG1), -1);
    }
    command(GO, DIR2);
    run(p820());
    EXPECT_EQ(value[ARG1], GO);
    EXPECT_EQ(value[ARG2], DIR6);
}

TEST_F(MazesTest, ASentBackMoveGivesNoArrival)
{
    bitmod(FLAG_SET, DRIFT_CELL_1, LIT);
    bitmod(FLAG_SET, DRIFT_CELL_13, LIT);
    put(SHADE, OFFSTAGE);
    came_by_closed_way();
    run(p4());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], DRIFT_CELL_1);
    EXPECT_TRUE(said(SENT_BACK_BY_THE_SAND));
    EXPECT_FALSE(said(HERE));
    EXPECT_EQ(value[MOVES], 0);
}
