// Hints: the offer at a place with a puzzle, its answers, the decline and the
// progress hint.
#include "draws.h"
#include "harness.h"

namespace {

// Plays the hint dialogue one step at a time on a world rebuilt for each situation. at() sets the
// scene, offer() runs p405 and reports the question left pending, and reply() hands a word to
// answer_question(), which acts on that pending question. The steps talk to each other only
// through the game's global arrays, above all QUESTION and QUESTION_TEXT, so the order is at(),
// then changes to the scene, then offer(), then replies. The progress hint, p892, is run directly.
class HintsTest : public GameTest {
protected:
    // At a hintable place in play, nothing carried, nothing typed.
    void at(int place)
    {
        // A fixed seed and a new world for each call, so flags and declines left by one case can't
        // reach the next.
        new_game(1);
        // What is carried can change the offer: in CASES the keys silence the gate hint and the
        // fork picks another newt hint. The hands are emptied here so that a case carries only
        // what its setup gives it.
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (location[o] == CARRIED)
                put(o, LIMBO);
        playing_at(place);
        // Set by hand, so the cases test which hint is chosen and don't depend on the place's flag
        // in the initial world.
        bitmod(FLAG_SET, place, HINTABLE);
        // Leaves a command other than HINT standing, as some offers depend on whether HINT was
        // typed.
        command(LOOK);
    }

    // Offers a hint; the question offered, 0 for none.
    int offer()
    {
        forget();
        loop = 0;
        run(p405());
        // QUESTION_TEXT counts only while an offer is pending. A 0 therefore doesn't mean silence:
        // the Rune Room ends the turn with a text and still gives 0 here.
        return value[QUESTION] == Q_HINT_OFFER ? value[QUESTION_TEXT] : 0;
    }

