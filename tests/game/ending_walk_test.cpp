// Whole turns through the end of a winning game: the last treasures laid in
// the Wardhouse, the mountain closing round the walker, the Lastcamp and the
// hermit, the dream again with its seventeen words, the turned-about moor to
// the Moorgate, the leap, and the final report with the full score. Typed
// lines read by REPEAT, through the parser, the dispatch and the handlers.
#include <string>
#include <vector>

#include "said_variant.h"
#include "verb_test.h"

namespace {

// What the walker brings home last, from the pump rooms.
constexpr int LAST_BROUGHT[] = {JADE_KEY, HARP};

// Treasures whose state, once brought home, is not what their first take
// leaves: the coffer opened with the keys, the medallion polished by the
// Wardhouse, the skystone taken only while it is idle, the glow-pearl gone
// dull in the hand.
struct HomeState {
    int treasure;
    int state;
};
constexpr HomeState HOME_STATES[] = {
    {COFFER, COFFER_OPEN},
    {MEDALLION, MEDALLION_POLISHED},
    {TELEPORTER, TELEPORTER_IDLE},
    {GLOW_PEARL, PEARL_DULL},
};

// The score of a winning game with nothing lost: every treasure at 14, the
// map scrap's point, all the exploring, every phase, the book of riddles'
// bonus, and the amber bead once seen (its other three points want it in
// the Wardhouse, and the second start takes it into the dream).
constexpr int TREASURE_POINTS = 41 * 14;
constexpr int FULL_SCORE = TREASURE_POINTS + 1 + 99 + 6 * 16 + 7 + 3;

class EndingWalk : public VerbTurnTest {
protected:
    // The world as a winning walker has it, back at the Wardhouse with the
    // last two treasures: everything else laid there, each as its first take
    // left it; the glow-pearl laid at the Old Wall, where it is worth the
    // most; the moonstone called home from the river hag by its four words
    // and carried back; the bead and the map scrap brought home; the book of
    // riddles answered honestly. The toad is gone and the murklings are out
    // of the way, as after the creatures of a long game.
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        // The treasures of a new world, and the two that become treasures
        // in play.
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (bitest(o, TREASURE))
                treasures.push_back(o);
        treasures.push_back(TELEPORTER);
        treasures.push_back(MEDALLION);
        ASSERT_EQ(treasures.size(), 41U);
        for (int t : treasures) {
            put(t, DEPOSIT_PLACE);
            bitmod(FLAG_SET, t, SEEN);
            if (bitest(t, UNTOUCHED)) {
                bitmod(FLAG_CLEAR, t, UNTOUCHED);
                value[t] = 1;
            }
        }
        for (const HomeState& h : HOME_STATES)
            value[h.treasure] = h.state;
        bitmod(FLAG_SET, TELEPORTER, TREASURE);
        bitmod(FLAG_SET, MEDALLION, TREASURE);
        put(GLOW_PEARL, OLD_WALL);
        bitmod(FLAG_SET, HAG, EVENT_MARK);
        for (int o : {AMBER_BEAD, MAP_SCRAP}) {
            put(o, DEPOSIT_PLACE);
            bitmod(FLAG_SET, o, SEEN);
        }
        value[RIDDLE_BOOK] = RIDDLE_BOOK_SILENT;
        value[BONUS_STATE] = BONUS_EARNED;
        bitmod(FLAG_SET, ROPEWALK_20, VISITED);
        put(TOAD, LIMBO);
        put(BAND, OFFSTAGE);

        for (int t : LAST_BROUGHT)
            put(t, CARRIED);
        put(LAMP, CARRIED);
        value[LAMP] = LAMP_LIT;
        value[LAMP_POWER] = 100;
        value[TELEPORT_TEXT] = WHISKED_AWAY;
        playing_at(DEPOSIT_PLACE);
    }

    std::vector<int> treasures;

    // Each line, and where it leaves the walker.
    void walk(const std::vector<std::pair<std::string, int>>& lines)
    {
        for (const auto& [line, place] : lines)
            ASSERT_EQ(go(line), place) << line;
    }

