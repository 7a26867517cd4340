// The puzzle verbs: WAIT, CALL, DAUB, PLAN, CAMP, SIT, LAND and CHALK, and
// STUDY, KICK, RIDE and POLISH, by the cases that decide them.
#include "verb_test.h"

#include <cstring>

#include "draws.h"
#include "parser.h"


namespace {

// Gives each test the typed spellings as well as the word numbers that verb() passes. The strings
// are fixed, so they do not follow the verb under test: a test that rides or kicks still has
// "daub" and "it" in these buffers.
class PuzzleTest : public VerbTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so that nothing it does to the buffers can undo the words
        // copied in below.
        VerbTest::SetUp();
        std::strcpy(arg1_word, "daub");
        std::strcpy(arg2_word, "it");
    }
};

} // namespace

// The steps build on one another: the same command is given three times, and between the calls
// just one condition changes, first the bellweed's SEEN flag, then the mark that the successful
// daubing leaves on the letter.
TEST_F(PuzzleTest, MashOnTheLetterOnceTheGreatBellweedHasBeenSeen)
{
    put(LETTER, CARRIED);
    put(CONTENT87, CARRIED);
    verb(DAUB, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WANTS_NOTHING_OF_IT}));
    EXPECT_FALSE(bitest(LETTER, EVENT_MARK2));

    // Letter and mash stay carried as before, so the changed reply comes from this flag alone.
    bitmod(FLAG_SET, GREAT_BELLWEED, SEEN);
    verb(DAUB, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LETTER_DAUBED, BLANK_LINE}));
    EXPECT_TRUE(bitest(LETTER, EVENT_MARK2));
    verb(DAUB, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_DAUBED}));

    // The other things take it with texts of their own.
    const int things[][2] = {{RUBY_RING, RING_DAUBED}, {MIRROR, MIRROR_DAUBED},
                             {DRINKING_HORN, HORN_DAUBED}, {GOBLET, GOBLET_DAUBED}};
    // Things from earlier rounds stay carried, and SEEN stays set on the bellweed, so this loop
    // does not show whether these things depend on it too.
    for (const auto& [thing, text] : things) {
        put(thing, CARRIED);
        verb(DAUB, thing);
        EXPECT_EQ(said_refnos(), (std::vector<int>{text, BLANK_LINE})) << thing;
    }

    // Without mash, or on anything else: the word means nothing here.
    put(CONTENT87, LIMBO);
    // The letter still bears EVENT_MARK2, yet the reply is not ALREADY_DAUBED: missing mash counts
    // before the mark. The qualifier is the verb's own number.
    verb(DAUB, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_READ}));
    EXPECT_EQ(last_said().qualifier, DAUB);
}

TEST_F(PuzzleTest, WaitWithASecondWordDropsTheRestOfTheLine)
{
    // With the darkling in LIMBO both calls below differ just in the second word, which is enough
    // to turn the wait into a remark about scenery.
    put(DARKLING, LIMBO);
    verb(WAIT, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PART_OF_SCENERY}));
    EXPECT_TRUE(ended());

    verb(WAIT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DARKLING_NOT_HERE}));
}

// Waiting in the dark: the farther off the darkling, the likelier that
// nothing comes, or that it is only heard; one place away it always comes.
TEST_F(PuzzleTest, WaitingForTheDarklingByItsDistance)
{
    // A chance holds when its draw lies below it. Three places away, a first draw of 5 is under 6
    // and settles the matter, so the 99 merely fills the pair. A first draw of 6 fails and passes
    // on to the second, where 11 is under 12 and 12 is not. One place away even a draw of 0 is not
    // below 0.
    const struct {
        int away; // places between the darkling's number and HERE's
        int first, second;
        int said;
    } cases[] = {
        {3, 5, 99, DARKLING_NOT_HERE}, // chances 6 and 12
        {3, 6, 11, DARKLING_HEARD},
        {3, 6, 12, DARKLING_HIDES},
        {1, 0, 0, DARKLING_HIDES},     // chances 0 and 0
    };
    for (const auto& c : cases) {
        playing_at(270);
        // Cleared afresh in each round, so that the reply rests on the distance and the two draws,
        // not on flags of the place.
        for (int flag : {LIT, NO_BAND, CALM})
            bitmod(FLAG_CLEAR, 270, flag);
        put(DARKLING, 270 + c.away);
        // The seed is set last before the verb, because a draw made in between would use up the
        // first number of the pair.
        rseed = seed_giving({{100, c.first}, {100, c.second}});
        verb(WAIT);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.said})) << c.away << " " << c.first;
        EXPECT_TRUE(ended());
    }
}

