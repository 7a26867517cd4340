// The text interpreter over the fixture database: kinds and their variant
// sequences, insertions, nested texts, objects and places, lists, and the
// pending output's own rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dbformat.h"
#include "fixture.h"
#include "image.h"
#include "output.h"
#include "parser.h"
#include "primitives.h"
#include "settings.h"
#include "startup.h"
#include "testing.h"
#include "textdb.h"
#include "texttables.h"
#include "vocab.h"

namespace {

// The tests set world cells such as value and location, call say() with flags, a refno and a
// qualifier, and compare the pending output with the text expected. The numbers below are refnos
// and must agree with the fixture database. said() empties the output before its call, while tests
// that depend on earlier output call say(), voc() or outbyte() directly. HandmadeDatabaseTest
// encodes a small database of its own, installs it in place of the fixture one and opens the
// fixture again afterwards.
constexpr int LAMP = 10, KEY = 11, ROADSIDE = 195, SCORE = 1150, THING = 1151;
constexpr int HELLO = 1300, DOOR = 1301, COIN = 1302, COUNT = 1303, ROUND = 1304, COLOUR = 1305;
constexpr int TAKEN = 1306, POINTS = 1307, LOOK = 1308, TYPED = 1309, SECRET = 1310, RAW = 1315;
constexpr int HERE_IS = 1317, NO_TEXT = 1400;

class SayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear_world();
        reset_output();
        arg1_word[0] = arg2_word[0] = arg3_word[0] = orig[0] = 0;
        location[LAMP] = location[KEY] = ROADSIDE;
    }
    void TearDown() override { reset_output(); }
    static std::string said(int flags, int refno, int qualifier = 0)
    {
        // Only the output is emptied here; cells such as value keep what the test gave them, so
        // one setting can serve several calls.
        reset_output();
        say(flags, refno, qualifier);
        return pending_text();
    }
};

TEST_F(SayTest, PlainTextAndTheEmptyText)
{
    EXPECT_EQ(said(0, HELLO), "Hello, world.\n");
    EXPECT_EQ(loop, 0);
    EXPECT_EQ(said(SAY_END_TURN, NO_TEXT), "");
    EXPECT_EQ(loop, 1);
    // Without this the second check would pass on the 1 left by the first call.
    loop = 0;
    EXPECT_EQ(said(SAY_END_TURN, EMPTY_TEXT), "");
    EXPECT_EQ(loop, 1);
}

TEST_F(SayTest, KindsGiveTheirVariantSequences)
{
    // COIN draws at random, COUNT goes forward and stays on its last variant, and ROUND starts
    // again after its third.
    const struct {
        int text;
        const char* sequence;
    } cases[] = {
        {COIN, "Tails.\nHeads.\nTails.\nHeads.\n"},
        {COUNT, "First.\nSecond.\nThird.\nThird.\nThird.\n"},
        {ROUND, "One.\nTwo.\nThree.\nOne.\nTwo.\n"},
    };
    for (const auto& c : cases) {
        clear_world();
        reset_output();
        rseed = 4321;
        const int32_t seed = rseed;
        // The comparison counts as 0 or 1, so COIN is said four times and the others five, as many
        // as their sequences have lines.
        for (int i = 0; i < 5 - (c.text == COIN); ++i)
            say(0, c.text, 0);
        EXPECT_EQ(pending_text(), c.sequence) << c.text;
        if (c.text == COIN) {
            EXPECT_NE(rseed, seed) << "every saying of a random text draws";
        }
    }
}

TEST_F(SayTest, AssignedTiedAndPlainSelectors)
{
    value[COLOUR] = 2;
    EXPECT_EQ(said(0, COLOUR), "Blue.\n");
    // A plain qualifier is held to the variants there are: 1 gives ajar, 7 is past the end and
    // gives the last, -3 is below the start and gives the first.
    EXPECT_EQ(said(0, DOOR, 1), "The door is ajar.\n");
    EXPECT_EQ(said(0, DOOR, 7), "The door is open.\n");
    EXPECT_EQ(said(0, DOOR, -3), "The door is shut.\n");
    // ARG2 as qualifier goes through two cells: value[ARG2] names the lamp, and the lamp's own
    // value of 1 picks ajar.
    value[ARG2] = LAMP;
    value[LAMP] = 1;
    EXPECT_EQ(said(0, DOOR, ARG2), "The door is ajar.\n");
    // COLOUR still holds 2, which gave Blue above; once tied it follows SCORE, whose 1 picks
    // Green.
    tie(COLOUR, SCORE);
    value[SCORE] = 1;
    EXPECT_EQ(said(0, COLOUR), "Green.\n");
    // Undoes the tie, so that a later test does not find COLOUR still following SCORE.
    text_set_kind(COLOUR, TEXT_ASSIGNED);
}

