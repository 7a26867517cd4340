// The Stonefold, by what it says and where it puts the walker: its ways, the
// words handed on as others, the mask in the Fold Well, the drawbridge over
// the cutting, the Trap Room and its scatter, the bank above the stream, the
// stream's crossing word, the look down into the smoke and the stair's hint.
#include <algorithm>
#include <string>
#include <vector>

#include "draws.h"
#include "output.h"
#include "place_test.h"
#include "said_variant.h"

namespace {

using Stonefold = PlaceTest;

// A word at each place, and where it leads.
TEST_F(Stonefold, TheWaysLeadThroughTheFold)
{
    value[DRAWBRIDGE] = DRAWBRIDGE_LOWERED;
    expect_ways({
        {STONEFOLD_1, DIR7, RING_OF_STONES_5},
        {STONEFOLD_1, DIR4, FOLD_WELL},
        {STONEFOLD_1, BURROW, STONEFOLD_3},
        {STONEFOLD_3, DIR2, GHOST_CELL},
        {STONEFOLD_3, DIR5, STONEFOLD_4},
        {STONEFOLD_3, DIR10, STONEFOLD_1},
        {STONEFOLD_4, DIR10, RING_OF_STONES_3},
        {STONEFOLD_4, CLIMB, STONEFOLD_3},
        {FOLD_BRIDGE, FOLD, STONEFOLD_9},
        {FOLD_BRIDGE, DIR5, FOLD_GATE},
        {FOLD_GATE, DIR1, FOLD_BRIDGE},
        {FOLD_GATE, TRAP_ROOM, STONEFOLD_7},
        {STONEFOLD_7, DIR7, TRAP_ROOM},
        {STONEFOLD_7, DIR1, FOLD_GATE},
        {STONEFOLD_8, DIR10, RING_OF_STONES_7},
        {STONEFOLD_8, DIR9, STONEFOLD_9},
        {STONEFOLD_9, DIR9, FOLD_BRIDGE},
        {STONEFOLD_9, DIR1, STONEFOLD_8},
        {STONEFOLD_9, DIR8, GHOST_CELL},
        {STONEFOLD_9, DIR3, STONEFOLD_12},
        {GHOST_CELL, DIR6, STONEFOLD_3},
        {GHOST_CELL, DIR3, STONEFOLD_9},
        {GHOST_CELL, DIR10, GHOST_CELL}, // refused before the exit that names it
        {TRAP_ROOM, OUT, STONEFOLD_7},
        {STONEFOLD_12, DOWNSTREAM, RING_OF_STONES_8},
        {STONEFOLD_12, DIR9, STONEFOLD_13},
        {STONEFOLD_13, DIR10, STONEFOLD_12},
        {STONEFOLD_13, FAR_LEDGE, STONEFOLD_14},
        {STONEFOLD_14, STREAM, STONEFOLD_13},
        {STONEFOLD_14, DIR9, STONEFOLD_15},
        {STONEFOLD_15, CROSS, STONEFOLD_16},
        {STONEFOLD_15, DIR10, STONEFOLD_14},
        {STONEFOLD_16, DIR7, STONEFOLD_15},
        {STONEFOLD_16, DIR3, STONEFOLD_9},
        {STONEFOLD_16, CLIMB, STONEFOLD_15}, // a lone climb is a climb to the Stairfoot
    });
}

// Words the fold hands on as others: the mist is the drawbridge where it
// hangs over the cutting and the heath where it lies on the heath, the
// bridge is the drawbridge once it spans the cutting, the precipice is the
// cutting.
TEST_F(Stonefold, WordsAreHandedOnAsOthers)
{
    struct Case {
        const char* what;
        int place, lowered, arg1, arg2;
        int says, qualifier; // the text said (0: none, the turn goes on)
        int arg2_after;
    };
    const Case cases[] = {
        {"mist at the lane", STONEFOLD_3, 0, TAKE, MIST, NOTHING_TO_DO_FROM_HERE, DRAWBRIDGE, DRAWBRIDGE},
        {"mist at the bridge", FOLD_BRIDGE, 0, TAKE, MIST, 0, 0, DRAWBRIDGE},
        {"bridge, raised", FOLD_BRIDGE, 0, TAKE, LIGHT_BRIDGE, 0, 0, LIGHT_BRIDGE},
        {"bridge, lowered", FOLD_BRIDGE, 1, TAKE, LIGHT_BRIDGE, 0, 0, DRAWBRIDGE},
        {"bridge at the gate", FOLD_GATE, 1, TAKE, LIGHT_BRIDGE, 0, 0, DRAWBRIDGE},
        {"precipice", FOLD_BRIDGE, 0, LOOK, CLIFF_FOOT, CUTTING_BELOW, 0, PEAT_CUTTINGS},
        {"gorse at the gate", FOLD_GATE, 1, TAKE, GORSE, GORSE_NOT_HERE, DRAWBRIDGE, GORSE},
        {"mist on the path", STONEFOLD_9, 0, TAKE, MIST, MIST_SLIPS_AWAY, HEATH, HEATH},
        {"mist at the cell", GHOST_CELL, 0, TAKE, MIST, NOTHING_TO_DO_FROM_HERE, HEATH, HEATH},
        {"climbing the heath", GHOST_CELL, 0, CLIMB, HEATH, HEATH_TOO_LOW, 0, HEATH},
    };
    for (const Case& c : cases) {
        new_game();
        value[DRAWBRIDGE] = c.lowered ? DRAWBRIDGE_LOWERED : 0;
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[ARG2], c.arg2_after) << c.what;
        if (c.says == 0) {
            EXPECT_TRUE(saids.empty()) << c.what;
            EXPECT_FALSE(ended()) << c.what;
            continue;
        }
        ASSERT_EQ(said_refnos(), std::vector<int>{c.says}) << c.what;
        EXPECT_EQ(saids[0].qualifier, c.qualifier) << c.what;
    }
}

