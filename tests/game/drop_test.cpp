// DROP and INVENTORY: where a dropped thing lands and what is said.
#include "verb_test.h"

#include <cstring>

namespace {

// Drives DROP and INVENTORY one command at a time and checks where the object ends up, which texts
// were said and, in places, whether the command ended. The fixture starts each case at START_PLACE
// with a landing spot at the player's feet and no landing text. A case that wants another landing
// overwrites those two settings after at() and before drop(), since at() resets both. A drop moves
// what it succeeds on, so objects are put back in the hand before being dropped again. The said
// texts are those of the latest command alone, which lets one case check several commands in turn.
class DropTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        at(START_PLACE);
        std::strcpy(arg1_word, "drop");
    }
    // The player at a place, with the landing settings the dispatch gives.
    void at(int place)
    {
        playing_at(place);
        let_ref(DROP_PLACE, place);
        // Zero means no landing text: a plain drop then says only VERB_DONE and DONE_TO_OBJECT.
        let(DROP_TEXT, 0);
    }
    void drop(int object) { verb(DROP, object); }
    static constexpr int THING = MOONSTONE;
};

} // namespace

TEST_F(DropTest, AtTheFeetOfThePlayerWithTheAcknowledgement)
{
    put(THING, CARRIED);
    drop(THING);
    EXPECT_EQ(location[THING], START_PLACE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    EXPECT_TRUE(ended());
}

TEST_F(DropTest, WhereThePlaceSendsItWithTheLandingTextInItsForm)
{
    for (bool plural : {false, true}) {
        // The first round leaves the thing in LIMBO, so it has to be carried again for the second.
        put(THING, CARRIED);
        bitmod(plural ? FLAG_SET : FLAG_CLEAR, THING, ALT_FORM);
        let_ref(DROP_PLACE, LIMBO);
        let_ref(DROP_TEXT, NO_ROOM);
        drop(THING);
        EXPECT_EQ(location[THING], LIMBO);
        // The landing text is said through the variable that holds it.
        ASSERT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, DROP_TEXT}));
        EXPECT_EQ(saids[1].flags, SAY_VARIABLE | SAY_KEEP_QUALIFIER);
        // The qualifier follows ALT_FORM on the dropped object: 1 when the flag is set, 0 when it
        // is clear.
        EXPECT_EQ(saids[1].qualifier, plural ? 1 : 0);
    }
}

TEST_F(DropTest, AtTheTroughRoomTheLampAndProtectedThingsStayAtHand)
{
    at(TROUGH_ROOM);
    for (int object : {LAMP, THING}) {
        put(object, CARRIED);
        // Only THING is given the flag here; the lamp goes through without this case setting it.
        if (object == THING)
            bitmod(FLAG_SET, THING, PROTECTED);
        // Both settings point away from the room, so a thing found in TROUGH_ROOM shows that the
        // drop overrode them.
        let_ref(DROP_PLACE, LIMBO);
        let_ref(DROP_TEXT, NO_ROOM);
        drop(object);
        EXPECT_EQ(location[object], TROUGH_ROOM) << object;
        EXPECT_TRUE(said(VERB_DONE)) << object;
    }
    // Anything else goes where the place sends it.
    put(GONG, CARRIED);
    let_ref(DROP_PLACE, LIMBO);
    let_ref(DROP_TEXT, NO_ROOM);
    drop(GONG);
    EXPECT_EQ(location[GONG], LIMBO);
}

TEST_F(DropTest, TheBrewhouseFloorWashesThingsOnIntoTheDrowningPool)
{
    for (int place : {BREWHOUSE_3, BREWHOUSE_5, BREWHOUSE_6}) {
        // This makes the landing spot the room itself, so ending in DROWNING_POOL is the drop's
        // own doing and not the setting's.
        at(place);
        put(THING, CARRIED);
        drop(THING);
        EXPECT_EQ(location[THING], DROWNING_POOL) << place;
        // The acknowledgement is that of a drop at the player's feet.
        EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT})) << place;
    }
    // Dried meat is taken by the worm when it is there, and is gone anyway.
    put(DRIED_MEAT, CARRIED);
    // The player is still in BREWHOUSE_6, the last place of the loop, which is why the worm is put
    // there below.
    drop(DRIED_MEAT);
    EXPECT_EQ(location[DRIED_MEAT], OFFSTAGE);
    EXPECT_TRUE(said(VERB_DONE));
    put(DRIED_MEAT, CARRIED);
    put(VAT_WORM, BREWHOUSE_6);
    // A nonzero state is set first so that the 0 checked afterwards can only come from the drop.
    value[VAT_WORM] = 2;
    drop(DRIED_MEAT);
    EXPECT_EQ(location[DRIED_MEAT], OFFSTAGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WORM_TAKES_MEAT, WORM_SINKS_BACK}));
    EXPECT_EQ(value[VAT_WORM], 0);
    EXPECT_TRUE(ended());
}

TEST_F(DropTest, WhatIsNotCarried)
{
    put(GONG, START_PLACE);
    // For a thing lying here but not held, PORTABLE picks the refusal: DONT_HAVE_IT when set,
    // NOT_YOURS_TO_DROP when clear.
    bitmod(FLAG_SET, GONG, PORTABLE);
    drop(GONG);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONT_HAVE_IT}));
    bitmod(FLAG_CLEAR, GONG, PORTABLE);
    drop(GONG);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_YOURS_TO_DROP}));
    EXPECT_TRUE(ended());
    // ALL left over from an iteration does nothing here.
    drop(ALL);
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
}

