// Seeding the texts of a game, the ties, the pager, the help's list and the
// re-seating of a restored game.
#include "harness.h"

#include "textdb.h"
#include "texttables.h"

using StartTest = GameTest;

TEST_F(StartTest, SeededTextsHaveTheirVariantsAndDrawFromTheClockOnly)
{
    bare_world(5);
    run(p697());
    EXPECT_EQ(draw_count(), 0);
    EXPECT_FALSE(seeded_texts().empty());
    for (const auto& [text, n] : seeded_texts()) {
        EXPECT_GE(value[text], 0) << text;
        EXPECT_LT(value[text], n) << text;
        // The built database holds exactly the variants drawn for a text
        // written in the source; one not written yet has none.
        const int written = text_variants(text);
        EXPECT_TRUE(written == n || written == 0) << "text " << text << " has " << written;
    }
    EXPECT_EQ(value[3314], value[3313]);
    EXPECT_EQ(value[TYPO_TEXT] % 4, 0);
}

TEST_F(StartTest, TiesFollowTheirEntities)
{
    bare_world(5);
    run(p850());
    EXPECT_EQ(value[1505], 45);
    EXPECT_EQ(value[2782], BONUS_STATE);
    EXPECT_EQ(value[2790], 2789);
    EXPECT_EQ(value[2793], TRANSIT_PLACE);
    EXPECT_EQ(value[3441], 71);
    EXPECT_EQ(text_kind(1505), TEXT_TIED);
    EXPECT_EQ(text_kind(3441), TEXT_TIED);
}

TEST_F(StartTest, ThePagerShowsOnePageATurn)
{
    playing_at(300);
    run(p510(ref(1427), ref(1428)));
    EXPECT_EQ(saids[0].refno, PAGE_TEXT);
    EXPECT_EQ(value[PAGE_TEXT], 1428);
    EXPECT_EQ(typeword(PAGE_TEXT), -1);
    EXPECT_EQ(value[QUESTION], Q_MORE);
    EXPECT_EQ(saids.back().refno, 1431);
    EXPECT_TRUE(ended());
    // The last page leaves no question.
    command(YES);
    run(answer_question());
    EXPECT_EQ(said_refnos(), std::vector<int>{PAGE_TEXT});
    EXPECT_EQ(value[QUESTION], Q_NONE);
    EXPECT_TRUE(ended());
    // One page only.
    command(YES);
    run(p510(ref(1340), ref(1340)));
    EXPECT_EQ(said_refnos(), std::vector<int>{PAGE_TEXT});
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(StartTest, TheHelpListEndsTheTurnOrAsksForMore)
{
    playing_at(300);
    command(931);
    run(p776());
    // The heading, then the items (none known yet), then the blank line.
    EXPECT_EQ(said_refnos(), (std::vector<int>{1944, 1266}));
    EXPECT_TRUE(ended());
    value[QUESTION] = Q_HELP_WORDS;
    command(YES);
    run(p776());
    EXPECT_EQ(said_refnos(), (std::vector<int>{1944, 1266, 1431}));
    EXPECT_EQ(value[QUESTION], Q_HELP_MORE);
    command(NO);
    run(p776());
    EXPECT_EQ(said_refnos(), std::vector<int>{1871});
    EXPECT_EQ(value[QUESTION], Q_NONE);
}

TEST_F(StartTest, ARestoredGameIsReseated)
{
    const struct {
        int word, after, type;
    } words[] = {{733, 733, 0}, {726, 708, -1}, {738, 720, -1}, {739, 720, -1},
                 {734, 715, -1}, {732, 714, -1}, {740, 740, 0}, {705, 705, 0}};
    for (const auto& w : words) {
        bare_world(1);
        playing_at(300);
        bitmod(FLAG_SET, 300, VISITED);
        value[MAGIC_WORD] = w.word;
        value[QUESTION] = Q_RESTORED;
        command(YES);
        run(answer_question());
        EXPECT_EQ(value[MAGIC_WORD], w.after) << w.word;
        EXPECT_EQ(typeword(MAGIC_WORD), w.type) << w.word;
        EXPECT_EQ(said_refnos(), (std::vector<int>{1267, 1266})) << w.word;
        EXPECT_EQ(value[QUESTION], Q_NONE);
        EXPECT_FALSE(bitest(300, VISITED));
        EXPECT_TRUE(bitest(STATUS, MOVED));
        EXPECT_EQ(value[THERE], 300);
        EXPECT_TRUE(ended());
    }
    // Any other reply is taken as a yes, with a word about it.
    value[QUESTION] = Q_RESTORED;
    command(TAKE, 50);
    run(answer_question());
    EXPECT_EQ(said_refnos(), (std::vector<int>{1723, 1266}));
    EXPECT_EQ(saids[0].qualifier, 1);
}
