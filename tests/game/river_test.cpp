// The River Crossing, by what it says and where it puts the walker: the
// hag's crossing as one sequence, the payments, the salamander, the cork
// belt and the two deaths that close the crossing; the gulf's crossing; the
// sloth in its cave.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

using River = PlaceTest;

class HagsCrossing : public River {
protected:
    void SetUp() override
    {
        River::SetUp();
        // The hag is away and her post stands empty, as a game begins.
        put(HAG, OFFSTAGE);
        value[HAG] = HAG_BARS;
        put(TOLL_POST, HAGS_LANDING);
    }
    void cross_from(int landing)
    {
        at(landing, CROSS);
    }
    void pay_with(int landing, int treasure)
    {
        put(treasure, CARRIED);
        at(landing, THROW, treasure);
    }
};

TEST_F(HagsCrossing, TheHagComesIsPaidLetsTwoCrossingsAndComesBack)
{
    // The first try brings her to her post; the player stays.
    cross_from(HAGS_LANDING);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_COMES_BACK});
    EXPECT_EQ(location[HAG], HAGS_LANDING);
    EXPECT_EQ(location[TOLL_POST], OFFSTAGE);
    EXPECT_EQ(value[HERE], HAGS_LANDING);
    // Unpaid she bars the way.
    cross_from(HAGS_LANDING);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_WANTS_PAYMENT});
    // A treasure thrown pays her: she goes, the post is empty again.
    pay_with(HAGS_LANDING, SAPPHIRE);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_TAKES_PAYMENT});
    EXPECT_EQ(value[HAG], HAG_COUNTING);
    EXPECT_EQ(location[HAG], OFFSTAGE);
    EXPECT_EQ(location[SAPPHIRE], LIMBO);
    EXPECT_EQ(location[TOLL_POST], HAGS_LANDING);
    // Over, then back.
    cross_from(HAGS_LANDING);
    EXPECT_EQ(value[HERE], FAR_LANDING);
    EXPECT_EQ(value[HAG], HAG_SCOWLING);
    // The next crossing brings her back, and she must be paid again.
    cross_from(FAR_LANDING);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_COMES_BACK});
    EXPECT_EQ(value[HAG], HAG_BARS);
    EXPECT_EQ(location[HAG], HAGS_LANDING);
    EXPECT_TRUE(bitest(HAG, TWO_SIDED));
    EXPECT_EQ(value[HERE], FAR_LANDING);
    // Paid from the far side, over and back.
    pay_with(FAR_LANDING, FLUTE);
    EXPECT_EQ(value[HAG], HAG_COUNTING);
    cross_from(FAR_LANDING);
    EXPECT_EQ(value[HERE], HAGS_LANDING);
    EXPECT_EQ(value[HAG], HAG_SCOWLING);
}

TEST_F(HagsCrossing, AWornTreasureIsRefusedOnlyAtTheNearLanding)
{
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    put(SILVER_MAIL, CARRIED);
    value[SILVER_MAIL] = WEARABLE_WORN;
    at(HAGS_LANDING, THROW, SILVER_MAIL);
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[HAG], HAG_BARS);
    EXPECT_EQ(location[SILVER_MAIL], CARRIED);
    at(FAR_LANDING, THROW, SILVER_MAIL);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_TAKES_PAYMENT});
    EXPECT_EQ(value[HAG], HAG_COUNTING);
    EXPECT_EQ(location[SILVER_MAIL], LIMBO);
}

TEST_F(HagsCrossing, ThrowsThatAreNoPayment)
{
    // A lone throw, or a treasure thrown with the hag away: the throw verb
    // answers, and what is thrown is lost in the river.
    put(SAPPHIRE, CARRIED);
    at(HAGS_LANDING, THROW, SAPPHIRE);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], LIMBO);
    EXPECT_EQ(value[THROW_TEXT], SWEPT_AWAY_BY_THE_RIVER);
    at(HAGS_LANDING, THROW);
    EXPECT_FALSE(ended());
    // With her at her post a weapon is knocked back at the walker's feet;
    // one not carried is the verb's.
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    put(SPEAR, CARRIED);
    at(HAGS_LANDING, THROW, SPEAR);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_BATS_IT_ASIDE});
    EXPECT_EQ(location[SPEAR], HAGS_LANDING);
    put(SPEAR, START_PLACE);
    at(HAGS_LANDING, THROW, SPEAR);
    EXPECT_FALSE(ended());
}

