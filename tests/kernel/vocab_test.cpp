// Vocabulary lookup: how a typed word is compared with one spelling, and how
// the candidates of the whole vocabulary are ranked, against the fixture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixture.h"
#include "image.h"
#include "parser.h"
#include "primitives.h"
#include "seen.h"
#include "testing.h"
#include "texttables.h"
#include "vocab.h"

namespace {

// Runs typed words first through the comparison with one spelling, then through the lookup over
// the fixture's whole vocabulary, and checks the result, the word type, the word buffers and the
// typo notice. The lookup works on globals: the token arrays, object locations, seen bits, the
// current place and amatch. The fixture class sets these up before each of its tests, and look
// feeds in one word per call. The constants are refnos and must agree with the fixture database.
constexpr int LAMP = 10, KEY = 11, CRYSTAL = 20, ROPE = 21, ROBE = 22, TAP = 23, CAFE = 24;
constexpr int TAKE = 765, INVENTORY = 770, SEARCH = 773, LEDGE = 1025;
constexpr int HERE_PLACE = 196, ELSEWHERE = 195;

// tp[0] still points here after look returns, so the buffer must outlive the call. It holds a word
// of up to LINE_SIZE - 1 bytes whole, which the longest case below depends on.
char typed_word[LINE_SIZE];

// Looks up one typed word as the parser would at its position.
int look(const std::string& word, int position = 1, int report = 0, int* type = nullptr)
{
    std::snprintf(typed_word, sizeof typed_word, "%s", word.c_str());
    tp[0] = typed_word;
    tp[1] = nullptr;
    separator[0] = ' ';
    separator[1] = '\n';
    tindex = 0;
    int t = -1, refno = 0;
    int32_t display = 0;
    const int r = find_word(&t, &refno, &display, position, report);
    if (type)
        *type = t;
    return r;
}

// Sets where an object is and whether it has been seen together, because the ranking of a mistyped
// object depends on both.
void place(int obj, int where, bool seen)
{
    location[obj] = where;
    bitmod(seen ? FLAG_SET : FLAG_CLEAR, obj, SEEN);
}

class Vocabulary : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_world();
        reset_output();
        seen_create();
        value[HERE] = HERE_PLACE;
        value[THERE] = ELSEWHERE;
        place(LAMP, HERE_PLACE, true);
        // Seen but not at hand: "ket" is one letter from both "key" and "get", and the verb has to
        // win.
        place(KEY, ELSEWHERE, true);
        // Left unseen, so that "crystal" still matches exactly while the mistyped "crystel" is
        // refused.
        place(CRYSTAL, ELSEWHERE, false);
        // The rope and the robe start out equal, both seen and both elsewhere, so "rose", one
        // letter from each, is a tie until one of them is carried.
        place(ROPE, ELSEWHERE, true);
        place(ROBE, ELSEWHERE, true);
        // Carried, which favours it as a typo for "tak"; the abbreviation of "take" must still
        // beat it.
        place(TAP, CARRIED, true);
        place(CAFE, HERE_PLACE, true);
        amatch = 1;
    }
    void TearDown() override { seen_free(); }
};

} // namespace

