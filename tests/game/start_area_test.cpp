// The places of the start area, by what they say and where they put the
// player: the needle's refusals, the chance ways, the Wardhouse's own rules,
// the way down the precipice and the great gate.
#include "draws.h"
#include "place_test.h"

namespace {

using StartArea = PlaceTest;

// Place words are turned into the compass word that leads there, so the
// needle refuses them as it refuses that compass word (the direction it
// points to and its two neighbours).
TEST_F(StartArea, TheNeedleRefusesPlaceWordsByTheirDirection)
{
    // A row uses either refused or lands, with 0 in the other: a stopped walker has no destination
    // and a passing one has no refusal.
    struct Case {
        int place;
        int arg1, arg2;
        int pointer;
        int refused; // the direction named in the refusal, or 0
        int lands;   // where a move that passes goes
    };
    // Directions 1 to 8 form a ring, so 8 and 1 are neighbours. OVERLOOK from START_PLACE counts
    // as DIR8: pointer 8 hits it directly, pointer 1 hits it round the wrap, and pointer 3, which
    // blocks 2 to 4, lets the walker through to OLD_WALL.
    const Case cases[] = {
        {START_PLACE, OVERLOOK, NO_WORD, 8, DIR8, 0},
        {START_PLACE, OVERLOOK, NO_WORD, 1, DIR8, 0},
        {START_PLACE, OVERLOOK, NO_WORD, 3, 0, OLD_WALL},
        {START_PLACE, HEATH_GATE, NO_WORD, 7, DIR7, 0},
        {START_PLACE, HEATH_GATE, NO_WORD, 3, 0, HEATH_GATE},
        {START_PLACE, ENTER, NO_WORD, 2, DIR3, 0},
        {START_PLACE, GO, DEPOSIT_PLACE, 4, DIR3, 0},
        {START_PLACE, STREAM, NO_WORD, 5, DIR5, 0},
        {START_PLACE, GATESTONE, NO_WORD, 6, DIR5, 0},
        {START_PLACE, HOLLOW_WAY, NO_WORD, 1, DIR8, 0},
        {START_PLACE, HOLLOW_WAY, NO_WORD, 2, 0, HOLLOW_WAY},
        {HEATH_GATE, DEPOSIT_PLACE, NO_WORD, 3, DIR3, 0},
        {HEATH_GATE, HOLLOW_WAY, NO_WORD, 2, DIR1, 0},
        {HEATH_GATE, CROSSING, NO_WORD, 4, DIR4, 0},
        {HEATH_GATE, CROSSING, NO_WORD, 8, 0, CROSSING},
        {HEATH_GATE, HAWTHORN, NO_WORD, 8, DIR7, 0},
        {CROSSING, UPSTREAM, NO_WORD, 1, DIR1, 0},
        {CROSSING, CLIFF_FOOT, NO_WORD, 5, DIR5, 0},
        {CROSSING, DEPOSIT_PLACE, NO_WORD, 3, 0, START_PLACE},
        {CLIFF_FOOT, EDGE_WORD, NO_WORD, 5, DIR5, 0},
        {CLIFF_FOOT, CROSSING, NO_WORD, 8, DIR1, 0},
        {CLIFF_FOOT, DEPOSIT_PLACE, NO_WORD, 2, DIR1, 0},
        {CLIFF_FOOT, GATESTONE, NO_WORD, 1, 0, GATESTONE},
        {GATESTONE, CLIFF_FOOT, NO_WORD, 1, DIR1, 0},
        {GATESTONE, DEPOSIT_PLACE, NO_WORD, 2, DIR1, 0},
        {GATESTONE, CLIFF_FOOT, NO_WORD, 3, 0, CLIFF_FOOT},
    };
    for (const Case& c : cases) {
        // The needle must be in hand with its pointer set before the command runs, because the
        // place consults it while handling the word.
        carry_pointer(c.pointer);
        at(c.place, c.arg1, c.arg2);
        const std::string what = "at " + std::to_string(c.place) + " word " + std::to_string(c.arg1) +
                                 " pointer " + std::to_string(c.pointer);
        EXPECT_TRUE(ended()) << what;
        // The refusal must name the compass direction, not the place word typed, and leave the
        // player where they stood. A move that passes must be silent.
        if (c.refused) {
            EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU}) << what;
            EXPECT_EQ(last_said().qualifier, c.refused) << what;
            EXPECT_EQ(value[HERE], c.place) << what;
        } else {
            EXPECT_TRUE(saids.empty()) << what;
            EXPECT_EQ(value[HERE], c.lands) << what;
        }
    }
}

