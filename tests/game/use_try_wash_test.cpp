// USE, TRY and WASH by the cases that decide them; and whole commands that
// reach other verbs through the handlers they hand over to: emptying the
// stoppered flask, looking at the sphere, riding the hermit.
#include "verb_test.h"

#include <cstring>

#include "parser.h"
#include "said_variant.h"

namespace {

class UseTest : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        std::strcpy(arg1_word, "use");
        std::strcpy(arg2_word, "it");
    }
    // The command through its word's handler, and whether every clause
    // declined it (left to the dispatch's fallbacks).
    bool declined(int word, int object = NO_WORD)
    {
        command(word, object);
        const int all_declined = procs[word]();
        return all_declined != 0 && !loop;
    }
};

} // namespace

TEST_F(UseTest, TheLanternAndTheLetterAreUsedAsTheyAre)
{
    put(LAMP, CARRIED);
    verb(USE, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_USE_IS_LIGHT}));
    EXPECT_EQ(last_said().qualifier, ARG2);
    EXPECT_EQ(last_said().flags, SAY_END_NAMING);

    put(LETTER, START_PLACE);
    verb(USE, LETTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LETTER_IS_FOR_READING}));

    // Out of reach, neither is answered by its own clause.
    put(LAMP, LIMBO);
    put(LETTER, LIMBO);
    EXPECT_TRUE(declined(USE, LAMP));
    EXPECT_TRUE(declined(USE, LETTER));
    EXPECT_TRUE(saids.empty());
}

TEST_F(UseTest, TheMirrorIsHungFaceOutOnceWithTheBellCarried)
{
    put(MIRROR, START_PLACE);
    value[MIRROR] = 0;
    bitmod(FLAG_SET, MIRROR, UNTOUCHED);
    put(HAND_BELL, START_PLACE);
    value[HAND_BELL] = HAND_BELL_RINSED;

    // The bell lying by is not enough.
    verb(USE, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MIRROR_WANTS_HANGING}));
    EXPECT_EQ(last_said().qualifier, ARG1);
    EXPECT_EQ(value[MIRROR], 0);
    EXPECT_EQ(value[HAND_BELL], HAND_BELL_RINSED);

    put(HAND_BELL, CARRIED);
    verb(USE, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MIRROR_HUNG_FACE_OUT}));
    EXPECT_EQ(last_said().qualifier, ARG1);
    EXPECT_EQ(value[MIRROR], MIRROR_HUNG);
    EXPECT_FALSE(bitest(MIRROR, UNTOUCHED));
    EXPECT_EQ(value[HAND_BELL], HAND_BELL_HUNG);

    // Hung already: the mirror is a thing at hand like any other.
    verb(USE, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_HOW_TO_USE}));
}

TEST_F(UseTest, TheDryRunByItsPlaceWord)
{
    playing_at(DRY_RUN);
    verb(USE, DRY_RUN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_HOW_TO_USE}));

    playing_at(START_PLACE);
    verb(USE, DRY_RUN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_HERE}));
    EXPECT_EQ(last_said().qualifier, DRY_RUN);
    EXPECT_EQ(last_said().flags, SAY_END_NAMING);
}

// The tools of places, by their own word and by "tool"; the first that
// applies names what is meant.
TEST_F(UseTest, TheToolOfAPlaceIsAskedWhatToDoWith)
{
    struct Case {
        int place;
        int word;
        int qualifier;
    };
    const Case cases[] = {
        {UNDERCROFT_11, STAIRWAY, STAIRWAY}, {CHUTES_13, TOOL, STAIRWAY},
        {TROUGH_ROOM, TROUGH, TROUGH},        {CHUTES_12, TOOL, TROUGH},
        {HOARD, MIDDEN, MIDDEN},              {MURKLING_HALLS_8, TOOL, MIDDEN},
        {MURKLING_HALLS_8, INNER_SHUTTER, INNER_SHUTTER},
        {DOME, TOOL, INNER_SHUTTER},          {GREEN_DOOR, DOOR, DOOR},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        verb(USE, c.word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{TOOL_USE_HOW})) << c.place << " " << c.word;
        EXPECT_EQ(last_said().qualifier, c.qualifier) << c.place << " " << c.word;
        EXPECT_EQ(last_said().variant, 0) << c.place << " " << c.word;
        EXPECT_TRUE(ended());
    }

    // Elsewhere the stairway is not a tool, and the word is left to the rest.
    playing_at(START_PLACE);
    EXPECT_TRUE(declined(USE, STAIRWAY));
    EXPECT_TRUE(declined(USE, TOOL));
    EXPECT_TRUE(declined(USE));
}