    void reply(int word)
    {
        // NO_WORD stands for a line with nothing on it, which is an answer of its own and can't be
        // passed as a command word.
        if (word == NO_WORD)
            empty_reply();
        else
            command(word);
        // Needs a question already pending, from offer() or set by hand, because the same word
        // means different things at the offer and at the price.
        run(answer_question());
    }
};

// One row of the offer table. The setup is a plain function pointer, so the lambdas in the rows
// must stay without captures.
struct Case {
    int place;
    void (*setup)();
    // Typing HINT can work either way: the Dry Run offers only when it is typed, while the third
    // Turning Gallery offers only when it isn't.
    bool hint_typed;
    int question; // 0: nothing offered
};

// Fills the setup column where the place alone is enough, since the loop calls the pointer without
// a null check.
void nothing() {}

// The cases of the offer, each with what makes it apply.
const Case CASES[] = {
    {GATESTONE, nothing, false, ASK_HINT_GATE},
    {GATESTONE, [] { location[KEYS] = CARRIED; }, false, 0},
    {444, nothing, false, ASK_HINT_BELLWEED_DEPTHS},
    {208, [] { location[NEWT] = 208; }, false, ASK_HINT_NEWT},
    {208, [] { location[NEWT] = 208; location[FORK] = CARRIED; }, false, ASK_HINT_NEWT_WITH_FORK},
    {208, [] { location[NEWT] = 208; bitmod(FLAG_SET, PROGRESS_FLAGS2, 3); }, false, 0},
    {TOAD_HALL, [] { location[TOAD] = TOAD_HALL; }, false, ASK_HINT_TOAD},
    {TOAD_HALL, [] { location[TOAD] = TOAD_HALL; location[NEWT] = LIMBO; }, false, ASK_HINT_TOAD_NO_NEWT},
    {TOAD_HALL, [] { location[TOAD] = TOAD_HALL; bitmod(FLAG_SET, PROGRESS_FLAGS, 0); }, false, ASK_HINT_TOAD_AGAIN},
    {TOAD_HALL, [] { location[TOAD] = TOAD_HALL; bitmod(FLAG_SET, PROGRESS_FLAGS, 0); }, true, 0},
    {CLINGING_CAVE, nothing, false, ASK_HINT_LINGER},
    {ARCHIVE, [] { bitmod(FLAG_SET, ULBARS_SQUEEZE, VISITED); }, false, ASK_HINT_SQUEEZE},
    {ARCHIVE, nothing, false, 0},
    {HONEYCOMB_CELL_2, nothing, false, ASK_HINT_MAZE},
    {SPINDLE_1, nothing, false, ASK_HINT_MAZE},
    {400, nothing, false, ASK_HINT_WARRENS},
    {TURNING_GALLERY_3, nothing, false, ASK_HINT_TURNING_GALLERIES},
    {TURNING_GALLERY_3, nothing, true, 0},
    {HERMITS_FIRE, [] { location[HERMIT] = HERMITS_FIRE; }, false, ASK_HINT_HERMIT},
    {BREWHOUSE_5, nothing, false, ASK_HINT_VATS},
    {HOLDING_ROOM, nothing, false, ASK_HINT_HOLDING_ROOMS},
    {HOLDING_ROOM, [] { bitmod(FLAG_SET, PROGRESS_FLAGS, 6); }, false, ASK_HINT_HOLDING_ROOMS_NEXT},
    {INNER_HOLDING_ROOM, [] { bitmod(FLAG_SET, PROGRESS_FLAGS, 7); }, false, ASK_HINT_HOLDING_ROOMS_LAST},
    {JUNCTION_OF_WAYS, nothing, false, ASK_HINT_RUNE_ARCH},
    {DRY_RUN, nothing, false, 0},
    {DRY_RUN, nothing, true, ASK_HINT_DRY_RUN},
    {HATCH_CAVE, nothing, false, ASK_HINT_HATCH},
    {HATCH_CAVE, [] { value[HATCH_CAVE] = 1; value[CAPTOR] = CAPTOR_ROBBED; }, false, 0},
    {HATCH_CAVE, [] { value[HATCH_CAVE] = 1; value[CAPTOR] = CAPTOR_BROODING; }, false, ASK_HINT_ROOST_ESCAPE},
    {PROLOGUE_PLACE, [] { value[PHASE] = PH_OPENING; }, false, ASK_HINT_PROLOGUE},
    {PROLOGUE_PLACE, [] { value[PHASE] = PH_PROLOGUE_AGAIN; }, false, ASK_HINT_MAGIC_WORDS},
    {PROLOGUE_PLACE, [] { value[PHASE] = PH_PROLOGUE_AGAIN; value[PROLOGUE_STEP] = 3; }, false, 0},
    {MURKLING_HALLS_1, nothing, false, ASK_HINT_PENDULUM},
    {SUNKEN_CAUSEWAY, nothing, false, ASK_HINT_CAUSEWAY},
    {DRIFT_CELL_13, [] { bitmod(FLAG_SET, DRIFT_CELL_13, SHIFTING); }, false, ASK_HINT_DRIFT},
    {START_PLACE, nothing, false, 0},
};

} // namespace

TEST_F(HintsTest, TheOfferByItsCases)
{
    for (const Case& c : CASES) {
        at(c.place);
        // Must follow at(), whose new game would wipe whatever the setup had changed.
        c.setup();
        if (c.hint_typed)
            command(HINT);
        const std::string row = "place " + std::to_string(c.place) + " question " + std::to_string(c.question);
        EXPECT_EQ(offer(), c.question) << row;
        // An offer takes the whole turn; without one the turn goes on.
        EXPECT_EQ(ended(), c.question != 0) << row;
        if (c.question != 0) {
            EXPECT_EQ(said_refnos(), (std::vector<int>{BLANK_LINE, QUESTION_TEXT})) << row;
            EXPECT_EQ(typeword(QUESTION_TEXT), REF) << row;
            EXPECT_EQ(value[REGION_TURNS], 0) << row;
        }
    }
}

