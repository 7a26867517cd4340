// TAKE, its alias PICK, and LIFT: what each clause says, by the cases that
// decide it.
#include "verb_test.h"

#include <cstring>

namespace {

// Puts objects somewhere with chosen states and flags, runs one verb on them and checks the
// numbers of the texts said, where the object ends up and whether the command ended. The tests
// below share this fixture: it sets the first word once, and its helpers bring the three vessels
// and the load to a known state. Several tests run a table of cases in one game without starting
// afresh, so a row meets whatever the row before it left behind, except for what the loop sets
// again.
class TakeTest : public VerbTest {
protected:
    // The base class sets the game up first, so that the word is written after anything that step
    // resets.
    void SetUp() override
    {
        VerbTest::SetUp();
        std::strcpy(arg1_word, "take");
    }
    void take(int object) { verb(TAKE, object); }
    // The three vessels carried in these states (-1: not carried).
    void carry_vessels(int jug, int flask, int skin)
    {
        const int vessels[][2] = {{CONTAINER119, jug}, {CONTAINER123, flask}, {CONTAINER136, skin}};
        for (const auto& [vessel, state] : vessels) {
            // A vessel not carried is also given state 2, so no fill from an earlier row lingers
            // in it. With (3, 2, -1) the jug is carried in state 3, the flask in state 2, and the
            // skin goes to LIMBO.
            put(vessel, state < 0 ? LIMBO : CARRIED);
            value[vessel] = state < 0 ? 2 : state;
        }
    }
    // An ordinary portable object lying here, not weightless.
    static constexpr int THING = MOONSTONE;
    // A load equal to the capacity already counts as full: one more ordinary object is refused.
    void fill_load() { value[LOAD] = value[CAPACITY]; }
};

} // namespace

TEST_F(TakeTest, APortableObjectHereIsTakenWithTheAcknowledgement)
{
    put(THING, START_PLACE);
    take(THING);
    EXPECT_EQ(location[THING], CARRIED);
    // This must stop the test on failure, because the next two lines index both sayings.
    ASSERT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    // The qualifiers are the variables' own numbers, ARG1 and ARG2, not the verb and object held
    // in them.
    EXPECT_EQ(saids[0].qualifier, ARG1);
    EXPECT_EQ(saids[1].qualifier, ARG2);
    EXPECT_TRUE(ended());
}

TEST_F(TakeTest, AnObjectAlreadyCarriedOrNotNear)
{
    put(THING, CARRIED);
    take(THING);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_HAVE}));
    EXPECT_TRUE(ended());

    // Neither carried nor here: the catch-all reply answers, nothing moves.
    put(THING, LIMBO);
    take(THING);
    EXPECT_EQ(location[THING], LIMBO);
    EXPECT_FALSE(said(VERB_DONE));
    EXPECT_TRUE(ended());
}

TEST_F(TakeTest, TheLoadRule)
{
    struct Case {
        const char* what;
        int object;
        bool weightless;
        bool taken;
    } cases[] = {
        {"below capacity", THING, false, true},
        {"full", THING, false, false},
        {"full but weightless", THING, true, true},
    };
    for (const Case& c : cases) {
        put(c.object, START_PLACE);
        // Only the first row gets a load of 0. The weightless row is also run at full capacity, so
        // its success can come only from the flag.
        value[LOAD] = c.taken && !c.weightless ? 0 : value[CAPACITY];
        // All rows use the same object, so the flag is cleared as well as set.
        bitmod(c.weightless ? FLAG_SET : FLAG_CLEAR, c.object, WEIGHTLESS);
        take(c.object);
        EXPECT_EQ(location[c.object] == CARRIED, c.taken) << c.what;
        EXPECT_EQ(said(NO_ROOM), !c.taken) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
}

TEST_F(TakeTest, ThePhialIsTakenAtAnyLoadTheFirstTime)
{
    put(PHIAL, START_PLACE);
    value[PHIAL] = 0;
    // Without the weightless flag, the take at full load has to come from the phial's own rule.
    bitmod(FLAG_CLEAR, PHIAL, WEIGHTLESS);
    fill_load();
    take(PHIAL);
    EXPECT_EQ(location[PHIAL], CARRIED);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PHIAL_WEIGHS_NOTHING}));
    // The first take moves the state on from 0, which is what uses up the exemption.
    EXPECT_EQ(value[PHIAL], PHIAL_TAKEN);
    // In state 1 it keeps to the load rule like anything else.
    put(PHIAL, START_PLACE);
    take(PHIAL);
    EXPECT_EQ(location[PHIAL], START_PLACE);
    EXPECT_TRUE(said(NO_ROOM));
}

TEST_F(TakeTest, AFullLoadDropsTheRestOfTheLine)
{
    put(THING, START_PLACE);
    fill_load();
    // The second command on the line gives the refusal something to drop.
    input_lines({"take moonstone, look"});
    testing::internal::CaptureStdout();
    run(p6());
    testing::internal::GetCapturedStdout();
    run(call_handler(TAKE));
    EXPECT_TRUE(said(NO_ROOM));
    EXPECT_TRUE(test("needcmd"));
}