// The Fold Well: a plain LOOK or a look into the well or its bucket finds
// the mask at once, the other words only after the walker has been held
// back from leaving; once found it is found.
TEST_F(Stonefold, TheWellGivesUpTheMaskToALook)
{
    struct Case {
        const char* what;
        int state, seen, arg2;
        int says;
        bool found;
    };
    const Case cases[] = {
        {"a plain look", 0, 0, NO_WORD, MASK_IN_THE_WELL, true},
        {"a look into the bucket", 0, 0, BUCKET, MASK_IN_THE_WELL, true},
        {"a look into the well", 0, 0, WELL, MASK_IN_THE_WELL, true},
        {"the bottle, at first", 0, 0, BOTTLE, NOTHING_OF_THE_KIND, false},
        {"the marks, at first", 0, 0, MARKS, WELL_MARKS, false},
        {"the bottle, held back", FOLD_WELL_HELD_BACK, 0, BOTTLE, MASK_IN_THE_WELL, true},
        {"the marks, held back", FOLD_WELL_HELD_BACK, 0, MARKS, MASK_IN_THE_WELL, true},
        {"the bucket, once found", FOLD_WELL_MASK_FOUND, 1, BUCKET, CANT_MAKE_OUT, false},
        {"the well, once found", FOLD_WELL_MASK_FOUND, 1, WELL, CANT_MAKE_OUT, false},
        {"the marks, once found", FOLD_WELL_MASK_FOUND, 1, MARKS, WELL_MARKS, false},
    };
    for (const Case& c : cases) {
        new_game();
        value[FOLD_WELL] = c.state;
        put(SMOKE_MASK, LIMBO);
        if (c.seen)
            bitmod(FLAG_SET, SMOKE_MASK, SEEN);
        bitmod(FLAG_CLEAR, STAIRFOOT, HINTABLE);
        at(FOLD_WELL, LOOK, c.arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.says}) << c.what;
        EXPECT_EQ(location[SMOKE_MASK] == FOLD_WELL, c.found) << c.what;
        EXPECT_EQ(bitest(STAIRFOOT, HINTABLE) != 0, c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(value[FOLD_WELL], FOLD_WELL_MASK_FOUND) << c.what;
            EXPECT_TRUE(bitest(SMOKE_MASK, SEEN)) << c.what;
        }
    }
}

// The first try to leave the well holds the walker back; the second goes.
TEST_F(Stonefold, TheWellHoldsTheWalkerBackOnce)
{
    for (int word : {DIR8, DIR10, BACK}) {
        new_game();
        at(FOLD_WELL, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_IN_THE_WELL}) << word;
        EXPECT_EQ(value[HERE], FOLD_WELL) << word;
        EXPECT_EQ(value[FOLD_WELL], FOLD_WELL_HELD_BACK) << word;
        at(FOLD_WELL, word);
        EXPECT_EQ(value[HERE], STONEFOLD_1) << word;
    }
}