    // From the last deposit to the Moorgate, the phase checked at each step.
    void to_the_moorgate()
    {
        // The readiness test runs first on every command in the Wardhouse:
        // the last drop makes the hold complete, the next command sees it.
        walk({{"drop key", DEPOSIT_PLACE}, {"drop harp", DEPOSIT_PLACE}});
        EXPECT_EQ(value[PHASE], PH_PLAY);
        walk({{"look", DEPOSIT_PLACE}});
        EXPECT_EQ(value[PHASE], PH_DEPOSITED);

        // Into the mountain by the old word, to the passage above the Toad
        // Hall: the first command there begins the closing.
        walk({{"murrowen", COLONNADE}, {"south", SINKHOLE_PASSAGE}});
        EXPECT_EQ(value[PHASE], PH_DEPOSITED);
        walk({{"north", COLONNADE}});
        EXPECT_EQ(value[PHASE], PH_CLOSING);
        EXPECT_TRUE(said(THE_MOUNTAIN_CLOSES));
        EXPECT_EQ(value[GREAT_GATE], GREAT_GATE_SHUT);
        EXPECT_EQ(value[EVENT_TIMER], 30);

        // Every lit arrival at a place of the mountain counts the closing
        // down, by two at a place seen before; once it has run out the
        // walker is brought to the Lastcamp with nothing in hand, before the
        // next command is read.
        for (int i = 0; i < 7; ++i)
            walk({{"south", SINKHOLE_PASSAGE}, {"north", COLONNADE}});
        EXPECT_EQ(value[PHASE], PH_CLOSING);
        walk({{"look", FINAL_PLACE}});
        EXPECT_EQ(value[PHASE], PH_FINAL);
        EXPECT_TRUE(said(BROUGHT_TO_THE_LAST_CAMP));
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            EXPECT_FALSE(carried(o)) << o;
        EXPECT_EQ(location[LAMP], COLONNADE);
        EXPECT_EQ(value[DEATHS], 0);

        // The hermit's rope is fetched at his fire and left at the camp; he
        // comes to a call only while it is out of the way, and carries the
        // walker back into the dream.
        walk({{"southwest", HERMITS_FIRE}, {"take rope", HERMITS_FIRE}});
        EXPECT_TRUE(carried(ROPE));
        walk({{"northeast", FINAL_PLACE}, {"drop rope", FINAL_PLACE}, {"southwest", HERMITS_FIRE}});
        walk({{"call", HERMITS_FIRE}});
        EXPECT_EQ(location[HERMIT], HERMITS_FIRE);
        EXPECT_EQ(value[PHASE], PH_FINAL);
        walk({{"ride hermit", PROLOGUE_PLACE}});
        EXPECT_EQ(value[PHASE], PH_PROLOGUE_AGAIN);

        // The seventeen words in their order, each taken with an OK; the two
        // echoes, at the sixth and the seventh, leave the order as it was.
        const std::vector<std::string> words = {
            "vorolin", "haskadun", "ulmathra", "eskith",   "brandevor", "reflect",  "murrowen",
            "ulbar",   "skarrat",  "tindrel",  "ombrelu",  "fenwaith",  "korrigal", "zelthan",
            "paldrun", "ithravel", "nomesk",   "gorlamith",
        };
        for (const std::string& w : words) {
            ASSERT_EQ(go(w), PROLOGUE_PLACE) << w;
            EXPECT_EQ(value[PHASE], PH_PROLOGUE_AGAIN) << w;
        }
        EXPECT_EQ(value[PROLOGUE_STEP], 16);
        walk({{"yssendar", START_PLACE}});
        EXPECT_EQ(value[PHASE], PH_START_AGAIN);

        // The Wardhouse's treasures went into the dream with the walker,
        // the glow-pearl from the Old Wall with them.
        for (int t : treasures)
            EXPECT_EQ(location[t], PROLOGUE_PLACE) << "treasure " << t;

        // Awake again, every way is the other way: each word typed leads
        // where its opposite would.
        walk({
            {"south", WHINMOOR_3},     {"southwest", WHINMOOR_5}, {"northwest", WHINMOOR_7},
            {"northwest", WHINMOOR_9}, {"north", WHINMOOR_11},    {"northwest", MOOR_GATE_APPROACH_1},
            {"northwest", MOOR_GATE_APPROACH_2}, {"northwest", MOOR_GATE},
        });
        EXPECT_EQ(value[PHASE], PH_START_AGAIN);
    }

    // The two questions after the win, each answered no; the final report
    // ends the game.
    void to_the_final_report()
    {
        EXPECT_EQ(value[QUESTION], Q_WON);
        go("no");
        EXPECT_EQ(value[QUESTION], Q_WON2);
        EXPECT_TRUE(said(RESCUED_TO_WAYMEET));
        EXPECT_FALSE(quitting);
        go("no");
        EXPECT_TRUE(quitting);
        EXPECT_EQ(value[PHASE], PH_WON);
        EXPECT_EQ(value[SCORE], FULL_SCORE);
        EXPECT_EQ(value[MAX_SCORE], 770);
        EXPECT_EQ(value[PENALTY_TOTAL], 0);
        EXPECT_EQ(value[NET_SCORE], FULL_SCORE);
        EXPECT_EQ(value[DEATHS], 0);
        for (int text : {WARDEN_VERDICT, REPORT_SCORE, REPORT_BEYOND_PERFECT, REPORT_MAXIMUM, RANK_WARDEN_OF_ZAMROK})
            EXPECT_TRUE(said(text)) << text;
        EXPECT_FALSE(said(REPORT_PENALTY));
    }
};

TEST_F(EndingWalk, FromTheLastDepositToTheLeapFromTheMoorgate)
{
    to_the_moorgate();
    // A leap down from the edge before the door wins.
    walk({{"jump down", MOOR_GATE}});
    EXPECT_EQ(value[PHASE], PH_WON);
    EXPECT_EQ(variant_said(saids, THE_GAME_IS_WON), 1);
    EXPECT_EQ(last_said().refno, ASK_GO_ON);
    to_the_final_report();
}

TEST_F(EndingWalk, OrDownToTheBrinkAndOffIt)
{
    to_the_moorgate();
    walk({{"down", BRINK}, {"jump", BRINK}});
    EXPECT_EQ(value[PHASE], PH_WON);
    EXPECT_EQ(variant_said(saids, THE_GAME_IS_WON), 0);
    to_the_final_report();
}

} // namespace
