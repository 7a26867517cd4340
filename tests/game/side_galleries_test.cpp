// The Side Galleries: their ways, the runed door between the Vault and the
// Return Cell, and the Wolf Run.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

using SideGalleries = PlaceTest;

struct Way {
    int place, word, to; // to 0: refused or left to the verbs
};

TEST_F(SideGalleries, TheWaysOfTheGalleries)
{
    const Way ways[] = {
        {CARVED_GALLERY, DIR10, STEPS_FOOT},   {CARVED_GALLERY, STONE_STEPS, STEPS_FOOT},
        {CARVED_GALLERY, CRACK, LANDING},      {CARVED_GALLERY, OUT, LANDING},
        {RING_ROOM, DIR1, TOAD_HALL},          {RING_ROOM, ONWARD, TOAD_HALL},
        {SIDE_GALLERY_5, DIR5, TOAD_HALL},     {SIDE_GALLERY_5, DIR1, GALLERY_BEND},
        {GALLERY_BEND, DIR6, SIDE_GALLERY_5},  {GALLERY_BEND, DIR2, BELL_CELL},
        {BELL_CELL, OUT, GALLERY_BEND},        {BELL_CELL, PASSAGE, GALLERY_BEND},
        {SIDE_GALLERY_8, DIR5, TOAD_HALL},     {SIDE_GALLERY_8, DIR1, SIDE_DEAD_END},
        {SIDE_GALLERY_8, DIR3, STEPS_FOOT},    {STEPS_FOOT, DOORWAY, CARVED_GALLERY},
        {STEPS_FOOT, DIR9, CARVED_GALLERY},    {STEPS_FOOT, OUT, SIDE_GALLERY_8},
        {SIDE_DEAD_END, ALONG, SIDE_GALLERY_8}, {SIDE_GALLERIES_11, DIR5, MOON_CAVE},
        {SIDE_GALLERIES_11, TRACKS, WOLF_RUN},        {WOLF_RUN, DIR5, SIDE_GALLERIES_11},
        {WOLF_RUN, DIR1, SCRATCHED_CAVE},      {SCRATCHED_CAVE, DIR3, STAIRWELL_LEDGE},
        {SCRATCHED_CAVE, DIR7, WOLF_RUN},
    };
    // With the wolf at WOLF_RUN, DIR1 there would be barred, as the WolfRun tests show, and the
    // table expects it to lead on.
    put(WOLF, LIMBO);
    for (const Way& w : ways) {
        at(w.place, w.word);
        EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
        EXPECT_TRUE(saids.empty()) << where(w.place, w.word);
    }
}

// The onward words lead to the end not come from, by p329.
TEST_F(SideGalleries, TheOnwardWordsLeadOnFromWhereTheWalkerCame)
{
    playing_at(GALLERY_BEND);
    // THERE holds the place the walker came from. GALLERY_BEND joins SIDE_GALLERY_5 and BELL_CELL,
    // so ONWARD must lead from the first to the second. It is set between placing the walker and
    // giving the command, which at() does in one go.
    let_ref(THERE, SIDE_GALLERY_5);
    command(ONWARD);
    run(call_handler(GALLERY_BEND));
    EXPECT_EQ(value[HERE], BELL_CELL);

    playing_at(SCRATCHED_CAVE);
    let_ref(THERE, STAIRWELL_LEDGE);
    command(PASSAGE);
    run(call_handler(SCRATCHED_CAVE));
    EXPECT_EQ(value[HERE], WOLF_RUN);

    // The table above gives this place ways to three others, so there is no single far end, and
    // ALONG is refused.
    at(SIDE_GALLERY_8, ALONG);
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
}

