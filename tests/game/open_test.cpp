// OPEN, CLOSE and the door words: the one-word default, the gate and its
// keys, the beacon and its letters, the shutters and the portcullis, the
// chest, and forcing at the Hoard Gate.
#include "verb_test.h"

#include <cstring>

namespace {

class OpenTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        // Nothing that opens is about, so that each case places its own.
        for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; ++obj)
            if (bitest(obj, OPENABLE))
                put(obj, LIMBO);
        std::strcpy(arg1_word, "open");
        std::strcpy(arg2_word, "it");
    }
    void at(int place) { playing_at(place); }
    std::vector<int> none() const { return {}; }
};

} // namespace

TEST_F(OpenTest, OneWordOpenTakesTheOnlyOpenableThingHereThenTheOnlyOneCarried)
{
    // One here: the casket becomes the second word.
    put(CASKET, START_PLACE);
    verb(OPEN);
    EXPECT_EQ(value[ARG2], CASKET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CASKET_WONT_OPEN}));
    EXPECT_TRUE(ended());

    // None here, one carried: the flask.
    put(CASKET, LIMBO);
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = 0;
    verb(OPEN);
    EXPECT_EQ(value[ARG2], CONTAINER123);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FLASK_UNSTOPPED}));
    EXPECT_EQ(value[CONTAINER123], VESSEL_EMPTY);

    // Two here: several, and no clause reads a state through -3.
    put(CONTAINER123, LIMBO);
    put(CASKET, START_PLACE);
    put(CHEST, START_PLACE);
    verb(OPEN);
    EXPECT_EQ(value[ARG2], AMBIGUOUS_WORD);
    EXPECT_EQ(said_refnos(), none());
    EXPECT_FALSE(ended());

    // None at all: 0, and nothing answers here either.
    put(CASKET, LIMBO);
    put(CHEST, LIMBO);
    verb(OPEN);
    EXPECT_EQ(value[ARG2], 0);
    EXPECT_FALSE(ended());
}

TEST_F(OpenTest, TheGreatGateWantsTheKeysAndNotTheDeposit)
{
    at(GATESTONE);
    put(GREAT_GATE, GATESTONE);
    value[GREAT_GATE] = GREAT_GATE_SHUT;

    // Without the keys, the gate is tried as LIFT tries it.
    verb(OPEN, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_WONT_LIFT, BLANK_LINE}));
    EXPECT_EQ(value[GREAT_GATE], GREAT_GATE_SHUT);

    // With them it swings open, and the gate's place stops asking for hints.
    put(KEYS, CARRIED);
    bitmod(FLAG_SET, GATESTONE, HINTABLE);
    verb(OPEN, GREAT_GATE);
    ASSERT_EQ(said_refnos(), (std::vector<int>{GATE_SWINGS}));
    EXPECT_EQ(last_said().variant, 2);
    EXPECT_EQ(value[GREAT_GATE], GREAT_GATE_OPEN);
    EXPECT_FALSE(bitest(GATESTONE, HINTABLE));

    // Open already: said before any key is looked for.
    put(KEYS, LIMBO);
    verb(OPEN, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_OPEN}));
    EXPECT_EQ(last_said().qualifier, ARG2);

    // UNLOCK reaches the same clause, saying the unlocked variant.
    value[GREAT_GATE] = GREAT_GATE_SHUT;
    put(KEYS, CARRIED);
    verb(UNLOCK, GREAT_GATE);
    ASSERT_EQ(said_refnos(), (std::vector<int>{GATE_SWINGS}));
    EXPECT_EQ(last_said().variant, 1);

    // UNLOCK without the keys is refused naming them.
    value[GREAT_GATE] = GREAT_GATE_SHUT;
    put(KEYS, LIMBO);
    verb(UNLOCK, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
}