// Two ways where the needle turns the walker aside instead of stopping them.
TEST_F(StartArea, TheNeedleTurnsTheWalkerAside)
{
    // The pointer value chooses between stopping and turning aside. HAWTHORN at HEATH_GATE is
    // refused at pointer 8 in the table above, but at 4 and 5 it leads to SLUICE_HEAD instead.
    expect_turned_aside({
        {START_PLACE, OVERLOOK, 6, DIR7, PEAT_CUTTINGS},
        {HEATH_GATE, HAWTHORN, 4, DIR6, SLUICE_HEAD},
        {HEATH_GATE, HAWTHORN, 5, DIR6, SLUICE_HEAD},
    });
}

TEST_F(StartArea, WithoutTheNeedleTheHawthornLeadsDownToTheSluiceOrWithTheKeyBeyond)
{
    // The move without the key has to come first, since JADE_KEY stays carried once it is put in
    // hand and changes where the same word leads.
    at(HEATH_GATE, HAWTHORN);
    EXPECT_EQ(value[HERE], SLUICE);
    put(JADE_KEY, CARRIED);
    at(HEATH_GATE, GO, HAWTHORN);
    EXPECT_EQ(value[HERE], SLUICES_7);
    at(HEATH_GATE, TAKE, HAWTHORN); // two words without GO
    EXPECT_EQ(said_refnos(), std::vector<int>{MAKES_NO_SENSE});
    EXPECT_EQ(value[HERE], HEATH_GATE);
}

// The ways decided by chance draw once, and only when their word is typed.
TEST_F(StartArea, ChanceWaysDrawOnceAndOnlyWhenReached)
{
    // Use -1 for a row that must not draw, because 0 would count as a drawn result.
    struct Case {
        int place;
        int arg1, arg2;
        int draw; // the draw made, or -1 for none
        int lands;
    };
    const Case cases[] = {
        {HEATH_GATE, ROAD, NO_WORD, CHANCE_HOLDS, WHINMOOR_3},
        {HEATH_GATE, ROAD, NO_WORD, CHANCE_FAILS, WHINMOOR_13},
        // With GO the road is still the second word, which the northeast
        // way lists before the south way.
        {HEATH_GATE, GO, ROAD, CHANCE_FAILS, WHINMOOR_3},
        {HEATH_GATE, DIR1, NO_WORD, -1, HOLLOW_WAY},
        {CROSSING, DIR2, NO_WORD, CHANCE_HOLDS, START_PLACE},
        {CROSSING, DIR2, NO_WORD, CHANCE_FAILS, MOORS_EDGE_9},
        {CROSSING, DIR8, NO_WORD, -1, HEATH_GATE},
        {CROSSING, DIR9, NO_WORD, CHANCE_HOLDS, WHINMOOR_13},  // west
        {CROSSING, DIR9, NO_WORD, CHANCE_FAILS, MOORS_EDGE_9}, // east
        {CLIFF_FOOT, DIR9, NO_WORD, CHANCE_HOLDS, WHINMOOR_14},
        {GATESTONE, DIR9, NO_WORD, CHANCE_HOLDS, WHINMOOR_18},
        {GATESTONE, DIR9, NO_WORD, CHANCE_FAILS, WHINMOOR_15},
    };
    for (const Case& c : cases) {
        // The seed is set right before the command so that its first draw out of 100 yields the
        // wanted number. Rows without a draw need no seed, as the result cannot depend on one.
        if (c.draw >= 0)
            rseed = seed_giving({{100, c.draw}});
        at(c.place, c.arg1, c.arg2);
        // Checking the count as well as the landing catches a way that draws needlessly: the
        // player would arrive correctly, but later chances in the game would shift.
        EXPECT_EQ(draw_count(), c.draw >= 0 ? 1 : 0) << c.place << " " << c.arg1 << " " << c.arg2;
        EXPECT_EQ(value[HERE], c.lands) << c.place << " " << c.arg1 << " " << c.arg2;
    }
}

TEST_F(StartArea, TheBrookLeadsOnToTheEndNotComeFrom)
{
    // The steps are written out because THERE, the place last come from, must be set after the
    // player is placed and before the handler runs. Coming from START_PLACE the brook leads to
    // CLIFF_FOOT, and coming from CLIFF_FOOT it leads to START_PLACE.
    playing_at(CROSSING);
    let_ref(THERE, START_PLACE);
    command(STREAM);
    run(call_handler(CROSSING));
    EXPECT_EQ(value[HERE], CLIFF_FOOT);

    playing_at(CROSSING);
    let_ref(THERE, CLIFF_FOOT);
    command(GO, STREAM);
    run(call_handler(CROSSING));
    EXPECT_EQ(value[HERE], START_PLACE);
}

