// The score and the final report, death and resurrection, and the steps of
// the game's phases.
#include "harness.h"

namespace {

// Puts every treasure in the Wardhouse, the two that become treasures in
// play included, and the glow-pearl at the Old Wall where it counts most.
void everything_deposited()
{
    // These flags go on before the loop because the loop picks its objects by TREASURE; set
    // afterwards, the two would be left where they lay.
    bitmod(FLAG_SET, MEDALLION, TREASURE);
    bitmod(FLAG_SET, TELEPORTER, TREASURE);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
        if (bitest(o, TREASURE))
            location[o] = DEPOSIT_PLACE;
    // This must follow the loop, which would move the pearl to DEPOSIT_PLACE. At the Old Wall it
    // scores 14, in the Wardhouse 7, and a full 770 needs the 14.
    location[GLOW_PEARL] = OLD_WALL;
    bitmod(FLAG_SET, GLOW_PEARL, SEEN);
    location[MAP_SCRAP] = DEPOSIT_PLACE;
}

} // namespace

class DeathTest : public GameTest {
protected:
    // p378 works out the figures and leaves them in value[]: SCORE, PENALTY_TOTAL, NET_SCORE,
    // MAX_SCORE and RESULT. The tests read them there, not from what is said.
    void score() { run(p378()); }
};

TEST_F(DeathTest, AFreshGameIsWorthSevenHundredAndSeventy)
{
    new_game(1);
    playing_at(START_PLACE);
    score();
    EXPECT_EQ(value[MAX_SCORE], 770);
    EXPECT_EQ(value[RESULT], 770);
    EXPECT_EQ(value[PENALTY_TOTAL], 0);
    EXPECT_EQ(value[NET_SCORE], value[SCORE]);
}

TEST_F(DeathTest, APerfectGameAndTheBonus)
{
    new_game(1);
    playing_at(START_PLACE);
    everything_deposited();
    value[PHASE] = PH_WON;
    score();
    EXPECT_EQ(value[SCORE], 770);
    // The phase is set by hand, so no win has to be played through. At the top rank there is no
    // next one, hence neither of the points-wanted texts.
    run(p322());
    EXPECT_TRUE(said(RANK_WARDEN));
    EXPECT_FALSE(said(POINTS_TO_NEXT_RANK));
    EXPECT_FALSE(said(ONE_POINT_TO_NEXT_RANK));

    new_game(1);
    playing_at(START_PLACE);
    everything_deposited();
    value[PHASE] = PH_WON;
    value[BONUS_STATE] = BONUS_EARNED;
    // p322 does its own scoring, so score() is not called first. BONUS_EARNED adds 7 to the full
    // 770, which gives 777 and the higher rank.
    run(p322());
    EXPECT_EQ(value[SCORE], 777);
    EXPECT_TRUE(said(REPORT_BEYOND_PERFECT));
    EXPECT_TRUE(said(RANK_WARDEN_OF_ZAMROK));
    EXPECT_FALSE(said(POINTS_TO_NEXT_RANK));
    EXPECT_TRUE(quitting);
    EXPECT_TRUE(ended());
}

TEST_F(DeathTest, TheReportsFiguresAndTheNextRank)
{
    new_game(1);
    playing_at(START_PLACE);
    value[TURNS] = 42;
    value[DEATHS] = 2;
    value[PENALTY] = 5;
    run(p322());
    // Score, penalty, net score, maximum, turns, the rank, the next rank.
    const std::vector<int> said_first = {REPORT_SCORE, REPORT_PENALTY, REPORT_NET_SCORE, REPORT_MAXIMUM,
                                         REPORT_TURNS, BLANK_LINE};
    // A fatal check, because the loop below indexes saids by the length of said_first and must not
    // run past its end.
    ASSERT_GE(saids.size(), said_first.size());
    for (size_t i = 0; i < said_first.size(); ++i)
        EXPECT_EQ(saids[i].refno, said_first[i]) << i;
    // The indices follow said_first: 1 is the penalty line, 4 the turns line. The qualifier is the
    // number of the variable to report, not its value, so PENALTY_TOTAL is expected here and the
    // 25 is checked in value[]. That 25 is the 5 in PENALTY plus 20 for the two deaths.
    EXPECT_EQ(saids[1].flags, SAY_NAMING);
    EXPECT_EQ(saids[1].qualifier, PENALTY_TOTAL);
    EXPECT_EQ(value[PENALTY_TOTAL], 25);
    EXPECT_EQ(saids[4].qualifier, TURNS);
    EXPECT_TRUE(said(RANK_NOVICE));
    // Penalties above the score: the net score is 0, and the points wanted
    // count the difference as well.
    EXPECT_EQ(value[NET_SCORE], 0);
    // The next rank stands at 50. NET_SCORE stops at 0, but RESULT is worked from the difference
    // before that: a score of 10 would give 10 - 25 = -15 and so 65 points wanted.
    EXPECT_EQ(value[RESULT], 50 - (value[SCORE] - 25));
    EXPECT_GT(value[RESULT], 50);
    EXPECT_EQ(saids.back().refno, BLANK_LINE);
}