// Rides twice, in an ordinary phase and in the final one. The second ride leads back to the
// prologue and must leave the quitting flag alone.
TEST_F(PuzzleTest, RidingTheHermitEndsTheGameExceptInTheFinalStage)
{
    put(HERMIT, START_PLACE);
    verb(RIDE, HERMIT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HERMIT_RIDDEN, BLANK_LINE}));
    EXPECT_EQ(saids[0].variant, 1); // the Waymeet is a calm place
    EXPECT_TRUE(quitting);
    // Without this reset the flag would still be set from the first ride and the last check would
    // fail.
    quitting = 0;

    value[PHASE] = PH_FINAL;
    // The hermit is placed again so that the second ride does not depend on where the first one
    // left him.
    put(HERMIT, START_PLACE);
    verb(RIDE);
    EXPECT_EQ(value[PHASE], PH_PROLOGUE_AGAIN);
    EXPECT_EQ(value[HERE], PROLOGUE_PLACE);
    EXPECT_FALSE(quitting);
}

// Outside the final phase the call has no effect to check but its text. In it, the call moves the
// rope and the hermit and changes where the player is held to have come from.
TEST_F(PuzzleTest, CallInTheFinalStageBringsTheHermit)
{
    verb(CALL_WORD);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CALL_GOES_UNANSWERED}));

    value[PHASE] = PH_FINAL;
    bitmod(FLAG_SET, ROPE, SEEN);
    put(ROPE, FINAL_PLACE);
    // Starting him in LIMBO makes his later arrival at START_PLACE the work of the call.
    put(HERMIT, LIMBO);
    verb(CALL_WORD);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HERMIT_ANSWERS_CALL}));
    EXPECT_EQ(location[ROPE], LIMBO);
    EXPECT_EQ(location[BAND], LIMBO);
    EXPECT_EQ(location[HERMIT], START_PLACE);
    EXPECT_EQ(value[THERE], LAST_CAMP_3);
    EXPECT_TRUE(bitest(LAST_CAMP_4, VISITED));

    // The first call has sent the rope to LIMBO, so the same word now gets another answer though
    // the phase is unchanged.
    verb(CALL_WORD);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ROPE_GONE_FOR_GOOD}));
}

TEST_F(PuzzleTest, PlanNeedsLightAndSeesTheSphereBelow)
{
    verb(PLAN, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT_WITH_IT}));

    // The sphere lies in another room than the player, so PLAN has to look at the sphere's
    // location and not at what is at hand.
    playing_at(CHUTES_12);
    put(SPHERE, TROUGH_ROOM);
    // Light is switched by its STATUS flag while player and sphere stay put, which makes it the
    // one difference between the two replies.
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    verb(PLAN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TOO_DARK_TO_PLAN}));
    bitmod(FLAG_SET, STATUS, LIGHT);
    verb(PLAN, SPHERE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SPHERE_BELOW}));

    // Place and light are as before; with the sphere gone from below, nothing is left to plan.
    put(SPHERE, LIMBO);
    verb(PLAN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_PLAN}));
}

TEST_F(PuzzleTest, CampAsksOutsideTheCalmPlaces)
{
    playing_at(LOWER_CHAIN_HOLE);
    // Both flags are cleared by hand so that the question is reached whatever state the new game
    // gives them.
    bitmod(FLAG_CLEAR, LOWER_CHAIN_HOLE, CALM);
    bitmod(FLAG_CLEAR, PROGRESS_FLAGS, 5);
    verb(CAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ASK_QUITE_SURE}));
    EXPECT_EQ(value[QUESTION], Q_VERB862);
    EXPECT_TRUE(ended());
}

