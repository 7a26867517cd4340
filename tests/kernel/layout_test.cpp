// The layout: blank-line levels, the prompt, wrapping, justification,
// centred blocks, tags and the pager, as the console and the log show them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "fixture.h"
#include "layout.h"
#include "output.h"
#include "primitives.h"
#include "settings.h"
#include "startup.h"
#include "testing.h"

namespace {

// Everything written to standard output while fn runs.
template <typename F>
std::string console_of(F fn)
{
    std::fflush(stdout);
    std::FILE* tmp = std::tmpfile();
    const int saved = dup(fileno(stdout));
    dup2(fileno(tmp), fileno(stdout));
    fn();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string out;
    std::rewind(tmp);
    for (int c; (c = std::fgetc(tmp)) != EOF;)
        out += static_cast<char>(c);
    std::fclose(tmp);
    return out;
}

void put(const std::string& s)
{
    for (char c : s)
        outbyte(static_cast<unsigned char>(c));
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        clear_world();
        reset_output();
        flip = 0;
        pager_terminal = 0;
    }
    void TearDown() override
    {
        reset_settings();
        reset_output();
        pager_terminal = -1;
        pager_in = stdin;
        if (answers_)
            std::fclose(answers_);
    }
    // The console's view of one flush of s.
    static std::string shown(const std::string& s)
    {
        reset_output();
        put(s);
        lincnt = 0; // as after the last input
        return console_of([] { outbuf(); });
    }
    // The pager reads these answers, as from a terminal.
    void answer(const std::string& lines)
    {
        answers_ = std::tmpfile();
        std::fputs(lines.c_str(), answers_);
        std::rewind(answers_);
        pager_in = answers_;
        pager_terminal = 1;
    }
    std::FILE* answers_ = nullptr;
};

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST_F(LayoutTest, BlankLineLevelsAndThePrompt)
{
    const struct {
        int level;
        const char* pending;
        const char* console;
    } cases[] = {
        {0, "A sentence.\n", " A sentence.\n \n ? "},
        {1, "A sentence.\n", " A sentence.\n ? "},
        {2, "A sentence.\n", " A sentence.\n ? "},
        {0, "Really?", " Really? "},
        {0, "Name: ", " Name: "},
        {0, "One.\n\nTwo.\n\n\nThree.\n", " One.\n \n Two.\n \n Three.\n \n ? "},
        {1, "One.\n\nTwo.\n\n\nThree.\n", " One.\n \n Two.\n \n Three.\n ? "},
        {2, "One.\n\nTwo.\n\n\nThree.\n", " One.\n Two.\n Three.\n ? "},
        {0, "\n\nLeading.\n", " Leading.\n \n ? "},
        {0, "Ends.  \n\n", " Ends.\n \n ? "},
        {0, "Hard\x15space and tag\x17hidden\x16.\n", " Hard space and tag.\n \n ? "},
        {0, "Drop\x1a\nped.\n", " Dropped.\n \n ? "},
    };
    for (const auto& c : cases) {
        compress = c.level;
        EXPECT_EQ(shown(c.pending), c.console) << c.level << " " << c.pending;
    }
    quitting = 1;
    EXPECT_EQ(shown("Bye.\n"), " Bye.\n");
}

TEST_F(LayoutTest, LongLinesBreakAtBlanksAndHyphens)
{
    compress = 1;
    const std::string line79 = repeat('a', 39) + " " + repeat('b', 39);
    EXPECT_EQ(shown(line79 + "\n"), " " + line79 + "\n ? ");

    const std::string line85 = repeat('a', 40) + " " + repeat('b', 30) + " " + repeat('c', 13);
    EXPECT_EQ(shown(line85 + "\n"),
              " " + repeat('a', 40) + " " + repeat('b', 30) + "\n " + repeat('c', 13) + "\n ? ");

    const std::string hyphen = repeat('a', 70) + "-" + repeat('b', 20);
    EXPECT_EQ(shown(hyphen + "\n"), " " + repeat('a', 70) + "-\n " + repeat('b', 20) + "\n ? ");

    EXPECT_EQ(shown(repeat('x', 100) + "\n"), " " + repeat('x', 80) + "\n " + repeat('x', 20) + "\n ? ");
}

TEST_F(LayoutTest, JustificationWidensGapsFromAlternateSides)
{
    compress = 1;
    justify = 1;
    // Lines of 70 characters with 9 gaps, each of which must break before
    // the long first word of the next.
    std::string line = repeat('p', 16);
    for (int i = 0; i < 9; ++i)
        line.append(" ").append(repeat(static_cast<char>('a' + i), 5));
    ASSERT_EQ(line.size(), 70u);
    // Width 78: 8 extra blanks for 9 gaps, on the right first, then the left.
    std::string right = " " + repeat('p', 16), left = " " + repeat('p', 16);
    for (int i = 0; i < 9; ++i) {
        right += (i == 0 ? " " : "  ") + repeat(static_cast<char>('a' + i), 5);
        left += (i == 8 ? " " : "  ") + repeat(static_cast<char>('a' + i), 5);
    }
    EXPECT_EQ(shown(line + " " + line + " " + line + "\n"), right + "\n" + left + "\n " + line + "\n ? ");
}