TEST_F(SayTest, VariablesPrintNumbersOrTheirEntity)
{
    value[SCORE] = 42;
    EXPECT_EQ(said(SAY_VARIABLE | SAY_END_TURN, SCORE), "42");
    // A printed number leaves the turn running even though SAY_END_TURN was given.
    EXPECT_EQ(loop, 0);
    *bitword(THING) = -1;
    // With every bit of THING's flag word set, its value is taken as a refno, so the lamp is
    // described instead of the number 10 being printed.
    value[THING] = LAMP;
    EXPECT_EQ(said(SAY_VARIABLE, THING), "A brass lamp stands here.\n");
    value[ARG1] = -2;
    std::strcpy(arg1_word, "wumblix");
    EXPECT_EQ(said(SAY_VARIABLE, ARG1), "wumblix");
    EXPECT_EQ(said(SAY_TYPED_WORD, LAMP), "brass lamp");
    // A one-word command leaves no second word: nothing to say, but the turn ends.
    *bitword(ARG2) = -1;
    value[ARG2] = NO_WORD;
    for (const int flags : {SAY_VARIABLE | SAY_END_TURN, SAY_VARIABLE | SAY_TYPED_WORD | SAY_END_TURN}) {
        loop = 0;
        EXPECT_EQ(said(flags, ARG2), "") << flags;
        EXPECT_EQ(loop, 1) << flags;
    }
}

TEST_F(SayTest, InsertionsAndNestedTexts)
{
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, TAKEN, LAMP), "You take the brass lamp.\n");
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, TAKEN, KEY), "You take the key.\n") << "a leading ! is skipped";
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER | SAY_NUMBER, POINTS, 7), "You have 7 points.\n");
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, POINTS, -12), "You have -12 points.\n");
    value[SCORE] = 3;
    // The qualifier names a cell here: the text shows the 3 stored in SCORE, not the refno 1150.
    EXPECT_EQ(said(SAY_QUALIFIER_VARIABLE | SAY_NUMBER | SAY_KEEP_QUALIFIER, POINTS, SCORE), "You have 3 points.\n");
    // An object as qualifier variable: its name is inserted, its state picks the variant.
    value[LAMP] = 1;
    EXPECT_EQ(said(SAY_QUALIFIER_VARIABLE | SAY_KEEP_QUALIFIER, TAKEN, LAMP), "You take the brass lamp.\n");
    EXPECT_EQ(said(SAY_QUALIFIER_VARIABLE | SAY_KEEP_QUALIFIER, DOOR, LAMP), "The door is ajar.\n");
    value[LAMP] = 0;
    // A qualifier of -1 has no name to insert, so the word in orig is used with its spelling kept.
    std::strcpy(orig, "lanp");
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, TAKEN, -1), "You take the lanp.\n");
    std::strcpy(arg2_word, "lantern");
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, TAKEN, ARG2), "You take the lantern.\n");

    // The nested description ends in its own newline and LOOK adds another, hence the two at the
    // end.
    EXPECT_EQ(said(0, LOOK), "Look: A brass lamp stands here.\n\n");
    std::strcpy(arg1_word, "quorble");
    value[SCORE] = 12;
    EXPECT_EQ(said(0, TYPED), "You typed quorble, score 12.\n");
    EXPECT_EQ(said(0, RAW), "Raw: Hello, world.\n\n");
    EXPECT_EQ(said(SAY_KEEP_QUALIFIER, 1320, 1), "On the ledge, right.\n");
}

TEST_F(SayTest, InsertionsAtASentenceStartAreCapitalised)
{
    // Capitals depend on what already stands in the output, so nothing is reset between these
    // calls: after "Well? " the name becomes Brass, in mid-sentence it stays brass.
    reset_output();
    for (const char* s = "Well? "; *s; ++s)
        outbyte(*s);
    say(SAY_KEEP_QUALIFIER, HERE_IS, LAMP);
    say(SAY_KEEP_QUALIFIER, TAKEN, LAMP);
    EXPECT_EQ(pending_text(), "Well? Brass lamp is here.\nYou take the brass lamp.\n");
}