TEST_F(UseTest, TheKeysTheForkAndTheRope)
{
    put(KEYS, CARRIED);
    verb(USE, KEYS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TOOL_USE_HOW}));
    EXPECT_EQ(last_said().variant, 1);
    EXPECT_EQ(last_said().qualifier, KEYS);
    EXPECT_EQ(value[TOOL_USE_HOW], 0) << "the keys' variant is for their reply only";
    EXPECT_TRUE(ended());

    put(KEYS, LIMBO);
    put(FORK, CARRIED);
    verb(USE, TOOL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TOOL_USE_HOW}));
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_EQ(last_said().qualifier, GLOW);
    EXPECT_EQ(last_said().flags, SAY_END_KEEP);

    // The rope is named for itself, near or at the hermit's fire.
    put(FORK, LIMBO);
    put(ROPE, CARRIED);
    verb(USE, ROPE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TOOL_USE_HOW}));
    EXPECT_EQ(last_said().qualifier, ROPE);
    put(ROPE, LIMBO);
    EXPECT_TRUE(declined(USE, ROPE));
    playing_at(HERMITS_FIRE);
    verb(USE, ROPE);
    EXPECT_EQ(last_said().qualifier, ROPE);
}

TEST_F(UseTest, OtherThingsAtHandAndCreatures)
{
    put(SPEAR, CARRIED);
    verb(USE, SPEAR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_HOW_TO_USE}));

    put(CAT, START_PLACE);
    bitmod(FLAG_SET, CAT, CREATURE);
    verb(USE, CAT);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT}));

    // The mussels and the hermit are creatures that may be used as things.
    for (int creature : {MUSSEL, GAPING_MUSSEL, HERMIT}) {
        put(creature, START_PLACE);
        bitmod(FLAG_SET, creature, CREATURE);
        verb(USE, creature);
        EXPECT_EQ(said_refnos(), (std::vector<int>{SAY_HOW_TO_USE})) << creature;
    }

    put(SPEAR, LIMBO);
    EXPECT_TRUE(declined(USE, SPEAR));
}

TEST_F(UseTest, TryTheMaskOnTheSkystoneAloneAndUseTheRest)
{
    std::strcpy(arg1_word, "try");
    put(SMOKE_MASK, CARRIED);
    verb(TRY, SMOKE_MASK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MASK_TRIED_BY_WEARING}));

    put(TELEPORTER, START_PLACE);
    verb(TRY, TELEPORTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WOULD_NOT_PAT}));

    // Anything else is used, the verb still the one typed.
    put(TELEPORTER, LIMBO);
    put(LAMP, CARRIED);
    verb(TRY, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{LAMP_USE_IS_LIGHT}));
    EXPECT_EQ(value[ARG1], TRY);
    verb(TRY, TELEPORTER);
    EXPECT_FALSE(ended());
}

namespace {

class WashTest : public UseTest {
protected:
    void SetUp() override
    {
        UseTest::SetUp();
        std::strcpy(arg1_word, "wash");
        put(CONTAINER119, LIMBO);
        put(CONTAINER123, LIMBO);
        put(CONTAINER136, LIMBO);
        for (int thing : {MIRROR, HAND_BELL, CONTAINER136, TELEPORTER})
            bitmod(FLAG_SET, thing, PORTABLE);
    }
};

} // namespace

TEST_F(WashTest, TheWaterskinFoulWithMashIsRinsedAtRunningWater)
{
    struct Case {
        int place;
        int text;
        int state_after;
    };
    const Case cases[] = {
        {DEPOSIT_PLACE, SKIN_TOO_FOUL_FOR_SPRING, 1},
        {ROUNDSHORE, SKIN_OUT_OF_REACH, 1},
        {MERE_SHORE_4, SKIN_OUT_OF_REACH, 1},
        {START_PLACE, SKIN_WASHED_OUT, 2},
        {HENGE, SKIN_WASHED_OUT, 2},
        {CHAMBER, NO_WATER_TO_WASH_IN, 1},
    };
    put(CONTAINER136, CARRIED);
    for (const Case& c : cases) {
        playing_at(c.place);
        value[CONTAINER136] = SKIN_FOULED;
        verb(WASH, CONTAINER136);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.place;
        EXPECT_EQ(value[CONTAINER136], c.state_after) << c.place;
        EXPECT_TRUE(ended());
    }
    EXPECT_EQ(last_said().variant, 1) << "a thing has no water to be washed in";

    for (int state : {2, 3, 6}) {
        value[CONTAINER136] = state;
        verb(WASH, CONTAINER136);
        EXPECT_EQ(said_refnos(), (std::vector<int>{SKIN_CLEAN_ALREADY})) << state;
        EXPECT_EQ(value[CONTAINER136], state);
    }
}

