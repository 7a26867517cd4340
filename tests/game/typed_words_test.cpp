// Replies that repeat a word as the player typed it read well whatever the
// word is: a pronoun, a greeting or a noun, never "the me" or "the hello".
#include "harness.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "output.h"

namespace {


class TypedWordsTest : public GameTest {};

// The pending output as the layout will show it: a hard space is a blank.
std::string pending()
{
    std::string text = text_buf;
    for (char& ch : text)
        if (ch == TXT_HARD_SPACE)
            ch = ' ';
    return text;
}

TEST_F(TypedWordsTest, TheTypedWordIsQuotedNotGivenAnArticle)
{
    const struct {
        const char* what;
        int word1, word2;
        const char *typed1, *typed2;
        std::function<void()> run;
        const char* quoted;
    } cases[] = {
        {"pinch me", PINCH, ME, "pinch", "me", [] { run(p39()); }, "\"me\""},
        {"kill me", ATTACK, ME, "kill", "me", [] { run(p39()); }, "\"me\""},
        {"hello", HELLO, NO_WORD, "hello", "", [] { run(p39()); }, "\"hello\""},
        {"take hello", TAKE, HELLO, "take", "hello", [] { run(p39()); }, "\"hello\""},
        {"a scenery word", LOOK, SCENERY_WORD, "look", "heather",
         [] {
             value[STATUS] = 2;
             run(p7());
         },
         "\"heather\""},
    };
    for (const auto& c : cases) {
        bare_world(1);
        playing_at(HEREABOUTS);
        bitmod(FLAG_SET, STATUS, LIGHT);
        command(c.word1, c.word2);
        std::snprintf(arg1_word, WORD_SIZE, "%s", c.typed1);
        std::snprintf(arg2_word, WORD_SIZE, "%s", c.typed2);
        zap_text();
        c.run();
        const std::string shown = pending();
        std::string lower = shown;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // At the start of a sentence the word is capitalised.
        EXPECT_NE(lower.find(c.quoted), std::string::npos) << c.what << ": " << shown;
        for (const char* wrong : {"the me", "the hello", "the heather"})
            EXPECT_EQ(shown.find(wrong), std::string::npos) << c.what << ": " << shown;
    }
}

} // namespace
