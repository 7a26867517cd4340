// WEAR and REMOVE.
#include "verb_test.h"

namespace {

// Runs WEAR and REMOVE through verb() and checks the reply, the object's place and its state after
// each call. Whether a thing is worn is kept in value[object], and the tests either reach that
// state by wearing or write it directly. State carries over from one call to the next within a
// test, so the order of the calls matters. The recorded replies and draws, by contrast, cover just
// the latest verb.
class WearTest : public VerbTest {
protected:
    void wear(int object) { verb(WEAR, object); }
    void remove(int object) { verb(REMOVE, object); }
};

} // namespace

TEST_F(WearTest, WornThingsWeighNothingAndCountAgainAfterwards)
{
    put(SILVER_MAIL, CARRIED);
    // Cleared first, so that finding the flag set later proves that wearing set it.
    bitmod(FLAG_CLEAR, SILVER_MAIL, WEIGHTLESS);
    wear(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MAIL_SLIPS_ON}));
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
    EXPECT_TRUE(bitest(SILVER_MAIL, WEIGHTLESS));
    wear(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_WEARING}));
    remove(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONE}));
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_HELD);
    EXPECT_FALSE(bitest(SILVER_MAIL, WEIGHTLESS));
    remove(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_WEARING_IT}));
}

TEST_F(WearTest, FromTheFloorOnlyUnderTheLoadRule)
{
    put(SILVER_MAIL, START_PLACE);
    bitmod(FLAG_CLEAR, SILVER_MAIL, WEIGHTLESS);
    // A load equal to the capacity leaves no room, so the mail must stay on the floor. With the
    // load at 0, the same command both picks it up and puts it on.
    value[LOAD] = value[CAPACITY];
    wear(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_ROOM}));
    EXPECT_EQ(location[SILVER_MAIL], START_PLACE);
    value[LOAD] = 0;
    wear(SILVER_MAIL);
    EXPECT_EQ(location[SILVER_MAIL], CARRIED);
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
}

TEST_F(WearTest, RefusalsAndWhatCannotBeWorn)
{
    struct Case {
        int object;
        int text;
    } cases[] = {{TORC, TORC_TOO_SMALL}, {LAMP, CANT_DO_THAT_WITH_IT}, {RUBY_RING, RING_TOO_SMALL}};
    for (const Case& c : cases) {
        put(c.object, CARRIED);
        wear(c.object);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.object;
    }
    // Not near, or not an object: the verb declines.
    wear(CROWN);
    EXPECT_FALSE(ended());
    wear(DIR1);
    EXPECT_FALSE(ended());
    // REMOVE of what is not worn, or of a word, is refused without a glitch.
    remove(DIR1);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));
}

TEST_F(WearTest, TheSmokeMaskIsWornWhereTheSmokeIs)
{
    put(SMOKE_MASK, START_PLACE);
    wear(SMOKE_MASK);
    // Refused away from the smoke, but taken all the same.
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASK_NO_SMOKE_HERE}));
    EXPECT_EQ(location[SMOKE_MASK], CARRIED);
    // The mask is carried from here on, so the place alone decides between the next two replies.
    playing_at(STONEFOLD_14);
    wear(SMOKE_MASK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASK_NOT_YET}));
    playing_at(SMOKE_GALLERY);
    wear(SMOKE_MASK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASK_ON_IN_SMOKE}));
    EXPECT_EQ(value[SMOKE_MASK], WEARABLE_WORN);
    // Puts the mask back to held without going through REMOVE, so the next WEAR meets a mask that
    // has been worn once and answers with a different text.
    value[SMOKE_MASK] = WEARABLE_HELD;
    wear(SMOKE_MASK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASK_ON_AGAIN, BLANK_LINE}));
}

