// The default replies and the word rewrites.
#include "harness.h"

#include <cstdio>
#include <functional>
#include <string>

#include "output.h"

namespace {

// The place most cases are played in. calm and put_near write to this number directly, so they
// only affect a test that has put the walker here with playing_at(HERE_PLACE).
constexpr int HERE_PLACE = 300;

void calm() { bitmod(FLAG_SET, HERE_PLACE, CALM); }
// Writes the location and nothing else. A case that also needs the object SEEN or a CREATURE sets
// that flag itself.
void put_near(int object) { location[object] = HERE_PLACE; }

// One command and the reply p39 must give it. The setup makes the state the row depends on: TAKE
// 50 says 1997 and 1998 with object 50 near, 1319 with it away but SEEN, and 1493 with it away and
// unseen.
struct Row {
    const char* what;
    // Run once the walker is in place and before the command is given.
    std::function<void()> setup;
    // A lone word goes in word1 with NO_WORD after it, even when it is a noun, as in the rows for
    // 954 or 1000 alone.
    int word1, word2;
    // The whole list in order, so one text too many fails the row as surely as a wrong one.
    std::vector<int> said;
    // Either 0, a small number, a word's own number such as 954, or ARG1 or ARG2. For a reply of
    // two texts the first one's qualifier is not compared: in row 26.4 ARG2 belongs to 1998, not
    // 1997.
    int qualifier; // of the last text said
};

// The catch-all reply, row by row, at place 300 in play.
const std::vector<Row>& rows()
{
    // Built on the first call and kept, so the reference handed out stays good. The setups capture
    // nothing and act on the game's globals when they are called.
    static const std::vector<Row> table = {
        {"1 liquid 121 absent", [] {}, TAKE, LIQUID121, {1319}, LIQUID121},
        {"1 liquid 121 here, one word", [] { put_near(LIQUID121); }, LIQUID121, NO_WORD, {1507}, LIQUID121},
        {"2 liquid 120 at a spring", [] { bitmod(FLAG_SET, HERE_PLACE, LIQUID_SOURCE); }, DRINK,
         LIQUID120, {1403}, 0},
        {"2 liquid 120 nowhere", [] {}, DRINK, LIQUID120, {1319}, LIQUID120},
        {"3 object 93 with 85 here", [] { put_near(85); }, TAKE, 93, {3443}, 0},
        {"3 word 1099 with 85 here", [] { put_near(85); }, TAKE, 1099, {3443}, 1},
        {"3 word 1100 with 85 here", [] { put_near(85); }, TAKE, 1100, {3443}, 2},
        {"4 word 928", [] {}, TAKE, 928, {2007}, 0},
        {"5 place 376 at a calm place", calm, GO, 376, {1403}, 0},
        {"6 word 1023", [] {}, TAKE, 1023, {2957}, 0},
        {"8 word 936 and 848", [] {}, 848, 936, {3456}, 0},
        {"8 word 936 and LOOK", [] {}, LOOK, 936, {2033}, 936},
        {"8 word 936 and ATTACK", [] {}, ATTACK, 936, {3455}, 889},
        {"8 word 936 otherwise", [] {}, TAKE, 936, {1403}, 0},
        {"9 object 17 at a calm place", calm, TAKE, 17, {3156}, 0},
        {"10 word 954 alone", [] { put_near(33); }, 954, NO_WORD, {1507}, ARG1},
        {"10 word 954 taken", [] { put_near(33); }, TAKE, 954, {1849}, 954},
        {"10 word 954 looked at", [] { put_near(33); }, LOOK, 954, {33}, 0},
        {"10 word 954 otherwise", [] { put_near(33); }, DROP, 954, {1403}, 0},
        {"11 word 1000 where it shifts", [] { bitmod(FLAG_SET, HERE_PLACE, SHIFTING); }, GO, 1000,
         {3444}, 0},
        {"12 word 1058 looked at", [] { location[49] = CARRIED; }, LOOK, 1058, {3445}, 0},
        {"13 word 992 at a calm place", calm, TAKE, 992, {1849}, ARG2},
        {"13 word 992 elsewhere", [] {}, TAKE, 992, {2931}, 0},
        {"14 word 967", [] {}, TAKE, 967, {3385}, 0},
        {"15 word 1008 with 148 near", [] { put_near(148); }, TAKE, 1008, {1403}, 0},
        {"16 word 1057 with 110 near", [] { put_near(110); }, TAKE, 1057, {1403}, 0},
        {"17 lamp word with another", [] {}, LAMP_ON, 50, {1403}, 0},
        {"18 word 1027", [] {}, 1027, NO_WORD, {2970}, ARG1},
        {"19 word 994", [] {}, TAKE, 994, {3486}, 0},
        {"20 word 946", [] {}, TAKE, 946, {3121}, 0},
        {"21 word 945", [] {}, TAKE, 945, {3120}, 0},
        {"22 scenery 922", [] { bitmod(FLAG_SET, QUESTION, SCENERY); }, LOOK, 922, {2380}, 922},
        {"23.1 a near creature", [] { put_near(21); bitmod(FLAG_SET, 21, CREATURE); }, 21, NO_WORD,
         {1772}, ARG1},
        {"23.1 a near object", [] { put_near(50); }, 50, NO_WORD, {1507}, ARG1},
        {"23.2 a verb alone", [] {}, TAKE, NO_WORD, {2608}, 0},
        {"23.3 a word 887..903", [] {}, 890, NO_WORD, {1424}, 0},
        {"23.4 a noun alone", [] {}, 1000, NO_WORD, {1319}, ARG1},
        {"23.5 a scenery noun alone", [] { bitmod(FLAG_SET, QUESTION, SCENERY); }, 1000, NO_WORD,
         {1349}, ARG1},
        {"24 look at 1052 at a calm place", calm, LOOK, 1052, {3139}, 1052},
        {"25 word 939", [] {}, TAKE, 939, {1403}, 0},
        {"26.1 scenery attacked", [] { bitmod(FLAG_SET, QUESTION, SCENERY); }, ATTACK, 50, {3315},
         0},
        {"26.1 scenery", [] { bitmod(FLAG_SET, QUESTION, SCENERY); }, TAKE, 50, {1352}, 0},
        {"26.2 taking treasures", [] {}, TAKE, TREASURES, {2679}, 0},
        {"26.2 dropping treasures", [] {}, DROP, TREASURES, {2679}, 1},
        {"26.3 taking all", [] {}, TAKE, ALL, {2682}, 0},
        {"26.3 dropping all", [] {}, DROP, ALL, {2682}, 1},
        {"26.4 a near object", [] { put_near(50); }, TAKE, 50, {1997, 1998}, ARG2},
        {"26.5 a seen object away", [] { bitmod(FLAG_SET, 50, SEEN); }, TAKE, 50, {1319}, ARG2},
        {"26.5 an unseen object away", [] {}, TAKE, 50, {1493}, 0},
        {"27 place 547", [] {}, GO, 547, {1319}, ARG2},
        {"28 word 781", [] {}, TAKE, 781, {3201}, 781},
        {"29.1 word 1007", [] {}, TAKE, 1007, {2820}, 0},
        {"29.3 word 1130", [] {}, TAKE, 1130, {1403}, 0},
        {"29.5 a noun", [] {}, TAKE, 1000, {1319}, ARG2},
        {"29.5 a scenery noun", [] { bitmod(FLAG_SET, QUESTION, SCENERY); }, TAKE, 1000, {3065},
         ARG2},
        {"29.5 a scenery noun, no verb of the list", [] { bitmod(FLAG_SET, QUESTION, SCENERY); },
         GO, 1000, {1403}, 0},
        {"29.6 word 1136", [] {}, TAKE, 1136, {1319}, 1136},
        {"29.6 word 1131 read", [] {}, READ, 1131, {3313, 3314}, ARG1},
        {"30 otherwise", [] {}, TAKE, 760, {1493}, 0},
    };
    return table;
}

} // namespace

