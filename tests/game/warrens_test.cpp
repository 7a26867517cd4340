// The Warrens: the ledges of the stairwell and their fall, the Burrow
// Mouth and the burrows of the maze, kind by kind, the way out at the
// Warrens' End, and the root-maw of the Chain Caves.
#include <string>
#include <vector>

#include "place_test.h"

namespace {

// The tests treat these three words as one. In a bend they depend on where the walker came from,
// in a dead end they lead back, and in a meeting of ways they are refused.
constexpr int ONWARD_WORDS[] = {ONWARD, ALONG, PASSAGE};

// A bend: its two ways; the onward words lead to the end not come from.
struct Bend {
    // dir1 leads to to1 and dir2 to to2. In the WARRENS_2 row, a walker come from WARRENS_4 who
    // types ONWARD must end at WARRENS_3, and one come from WARRENS_3 at WARRENS_4. Which way is
    // listed first makes no difference to the onward checks, since both directions are tried.
    int cell, dir1, to1, dir2, to2;
};
// The way back cannot be worked out from the way in, so each row spells out its own. WARRENS_8
// reaches WARRENS_9 by DIR7, but WARRENS_9 returns by DIR2. No row may use DIR6, because the bend
// test takes it as a word that leads nowhere.
const Bend BENDS[] = {
    {WARRENS_2, DIR7, WARRENS_4, DIR1, WARRENS_3},
    {WARRENS_5, DIR1, WARRENS, DIR5, WARRENS_4},
    {WARRENS_6, DIR3, WARRENS_4, DIR1, WARRENS_7},
    {WARRENS_8, DIR3, WARRENS, DIR7, WARRENS_9},
    {WARRENS_9, DIR2, WARRENS_8, DIR5, WARRENS_10},
    {WARRENS_14, DIR5, WARRENS_13, DIR8, WARRENS_15},
    {WARRENS_15, DIR3, WARRENS_14, DIR7, WARRENS_16},
    {WARRENS_17, DIR1, WARRENS_16, DIR5, WARRENS_18},
    {WARRENS_21, DIR5, DIAL_CELL, DIR1, WARRENS_20},
    {WARRENS_22, DIR3, WARRENS_20, DIR7, WARRENS_23},
    {WARRENS_23, DIR2, WARRENS_22, DIR5, WARRENS_24},
    {WARRENS_25, DIR1, WARRENS_24, DIR7, WARRENS_26},
    {WARRENS_26, DIR3, WARRENS_25, DIR1, WARRENS_27},
    {WARRENS_27, DIR3, WARRENS_24, DIR5, WARRENS_26},
    {WARRENS_28, DIR4, WARRENS_24, DIR8, WARRENS_29},
    {WARRENS_29, DIR3, WARRENS_28, DIR7, WARRENS_30},
    {WARRENS_32, DIR1, WARRENS_31, DIR8, WARRENS_33},
    {WARRENS_33, DIR4, WARRENS_32, DIR1, WARRENS_34},
    {WARRENS_34, DIR3, WARRENS_31, DIR5, WARRENS_33},
    {WARRENS_35, DIR4, WARRENS_31, DIR1, WARRENS_36},
};

// A dead end: its way back, which "out" and the onward words take too.
struct DeadEnd {
    // dir is the one compass way out and to is the place it reaches, so WARRENS_11 goes back by
    // DIR1 to WARRENS_10.
    int cell, dir, to;
};
const DeadEnd DEAD_ENDS[] = {
    {WARRENS_3, DIR5, WARRENS_2},
    {WARRENS_7, DIR5, WARRENS_6},
    {WARRENS_11, DIR1, WARRENS_10},
    {WARRENS_12, DIR1, WARRENS_13},
    {WARRENS_18, DIR1, WARRENS_17},
    {DIAL_CELL, DIR1, WARRENS_21},
    {WARRENS_END, DIR3, WARRENS_36},
};

// A meeting of ways: each way, and the onward words refused.
struct Meeting {
    int cell;
    // A row with three ways leaves the fourth slot zero, and the test skips a slot whose dir is 0.
    // The first slot must be filled, since its place also serves as the one the walker came from.
    struct {
        int dir, to;
    } ways[4];
};
const Meeting MEETINGS[] = {
    {WARRENS_4, {{DIR3, WARRENS_2}, {DIR7, WARRENS_6}, {DIR1, WARRENS_5}}},
    {WARRENS_10, {{DIR1, WARRENS_9}, {DIR5, WARRENS_11}, {DIR7, WARRENS_13}}},
    {WARRENS_13, {{DIR3, WARRENS_10}, {DIR5, WARRENS_12}, {DIR1, WARRENS_14}}},
    {WARRENS_16, {{DIR2, WARRENS_15}, {DIR5, WARRENS_17}, {DIR7, WARRENS_20}}},
    {WARRENS_20, {{DIR3, WARRENS_16}, {DIR5, WARRENS_21}, {DIR8, WARRENS_22}}},
    {WARRENS_24, {{DIR1, WARRENS_23}, {DIR5, WARRENS_25}, {DIR7, WARRENS_27}, {DIR8, WARRENS_28}}},
    {WARRENS_30, {{DIR2, WARRENS_29}, {DIR5, WARRENS_31}, {DIR7, WARRENS_36}}},
    {WARRENS_31, {{DIR1, WARRENS_30}, {DIR5, WARRENS_32}, {DIR7, WARRENS_34}, {DIR8, WARRENS_35}}},
    {WARRENS_36, {{DIR3, WARRENS_30}, {DIR5, WARRENS_35}, {DIR8, WARRENS_END}}},
};

using Warrens = PlaceTest;


// A burrow entered from a given place, as the onward words want it.
class WarrenTest : public PlaceTest {
protected:
    // Runs the handler of the cell itself, not that of the word, with THERE set by hand. The
    // onward words in a bend are decided by THERE, so a test has to choose it.
    void from(int cell, int came_from, int word)
    {
        playing_at(cell);
        // Set after playing_at, so that the chosen origin stands whatever the move into the cell
        // leaves in THERE.
        let_ref(THERE, came_from);
        command(word);
        run(call_handler(cell));
    }
};

using WarrenCells = WarrenTest;

TEST_F(WarrenCells, ABendLeadsBothWaysAndOnwardToTheFarEnd)
{
    for (const Bend& b : BENDS) {
        const std::string what = std::to_string(b.cell);
        at(b.cell, b.dir1);
        EXPECT_EQ(value[HERE], b.to1) << what;
        // The first way is typed bare and the second after GO, so both forms of a direction are
        // covered.
        at(b.cell, GO, b.dir2);
        EXPECT_EQ(value[HERE], b.to2) << what;
        for (int word : ONWARD_WORDS) {
            from(b.cell, b.to1, word);
            EXPECT_EQ(value[HERE], b.to2) << what;
            from(b.cell, b.to2, word);
            EXPECT_EQ(value[HERE], b.to1) << what;
        }
        // Here THERE is the cell itself, which matches neither end of the bend. No far end can be
        // picked, so the word is refused and the walker stays.
        from(b.cell, b.cell, ONWARD);
        EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY}) << what;
        EXPECT_EQ(value[HERE], b.cell);
        // Another compass word leads nowhere, and is left to the verbs.
        at(b.cell, DIR6);
        EXPECT_FALSE(ended()) << what;
    }
}

