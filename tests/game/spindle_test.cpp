// The Spindle and the Anvil Room: the ten ways of every cell, the onward
// words, and what the idol makes of what is laid before it.
#include <set>
#include <string>
#include <vector>

#include "place_test.h"

namespace {

// Position i here pairs with to[i] in every row of CELLS, so the two orders must change together.
// A swap on one side alone would test right destinations against wrong directions.
constexpr int WAYS[10] = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10};

struct CellWays {
    int cell;
    int to[10]; // in the order of WAYS
};

// Read a row by position: in the SPINDLE_1 row the third entry is SPINDLE_9, so DIR3 leads there.
// Two rows leave the maze, SPINDLE_1 by DIR10 and SPINDLE_2 by DIR5. Those two cells have no
// direct way to each other, while each of the other nine reaches all ten of its fellows.
const CellWays CELLS[] = {
    {SPINDLE_1, {SPINDLE_11, SPINDLE_5, SPINDLE_9, SPINDLE_6, SPINDLE_3, SPINDLE_4, SPINDLE_10, SPINDLE_8, SPINDLE_7, HONEYCOMB_CELL_29}},
    {SPINDLE_2, {SPINDLE_4, SPINDLE_8, SPINDLE_5, SPINDLE_7, ANVIL_ROOM, SPINDLE_3, SPINDLE_9, SPINDLE_6, SPINDLE_11, SPINDLE_10}},
    {SPINDLE_3, {SPINDLE_10, SPINDLE_7, SPINDLE_2, SPINDLE_4, SPINDLE_11, SPINDLE_6, SPINDLE_1, SPINDLE_5, SPINDLE_8, SPINDLE_9}},
    {SPINDLE_4, {SPINDLE_5, SPINDLE_9, SPINDLE_10, SPINDLE_2, SPINDLE_6, SPINDLE_8, SPINDLE_7, SPINDLE_1, SPINDLE_3, SPINDLE_11}},
    {SPINDLE_5, {SPINDLE_9, SPINDLE_6, SPINDLE_8, SPINDLE_11, SPINDLE_2, SPINDLE_7, SPINDLE_4, SPINDLE_10, SPINDLE_1, SPINDLE_3}},
    {SPINDLE_6, {SPINDLE_3, SPINDLE_1, SPINDLE_7, SPINDLE_5, SPINDLE_9, SPINDLE_2, SPINDLE_11, SPINDLE_4, SPINDLE_10, SPINDLE_8}},
    {SPINDLE_7, {SPINDLE_1, SPINDLE_10, SPINDLE_6, SPINDLE_3, SPINDLE_5, SPINDLE_9, SPINDLE_8, SPINDLE_11, SPINDLE_2, SPINDLE_4}},
    {SPINDLE_8, {SPINDLE_2, SPINDLE_11, SPINDLE_1, SPINDLE_10, SPINDLE_7, SPINDLE_5, SPINDLE_3, SPINDLE_9, SPINDLE_4, SPINDLE_6}},
    {SPINDLE_9, {SPINDLE_8, SPINDLE_3, SPINDLE_11, SPINDLE_1, SPINDLE_4, SPINDLE_10, SPINDLE_2, SPINDLE_7, SPINDLE_6, SPINDLE_5}},
    {SPINDLE_10, {SPINDLE_7, SPINDLE_4, SPINDLE_3, SPINDLE_9, SPINDLE_8, SPINDLE_11, SPINDLE_6, SPINDLE_2, SPINDLE_5, SPINDLE_1}},
    {SPINDLE_11, {SPINDLE_6, SPINDLE_2, SPINDLE_4, SPINDLE_8, SPINDLE_10, SPINDLE_1, SPINDLE_5, SPINDLE_3, SPINDLE_9, SPINDLE_7}},
};

// Three words with one meaning in the cells. The refusal carries ONWARD as its qualifier whichever
// of them was typed.
constexpr int ONWARD_WORDS[] = {ONWARD, ALONG, PASSAGE};

using Spindle = PlaceTest;

TEST_F(Spindle, EveryWayOfEveryCellLeadsWhereTheTableSaysAndTenWaysToTenPlaces)
{
    for (const CellWays& c : CELLS) {
        std::set<int> places;
        for (int i = 0; i < 10; ++i) {
            // Each way is typed bare and again after GO, and both must land alike: 11 cells by 10
            // ways by 2 forms makes 220 moves.
            for (const bool with_go : {false, true}) {
                if (with_go)
                    at(c.cell, GO, WAYS[i]);
                else
                    at(c.cell, WAYS[i]);
                const std::string what = where(c.cell, WAYS[i]);
                // A move has to end the turn and say nothing itself, so a refusal that happened to
                // leave the player in the right cell would still fail.
                EXPECT_TRUE(ended()) << what;
                EXPECT_TRUE(saids.empty()) << what;
                EXPECT_EQ(value[HERE], c.to[i]) << what;
            }
            places.insert(c.to[i]);
        }
        // These two checks guard the table, not the game. A destination entered twice in a row
        // would leave 9 in the set, and a row naming its own cell would be a way that goes
        // nowhere.
        EXPECT_EQ(places.size(), 10u) << c.cell;
        EXPECT_EQ(places.count(c.cell), 0u) << c.cell;
    }
}

TEST_F(Spindle, AWayWithAnotherWordThanGoStaysInTheCell)
{
    // DIR3 from SPINDLE_4 leads to SPINDLE_10 when typed alone or after GO. Behind TAKE it is no
    // move, and the cell leaves the turn open.
    at(SPINDLE_4, TAKE, DIR3);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], SPINDLE_4);
}