TEST_F(OpenTest, AMisusedWordOrTheDepositKeepsTheGateShut)
{
    at(GATESTONE);
    put(GREAT_GATE, GATESTONE);
    put(KEYS, CARRIED);

    bitmod(FLAG_SET, EVENT_FLAGS, 2);
    verb(OPEN, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_LOCK_WONT_TURN}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[GREAT_GATE], GREAT_GATE_SHUT);
    EXPECT_FALSE(bitest(EVENT_FLAGS, 3));

    // Past the deposit the gate is sealed, and says so once.
    bitmod(FLAG_CLEAR, EVENT_FLAGS, 2);
    value[PHASE] = PH_CLOSING;
    verb(OPEN, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_LOCK_WONT_TURN, GATE_SEALED_FOR_GOOD}));
    EXPECT_TRUE(bitest(EVENT_FLAGS, 3));
    verb(OPEN, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_LOCK_WONT_TURN}));
    EXPECT_TRUE(ended());
}

TEST_F(OpenTest, TheBeaconOpensOnlyInTheDelversLetters)
{
    at(BEACON_STAIR);
    put(BEACON, BEACON_STAIR);

    value[DWARVISH] = 0;
    verb(OPEN, BEACON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WONT_OPEN}));
    EXPECT_EQ(value[BEACON_STAIR], 0);

    value[DWARVISH] = 1;
    verb(OPEN, BEACON);
    EXPECT_TRUE(said(BEACON_LIGHTS));
    EXPECT_EQ(value[MSG_WORD], PULL);
    EXPECT_EQ(value[BEACON_STAIR], BEACON_STAIR_LIT);
    EXPECT_TRUE(ended());

    // Lit: it is open, named as a door.
    verb(OPEN, BEACON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_OPEN}));
    EXPECT_EQ(last_said().qualifier, DOOR);

    // And lit, in plain letters: both, the first without ending the turn.
    value[DWARVISH] = 0;
    verb(OPEN, BEACON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_OPEN, WONT_OPEN}));

    // Closing it puts the light out and ends the turn.
    verb(CLOSE, BEACON);
    EXPECT_EQ(value[BEACON_STAIR], 0);
    EXPECT_TRUE(ended());
}

TEST_F(OpenTest, KindleLightsTheBeaconOrKeepsItsSecret)
{
    at(BEACON_STAIR);
    put(BEACON, BEACON_STAIR);
    verb(KINDLE);
    ASSERT_EQ(said_refnos(), (std::vector<int>{PITCH_CATCHES, BEACON_LIGHTS}));
    EXPECT_EQ(saids[0].qualifier, KINDLE);
    EXPECT_EQ(saids[1].qualifier, KINDLE);
    EXPECT_EQ(value[BEACON_STAIR], BEACON_STAIR_LIT);
    EXPECT_EQ(value[BEACON_CROSSING], BEACON_CROSSING_LIT);

    verb(KINDLE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WORD_NOT_KNOWN}));
    EXPECT_EQ(last_said().qualifier, KINDLE);
}

TEST_F(OpenTest, ThePortcullisOpenAlreadyIsNamedAsADoor)
{
    at(LEVER_ROOM);
    put(PORTCULLIS, LEVER_ROOM);
    verb(OPEN, PORTCULLIS);
    ASSERT_EQ(said_refnos(), (std::vector<int>{PORTCULLIS_MOVES}));
    EXPECT_EQ(last_said().variant, 1);
    EXPECT_EQ(value[STORES], STORES_GATE_UP);

    verb(OPEN, PORTCULLIS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_OPEN}));
    EXPECT_EQ(last_said().qualifier, DOOR);

    // From the stores a push lowers it again.
    at(STORES);
    put(PORTCULLIS, STORES);
    verb(PUSH, PORTCULLIS);
    ASSERT_EQ(said_refnos(), (std::vector<int>{PORTCULLIS_MOVES}));
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_EQ(value[PORTCULLIS], PORTCULLIS_DOWN);
    EXPECT_EQ(value[LEVER_ROOM], 0);

    // While the hold is closing it will not move.
    value[PHASE] = PH_CLOSING;
    verb(OPEN, PORTCULLIS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WONT_OPEN}));
}