using RepliesTest = GameTest;

TEST_F(RepliesTest, TheCatchAllReplyRowByRow)
{
    for (const Row& row : rows()) {
        // Row 26.4 puts object 50 at place 300 and the next row wants it away, so each row starts
        // from a bare world instead of from what the row before it set.
        bare_world(1);
        playing_at(HERE_PLACE);
        row.setup();
        command(row.word1, row.word2);
        run(p39());
        EXPECT_EQ(said_refnos(), row.said) << row.what;
        // The EXPECT above does not stop the test, and back() on an empty list is undefined, so a
        // row that said nothing must not get to the qualifier.
        if (!saids.empty()) {
            EXPECT_EQ(saids.back().qualifier, row.qualifier) << row.what;
        }
        EXPECT_TRUE(ended()) << row.what;
    }
}

// Row 23.2 checks the text of this reply, 2608. Here it is the flag left in STATUS that counts.
TEST_F(RepliesTest, AVerbAloneAsksForItsObject)
{
    playing_at(HERE_PLACE);
    command(TAKE);
    run(p39());
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
}

// Texts 3313 and 3314 each carry one of the two words, and value[3313] settles which comes first:
// at 0 the second word leads (ARG2, then ARG1), at 4 the first word does.
TEST_F(RepliesTest, TheGamesWordingOrdersTheTwoWords)
{
    playing_at(HERE_PLACE);
    value[3313] = 0;
    command(READ, 1000);
    bitmod(FLAG_SET, QUESTION, SCENERY);
    run(p39());
    // An ASSERT, because the lines below index saids[0] and saids[1] and need both texts to be
    // there.
    ASSERT_EQ(said_refnos(), (std::vector<int>{3313, 3314}));
    EXPECT_EQ(saids[0].qualifier, ARG2);
    EXPECT_EQ(saids[1].qualifier, ARG1);
    value[3313] = 4;
    command(READ, 1000);
    bitmod(FLAG_SET, QUESTION, SCENERY);
    run(p39());
    EXPECT_EQ(saids[0].qualifier, ARG1);
    EXPECT_EQ(saids[1].qualifier, ARG2);
}