// The drawbridge: raised, the cutting cannot be crossed; lowered, the
// crossing words go over, and the moss on both sides shows which way it was
// last crossed, as do the ways that come to the cutting from either side.
TEST_F(Stonefold, TheDrawbridgeSpansTheCutting)
{
    struct Case {
        const char* what;
        int lowered, place, arg1, arg2;
        int says, to, crossed; // crossed: the variant after (-1: untouched)
    };
    const Case cases[] = {
        {"raised, across", 0, FOLD_BRIDGE, CROSS, NO_WORD, CUTTING_TOO_WIDE, FOLD_BRIDGE, -1},
        {"raised, south", 0, FOLD_BRIDGE, DIR5, NO_WORD, CUTTING_TOO_WIDE, FOLD_BRIDGE, -1},
        {"a jump", 1, FOLD_BRIDGE, FALL_WORD, NO_WORD, CUTTING_TOO_WIDE, FOLD_BRIDGE, -1},
        {"raised, climbed", 0, FOLD_BRIDGE, CLIMB, DRAWBRIDGE, DRAWBRIDGE_TOO_SHEER, FOLD_BRIDGE, -1},
        {"a lone climb", 1, FOLD_BRIDGE, CLIMB, NO_WORD, NOTHING_TO_CLIMB_BY_THE_CUTTING, FOLD_BRIDGE, -1},
        {"lowered, across", 1, FOLD_BRIDGE, CROSS, NO_WORD, OVER_THE_DRAWBRIDGE, FOLD_GATE, FOLD_CROSSED_TO_GATE},
        {"lowered, onto the mist", 1, FOLD_BRIDGE, ENTER, MIST, OVER_THE_DRAWBRIDGE, FOLD_GATE, FOLD_CROSSED_TO_GATE},
        {"back across", 1, FOLD_GATE, CROSS, LIGHT_BRIDGE, OVER_THE_DRAWBRIDGE, FOLD_BRIDGE, FOLD_CROSSED_TO_BRIDGE},
        {"to the gate from the rampart", 1, STONEFOLD_7, DIR1, NO_WORD, 0, FOLD_GATE, FOLD_CROSSED_TO_GATE},
        {"to the bridge from the path", 1, STONEFOLD_9, DIR5, NO_WORD, 0, FOLD_BRIDGE, FOLD_CROSSED_TO_BRIDGE},
    };
    for (const Case& c : cases) {
        new_game();
        value[DRAWBRIDGE] = c.lowered ? DRAWBRIDGE_LOWERED : 0;
        set(TO_TEXT, FOLD_LAST_CROSSED, FROM_CONSTANT, c.place == FOLD_GATE ? FOLD_CROSSED_TO_GATE : FOLD_CROSSED_TO_BRIDGE);
        const int before = value[FOLD_LAST_CROSSED];
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), c.says ? std::vector<int>{c.says} : std::vector<int>{}) << c.what;
        EXPECT_EQ(value[HERE], c.to) << c.what;
        EXPECT_EQ(value[FOLD_LAST_CROSSED], c.crossed < 0 ? before : c.crossed) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
    // Entering the raised drawbridge is left to the verbs, as scenery.
    new_game();
    at(FOLD_BRIDGE, ENTER, DRAWBRIDGE);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    // The bridge end follows the drawbridge once it is down.
    value[DRAWBRIDGE] = DRAWBRIDGE_LOWERED;
    at(FOLD_BRIDGE, LOOK, FOLD);
    EXPECT_EQ(value[FOLD_BRIDGE], DRAWBRIDGE_LOWERED);
    EXPECT_EQ(last_said().qualifier, 1);
}

