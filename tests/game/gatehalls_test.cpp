// The Gatehalls behind the great gate, by what they say and where they put
// the walker: the ways out through the gate, the word home from the Chamber,
// and the shaft at the Descent with its steps, its falls and its landing.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

class Gatehalls : public PlaceTest {
protected:
    // A command in a phase of the game other than play.
    void at_in(int phase, int place, int arg1, int arg2 = NO_WORD)
    {
        playing_at(place);
        value[PHASE] = phase;
        let_ref(THERE, place);
        command(arg1, arg2);
        run(call_handler(place));
    }
};

// The ways out to the Gatestone follow the gate: open, they lead out; shut,
// the inner halls send the walker to the Gatehall and the Gatehall keeps
// them.
TEST_F(Gatehalls, TheWaysOutFollowTheGreatGate)
{
    struct Case {
        int place, word;
        int open_lands;  // with the gate open
        int shut_lands;  // with the gate shut
        bool shut_says;  // GATE_SHUT said while shut
    };
    const Case cases[] = {
        {GATEHALL, DIR9, GATESTONE, GATEHALL, true},
        {GATEHALL, OUT, GATESTONE, GATEHALL, true},
        {GATEHALL, DAYLIGHT, GATESTONE, GATEHALL, true},
        {CHAMBER, GATESTONE, GATESTONE, GATEHALL, true},
        {BEHIND_THE_GATE, GATESTONE, GATESTONE, GATEHALL, true},
        {NEWT_POOL, GATESTONE, GATESTONE, GATEHALL, true},
        {DESCENT, GATESTONE, GATESTONE, GATEHALL, true},
    };
    for (const Case& c : cases) {
        const std::string what = where(c.place, c.word);
        value[GREAT_GATE] = GREAT_GATE_OPEN;
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.open_lands) << what;
        EXPECT_FALSE(said(GATE_SHUT)) << what;
        value[GREAT_GATE] = GREAT_GATE_SHUT;
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.shut_lands) << what;
        EXPECT_EQ(said(GATE_SHUT), c.shut_says) << what;
        EXPECT_TRUE(ended()) << what;
    }
    // GO GATE is the way out, through the gate as OUT is.
    value[GREAT_GATE] = GREAT_GATE_OPEN;
    at(GATEHALL, GO, GREAT_GATE);
    EXPECT_EQ(value[HERE], GATESTONE);
    value[GREAT_GATE] = GREAT_GATE_SHUT;
    at(GATEHALL, GO, GREAT_GATE);
    EXPECT_EQ(said_refnos(), std::vector<int>{GATE_SHUT});
}

// The halls' own ways, as a table: a word at a place and where it leads.
TEST_F(Gatehalls, TheHallsLeadToOneAnother)
{
    struct Case {
        int place, word, lands;
    };
    const Case cases[] = {
        {GATEHALL, GALLERY, GATEHALL_SIDE_ROOM},  {GATEHALL, DIR7, GATEHALL_SIDE_ROOM},
        {GATEHALL, DESCENT, DESCENT},             {GATEHALL, CHAMBER, CHAMBER},
        {GATEHALL_SIDE_ROOM, DIR3, GATEHALL},     {GATEHALL_SIDE_ROOM, ARCHIVE, CHAMBER},
        {GATEHALL_SIDE_ROOM, DESCENT, DESCENT},   {CHAMBER, SIDE_CUT, GATEHALL_SIDE_ROOM},
        {CHAMBER, DIR9, BEHIND_THE_GATE},         {CHAMBER, GATEHALL_WORD, GATEHALL},
        {BEHIND_THE_GATE, DIR10, CHAMBER},        {BEHIND_THE_GATE, DIR7, NEWT_POOL},
        {NEWT_POOL, DIR3, BEHIND_THE_GATE},       {NEWT_POOL, ONWARD, DESCENT},
        {DESCENT, DIR3, NEWT_POOL},               {DESCENT, CHAMBER, CHAMBER},
    };
    for (const Case& c : cases) {
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.lands) << where(c.place, c.word);
    }
    // Onward along the gallery is the end the walker did not come from.
    at(GATEHALL_SIDE_ROOM, GO, ONWARD);
    EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY});
    playing_at(GATEHALL_SIDE_ROOM);
    let_ref(THERE, GATEHALL);
    command(GO, ONWARD);
    run(call_handler(GATEHALL_SIDE_ROOM));
    EXPECT_EQ(value[HERE], CHAMBER);
}