TEST_F(WashTest, ThingsWashedAtRunningWater)
{
    put(HAND_BELL, CARRIED);
    value[HAND_BELL] = HAND_BELL_HUNG;
    verb(WASH, HAND_BELL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BELL_RINSED}));
    value[HAND_BELL] = HAND_BELL_RINSED;
    verb(WASH, HAND_BELL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{RINSED_NO_BETTER}));

    put(MIRROR, CARRIED);
    verb(WASH, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{MIRROR_RINSED}));

    // The skystone's replies run on, and stay at their last.
    put(TELEPORTER, START_PLACE);
    bitmod(FLAG_CLEAR, TELEPORTER, TREASURE);
    std::vector<int> variants;
    for (int i = 0; i < 3; ++i) {
        verb(WASH, TELEPORTER);
        EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_WASHED}));
        variants.push_back(last_said().variant);
    }
    EXPECT_EQ(variants, (std::vector<int>{0, 1, 1}));
    bitmod(FLAG_SET, TELEPORTER, TREASURE);
    verb(WASH, TELEPORTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_TREASURE_WASHED}));
    EXPECT_EQ(last_said().variant, 0);

    // Away from water.
    playing_at(CHAMBER);
    verb(WASH, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WATER_TO_WASH_IN}));
    EXPECT_EQ(last_said().variant, 1);
    playing_at(HENGE);
    verb(WASH, MIRROR);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NO_WATER_TO_REACH}));
}

TEST_F(WashTest, WhatIsNotAtHandOrCannotBeCarriedGetsTheDefaultReply)
{
    put(MIRROR, LIMBO);
    verb(WASH, MIRROR);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(said(RINSED_NO_BETTER));
    EXPECT_FALSE(said(MIRROR_RINSED));

    put(TOLL_POST, START_PLACE);
    bitmod(FLAG_CLEAR, TOLL_POST, PORTABLE);
    verb(WASH, TOLL_POST);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(said(RINSED_NO_BETTER));

    // A word that is no object at all, or a parser's verdict in its place:
    // nothing is read through it, and the default reply answers.
    for (int word : {DIR1, AMBIGUOUS_WORD, BAD_WORD}) {
        verb(WASH, word);
        EXPECT_TRUE(ended()) << word;
        EXPECT_FALSE(said(RINSED_NO_BETTER)) << word;
        EXPECT_TRUE(declined(USE, word)) << word;
    }
}

TEST_F(WashTest, WashingOffTheVatsReekLosesTheVatWorm)
{
    playing_at(INNER_HOLDING_ROOM);
    bitmod(FLAG_SET, VAT_WORM, EVENT_MARK2);
    bitmod(FLAG_CLEAR, PROGRESS_FLAGS, 7);
    bitmod(FLAG_SET, PROGRESS_FLAGS, 6);
    bitmod(FLAG_CLEAR, HOLDING_ROOM, HINTABLE);
    bitmod(FLAG_CLEAR, INNER_HOLDING_ROOM, HINTABLE);
    value[INNER_HOLDING_ROOM] = 3;
    put(HAND_BELL, CARRIED);
    value[HAND_BELL] = HAND_BELL_HUNG;

    // Washing a thing there will not do.
    verb(WASH, HAND_BELL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WORM_SMELLS_YOU}));
    EXPECT_TRUE(bitest(VAT_WORM, EVENT_MARK2));

    verb(WASH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WORM_LOSES_SCENT}));
    EXPECT_FALSE(bitest(VAT_WORM, EVENT_MARK2));
    EXPECT_TRUE(bitest(PROGRESS_FLAGS, 7));
    EXPECT_FALSE(bitest(PROGRESS_FLAGS, 6));
    EXPECT_TRUE(bitest(HOLDING_ROOM, HINTABLE));
    EXPECT_TRUE(bitest(INNER_HOLDING_ROOM, HINTABLE));
    EXPECT_EQ(value[INNER_HOLDING_ROOM], 0);
    EXPECT_EQ(value[HAND_BELL], HAND_BELL_RINSED);

    // Calm now: the stream washes like any other.
    verb(WASH, HOME);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WASHED_IN_WATER}));
    EXPECT_EQ(last_said().variant, 0);
}