// The Trap Room counts the commands given there with the warding ring
// carried, up to three; a step out with the ring near takes it.
TEST_F(Stonefold, TheTrapRoomTakesTheRing)
{
    put(WARDING_RING, CARRIED);
    for (int n = 1; n <= 4; ++n) {
        at(TRAP_ROOM, LOOK, SLIDE);
        EXPECT_EQ(value[TRAP_ROOM], n < 3 ? n : TRAP_ROOM_SET) << n;
    }
    // Without the ring the count stands still.
    new_game();
    put(WARDING_RING, LIMBO);
    at(TRAP_ROOM, LOOK, SLIDE);
    EXPECT_EQ(value[TRAP_ROOM], 0);

    // The ring lying here is near enough: the way out takes it, the walker
    // stays.
    for (int word : {OUT, DIR3}) {
        new_game();
        put(WARDING_RING, TRAP_ROOM);
        at(TRAP_ROOM, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{RING_TAKEN_AWAY}) << word;
        EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_RING_TAKEN) << word;
        EXPECT_EQ(location[WARDING_RING], OFFSTAGE) << word;
        EXPECT_EQ(value[HERE], TRAP_ROOM) << word;
        EXPECT_TRUE(ended()) << word;
    }
    // Without it the way out is a way out.
    new_game();
    put(WARDING_RING, LIMBO);
    at(TRAP_ROOM, DIR3);
    EXPECT_EQ(value[HERE], STONEFOLD_7);
}

// Inside the Trap Room a look at the room, by its own word or by "room",
// is a look round it; outside, "room" is left for the Chamber's reply.
TEST_F(Stonefold, TheTrapRoomIsLookedAtAsTheRoomItIs)
{
    const struct {
        int place, word;
        bool round; // looked at as the place itself
    } looks[] = {
        {TRAP_ROOM, TRAP_ROOM, true},
        {TRAP_ROOM, CHAMBER, true},
        {STONEFOLD_7, CHAMBER, false},
    };
    for (const auto& l : looks) {
        new_game();
        at(l.place, LOOK, l.word);
        EXPECT_FALSE(ended()) << l.place << " " << l.word;
        EXPECT_EQ(value[STATUS] == 1, l.round) << l.place << " " << l.word;
    }
}

// Once the ring is taken the doorway holds, BACK still leads out, the
// looks below say what waits, and the scatter's words want GO or a lone
// word.
TEST_F(Stonefold, TheSetTrapHoldsTheDoorway)
{
    struct Case {
        int arg1, arg2;
        int says, to;
    };
    const Case cases[] = {
        {OUT, NO_WORD, DOORWAY_HOLDS_YOU, TRAP_ROOM},
        {DIR3, NO_WORD, DOORWAY_HOLDS_YOU, TRAP_ROOM},
        {BACK, NO_WORD, 0, STONEFOLD_7},
        {LOOK, HOLE, TRAP_ROOM_THINGS, TRAP_ROOM},
        {LOOK, STONE_STEPS, STEPS_INTO_THE_HOLE, TRAP_ROOM},
        {TAKE, STONE_STEPS, CANT_DO_THAT, TRAP_ROOM},
    };
    for (const Case& c : cases) {
        new_game();
        value[TRAP_ROOM] = TRAP_ROOM_RING_TAKEN;
        at(TRAP_ROOM, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), c.says ? std::vector<int>{c.says} : std::vector<int>{}) << c.arg1;
        EXPECT_EQ(value[HERE], c.to) << c.arg1;
    }
}

// The scatter: the ring back in its room, the brooch to the Mask Gallery,
// the lantern to the Henge, then one draw of five for each other carried
// thing not worn, in rising order, each landing by its draw; the jug comes
// down empty; the walker lands at the Henge, where what lies is listed.
TEST_F(Stonefold, TheStepsDownScatterWhatIsCarried)
{
    for (int word : {DIR10, STONE_STEPS, HOLE}) {
        new_game();
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (location[o] == CARRIED)
                put(o, LIMBO);
        const std::vector<int> flung = {NOTICE_BOARD, CONTAINER119, ROOK_NOTE, RUNESTONE, CHALKED_MESSAGE};
        for (int o : flung)
            put(o, CARRIED);
        value[CONTAINER119] = VESSEL_EMPTY + 1;
        put(LAMP, CARRIED);
        put(SMOKE_MASK, CARRIED);
        value[SMOKE_MASK] = WEARABLE_WORN;
        put(WARDING_RING, OFFSTAGE);
        value[TRAP_ROOM] = TRAP_ROOM_RING_TAKEN;
        bitmod(FLAG_SET, STATUS, MOVED);
        at(TRAP_ROOM, word);

        ASSERT_EQ(draw_count(), static_cast<int>(flung.size())) << word;
        std::vector<int> sorted = flung;
        std::sort(sorted.begin(), sorted.end());
        const int lands[] = {TRAP_ROOM, STONEFOLD_7, HENGE, STONEFOLD_12, RING_OF_STONES_2};
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(draws[i].n, 5) << word;
            EXPECT_EQ(location[sorted[i]], lands[draws[i].result]) << word << " object " << sorted[i];
        }
        EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY) << word;
        EXPECT_EQ(location[SMOKE_MASK], CARRIED) << word;
        EXPECT_EQ(location[LAMP], HENGE) << word;
        EXPECT_EQ(location[WARDING_RING], TRAP_ROOM) << word;
        EXPECT_EQ(location[BROOCH], MASK_GALLERY) << word;
        EXPECT_EQ(value[TRAP_ROOM], TRAP_ROOM_SPRUNG) << word;
        EXPECT_EQ(value[HERE], HENGE) << word;
        EXPECT_FALSE(bitest(STATUS, MOVED)) << word;
        EXPECT_TRUE(bitest(LAMP, SEEN)) << word; // listed at the Henge
        EXPECT_EQ(saids[0].refno, SCATTERED) << word;
        EXPECT_TRUE(ended()) << word;
    }
}

