// The motion words where the place has no such way, GO, BACK, WAY and FIND.
#include "verb_test.h"

#include <functional>

namespace {

// Puts the player at a plain place, gives one movement command, and reads back the replies, the
// random draws and the places that result. A command goes in either through verb(), or through
// command() followed by run(call_handler()) when the test picks the handler itself. The checks
// then read said_refnos() for the texts, the qualifier for what a text names, draw_count() for the
// randomness used and ended() for whether the turn is over. World state lives in shared tables, so
// loops that reuse a place set its flags again for each case.
class MovementTest : public VerbTest {
protected:
    // A place with no handler of its own and no flags that change the reply.
    static constexpr int PLAIN_PLACE = LEDGE;
    void SetUp() override
    {
        VerbTest::SetUp();
        playing_at(PLAIN_PLACE);
        // These flags alter the replies tested below, so they start cleared and a test that wants
        // one sets it, as the shifting sand case does with SHIFTING.
        for (int flag : {NO_BACK, CALM, SHIFTING, DEAD_END})
            bitmod(FLAG_CLEAR, PLAIN_PLACE, flag);
    }
    // Seeds the generator so that the next irand(100) gives a result that
    // fits, as a replay's turn seed would.
    void next_draw_fits(const std::function<bool(int)>& fits)
    {
        // The search has no upper bound, so fits must accept some value that irand(100) can give.
        for (int seed = 1;; ++seed) {
            rseed = seed;
            if (fits(irand(100))) {
                // The trial draw has used up the seed, so it is put back; the code under test then
                // makes the very draw that fitted.
                rseed = seed;
                // Trial draws must not count, since callers go on to expect a draw_count() of 1.
                forget();
                return;
            }
        }
    }
    // CALM is cleared at PLAIN_PLACE alone. A test that goes elsewhere has to set that place's
    // flag itself.
    void dark()
    {
        bitmod(FLAG_CLEAR, STATUS, LIGHT);
        bitmod(FLAG_CLEAR, PLAIN_PLACE, CALM);
    }
};

} // namespace

TEST_F(MovementTest, ACompassWordWithNoExitNamesTheDirection)
{
    verb(DIR3);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY}));
    // The qualifier is the variable QUESTION_TEXT, not the direction, so the direction has to be
    // read from that variable. UP and DOWN style replies further down carry the word itself
    // instead.
    EXPECT_EQ(last_said().qualifier, QUESTION_TEXT);
    EXPECT_EQ(value[QUESTION_TEXT], DIR3);
    EXPECT_EQ(typeword(QUESTION_TEXT), -1);
    EXPECT_TRUE(ended());
    // GO with the compass word gets the same answer, naming the direction.
    command(GO, DIR5);
    run(call_handler(GO));
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY}));
    EXPECT_EQ(value[QUESTION_TEXT], DIR5);
    // Answering for the direction leaves the typed verb in place: ARG1 is still GO, not DIR5.
    EXPECT_EQ(value[ARG1], GO);
}

TEST_F(MovementTest, ACompassWordWithAStraySecondWordDropsTheLine)
{
    input_lines({"north lamp, look"});
    // Capturing keeps whatever is printed while the line is read out of the test's own output; the
    // text itself is not checked.
    testing::internal::CaptureStdout();
    run(p6());
    testing::internal::GetCapturedStdout();
    // The direction ends its sentence: north is a command of its own.
    EXPECT_EQ(value[ARG1], DIR1);
    // Reading the line leaves north on its own, so the pair of direction and object has to be set
    // by hand to reach this reply.
    command(DIR1, LAMP);
    run(call_handler(DIR1));
    EXPECT_EQ(said_refnos(), (std::vector<int>{PART_OF_SCENERY}));
    EXPECT_TRUE(test("needcmd"));
}