// p222 rewrites ARG2 in place. With both objects near, 1083 becomes 47; with 47 gone it becomes
// 96; with neither near it stays 1083.
TEST_F(RepliesTest, GenericWordsBecomeTheObjectNear)
{
    playing_at(HERE_PLACE);
    put_near(47);
    put_near(96);
    command(TAKE, 1083);
    run(p222());
    EXPECT_EQ(value[ARG2], 47);
    location[47] = OFFSTAGE;
    // Given afresh before each run, since the run before has replaced 1083 in ARG2 with an object.
    command(TAKE, 1083);
    run(p222());
    EXPECT_EQ(value[ARG2], 96);
    location[96] = OFFSTAGE;
    command(TAKE, 1083);
    run(p222());
    EXPECT_EQ(value[ARG2], 1083);
    // Near the box or the door, the bare word names scenery.
    put_near(52);
    command(TAKE, 1102);
    run(p222());
    EXPECT_TRUE(bitest(QUESTION, SCENERY));
    // The same word with LOOK is answered at once with text 3448, where TAKE was checked for the
    // SCENERY mark.
    command(LOOK, 1102);
    run(p222());
    EXPECT_EQ(said_refnos(), std::vector<int>{3448});
}

// The number word is held against value[69]. A word that fits is replaced by object 69 and the
// turn goes on; one that does not fit ends the turn.
TEST_F(RepliesTest, NumberWordsFitObject69)
{
    playing_at(HERE_PLACE);
    put_near(69);
    value[69] = 0;
    command(TAKE, 1107); // one fits state 0
    run(p754());
    EXPECT_EQ(value[ARG2], 69);
    EXPECT_FALSE(ended());
    value[69] = 3;
    command(TAKE, 1108);
    run(p754());
    EXPECT_TRUE(ended()); // through the catch-all reply
    // Two number words in one command get a reply of their own, 1266.
    command(1107, 1109);
    run(p754());
    EXPECT_EQ(said_refnos(), std::vector<int>{1266});
}

