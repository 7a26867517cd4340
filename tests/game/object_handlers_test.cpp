// The objects with handlers of their own: rock oil on things, water and the
// honeycomb, the bellweed, the trapdoor and the spore packet.
#include "verb_test.h"

#include <cstring>

namespace {

// Plays a command straight into the handler of its first word and checks what that handler says,
// changes and ends. SetUp sends the three vessels to LIMBO, so a test has oil at hand after
// carry_oil() and not before. act() stores the words and runs the handler, and the exact message
// lists count on the record starting afresh with it. Where ended() is false, the handler has left
// the turn to go on.
class ObjectHandlerTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        std::strcpy(arg1_word, "oil");
        std::strcpy(arg2_word, "it");
        // A vessel of oil left over from the base set-up would spoil the tests that expect a
        // refusal.
        for (int vessel : {CONTAINER119, CONTAINER123, CONTAINER136})
            put(vessel, LIMBO);
    }
    // A flask of rock oil in hand.
    void carry_oil()
    {
        put(CONTAINER123, CARRIED);
        value[CONTAINER123] = VESSEL_OIL;
    }
    void act(int first, int second = NO_WORD)
    {
        // The words must be stored before the run. Left out, the second becomes NO_WORD, which
        // makes a command of one word.
        command(first, second);
        run(call_handler(first));
    }
};

} // namespace

TEST_F(ObjectHandlerTest, OilWithNothingToHoldItIsNotCarried)
{
    act(LIQUID121);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING}));
    EXPECT_EQ(last_said().qualifier, LIQUID121);
    EXPECT_TRUE(ended());

    // The firepot's pitch is not oil, and says so on the same line.
    put(FIREPOT, CARRIED);
    act(LIQUID121);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_CARRYING, FIREPOT_HOLDS_PITCH}));
}

TEST_F(ObjectHandlerTest, OilAloneAsksWhatFor)
{
    carry_oil();
    act(LIQUID121);
    // The turn ends, yet the question stays open in STATUS and the flask is already chosen in
    // CONTAINER.
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    EXPECT_EQ(value[CONTAINER], CONTAINER123);
    EXPECT_TRUE(ended());
}

TEST_F(ObjectHandlerTest, OilOnTheBellweedIsPouredQuietly)
{
    carry_oil();
    put(BELLWEED, START_PLACE);
    act(LIQUID121, BELLWEED);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(last_said().refno, OIL_ON_BELLWEED);
    EXPECT_NE(value[CONTAINER123], VESSEL_OIL);
    EXPECT_TRUE(ended());
}

TEST_F(ObjectHandlerTest, OilOnOtherThingsSaysTheVariantOfTheThing)
{
    carry_oil();
    const struct {
        int object;
        int state;
        int variant;
    } cases[] = {
        {SPEAR, 0, 3}, {SWORD, 0, 1}, {SWORD, 1, 2}, {KEYS, 0, 4}, {CASKET, 0, 0},
    };
    // The flask is filled once for all ten runs of this loop, so oiling a thing is expected not to
    // use the oil up. The state counts for the sword: 0 gives variant 1, and 1 gives variant 2.
    for (const auto& c : cases) {
        put(c.object, CARRIED);
        value[c.object] = c.state;
        act(LIQUID121, c.object);
        ASSERT_EQ(said_refnos(), (std::vector<int>{OILED_THING})) << c.object;
        EXPECT_EQ(last_said().variant, c.variant) << c.object;
        EXPECT_EQ(last_said().qualifier, ARG2);
        // Named first, the oil's insertion names the first word instead.
        command(c.object, LIQUID121);
        // act() would run the thing's handler here, as it goes by the first word, so the oil's
        // handler is called by its own number.
        run(call_handler(LIQUID121));
        EXPECT_EQ(last_said().qualifier, ARG1);
    }
}

TEST_F(ObjectHandlerTest, TheBellweedWithTheNetIsAThrow)
{
    let_ref(DROP_PLACE, START_PLACE);
    let_ref(THROW_PLACE, START_PLACE);
    put(NET, CARRIED);
    put(BELLWEED, START_PLACE);
    std::strcpy(arg1_word, "throw");
    command(THROW, NET);
    run(call_handler(THROW));
    // A plain THROW NET is the yardstick: its messages and the net's landing are kept, and
    // BELLWEED with NET must repeat both.
    const std::vector<int> thrown = said_refnos();
    const int net_at = location[NET];

    put(NET, CARRIED);
    act(BELLWEED, NET);
    EXPECT_EQ(said_refnos(), thrown);
    EXPECT_EQ(location[NET], net_at);

    act(BELLWEED, CASKET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELLWEED_UNMOVED}));
    act(BELLWEED);
    EXPECT_FALSE(ended());
}

TEST_F(ObjectHandlerTest, WaterAnswersOnlyForTheHoneycomb)
{
    put(HONEYCOMB, CARRIED);
    act(LIQUID120, HONEYCOMB);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HONEYCOMB_KEPT_DRY}));

    act(LIQUID120, CASKET);
    EXPECT_FALSE(ended());
    // The honeycomb must be at hand as well as named, so from LIMBO it gets no answer.
    put(HONEYCOMB, LIMBO);
    act(LIQUID120, HONEYCOMB);
    EXPECT_FALSE(ended());
}

TEST_F(ObjectHandlerTest, TheTrapdoorAndTheSporePacket)
{
    playing_at(SLAB_ROOM);
    act(TRAPDOOR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TRAPDOOR_STAYS_SHUT}));

    // The packet at hand: the number of words chooses.
    put(SPORE_PACKET, CARRIED);
    act(SPORE_PACKET);
    EXPECT_EQ(last_said().variant, 1);
    act(SPORE_PACKET, CASKET);
    EXPECT_EQ(last_said().variant, 2);

    put(SPORE_PACKET, LIMBO);
    // With the packet away, variant 1 means that CONTENT87 is missing too, and variant 0 that it
    // is carried.
    act(SPORE_PACKET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_SPORE_MEAL_HERE}));
    EXPECT_EQ(last_said().variant, 1);
    put(CONTENT87, CARRIED);
    act(SPORE_PACKET);
    EXPECT_EQ(last_said().variant, 0);

    // The honeycomb's mark changes the reply altogether, though the packet is still in LIMBO.
    bitmod(FLAG_SET, HONEYCOMB, EVENT_MARK);
    act(SPORE_PACKET);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SPORE_MEAL_WHAT_FOR}));
    EXPECT_EQ(last_said().variant, 0);
}
