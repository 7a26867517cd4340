// The places of the game's end: the Brink's win, the Overlook's count and
// its way home, the Last Camp's line, and the place of chance with its two
// draws.
#include <vector>

#include "place_test.h"

namespace {

using FinalPlaces = PlaceTest;

TEST_F(FinalPlaces, TheBrinkWinsByALeapOrADropAndLeadsBackUp)
{
    for (const auto& [a1, a2] : {std::pair{FALL_WORD, NO_WORD}, std::pair{DROP, NO_WORD}, std::pair{DROP, DIR10},
                                 std::pair{FALL_WORD, OFF}, std::pair{GO, FALL_WORD}}) {
        playing_at(BRINK);
        value[PHASE] = PH_START_AGAIN;
        command(a1, a2);
        run(call_handler(BRINK));
        EXPECT_EQ(value[PHASE], PH_WON) << a1 << " " << a2;
        ASSERT_FALSE(saids.empty());
        EXPECT_EQ(saids[0].qualifier, 0); // the win told as from the Brink
        EXPECT_EQ(value[QUESTION], Q_WON);
        EXPECT_TRUE(ended());
    }
    // Dropping a thing is only a drop.
    put(ROPE, CARRIED);
    playing_at(BRINK);
    value[PHASE] = PH_START_AGAIN;
    command(DROP, ROPE);
    run(call_handler(BRINK));
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[PHASE], PH_START_AGAIN);
    // Up goes back to the gate before any win.
    at(BRINK, GO, DIR9);
    EXPECT_EQ(said_refnos(), std::vector<int>{BACK_UP_TO_THE_GATE});
    EXPECT_EQ(value[HERE], MOOR_GATE);
}

TEST_F(FinalPlaces, TheOverlookCountsToThreeAndOnlyTheOldWordsLeadHome)
{
    for (const int expected : {1, 2, 3, 3}) {
        at(OVERLOOK_PLACE, LOOK);
        EXPECT_EQ(value[OVERLOOK_PLACE], expected);
        EXPECT_TRUE(bitest(OVERLOOK_2, VISITED));
    }
    struct Case {
        int arg1, arg2, text;
    };
    const Case cases[] = {
        {DIR3, NO_WORD, NO_WAY_OFF_THE_OVERLOOK}, {GO, WALLS, NO_WAY_OFF_THE_OVERLOOK},
        {BACK, NO_WORD, NO_CLIMBING_BACK},         {GO, CLIFF_FOOT, NO_CLIMBING_BACK},
        {SWIM, NO_WORD, NO_SWIMMING},              {DOWNSTREAM, NO_WORD, DOWNSTREAM_IS_A_DROP},
        {TAKE, CAMPFIRE, FIRE_TOO_HOT},
    };
    for (const Case& c : cases) {
        at(OVERLOOK_PLACE, c.arg1, c.arg2);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.arg1;
        EXPECT_EQ(value[HERE], OVERLOOK_PLACE);
    }
    at(OVERLOOK_PLACE, SAY, MURROWEN); // made one word
    EXPECT_EQ(said_refnos(), std::vector<int>{HOME_TO_THE_WARDHOUSE});
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
}

TEST_F(FinalPlaces, TheLineFromTheCampAndBack)
{
    struct Case {
        int place, word, lands;
    };
    const Case cases[] = {
        {FINAL_PLACE, DIR6, HERMITS_FIRE}, {HERMITS_FIRE, DIR2, FINAL_PLACE},
        {LAST_CAMP_3, DIR6, HERMITS_FIRE}, {LAST_CAMP_3, CRACK, LAST_CAMP_4},
        {LAST_CAMP_4, DIR6, LAST_CAMP_3},  {LAST_CAMP_4, DIR9, CHANCE_MAZE},
        {LAST_CAMP_4, DIR1, CHANCE_MAZE},
    };
    for (const Case& c : cases) {
        at(c.place, c.word);
        EXPECT_EQ(value[HERE], c.lands) << c.place << " " << c.word;
    }
    // Once the far end has been seen, the way from the fire leads on.
    bitmod(FLAG_SET, LAST_CAMP_4, VISITED);
    at(HERMITS_FIRE, DIR2);
    EXPECT_EQ(value[HERE], LAST_CAMP_3);
    at(HERMITS_FIRE, CLIMB, DESCENT);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_DOWN_THE_DESCENT});
    // The cleft's crack, looked at, is the way on it is, not a blind end.
    at(LAST_CAMP_3, LOOK, CRACK);
    EXPECT_EQ(said_refnos(), std::vector<int>{WAYS_ARE_TOLD});
    for (const int place : {FINAL_PLACE, HERMITS_FIRE, LAST_CAMP_3}) {
        at(place, FINAL_PLACE);
        EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE}) << place;
        // A look at the camp is a lone look, for LOOK's own handler.
        at(place, LOOK, FINAL_PLACE);
        EXPECT_FALSE(ended()) << place;
        EXPECT_EQ(value[STATUS], 1) << place;
    }
}

TEST_F(FinalPlaces, WrongWaysAtTheEndStirTheHermit)
{
    put(HERMIT, HERMITS_FIRE);
    at(LAST_CAMP_4, DIR3);
    EXPECT_EQ(said_refnos(), std::vector<int>{HERMIT_GRUMBLES});
    EXPECT_TRUE(ended());
    EXPECT_TRUE(bitest(HERMIT, EVENT_MARK));
}

TEST_F(FinalPlaces, ThePlaceOfChanceDrawsASecondNumberOnlyWhenTheFirstFails)
{
    struct Case {
        std::vector<DrawRange> draws;
        int lands; // 0: the hermit is stirred
    };
    const Case cases[] = {
        {{{100, 0, 24}}, LAST_CAMP_4},
        {{{100, 25, 99}, {100, 0, 39}}, CHANCE_MAZE},
        {{{100, 25, 99}, {100, 40, 99}}, 0},
    };
    put(HERMIT, LIMBO);
    for (const Case& c : cases) {
        playing_at(CHANCE_MAZE);
        command(DIR5);
        rseed = c.draws.size() == 1 ? seed_in({c.draws[0]}) : seed_in({c.draws[0], c.draws[1]});
        run(call_handler(CHANCE_MAZE));
        EXPECT_EQ(draw_count(), static_cast<int>(c.draws.size())) << c.lands;
        EXPECT_TRUE(ended());
        if (c.lands) {
            EXPECT_EQ(value[HERE], c.lands) << c.lands;
            EXPECT_TRUE(saids.empty());
        } else {
            EXPECT_EQ(said_refnos(), std::vector<int>{HERMIT_GRUMBLES});
            EXPECT_EQ(value[HERE], CHANCE_MAZE);
        }
    }
    at(CHANCE_MAZE, TAKE, ROPE);
    EXPECT_EQ(draw_count(), 0);
    EXPECT_FALSE(ended());
}

TEST_F(FinalPlaces, TheMurklingsAtTheCampAnswerAndKillWhenTasted)
{
    at(FINAL_PLACE, LOOK, BAND); // before the look block
    EXPECT_EQ(said_refnos(), std::vector<int>{MURKLINGS_AT_THE_CAMP});
    at(FINAL_PLACE, TASTE, BAND);
    EXPECT_TRUE(said(MURKLINGS_BITE_BACK));
    EXPECT_TRUE(ended());
}

} // namespace