// The bank above the Fold Stream is climbed by a chance of the walker's
// capacity and two, ten times over, never above ninety.
TEST_F(Stonefold, TheBankIsClimbedByCapacity)
{
    struct Case {
        int capacity, draw;
        bool climbs;
    };
    const Case cases[] = {
        {6, 79, true}, {6, 80, false}, {8, 89, true}, {8, 90, false}, {20, 90, false},
    };
    for (const Case& c : cases) {
        new_game();
        let(CAPACITY, c.capacity);
        rseed = seed_giving({{100, c.draw}});
        at(STONEFOLD_12, CLIMB);
        EXPECT_EQ(value[HERE], c.climbs ? STONEFOLD_9 : STONEFOLD_12) << c.capacity << " " << c.draw;
        EXPECT_EQ(said_refnos(), std::vector<int>{c.climbs ? UP_THE_BANK : SLIP_DOWN_THE_BANK}) << c.capacity;
    }
}

// By the stream DRINK is the drink verb's before anything else; the word
// for crossing runs the handler of the first word, which is not run for a
// place word (another place's handler) and is the kernel's diagnostic for
// a word it could not read.
TEST_F(Stonefold, TheStreamAnswersDrinkingAndCrossing)
{
    for (int place : {STONEFOLD_12, STONEFOLD_13}) {
        new_game();
        at(place, DRINK);
        EXPECT_EQ(said_refnos(), std::vector<int>{DRINK_AT_SOURCE}) << place;
        EXPECT_EQ(variant_said(saids, DRINK_AT_SOURCE), 4) << place;
        at(place, DRINK, LOOK);
        EXPECT_EQ(said_refnos(), std::vector<int>{CANT_DO_THAT_WITH_IT}) << place;

        for (int arg2 : {NO_WORD, STREAM}) {
            at(place, CROSS, arg2);
            EXPECT_EQ(said_refnos(), std::vector<int>{STREAM_NO_OBSTACLE}) << place;
        }

        const int cloud_at = location[CLOUD];
        at(place, HENGE, CROSS);
        EXPECT_TRUE(saids.empty()) << place;
        EXPECT_FALSE(ended()) << place;
        EXPECT_EQ(location[CLOUD], cloud_at) << place;

        at(place, BAD_WORD, CROSS);
        EXPECT_TRUE(saids.empty()) << place;
        EXPECT_FALSE(ended()) << place;
    }
}

// The look down into the smoke from the Smoke Stair marks it for the
// Stairfoot and sets the stair's hint back to its plain note; every command
// that reaches its landing draws where a throw would land.
TEST_F(Stonefold, TheSmokeStairMarksTheLookDown)
{
    for (int word : {SMOKE, SMOKE_GALLERY, DIR10}) {
        new_game();
        value[STAIR_SMOKE_NOTE] = STAIR_SMOKE_NOTE_HINTED;
        at(STONEFOLD_15, LOOK, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{SMOKE_FROM_ABOVE}) << word;
        EXPECT_TRUE(bitest(STONEFOLD_15, DONE_ONCE)) << word;
        EXPECT_EQ(value[STAIR_SMOKE_NOTE], STAIR_SMOKE_NOTE_PLAIN) << word;
        EXPECT_EQ(draw_count(), 0) << word;
    }
    for (int draw : {49, 50}) {
        rseed = seed_giving({{100, draw}});
        at(STONEFOLD_15, DROP, LAMP);
        EXPECT_EQ(draw_count(), 1) << draw;
        EXPECT_EQ(value[THROW_PLACE], draw < 50 ? STONEFOLD_14 : LIMBO) << draw;
        EXPECT_EQ(value[THROW_TEXT], THROWN_INTO_THE_SMOKE) << draw;
    }
}