TEST_F(WashTest, WashingOneselfByThePlace)
{
    struct Case {
        int place;
        int text;
        int variant;
    };
    const Case cases[] = {
        {DROWNING_POOL, NOT_IN_THE_BREW, 0}, {BREWHOUSE_14, NOT_IN_THE_BREW, 0},
        {START_PLACE, WASHED_IN_WATER, 0},   {STONEFOLD_14, WASHED_IN_WATER, 1},
        {CHAMBER, NO_WATER_TO_WASH_IN, 0},   {ROUNDSHORE, NO_WATER_TO_REACH, 0},
    };
    for (const Case& c : cases) {
        playing_at(c.place);
        verb(WASH);
        EXPECT_EQ(said_refnos(), (std::vector<int>{c.text})) << c.place;
        EXPECT_EQ(last_said().variant, c.variant) << c.place;
        EXPECT_TRUE(ended());
    }

    // Water carried serves where none runs; the mere's shore still has none
    // to reach when nothing holds water.
    put(CONTAINER119, CARRIED);
    value[CONTAINER119] = VESSEL_WATER;
    playing_at(CHAMBER);
    verb(WASH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WASHED_FROM_VESSEL}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_WATER);
}

// Whole commands, read as typed and dispatched: the hand-overs of other
// verbs to the handlers that answer them.
namespace {

class HandOverTest : public VerbTurnTest {
protected:
    void SetUp() override
    {
        VerbTurnTest::SetUp();
        playing_at(CHAMBER);
    }
};

} // namespace

TEST_F(HandOverTest, EmptyingTheStopperedFlaskOpensItThroughOpen)
{
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = VESSEL_SHUT;
    input_lines({"empty flask", "empty flask"});
    read_and_dispatch();
    EXPECT_EQ(said_refnos(), (std::vector<int>{FLASK_UNSTOPPED}));
    EXPECT_EQ(value[CONTAINER123], VESSEL_EMPTY);
    EXPECT_EQ(value[ARG1], EMPTY_WORD);

    // Open now, it is emptied as the other vessels are.
    read_and_dispatch();
    EXPECT_FALSE(said(FLASK_UNSTOPPED));
    EXPECT_TRUE(ended());
}

TEST_F(HandOverTest, LookingAtTheSphereGivesThePlanOfWhatIsLeft)
{
    put(SPHERE, CARRIED);
    bitmod(FLAG_CLEAR, AMBIENT, 4);
    input_lines({"look sphere"});
    read_and_dispatch();
    EXPECT_TRUE(bitest(AMBIENT, 4));
    EXPECT_TRUE(said(PROGRESS_HINT));
    EXPECT_TRUE(ended());
}

TEST_F(HandOverTest, RidingTheHermitBeforeTheFinalStageEndsTheGameAtOnce)
{
    bitmod(FLAG_CLEAR, CHAMBER, CALM);
    put(HERMIT, CHAMBER);
    input_lines({"ride hermit"});
    read_and_dispatch();
    EXPECT_EQ(said_refnos(), (std::vector<int>{HERMIT_RIDDEN, BLANK_LINE}));
    EXPECT_EQ(variant_said(saids, HERMIT_RIDDEN), 0);
    EXPECT_TRUE(quitting);
    EXPECT_FALSE(said(REPORT_SCORE)) << "no final report";
}

TEST_F(HandOverTest, RidingTheHermitInTheFinalStageStartsThePrologueAgain)
{
    value[PHASE] = PH_FINAL;
    put(HERMIT, CHAMBER);
    input_lines({"ride hermit"});
    read_and_dispatch();
    EXPECT_FALSE(said(HERMIT_RIDDEN));
    EXPECT_EQ(value[PHASE], PH_PROLOGUE_AGAIN);
    EXPECT_FALSE(quitting);
}
