// The lantern's words: on, off, the switch, the refill, and the on and off
// words that also wear and take off.
#include "said_variant.h"
#include "verb_test.h"

namespace {

// Runs the lamp's words through verb() and checks the texts said, the lamp's state and power, and
// in places whether the turn ended. SetUp leaves a dark lamp in hand with a power of 100 and the
// refill in LIMBO, so a test that needs the refill must first put it in reach. State carries over
// from one verb to the next within a test, while the list of texts holds only those of the latest
// verb.
class LampTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        put(LAMP, CARRIED);
        value[LAMP] = LAMP_DARK;
        value[LAMP_POWER] = 100;
        put(LAMP_REFILL, LIMBO);
    }
};

} // namespace

TEST_F(LampTest, TheSparePowerGoesInOnlyBelowForty)
{
    put(LAMP_REFILL, CARRIED);
    value[LAMP_REFILL] = LAMP_REFILL_FRESH;
    // Forty is the boundary: the lamp lights on the power it has and the refill stays fresh.
    value[LAMP_POWER] = 40;
    verb(LAMP_ON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_SWITCHED}));
    EXPECT_EQ(value[LAMP_POWER], 40);
    EXPECT_EQ(value[LAMP_REFILL], LAMP_REFILL_FRESH);

    // The first LAMP_ON left the lamp burning, so it is set dark by hand; another LAMP_ON would
    // otherwise only say LAMP_ALREADY.
    value[LAMP] = LAMP_DARK;
    value[LAMP_POWER] = 25;
    verb(LAMP_ON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_FED_TALLOW, LAMP_SWITCHED}));
    // The refill goes in before the lamp is lit, and adds to what was left: 25 + 400 = 425.
    EXPECT_EQ(value[LAMP_POWER], 425);
    EXPECT_EQ(value[LAMP_REFILL], LAMP_REFILL_USED);
    EXPECT_EQ(value[LAMP], LAMP_LIT);
    EXPECT_TRUE(ended());
}

TEST_F(LampTest, OnAndOffTwiceSayWhatTheLampAlreadyIs)
{
    verb(LAMP_ON);
    verb(LAMP_ON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_ALREADY}));
    EXPECT_EQ(variant_said(saids, LAMP_ALREADY), 1);
    verb(LAMP_OFF);
    verb(LAMP_OFF);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_ALREADY}));
    EXPECT_EQ(variant_said(saids, LAMP_ALREADY), 0);
    // No power and no tallow: it stays off.
    value[LAMP_POWER] = 0;
    verb(LAMP_ON);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_GOES_OUT}));
    EXPECT_EQ(value[LAMP], LAMP_DARK);
    EXPECT_TRUE(ended());
}

TEST_F(LampTest, OnInTheDarkShowsThePlaceInTheSameTurn)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    verb(LAMP_ON);
    EXPECT_EQ(said_refnos().front(), LAMP_SWITCHED);
    EXPECT_GT(saids.size(), 1u); // the place, described by LOOK
    EXPECT_TRUE(bitest(STATUS, LIGHT));
    EXPECT_TRUE(ended());
}

TEST_F(LampTest, OffWhereThePlaceIsLitGivesNoDarknessNotice)
{
    value[LAMP] = LAMP_LIT;
    bitmod(FLAG_SET, START_PLACE, LIT);
    verb(LAMP_OFF);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_SWITCHED}));
    EXPECT_EQ(variant_said(saids, LAMP_SWITCHED), 0);
    // LIGHT stays set with the lamp out because the place has its own LIT flag.
    EXPECT_TRUE(bitest(STATUS, LIGHT));
    EXPECT_TRUE(ended());
}

TEST_F(LampTest, TheSwitchTurnsTheLampTheOtherWay)
{
    struct Case {
        // State 2 goes to 0 just as state 1 does; of these cases only 0 leads to 1.
        int before, after;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const Case& c : cases) {
        value[LAMP] = c.before;
        verb(SWITCH);
        EXPECT_EQ(value[LAMP], c.after) << c.before;
        EXPECT_TRUE(said(LAMP_SWITCHED));
    }
    // Far from the lamp the switch names the word.
    put(LAMP, LIMBO);
    verb(SWITCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_HERE}));
    EXPECT_EQ(saids.back().qualifier, SWITCH);
}

TEST_F(LampTest, TheOnWordWearsWhatCanBeWorn)
{
    put(SILVER_MAIL, CARRIED);
    value[SILVER_MAIL] = WEARABLE_HELD;
    verb(ON, SILVER_MAIL);
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
    EXPECT_EQ(value[LAMP], LAMP_DARK);
    verb(OFF, SILVER_MAIL);
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_HELD);
    // What is neither worn nor a light is refused, naming it.
    put(CHEST, CARRIED);
    verb(ON, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_SWITCH_THAT}));
}

TEST_F(LampTest, TheRefillSetsThePowerWhateverWasLeft)
{
    put(LAMP_REFILL, CARRIED);
    value[LAMP_REFILL] = LAMP_REFILL_FRESH;
    value[LAMP_POWER] = 900;
    verb(REFILL, LAMP_REFILL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_POWER_RENEWED}));
    // REFILL overwrites the power, so 900 falls to 400, whereas feeding through LAMP_ON adds 400.
    EXPECT_EQ(value[LAMP_POWER], 400);
    verb(REFILL, LAMP_REFILL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_FRESH_REFILL}));
    // Without the tallow named the word declines.
    verb(REFILL, LAMP);
    EXPECT_FALSE(ended());
}