TEST_F(WarrenCells, ADeadEndLeadsBackOutByItsWayOutAndTheOnwardWords)
{
    for (const DeadEnd& d : DEAD_ENDS) {
        // Every word has to reach the same place, so a dead end needs no memory of where the
        // walker came from.
        for (int word : {d.dir, OUT, ONWARD, ALONG, PASSAGE}) {
            at(d.cell, word);
            EXPECT_EQ(value[HERE], d.to) << where(d.cell, word);
        }
        // The flag is read from the cell in the table, not from HERE, which by now is the place
        // the walker went back to.
        EXPECT_TRUE(bitest(d.cell, DEAD_END)) << d.cell;
    }
}

TEST_F(WarrenCells, AMeetingLeadsEveryWayAndRefusesTheOnwardWords)
{
    for (const Meeting& m : MEETINGS) {
        for (const auto& w : m.ways) {
            if (w.dir == 0)
                continue;
            at(m.cell, w.dir);
            EXPECT_EQ(value[HERE], w.to) << where(m.cell, w.dir);
        }
        for (int word : ONWARD_WORDS) {
            // The origin is a real neighbour, so the refusal comes from the meeting having several
            // ways on, and not from an unknown origin as in the bend test.
            from(m.cell, m.ways[0].to, word);
            EXPECT_EQ(said_refnos(), std::vector<int>{CANT_GO_THAT_WAY}) << where(m.cell, word);
            EXPECT_EQ(value[HERE], m.cell);
        }
    }
}