TEST_F(HagsCrossing, TheMoonstoneIsMarkedWhenPaidAndLostWhenPaidAgain)
{
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    pay_with(HAGS_LANDING, MOONSTONE);
    EXPECT_TRUE(bitest(MOONSTONE, EVENT_MARK));
    EXPECT_EQ(value[HAG], HAG_COUNTING);
    // Called home and paid again, once she knows it.
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    value[HAG] = HAG_BARS;
    bitmod(FLAG_SET, HAG, EVENT_MARK);
    pay_with(HAGS_LANDING, MOONSTONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_KNOWS_THE_MOONSTONE});
    EXPECT_EQ(value[HAG], HAG_BARS);
    EXPECT_EQ(location[MOONSTONE], LIMBO);
    EXPECT_TRUE(bitest(MOONSTONE, EVENT_MARK2));
}

TEST_F(HagsCrossing, TheSalamanderDrivesHerOff)
{
    // Set down at the far landing with her near.
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    put(SALAMANDER, CARRIED);
    at(FAR_LANDING, DROP, SALAMANDER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_SET_DOWN, HAG_FLEES_THE_SALAMANDER}));
    EXPECT_EQ(value[HAG], HAG_DRIVEN_OFF);
    EXPECT_EQ(location[HAG], LIMBO);
    EXPECT_EQ(location[SALAMANDER], FAR_LANDING);
    EXPECT_EQ(location[TOLL_POST], HAGS_LANDING);
    // Gone, she bars nothing: over and back freely.
    at(FAR_LANDING, CROSS);
    EXPECT_EQ(value[HERE], HAGS_LANDING);
    at(HAGS_LANDING, DIR2);
    EXPECT_EQ(value[HERE], FAR_LANDING);

    // Lying at the landing when she would come back.
    value[HAG] = HAG_SCOWLING;
    put(HAG, OFFSTAGE);
    at(FAR_LANDING, DIR6);
    EXPECT_EQ(said_refnos(), std::vector<int>{SALAMANDER_DRIVES_HER_OFF});
    EXPECT_EQ(value[HAG], HAG_DRIVEN_OFF);
}

TEST_F(HagsCrossing, TheCorkBeltFloatsTheWalkerOver)
{
    put(CORK_BELT, CARRIED);
    value[CORK_BELT] = WEARABLE_WORN;
    at(HAGS_LANDING, CROSS);
    EXPECT_EQ(value[HERE], FAR_LANDING);
    EXPECT_EQ(said_refnos(), std::vector<int>{HAG_WATCHES_YOU_FLOAT});
    EXPECT_EQ(value[HAG], HAG_BARS);
    // Once she is gone it floats the walker over without her watching.
    value[HAG] = HAG_DRIVEN_OFF;
    at(FAR_LANDING, CROSS);
    EXPECT_EQ(value[HERE], HAGS_LANDING);
    EXPECT_TRUE(said_refnos().empty());
}

