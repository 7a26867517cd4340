// Seeding the texts of a game, the ties, the pager, the help's list and the
// re-seating of a restored game.
#include "harness.h"

#include "textdb.h"
#include "texttables.h"

namespace {

// The texts whose variant a game chooses, and how many variants each has.
const std::vector<std::pair<int, int>> SEEDED = {
    {1302, 3}, {1303, 9}, {1377, 10}, {1350, 3}, {1349, 8}, {1351, 9}, {1493, 8}, {1294, 11},
    {1319, 3}, {1295, 8}, {1300, 5},  {1934, 5}, {2165, 7}, {2535, 5}, {2555, 6}, {2564, 3},
    {2464, 8}, {2739, 3}, {1997, 10}, {2860, 4}, {3065, 3}, {2903, 7}, {2902, 5}, {2748, 4},
    {2503, 5}, {2297, 4}, {2016, 3},  {1314, 2}, {1315, 3}, {1331, 2}, {1378, 3}, {1403, 5},
    {1424, 3}, {1453, 4}, {1506, 3},  {1507, 3}, {2504, 4}, {2534, 3}, {2587, 3}, {2596, 4},
    {2676, 3}, {2720, 3}, {2731, 5},  {2773, 2}, {3037, 4}, {3217, 5}, {3220, 6}, {3315, 8},
    {3122, 7}, {3221, 3}, {3337, 5},  {1269, 3}, {3313, 6}, {3375, 5}, {3379, 6}, {1809, 7},
    {3389, 3}, {3412, 3}, {3403, 4},  {3426, 6}, {2066, 4}, {2339, 3}};

} // namespace

using StartTest = GameTest;

TEST_F(StartTest, SeededTextsHaveTheirVariantsAndDrawFromTheClockOnly)
{
    bare_world(5);
    run(p697());
    EXPECT_EQ(draw_count(), 0);
    for (const auto& [text, n] : SEEDED) {
        EXPECT_GE(value[text], 0) << text;
        EXPECT_LT(value[text], n) << text;
        // A text written in the source has exactly the variants drawn for
        // it; one not written yet has none.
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