TEST_F(OpenTest, TheInnerShutterOpensByAPullFromTheHallsOnly)
{
    at(MURKLING_HALLS_8);
    put(INNER_SHUTTER, MURKLING_HALLS_8);
    verb(PUSH, INNER_SHUTTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WONT_MOVE_THAT_WAY}));
    EXPECT_EQ(last_said().qualifier, INNER_SHUTTER);
    EXPECT_EQ(value[INNER_SHUTTER], INNER_SHUTTER_SHUT);

    verb(PULL, INNER_SHUTTER);
    ASSERT_EQ(said_refnos(), (std::vector<int>{INNER_SHUTTER_OPENED}));
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_EQ(value[INNER_SHUTTER], INNER_SHUTTER_OPEN);

    verb(CLOSE, INNER_SHUTTER);
    ASSERT_EQ(said_refnos(), (std::vector<int>{INNER_SHUTTER_CLOSED}));
    EXPECT_EQ(value[INNER_SHUTTER], INNER_SHUTTER_SHUT);
}

TEST_F(OpenTest, TheShutterAtTheHoardGateCountsItsOpenings)
{
    at(HOARD_GATE);
    put(SHUTTER, HOARD_GATE);
    value[SHUTTER] = SHUTTER_FAST;
    verb(OPEN, SHUTTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SHUTTER_WONT_MOVE}));

    value[SHUTTER] = SHUTTER_LOOSE;
    const int swings = value[PENDULUM];
    verb(OPEN, SHUTTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SHUTTER_RAISED}));
    EXPECT_EQ(value[SHUTTER], SHUTTER_OPEN);
    EXPECT_EQ(value[HOARD_GATE], HOARD_GATE_PASSED);
    EXPECT_EQ(value[PENDULUM], swings + 1);

    verb(CLOSE, SHUTTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HOARD_GATE_GOES_DARK}));
    EXPECT_EQ(value[SHUTTER], SHUTTER_LOOSE);
}

TEST_F(OpenTest, ForcingAtTheHoardGateWarnsThreeTimesAndKillsTheFourth)
{
    at(HOARD_GATE);
    put(SHUTTER, HOARD_GATE);
    value[SHUTTER] = SHUTTER_FAST;
    value[PENDULUM] = 0;
    const struct {
        int text;
        int variant;
    } tries[] = {
        {FORCING_WARNING, 0}, {FORCING_WARNING, 1}, {FORCING_LAST_WARNING, 0},
    };
    for (const auto& t : tries) {
        verb(FORCE);
        ASSERT_EQ(said_refnos(), (std::vector<int>{t.text}));
        EXPECT_EQ(last_said().variant, t.variant);
        EXPECT_TRUE(ended());
    }
    verb(FORCE);
    ASSERT_GE(saids.size(), 2u);
    EXPECT_EQ(saids[0].refno, FORCING_LAST_WARNING);
    EXPECT_EQ(saids[0].variant, 1);
    EXPECT_EQ(saids[1].refno, FORCED_TO_DEATH);
    EXPECT_EQ(value[FORCING_WARNING], 0);
    EXPECT_TRUE(ended());
}

TEST_F(OpenTest, ForcingAnOpenDoorOrNothing)
{
    at(LEVER_ROOM);
    put(PORTCULLIS, LEVER_ROOM);
    value[PORTCULLIS] = PORTCULLIS_UP;
    verb(FORCE, PORTCULLIS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WONT_BE_FORCED}));

    // Another word than the doors': FORCE declines.
    verb(FORCE, CASKET);
    EXPECT_EQ(said_refnos(), none());
    EXPECT_FALSE(ended());
}