TEST_F(HagsCrossing, BothDeathsCloseTheCrossingForGood)
{
    // Carrying the salamander back over.
    value[HAG] = HAG_DRIVEN_OFF;
    put(SALAMANDER, CARRIED);
    at(FAR_LANDING, CROSS);
    EXPECT_TRUE(said(RAFT_CAPSIZED_BY_THE_HAG));
    EXPECT_EQ(value[RAFT], RAFT_GLOWING);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    EXPECT_EQ(location[TOLL_POST], OFFSTAGE);
    at(HAGS_LANDING, CROSS);
    EXPECT_EQ(said_refnos(), std::vector<int>{CROSSING_CLOSED});

    // Her grudge for the moonstone, with the salamander lying by and without.
    struct Case {
        bool salamander_here;
        int variant, raft;
    };
    for (const Case& c : {Case{true, 0, RAFT_GLOWING}, Case{false, 1, RAFT_SUNK}}) {
        value[RAFT] = RAFT_DARK;
        value[HAG] = HAG_DRIVEN_OFF;
        bitmod(FLAG_SET, HAG, EVENT_MARK);
        put(SALAMANDER, c.salamander_here ? FAR_LANDING : LIMBO);
        at(FAR_LANDING, CROSS);
        ASSERT_TRUE(said(HAG_REMEMBERS_HER_DUE));
        EXPECT_EQ(saids[0].qualifier, c.variant);
        EXPECT_EQ(value[RAFT], c.raft);
        EXPECT_EQ(value[QUESTION], Q_RESURRECT);
        if (c.salamander_here) {
            EXPECT_EQ(location[SALAMANDER], CARRIED);
        }
    }
    // A lone jump is no longer refused once the crossing is closed.
    at(FAR_LANDING, FALL_WORD);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(HagsCrossing, AJumpIsRefusedAloneWhileTheCrossingIsOpen)
{
    at(HAGS_LANDING, FALL_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{THINK_BETTER_OF_JUMPING});
    at(HAGS_LANDING, FALL_WORD, CROSS);
    EXPECT_EQ(said_refnos(), std::vector<int>{THINK_BETTER_OF_JUMPING});
    at(HAGS_LANDING, FALL_WORD, STREAM);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
}

TEST_F(HagsCrossing, ComingDownToALandingSendsTheHagAway)
{
    put(HAG, HAGS_LANDING);
    put(TOLL_POST, OFFSTAGE);
    at(RIVERSIDE, DIR9);
    EXPECT_EQ(value[HERE], HAGS_LANDING);
    EXPECT_EQ(location[HAG], OFFSTAGE);
    EXPECT_EQ(location[TOLL_POST], HAGS_LANDING);
    put(HAG, HAGS_LANDING);
    at(PASSAGE, RAFT);
    EXPECT_EQ(value[HERE], FAR_LANDING);
    EXPECT_EQ(location[HAG], OFFSTAGE);
}

// The gulf: no bridge, or the bridge and then the far ledge or the fall.
TEST_F(River, TheGulfIsCrossedOnlyWithTheWardingRingWorn)
{
    struct Case {
        const char* what;
        int gulf; // 1: the bridge still forming, which bears the walker as well
        bool ring_carried, ring_worn, salamander;
        std::vector<int> said;
        int lands; // 0: the player dies
    };
    const std::vector<Case> cases = {
        {"no bridge", GULF_UNBRIDGED, true, true, false, {GULF_UNSPANNED}, RIVER_STAIR},
        {"guarded", 1, true, true, false, {ONTO_THE_BRIDGE, RING_GUARDS_THE_CROSSING}, LEDGE},
        {"guarded, the salamander lost", 1, true, true, true,
         {ONTO_THE_BRIDGE, SALAMANDER_LOST_IN_THE_GULF}, LEDGE},
        {"unguarded", 1, false, false, false, {ONTO_THE_BRIDGE, BRIDGE_FAILS_YOU}, 0},
        {"the ring carried only", 1, true, false, false, {ONTO_THE_BRIDGE, BRIDGE_FAILS_YOU, RING_NOT_WORN}, 0},
        {"unguarded with the salamander", GULF_BRIDGED, false, false, true,
         {ONTO_THE_BRIDGE, SALAMANDER_BREAKS_THE_BRIDGE}, 0},
    };
    for (const Case& c : cases) {
        value[GULF] = c.gulf;
        put(WARDING_RING, c.ring_carried ? CARRIED : LIMBO);
        value[WARDING_RING] = c.ring_worn ? WEARABLE_WORN : 1;
        put(SALAMANDER, c.salamander ? CARRIED : LIMBO);
        value[QUESTION] = Q_NONE;
        at(RIVER_STAIR, CROSS, LIGHT_BRIDGE);
        std::vector<int> said = said_refnos();
        if (c.lands == 0) {
            // The death's own texts follow.
            said.resize(c.said.size());
            EXPECT_EQ(value[QUESTION], Q_RESURRECT) << c.what;
        } else {
            EXPECT_EQ(value[HERE], c.lands) << c.what;
        }
        EXPECT_EQ(said, c.said) << c.what;
        if (c.salamander) {
            EXPECT_EQ(location[SALAMANDER], c.lands == LEDGE ? LIMBO : CARRIED) << c.what;
        }
    }
}

TEST_F(River, TheFirstCrossingOfTheGulfEndsItsHintWhateverTheLedgeHasSeen)
{
    value[GULF] = 1;
    put(WARDING_RING, CARRIED);
    value[WARDING_RING] = WEARABLE_WORN;
    bitmod(FLAG_SET, RIVER_STAIR, HINTABLE);
    bitmod(FLAG_SET, LEDGE, VISITED);
    at(RIVER_STAIR, DIR1);
    EXPECT_TRUE(bitest(RIVER_STAIR, HINTABLE));
    EXPECT_TRUE(said(RING_GUARDS_THE_CROSSING));
    bitmod(FLAG_CLEAR, LEDGE, VISITED);
    at(RIVER_STAIR, DIR1);
    EXPECT_FALSE(bitest(RIVER_STAIR, HINTABLE));
}

TEST_F(River, AtTheRiverStairAJumpIsByAnExitOrTheEnd)
{
    at(RIVER_STAIR, FALL_WORD, DIR9);
    EXPECT_EQ(said_refnos(), std::vector<int>{JUST_JUMP});
    at(RIVER_STAIR, FALL_WORD, DIR5);
    EXPECT_EQ(value[HERE], RIVER_CROSSING_8);
    at(RIVER_STAIR, FALL_WORD, GULF);
    EXPECT_FALSE(ended()); // the gulf named is scenery of its own kind
    EXPECT_TRUE(bitest(QUESTION, SCENERY_ALT));
    at(RIVER_STAIR, FALL_WORD);
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    at(RIVER_STAIR, THINK, GULF);
    EXPECT_EQ(said_refnos(), std::vector<int>{GULF_THOUGHT});
}

TEST_F(River, TheSleepingSlothBlocksItsCave)
{
    value[SLOTH] = SLOTH_ASLEEP;
    for (const auto& [place, word] : {std::pair{SLOTH_CAVE, DIR3}, std::pair{FAR_SLOTH_CAVE, DIR1}}) {
        // With light: the sloth is only in the way.
        playing_at(place);
        bitmod(FLAG_SET, STATUS, LIGHT);
        command(word);
        run(call_handler(place));
        EXPECT_EQ(said_refnos(), std::vector<int>{SLOTH_IN_THE_WAY}) << place;
        EXPECT_EQ(value[HERE], place) << place;
        // The way behind leads back where the walker came from.
        playing_at(place);
        let_ref(THERE, RATTLING_WAYS_13);
        command(BEHIND_THE_GATE);
        run(call_handler(place));
        EXPECT_EQ(value[HERE], RATTLING_WAYS_13) << place;
        at(place, LOOK, TELEPORTER);
        EXPECT_EQ(said_refnos(), std::vector<int>{ONLY_THE_SLOTHS_BACK}) << place;
        at(place, SIT, TELEPORTER);
        EXPECT_EQ(said_refnos(), std::vector<int>{SLOTHS_BACK_STIRS}) << place;
    }
    // Awake, it lets the walker by, and behind leads on past it.
    value[SLOTH] = 3;
    at(SLOTH_CAVE, OVER);
    EXPECT_EQ(value[HERE], BENT_PASSAGE);
    at(FAR_SLOTH_CAVE, DIR1);
    EXPECT_EQ(value[HERE], RATTLING_WAYS_13);
    playing_at(SLOTH_CAVE);
    let_ref(THERE, RATTLING_WAYS_13);
    command(BEHIND_THE_GATE);
    run(call_handler(SLOTH_CAVE));
    EXPECT_EQ(value[HERE], BENT_PASSAGE);
}

} // namespace