TEST_F(DeathTest, AWaivedPenaltyLeavesTheScoreAlone)
{
    new_game(1);
    playing_at(START_PLACE);
    value[DEATHS] = 3;
    value[PENALTY] = 30;
    // Three deaths and a penalty of 30 would both count otherwise. Waived, the total is 0 and the
    // penalty line drops out of the report altogether.
    value[BONUS_STATE] = BONUS_PENALTIES_WAIVED;
    run(p322());
    EXPECT_EQ(value[PENALTY_TOTAL], 0);
    EXPECT_EQ(value[NET_SCORE], value[SCORE]);
    EXPECT_FALSE(said(REPORT_PENALTY));
}

TEST_F(DeathTest, WhatSomeTreasuresAreWorth)
{
    const struct {
        const char* name;
        int object, place, state, points;
    } rows[] = {
        {"the homing stone deposited whole", HOMING_STONE, DEPOSIT_PLACE, 0, 14},
        {"the homing stone deposited after its fall", HOMING_STONE, DEPOSIT_PLACE, 2, 9},
        {"the glow-pearl in the Wardhouse", GLOW_PEARL, DEPOSIT_PLACE, 0, 7},
        {"the glow-pearl at the Old Wall", GLOW_PEARL, OLD_WALL, 0, 14},
    };
    for (const auto& r : rows) {
        // A bare world keeps other objects from adding points, so SCORE is the row's object alone.
        // The two extra treasure flags are the same for each row and cannot account for a
        // difference between rows.
        bare_world(1);
        bitmod(FLAG_SET, r.object, TREASURE);
        bitmod(FLAG_SET, r.object, SEEN);
        location[r.object] = r.place;
        value[r.object] = r.state;
        bitmod(FLAG_SET, MEDALLION, TREASURE);
        bitmod(FLAG_SET, TELEPORTER, TREASURE);
        score();
        EXPECT_EQ(value[SCORE], r.points) << r.name;
    }
}

TEST_F(DeathTest, DeathAsksWhetherToGoOn)
{
    new_game(1);
    playing_at(CHAMBER);
    value[CIRCLET] = 7;
    // p154 counts the death, puts the circlet back to WEARABLE_HELD and ends the turn with the
    // question open. The answer is p718's business, on the next command.
    run(p154());
    EXPECT_EQ(said_refnos(), (std::vector<int>{BLANK_LINE, ASK_RESURRECTION}));
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    EXPECT_EQ(value[DEATHS], 1);
    EXPECT_EQ(value[CIRCLET], WEARABLE_HELD);
    // Stamina is checked as a range, both ends included, so the test does not hang on one exact
    // figure.
    EXPECT_GE(value[STAMINA], 600);
    EXPECT_LE(value[STAMINA], 700);
    EXPECT_TRUE(ended());
}

TEST_F(DeathTest, TheFourthDeathStillAsksButAYesEndsTheGame)
{
    new_game(1);
    playing_at(CHAMBER);
    // With three deaths behind it, p154 makes this the fourth and asks as usual. The limit shows
    // in p718: the YES gets its RESURRECTED text, then the report, and the game quits.
    value[DEATHS] = 3;
    run(p154());
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    command(YES);
    run(p718());
    EXPECT_TRUE(said(RESURRECTED));
    EXPECT_TRUE(said(REPORT_SCORE));
    EXPECT_TRUE(quitting);
}