TEST_F(SideGalleries, LookRepliesAndLoneLooks)
{
    struct Case {
        int place, word, text; // text 0: left to LOOK as a lone LOOK
    };
    const Case cases[] = {
        {CARVED_GALLERY, STONE_STEPS, STONE_STEPS_LOOK}, {CARVED_GALLERY, MARKS, NO_SUCH_THING_HERE},
        {CARVED_GALLERY, HEREABOUTS, 0},                 {RING_ROOM, VIAL, VIALS_IN_THE_NICHES},
        {RING_ROOM, NET, LONG_GONE},                     {RING_ROOM, MAGNET, LONG_GONE},
        {VAULT, DIR9, ROOF_OVERHEAD},                    {SIDE_GALLERY_5, ONWARD, 0},
        {GALLERY_BEND, JETTY, 0},                        {BELL_CELL, SCRIPT, SMUDGED_WRITING},
        {SIDE_GALLERIES_11, TRACKS, WOLF_TRACKS},               {WOLF_RUN, WALLS, CLAW_SCORED_WALLS},
        {SCRATCHED_CAVE, LAMP_ON, CHUTE_GLIMMER},        {SCRATCHED_CAVE, GOUGES, GOUGED_GLASS},
    };
    for (const Case& c : cases) {
        at(c.place, LOOK, c.word);
        const std::string what = where(c.place, c.word);
        if (c.text == 0) {
            // Nothing may end the turn here: the handler only sets STATUS to 1 and leaves the
            // description of the place to LOOK.
            EXPECT_FALSE(ended()) << what;
            EXPECT_EQ(value[STATUS], 1) << what;
        } else {
            EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << what;
        }
    }
    // The same look got LONG_GONE in the table. Once the net lies in the room, the handler must
    // keep out of the way and leave the turn open for the verb.
    put(NET, RING_ROOM);
    at(RING_ROOM, LOOK, NET);
    EXPECT_FALSE(ended());
}

TEST_F(SideGalleries, TheRoofsSayTheirOwnVariant)
{
    struct Case {
        int place, variant;
    };
    // VAULT is both a place and, in this command, a word for the roof. All three places say the
    // same text, so only the qualifier tells them apart.
    for (const Case& c : {Case{VAULT, DOOR}, Case{BELL_CELL, TOAD}, Case{SIDE_GALLERIES_11, RIFT}}) {
        at(c.place, LOOK, VAULT);
        EXPECT_EQ(said_refnos(), std::vector<int>{ROOF_OVERHEAD}) << c.place;
        EXPECT_EQ(last_said().qualifier, c.variant) << c.place;
    }
}

TEST_F(SideGalleries, WritingAtTheCarvedGalleryIsTheInscriptionAndALoneReadReadsIt)
{
    at(CARVED_GALLERY, READ);
    EXPECT_EQ(said_refnos(), std::vector<int>{CARVED_INSCRIPTION});
    at(CARVED_GALLERY, LOOK, ROOK_NOTE);
    EXPECT_EQ(said_refnos(), std::vector<int>{CARVED_INSCRIPTION});
}

using RunedDoor = PlaceTest;

TEST_F(RunedDoor, ShutItRefusesTheWayInAndLetsTheWalkerBack)
{
    for (int state : {RUNED_DOOR_UNSPOKEN, RUNED_DOOR_OFFENDED}) {
        value[RUNED_DOOR] = state;
        at(VAULT, ENTER);
        EXPECT_EQ(said_refnos(), std::vector<int>{RUNED_DOOR_SHUT});
        at(VAULT, DIR1);
        EXPECT_EQ(value[HERE], TOAD_HALL);
    }
}

TEST_F(RunedDoor, OpenItLetsTheWalkerInAndHoldsTheWayBack)
{
    value[RUNED_DOOR] = RUNED_DOOR_OPEN;
    // DIR1 is among the refused words now, although it leads back to TOAD_HALL while the door is
    // shut, as the test before shows.
    for (int word : {DIR9, OUT, ALONG, ONWARD, DIR1}) {
        at(VAULT, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{VAULT_WAY_BACK_SHUT}) << word;
        EXPECT_EQ(value[HERE], VAULT);
    }
    // "enter door": the door word is the runed door's, spelled so, and a move.
    at(VAULT, ENTER, DOOR);
    // The general door word is replaced by the runed door, and the spelling has to change with it,
    // or a text quoting the word would name a plain door.
    EXPECT_STREQ(arg2_word, "runed door");
    EXPECT_EQ(value[HERE], RETURN_CELL);
    // Entering stores the Vault in RETURN_PLACE, as a reference and not a plain number, and OUT
    // reads it from there. The at() below depends on this move having been made first.
    EXPECT_EQ(value[RETURN_PLACE], VAULT);
    EXPECT_EQ(typeword(RETURN_PLACE), REF);
    // and out again, to where the walker came in from.
    at(RETURN_CELL, OUT);
    EXPECT_EQ(value[HERE], VAULT);
}