// The table shows what each mode lets through: mode 1 takes exact words, abbreviations and one
// mistake, mode 2 drops the mistakes, and mode 3 takes exact words only. A quality of 0 means no
// match. The empty word counts as an abbreviation here, though the full lookup treats it as noise.
TEST(Voccomp, QualitiesByMode)
{
    struct Case {
        const char* typed;
        const char* spelling;
        int mode;
        int quality;
    } cases[] = {
        {"take", "take", 1, EXACT_MATCH},
        {"take", "take", 3, EXACT_MATCH},
        {"tak", "take", 1, ABBREVIATION_MATCH},
        {"tak", "take", 2, ABBREVIATION_MATCH},
        {"tak", "take", 3, 0},
        {"tske", "take", 1, TYPO_MATCH},  // substituted
        {"tske", "take", 2, 0},
        {"atke", "take", 1, TYPO_MATCH},  // swapped pair
        {"tkae", "take", 1, TYPO_MATCH},
        {"tke", "take", 1, TYPO_MATCH},   // missing
        {"taake", "take", 1, TYPO_MATCH}, // extra
        {"taker", "take", 1, TYPO_MATCH}, // one more at the end
        {"taker", "take", 2, 0},
        {"takers", "take", 1, 0},
        {"tsko", "take", 1, 0},           // two mistakes
        {"tk", "take", 1, 0},             // a mistake and an abbreviation
        {"ba", "ab", 1, TYPO_MATCH},
        {"bax", "ab", 1, 0},              // the swap test looks past the spelling's end
        {"xab", "ab", 1, TYPO_MATCH},
        {"café", "café", 1, EXACT_MATCH},
        {"caf", "café", 1, ABBREVIATION_MATCH},
        {"cafè", "café", 1, 0},           // another accent is not one mistake
        {"cafe", "café", 1, 0},
        {"", "take", 1, ABBREVIATION_MATCH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(voccomp(c.typed, c.spelling, c.mode), c.quality)
            << '"' << c.typed << "\" against \"" << c.spelling << "\" at mode " << c.mode;
    const std::string long_typed(100, 'a');
    EXPECT_EQ(voccomp(long_typed.c_str(), "aaa", 1), 0);
}

TEST(Voccomp, GcmpComparesWholeUtf8Characters)
{
    EXPECT_EQ(gcmp("a", "a"), 1);
    EXPECT_EQ(gcmp("a", "b"), 0);
    EXPECT_EQ(gcmp("\xc3\xa9", "\xc3\xa9"), 1);
    // The two letters share their first byte, c3, so comparing first bytes alone would call them
    // equal. Note that 1 means equal, unlike strcmp.
    EXPECT_EQ(gcmp("\xc3\xa9", "\xc3\xa8"), 0);
    EXPECT_EQ(gcmp("\xe2\x82\xac", "\xe2\x82\xad"), 0);
    EXPECT_EQ(gcmp("\xe2\x82", "\xe2\x82"), 1); // cut short: both end together
    EXPECT_EQ(gcmp("\xc3", "\xc3\xa9"), 0);
}

TEST_F(Vocabulary, RankingAndTypoTable)
{
    struct Case {
        const char* typed;
        // At 1 typing mistakes are corrected, at 0 abbreviations still work but mistakes do not,
        // and at -1 even "take" is not found.
        int mode;      // amatch
        int position;
        int carry;     // an object carried for this case, or 0
        int expected;
        const char* why;
    } cases[] = {
        {"crystal", 1, 1, 0, CRYSTAL, "exact matches are never rejected, even unseen"},
        {"brass", 1, 1, 0, LAMP, "a spelling marked ! matches exactly"},
        {"bras", 1, 1, 0, BAD_WORD, "but not abbreviated"},
        {"overthelongbridgeandawaybeyonds", 1, 1, 0, LEDGE, "a marked spelling of 31 letters"},
        {"overthelongbridgeandawaybeyond", 1, 1, 0, BAD_WORD, "matches only whole"},
        {"brassy", 1, 1, 0, BAD_WORD, "nor with a letter added"},
        {"inv", 1, 1, 0, INVENTORY, "the prefix of one spelling"},
        {"li", 1, 1, 0, AMBIGUOUS_WORD, "the prefix of two words of equal rank"},
        {"se", 1, 1, 0, SEARCH, "the prefix of two spellings of one word"},
        {"get", 1, 1, 0, TAKE, "a synonym"},
        {"tske", 1, 1, 0, TAKE, "one substituted letter"},
        {"tsko", 1, 1, 0, BAD_WORD, "two substituted letters"},
        {"taker", 1, 1, 0, TAKE, "a letter added at the end"},
        {"taker", 0, 1, 0, BAD_WORD, "typo correction off"},
        {"inv", 0, 1, 0, INVENTORY, "abbreviations with typo correction off"},
        {"take", -1, 1, 0, BAD_WORD, "read literally"},
        {"crystel", 1, 1, 0, BAD_WORD, "a mistyped unseen object"},
        {"rose", 1, 1, 0, AMBIGUOUS_TYPO, "two seen objects elsewhere, one mistake each"},
        {"rose", 1, 1, ROPE, ROPE, "the carried one wins"},
        {"lanp", 1, 1, 0, LAMP, "a mistyped object at hand"},
        {"ket", 1, 1, 0, TAKE, "a mistyped verb outranks a seen object not at hand"},
        {"tak", 1, 1, 0, TAKE, "an abbreviation beats an earlier typo of a carried object"},
        {"grab", 1, 1, 0, BAD_WORD, "a spelling marked | never matches"},
        {"nothing", 1, 1, 0, BAD_WORD, "nor does a never-matched entry"},
        {"café", 1, 1, 0, CAFE, "UTF-8 spelling"},
        {"caf", 1, 1, 0, CAFE, "UTF-8 spelling abbreviated"},
        {"north", 1, 1, 0, 745, "a direction"},
    };
    for (const Case& c : cases) {
        amatch = c.mode;
        // All rows share one SetUp, so an object carried for one row is put back afterwards;
        // otherwise it would tilt the ranking in later rows.
        const int was = c.carry ? location[c.carry] : 0;
        if (c.carry)
            location[c.carry] = CARRIED;
        EXPECT_EQ(look(c.typed, c.position), c.expected) << c.typed << ": " << c.why;
        if (c.carry)
            location[c.carry] = was;
    }
}

TEST_F(Vocabulary, NoiseWordsAndTheirType)
{
    int type = -1;
    // The result 0 names no entry, so a caller needs the type to recognise a noise word.
    EXPECT_EQ(look("the", 1, 0, &type), 0);
    EXPECT_EQ(type, NOISE_WORD);
    EXPECT_EQ(look("", 1, 0, &type), 0);
    EXPECT_EQ(type, NOISE_WORD);
}

TEST_F(Vocabulary, SceneryWordsAreSecondWordsTheTextHasShown)
{
    const std::string text = "The crystel glints in the Murky water.";
    // Records the words of the shown text. "crystel" is then accepted as the second or third word,
    // although as a typo for the unseen crystal it is refused.
    word_update(text.data(), text.size());
    EXPECT_EQ(look("crystel", 2), SCENERY_WORD);
    EXPECT_EQ(look("crystel", 3), SCENERY_WORD);
    EXPECT_EQ(look("crystel", 1), BAD_WORD);
    EXPECT_EQ(look("murky", 2), SCENERY_WORD);
    EXPECT_EQ(look("rose", 2), AMBIGUOUS_TYPO); // not shown
    amatch = 0;
    EXPECT_EQ(look("crystel", 2), BAD_WORD); // only with typo correction on
    amatch = 1;
    value[HERE] = ELSEWHERE; // the first flush at a new place empties the tree
    word_update("", 0);
    EXPECT_EQ(look("crystel", 2), BAD_WORD);
}

// The position passed to look picks the buffer that receives the spelling: arg1_word, arg2_word or
// arg3_word. An unknown word is kept there as typed.
TEST_F(Vocabulary, SpellingsInTheWordBuffers)
{
    look("lantern", 1);
    EXPECT_STREQ(arg1_word, "lamp"); // the display spelling of the line
    look("brass", 2);
    EXPECT_STREQ(arg2_word, "brass"); // without its "!"
    look("wumblix", 3);
    EXPECT_STREQ(arg3_word, "wumblix");

    // A marker: the 16-letter word fits its buffer, so long_word must stay untouched. The
    // 40-letter word does not fit, so arg2_word keeps its first 31 letters and long_word receives
    // all 40.
    std::strcpy(long_word, "before");
    const std::string sixteen(16, 'q');
    look(sixteen, 1);
    EXPECT_STREQ(arg1_word, sixteen.c_str());
    EXPECT_STREQ(long_word, "before");
    const std::string forty(40, 'q');
    EXPECT_EQ(look(forty, 2), BAD_WORD);
    EXPECT_EQ(std::string(arg2_word), forty.substr(0, 31));
    EXPECT_EQ(std::string(long_word), forty);
    const std::string huge(LINE_SIZE - 1, 'z');
    EXPECT_EQ(look(huge, 1), BAD_WORD);
    EXPECT_EQ(std::strlen(long_word), static_cast<std::size_t>(LINE_SIZE - 1));
}

TEST_F(Vocabulary, TheTypoNoticeInFourParts)
{
    // Each part after the first opens with a hard space, which the layout
    // prints as a blank.
    EXPECT_EQ(look("tske", 1, 1), TAKE);
    EXPECT_EQ(pending_text(), "Typo \"tske\"\x15read \"take\".\n\n");
    EXPECT_STREQ(orig, "");
    reset_output();
    // "ake" has three letters, so the notice quotes "tak" and adds the whole word after it; "tske"
    // is as long as "take" and needs no such part.
    EXPECT_EQ(look("ake", 1, 1), TAKE); // the third part: the whole word
    EXPECT_EQ(pending_text(), "Typo2 \"ake\"\x15read \"tak\"\x15(\"take\").\n\n");
    reset_output();
    // The correction itself does not depend on the report argument, only the notice does.
    EXPECT_EQ(look("tske", 1, 0), TAKE); // no report asked for
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Vocabulary, FakeSetsASpellingFromARefno)
{
    fake(1, LAMP);
    EXPECT_STREQ(arg1_word, "brass lamp"); // its own name
    fake(2, 746);
    EXPECT_STREQ(arg2_word, "south");
    // An unknown refno leaves a placeholder instead of a spelling, and position 7 writes it to
    // arg2_word, replacing "south".
    fake(7, 30); // nothing has refno 30
    EXPECT_STREQ(arg2_word, "*GLITCH*");

    // The lamp has several spellings, so the search needs both the refno and the text to find the
    // entry for "lamp".
    int entry = -1;
    for (int i = 0; i < voc_count && entry < 0; ++i)
        if (voc_refno[i] == LAMP && zamcmp("lamp", i) == 0)
            entry = i;
    // Stops the test here if no entry was found, since -1 must not reach zamcmp as an index. The
    // signs below follow strcmp: "lamq" sorts after "lamp" and "lam" before it.
    ASSERT_GE(entry, 0);
    EXPECT_GT(zamcmp("lamq", entry), 0);
    EXPECT_LT(zamcmp("lam", entry), 0);
}

TEST_F(Vocabulary, DwarvishWordsAreShiftedBack)
{
    char word[WORD_SIZE] = "Take-z9";
    // Only letters are shifted; the hyphen and the digit keep their places and values. Shifting by
    // -1 must undo +1 exactly, for capitals and for "z" too.
    shift_dwarvish(word, WORD_SIZE, +1);
    EXPECT_STRNE(word, "Take-z9");
    EXPECT_EQ(word[4], '-');
    EXPECT_EQ(word[6], '9');
    shift_dwarvish(word, WORD_SIZE, -1);
    EXPECT_STREQ(word, "Take-z9");

    char dwarvish[WORD_SIZE] = "take";
    shift_dwarvish(dwarvish, WORD_SIZE, +1);
    // With this set, the lookup shifts the typed word back before matching, yet arg1_word keeps
    // the shifted form.
    value[DWARVISH] = 1;
    EXPECT_EQ(look(dwarvish, 1), TAKE);
    EXPECT_STREQ(arg1_word, dwarvish); // shown in Dwarvish too
}