// The outcrop: a lone climb is a climb to the Stairfoot, down the landing's
// way; a jump lands on the Fold Path, from which there is no way back.
TEST_F(Stonefold, TheOutcropIsLeftForGood)
{
    at(STONEFOLD_16, FALL_WORD, DIR10);
    EXPECT_EQ(value[HERE], STONEFOLD_9);
    EXPECT_EQ(said_refnos(), std::vector<int>{JUMP_FROM_THE_OUTCROP});

    playing_at(STONEFOLD_9);
    let_ref(THERE, STONEFOLD_16);
    command(BACK);
    run(call_handler(STONEFOLD_9));
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BACK_UP_THE_ROCK});
    EXPECT_EQ(value[HERE], STONEFOLD_9);
}

// The ghost of the cell grows with each command there, and fades as the
// walker leaves.
TEST_F(Stonefold, TheGhostFadesWhenTheWalkerLeaves)
{
    put(GHOST, GHOST_CELL);
    value[GHOST] = 0;
    at(GHOST_CELL, LOOK, TRACK);
    at(GHOST_CELL, LOOK, TRACK);
    EXPECT_EQ(value[GHOST], 2);
    at(GHOST_CELL, DIR6);
    EXPECT_EQ(saids[0].refno, GHOST);
    EXPECT_EQ(value[GHOST], GHOST_FADES);
    EXPECT_EQ(location[GHOST], LIMBO);
    EXPECT_EQ(value[HERE], STONEFOLD_3);
}

// A jump from the Smoke Edge, or from the Smoke Stair, is a jump into the
// smoke and the walker's death.
TEST_F(Stonefold, AJumpIntoTheSmokeKills)
{
    struct Case {
        int place, arg2, says;
    };
    const Case cases[] = {
        {STONEFOLD_4, NO_WORD, DEATH_IN_THE_SMOKE},
        {STONEFOLD_4, SMOKE, DEATH_IN_THE_SMOKE},
        {STONEFOLD_15, NO_WORD, LEAP_INTO_THE_SMOKE},
    };
    for (const Case& c : cases) {
        new_game();
        const int deaths = value[DEATHS];
        at(c.place, FALL_WORD, c.arg2);
        ASSERT_FALSE(saids.empty()) << c.place;
        EXPECT_EQ(saids[0].refno, c.says) << c.place;
        EXPECT_EQ(value[DEATHS], deaths + 1) << c.place;
        EXPECT_EQ(value[QUESTION], Q_RESURRECT) << c.place;
    }
}

// The Stairfoot's hint on the smoke: offered with the mask found, its note
// says so; bought, the hint is said with the note nested in it.
TEST_F(Stonefold, TheStairfootHintKnowsTheMaskIsFound)
{
    for (int found : {0, 1}) {
        new_game();
        playing_at(STAIRFOOT);
        bitmod(FLAG_SET, STAIRFOOT, HINTABLE);
        value[FOLD_WELL] = found ? FOLD_WELL_MASK_FOUND : 0;
        command(HINT);
        run(p405());
        ASSERT_EQ(value[QUESTION], Q_HINT_OFFER) << found;
        EXPECT_EQ(value[QUESTION_TEXT], ASK_HINT_SMOKE_GALLERY) << found;
        EXPECT_EQ(value[STAIR_SMOKE_NOTE], found ? STAIR_SMOKE_NOTE_HINTED : STAIR_SMOKE_NOTE_PLAIN) << found;
        for (int i = 0; i < 2; ++i) {
            command(YES);
            run(answer_question());
        }
        EXPECT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT}) << found;
        EXPECT_EQ(value[QUESTION_TEXT], ASK_HINT_SMOKE_GALLERY) << found;
        EXPECT_EQ(value[STAIR_SMOKE_NOTE], found ? STAIR_SMOKE_NOTE_HINTED : STAIR_SMOKE_NOTE_PLAIN) << found;
        const std::string printed(text_buf, lptr);
        EXPECT_NE(printed.find(found ? "You have found the smoke mask" : "lies hidden at the Fold Well"),
                  std::string::npos) << printed;
    }
}

} // namespace