TEST_F(MovementTest, TheRepliesOfPlacesThatCallForTheirOwn)
{
    struct Case {
        const char* what;
        int place;
        int word;
        int text;
    } cases[] = {
        {"the Honeycomb", HONEYCOMB_CELL_2, DIR1, NO_WAY_THROUGH_COMB},
        {"the Cliff Steps, north", CLIFF_STEP_1, DIR1, STEP_INTO_AIR},
        {"the Cliff Steps, east", CLIFF_STEP_1, DIR3, NO_WAY_THAT_WAY},
        {"the Cliff Steps, west", CLIFF_STEP_9, DIR7, NO_WAY_THAT_WAY},
        {"the Cliff Steps, southwest", CLIFF_STEP_9, DIR6, STEP_INTO_AIR},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        // Either flag could replace the reply that belongs to the place; the dead end case below
        // shows DEAD_END doing so in the same Honeycomb cell.
        bitmod(FLAG_CLEAR, c.place, DEAD_END);
        bitmod(FLAG_CLEAR, c.place, SHIFTING);
        verb(c.word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.what;
    }
    // A dead end of the Honeycomb answers as anywhere else.
    playing_at(HONEYCOMB_CELL_2);
    bitmod(FLAG_SET, HONEYCOMB_CELL_2, DEAD_END);
    verb(DIR1);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY}));
    // Shifting sand.
    playing_at(PLAIN_PLACE);
    bitmod(FLAG_SET, PLAIN_PLACE, SHIFTING);
    verb(DIR2);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAND_SHIFTS}));
    EXPECT_EQ(last_said().qualifier, QUESTION_TEXT);
}

TEST_F(MovementTest, InTheDarkOneDrawEveryTimeAndAFallOneTimeInFour)
{
    dark();
    // The fall takes draws 0 to 24, which is 25 in 100. A draw of 25 or more therefore gives the
    // plain reply in the dark.
    next_draw_fits([](int r) { return r >= 25; });
    verb(DIR1);
    ASSERT_EQ(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 100);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_FOUND_IN_DARK}));

    // Away from a calm place the fall kills.
    next_draw_fits([](int r) { return r < 25; });
    verb(DIR1);
    // The first draw is the fall's; the death draws its own after it.
    ASSERT_GE(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 100);
    // A fatal check, because saids[0] is read next and must exist.
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, FALL_IN_THE_DARK);
    // Qualifier 1 goes with the fall that kills; the calm place's warning uses the same text with
    // qualifier 0.
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_FALSE(said(NO_WAY_FOUND_IN_DARK));
    EXPECT_TRUE(ended());
}

TEST_F(MovementTest, NoFallAtACalmPlaceAtTheTroughRoomOrInTheFinalStage)
{
    struct Case {
        const char* what;
        // CALM is off for the trough room and the final stage, so what spares the player there is
        // the room or the phase, not the flag.
        int place;
        bool calm;
        int phase;
        std::vector<int> texts;
        int qualifier; // of the first text
    } cases[] = {
        {"calm: a warning", PLAIN_PLACE, true, PH_PLAY, {FALL_IN_THE_DARK, NO_WAY_FOUND_IN_DARK}, 0},
        {"the trough room", TROUGH_ROOM, false, PH_PLAY, {NO_WAY_FOUND_IN_DARK}, QUESTION_TEXT},
        {"the final stage", PLAIN_PLACE, false, PH_FINAL, {NO_WAY_FOUND_IN_DARK}, QUESTION_TEXT},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        value[PHASE] = c.phase;
        bitmod(FLAG_CLEAR, STATUS, LIGHT);
        bitmod(c.calm ? FLAG_SET : FLAG_CLEAR, c.place, CALM);
        // A draw below 25 would be a deadly fall at an ordinary dark place, so a missing exemption
        // shows up here.
        next_draw_fits([](int r) { return r < 25; });
        verb(DIR4);
        // The draw is made all the same.
        EXPECT_EQ(draw_count(), 1) << c.what;
        EXPECT_EQ(said_refnos(), c.texts) << c.what;
        EXPECT_EQ(saids[0].qualifier, c.qualifier) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
}

TEST_F(MovementTest, UpAndDownNameTheirWordWhateverTheLight)
{
    for (int word : {DIR9, DIR10}) {
        bitmod(FLAG_CLEAR, STATUS, LIGHT);
        verb(word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY})) << word;
        EXPECT_EQ(last_said().qualifier, word);
        // With the light off, a compass word would have made a draw; none here shows that these
        // two words skip the dark's chance of a fall.
        EXPECT_EQ(draw_count(), 0);
        // CLIMB as second word changes nothing, while an object such as LAMP turns the reply into
        // PART_OF_SCENERY.
        command(word, CLIMB);
        run(call_handler(word));
        EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY})) << word;
        command(word, LAMP);
        run(call_handler(word));
        EXPECT_EQ(said_refnos(), (std::vector<int>{PART_OF_SCENERY})) << word;
    }
    // GO DIR9 reaches DIR9's handler.
    command(GO, DIR9);
    run(call_handler(GO));
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THAT_WAY}));
    EXPECT_EQ(last_said().qualifier, DIR9);
}

