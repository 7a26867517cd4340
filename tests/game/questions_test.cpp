// The questions asked before a risky act and their answers, as the input
// section routes the replies.
#include "draws.h"
#include "harness.h"

namespace {

// reply() catches this value before it could be passed to command() as a word.
constexpr int EMPTY = -100; // an empty reply
constexpr int NONE = NO_WORD;

// The first four ask through a handler. PAID has none here: ask() just sets its question as
// pending.
enum Asker { SLOTH_ATTACK, BAND_ATTACK, WOLF_ATTACK, SAND_DROP, PAID };

// question_after is Q_NONE where the reply settles the matter. It differs where the question is
// put again, as for TAKE LAMP after SAND_DROP, or leads to a second one, as from the paid offer to
// Q_PAID_CONFIRM.
struct Row {
    Asker asker;
    int word1, word2; // the reply (EMPTY: an empty line)
    std::vector<int> said;
    int question_after;
};

// Each row: who asked, a reply, what the answer says, and the question left
// pending. Every answer ends the turn.
const Row ROWS[] = {
    {SLOTH_ATTACK, YES, NONE, {SLOTH_WAKES, SLOTH, TELEPORTER, NET}, Q_NONE},
    {SLOTH_ATTACK, EMPTY, NONE, {NO_ANSWER_TAKEN}, Q_NONE},
    {SLOTH_ATTACK, NO, NONE, {THINK_BETTER_OF_VERB, THINK_BETTER_OF_OBJECT}, Q_NONE},
    {SLOTH_ATTACK, TAKE, LAMP, {NO_ANSWER_TAKEN}, Q_NONE},
    {BAND_ATTACK, YES, NONE, {MURKLING_FELLED}, Q_NONE},
    {BAND_ATTACK, EMPTY, NONE, {NO_ANSWER_TAKEN}, Q_NONE},
    {BAND_ATTACK, QUIT, NONE, {THINK_BETTER_OF_VERB, THINK_BETTER_OF_OBJECT}, Q_NONE},
    {BAND_ATTACK, TAKE, LAMP, {NO_ANSWER_TAKEN}, Q_NONE},
    {WOLF_ATTACK, EMPTY, NONE, {NO_ANSWER_TAKEN}, Q_NONE},
    {WOLF_ATTACK, DIR1, NONE, {THINK_BETTER_OF_VERB, THINK_BETTER_OF_OBJECT}, Q_NONE},
    {WOLF_ATTACK, TAKE, LAMP, {NO_ANSWER_TAKEN}, Q_NONE},
    {SAND_DROP, NO, NONE, {NOTHING_UNDONE}, Q_NONE},
    {SAND_DROP, TAKE, LAMP, {NOT_AN_ANSWER, QUESTION_TEXT}, Q_RISKY_DROP},
    {PAID, YES, NONE, {ASK_CONFIRM_PAYMENT}, Q_PAID_CONFIRM},
    {PAID, EMPTY, NONE, {ASK_CONFIRM_PAYMENT}, Q_PAID_CONFIRM},
    {PAID, NO, NONE, {OK_REPLY}, Q_NONE},
    {PAID, TAKE, LAMP, {PAYMENT_TAKEN}, Q_NONE},
};

// Splits an exchange in two: ask() builds the scene and leaves a question pending in
// value[QUESTION], and reply() hands an answer to the input section. Tests may change the scene in
// between, or replace reply() with their own steps when they need a seed.
class QuestionsTest : public GameTest {
protected:
    // Asks the row's question as its asker does, the murklings and the wolf
    // at hand and the needle carried.
    void ask(Asker asker)
    {
        // A new game for each question keeps losses, moves and penalties of one row out of the
        // next.
        new_game(1);
        playing_at(FAR_SLOTH_CAVE);
        put(BAND, FAR_SLOTH_CAVE);
        value[BAND] = 1;
        value[BAND_SIZE] = 4;
        // Capacity 9 with nothing loaded is the light case. The fight test later raises LOAD to 9,
        // level with the capacity, to get the loaded one.
        let(CAPACITY, 9);
        let(LOAD, 0);
        put(POINTER, CARRIED);
        // The command is set before the handler runs, since the handler takes its target from it.
        // Each attack target has a handler of its own.
        switch (asker) {
        case SLOTH_ATTACK:
            command(ATTACK, SLOTH);
            run(p514());
            break;
        case BAND_ATTACK:
            command(ATTACK, BAND);
            run(p515());
            break;
        case WOLF_ATTACK:
            command(ATTACK, WOLF);
            run(p516());
            break;
        case SAND_DROP:
            command(DROP, POINTER);
            run(p800());
            break;
        case PAID:
            // No handler runs, so nothing is said and the turn is not ended, unlike in the other
            // cases.
            value[QUESTION] = Q_PAID_OFFER;
            break;
        }
    }