TEST_F(Spindle, TheOnwardWordsAreRefusedAndLookedAtAndMarked)
{
    for (const CellWays& c : CELLS) {
        for (int word : ONWARD_WORDS) {
            // The first word decides the answer: alone the word is refused, after LOOK it gets a
            // description, and after another verb the turn goes on with SCENERY set in QUESTION.
            at(c.cell, word);
            EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_ON}) << where(c.cell, word);
            EXPECT_EQ(last_said().qualifier, ONWARD);
            at(c.cell, LOOK, word);
            EXPECT_EQ(said_refnos(), std::vector<int>{SPINDLE_TWISTS_AWAY}) << where(c.cell, word);
            at(c.cell, TAKE, word);
            EXPECT_FALSE(ended());
            EXPECT_TRUE(bitest(QUESTION, SCENERY)) << where(c.cell, word);
        }
    }
}

TEST_F(Spindle, ALoneLookIsLeftToTheLookVerb)
{
    // The cell must neither speak nor end the turn here, or the look verb would not get its chance
    // to answer.
    at(SPINDLE_7, LOOK);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(saids.empty());
}

using AnvilRoom = PlaceTest;

TEST_F(AnvilRoom, ALoneReadAndAnyWritingReadOrLookedAtGiveTheInstructions)
{
    // The comparison is of the whole list, so both texts must be said, in this order and with
    // nothing else between or after them.
    const std::vector<int> both = {ANVIL_LETTERING, ANVIL_INSTRUCTIONS};
    at(ANVIL_ROOM, READ);
    EXPECT_EQ(said_refnos(), both);
    for (int word : {INSTRUCTIONS, SCRIPT, ROOK_NOTE, NOTICE_BOARD}) {
        at(ANVIL_ROOM, LOOK, word);
        EXPECT_EQ(said_refnos(), both) << word;
    }
    // Writing under a verb other than reading or looking is passed on as scenery, with the turn
    // still open.
    at(ANVIL_ROOM, TAKE, SCRIPT);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

TEST_F(AnvilRoom, TheLookReplies)
{
    struct Case {
        int word, text;
    };
    // ALONG gets a text of its own here, not the SPINDLE_TWISTS_AWAY that the cells give to a look
    // at the same word.
    for (const Case& c : {Case{SPARKS, MICA_SPARKS}, Case{BELLOWS, ROTTEN_BELLOWS}, Case{ALONG, WAY_PETERS_OUT}}) {
        at(ANVIL_ROOM, LOOK, c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.word;
    }
}

TEST_F(AnvilRoom, ThePouchOfAmberBuysATallowCake)
{
    put(AMBER_POUCH, CARRIED);
    at(ANVIL_ROOM, DROP, AMBER_POUCH);
    EXPECT_EQ(said_refnos(), std::vector<int>{IDOL_TAKES_THE_AMBER});
    // The trade has four effects that must come together: the pouch goes to LIMBO, the refill
    // appears in the room, it is marked SEEN, and the idol's state changes.
    EXPECT_EQ(location[AMBER_POUCH], LIMBO);
    EXPECT_EQ(location[LAMP_REFILL], ANVIL_ROOM);
    EXPECT_TRUE(bitest(LAMP_REFILL, SEEN));
    EXPECT_EQ(value[IDOL], IDOL_FED);
}

TEST_F(AnvilRoom, BeadsAndPearlsStayWithTheirOwnReplies)
{
    struct Case {
        int verb, object, text;
    };
    for (const Case& c : {Case{DROP, AMBER_BEAD, IDOL_SCORNS_A_BEAD}, Case{SWAP, CRACKED_BEAD, IDOL_SCORNS_A_BEAD},
                          Case{DROP, NECKLACE, IDOL_SCORNS_PEARLS}}) {
        // The object must be in hand before the command, since the idol does not deal with things
        // lying in the room. The offering ends up on the floor and the idol stays hungry, so a
        // scorned gift can be picked up again.
        put(c.object, CARRIED);
        at(ANVIL_ROOM, c.verb, c.object);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.object;
        EXPECT_EQ(location[c.object], ANVIL_ROOM);
        EXPECT_EQ(value[IDOL], IDOL_HUNGRY);
    }
    // Standing after the loop, this looks at the last case alone, the necklace.
    EXPECT_EQ(last_said().flags, SAY_END_TURN);
}

TEST_F(AnvilRoom, WhatIsNotCarriedOrNotForTheIdolIsTheDropVerbs)
{
    // The two halves fail for different reasons: the pouch is the right gift but lies on the
    // floor, the lamp is in hand but is no gift. Neither ends the turn, and the lamp is still
    // carried afterwards.
    put(AMBER_POUCH, ANVIL_ROOM);
    at(ANVIL_ROOM, DROP, AMBER_POUCH);
    EXPECT_FALSE(ended());
    put(LAMP, CARRIED);
    at(ANVIL_ROOM, DROP, LAMP);
    EXPECT_FALSE(ended());
    EXPECT_EQ(location[LAMP], CARRIED);
}

TEST_F(AnvilRoom, TheWayBackNorth)
{
    // The onward words, refused in the cells, are a real way out here and lead to SPINDLE_2, the
    // cell whose DIR5 comes in.
    for (int word : {DIR1, OUT, ONWARD, ALONG, PASSAGE}) {
        at(ANVIL_ROOM, word);
        EXPECT_EQ(value[HERE], SPINDLE_2) << word;
    }
}

} // namespace