TEST_F(StartArea, AnyCommandAtTheWaymeetBeginsPlayProper)
{
    for (int phase : {PH_NEW, PH_START, PH_OPENING}) {
        // The phase is set by hand so that the handler meets each early phase. The change to
        // PH_PLAY must not swallow the command, which still gets its reply in the same turn.
        value[PHASE] = phase;
        value[HERE] = START_PLACE;
        command(LOOK, FORD);
        run(call_handler(START_PLACE));
        EXPECT_EQ(value[PHASE], PH_PLAY) << phase;
        EXPECT_EQ(said_refnos(), std::vector<int>{FORD_LIES_SOUTH});
    }
}

TEST_F(StartArea, TheWaymeetLeavesDrinkingToDrinkAndAnswersCrossingOnce)
{
    at(START_PLACE, DRINK, STREAM);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());

    // The list must hold exactly one entry, so a reply given by two rules in turn would fail.
    at(START_PLACE, CROSS, START_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{TRACK_NEEDS_NO_CROSSING});
}

TEST_F(StartArea, EveryCommandWithEnterGoesIntoTheWardhouse)
{
    // ENTER as the first word goes in whatever follows it, and GO DOOR does too. DOORWAY alone
    // does not move the player: it earns advice on the wording, with ENTER as the word to suggest.
    at(START_PLACE, ENTER, DEPOSIT_PLACE);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    at(START_PLACE, GO, DOOR);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    at(START_PLACE, DOORWAY);
    EXPECT_EQ(said_refnos(), std::vector<int>{SAY_HOW_TO_GO_THROUGH});
    EXPECT_EQ(last_said().qualifier, ENTER);
    EXPECT_EQ(value[HERE], START_PLACE);
}