// Follows the stone through its states: LAND takes it from idle to at rest and over to the next
// border place, a second LAND leaves it there, and SIT makes it idle again. Each step needs the
// state left by the one before.
TEST_F(PuzzleTest, TheSkystoneSetDownAndSatOn)
{
    playing_at(DRIFT_BORDER_1);
    bitmod(FLAG_CLEAR, DRIFT_BORDER_1, RESTRICTED);
    put(TELEPORTER, DRIFT_BORDER_1);
    value[TELEPORTER] = TELEPORTER_IDLE;
    bitmod(FLAG_CLEAR, TELEPORTER, EVENT_MARK);
    verb(LAND);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_DRIFTS_OFF}));
    EXPECT_EQ(location[TELEPORTER], DRIFT_BORDER_2);
    EXPECT_EQ(value[TELEPORTER], TELEPORTER_AT_REST);

    // The player is moved after the stone, since the next verbs act on it where it now lies.
    playing_at(DRIFT_BORDER_2);
    verb(LAND);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_STAYS}));
    EXPECT_EQ(last_said().variant, 2);
    verb(SIT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_HUM_CHANGES}));
    EXPECT_EQ(value[TELEPORTER], TELEPORTER_IDLE);

    put(TELEPORTER, CARRIED);
    verb(LAND);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_PUT_DOWN_FIRST}));
}

// The value of HONEYCOMB_CELL_27 holds the state of the marking: at 0 CHALK offers to mark the
// cells, and at HONEYCOMB_CELL_MARKED it looks for changed marks.
TEST_F(PuzzleTest, ChalkInTheHoneycombMaze)
{
    playing_at(HONEYCOMB_CELL_2);
    value[HONEYCOMB_CELL_27] = 0;
    verb(CHALK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CHALK_ENOUGH, ASK_MARK_CELLS}));
    EXPECT_EQ(value[QUESTION], Q_VERB865);
    // The offer names the points that a yes then costs.
    const int price = saids[0].qualifier;
    // Read before the answer runs, because the answer raises it. Comparing with the old total plus
    // the offered price keeps the test free of a fixed cost.
    const int penalty = value[PENALTY];
    command(YES);
    run(answer_question());
    EXPECT_EQ(value[PENALTY], penalty + price);

    value[HONEYCOMB_CELL_27] = HONEYCOMB_CELL_MARKED;
    bitmod(FLAG_CLEAR, LAIR, VISITED);
    bitmod(FLAG_CLEAR, PROGRESS_FLAGS, 8);
    bitmod(FLAG_SET, HONEYCOMB_CELL_27, VISITED);
    verb(CHALK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CHALK_MARKS_CHANGED}));
    // Nothing is reset between the two calls, so this shows that the change is told once. Which
    // text follows is left open.
    verb(CHALK);
    EXPECT_NE(said_refnos(), (std::vector<int>{CHALK_MARKS_CHANGED}));
}

// ARG2 is rewritten from the goblet to the broken glass before the handler decides whether it can
// act, so a later handler sees the glass even when this one leaves the turn open.
TEST_F(PuzzleTest, PolishRewritesTheGobletAndTheTunnelWordEvenWhenItDeclines)
{
    put(GOBLET, LIMBO);
    put(BROKEN_GLASS, CARRIED);
    verb(POLISH, GOBLET);
    EXPECT_EQ(value[ARG2], BROKEN_GLASS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{POLISHED_IN_VAIN}));

    // Declined: the fallback sees the rewritten value.
    put(BROKEN_GLASS, LIMBO);
    verb(POLISH, GOBLET);
    EXPECT_EQ(value[ARG2], BROKEN_GLASS);
    EXPECT_FALSE(ended());
}

TEST_F(PuzzleTest, StudyTheLetterTheLureOrNothing)
{
    put(LETTER, CARRIED);
    verb(STUDY, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LETTER_STUDIED}));

    put(SILK_LURE, CARRIED);
    // The letter is still carried from above, so a lone STUDY prefers the lure when both are at
    // hand.
    verb(STUDY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LURE_STUDIED}));

    put(SILK_LURE, LIMBO);
    put(LETTER, LIMBO);
    verb(STUDY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_STUDY}));
    // The qualifier is the slot ARG1 itself, not the word number held in it.
    EXPECT_EQ(last_said().qualifier, ARG1);
}

TEST_F(PuzzleTest, KickTheIdolForItsBeadOnce)
{
    put(IDOL, START_PLACE);
    put(AMBER_BEAD, LIMBO);
    // The bead starts unseen and in LIMBO, so its later place can come from the kick alone. SEEN
    // on LAMP_REFILL is what first lets the kick succeed.
    bitmod(FLAG_CLEAR, AMBER_BEAD, SEEN);
    bitmod(FLAG_CLEAR, LAMP_REFILL, SEEN);
    verb(KICK, IDOL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));

    bitmod(FLAG_SET, LAMP_REFILL, SEEN);
    verb(KICK, IDOL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BEAD_KICKED_LOOSE}));
    EXPECT_EQ(location[AMBER_BEAD], START_PLACE);
    verb(KICK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
}