TEST_F(LayoutTest, CentredLinesAndBlocks)
{
    compress = 1;
    EXPECT_EQ(shown("\x12" "abcde\nabc\x13\nAfter.\n"),
              " " + repeat(' ', 33) + "abcde\n " + repeat(' ', 34) + "abc\n After.\n ? ");
    EXPECT_EQ(shown("\x14" "abcde\nabc\x13\n"),
              " " + repeat(' ', 34) + "abcde\n " + repeat(' ', 34) + "abc\n ? ");
    // A shape with indentation keeps it; the common indentation goes.
    EXPECT_EQ(shown("\x18  ab\n    cd\x13\n"),
              " " + repeat(' ', 35) + "ab\n " + repeat(' ', 37) + "cd\n ? ");
}

TEST_F(LayoutTest, FixtureTextsThroughTheWholeChain)
{
    compress = 1;
    reset_output();
    say(0, 1311, 0); // centred lines, then a line of prose
    say(0, 1314, 0); // hard space, a tag, a dropped newline
    say(0, 10, 0);   // an object where it lies
    EXPECT_EQ(console_of([] { outbuf(); }), " " + repeat(' ', 33) + "abcde\n " + repeat(' ', 34) +
                                                "abc\n After.\n Hard space and joined.\n"
                                                " A brass lamp stands here.\n ? ");
}

TEST_F(LayoutTest, TheLogGetsTheSameLinesWithoutPaging)
{
    std::FILE* log = std::tmpfile();
    log_file = log;
    compress = 1;
    Screen = 5;
    answer("q\n");
    std::string many;
    for (int i = 0; i < 10; ++i)
        many += "Line " + std::to_string(i) + ".\n";
    reset_output();
    put(many);
    const std::string console = console_of([] { outbuf(); });
    log_file = nullptr;
    std::string logged;
    std::rewind(log);
    for (int c; (c = std::fgetc(log)) != EOF;)
        logged += static_cast<char>(c);
    std::fclose(log);
    EXPECT_EQ(logged.substr(0, logged.find(" [More?]")), [&] {
        std::string s;
        for (int i = 0; i < 10; ++i)
            s += " Line " + std::to_string(i) + ".\n";
        return s + " ? ";
    }()) << "the log has the whole flush before the console's pager";
    EXPECT_EQ(console, " Line 0.\n Line 1.\n Line 2.\n Line 3.\n [More?]  OK.\n ? ");
}

TEST_F(LayoutTest, ThePagerStopsAScreenfulAndObeysTheAnswer)
{
    std::string forty;
    for (int i = 1; i <= 40; ++i)
        forty += "Line " + std::to_string(i) + "\n";
    std::string first22;
    for (int i = 1; i <= 22; ++i)
        first22 += " Line " + std::to_string(i) + "\n";

    answer("q\n");
    EXPECT_EQ(shown(forty), first22 + " [More?]  OK.\n\n ? ");

    answer("\n");
    std::string all;
    for (int i = 1; i <= 40; ++i)
        all += " Line " + std::to_string(i) + "\n" + (i == 22 ? " [More?] " : "");
    EXPECT_EQ(shown(forty), all + " \n ? ");

    pager_terminal = 0;
    std::string whole;
    for (int i = 1; i <= 40; ++i)
        whole += " Line " + std::to_string(i) + "\n";
    EXPECT_EQ(shown(forty), whole + " \n ? ") << "no terminal, no pager";
}

TEST_F(LayoutTest, AScreenThatEndsWithThePromptIsNotInterrupted)
{
    compress = 1;
    answer("q\n");
    std::string lines, expected;
    for (int i = 1; i <= 24; ++i) {
        lines.append("L").append(std::to_string(i)).append("\n");
        expected.append(" L").append(std::to_string(i)).append("\n");
    }
    EXPECT_EQ(shown(lines), expected + " ? ");
}

} // namespace

namespace {

// What reaches the console for bytes that the layout passes on: control
// characters are shown, never sent, whether single bytes, C1 characters in
// UTF-8 or bytes that the layout's own codes brought together.
TEST_F(LayoutTest, NoControlCharacterReachesTheConsole)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"a\x1b[2Jb\n", " a^[[2Jb\n"},           // an escape sequence, as a byte
        {"a\x9b" "31mb\n", " aM-^[31mb\n"},       // a lone C1 byte
        {"a\xc2\x9b" "31mb\n", " aM-^[31mb\n"},   // C1 in UTF-8
        {"a\x7f" "b\n", " a^?b\n"},
        {"caf\xc3\xa9 \xe2\x80\x94 \xc2\xa0ok\n", " caf\xc3\xa9 \xe2\x80\x94 \xc2\xa0ok\n"}, // kept
        {"a\xc2\x17tag\x16\x9b" "b\n", " aM-^[b\n"}, // brought together by a dropped tag
        {"a\x19\x1c" "b\n", " a^Y^\\b\n"},          // codes the layout leaves, from a damaged screen
    };
    compress = 1;
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.in), c.out + " ? ") << c.in;
}

} // namespace