TEST_F(OpenTest, ClosingTheChestLetsTheLookSayItsClosingVariantOnce)
{
    at(CHEST_ROOM);
    put(CHEST, CHEST_ROOM);
    put(CAT, LIMBO);
    value[CHEST] = CHEST_AJAR;
    verb(CLOSE, CHEST);
    EXPECT_TRUE(said(SOMETHING_IN_THE_CHEST));
    for (const Said& s : saids) {
        if (s.refno == SOMETHING_IN_THE_CHEST) {
            EXPECT_EQ(s.variant, 1);
        }
    }
    EXPECT_EQ(value[SOMETHING_IN_THE_CHEST], 0);

    // Closed already.
    value[CHEST] = 0;
    verb(CLOSE, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_SHUT}));
    EXPECT_EQ(last_said().qualifier, CHEST);

    // The cat while the teeth are still to come: they turn up once; found
    // already, the lid just sticks.
    value[CHEST] = CHEST_AJAR;
    put(CAT, CHEST_ROOM);
    value[CAT] = CAT_FRIENDLY;
    bitmod(FLAG_SET, SILVER_TEETH, SEEN);
    verb(CLOSE, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CHEST_LID_STUCK}));
    EXPECT_TRUE(ended());

    // The cat that has given up the teeth is shut in.
    value[CHEST] = CHEST_AJAR;
    put(CAT, CHEST_ROOM);
    value[CAT] = CAT_BROUGHT_TEETH;
    verb(CLOSE, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CAT_SHUT_IN}));
    EXPECT_EQ(location[CAT], LIMBO);
    EXPECT_EQ(value[CHEST], 0);

    // And then the chest will not be opened on it.
    verb(OPEN, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CHEST_LID_HELD}));
}

TEST_F(OpenTest, CloseAnswersByTheThing)
{
    put(CAGE, CARRIED);
    let_ref(ACK_TEXT, OK_REPLY);
    verb(CLOSE, CAGE);
    // Whatever the acknowledgement holds at the moment.
    ASSERT_EQ(said_refnos(), (std::vector<int>{ACK_TEXT}));
    EXPECT_TRUE(last_said().flags & SAY_VARIABLE);

    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = 0;
    verb(CLOSE, CONTAINER123);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_OPEN}));
    value[CONTAINER123] = VESSEL_EMPTY;
    verb(CLOSE, CONTAINER123);
    EXPECT_EQ(said_refnos(), (std::vector<int>{FLASK_STOPPED_AGAIN}));

    // Something not at hand: the catch-all reply.
    verb(CLOSE, CASKET);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(said(NOT_OPEN));
}

TEST_F(OpenTest, TheCofferAndTheSalamander)
{
    at(HOT_CAVE);
    put(COFFER, HOT_CAVE);
    put(SALAMANDER, HOT_CAVE);
    put(KEYS, CARRIED);
    value[SALAMANDER] = 0;
    verb(OPEN, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_WONT_SHIFT}));

    value[SALAMANDER] = SALAMANDER_CONTENT;
    verb(OPEN, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_OFF_COFFER}));
    EXPECT_EQ(value[COFFER], COFFER_OPEN);
    EXPECT_EQ(value[SALAMANDER], SALAMANDER_GLOWING);

    // Closed with the salamander at hand (here carried), it goes back onto
    // the shut lid, and the keys open the coffer again as the first time.
    put(SALAMANDER, CARRIED);
    verb(CLOSE, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_BACK_ON_COFFER}));
    EXPECT_EQ(value[SALAMANDER], SALAMANDER_CONTENT);
    EXPECT_EQ(location[SALAMANDER], HOT_CAVE);
    EXPECT_EQ(value[COFFER], COFFER_SHUT_AGAIN);
    verb(OPEN, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_OFF_COFFER}));
    EXPECT_EQ(value[COFFER], COFFER_OPEN);

    // Without the salamander it is simply shut.
    put(SALAMANDER, LIMBO);
    verb(CLOSE, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{COFFER_CLOSED}));
    EXPECT_EQ(value[COFFER], COFFER_SHUT_AGAIN);

    // Without the keys the coffer is refused naming them.
    value[COFFER] = 0;
    put(KEYS, LIMBO);
    verb(OPEN, COFFER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
}