TEST_F(WearTest, TheCorkBeltKeepsTime)
{
    put(CORK_BELT, CARRIED);
    value[WEAR_TIMER] = 1;
    wear(CORK_BELT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELT_STILL_WET}));
    // The timer must be back at zero here, or the wet belt would be refused before the wolf could
    // matter.
    value[WEAR_TIMER] = 0;
    put(WOLF, START_PLACE);
    wear(CORK_BELT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_TIME_FOR_BELT}));
    put(WOLF, LIMBO);
    wear(CORK_BELT);
    ASSERT_EQ(draw_count(), 1);
    // The draw varies, so the expected value is built from the recorded result: a draw of 3 would
    // give 11.
    EXPECT_EQ(value[WEAR_TIMER], 8 + draws[0].result);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELT_BUCKLED}));
    EXPECT_TRUE(bitest(CORK_BELT, EVENT_MARK));
    // Saved before REMOVE, which makes a draw of its own and changes the timer. From 11, a draw of
    // 1 would leave 11 - 2 - 1 = 8.
    const int timer = value[WEAR_TIMER];
    remove(CORK_BELT);
    ASSERT_EQ(draw_count(), 1);
    EXPECT_EQ(value[WEAR_TIMER], timer - 2 - draws[0].result);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELT_UNBUCKLED}));
    // It stays weightless.
    EXPECT_TRUE(bitest(CORK_BELT, WEIGHTLESS));
}

TEST_F(WearTest, TheCircletLetsGoByHowLongItWasWorn)
{
    put(CIRCLET, CARRIED);
    wear(CIRCLET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CIRCLET_PRICKS}));
    wear(CIRCLET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ALREADY_WEARING}));
    // The states sit on both sides of each change of text: 8 and 9, 11 and 12, 16 and 17, 18 and
    // 19. State 3 gets the plain reply although 2 and 8 do not, and 40 shows that the last text
    // still holds well past 19.
    struct Case {
        int state;
        int text;
    } cases[] = {
        {2, CIRCLET_OFF_EASILY}, {3, DONE},             {8, CIRCLET_OFF_EASILY}, {9, CIRCLET_OFF_SORE},
        {11, CIRCLET_OFF_SORE},  {12, CIRCLET_OFF_RAW}, {16, CIRCLET_OFF_RAW},   {17, CIRCLET_OFF_AGONY},
        {18, CIRCLET_OFF_AGONY}, {19, CIRCLET_OFF_AT_LAST}, {40, CIRCLET_OFF_AT_LAST},
    };
    for (const Case& c : cases) {
        // Set anew on each round, because the REMOVE before it left the circlet merely held.
        value[CIRCLET] = c.state;
        remove(CIRCLET);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.state;
        EXPECT_EQ(value[CIRCLET], WEARABLE_HELD) << c.state;
    }
    // On the river stair it slips off without a word of its own.
    playing_at(RIVER_CROSSING_8);
    value[CIRCLET] = 5;
    remove(CIRCLET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONE}));
}

TEST_F(WearTest, RemovingNeedsRoomToCarryIt)
{
    put(SILVER_MAIL, CARRIED);
    value[SILVER_MAIL] = WEARABLE_WORN;
    // Worn mail is weightless, so taking it off needs spare capacity. With none, the refusal must
    // leave it worn.
    value[LOAD] = value[CAPACITY];
    remove(SILVER_MAIL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_ROOM_TO_CARRY_IT}));
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
}

TEST_F(WearTest, TheSilverTeeth)
{
    put(SILVER_TEETH, CARRIED);
    wear(SILVER_TEETH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TEETH_FIT}));
    ASSERT_EQ(draw_count(), 1);
    // The worn state of the teeth is a number, 4 plus the draw, rather than a fixed constant.
    EXPECT_EQ(value[SILVER_TEETH], 4 + draws[0].result);
    remove(SILVER_TEETH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TEETH_OUT}));
    // A second wearing gets the plain reply, as the fitting text was already given.
    wear(SILVER_TEETH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONE}));
}