    void reply(int w1, int w2)
    {
        if (w1 == EMPTY)
            empty_reply();
        else
            command(w1, w2);
        // Which answer applies follows from value[QUESTION], so a question must be pending before
        // this runs.
        run(answer_question());
    }
};

} // namespace

TEST_F(QuestionsTest, EveryAskerAndReply)
{
    for (const Row& r : ROWS) {
        ask(r.asker);
        // Asking ends the turn, except for PAID, whose question is set directly.
        EXPECT_EQ(ended(), r.asker != PAID);
        reply(r.word1, r.word2);
        const std::string row = "asker " + std::to_string(r.asker) + " reply " + std::to_string(r.word1);
        EXPECT_EQ(said_refnos(), r.said) << row;
        EXPECT_EQ(value[QUESTION], r.question_after) << row;
        EXPECT_TRUE(ended()) << row;
    }
}

// The text is said by way of QUESTION_TEXT, which holds a reference to the real one. The said
// number alone would therefore not tell which question was asked, so the value and its type are
// checked too.
TEST_F(QuestionsTest, TheAttackQuestionsNameTheirTarget)
{
    ask(BAND_ATTACK);
    ASSERT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT});
    EXPECT_EQ(value[QUESTION_TEXT], ASK_ATTACK_BARE_HANDED);
    EXPECT_EQ(typeword(QUESTION_TEXT), REF);
    EXPECT_EQ(saids[0].qualifier, BAND);
    EXPECT_EQ(value[QUESTION], Q_ATTACK_BAND);
    ask(WOLF_ATTACK);
    EXPECT_EQ(saids[0].qualifier, WOLF);
    EXPECT_EQ(value[QUESTION], Q_ATTACK_25);
}