TEST_F(StartArea, ALookWithoutAReplyGoesOnUnmarked)
{
    // Both commands leave the turn open, and the SCENERY mark is what differs: clear after the
    // unanswered look, set after another verb on one of the place's own words.
    at(START_PLACE, LOOK, WALLS); // the scenery procedure answers walls, not the place
    EXPECT_EQ(value[HERE], START_PLACE);
    EXPECT_FALSE(bitest(QUESTION, SCENERY));
    at(START_PLACE, TAKE, FORD); // the place's own scenery word
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

// --- The Wardhouse -----------------------------------------------------------

TEST_F(StartArea, TheWardhouseTestsItsTreasuresBeforeAnythingElse)
{
    // Each treasure is both laid here and marked SEEN, so the deposit is complete before the
    // single command below is given.
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (bitest(o, TREASURE)) {
            put(o, DEPOSIT_PLACE);
            bitmod(FLAG_SET, o, SEEN);
        }
    put(GLOW_PEARL, DEPOSIT_PLACE);
    put(WARDING_RING, DEPOSIT_PLACE);
    // The teleport word says whatever text this holds, so it is given one before the word is used.
    let_ref(TELEPORT_TEXT, WAY_TO);
    // One command has to do two things in order: the treasure test moves the phase on to
    // PH_DEPOSITED, then the word is handled under that new phase and carries the player to
    // CHAMBER.
    at(DEPOSIT_PLACE, HASKADUN);
    EXPECT_EQ(value[PHASE], PH_DEPOSITED);
    EXPECT_EQ(value[HERE], CHAMBER); // the new phase still lets the word carry
}

TEST_F(StartArea, TheMedallionShinesOnlyWhenLaidDownFromTheHand)
{
    // Being in hand is the condition for the change. The drop then does everything at once: the
    // medallion is laid down, becomes a treasure, takes its polished state and gets its reply.
    put(MEDALLION, CARRIED);
    at(DEPOSIT_PLACE, DROP, MEDALLION);
    EXPECT_EQ(location[MEDALLION], DEPOSIT_PLACE);
    EXPECT_TRUE(bitest(MEDALLION, TREASURE));
    EXPECT_EQ(value[MEDALLION], MEDALLION_POLISHED);
    // This one is an ASSERT because the lines after it read the last text said, which has no
    // meaning if nothing was said.
    ASSERT_EQ(said_refnos(), std::vector<int>{MEDALLION_SHINES});
    EXPECT_EQ(last_said().flags, SAY_END_NAMING);
    EXPECT_EQ(last_said().qualifier, ARG2);
    EXPECT_TRUE(ended());

    // Once a treasure, it is dropped as any other.
    put(MEDALLION, CARRIED);
    at(DEPOSIT_PLACE, DROP, MEDALLION);
    // The place steps aside the second time: the turn stays open and the medallion is still
    // carried, since laying it down is now the drop verb's work.
    EXPECT_FALSE(ended());
    EXPECT_EQ(location[MEDALLION], CARRIED);
}

TEST_F(StartArea, AMedallionNotInHandIsNotFetched)
{
    // In LIMBO the medallion is nowhere near the player. The command must not bring it into the
    // room or make it a treasure.
    put(MEDALLION, LIMBO);
    at(DEPOSIT_PLACE, THROW, MEDALLION);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(location[MEDALLION], LIMBO);
    EXPECT_FALSE(bitest(MEDALLION, TREASURE));
}

TEST_F(StartArea, ALoneDropLaysDownTheOneThingCarried)
{
    // A lone DROP names no object, so the place can supply one only if a single thing is carried.
    // Whatever the new game put in the player's hands is cleared away first to leave the
    // TELEPORTER alone there.
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (location[o] == CARRIED)
            put(o, LIMBO);
    put(TELEPORTER, CARRIED);
    at(DEPOSIT_PLACE, DROP);
    EXPECT_EQ(location[TELEPORTER], DEPOSIT_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{SKYSTONE_SETTLES});
}

TEST_F(StartArea, TheTeleportWordsSayTheTextTeleportTextHoldsUntilTheClosing)
{
    // A lands of 0 means the word is not handled here, and a text of 0 means the move is made
    // without a word.
    struct Case {
        int phase, word, text, lands;
    };
    const Case cases[] = {
        {PH_PLAY, HASKADUN, WAY_TO, CHAMBER},
        {PH_DEPOSITED, MURROWEN, TRACK_ENDS, COLONNADE},
        {PH_PLAY, MURROWEN, 0, COLONNADE}, // no text: a quiet move
        {PH_CLOSING, HASKADUN, WAY_TO, 0},
        {PH_FINAL, MURROWEN, WAY_TO, 0},
    };
    for (const Case& c : cases) {
        // Cleared on every pass, because a move sets it to 1 and the later rows expect it to be
        // still 0 when the player stays.
        let(ARRIVAL_NOTE, 0);
        let_ref(TELEPORT_TEXT, c.text);
        // Phase and place are set directly so that the handler sees the phase of the row. PH_PLAY
        // and PH_DEPOSITED let the word carry, PH_CLOSING and PH_FINAL do not.
        value[PHASE] = c.phase;
        value[HERE] = DEPOSIT_PLACE;
        command(c.word);
        run(call_handler(DEPOSIT_PLACE));
        if (c.lands) {
            EXPECT_EQ(value[HERE], c.lands) << c.word;
            EXPECT_EQ(value[ARRIVAL_NOTE], 1);
            EXPECT_TRUE(ended());
            EXPECT_EQ(said_refnos(), c.text ? std::vector<int>{c.text} : std::vector<int>{});
        } else {
            EXPECT_EQ(value[HERE], DEPOSIT_PLACE) << c.phase;
            EXPECT_EQ(value[ARRIVAL_NOTE], 0);
            EXPECT_FALSE(ended()); // the magic word's own handler answers
        }
    }
}

TEST_F(StartArea, OutOfTheWardhouseWithOneWordOrTwoPassesTheNeedle)
{
    at(DEPOSIT_PLACE, OUT);
    EXPECT_EQ(value[HERE], START_PLACE);
    at(DEPOSIT_PLACE, GO, OUT);
    EXPECT_EQ(value[HERE], START_PLACE);
    at(DEPOSIT_PLACE, TAKE, START_PLACE); // no gate here
    EXPECT_EQ(value[HERE], START_PLACE);

    // The way out counts as DIR7, a neighbour of pointer 8, so the needle stops it. The refusal
    // names DIR7 and not the word OUT.
    carry_pointer(8);
    at(DEPOSIT_PLACE, GO, OUT);
    EXPECT_EQ(said_refnos(), std::vector<int>{SOMETHING_STOPS_YOU});
    EXPECT_EQ(last_said().qualifier, DIR7);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);

    // In this phase the door gives its own answer to OUT in place of the needle's, though nothing
    // here has put the needle away.
    value[PHASE] = PH_START_AGAIN;
    value[HERE] = DEPOSIT_PLACE;
    command(OUT);
    run(call_handler(DEPOSIT_PLACE));
    EXPECT_EQ(said_refnos(), std::vector<int>{DOOR_TURNED_ABOUT});
}