TEST_F(SayTest, SwitchCountsAreReadUnsigned)
{
    // Both numbers exceed 127: read as a signed byte, 150 would become -106 and 199 would become
    // -57.
    value[1321] = 150;
    EXPECT_EQ(said(0, 1321), "Variant 150.\n");
    value[1321] = 199;
    EXPECT_EQ(said(0, 1321), "Variant 199.\n");
}

TEST_F(SayTest, ObjectsAndPlacesByWhereAndHowTheyAre)
{
    EXPECT_EQ(said(0, LAMP), "A brass lamp stands here.\n");
    value[LAMP] = 1;
    EXPECT_EQ(said(0, LAMP), "A glowing brass lamp stands here.\n");
    // Location picks the form: a carried lamp gets a short entry without a full stop, while its
    // value of 1 still makes it glow.
    location[LAMP] = CARRIED;
    EXPECT_EQ(said(0, LAMP), "A brass lamp, glowing\n");
    EXPECT_EQ(said(SAY_DETAIL, LAMP), "The lamp is dented.\n");

    EXPECT_EQ(said(0, ROADSIDE), "You stand by the road.\n");
    // This flag shortens only places already marked VISITED, so the next saying is still the long
    // one. SAY_DETAIL gives the long text in either case.
    bitmod(FLAG_SET, STATUS, BRIEF_REVISIT);
    EXPECT_EQ(said(0, ROADSIDE), "You stand by the road.\n");
    bitmod(FLAG_SET, ROADSIDE, VISITED);
    EXPECT_EQ(said(0, ROADSIDE), "Roadside.\n");
    EXPECT_EQ(said(SAY_DETAIL, ROADSIDE), "You stand by the road.\n");
    bitmod(FLAG_CLEAR, STATUS, BRIEF_REVISIT);
    bitmod(FLAG_SET, STATUS, BRIEF_ALWAYS);
    // VISITED is cleared to show that BRIEF_ALWAYS shortens a place without it.
    bitmod(FLAG_CLEAR, ROADSIDE, VISITED);
    EXPECT_EQ(said(0, ROADSIDE), "Roadside.\n");
    value[ROADSIDE] = 1;
    EXPECT_EQ(said(SAY_DETAIL, ROADSIDE), "You stand by the road, in the rain.\n");
}

TEST_F(SayTest, ListsSeparateTheirItems)
{
    reset_output();
    voc(0, 0, 0, HELLO);
    voc(745, 0, 0, 0);
    voc(765, LAMP, SEEN, 0);
    voc(765, 0, 0, 0);
    voc(766, 0, 0, 0);
    // The first item follows a finished line and gets no comma before it; commas stand between
    // items and none follows the last.
    EXPECT_EQ(pending_text(), "Hello, world.\nnorth, take, drop it");
}

TEST_F(SayTest, DwarvishPassageShiftsWhatIsStored)
{
    char shifted[] = "abc";
    shift_dwarvish(shifted, 3, 1);
    // The expected text comes from shift_dwarvish itself, so this checks which part is shifted,
    // "abc" but not " def", rather than the letters that result.
    EXPECT_EQ(said(0, SECRET), std::string(shifted) + " def\n");
    EXPECT_EQ(extra_dwarvish, 0);
    value[DWARVISH] = 1;
    char hello[] = "Hello, world.\n";
    shift_dwarvish(hello, 14, 1);
    EXPECT_EQ(said(0, HELLO), hello);
}

TEST_F(SayTest, NewlinesAreLimitedEvenAcrossFlushes)
{
    reset_output();
    for (const char* s = "a\n\n\n"; *s; ++s)
        outbyte(*s);
    EXPECT_EQ(pending_text(), "a\n\n");
    // Emptying the text does not forget the two newlines already sent, so the next one is still
    // dropped and only b remains.
    zap_text();
    outbyte('\n');
    outbyte('b');
    EXPECT_EQ(pending_text(), "b");

    reset_output();
    for (const char* s = "c\n\n"; *s; ++s)
        outbyte(*s);
    // The trailing newlines leave the text but stay counted, so the newline sent next is dropped
    // and d joins c.
    glue_text();
    EXPECT_EQ(pending_text(), "c");
    outbyte('\n');
    outbyte('d');
    EXPECT_EQ(pending_text(), "cd") << "glue_text keeps the newline count";
}