TEST_F(QuestionsTest, AnAwakeSlothIsNotAsked)
{
    ask(SLOTH_ATTACK);
    value[SLOTH] = SLOTH_HALF_AWAKE;
    command(ATTACK, SLOTH);
    // ask() has left its own question pending. Clearing it makes the last check show that the
    // handler, run again on the half-awake sloth, asks nothing.
    value[QUESTION] = Q_NONE;
    run(p514());
    EXPECT_EQ(said_refnos(), std::vector<int>{TAKES_NO_NOTICE});
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(QuestionsTest, TheWokenSlothRollsThePlayerAndThePortablesToTheNearSide)
{
    ask(SLOTH_ATTACK);
    put(LAMP, FAR_SLOTH_CAVE);
    // The flag is set by hand because the roll takes portable things along, and the lamp stands
    // for them here.
    bitmod(FLAG_SET, LAMP, PORTABLE);
    reply(YES, NONE);
    EXPECT_EQ(value[HERE], SLOTH_CAVE);
    EXPECT_FALSE(bitest(STATUS, MOVED)); // no travel happened
    EXPECT_EQ(location[LAMP], SLOTH_CAVE);
    EXPECT_EQ(location[SLOTH], SLOTH_CAVE);
    EXPECT_EQ(location[NET], SLOTH_CAVE);
    EXPECT_EQ(value[SLOTH], SLOTH_HALF_AWAKE);
    EXPECT_EQ(value[TELEPORTER], TELEPORTER_AT_REST);
    // The test sets no seed of its own, so it checks a range for the timer and not one number.
    EXPECT_TRUE(in_range(value[O21_TIMER], 5, 10));
}

// Being loaded to capacity brings the draws into play. The first decides whether the blow hits,
// and after a miss the second decides between a dodge and death.
TEST_F(QuestionsTest, ABareHandedFightWithTheMurklingsFullyLoaded)
{
    // Twenty percent a draw: a hit, a dodge, or death.
    struct Case {
        int first, second;
        std::vector<int> said;
    };
    // With a chance of 20 a draw of 19 holds and 20 fails. So 19 fells a murkling at once and the
    // 0 after it has no say; 20 then 19 is a dodge; 20 then 20 is death.
    const Case cases[] = {
        {19, 0, {MURKLING_FELLED}},
        {20, 19, {MURKLING_DODGES}},
        {20, 20, {MURKLINGS_OVERWHELM}},
    };
    for (const Case& c : cases) {
        ask(BAND_ATTACK);
        // Must follow ask(), which sets the load to 0.
        let(LOAD, 9);
        command(YES);
        rseed = seed_giving({{100, c.first}, {100, c.second}});
        run(answer_question());
        // Death goes on with texts of its own.
        ASSERT_FALSE(saids.empty());
        EXPECT_EQ(saids[0].refno, c.said[0]) << c.first;
        // Death puts a question of its own, so the pending one is Q_RESURRECT and not Q_NONE.
        EXPECT_EQ(value[QUESTION], c.said[0] == MURKLINGS_OVERWHELM ? Q_RESURRECT : Q_NONE) << c.first;
    }
}

TEST_F(QuestionsTest, TheSandAlwaysTakesTheNeedleAndDrawsAllTheSame)
{
    ask(SAND_DROP);
    command(YES);
    // The draw is made to fail and the needle is lost all the same, so the result does not hang on
    // it. The draw still has to be made, as leaving it out would shift the later random numbers.
    rseed = seed_giving({{100, CHANCE_FAILS}});
    run(answer_question());
    EXPECT_EQ(location[POINTER], LIMBO);
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, THE_NAMED_OBJECT, SAND_CLOSES_OVER_IT}));
    ASSERT_EQ(draw_count(), 1);
    EXPECT_EQ(draws[0].n, 100);
}