// The Warrens' own words come first in every burrow: the tumble inside is
// refused, and an onward word without the gate gets the default reply.
TEST_F(WarrenCells, TheWarrensOwnWordsComeFirstEverywhere)
{
    // WARRENS has no row in the tables and must be named here. DIAL_CELL and WARRENS_END are dead
    // ends as well, so they are simply checked twice.
    std::vector<int> cells = {WARRENS, DIAL_CELL, WARRENS_END};
    for (const Bend& b : BENDS)
        cells.push_back(b.cell);
    for (const DeadEnd& d : DEAD_ENDS)
        cells.push_back(d.cell);
    for (const Meeting& m : MEETINGS)
        cells.push_back(m.cell);
    for (int cell : cells) {
        // The same word leads in from BURROW_MOUTH; inside it must move nobody.
        at(cell, TUMBLE);
        EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE}) << cell;
        EXPECT_EQ(value[HERE], cell);
        at(cell, LOOK, FLOOR);
        EXPECT_EQ(said_refnos(), std::vector<int>{WARREN_FLOOR}) << cell;
        // The onward word is now the object of another verb, so it must not act as a motion. The
        // SCENERY bit on QUESTION shows that the word was recognised.
        at(cell, TAKE, ONWARD);
        EXPECT_TRUE(ended()) << cell;
        EXPECT_TRUE(bitest(QUESTION, SCENERY)) << cell;
        EXPECT_EQ(value[HERE], cell);
    }
}

TEST_F(Warrens, TheBurrowMouthLeadsDownWithAScramble)
{
    for (int word : {DIR10, DIR3, WARRENS, TUMBLE}) {
        at(BURROW_MOUTH, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{SCRAMBLE_THROUGH}) << word;
        EXPECT_EQ(value[HERE], WARRENS);
    }
    at(BURROW_MOUTH, DIR8);
    EXPECT_EQ(value[HERE], WEST_LEDGE);
    at(BURROW_MOUTH, LOOK, BURROW);
    EXPECT_EQ(said_refnos(), std::vector<int>{WARRENS_ALIKE});
    // A throw from the mouth is set to land in the first burrow, unlike one from the ledges, whose
    // place is LIMBO.
    at(BURROW_MOUTH, THROW, LAMP);
    EXPECT_EQ(value[THROW_PLACE], WARRENS);
    EXPECT_EQ(value[THROW_TEXT], DOWN_INTO_THE_WARRENS);
}

TEST_F(Warrens, ThereIsNoWayBackUpFromTheFirstBurrow)
{
    for (int word : {WARRENS, OUT, DIR9, DIR1, CLIMB}) {
        at(WARRENS, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BACK_UP}) << word;
        EXPECT_EQ(value[HERE], WARRENS);
    }
    for (int word : {DIR9, BURROW}) {
        at(WARRENS, CLIMB, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_BACK_UP}) << word;
    }
    // The two ways on from the first burrow are checked here because it is in none of the tables.
    // WARRENS_5 and WARRENS_8 both lead back to it.
    at(WARRENS, DIR5);
    EXPECT_EQ(value[HERE], WARRENS_5);
    at(WARRENS, DIR8);
    EXPECT_EQ(value[HERE], WARRENS_8);
}

TEST_F(Warrens, TheDialCellsHollowIsAnsweredBeforeTheWarrensWords)
{
    value[GOLD_DIAL] = GOLD_DIAL_IDLE;
    at(DIAL_CELL, LOOK, HOLLOW);
    EXPECT_EQ(said_refnos(), std::vector<int>{HOLLOW_IN_THE_CELL});
    EXPECT_EQ(last_said().qualifier, 0);
    // The qualifier follows the state of the dial: 0 while it is GOLD_DIAL_IDLE, and 1 with the
    // value set here.
    value[GOLD_DIAL] = 7;
    at(DIAL_CELL, LOOK, HOLLOW);
    EXPECT_EQ(last_said().qualifier, 1);
    // Without LOOK the hollow is marked, and the Warrens' words still come.
    at(DIAL_CELL, TAKE, HOLLOW);
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
}