TEST_F(DeathTest, DeathsFromTheClosingOnEndTheGame)
{
    new_game(1);
    playing_at(CHAMBER);
    value[PHASE] = PH_CLOSING;
    run(p154());
    EXPECT_TRUE(said(NO_SECOND_CHANCE_NOW));
    EXPECT_EQ(value[DEATHS], 1);
    EXPECT_TRUE(quitting);

    // Each phase gets a fresh game, since this case too ends with quitting true and the last one
    // expects it false. In the final phase the death is not even counted: DEATHS stays 2 and the
    // report comes without the refusal.
    new_game(1);
    playing_at(CHAMBER);
    value[PHASE] = PH_FINAL;
    value[DEATHS] = 2;
    run(p154());
    EXPECT_FALSE(said(NO_SECOND_CHANCE_NOW));
    EXPECT_EQ(value[DEATHS], 2);
    EXPECT_TRUE(said(REPORT_SCORE));
    EXPECT_NE(value[QUESTION], Q_RESURRECT);
    EXPECT_TRUE(quitting);

    // In the deposited phase there is still a way back.
    new_game(1);
    playing_at(CHAMBER);
    value[PHASE] = PH_DEPOSITED;
    run(p154());
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    EXPECT_FALSE(quitting);
}

TEST_F(DeathTest, TheResurrectedStartOverAtTheWardhouse)
{
    new_game(1);
    playing_at(LIMBO);
    // The question is opened by hand, so p718 is tested without going through p154.
    value[QUESTION] = Q_RESURRECT;
    value[DEATHS] = 1;
    for (int o : {ORB, WARDING_RING, SPEAR, LAMP})
        put(o, CARRIED);
    bitmod(FLAG_SET, WARDING_RING, WEARABLE);
    value[WARDING_RING] = WEARABLE_WORN;
    value[LAMP] = LAMP_LIT;
    // Power is left in the lamp because a spent one may be lost instead of going to START_PLACE,
    // as the next test shows.
    value[LAMP_POWER] = 100;
    // An empty reply counts as a yes.
    empty_reply();
    run(p718());
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_EQ(location[ORB], LIMBO);
    EXPECT_EQ(location[WARDING_RING], START_PLACE);
    EXPECT_EQ(value[WARDING_RING], WEARABLE_HELD);
    EXPECT_EQ(location[SPEAR], START_PLACE);
    EXPECT_EQ(location[LAMP], START_PLACE);
    EXPECT_EQ(value[LAMP], LAMP_DARK);
    // The walker wakes in DEPOSIT_PLACE while the belongings lie at START_PLACE. THERE is cleared,
    // so the place before the death is not kept as the one come from, and LOAD is 0 because
    // nothing is carried any more.
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(value[THERE], 0);
    EXPECT_TRUE(bitest(STATUS, MOVED));
    EXPECT_EQ(value[LOAD], 0);
}

TEST_F(DeathTest, ASpentLanternStaysLostUnlessTallowCanBeHad)
{
    // The lamp comes back only if both conditions hold. The first row fails on the refill's state,
    // the second on the calm of the place where the refill lies, and the third meets both.
    const struct {
        int refill_state;
        int refill_place_calm;
        int lamp_goes;
    } rows[] = {{3, 1, LIMBO}, {1, 0, LIMBO}, {1, 1, START_PLACE}};
    for (const auto& r : rows) {
        new_game(1);
        playing_at(CHAMBER);
        value[QUESTION] = Q_RESURRECT;
        put(LAMP, CARRIED);
        value[LAMP_POWER] = 0;
        put(LAMP_REFILL, ARCHIVE);
        value[LAMP_REFILL] = r.refill_state;
        bitmod(r.refill_place_calm ? FLAG_SET : FLAG_CLEAR, ARCHIVE, CALM);
        command(YES);
        run(p718());
        EXPECT_EQ(location[LAMP], r.lamp_goes) << r.refill_state << " " << r.refill_place_calm;
    }
}

TEST_F(DeathTest, OtherRepliesToTheResurrectionQuestion)
{
    new_game(1);
    playing_at(LIMBO);
    value[QUESTION] = Q_RESURRECT;
    command(TAKE);
    run(p718());
    // A reply that is no answer leaves QUESTION standing, so the NO below is still taken as the
    // answer without asking afresh.
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_AN_ANSWER, ASK_RESURRECTION_AGAIN}));
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);

    command(NO);
    run(p718());
    EXPECT_TRUE(said(REPORT_SCORE));
    EXPECT_TRUE(quitting);
}