TEST_F(RepliesTest, SmallReplies)
{
    playing_at(HERE_PLACE);
    // An object word named by a pair: lying here or elsewhere.
    put_near(50);
    command(DROP, 50);
    run(p625(ref(50)));
    EXPECT_EQ(said_refnos(), std::vector<int>{3463});
    location[50] = OFFSTAGE;
    command(DROP, 50);
    run(p625(ref(50)));
    EXPECT_EQ(said_refnos(), std::vector<int>{1513});
    // Object 50 is still offstage, so only the kind of argument differs from the run before:
    // ref(50) gave 1513, the plain number gives 1403.
    command(DROP, 50);
    run(p625(num(50)));
    EXPECT_EQ(said_refnos(), std::vector<int>{1403});

    // A worn object, and the same during ALL.
    bitmod(FLAG_SET, 45, WEARABLE);
    // The case rests on the WEARABLE flag and the value 2; it gives object 45 no location.
    value[45] = 2;
    command(DROP, 45);
    run(p127());
    EXPECT_EQ(said_refnos(), std::vector<int>{2104});
    EXPECT_TRUE(ended());

    // A magic word out of its sequence.
    value[SEQUENCE_STEP] = 2;
    // The step is set once for both commands. The first says 1562 and leaves EMPTY_TEXT in
    // NO_EFFECT_TEXT; the second says NO_EFFECT_TEXT itself, flagged SAY_END_VARIABLE.
    command(717);
    run(p331());
    EXPECT_EQ(said_refnos(), std::vector<int>{1562});
    EXPECT_EQ(value[NO_EFFECT_TEXT], EMPTY_TEXT);
    command(717);
    run(p331());
    EXPECT_EQ(saids[0].refno, NO_EFFECT_TEXT);
    EXPECT_EQ(saids[0].flags, SAY_END_VARIABLE);

    // ALL with another verb.
    command(TAKE, ALL);
    run(p125());
    EXPECT_FALSE(ended());
    command(READ, ALL);
    run(p125());
    EXPECT_EQ(said_refnos(), (std::vector<int>{1982, 1983}));

    // A lone READ given what the place offers.
    command(READ);
    // Only READ was given, so p185 supplies the second argument itself: ARG2 holds 61, and its
    // typeword is -1.
    run(p185(ref(61)));
    EXPECT_EQ(value[ARG2], 61);
    EXPECT_EQ(value[STATUS], 2);
    EXPECT_EQ(typeword(ARG2), -1);
}

// Word 949 is given in each case while the setups move or mark object 126. Away, it is answered
// like object 50 in row 26.5: 1493 unseen, 1319 once SEEN.
TEST_F(RepliesTest, TheWordForObject126)
{
    const struct {
        const char* what;
        std::function<void()> setup;
        int word1;
        int text;
    } cases[] = {
        {"far and unseen", [] {}, TAKE, 1493},
        {"far and seen", [] { bitmod(FLAG_SET, 126, SEEN); }, TAKE, 1319},
        {"carried, taken", [] { location[126] = CARRIED; }, TAKE, 1314},
        {"here, dropped", [] { put_near(126); }, DROP, 3463},
        {"here, something else", [] { put_near(126); }, READ, 2585},
    };
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(HERE_PLACE);
        c.setup();
        command(c.word1, 949);
        run(p854());
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.what;
        EXPECT_TRUE(ended()) << c.what;
    }
}