TEST_F(Warrens, TheWordOnTheWallAtTheEndLeadsOutWithTheTeleportText)
{
    // With no object or with either word for the writing, the reply must name SCRIPT and not the
    // word typed.
    for (int word : {NO_WORD, SCRIPT, CHALKED_MESSAGE}) {
        at(WARRENS_END, READ, word);
        EXPECT_EQ(said_refnos(), std::vector<int>{ONE_WORD_SCRATCHED}) << word;
        EXPECT_EQ(last_said().qualifier, SCRIPT) << word;
    }
    at(WARRENS_END, PUSH, SCRIPT);
    EXPECT_EQ(said_refnos(), std::vector<int>{WRITING_STAYS});

    playing_at(WARRENS_END);
    // The steps are written out so that the text can be set between entering the place and running
    // its handler. The handler must say what TELEPORT_TEXT holds.
    let(TELEPORT_TEXT, SCRAMBLE_THROUGH);
    command(ULMATHRA);
    run(call_handler(WARRENS_END));
    EXPECT_EQ(value[HERE], BURROW_MOUTH);
    EXPECT_EQ(said_refnos(), std::vector<int>{SCRAMBLE_THROUGH});
}

using Ledges = PlaceTest;

TEST_F(Ledges, DownAndClimbingAreRefusedAndTheFallKills)
{
    for (int ledge : {STAIRWELL_LEDGE, WEST_LEDGE, CHAIN_CAVE}) {
        at(ledge, DIR10);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_CLIMBING_DOWN}) << ledge;
        at(ledge, CLIMB, DIR10);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_CLIMBING_DOWN}) << ledge;
        at(ledge, GO, CLIMB);
        EXPECT_EQ(said_refnos(), std::vector<int>{NO_CLIMBING_DOWN}) << ledge;
        for (int second : {NO_WORD, DIR10, DESCENT}) {
            at(ledge, FALL_WORD, second);
            EXPECT_TRUE(said(FATAL_FALL)) << ledge;
            EXPECT_EQ(value[QUESTION], Q_RESURRECT) << ledge;
            // The pending question is cleared so that the next pass cannot succeed on the
            // Q_RESURRECT left by this one.
            value[QUESTION] = Q_NONE;
        }
        // FALL_WORD kills when typed alone or with a downward word; with an object such as the
        // lamp it must not.
        at(ledge, FALL_WORD, LAMP);
        EXPECT_FALSE(said(FATAL_FALL)) << ledge;
        at(ledge, THROW, LAMP);
        EXPECT_EQ(value[THROW_PLACE], LIMBO);
        EXPECT_EQ(value[THROW_TEXT], FALLS_AWAY_BELOW);
    }
}

TEST_F(Ledges, TheWaysAlongTheLedge)
{
    const struct {
        int place, word, to;
    } ways[] = {
        {STAIRWELL_LEDGE, DIR1, SCRATCHED_CAVE}, {STAIRWELL_LEDGE, ONWARD, SCRATCHED_CAVE},
        {STAIRWELL_LEDGE, DIR7, WEST_LEDGE},     {STAIRWELL_LEDGE, DIR3, CHAIN_CAVE},
        {WEST_LEDGE, THRONE_ROOM, STAIRWELL_LEDGE}, {WEST_LEDGE, DIR4, BURROW_MOUTH},
        {CHAIN_CAVE, THRONE_ROOM, STAIRWELL_LEDGE}, {CHAIN_CAVE, DIR2, CHAIN_TUNNEL},
        {CHAIN_TUNNEL, FLIGHT, CHAIN_CAVE},      {CHAIN_TUNNEL, ENTER, MAW_PASSAGE},
        {ROOT_GALLERY, DIR1, MAW_PASSAGE},       {ROOT_GALLERY, GALLERY, HEART_CAVE},
        {HEART_CAVE, OUT, ROOT_GALLERY},
    };
    for (const auto& w : ways) {
        at(w.place, w.word);
        EXPECT_EQ(value[HERE], w.to) << where(w.place, w.word);
    }
    // On the middle ledge THRONE_ROOM depends on THERE: come from WEST_LEDGE, the walker goes on
    // to CHAIN_CAVE. From either outer ledge the same word leads back to the middle one.
    playing_at(STAIRWELL_LEDGE);
    let_ref(THERE, WEST_LEDGE);
    command(THRONE_ROOM);
    run(call_handler(STAIRWELL_LEDGE));
    EXPECT_EQ(value[HERE], CHAIN_CAVE);

    // After GO, LAMP_ON is taken as a way along the ledge and not as a command about the lamp.
    at(CHAIN_CAVE, GO, LAMP_ON);
    EXPECT_EQ(value[HERE], STAIRWELL_LEDGE);
}