TEST_F(DropTest, OnShiftingSandNothingIsDropped)
{
    bitmod(FLAG_SET, START_PLACE, SHIFTING);
    put(THING, CARRIED);
    drop(THING);
    EXPECT_EQ(location[THING], CARRIED);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAND_SWALLOWS_DROP}));
}

TEST_F(DropTest, TheOpenPacketSpillsOneTimeInTen)
{
    put(OPEN_PACKET, CARRIED);
    drop(OPEN_PACKET);
    ASSERT_EQ(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 100);
    // The draw is left to chance and the outcome compared with it: 89 sets bit 12 and says nothing
    // of nibbling, while 90 says PACKET_NIBBLED and leaves the bit clear.
    EXPECT_EQ(said(PACKET_NIBBLED), draws[0].result >= 90);
    EXPECT_EQ(bitest(PROGRESS_FLAGS2, 12), draws[0].result < 90);
    EXPECT_EQ(location[OPEN_PACKET], START_PLACE);
    EXPECT_EQ(value[OPEN_PACKET], OPEN_PACKET_DROPPED);
    // In the Drift the wind takes it.
    at(DRIFT_BORDER_10);
    // On a SHIFTING place the drop would be refused with the thing still in hand, so the flag must
    // be clear for the wind to be what is tested.
    ASSERT_FALSE(bitest(DRIFT_BORDER_10, SHIFTING));
    put(OPEN_PACKET, CARRIED);
    drop(OPEN_PACKET);
    EXPECT_EQ(location[OPEN_PACKET], LIMBO);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PACKET_BLOWN_AWAY}));
}

TEST_F(DropTest, TheWhispererFallsSilentForAWhile)
{
    // Lying at the place is enough here; unlike the gong, the whisperer need not be carried.
    put(WHISPERER, START_PLACE);
    drop(WHISPERER);
    EXPECT_EQ(location[WHISPERER], LIMBO);
    EXPECT_TRUE(bitest(WHISPERER, EVENT_MARK));
    ASSERT_EQ(draw_count(), 1);
    // The wait is 4 plus the draw, so a draw of 3 gives 7, and TIMER_SPAN holds the same number.
    EXPECT_EQ(value[EVENT_TIMER], 4 + draws[0].result);
    EXPECT_EQ(value[TIMER_SPAN], value[EVENT_TIMER]);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WHISPER_FADES}));
}

TEST_F(DropTest, TheSalamander)
{
    at(HOT_CAVE);
    put(SALAMANDER, CARRIED);
    drop(SALAMANDER);
    EXPECT_EQ(location[SALAMANDER], HOT_CAVE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SALAMANDER_SET_DOWN, BLANK_LINE}));
    struct Case {
        int state;
        bool keys;
        std::vector<int> texts;
    } cases[] = {
        {0, false, {SALAMANDER_WONT_SHIFT}},
        {1, true, {SALAMANDER_OFF_COFFER}},
        {2, false, {SALAMANDER_ALREADY_OFF}},
    };
    for (const Case& c : cases) {
        value[SALAMANDER] = c.state;
        // The keys are in hand only in the round with state 1, where the salamander comes off the
        // coffer.
        put(KEYS, c.keys ? CARRIED : LIMBO);
        drop(SALAMANDER);
        EXPECT_EQ(said_refnos(), c.texts) << c.state;
    }
    EXPECT_EQ(value[COFFER], COFFER_OPEN);
    EXPECT_EQ(value[SALAMANDER], SALAMANDER_GLOWING);
    put(SALAMANDER, LIMBO);
    drop(SALAMANDER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DROP_WHAT_ISNT_HELD}));
    EXPECT_EQ(last_said().qualifier, ARG1);
}

TEST_F(DropTest, TheNetIsSpreadOutAndTheLetterOpensOnce)
{
    put(NET, CARRIED);
    drop(NET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NET_SPREAD_OUT}));
    EXPECT_EQ(value[NET], NET_SPREAD);
    put(LETTER, CARRIED);
    drop(LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT, LETTER_UNFOLDS}));
    // The letter keeps its state between the two drops, so the second one lacks LETTER_UNFOLDS.
    put(LETTER, CARRIED);
    drop(LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
}

TEST_F(DropTest, InventoryInRefnoOrder)
{
    verb(INVENTORY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{EMPTY_HANDED}));

    put(LAMP, CARRIED);
    // Cleared first so that the check below shows INVENTORY itself setting IT to the single thing
    // carried.
    value[IT] = 0;
    verb(INVENTORY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{YOU_ARE_CARRYING, LAMP}));
    EXPECT_EQ(saids[0].qualifier, 0);
    EXPECT_EQ(value[IT], LAMP);

    put(THING, CARRIED);
    value[IT] = 0;
    // With the light off the list is still given in full.
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    verb(INVENTORY);
    // The lamp was picked up first yet is listed last, so the order does not depend on when things
    // were taken.
    EXPECT_EQ(said_refnos(), (std::vector<int>{YOU_ARE_CARRYING, THING, LAMP}));
    EXPECT_EQ(saids[0].qualifier, 1);
    // With two things carried there is no single one to refer to, and IT stays 0; the heading's
    // qualifier likewise goes from 0 to 1.
    EXPECT_EQ(value[IT], 0);
    EXPECT_TRUE(ended());

    verb(INVENTORY, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MAKES_NO_SENSE}));
}