// The draw and the end of the question come as in the test before, but a thing that is not carried
// stays where it lies and is not named.
TEST_F(QuestionsTest, TheSandTakesOnlyWhatIsCarried)
{
    ask(SAND_DROP);
    // The parked command named the lamp, which lies here.
    put(LAMP, FAR_SLOTH_CAVE);
    // ask() parked a command naming the needle. Changing ARG2 and storing the words again replaces
    // it, and this has to happen before empty_reply() supplies the new input.
    value[ARG2] = LAMP;
    input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
    empty_reply();
    rseed = seed_giving({{100, CHANCE_HOLDS}});
    run(answer_question());
    EXPECT_EQ(location[LAMP], FAR_SLOTH_CAVE);
    EXPECT_FALSE(said(THE_NAMED_OBJECT));
    EXPECT_EQ(draw_count(), 1);
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

// A bare DROP names nothing that could be lost, so p800 neither asks nor ends the turn, which
// stays open for other handlers.
TEST_F(QuestionsTest, ALoneDropIsNotAsked)
{
    new_game(1);
    playing_at(FAR_SLOTH_CAVE);
    command(DROP);
    run(p800());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(QuestionsTest, TheConfirmedPaymentCosts10)
{
    ask(PAID);
    value[PENALTY] = 5;
    // The yes moves the offer on to its confirmation, and there even an unrelated command such as
    // TAKE LAMP lets the payment through. The two replies together cost 10: 5 becomes 15.
    reply(YES, NONE);
    reply(TAKE, LAMP);
    EXPECT_EQ(said_refnos(), std::vector<int>{PAYMENT_TAKEN});
    EXPECT_EQ(value[PENALTY], 15);
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

// The way on from the Edge: what is kept decides the qualifier of 1646.
TEST_F(QuestionsTest, TheWayOnFromTheEdgeTellsWhatWasKept)
{
    // The flags say what the player holds on arrival: the lamp, the ring on the finger, and the
    // goblet as something that must be given up.
    struct Case {
        bool lamp, worn_ring, other;
        int qualifier; // -1: BLANK_LINE instead
        int load;
    };
    // With the goblet along, the ring counts 1 and the lamp 2, so both give 3. The lamp with
    // nothing to give up is a case apart, 4. The load afterwards is 1 with the lamp and 0 without,
    // as the worn ring adds nothing.
    const Case cases[] = {
        {false, false, true, 0, 0}, {false, true, true, 1, 0}, {true, false, true, 2, 1},
        {true, true, true, 3, 1},   {true, false, false, 4, 1}, {false, false, false, -1, 0},
    };
    for (const Case& c : cases) {
        new_game(1);
        playing_at(EDGE);
        if (c.lamp)
            put(LAMP, CARRIED);
        if (c.worn_ring) {
            put(WARDING_RING, CARRIED);
            // Being carried is not enough: the ring is set as worn, the state these cases are
            // about.
            value[WARDING_RING] = WEARABLE_WORN;
        }
        if (c.other)
            put(GOBLET, CARRIED);
        // The question is set up by hand, with its text and parked words, so that the answer can
        // be tested without playing the scene that asks it.
        value[QUESTION] = Q_AT_P283;
        let_ref(QUESTION_TEXT, BLANK_LINE);
        input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
        empty_reply();
        run(answer_question());
        const std::string row = "qualifier " + std::to_string(c.qualifier);
        // Guards the indexed reads below; a failed ASSERT leaves the test at once.
        ASSERT_GE(saids.size(), 3u) << row;
        EXPECT_EQ(saids[0].refno, GIVE_UP_ALL) << row;
        if (c.qualifier < 0) {
            EXPECT_EQ(saids[1].refno, BLANK_LINE) << row;
        } else {
            EXPECT_EQ(saids[1].refno, WHAT_YOU_KEEP) << row;
            EXPECT_EQ(saids[1].qualifier, c.qualifier) << row;
        }
        EXPECT_EQ(value[LOAD], c.load) << row;
        EXPECT_EQ(value[HERE], GONG_SHAFT) << row;
        // The goblet is in LIMBO exactly when it was brought along; otherwise it keeps its place
        // from the new game.
        EXPECT_EQ(location[GOBLET] == LIMBO, c.other) << row;
        EXPECT_EQ(value[QUESTION], Q_NONE) << row;
    }
}

// The rescue is accepted at a place in no maze: the 10 points are charged and the treasure is left
// behind, but the player stays where he is.
TEST_F(QuestionsTest, TheMazeRescueOutsideTheMazesChargesAndDropsTheQuestion)
{
    new_game(1);
    playing_at(EDGE);
    put(GOBLET, CARRIED);
    // Set by hand so that the goblet counts as a treasure, the kind of thing the rescue leaves at
    // the place.
    bitmod(FLAG_SET, GOBLET, TREASURE);
    let_ref(TELEPORT_TEXT, BLANK_LINE);
    value[QUESTION] = Q_RESCUE_MAZE;
    command(YES);
    run(answer_question());
    EXPECT_EQ(value[PENALTY], 10);
    EXPECT_EQ(location[GOBLET], EDGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{TELEPORT_TEXT, NO_ANSWER_TAKEN}));
    EXPECT_EQ(value[HERE], EDGE);
}

TEST_F(QuestionsTest, TheMazeRescueCarriesThePlayerToTheEntrance)
{
    new_game(1);
    playing_at(HONEYCOMB_CELL_2);
    let_ref(TELEPORT_TEXT, BLANK_LINE);
    value[QUESTION] = Q_RESCUE_MAZE;
    command(YES);
    run(answer_question());
    // The entrance is the place numbered one below the second cell, so this check relies on the
    // order of the place numbers.
    EXPECT_EQ(value[HERE], HONEYCOMB_CELL_2 - 1);
    EXPECT_TRUE(ended());
}