// The word of the Chamber carries the walker home, spoken or alone; once the
// deposit is made, or after a misused word, it is refused and the refusal
// remembered.
TEST_F(Gatehalls, TheChambersWordGoesHomeUntilTheWayIsSealed)
{
    let_ref(TELEPORT_TEXT, WHISKED_AWAY); // as every arrival sets it
    at(CHAMBER, SAY, HASKADUN);
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(said_refnos(), std::vector<int>{WHISKED_AWAY});

    at_in(PH_CLOSING, CHAMBER, HASKADUN);
    EXPECT_EQ(value[HERE], CHAMBER);
    EXPECT_EQ(said_refnos(), std::vector<int>{GATE_SEALED_FOR_GOOD});
    EXPECT_TRUE(bitest(EVENT_FLAGS, 3));

    bitmod(FLAG_CLEAR, EVENT_FLAGS, 3);
    bitmod(FLAG_SET, EVENT_FLAGS, 2);
    at(CHAMBER, HASKADUN);
    EXPECT_EQ(value[HERE], CHAMBER);
    EXPECT_TRUE(bitest(EVENT_FLAGS, 3));
}

// The steps stand at the head of the shaft exactly while the Dry Well is
// quiet and the orb is not carried.
TEST_F(Gatehalls, TheStepsFollowTheWellAndTheOrb)
{
    struct Case {
        int well;
        bool orb_carried;
        int steps_at;
    };
    const Case cases[] = {
        {DRY_WELL_QUIET, false, DESCENT},
        {DRY_WELL_QUIET, true, OFFSTAGE},
        {DRY_WELL_WOKEN, false, OFFSTAGE},
        {DRY_WELL_WOKEN, true, OFFSTAGE},
    };
    for (const Case& c : cases) {
        value[DRY_WELL] = c.well;
        put(ORB, c.orb_carried ? CARRIED : DRY_WELL);
        at(DESCENT, INVENTORY);
        EXPECT_EQ(location[STONE_STEPS], c.steps_at) << c.well << " " << c.orb_carried;
    }
}

// Down the shaft: the steps take the walker down in silence; without them
// the way down is a fall to the Landing and death, and a leap is always a
// fatal event.
TEST_F(Gatehalls, DownTheShaftWithAndWithoutTheSteps)
{
    for (const int word : {DIR10, DESCENT, STONE_STEPS}) {
        value[DRY_WELL] = DRY_WELL_QUIET;
        at(DESCENT, GO, word);
        EXPECT_EQ(value[HERE], LANDING) << word;
        EXPECT_TRUE(saids.empty()) << word;

        value[DEATHS] = 0;
        value[DRY_WELL] = DRY_WELL_WOKEN;
        at(DESCENT, GO, word);
        ASSERT_FALSE(saids.empty()) << word;
        EXPECT_EQ(saids[0].refno, FALL_TO_YOUR_DEATH) << word;
        EXPECT_FALSE(said(FATAL_EVENT)) << word;
        EXPECT_EQ(value[DEATHS], 1) << word;
    }
    // CLIMB DOWN is a way down too.
    value[DRY_WELL] = DRY_WELL_QUIET;
    at(DESCENT, CLIMB, DIR10);
    EXPECT_EQ(value[HERE], LANDING);

    for (const int well : {DRY_WELL_QUIET, DRY_WELL_WOKEN}) {
        value[DRY_WELL] = well;
        value[DEATHS] = 0;
        at(DESCENT, FALL_WORD);
        EXPECT_TRUE(said(FATAL_EVENT)) << well;
        EXPECT_EQ(value[DEATHS], 1) << well;
    }
}

// The landing of a throw is set only when the command got to the end of the
// handler.
TEST_F(Gatehalls, AThrowFromTheHeadOfTheShaftFallsToTheLanding)
{
    at(DESCENT, THROW, LAMP);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], LANDING);
    EXPECT_EQ(value[THROW_TEXT], FALLS_AWAY_BELOW);

    let(THROW_TEXT, 0); // as the dispatch sets it before every command
    at(DESCENT, LOOK, DESCENT);
    EXPECT_EQ(said_refnos(), std::vector<int>{LOOK_DOWN_THE_WAY});
    EXPECT_EQ(last_said().qualifier, DROP_WITHOUT_A_HOLD);
    EXPECT_NE(value[THROW_TEXT], FALLS_AWAY_BELOW);
    // The way west has fallen in, and GO ON says so too.
    at(DESCENT, GO, ON);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BUT_THE_SHAFT});
    at(DESCENT, ENTER, TUNNEL);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BUT_THE_SHAFT});
}

// The look at the steps answers only while they stand there.
TEST_F(Gatehalls, TheStepsAreLookedAtOnlyWhereTheyStand)
{
    value[DRY_WELL] = DRY_WELL_QUIET;
    at(DESCENT, LOOK, STONE_STEPS);
    EXPECT_EQ(said_refnos(), std::vector<int>{STEPS_LOOK_SOUND});
    value[DRY_WELL] = DRY_WELL_WOKEN;
    at(DESCENT, LOOK, STONE_STEPS);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
}

// "Pool" is the black pool's word; at the Newt Pool a look at the pool is
// answered by the still pool there.
TEST_F(Gatehalls, ThePoolIsLookedAtAtTheNewtPool)
{
    at(NEWT_POOL, LOOK, BLACK_POOL);
    EXPECT_EQ(said_refnos(), std::vector<int>{POOL_WITHOUT_CURRENT});
}

} // namespace