// Every word a description of the ledges and the caves shows is looked at:
// the place itself (says 0), or its reply with what it names; a way looked
// along quotes the word typed.
TEST_F(Ledges, TheWordsTheDescriptionsShowAreLookedAt)
{
    // The same word can change its answer with the place. LEDGE describes the place itself on the
    // three ledges, but from CHAIN_TUNNEL and MAW_PASSAGE it cannot be made out, and the reply
    // names STAIRWELL_LEDGE.
    expect_looks({
        {STAIRWELL_LEDGE, LEDGE, 0, 0},
        {STAIRWELL_LEDGE, PASSAGE, WAY_PETERS_OUT, ARG2},
        {STAIRWELL_LEDGE, LOOSE_STONE_CAVE, CANT_MAKE_OUT, SCRATCHED_CAVE},
        {WEST_LEDGE, LEDGE, 0, 0},
        {WEST_LEDGE, ONWARD, WAY_PETERS_OUT, ARG2},
        {CHAIN_CAVE, LEDGE, 0, 0},
        {CHAIN_CAVE, LOOSE_STONE_CAVE, 0, 0},
        {CHAIN_CAVE, ALONG, WAY_WINDS_ON, ARG2},
        {CHAIN_CAVE, LAMP_ON, NO_MORE_OF_IT_FROM_HERE, ARG2},
        {CHAIN_CAVE, TUNNEL, WAY_PETERS_OUT, TUNNEL},
        {CHAIN_TUNNEL, LEDGE, CANT_MAKE_OUT, STAIRWELL_LEDGE},
        {MAW_PASSAGE, LEDGE, CANT_MAKE_OUT, STAIRWELL_LEDGE},
        {HEART_CAVE, LOOSE_STONE_CAVE, 0, 0},
        {DIAL_CELL, CELL, 0, 0},
    });
}

using RootMaw = PlaceTest;

TEST_F(RootMaw, FedTheMeatItEatsAndStays)
{
    for (const auto& [verb, object] : {std::pair{FEED, ROOT_MAW}, std::pair{THROW, DRIED_MEAT}, std::pair{GIVE, DRIED_MEAT}}) {
        // The maw eats the meat on every pass and leaves it OFFSTAGE, so it has to be put back in
        // hand each time.
        put(DRIED_MEAT, CARRIED);
        at(MAW_PASSAGE, verb, object);
        EXPECT_EQ(said_refnos(), std::vector<int>{MAW_EATS_AND_STAYS}) << verb;
        EXPECT_EQ(location[DRIED_MEAT], OFFSTAGE);
        EXPECT_EQ(location[ROOT_MAW], MAW_PASSAGE);
    }
    // This relies on the loop above having used up the meat, so there is nothing left to offer.
    at(MAW_PASSAGE, FEED, ROOT_MAW);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_TO_FEED_IT});
}

TEST_F(RootMaw, WalkingOnPastItIsDeath)
{
    for (int word : {DIR5, ENTER, ONWARD}) {
        at(MAW_PASSAGE, word);
        // Only the first text is compared, which leaves room for whatever the death itself goes on
        // to say.
        EXPECT_EQ(said_refnos()[0], MAW_SWALLOWS_YOU) << word;
        EXPECT_EQ(value[QUESTION], Q_RESURRECT);
        value[QUESTION] = Q_NONE;
    }
}

TEST_F(RootMaw, TheFirepotDrivesItOffAndTheWayOpens)
{
    put(FIREPOT, CARRIED);
    at(MAW_PASSAGE, THROW, FIREPOT);
    // The place's handler leaves the throw unfinished, so the test runs the THROW handler next,
    // and it is after this that the maw is gone.
    EXPECT_FALSE(ended());
    run(call_handler(THROW));
    EXPECT_EQ(location[ROOT_MAW], LIMBO);
    // DIR5 is one of the words that meant death while the maw was there. With it gone, the walker
    // passes without a text.
    at(MAW_PASSAGE, DIR5);
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[HERE], ROOT_GALLERY);
    // Fed now, the maw is not there to feed.
    put(DRIED_MEAT, CARRIED);
    at(MAW_PASSAGE, FEED, ROOT_MAW);
    EXPECT_FALSE(said(MAW_EATS_AND_STAYS));
}

} // namespace
