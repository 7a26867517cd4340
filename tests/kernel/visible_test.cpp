// Typed text shown again: control characters made visible, cuts on
// character boundaries.
#include <gtest/gtest.h>

#include <string>

#include "visible.h"
#include "vocab.h"

// Checks two ways of making typed text fit to show. visible turns control characters into caret
// notation unless its second argument lists them, and copy_word with character_cut shortens text
// without splitting a UTF-8 character.
TEST(Visible, ControlCharactersAreShownAsCatShowsThem)
{
    struct Case {
        std::string text, kept, shown;
    } cases[] = {
        {"plain words", "", "plain words"},
        {"frob\x1b[2Jnicate", "", "frob^[[2Jnicate"},
        {"bell\a and nul-free\x01", "", "bell^G and nul-free^A"},
        {"del\x7f", "", "del^?"},
        {"csi \xc2\x9b" "31m", "", "csi M-^[31m"},
        {"caf\xc3\xa9 \xc2\xa0no-break", "", "caf\xc3\xa9 \xc2\xa0no-break"},
        {"two\nlines\x15", std::string("\n\x15"), "two\nlines\x15"},
        {"two\nlines", "", "two^Jlines"},
        {"cut short \xc2", "", "cut short \xc2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visible(c.text, c.kept), c.shown) << c.text;
}

TEST(Visible, AWordIsCutOnACharacterBoundary)
{
    char word[WORD_SIZE];
    const std::string thirty(30, 'a');
    copy_word(word, (thirty + "\xc3\xa9" + "b").c_str()); // the 31st byte starts a character
    EXPECT_EQ(std::string(word), thirty);
    copy_word(word, (thirty + "b\xc3\xa9").c_str());
    EXPECT_EQ(std::string(word), thirty + "b");
    const std::string twenty_nine(29, 'a');
    // The three bytes would take places 30 to 32, but only 31 fit before the terminator, so the
    // whole character is dropped and 29 letters remain.
    copy_word(word, (twenty_nine + "\xe2\x82\xac" + "x").c_str()); // a three-byte character
    EXPECT_EQ(std::string(word), twenty_nine);
    copy_word(word, "short");
    EXPECT_EQ(std::string(word), "short");
    // A limit of 3 falls inside the second two-byte character, so the cut moves back to 2.
    EXPECT_EQ(character_cut("\xc3\xa9\xc3\xa9", 3), 2u);
    EXPECT_EQ(character_cut("\xc3\xa9\xc3\xa9", 4), 4u);
}
