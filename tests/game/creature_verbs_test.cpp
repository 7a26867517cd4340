// ATTACK, FEED, eating, the crossing word and GIVE: what each says to whom.
#include "verb_test.h"

namespace {

class CreatureVerbsTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        // Clears the start place of its own creatures, so that the only ones a test meets there
        // are those it puts there. Creatures elsewhere stay where they are.
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (all_of({bitest(o, CREATURE), location[o] == START_PLACE}))
                put(o, LIMBO);
    }
};

} // namespace

TEST_F(CreatureVerbsTest, InTheDarkOnlyTheDarklingIsFelt)
{
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    put(CAT, START_PLACE);
    // The cat is here but cannot be seen, so naming it finds nothing to fight. The darkling is
    // answered by name before it has been put here, and once it is here a bare ATTACK finds it
    // too.
    verb(ATTACK, CAT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_FIGHT_IN_THE_DARK}));
    verb(ATTACK, DARKLING);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DARKLING_IN_THE_DARK}));
    put(DARKLING, START_PLACE);
    verb(ATTACK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DARKLING_IN_THE_DARK}));
    // The cat's state is unchanged, so the attacks in the dark did not reach it.
    EXPECT_EQ(value[CAT], 0);
}

TEST_F(CreatureVerbsTest, AttackAloneAsksWhichOrFindsNobody)
{
    verb(ATTACK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_TO_ATTACK}));
    put(CAT, START_PLACE);
    put(TOAD, START_PLACE);
    // With two creatures here the verb will not choose. It asks, and WANTS_OBJECT records that an
    // object is still awaited.
    verb(ATTACK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DO_THAT_TO_WHAT}));
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    // One creature alone is the one attacked.
    put(TOAD, LIMBO);
    verb(ATTACK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CAT_WONT_BE_HURT}));
}

TEST_F(CreatureVerbsTest, TheWyvernIsFoughtWithTheSwordBeforeTheDirk)
{
    put(CAPTOR, START_PLACE);
    put(DIRK, CARRIED);
    put(SWORD, CARRIED);
    put(SPEAR, CARRIED);
    verb(ATTACK, CAPTOR);
    // All three weapons are carried, and the verb writes the one it chose into ARG2 although the
    // command named none.
    EXPECT_EQ(value[ARG2], SWORD);
    EXPECT_TRUE(ended());
    // Bare-handed, the player is asked first.
    for (int w : {DIRK, SWORD, SPEAR})
        put(w, LIMBO);
    verb(ATTACK, CAPTOR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ASK_ATTACK_SLOTH}));
    // The open question is kept in QUESTION, so the answer in a later command can be matched to
    // it.
    EXPECT_EQ(value[QUESTION], Q_BARE_HANDS);
}

TEST_F(CreatureVerbsTest, AGiftGoesToTheLastCreatureAndADrinkIsGivenAsItsVessel)
{
    put(SLOTH, START_PLACE);
    put(HERMIT, START_PLACE);
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    verb(GIVE, DRINK);
    // WORK_VALUE holds the receiver: of the two creatures here, the hermit. ARG2 has changed from
    // DRINK to the vessel that holds the water, so the later steps deal with a carried object.
    EXPECT_EQ(value[WORK_VALUE], HERMIT);
    EXPECT_EQ(value[ARG2], CONTAINER119);
    EXPECT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, NO_USE_FOR_IT}));
    // Nothing to drink carried: the drink is named as the word.
    value[CONTAINER119] = VESSEL_EMPTY;
    verb(GIVE, DRINK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
    EXPECT_EQ(saids.back().qualifier, DRINK);
    // Nobody here.
    put(SLOTH, LIMBO);
    put(HERMIT, LIMBO);
    put(CHEST, CARRIED);
    verb(GIVE, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOBODY_TO_GIVE_IT_TO}));
}

// The variant of the one refusal text depends on who refuses. Each creature is sent to LIMBO again
// before the next is put here, as a second one present could be taken for the receiver.
TEST_F(CreatureVerbsTest, GiftsRefusedByWhoIsHere)
{
    struct Case {
        int creature;
        int variant;
    } cases[] = {{HAG, 1}, {WOLF, 1}, {SHADE, 1}, {STALKER, 0}, {SALAMANDER, 0}, {SPINNER, 0}};
    put(CHEST, CARRIED);
    for (const Case& c : cases) {
        put(c.creature, START_PLACE);
        verb(GIVE, CHEST);
        EXPECT_EQ(said_refnos(), (std::vector<int>{GIFT_REFUSED})) << c.creature;
        EXPECT_EQ(saids.back().variant, c.variant) << c.creature;
        put(c.creature, LIMBO);
    }
}

TEST_F(CreatureVerbsTest, TheMushroomStrengthensForAWhileWithOneDraw)
{
    put(MUSHROOM, CARRIED);
    value[CAPACITY] = 7;
    value[TIMER_SPAN] = 10;
    // Eating adds 6 to the capacity, 7 to 13. The one draw spreads the timer over the six values
    // from 38 to 43, checked for a TIMER_SPAN of 10.
    verb(EAT, MUSHROOM);
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(value[CAPACITY], 13);
    EXPECT_GE(value[BOOST_TIMER], 38);
    EXPECT_LE(value[BOOST_TIMER], 43);
    EXPECT_EQ(location[MUSHROOM], LIMBO);
    // The text said is filed under the mushroom's own number.
    EXPECT_EQ(said_refnos(), (std::vector<int>{MUSHROOM}));
}

TEST_F(CreatureVerbsTest, TheCrossingWordAnswersOnEveryPath)
{
    // word is what follows CROSS, with NO_WORD for the verb alone. Each row must end the turn with
    // exactly one text.
    struct Case {
        int place;
        int word;
        int text;
    } cases[] = {
        {START_PLACE, NO_WORD, STREAM_NOT_WORTH_CROSSING},
        {HOLLOW_WAY, HOLLOW_WAY, HOLLOW_NEEDS_NO_CROSSING},
        {SLUICE_HEAD, NO_WORD, TRACK_NEEDS_NO_CROSSING},
        {567, STREAM, STREAM_NO_OBSTACLE},
        {HEREABOUTS, NO_WORD, NOTHING_TO_CROSS},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        verb(CROSS, c.word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.place;
        EXPECT_TRUE(ended());
    }
    // The player is still at HEREABOUTS from the last row, so the wolf is put where they stand.
    // Its presence now replaces the NOTHING_TO_CROSS given there before.
    put(WOLF, HEREABOUTS);
    verb(CROSS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CREATURE_WONT_LISTEN}));
    verb(CROSS, CHEST);
    EXPECT_TRUE(ended());
}