TEST_F(StartArea, EnteringTheWardhouseFromInsideIsAnswered)
{
    // The bare verb and GO with the building's own name are taken as the same request, and both
    // get the one reply.
    at(DEPOSIT_PLACE, ENTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_INSIDE});
    EXPECT_EQ(last_said().qualifier, DEPOSIT_PLACE);
    at(DEPOSIT_PLACE, GO, DEPOSIT_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_INSIDE});
}

// --- The Cliff Foot and the Gatestone ------------------------------------------

TEST_F(StartArea, ThePrecipiceIsAWayDownOnlyInTheFinalStage)
{
    // CLIFF_FOOT serves here as the place and as the word typed. With the place in its ordinary
    // state the word is refused and the player stays.
    at(CLIFF_FOOT, CLIFF_FOOT);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_DOWN});
    EXPECT_EQ(value[HERE], CLIFF_FOOT);

    // The way down hangs on the state kept under the place's own number, not on PHASE. Once it is
    // set, DIR10 says the climb and moves the player to OVERLOOK_PLACE.
    value[CLIFF_FOOT] = CLIFF_FOOT_LAST_LIFE;
    at(CLIFF_FOOT, DIR10);
    EXPECT_EQ(said_refnos(), std::vector<int>{CLIMB_TO_OVERLOOK});
    EXPECT_EQ(saids[0].flags, 0);
    EXPECT_EQ(value[HERE], OVERLOOK_PLACE);
    EXPECT_FALSE(bitest(STATUS, MOVED)); // the climb itself shows the place
    EXPECT_TRUE(ended());
}

TEST_F(StartArea, TheBrookAtTheCliffFootLeadsBackOnlyInPlay)
{
    at(CLIFF_FOOT, STREAM);
    EXPECT_EQ(value[HERE], CROSSING);

    playing_at(CLIFF_FOOT);
    // The phase is changed after the player is placed and before the command runs. STREAM, which
    // led to CROSSING a moment ago, now gets the same refusal as the precipice.
    value[PHASE] = PH_DEPOSITED;
    command(STREAM);
    run(call_handler(CLIFF_FOOT));
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_DOWN});
    EXPECT_EQ(value[HERE], CLIFF_FOOT);
}

TEST_F(StartArea, TheGreatGateLetsThePlayerInOnlyWhenOpen)
{
    at(GATESTONE, GO, GREAT_GATE);
    EXPECT_EQ(said_refnos(), std::vector<int>{GATE_SHUT});
    EXPECT_EQ(value[HERE], GATESTONE);

    value[GREAT_GATE] = GREAT_GATE_OPEN;
    // Cleared so that the 1 checked below can come from this entry alone.
    let(ARRIVAL_NOTE, 0);
    at(GATESTONE, GO, GREAT_GATE);
    EXPECT_EQ(value[HERE], GATEHALL);
    EXPECT_EQ(value[ARRIVAL_NOTE], 1);
    // The open gate also answers to the bare direction, so the two forms must agree on GATEHALL.
    at(GATESTONE, DIR10);
    EXPECT_EQ(value[HERE], GATEHALL);
}

TEST_F(StartArea, TheOffstageStoreLetsThePlayerOutIntoTheWardhouse)
{
    // OUT must stand first to work. Here a different verb before it leaves the player in place,
    // whereas the Wardhouse lets START_PLACE through even behind TAKE.
    at(OFFSTAGE, OUT);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    at(OFFSTAGE, TAKE, OUT);
    EXPECT_EQ(value[HERE], OFFSTAGE);
}

TEST_F(StartArea, TheSecondStartSendsPlaceWordsElsewhere)
{
    // Each row gives a place, the word typed and where it leads. These differ from the first
    // start: at CROSSING the word DEPOSIT_PLACE led to START_PLACE and here leads to CLIFF_FOOT.
    // The function at the end returns true for every row, so it singles none out.
    expect_second_start_ways(
        {
            {START_PLACE, CROSSING, WHINMOOR_3}, {START_PLACE, GREAT_GATE, LOST_HUB},
            {START_PLACE, HEATH_GATE, DEPOSIT_PLACE}, {HEATH_GATE, DEPOSIT_PLACE, SLUICE_HEAD},
            {HEATH_GATE, HAWTHORN, MOORS_EDGE_7}, {CROSSING, DEPOSIT_PLACE, CLIFF_FOOT},
            {CLIFF_FOOT, START_PLACE, BROOK_BANK}, {GATESTONE, CLIFF_FOOT, BROOK_BANK},
        },
        [](const WayCase&) { return true; });
}

} // namespace