TEST_F(MovementTest, GoWithoutAWayWord)
{
    verb(GO);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GO_WHERE}));
    EXPECT_EQ(last_said().qualifier, ARG1);
    // The place the player is already in and a different place get different replies, and so do an
    // object that is absent and one that is present.
    verb(GO, PLAIN_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_IS_YOURS_TO_FIND}));
    verb(GO, START_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_THERE}));
    verb(GO, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_OF_THE_KIND}));
    put(HERMIT, PLAIN_PLACE);
    verb(GO, HERMIT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{RIGHT_BESIDE_YOU}));
    // The band not here: the catch-all reply.
    verb(GO, BAND);
    // The exact catch-all text is left open; what counts is that an absent band is not said to be
    // beside the player and that the turn ends.
    EXPECT_FALSE(said(RIGHT_BESIDE_YOU));
    EXPECT_TRUE(ended());
}

TEST_F(MovementTest, BackReturnsToThePlaceBeforeUnlessEitherForbidsIt)
{
    let_ref(THERE, START_PLACE);
    verb(BACK);
    EXPECT_EQ(value[HERE], START_PLACE);
    // BACK exchanges the two places: HERE becomes START_PLACE and THERE becomes PLAIN_PLACE, which
    // is what lets a second BACK undo the first.
    EXPECT_EQ(value[THERE], PLAIN_PLACE);
    EXPECT_TRUE(saids.empty());
    EXPECT_TRUE(ended());
    // A second BACK returns again.
    verb(BACK);
    EXPECT_EQ(value[HERE], PLAIN_PLACE);

    struct Case {
        const char* what;
        int there;
        int no_back; // the place given NO_BACK, or 0
    } cases[] = {
        {"no place before", 0, 0},
        {"here forbids it", START_PLACE, PLAIN_PLACE},
        {"there forbids it", START_PLACE, START_PLACE},
    };
    for (const Case& c : cases) {
        playing_at(PLAIN_PLACE);
        // Both flags are cleared for each case, or the NO_BACK set on PLAIN_PLACE by the second
        // case would still forbid the way in the third and hide what is tested.
        bitmod(FLAG_CLEAR, PLAIN_PLACE, NO_BACK);
        bitmod(FLAG_CLEAR, START_PLACE, NO_BACK);
        // Zero means no place gets the flag; that case relies on THERE being 0.
        if (c.no_back)
            bitmod(FLAG_SET, c.no_back, NO_BACK);
        let_ref(THERE, c.there);
        verb(BACK);
        EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WAY_BACK})) << c.what;
        EXPECT_EQ(last_said().qualifier, 0) << c.what;
        EXPECT_EQ(value[HERE], PLAIN_PLACE) << c.what;
    }
}

TEST_F(MovementTest, WayAndFind)
{
    verb(WAY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_IS_YOURS_TO_FIND}));
    playing_at(CROSSING);
    verb(WAY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_INTO_MOUNTAIN}));

    // FIND WAY on the moor before the gatehall is seen.
    bitmod(FLAG_SET, CROSSING, CALM);
    bitmod(FLAG_CLEAR, GATEHALL, VISITED);
    verb(FIND, WAY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_INTO_MOUNTAIN}));
    // Only the VISITED flag of the gatehall changes between the two commands, so it alone turns
    // the hint into the general reply.
    bitmod(FLAG_SET, GATEHALL, VISITED);
    verb(FIND, WAY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAY_IS_YOURS_TO_FIND}));

    // The same lamp is tried carried, lying here and in LIMBO, since the reply depends on where
    // the object is.
    put(LAMP, CARRIED);
    verb(FIND, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FOUND_ALREADY}));
    put(LAMP, CROSSING);
    verb(FIND, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{RIGHT_IN_FRONT}));
    put(LAMP, LIMBO);
    verb(FIND, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FIND_IT_YOURSELF}));
    verb(FIND, CROSSING);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_THERE}));
    verb(FIND, START_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FIND_IT_YOURSELF}));
    verb(FIND, PLEASE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PART_OF_SCENERY}));
    playing_at(HENGE);
    verb(FIND, STANDING_STONES);
    EXPECT_EQ(said_refnos(), (std::vector<int>{STONES_ALL_ROUND}));
    // FIND alone declines.
    verb(FIND);
    // The turn stays open after a lone FIND, unlike the lone GO above, which gets a reply of its
    // own.
    EXPECT_FALSE(ended());
}