TEST_F(RepliesTest, PlaceWord206AndTheLiquids)
{
    // GO 206 depends on where the walker stands: 1849 about word 206 at place 432, but 1330 at
    // place 300.
    playing_at(432);
    command(GO, 206);
    run(p184());
    EXPECT_EQ(said_refnos(), std::vector<int>{1849});
    EXPECT_EQ(saids[0].qualifier, 206);
    playing_at(HERE_PLACE);
    command(GO, 206);
    run(p184());
    EXPECT_EQ(said_refnos(), std::vector<int>{1330});

    // Water in the skin, the flask or the jug, or a spring here.
    location[CONTAINER136] = CARRIED;
    // A skin already sipped from still counts as holding water.
    value[CONTAINER136] = SKIN_WATER_SIPPED;
    command(LIQUID120);
    run(p398());
    EXPECT_EQ(said_refnos(), std::vector<int>{1507});
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    // The skin stays carried and only its state changes, so the answer 1319 shows that an empty
    // vessel does not count as water at hand.
    value[CONTAINER136] = VESSEL_EMPTY;
    command(DRINK, LIQUID120);
    run(p398());
    EXPECT_EQ(said_refnos(), std::vector<int>{1319});
    EXPECT_EQ(saids[0].qualifier, LIQUID120);
    // Rock oil in the flask.
    location[CONTAINER123] = CARRIED;
    value[CONTAINER123] = VESSEL_OIL;
    command(POUR, LIQUID121);
    run(p397());
    EXPECT_EQ(said_refnos(), std::vector<int>{1403});
}

// These replies are checked as printed text, because a blank lost between two pieces would not
// show in the text numbers the other tests compare.
TEST_F(RepliesTest, RepliesSaidInTwoPiecesKeepTheBlankBetweenThem)
{
    // The second piece of each reply begins a new word.
    const struct {
        const char* what;
        int word1, word2;
        // The spelling the reply quotes. It need not belong to the number beside it: word 1000 is
        // typed here as "lamp".
        const char *typed1, *typed2;
        // Does the case's own setup as well as the call, so those settings are made after the
        // command is given.
        std::function<void()> run;
        // A stretch of the reply that runs across the join, such as "here. The firepot", where the
        // blank after the full stop is the one at stake.
        const char* shown;
    } cases[] = {
        {"a near object", TAKE, 50, "take", "lamp", [] { run(p39()); }, "take the silver mail."},
        {"the game's first wording", READ, 1000, "read", "lamp",
         [] {
             // At 0 the second word leads, so "lamp" comes before read; the next case sets 1 and
             // gets them the other way round.
             value[3313] = value[3314] = 0;
             bitmod(FLAG_SET, QUESTION, SCENERY);
             run(p39());
         },
         "\"lamp\" will not let you read it."},
        {"the game's other wording", READ, 1000, "read", "lamp",
         [] {
             value[3313] = value[3314] = 1;
             bitmod(FLAG_SET, QUESTION, SCENERY);
             run(p39());
         },
         "read \"lamp\"."},
        {"all with another verb", READ, ALL, "read", "all", [] { run(p125()); },
         "read one thing at a time, not all."},
        {"an attack called off", NO, NO_WORD, "no", "lamp",
         [] {
             // The question is put by hand, so that NO has something to answer.
             value[QUESTION] = Q_BARE_HANDS;
             run(answer_question());
         },
         "attack \"lamp\" after all."},
        {"no oil, the firepot near", TAKE, LIQUID121, "take", "oil",
         [] {
             put_near(127);
             run(rows_8_to_42());
         },
         "here. The firepot"},
    };
    // The pending output as the layout will show it: a hard space is a blank.
    const auto pending = [] {
        // Works on a copy, so turning hard spaces into blanks leaves the game's own buffer as it
        // was.
        std::string text = text_buf;
        for (char& ch : text)
            if (ch == TXT_HARD_SPACE)
                ch = ' ';
        return text;
    };
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(HERE_PLACE);
        bitmod(FLAG_SET, STATUS, LIGHT);
        put_near(50);
        bitmod(FLAG_SET, 50, SEEN);
        command(c.word1, c.word2);
        // command was given numbers only, so the typed words are filled in here, cut to fit
        // WORD_SIZE with the closing null.
        std::snprintf(arg1_word, WORD_SIZE, "%s", c.typed1);
        std::snprintf(arg2_word, WORD_SIZE, "%s", c.typed2);
        zap_text();
        c.run();
        // Looks for the stretch anywhere in the output, so the words around it do not matter; a
        // failure prints the whole text.
        EXPECT_NE(pending().find(c.shown), std::string::npos) << c.what << ": " << pending();
    }
}