TEST_F(HintsTest, TheRuneRoomAnswersHintItself)
{
    at(RUNE_ROOM);
    // Any count but 0 would do: the 0 expected at the end then has to come from this run.
    value[REGION_TURNS] = 12;
    command(HINT);
    EXPECT_EQ(offer(), 0);
    EXPECT_EQ(said_refnos(), std::vector<int>{RUNE_ROOM_NO_HINT});
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[REGION_TURNS], 0);
}

TEST_F(HintsTest, ADeclinedPlaceOffersOnlyWhenHintIsTyped)
{
    at(GATESTONE);
    // Stands in for an earlier NO, which sets the same flag. Between the two offers only the typed
    // word changes, so HINT alone overrides the decline.
    bitmod(FLAG_SET, GATESTONE, HINT_DECLINED);
    EXPECT_EQ(offer(), 0);
    EXPECT_FALSE(ended());
    command(HINT);
    EXPECT_EQ(offer(), ASK_HINT_GATE);
}

TEST_F(HintsTest, TheSituationChoosesTheHintsVariant)
{
    at(BELLWEED_SHAFT);
    value[GREAT_BELLWEED] = GREAT_BELLWEED_SWOLLEN;
    EXPECT_EQ(offer(), ASK_HINT_GREAT_BELLWEED);
    EXPECT_EQ(value[HINT_GREAT_BELLWEED], 1);
    // This second at() starts a new game, so the swollen bellweed has no part in the wyvern's
    // variant.
    at(MOORS_EDGE_3);
    value[CAPTOR] = CAPTOR_TAME;
    bitmod(FLAG_SET, CORK_BELT, SEEN);
    EXPECT_EQ(offer(), ASK_HINT_TAMED_WYVERN);
    EXPECT_EQ(value[HINT_TAMED_WYVERN], 0);
}

TEST_F(HintsTest, BuyingAHint)
{
    at(GATESTONE);
    ASSERT_EQ(offer(), ASK_HINT_GATE);
    // The first YES buys nothing yet. It quotes the price, 10 in the text's qualifier, and moves
    // the pending question from the offer to the confirmation.
    reply(YES);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HINT_PRICE, ASK_BUY_HINT}));
    EXPECT_EQ(saids[0].qualifier, 10);
    EXPECT_EQ(value[QUESTION], Q_HINT_CONFIRM);
    // At the price an empty line counts as consent, so the hint is given and the quoted 10 is
    // added to PENALTY.
    reply(NO_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{QUESTION_TEXT});
    EXPECT_EQ(saids[0].flags & SAY_VARIABLE, SAY_VARIABLE);
    EXPECT_EQ(value[PENALTY], 10);
    // A bought hint clears the place's flag, so the place stops being hintable.
    EXPECT_FALSE(bitest(GATESTONE, HINTABLE));
    EXPECT_EQ(value[QUESTION_TEXT], ASK_HINT_GATE);
    EXPECT_EQ(typeword(QUESTION_TEXT), REF); // stepped in place, still a text
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_TRUE(ended());
}

TEST_F(HintsTest, TheHermitsHintHasAFinalForm)
{
    for (const int phase : {PH_PLAY, PH_FINAL}) {
        at(HERMITS_FIRE);
        location[HERMIT] = HERMITS_FIRE;
        // Set after at(), which has just started a new game.
        value[PHASE] = phase;
        ASSERT_EQ(offer(), ASK_HINT_HERMIT);
        reply(YES);
        reply(YES);
        // The hint said is the text after the question, and in the final
        // stage the one after that; the question's refno is then one less.
        EXPECT_EQ(value[QUESTION_TEXT], phase == PH_FINAL ? ASK_HINT_HERMIT + 1 : ASK_HINT_HERMIT) << phase;
        // Ties the numbering down: in play the hint is question + 1 and QUESTION_TEXT ends at the
        // question, in the final stage it is question + 2 and ends at question + 1.
        EXPECT_EQ(HINT_HERMIT_FINAL, ASK_HINT_HERMIT + 2);
    }
}