TEST_F(RunedDoor, OutOfTheReturnCellLeadsToWhereverTheWalkerCameIn)
{
    // Set by hand to a place other than the Vault, so a way out fixed to the Vault would fail
    // here.
    let_ref(RETURN_PLACE, UNDER_VAULT);
    at(RETURN_CELL, OUT, DOOR);
    EXPECT_EQ(value[HERE], UNDER_VAULT);
}

TEST_F(RunedDoor, TheDoorFromInside)
{
    value[RUNED_DOOR] = RUNED_DOOR_OPEN;
    at(RETURN_CELL, CLOSE);
    EXPECT_EQ(said_refnos(), std::vector<int>{RUNED_DOOR_WONT_CLOSE});
    // CLOSE was given alone; the handler supplied the door as its second argument.
    EXPECT_EQ(value[ARG2], RUNED_DOOR);

    at(RETURN_CELL, DOOR);
    EXPECT_EQ(value[ARG1], RUNED_DOOR);
    EXPECT_STREQ(arg1_word, "runed door");
    EXPECT_EQ(said_refnos(), std::vector<int>{WHAT_TO_DO_WITH});
    EXPECT_EQ(last_said().qualifier, RUNED_DOOR);
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));

    at(RETURN_CELL, OPEN, DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_OPEN});
    at(RETURN_CELL, LOOK, RUNED_DOOR);
    EXPECT_EQ(said_refnos(), std::vector<int>{RUNED_DOOR_INSIDE});
    // TAKE has no reply of its own here: the door is only marked as scenery and the turn stays
    // open.
    at(RETURN_CELL, TAKE, RUNED_DOOR);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));

    at(RETURN_CELL, LOOK);
    EXPECT_FALSE(ended());
}

using WolfRun = PlaceTest;

TEST_F(WolfRun, TheWolfBarsTheWayInTheLightAndKillsInTheDark)
{
    put(WOLF, WOLF_RUN);
    bitmod(FLAG_SET, STATUS, LIGHT);
    at(WOLF_RUN, DIR1);
    EXPECT_EQ(said_refnos(), std::vector<int>{WOLF_BARS_THE_WAY});
    EXPECT_EQ(value[HERE], WOLF_RUN);

    // Written out instead of using at(), so that the light goes out after the walker is placed and
    // before the command is given.
    playing_at(WOLF_RUN);
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    command(ENTER, SCRATCHED_CAVE);
    run(call_handler(WOLF_RUN));
    EXPECT_TRUE(said(FELL_IN_THE_DARK));
    EXPECT_FALSE(said(WOLF_BARS_THE_WAY));
    // The count covers both halves: the try in the light cost no life, the one in the dark exactly
    // one.
    EXPECT_EQ(value[DEATHS], 1);
}

TEST_F(WolfRun, WithTheWolfGoneTheWayIsOpenAndOnwardIsRefused)
{
    put(WOLF, LIMBO);
    at(WOLF_RUN, GO, SCRATCHED_CAVE);
    EXPECT_EQ(value[HERE], SCRATCHED_CAVE);
    // The way on is open by its direction and by its name, but ONWARD is refused even with the
    // wolf gone.
    at(WOLF_RUN, ONWARD);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON});
}

TEST_F(SideGalleries, TheScratchedCavesGraffitiAndChute)
{
    at(SCRATCHED_CAVE, READ);
    EXPECT_EQ(said_refnos(), std::vector<int>{GRAFFITI_TEXT});
    at(SCRATCHED_CAVE, TAKE, GRAFFITI);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    at(SCRATCHED_CAVE, CLIMB, CHUTE);
    EXPECT_EQ(said_refnos(), std::vector<int>{BEYOND_YOU});
    at(SCRATCHED_CAVE, TAKE, CHUTE);
    // The chute is marked with SCENERY_ALT where the graffiti get SCENERY, so code that handles
    // marked scenery has to tell the two apart.
    EXPECT_TRUE(bitest(QUESTION, SCENERY_ALT));
}

} // namespace
