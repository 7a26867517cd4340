// The seen-word tree: which words it keeps, how it compares them, and that it
// stays balanced and whole as it grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "image.h"
#include "seen.h"
#include "testing.h"

namespace {

// Height of the subtree at n, or -1 when a node's sides differ by more than
// one, its balance cell is wrong, or a parent link is broken.
int checked_height(const int16_t* t, int n, int parent_index)
{
    if (n == 0)
        return 0;
    if (t[n + 1] != parent_index)
        return -1;
    const int l = checked_height(t, t[n], n);
    const int r = checked_height(t, t[n + 2], n);
    if (l < 0 || r < 0 || std::abs(l - r) > 1 || t[n + 3] != r - l)
        return -1;
    return std::max(l, r) + 1;
}

void in_order(const int16_t* t, int n, std::vector<std::string>& out)
{
    if (n == 0)
        return;
    in_order(t, t[n], out);
    out.emplace_back(reinterpret_cast<const char*>(t + n + 4));
    in_order(t, t[n + 2], out);
}

// A word of letters only, distinct for every i, in alphabetical order of i.
std::string letters(int i, int len)
{
    std::string w(static_cast<std::size_t>(len), 'a');
    for (int k = len - 1; k >= 0 && i > 0; --k, i /= 26)
        w[static_cast<std::size_t>(k)] = static_cast<char>('a' + i % 26);
    return w;
}

void show(const std::string& text) { word_update(text.data(), text.size()); }

class SeenTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_world();
        value[HERE] = 200;
        seen_create();
    }
    void TearDown() override { seen_free(); }
};

} // namespace

TEST_F(SeenTree, KeepsOnlyWordsOfFiveLettersOrMoreNotEndingInIng)
{
    show("A dusty LANTERN hangs near the glowing archway; rope, ropes, "
         "ceiling... and x" + std::string(80, 'q') + " yy " + std::string(79, 'z') + ".");
    EXPECT_NE(btfind(word_buf, "lantern"), 0); // shown in capitals, found in small letters
    EXPECT_NE(btfind(word_buf, "dusty"), 0);
    EXPECT_NE(btfind(word_buf, "archway"), 0);
    EXPECT_NE(btfind(word_buf, "ropes"), 0);
    EXPECT_NE(btfind(word_buf, (std::string(79, 'z')).c_str()), 0);
    EXPECT_EQ(btfind(word_buf, "rope"), 0);    // four letters
    EXPECT_NE(btfind(word_buf, "hangs"), 0);   // five letters
    EXPECT_EQ(btfind(word_buf, "glowing"), 0); // ends in "ing"
    EXPECT_EQ(btfind(word_buf, "ceiling"), 0);
    EXPECT_EQ(btfind(word_buf, (std::string(80, 'q')).c_str()), 0); // run too long
    EXPECT_EQ(btfind(word_buf, (std::string(81, 'q')).c_str()), 0);
}

TEST_F(SeenTree, ComparesAWordByItsRunOfLetters)
{
    show("lantern lanterns");
    EXPECT_NE(btfind(word_buf, "lantern7"), 0);   // a digit ends the typed word
    EXPECT_NE(btfind(word_buf, "lantern's"), 0);
    EXPECT_EQ(btfind(word_buf, "lanter"), 0);     // stored word goes on
    EXPECT_NE(btfind(word_buf, "lanterns"), 0);
    EXPECT_EQ(btfind(word_buf, "lanternsx"), 0);
    EXPECT_EQ(btfind(word_buf, ""), 0);
}

TEST_F(SeenTree, StoresAWordOnceAndEmptiesOnANewPlace)
{
    show("Boulder, boulder, BOULDER.");
    const int16_t next_free = word_buf[0];
    show("boulder");
    EXPECT_EQ(word_buf[0], next_free);
    EXPECT_EQ(next_free, 3 + 7 / 2 + 5);

    value[HERE] = 201;
    show("a stream");
    EXPECT_EQ(btfind(word_buf, "boulder"), 0);
    EXPECT_NE(btfind(word_buf, "stream"), 0);
    seen_clear();
    EXPECT_EQ(btfind(word_buf, "stream"), 0);
    EXPECT_EQ(word_buf[0], 3);
    EXPECT_EQ(word_buf[1], 0);
}

TEST_F(SeenTree, StaysBalancedUnderSortedAndReversedInsertion)
{
    for (const bool reversed : {false, true}) {
        seen_clear();
        for (int k = 0; k < 500; ++k) {
            const std::string w = letters(reversed ? 499 - k : k, 6);
            word_buf = btadd(word_buf, w.c_str(), static_cast<int>(w.size()));
            ASSERT_NE(word_buf, nullptr);
        }
        const int h = checked_height(word_buf, word_buf[1], 0);
        ASSERT_GT(h, 0) << "unbalanced";
        EXPECT_LE(h, 13); // an AVL tree of 500 nodes is at most 12.7 high
        std::vector<std::string> words;
        in_order(word_buf, word_buf[1], words);
        EXPECT_EQ(words.size(), 500u);
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    }
}

TEST_F(SeenTree, GrowsPastItsFirstBlockAndKeepsEveryWord)
{
    // Zigzag order exercises the double rotations too.
    std::vector<std::string> added;
    for (int k = 0; k < 1200; ++k) {
        const int i = k % 2 ? 1199 - k / 2 : k / 2;
        added.push_back(letters(i * 7 + 3, 9));
        show(added.back() + " ");
    }
    EXPECT_GT(static_cast<uint16_t>(word_buf[2]), SEEN_GROWTH);
    EXPECT_GT(checked_height(word_buf, word_buf[1], 0), 0);
    for (const std::string& w : added)
        ASSERT_NE(btfind(word_buf, w.c_str()), 0) << w;
}

TEST_F(SeenTree, StopsAddingAtTheCellLimitWithoutLosingTheTree)
{
    // 79-letter words take 44 cells; 32768 cells hold 744 of them.
    int kept = 0;
    for (int k = 0; k < 800; ++k) {
        const std::string w = letters(k, 79);
        if (int16_t* t = btadd(word_buf, w.c_str(), 79)) {
            word_buf = t;
            kept += btfind(word_buf, w.c_str()) != 0;
        }
    }
    EXPECT_EQ(static_cast<uint16_t>(word_buf[2]), SEEN_MAX_CELLS);
    EXPECT_EQ(kept, (SEEN_MAX_CELLS - 3) / 44);
    EXPECT_LE(static_cast<uint16_t>(word_buf[0]), SEEN_MAX_CELLS);
    EXPECT_NE(btfind(word_buf, letters(0, 79).c_str()), 0);
    EXPECT_GT(checked_height(word_buf, word_buf[1], 0), 0);
}
