// A few whole turns of the object and motion verbs, read and run by REPEAT
// as the player types them.
#include "verb_test.h"

namespace {

class VerbTurnsTest : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(DEPOSIT_PLACE);
    }
    void turn() { whole_turn(); }
};

} // namespace

TEST_F(VerbTurnsTest, TakeListDropWithRWearRemoveGoOutAndBack)
{
    put(LAMP, DEPOSIT_PLACE);
    put(SILVER_MAIL, DEPOSIT_PLACE);
    bitmod(FLAG_SET, SILVER_MAIL, PORTABLE);
    input_lines({"take lantern", "i", "r lantern", "take mail", "wear mail", "remove mail", "out",
                 "back"});

    turn();
    EXPECT_EQ(location[LAMP], CARRIED);
    EXPECT_TRUE(said(VERB_DONE));
    turn();
    EXPECT_TRUE(said(YOU_ARE_CARRYING));
    EXPECT_TRUE(said(LAMP));
    turn();
    EXPECT_EQ(location[LAMP], DEPOSIT_PLACE);
    EXPECT_STREQ(arg1_word, "drop");
    turn();
    EXPECT_EQ(location[SILVER_MAIL], CARRIED);
    turn();
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_WORN);
    EXPECT_TRUE(said(MAIL_SLIPS_ON));
    turn();
    EXPECT_EQ(value[SILVER_MAIL], WEARABLE_HELD);
    EXPECT_TRUE(said(DONE));
    turn();
    EXPECT_EQ(value[HERE], START_PLACE);
    turn();
    EXPECT_EQ(value[HERE], DEPOSIT_PLACE);
    EXPECT_EQ(value[THERE], START_PLACE);
}

// "Ring" and "pearl" belong to the ruby ring and the black pearl; with that
// one out of reach a verb done to them names the warding ring or the
// glow-pearl at hand, and in the ring of stones, with no ring at hand, the
// stones. Said, or typed alone, "ring" stays the ruby ring's word.
TEST_F(VerbTurnsTest, ASharedWordNamesTheThingWithinReach)
{
    const struct {
        const char* line;
        int place;
        int ruby, warding, black, glow; // where each lies (CARRIED, here, or LIMBO)
        int named;                      // the thing the command came to name
    } cases[] = {
        {"drop ring", DEPOSIT_PLACE, LIMBO, CARRIED, LIMBO, LIMBO, WARDING_RING},
        {"wear ring", DEPOSIT_PLACE, LIMBO, CARRIED, LIMBO, LIMBO, WARDING_RING},
        {"take ring", DEPOSIT_PLACE, LIMBO, DEPOSIT_PLACE, LIMBO, LIMBO, WARDING_RING},
        {"drop ring", DEPOSIT_PLACE, CARRIED, CARRIED, LIMBO, LIMBO, RUBY_RING},
        {"take ring", DEPOSIT_PLACE, DEPOSIT_PLACE, CARRIED, LIMBO, LIMBO, RUBY_RING},
        {"drop ring", HENGE, LIMBO, CARRIED, LIMBO, LIMBO, WARDING_RING},
        {"x ring", HENGE, LIMBO, LIMBO, LIMBO, LIMBO, STONES},
        {"take pearl", DEPOSIT_PLACE, LIMBO, LIMBO, LIMBO, DEPOSIT_PLACE, GLOW_PEARL},
        {"x pearl", DEPOSIT_PLACE, LIMBO, LIMBO, LIMBO, CARRIED, GLOW_PEARL},
        {"take pearl", DEPOSIT_PLACE, LIMBO, LIMBO, DEPOSIT_PLACE, DEPOSIT_PLACE, BLACK_PEARL},
        {"ring", DEPOSIT_PLACE, LIMBO, CARRIED, LIMBO, LIMBO, RUBY_RING},
        {"say ring", DEPOSIT_PLACE, LIMBO, CARRIED, LIMBO, LIMBO, RUBY_RING},
    };
    for (const auto& c : cases) {
        new_game(1);
        playing_at(c.place);
        bitmod(FLAG_SET, STATUS, LIGHT);
        put(RUBY_RING, c.ruby);
        put(WARDING_RING, c.warding);
        put(BLACK_PEARL, c.black);
        put(GLOW_PEARL, c.glow);
        value[WARDING_RING] = WEARABLE_HELD;
        for (const int o : {RUBY_RING, WARDING_RING, BLACK_PEARL, GLOW_PEARL})
            bitmod(FLAG_SET, o, SEEN);
        input_lines({c.line});
        turn();
        const std::string line = c.line;
        const std::string what = line + " at " + std::to_string(c.place);
        EXPECT_EQ(value[line.find(' ') != std::string::npos ? ARG2 : ARG1], c.named) << what;
        if (line.starts_with("drop")) {
            EXPECT_EQ(location[c.named], c.place) << what;
        } else if (line.starts_with("take")) {
            EXPECT_EQ(location[c.named], CARRIED) << what;
        } else if (line.starts_with("wear")) {
            EXPECT_EQ(value[c.named], WEARABLE_WORN) << what;
        } else if (c.named == STONES) {
            EXPECT_EQ(said_refnos(), std::vector<int>{STONES_OF_THE_RING}) << what;
        }
        if (any_of({c.named != RUBY_RING, c.ruby != LIMBO})) {
            EXPECT_FALSE(said(NOT_HERE)) << what;
        }
    }
}

// "Room" is the Chamber's word; looked at where the Chamber is not in view
// it is the room the walker stands in. Other words and other verbs keep the
// Chamber's replies, and so does a place that sees a chamber far off.
TEST_F(VerbTurnsTest, ARoomLookedAtIsTheRoomTheWalkerIsIn)
{
    const struct {
        int place;
        const char* line;
        int says; // HERE: the place described
    } cases[] = {
        {GATEHALL_SIDE_ROOM, "x room", HERE},
        {SLAB_ROOM, "look room", HERE},
        {GATEHALL_SIDE_ROOM, "x chamber", NOT_NEAR_HERE},
        {GATEHALL_SIDE_ROOM, "take room", NOT_NEAR_HERE},
        {SUNKEN_CAUSEWAY, "x room", FAR_CHAMBER},
    };
    for (const auto& c : cases) {
        new_game(1);
        playing_at(c.place);
        put(LAMP, CARRIED);
        value[LAMP] = LAMP_LIT;
        input_lines({c.line});
        turn();
        const std::string what = std::string(c.line) + " at " + std::to_string(c.place);
        ASSERT_FALSE(said_refnos().empty()) << what;
        EXPECT_EQ(said_refnos()[0], c.says) << what;
        EXPECT_EQ(value[HERE], c.place) << what;
    }
}