TEST_F(HintsTest, AReplyThatIsNoAnswerAsksAgain)
{
    at(GATESTONE);
    ASSERT_EQ(offer(), ASK_HINT_GATE);
    // Neither yes nor no: the same question is put again and stays pending, with no step forward
    // or back.
    reply(TAKE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_AN_ANSWER, QUESTION_TEXT}));
    EXPECT_EQ(value[QUESTION], Q_HINT_OFFER);
    EXPECT_TRUE(ended());
    reply(YES);
    reply(TAKE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOT_AN_ANSWER, ASK_BUY_HINT}));
    EXPECT_EQ(value[QUESTION], Q_HINT_CONFIRM);
}

TEST_F(HintsTest, DecliningSilencesTheWholeRegion)
{
    at(400);
    ASSERT_EQ(offer(), ASK_HINT_WARRENS);
    reply(NO);
    EXPECT_EQ(said_refnos(), std::vector<int>{AS_YOU_WISH});
    // One NO at place 400 marks all 37 places from 390 to 426, and 389 shows that the marking
    // stops at the lower edge.
    for (int p = 390; p <= 426; ++p)
        EXPECT_TRUE(bitest(p, HINT_DECLINED)) << p;
    EXPECT_FALSE(bitest(389, HINT_DECLINED));
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(HintsTest, TheJunctionStaysHintableAfterABoughtHint)
{
    at(JUNCTION_OF_WAYS);
    ASSERT_EQ(offer(), ASK_HINT_RUNE_ARCH);
    reply(YES);
    reply(YES);
    // Differs from the gate, where buying clears HINTABLE. Here the purchase is recorded in
    // progress flag 1.
    EXPECT_TRUE(bitest(JUNCTION_OF_WAYS, HINTABLE));
    EXPECT_TRUE(bitest(PROGRESS_FLAGS, 1));
}

TEST_F(HintsTest, TheReadinessHintIsBoughtOnce)
{
    at(START_PLACE);
    // Enters the dialogue at the price, skipping the offer, so a single YES completes the
    // purchase. let_ref() makes the variable a reference to the text, as a real offer leaves it.
    let_ref(QUESTION_TEXT, ASK_HINT_READINESS);
    value[QUESTION] = Q_HINT_CONFIRM;
    reply(YES);
    EXPECT_TRUE(bitest(PROGRESS_FLAGS, 10));
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_TRUE(ended());
}

TEST_F(HintsTest, TheProgressHintMostlySaysNothingNewTheSecondTime)
{
    at(START_PLACE);
    run(p892());
    const int first = value[PROGRESS_HINT];
    EXPECT_GT(first, 0);
    EXPECT_EQ(value[LAST_STATUS_HINT], first);
    EXPECT_EQ(last_said().refno, PROGRESS_HINT);
    EXPECT_EQ(last_said().variant, first); // the step's own variant is said
    EXPECT_EQ(draw_count(), 0);

    // Asked again with nothing changed: three times in four, nothing new.
    command(LOOK);
    // Draws of 100 run from 0 to 99, and 74 is the last of the lowest 75, which make up the three
    // quarters.
    rseed = seed_giving({{100, 74}});
    run(p892());
    EXPECT_EQ(value[PROGRESS_HINT], 0);
    // The remembered step survives the empty answer, so a later request can still be compared with
    // it.
    EXPECT_EQ(value[LAST_STATUS_HINT], first);
    EXPECT_EQ(draw_count(), 1);
}

TEST_F(HintsTest, TheProgressHintNamesTheLowestUnmetStep)
{
    at(START_PLACE);
    run(p892());
    EXPECT_EQ(value[PROGRESS_HINT], 1); // the Narrows not yet visited
    // Meets step 1, so the next lowest is 2. That differs from the remembered 1, and the answer is
    // expected without choosing a seed.
    bitmod(FLAG_SET, 279, VISITED);
    command(LOOK);
    run(p892());
    EXPECT_EQ(value[PROGRESS_HINT], 2); // nor the Chutes
    EXPECT_EQ(value[LAST_STATUS_HINT], 2);
}