TEST_F(TakeTest, NotPortableAndTheFlyingSkystone)
{
    put(CAIRN, START_PLACE);
    bitmod(FLAG_CLEAR, CAIRN, PORTABLE);
    // The cairn has a rule of its own.
    take(CAIRN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CAIRN_TOO_BIG}));

    put(GONG, START_PLACE);
    bitmod(FLAG_CLEAR, GONG, PORTABLE);
    take(GONG);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT_WITH_IT}));

    put(TELEPORTER, START_PLACE);
    // The stone is marked portable, so the refusal comes from its ready state and not from the
    // flag.
    bitmod(FLAG_SET, TELEPORTER, PORTABLE);
    value[TELEPORTER] = TELEPORTER_READY;
    take(TELEPORTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_SLIDES_AWAY}));
}

TEST_F(TakeTest, MashTakenByHandIsSmearedOnTheFirstCarriedThingNotSmearedYet)
{
    put(CONTENT87, START_PLACE);
    bitmod(FLAG_SET, CONTENT87, PORTABLE);
    // Without the skin, mash is refused as useless until the bellweed has been seen, and no
    // smearing would be reached.
    bitmod(FLAG_SET, GREAT_BELLWEED, SEEN);
    const int smearable[] = {RUBY_RING, LETTER, DRINKING_HORN, GOBLET, MIRROR};
    for (int thing : smearable)
        put(thing, CARRIED);
    // Each pass marks one thing, so pass i finds the first i things smeared and picks the next.
    // The mash stays where it lies, so it needs no putting back.
    for (int i = 0; i < 5; ++i) {
        take(CONTENT87);
        ASSERT_EQ(said_refnos(), (std::vector<int>{MASH_BY_HAND, MASH_SMEARED_ON})) << i;
        // Here the qualifier is the position in the list, 0 for the ring up to 4 for the mirror;
        // the smeared-again text below takes the object's number instead.
        EXPECT_EQ(last_said().qualifier, i);
        EXPECT_TRUE(bitest(smearable[i], EVENT_MARK2));
    }
    // All smeared: the first of four is named as smeared again.
    put(RUBY_RING, LIMBO);
    take(CONTENT87);
    ASSERT_EQ(said_refnos(), (std::vector<int>{MASH_BY_HAND, MASH_SMEARED_AGAIN}));
    EXPECT_EQ(last_said().qualifier, LETTER);
    // Nothing to wipe it on.
    for (int thing : smearable)
        put(thing, LIMBO);
    take(CONTENT87);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASH_BY_HAND, BLANK_LINE}));
    EXPECT_EQ(location[CONTENT87], START_PLACE);
}

TEST_F(TakeTest, MashIntoTheWaterskin)
{
    put(CONTENT87, START_PLACE);
    bitmod(FLAG_SET, CONTENT87, PORTABLE);
    struct Case {
        int skin_state;
        int seen_bellweed;
        int text;
    } cases[] = {
        {2, 0, MASH_INTO_SKIN}, {1, 0, MASH_INTO_SKIN}, {3, 1, SKIN_NOT_EMPTY_FOR_MASH},
    };
    for (const Case& c : cases) {
        put(CONTENT87, START_PLACE);
        put(CONTAINER136, CARRIED);
        value[CONTAINER136] = c.skin_state;
        take(CONTENT87);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.skin_state;
    }
    // The last row set the skin to 3 and was refused, so its contents must be unchanged.
    EXPECT_EQ(value[CONTAINER136], VESSEL_WATER);
    // Without the skin, mash is of no use until the great bellweed is seen.
    put(CONTAINER136, LIMBO);
    bitmod(FLAG_CLEAR, GREAT_BELLWEED, SEEN);
    take(CONTENT87);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_USE_FOR_MASH}));
}

