// Replies that name what the player named read well whatever it is: an
// object or a creature as itself with its article (once it has been seen), "me" as the player, and a
// word that is no thing (a greeting, a direction, a word not known) in
// quotes as typed; never "the me", "the hello" or a quoted object word.
#include "harness.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "output.h"
#include "texttables.h"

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

std::string lower(std::string s)
{
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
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
        // At the start of a sentence the word is capitalised.
        EXPECT_NE(lower(shown).find(c.quoted), std::string::npos) << c.what << ": " << shown;
        for (const char* wrong : {"the me", "the hello", "the heather"})
            EXPECT_EQ(shown.find(wrong), std::string::npos) << c.what << ": " << shown;
    }
}

// Every variant of the texts that name the thing of a command, said naming
// the second word as each kind of word: the thing reads as it should, and
// the word as typed never stands in for an object or the player.
TEST_F(TypedWordsTest, AThingNamedReadsAsAThing)
{
    const struct {
        const char* what;
        int word;
        const char* typed;
        const char* shown;
        const char* wrong;
    } kinds[] = {
        {"an object", SILVER_MAIL, "mail", "the silver mail", "\"mail\""},
        {"an object never seen", SILVER_MAIL, "mail", "\"mail\"", "silver mail"},
        {"a creature", CAT, "cat", "the cave cat", "\"cat\""},
        {"the player", ME, "me", "yourself", "\"me\""},
        {"the player's other word", ME, "myself", "yourself", "the myself"},
        {"a word not known", BAD_WORD, "frob", "\"frob\"", "the frob"},
        {"a direction", DIR1, "north", "\"north\"", "the north"},
        {"a word that is no thing", HELLO, "hello", "\"hello\"", "the hello"},
    };
    const int texts[] = {NOT_HERE,       WHAT_TO_DO_WITH,     WHAT_ABOUT_IT,   POINTLESS_OBJECT, JUST_SCENERY,
                         OUT_OF_REACH,   NOT_CARRYING,        CANT_CARRY_AWAY, TAKE_OFF_FIRST,   SET_DOWN_FULL,
                         NO_USE_FOR_IT,  THINK_BETTER_OF_OBJECT, FATAL_GROPE, WRITING_STAYS_PUT, FETCHED_ALREADY};
    for (const auto& k : kinds)
        for (const int text : texts) {
            bare_world(1);
            playing_at(HEREABOUTS);
            command(TAKE, k.word);
            if (std::string(k.what) != "an object never seen")
                for (const int o : {SILVER_MAIL, CAT})
                    bitmod(FLAG_SET, o, SEEN);
            std::snprintf(arg1_word, WORD_SIZE, "%s", "take");
            std::snprintf(arg2_word, WORD_SIZE, "%s", k.typed);
            for (int v = 0; v < text_count(text); ++v) {
                value[text] = v; // the assigned ones
                zap_text();
                say(SAY_NAMING, text, ARG2);
                const std::string shown = pending();
                EXPECT_NE(lower(shown).find(k.shown), std::string::npos) << k.what << ", text " << text << ": " << shown;
                EXPECT_EQ(lower(shown).find(k.wrong), std::string::npos)
                    << k.what << ", text " << text << ": " << shown;
                EXPECT_EQ(shown.find("\"the "), std::string::npos) << k.what << ", text " << text << ": " << shown;
            }
        }
}

// A thing at the start of a sentence is capitalised, article and all.
TEST_F(TypedWordsTest, AThingStartingASentenceIsCapitalised)
{
    bare_world(1);
    playing_at(HEREABOUTS);
    command(TAKE, SILVER_MAIL);
    bitmod(FLAG_SET, SILVER_MAIL, SEEN);
    std::snprintf(arg2_word, WORD_SIZE, "%s", "mail");
    value[NOT_HERE] = 2;
    zap_text();
    upcase = 1;
    say(SAY_NAMING, NOT_HERE, ARG2);
    EXPECT_EQ(pending().find("The silver mail?"), pending().find("The")) << pending();
    EXPECT_NE(pending().find("The silver mail?"), std::string::npos) << pending();
}

} // namespace
