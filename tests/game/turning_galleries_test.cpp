// The Turning Galleries by where they put the walker: a first passage that
// teaches every gallery its way, the row turned after it, the way out to the
// well room and back, the side gallery's second way, and the shell room's
// writing.
#include <vector>

#include "place_test.h"

namespace {

using TurningGalleries = PlaceTest;

TEST_F(TurningGalleries, AFirstPassageLearnsEveryWayAndTurnsTheRow)
{
    // On a first passage any word is the way on: sixteen moves to the end.
    let(ROTATION, 0);
    const int words[] = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8};
    int place = TURNING_GALLERY_3;
    for (int i = 0; i < 16; ++i) {
        const int dir = words[i % 8];
        if (i % 2 == 0)
            at(place, dir);
        else
            at(place, GO, dir);
        EXPECT_TRUE(ended()) << place;
        EXPECT_TRUE(saids.empty()) << place;
        EXPECT_EQ(value[place + MAZE_MEMORY - TURNING_GALLERY_3], dir) << place;
        EXPECT_TRUE(bitest(place, HINTABLE)) << place;
        place = value[HERE];
    }
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_19);
    EXPECT_EQ(value[ROTATION], 1);

    // Now every gallery wants its word one step further round: DIR1 became
    // DIR2 in the first, DIR8 became DIR1 in the eighth.
    at(TURNING_GALLERY_3, DIR1);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3); // wrong, and not the opposite
    at(TURNING_GALLERY_3, DIR2);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_4);
    at(TURNING_GALLERY_10, DIR1);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_11);
    at(TURNING_GALLERY_10, DIR8);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_9);
}

TEST_F(TurningGalleries, TheFirstGalleryOpensBackwardsOntoTheWellRoom)
{
    value[MAZE_MEMORY] = DIR3; // the first gallery's way on is east
    let(ROTATION, 0);
    at(TURNING_GALLERY_3, DIR7);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_1);
    EXPECT_EQ(value[EXIT_DIR], DIR3);
    EXPECT_EQ(value[TURNING_GALLERY_1], DIR3 - DIR1);
    // From the well room that way leads back in, alone or after GO.
    at(TURNING_GALLERY_1, DIR3);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3);
    at(TURNING_GALLERY_1, GO, DIR3);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3);
    at(TURNING_GALLERY_1, DIR5);
    EXPECT_FALSE(ended());
    at(TURNING_GALLERY_1, OUT);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3);
    // Drinking is the verb's; a lone LOAD is answered.
    at(TURNING_GALLERY_1, DRINK);
    EXPECT_FALSE(ended());
    at(TURNING_GALLERY_1, LOAD_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_TO_LOAD});
    EXPECT_EQ(last_said().qualifier, 0);
}

TEST_F(TurningGalleries, TheFifteenthGalleryKeepsItsSecondWay)
{
    const int slot = TURNING_GALLERY_15 - TURNING_GALLERY_3 + MAZE_MEMORY;
    value[slot] = DIR1;
    let(ROTATION, 0);
    let(SECOND_DIR, 0);
    at(TURNING_GALLERY_15, DIR5); // the first wrong word ever: the side way
    EXPECT_EQ(value[HERE], TURNING_GALLERY_2);
    EXPECT_EQ(value[SECOND_DIR], DIR5);
    at(TURNING_GALLERY_15, DIR6);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_14);
    // With the row unturned the side way is one step before it.
    at(TURNING_GALLERY_15, DIR4);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_2);
    // And back from the side gallery by its words.
    at(TURNING_GALLERY_2, MAZE_WORD);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_15);
    at(TURNING_GALLERY_2, ENTER, DOORWAY);
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_41);
    at(TURNING_GALLERY_2, GATEHALL_WORD);
    EXPECT_EQ(value[HERE], TURNING_GALLERY_19);
}

TEST_F(TurningGalleries, AGalleryAnswersOnlyTheCompassAndItsOwnWords)
{
    for (const int word : {DIR9, DIR10, OUT}) {
        at(TURNING_GALLERY_7, word);
        EXPECT_FALSE(ended()) << word;
        EXPECT_EQ(value[HERE], TURNING_GALLERY_7);
    }
    at(TURNING_GALLERY_7, MAZE_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE});
    at(TURNING_GALLERY_7, GO, ALONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON});
    at(TURNING_GALLERY_7, LOOK, MAZE_WORD);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
}

TEST_F(TurningGalleries, TheShellRoomsWriting)
{
    struct Case {
        int arg1, arg2, said;
        bool wants;
    };
    const Case cases[] = {
        {READ, SHELL, SHELL_WRITING, false},
        {LOOK, RUNESTONE, SHELL_WRITING, false},
        {TAKE, SCRIPT, WRITING_STAYS_PUT, false},
        {SHELL, NO_WORD, WHAT_TO_DO_WITH, true},
        {KICK, SHELL, 0, false},
    };
    for (const Case& c : cases) {
        at(TURNING_GALLERY_19, c.arg1, c.arg2);
        if (c.said == 0) {
            EXPECT_FALSE(ended());
            EXPECT_TRUE(bitest(QUESTION, SCENERY));
            continue;
        }
        EXPECT_EQ(said_refnos(), std::vector<int>{c.said}) << c.arg1;
        EXPECT_EQ(bitest(STATUS, WANTS_OBJECT) != 0, c.wants) << c.arg1;
    }
    // The lone word is named as typed, not as the Wardhouse.
    at(TURNING_GALLERY_19, SHELL);
    EXPECT_EQ(last_said().qualifier, ARG1);
    EXPECT_EQ(last_said().flags, SAY_END_NAMING);

    // The glitter is the mail until it is moved.
    put(SILVER_MAIL, TURNING_GALLERY_19);
    at(TURNING_GALLERY_19, LOOK, GLITTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{SILVER_MAIL});
    value[SILVER_MAIL] = SILVER_MAIL_UNTOUCHED + 1;
    at(TURNING_GALLERY_19, LOOK, GLITTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_MORE_GLITTER});
    at(TURNING_GALLERY_19, LOOK, BLIND_CELL);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE});
    EXPECT_EQ(value[STATUS], 1);
}

} // namespace