TEST_F(SayTest, ThePendingOutputGrowsPastItsFirstSize)
{
    reset_output();
    std::string expected;
    for (int i = 0; i < 10000; ++i) {
        // Changing letters reveal a lost or misplaced byte, which a single repeated letter would
        // hide.
        const char c = static_cast<char>('a' + i % 26);
        outbyte(c);
        expected += c;
    }
    EXPECT_EQ(pending_text().size(), 10000u);
    EXPECT_EQ(pending_text(), expected);
    EXPECT_GE(text_buf_len, 10000 + 16);
}

// A database written by hand, for bytes the builder never writes.
class HandmadeDatabaseTest : public SayTest {
protected:
    void TearDown() override
    {
        SayTest::TearDown();
        // The tables installed by open_handmade are members of this object, which ends with the
        // test, so the fixture database must be back before another test runs.
        open_fixture_database();
    }
    // Writes plain as a database whose title is the version stamp, and makes
    // its text at offset `at` the text of refno 1300.
    void open_handmade(const std::string& body)
    {
        const std::string stamp = VERSION_STAMP;
        // The title takes a zero byte, the encoded stamp and a closing byte; with a stamp of 10
        // bytes the body would start at offset 12.
        std::string plain(stamp.size() + 2, '\0');
        const int32_t at = static_cast<int32_t>(plain.size());
        plain += body;
        plain += '\0';
        std::string raw(plain.size(), '\0');
        raw[1] = static_cast<char>(stamp[0] ^ TITLE_KEY);
        // Each title byte is XORed with the encoded byte before it, so the loop must run from
        // front to back.
        for (std::size_t i = 1; i < stamp.size(); ++i)
            raw[i + 1] = static_cast<char>(raw[i] ^ stamp[i]);
        // Repeating the last encoded byte makes the XOR of the two zero, which ends the decoded
        // title.
        raw[stamp.size() + 1] = raw[stamp.size()];
        // Body bytes are keyed by their offset from the start of the file, not of the body, so
        // moving the text changes its encoding.
        for (std::size_t i = stamp.size() + 2; i < plain.size(); ++i)
            raw[i] = static_cast<char>(plain[i] ^ stamp[i % stamp.size()] ^ offset_key(static_cast<int32_t>(i)));
        const std::string path = make_temp_dir() + "/zamrok.dat";
        write_file(path, raw);
        close_database();
        text_file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(text_file, nullptr);
        read_first_block();
        set_title();
        ASSERT_STREQ(database_title(), VERSION_STAMP);
        textadr_[1300] = at;
        // Only refno 1300 has an address; the other tables are all zeros, so one array can serve
        // for several.
        install_text_tables({textadr_, text_info_, desc_, desc_, desc_, voc_refno_, voc_type_, voc_offset_,
                             voc_offset_, 0, static_cast<int32_t>(raw.size())});
    }
    int32_t textadr_[TEXTADR_SIZE] = {};
    unsigned char text_info_[TEXT_INFO_SIZE][2] = {};
    int32_t desc_[DESC_SIZE] = {};
    int16_t voc_refno_[1] = {};
    int16_t voc_type_[1] = {};
    int32_t voc_offset_[1] = {};
};

TEST_F(HandmadeDatabaseTest, ANestedRefnoBeyondTheValuesIsAGlitch)
{
    for (const int refno : {3572, 0xffff}) {
        // The bytes 0x19 0x02 introduce a nested refno, high byte first: 3572 is 0x0DF4, stored as
        // 0x0D and 0xF4.
        open_handmade(std::string("a\x19\x02") + static_cast<char>(refno >> 8) + static_cast<char>(refno & 0xff) + "b");
        reset_output();
        // Anything still buffered would otherwise land in the capture and spoil the exact
        // comparison.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        say(0, 1300, 0);
        const std::string console = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(pending_text(), "ab") << refno;
        EXPECT_EQ(console, "GLitch! Nested variable refno out of range!\n") << refno;
    }
}

TEST_F(HandmadeDatabaseTest, ATextThatSaysItselfEnds)
{
    open_handmade("x\x19\x02\x05\x14"); // says text 1300, itself
    ::testing::internal::CaptureStdout();
    say(0, 1300, 0);
    const std::string console = ::testing::internal::GetCapturedStdout();
    // Each level prints its x before going one deeper, so 32 of them mean that nesting stops after
    // 32 levels, with a single message.
    EXPECT_EQ(pending_text(), std::string(32, 'x'));
    EXPECT_EQ(console, "GLitch! Texts nested too deep!\n");
}

} // namespace