TEST_F(TakeTest, WaterAtASourceFillsTheFirstFittingVessel)
{
    bitmod(FLAG_SET, START_PLACE, LIQUID_SOURCE);
    struct Case {
        const char* what;
        int jug, flask, skin; // states; -1: not carried
        int filled;           // 0: none
        std::vector<int> texts;
    } cases[] = {
        {"no vessel", -1, -1, -1, 0, {NOTHING_TO_CARRY_IT_IN}},
        {"only full ones", 3, 4, 5, 0, {NOTHING_EMPTY_TO_FILL}},
        {"the skin first", 2, 2, 2, CONTAINER136, {VESSEL_HELD_OUT, VESSEL_FILLS}},
        {"the skin drunk from", 2, -1, 8, CONTAINER136, {VESSEL_HELD_OUT, VESSEL_FILLS}},
        {"the jug before the flask", 2, 2, 5, CONTAINER119, {VESSEL_HELD_OUT, VESSEL_FILLS}},
        {"the flask", 3, 2, -1, CONTAINER123, {VESSEL_HELD_OUT, VESSEL_FILLS}},
        {"the skin rinsed of mash", -1, -1, 1, CONTAINER136,
         {SKIN_RINSED, BLANK_LINE, VESSEL_HELD_OUT, VESSEL_FILLS}},
    };
    for (const Case& c : cases) {
        // Setting all three vessels for each row keeps one filled in an earlier row from counting
        // as full in the next.
        carry_vessels(c.jug, c.flask, c.skin);
        take(LIQUID120);
        EXPECT_EQ(said_refnos(), c.texts) << c.what;
        if (c.filled) {
            EXPECT_EQ(value[c.filled], 3) << c.what;
            // The filling text is qualified by the vessel's new state, 3, whatever its state was
            // before.
            EXPECT_EQ(last_said().qualifier, 3) << c.what;
        }
        EXPECT_TRUE(ended()) << c.what;
    }
    // The horn is filled before any vessel, and the skin that held mash is
    // not rinsed in the Wardhouse spring.
    put(DRINKING_HORN, CARRIED);
    take(LIQUID120);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_FILLED}));
    EXPECT_EQ(value[DRINKING_HORN], DRINKING_HORN_FULL);
    // The horn would otherwise take the water before the skin is considered.
    put(DRINKING_HORN, LIMBO);
    playing_at(DEPOSIT_PLACE);
    bitmod(FLAG_SET, DEPOSIT_PLACE, LIQUID_SOURCE);
    put(CONTAINER136, CARRIED);
    value[CONTAINER136] = SKIN_FOULED;
    put(CONTAINER119, LIMBO);
    put(CONTAINER123, LIMBO);
    take(LIQUID120);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKIN_TOO_FOUL_FOR_SPRING}));
}

TEST_F(TakeTest, WaterAwayFromASourceIsTheVesselThatHoldsIt)
{
    playing_at(LEDGE);
    // At a source the same command would fill a vessel instead of picking one up, so the test is
    // void if this fails.
    ASSERT_FALSE(bitest(LEDGE, LIQUID_SOURCE));
    put(CONTAINER119, LEDGE);
    value[CONTAINER119] = VESSEL_WATER;
    bitmod(FLAG_SET, CONTAINER119, PORTABLE);
    take(LIQUID120);
    // The object of the command is changed from the water to the jug, which is then taken by the
    // ordinary rule and so has to be portable.
    EXPECT_EQ(value[ARG2], CONTAINER119);
    EXPECT_EQ(location[CONTAINER119], CARRIED);
    EXPECT_TRUE(said(VERB_DONE));
}

TEST_F(TakeTest, RockOilAtTheSeep)
{
    put(LIQUID121, START_PLACE);
    struct Case {
        const char* what;
        int jug, flask, skin;
        std::vector<int> texts;
    } cases[] = {
        {"only the skin", -1, -1, 2, {SKIN_NO_PLACE_FOR_OIL}},
        {"nothing", -1, -1, -1, {NOTHING_TO_CARRY_IT_IN}},
        {"the flask when the jug is full", 3, 2, -1, {VESSEL_HELD_OUT, VESSEL_FILLS}},
        {"both full", 3, 3, -1, {NOTHING_EMPTY_TO_FILL}},
    };
    for (const Case& c : cases) {
        // A skin in state 2 is refused for oil although water would go into it. With the jug at 3
        // and the flask at 2, the oil goes into the flask.
        carry_vessels(c.jug, c.flask, c.skin);
        take(LIQUID121);
        EXPECT_EQ(said_refnos(), c.texts) << c.what;
    }
    EXPECT_EQ(value[CONTAINER123], VESSEL_WATER);
}

TEST_F(TakeTest, TakeInventoryListsAndPickKeepsItsWord)
{
    put(THING, CARRIED);
    take(INVENTORY);
    EXPECT_TRUE(said(YOU_ARE_CARRYING));
    EXPECT_TRUE(ended());

    put(GONG, START_PLACE);
    bitmod(FLAG_SET, GONG, PORTABLE);
    verb(PICK, GONG);
    EXPECT_EQ(location[GONG], CARRIED);
    // The command is carried out as a take, yet the first argument must still be PICK afterwards.
    EXPECT_EQ(value[ARG1], PICK);
}

TEST_F(TakeTest, LiftingTheGreatGate)
{
    put(GREAT_GATE, START_PLACE);
    verb(LIFT, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_WONT_LIFT, BLANK_LINE}));
    // The phase alone changes the second text, from a blank line to the gate holding fast.
    value[PHASE] = PH_DEPOSITED;
    verb(LIFT, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GATE_WONT_LIFT, GATE_HOLDS_FAST}));
    // The open state is answered first, even though the phase is still the later one.
    value[GREAT_GATE] = GREAT_GATE_OPEN;
    verb(LIFT, GREAT_GATE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_OPEN}));
    // Away from the gate LIFT does nothing.
    put(GREAT_GATE, LIMBO);
    verb(LIFT, GREAT_GATE);
    EXPECT_TRUE(saids.empty());
    // The command is left unended as well as unanswered, unlike the refusals of TAKE.
    EXPECT_FALSE(ended());
}
