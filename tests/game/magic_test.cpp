// SAY, the magic words, the sequence, the skystone and the glass wall.
#include "draws.h"
#include "verb_test.h"

namespace {

constexpr int MOONSTONE_HOME = 281;
constexpr int SEQUENCE[] = {NOMESK, ITHRAVEL, PALDRUN, ZELTHAN, NETHRA};

class MagicTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        playing_at(HEREABOUTS);
        bitmod(FLAG_SET, STATUS, LIGHT);
        let_ref(ACK_TEXT, OK_REPLY);
        let_ref(NO_EFFECT_TEXT, NOTHING_HAPPENS);
    }
    // A word spoken as the dispatch passes it on: the sequence's step is
    // kept only for its own words, and lowered by one.
    void speak(int word)
    {
        int in_sequence = 0;
        for (int w : SEQUENCE)
            in_sequence = in_sequence | (w == word);
        if (!in_sequence)
            value[SEQUENCE_STEP] = 0;
        if (value[SEQUENCE_STEP] >= 0)
            value[SEQUENCE_STEP] -= 1;
        verb(word);
    }
};

} // namespace

TEST_F(MagicTest, TheSequenceInOrderCallsTheMoonstoneHome)
{
    put(MOONSTONE, CARRIED);
    speak(NOMESK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ACK_TEXT}));
    EXPECT_EQ(value[ACK_TEXT], EMPTY_TEXT); // acknowledged once a line
    speak(ITHRAVEL);
    speak(PALDRUN);
    EXPECT_EQ(value[SEQUENCE_STEP], 3);
    speak(ZELTHAN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MOONSTONE_FLIES_HOME}));
    EXPECT_EQ(saids.back().variant, 0);
    EXPECT_EQ(location[MOONSTONE], MOONSTONE_HOME);
    EXPECT_EQ(value[SEQUENCE_STEP], 0);
    // Again, with the moonstone at home already.
    for (int w : {NOMESK, ITHRAVEL, PALDRUN})
        speak(w);
    speak(ZELTHAN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS, MOONSTONE_ALREADY_HOME}));
    EXPECT_EQ(value[SEQUENCE_STEP], 0);
}

TEST_F(MagicTest, AWordOutOfTurnOrAnotherCommandBreaksTheSequence)
{
    put(MOONSTONE, CARRIED);
    speak(NOMESK);
    speak(ITHRAVEL);
    speak(ZELTHAN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WRONG_ORDER}));
    EXPECT_EQ(value[SEQUENCE_STEP], 0);
    // Any other command between the words starts it over.
    speak(NOMESK);
    speak(ESKITH);
    speak(ITHRAVEL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_EFFECT_TEXT}));
    EXPECT_NE(location[MOONSTONE], MOONSTONE_HOME);
}

TEST_F(MagicTest, TheArmedLampBurnsInHandOrBurstsWhereItLies)
{
    put(LAMP, CARRIED);
    speak(TINDREL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{OK_REPLY}));
    speak(BRANDEVOR);
    EXPECT_EQ(said_refnos().front(), LAMP_FLARES_IN_HAND);

    new_game(1);
    playing_at(HEREABOUTS);
    put(LAMP, HEREABOUTS);
    value[LAMP_POWER] = 50;
    speak(TINDREL);
    rseed = seed_giving({{100, 10}});
    speak(BRANDEVOR);
    EXPECT_EQ(draw_count(), 1);
    EXPECT_TRUE(said(LAMP_BURSTS));
    EXPECT_EQ(location[LAMP], LIMBO);
    EXPECT_EQ(value[LAMP_POWER], 0);
    // Unarmed (the world events disarm it after any other command), the
    // word has no effect.
    bitmod(FLAG_CLEAR, EVENT_FLAGS, 8);
    speak(BRANDEVOR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_EFFECT_TEXT}));
}

TEST_F(MagicTest, TheRunedDoorOpensToItsWordAndSealsAtAnyOther)
{
    put(RUNED_DOOR, HEREABOUTS);
    value[MAGIC_WORD] = FENWAITH;
    speak(ESKITH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{RUNED_DOOR_SEALS}));
    EXPECT_EQ(value[STALKER], STALKER_FOLLOWING);
    EXPECT_TRUE(bitest(EVENT_FLAGS, 0));
    // Sealed, no word opens it, and the stalker is not woken twice.
    value[STALKER] = 0;
    speak(FENWAITH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
    EXPECT_EQ(value[STALKER], 0);

    value[RUNED_DOOR] = RUNED_DOOR_UNSPOKEN;
    command(SAY, FENWAITH);
    run(call_handler(SAY));
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAID_ALOUD, RUNED_DOOR_OPENS}));
    EXPECT_EQ(value[RUNED_DOOR], RUNED_DOOR_OPEN);
}

TEST_F(MagicTest, SayAloneAsksWhatAndSaidToACreatureIsIgnored)
{
    verb(SAY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_WHAT}));
    EXPECT_EQ(saids.back().qualifier, ARG1);
    put(CAT, HEREABOUTS);
    verb(SAY, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAID_ALOUD, CREATURE_IGNORES_WORDS}));
    put(CAT, LIMBO);
    verb(SAY, CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAID_ALOUD}));
    EXPECT_TRUE(ended());
}

TEST_F(MagicTest, TheSkystoneFliesFromTheMereAndRefusesAHeavyLoad)
{
    playing_at(BLACK_MERE_7);
    put(TELEPORTER, BLACK_MERE_7);
    value[TELEPORTER] = TELEPORTER_READY;
    put(JADE_TABLET, CARRIED);
    bitmod(FLAG_SET, JADE_TABLET, NO_TELEPORT);
    verb(FLY);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TOO_HEAVY_TO_FLY}));
    EXPECT_EQ(value[TELEPORTER], TELEPORTER_USED); // spent all the same
    put(JADE_TABLET, LIMBO);
    value[TELEPORTER] = TELEPORTER_READY;
    verb(FLY);
    EXPECT_EQ(value[HERE], ROUNDSHORE);
    EXPECT_EQ(location[TELEPORTER], ROUNDSHORE);
    EXPECT_TRUE(said(FLIGHT_OVER_MERE));
}

TEST_F(MagicTest, TheMirrorWordTakesThePlayerThroughTheGlass)
{
    playing_at(GLASS_GALLERY);
    put(GLASS_WALL, GLASS_GALLERY);
    put(BAND, OFFSTAGE);
    verb(REFLECT);
    EXPECT_EQ(value[HERE], FAR_GLASS_GALLERY);
    EXPECT_TRUE(bitest(FAR_GLASS_GALLERY, NO_BAND));
    EXPECT_EQ(said_refnos().back(), THROUGH_THE_GLASS);
    EXPECT_EQ(saids.back().variant, 0);
    // The band somewhere else: the crossing alone, as when it is off stage.
    put(GLASS_WALL, FAR_GLASS_GALLERY);
    put(BAND, HEREABOUTS);
    verb(REFLECT);
    EXPECT_EQ(value[HERE], GLASS_GALLERY);
    EXPECT_EQ(said_refnos().back(), THROUGH_THE_GLASS);
    EXPECT_EQ(saids.back().variant, 0);
    // The band left on the other side.
    put(GLASS_WALL, GLASS_GALLERY);
    put(BAND, GLASS_GALLERY);
    verb(REFLECT);
    EXPECT_EQ(said_refnos().back(), BAND_LEFT_BEHIND_GLASS);
}