TEST_F(DeathTest, TheDepositIsReadyOnlyWithEveryTreasureIn)
{
    new_game(1);
    playing_at(DEPOSIT_PLACE);
    everything_deposited();
    // This comes after everything_deposited(), which may have put the ring in the Wardhouse. A
    // ring in hand and the pearl at the Old Wall do not keep the deposit from being ready.
    put(WARDING_RING, CARRIED);
    bitmod(FLAG_SET, SPANGLE, SEEN);
    // With 1 p410 just reports readiness in RESULT and leaves the phase alone; with 0 it also
    // moves the game to PH_DEPOSITED.
    run(p410(num(1)));
    EXPECT_EQ(value[RESULT], 4);
    EXPECT_EQ(value[PHASE], PH_PLAY);

    run(p410(num(0)));
    EXPECT_EQ(value[PHASE], PH_DEPOSITED);

    // In the closing it is ready again, and the phase goes back.
    value[PHASE] = PH_CLOSING;
    run(p410(num(0)));
    EXPECT_EQ(value[PHASE], PH_DEPOSITED);

    // The spangle not yet found: ready but for it.
    value[PHASE] = PH_PLAY;
    put(SPANGLE, DRIFT);
    bitmod(FLAG_CLEAR, SPANGLE, SEEN);
    run(p410(num(0)));
    EXPECT_EQ(value[RESULT], -1);
    EXPECT_EQ(value[PHASE], PH_PLAY);
    // The pearl and the ring, both outside the Wardhouse, must still be treasures after p410 has
    // run.
    EXPECT_TRUE(bitest(GLOW_PEARL, TREASURE));
    EXPECT_TRUE(bitest(WARDING_RING, TREASURE));

    // One treasure left out: not ready.
    bitmod(FLAG_SET, SPANGLE, SEEN);
    // The spangle still lies in the Drift but has now been seen, so it is a treasure left out like
    // any other: RESULT is 0, not the -1 of an unfound spangle.
    run(p410(num(1)));
    EXPECT_EQ(value[RESULT], 0);
}

TEST_F(DeathTest, TheClosingSendsTheMurklingsAway)
{
    new_game(1);
    playing_at(CHAMBER);
    value[PHASE] = PH_DEPOSITED;
    put(BAND, CHAMBER);
    value[BAND] = 4;
    // p149 takes the game from PH_DEPOSITED to PH_CLOSING, sends the band off and sets the timer
    // to 30. The turn goes on afterwards, unlike with p148 below.
    run(p149());
    EXPECT_FALSE(ended());
    EXPECT_EQ(said_refnos(), (std::vector<int>{THE_MOUNTAIN_CLOSES, MURKLINGS_FLEE}));
    EXPECT_EQ(saids[1].qualifier, BAND);
    EXPECT_EQ(saids[1].flags, SAY_NAMING);
    EXPECT_EQ(location[BAND], OFFSTAGE);
    EXPECT_EQ(value[PHASE], PH_CLOSING);
    EXPECT_EQ(value[EVENT_TIMER], 30);
}

TEST_F(DeathTest, TheFinalStageAndTheWin)
{
    new_game(1);
    playing_at(CHAMBER);
    value[PHASE] = PH_CLOSING;
    put(ORB, CARRIED);
    run(p148());
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[PHASE], PH_FINAL);
    EXPECT_EQ(value[HERE], FINAL_PLACE);
    // What the walker carried stays behind in the place they were taken from, so the orb is in the
    // Chamber and not in FINAL_PLACE.
    EXPECT_EQ(location[ORB], CHAMBER);
    EXPECT_EQ(value[EVENT_TIMER], 999);

    new_game(1);
    playing_at(MOOR_GATE);
    // p224 sets PH_WON itself and leaves Q_WON open for the next reply. The 1 handed to it turns
    // up as the qualifier of the winning text.
    run(p224(num(1)));
    EXPECT_EQ(said_refnos(), (std::vector<int>{THE_GAME_IS_WON, ASK_GO_ON}));
    EXPECT_EQ(saids[0].qualifier, 1);
    EXPECT_EQ(value[QUESTION], Q_WON);
    EXPECT_EQ(value[PHASE], PH_WON);
}
