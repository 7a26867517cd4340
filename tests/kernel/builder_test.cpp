// The database builder: what it refuses, with file and line, and what its
// listing shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "testing.h"

namespace {

// What one run of the builder leaves behind. The status is its exit code, or -1 when the command
// did not end by a normal exit, so a crash is not taken for a refusal, which is status 1. After
// build_with_names the out member is empty, whatever the builder printed.
struct Built {
    int status;
    std::string out, err;
};

// What the builder prints goes to a folder of its own, never beside the
// source it reads (the game's lies in the repository).
Built run_builder(const std::string& mode, const std::string& dir)
{
    const std::string to = make_temp_dir();
    // ZAMROK_DB has to be a string literal, since it is joined to its neighbours at compile time.
    // The single quotes let a path hold blanks; a path with a single quote of its own would end
    // the quoting early.
    const std::string cmd = "'" ZAMROK_DB "' " + mode + " '" + dir + "' > '" + to + "/out.txt' 2> '" + to +
                            "/err.txt'";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code: on Linux an exit with 1 comes back as
    // 256, and WEXITSTATUS turns it into 1. That macro means something only once WIFEXITED holds.
    // Both files are read after the command has ended, so they are complete.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(to + "/out.txt"), read_file(to + "/err.txt")};
}

// A full build of dir into the folder to, names header (names.h) included.
Built build_with_names(const std::string& dir, const std::string& to)
{
    // The products stay in the folder to, where the caller can read z.dat or names.h after the
    // call. Standard output is not redirected here; only the error text is caught, for use in
    // failure messages and checks.
    const std::string cmd = "'" ZAMROK_DB "' --build '" + dir + "' --dat '" + to + "/z.dat' --header '" + to +
                            "/z.h' --tables '" + to + "/t.cpp' --install install_t --names '" + to +
                            "/names.h' 2> '" + to + "/err.txt'";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "", read_file(to + "/err.txt")};
}

// The names header of a sound source folder.
std::string names_header(const std::string& dir)
{
    const std::string to = make_temp_dir();
    const Built b = build_with_names(dir, to);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns a string. After a failed build the test is marked as
    // failed, but the caller still goes on with what was read.
    EXPECT_EQ(b.status, 0) << b.err;
    return read_file(to + "/names.h");
}

// Every line of expected is in text, in that order.
template <std::size_t N>
void expect_in_order(const std::string& text, const std::string (&expected)[N])
{
    std::size_t at = 0;
    for (const std::string& line : expected) {
        const std::size_t found = text.find(line, at);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next
        // check.
        ASSERT_NE(found, std::string::npos) << line << " (in order)\n" << text;
        // The next search starts at this match and not behind it, so two equal entries in expected
        // would both be met by one line of the text. This helper proves order, not number; a test
        // that cares about duplicates has to look for a second occurrence itself.
        at = found;
    }
}

// A source folder holding one file, a.txt.
std::string source_of(const std::string& text)
{
    // The file name matters as much as the text: the expected messages begin with a.txt and a line
    // number counted from 1.
    const std::string dir = make_temp_dir() + "/src";
    std::system(("mkdir -p '" + dir + "'").c_str());
    write_file(dir + "/a.txt", text);
    return dir;
}

TEST(BuilderTest, BadSourceIsRefusedWithFileLineAndReason)
{
    // The message is a fragment to be found in the error text, not the whole of it. Some fragments
    // stop before a second location, as after "(first at ", and others leave out the file and line
    // to pin the reason alone.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"== object 250\n", "a.txt:1: refno 250 is a place, not an object"},
        {"== text 9000\n", "a.txt:1: unknown refno 9000"},
        {"== thing 5\n", "a.txt:1: unknown class 'thing'"},
        {"== text 1300\nA.\n\n== text 1300\nB.\n", "a.txt:4: refno 1300 is defined twice (first at "},
        {"== text 1300 A\n== text 1301 A\n", "a.txt:2: name A is already given to refno 1300"},
        {"== object 5 cyclic\n", "a.txt:1: only texts have a kind"},
        {"== text 1300\nSee {frob}.\n", "a.txt:2: unknown markup '{frob}'"},
        {"== text 1300\nSee {insert.\n", "a.txt:2: unclosed '{'"},
        {"== text 1300\n{centre}\nabc\n", "centred block without its '{/centre}'"},
        {"== text 1300\nabc{/vary}\n", "'{/vary}' outside '{vary}'"},
        {"== text 1300\n{vary}a{vary}b{/vary}{/vary}\n", "variant groups do not nest"},
        {"== text 1300\na\n--\n{vary}b{/vary}\n", "switches do not nest"},
        {"== text 1300\n{say NOBODY}\n", "unknown name 'NOBODY'"},
        {"== word 745\nwords: n, averyveryveryverylongspellingofawordx\n", "a.txt:2: spelling 'averyveryveryverylongspellingofawordx' is 37 bytes long; at most 31"},
        {"== word 745\nwords: North\n", "spelling 'North' has a capital letter"},
        {"== object 5\nname: lamp\nA lamp.\n", "a.txt:3: prose outside a section"},
        {"== object 5\n-- brief\n", "unknown section '-- brief' for an object"},
        {"== text 1300\n\tTabbed.\n", "a.txt:2: tab character"},
        {"Stray words.\n", "a.txt:1: text outside an entry"},
        {"== object 5\nnmae: lamp\n", "a.txt:2: unknown field 'nmae:' (name or words)"},
        // Names: defined twice, a kernel name at another refno, a suffix of another class.
        {"== object 5 LAMP\n== word 745 LAMP\n", "a.txt:2: name LAMP is already given to refno 5"},
        {"== text 1300 ARG1\n", "a.txt:1: name ARG1 is the kernel's name of refno 1144, not of 1300"},
        {"== object 5\n== object 7 IT\n", "a.txt:2: name IT is the kernel's name of refno 166, not of 7"},
        {"== object 5 LAMP_WORD\n", "a.txt:1: name LAMP_WORD ends in _WORD, which is for a word; refno 5 is an object"},
        {"== text 1300 NORTH_WORD\n", "a.txt:1: name NORTH_WORD ends in _WORD, which is for a word; refno 1300 is a text"},
        {"== word 745 NORTH_PLACE\n", "a.txt:1: name NORTH_PLACE ends in _PLACE, which is for a place; refno 745 is a word"},
        {"== object 5 HALL_PLACE\n", "ends in _PLACE, which is for a place; refno 5 is an object"},
        {"== place 196 HALL_TEXT\n", "a.txt:1: name HALL_TEXT ends in _TEXT, which is for a text; refno 196 is a place"},
        // State names: out of their place, two for one state, one for two numbers, taken names.
        {"== object 7 LAMP\n-- in room\nDark.\n--\nLit.\n-- detail\nOld.\n-- LAMP_X\nNew.\n",
         "a.txt:8: name LAMP's states on its '-- in room' variants (line 2), not on its '-- detail' ones"},
        {"== object 7 LAMP\nstate 1: LAMP_LIT\n-- in room\nDark.\n--\nLit.\n",
         "a.txt:2: state 1 of LAMP has a variant of its own in '-- in room': name it on the separator before that "
         "variant ('-- LAMP_LIT')"},
        {"== object 7 LAMP\nstate 3: LAMP_A\nstate 3: LAMP_B\n",
         "a.txt:3: state 3 of LAMP is named twice: LAMP_A (at "},
        {"== object 7 LAMP\nstate 1: LIT\n== object 8 DOOR\nstate 2: LIT\n",
         "a.txt:4: state name LIT is state 1 at "},
        {"== object 7 LAMP\nstate 1: LAMP\n", "a.txt:2: name LAMP is already given to refno 7"},
        {"== object 7 LAMP\nstate 1: STATUS\n", "a.txt:2: name STATUS is the kernel's name of refno"},
        {"== object 7 LAMP\nstate 1: LAMP_HERE_PLACE\n", "a.txt:2: state name LAMP_HERE_PLACE ends in _PLACE"},
        {"== object 7 LAMP\nstate x: LAMP_LIT\n", "a.txt:2: a state line is 'state N: NAME'"},
        {"== object 7 LAMP\nstate 1: lit\n", "a.txt:2: state 1 needs an upper-case NAME ('state 1: LAMP_...')"},
        {"== object 7 LAMP\n-- in room\nDark.\nstate 1: LAMP_LIT\n",
         "a.txt:4: a 'state N: NAME' line stands among the entry's fields"},
        {"== variable 1150 DOOM\n-- DOOM_NEAR\n", "a.txt:2: a variable's states are named by field lines"},
        {"== word 745 NORTH\nwords: north\n-- NORTH_X\n", "a.txt:3: '-- NORTH_X' names the state whose variant"},
    };
    for (const auto& c : cases) {
        const Built b = run_builder("--check", source_of(c.source));
        // The exact status is checked as well as the message, so that a builder which prints the
        // right words but still accepts the source fails the case.
        EXPECT_EQ(b.status, 1) << c.source;
        EXPECT_NE(b.err.find(c.message), std::string::npos) << c.source << "\n" << b.err;
    }
}

// The counterpart of the refusals: sources close to the forbidden ones that must pass. A suffix
// counts only at the end of a name, so TEXTILE_WORDSMITH may name a place, and a variable may end
// in _TEXT, _PLACE or _WORD, which an object may not.
TEST(BuilderTest, NamesThatKeepTheRulesAreTaken)
{
    // A kernel name at the kernel's refno; a variable named for what it holds.
    const char* sources[] = {
        "== variable 1144 ARG1\n", "== place 195 START_PLACE\n", "== variable 1156 QUESTION_TEXT\n",
        "== variable 1163 FLEE_PLACE\n", "== variable 1164 MAGIC_WORD\n", "== text 1300 HALL_TEXT\n",
        "== word 745 NORTH_WORD\n", "== place 196 HALL_PLACE\n", "== place 196 TEXTILE_WORDSMITH\n",
        // States: on the in-room variants and past them; one state's name shared by two vessels.
        "== object 7 LAMP\nstate 2: LAMP_OUT\n-- in room\n-- LAMP_DARK\nDark.\n-- LAMP_LIT\nLit.\n",
        "== object 7 JUG\nstate 2: VESSEL_EMPTY\n== object 8 FLASK\nstate 2: VESSEL_EMPTY\n",
        // No section varies: the in-room one names state 0; a place names its states on its long variants.
        "== object 7 LAMP\n-- inventory\nA lamp\n-- in room\n-- LAMP_DARK\nA lamp.\n",
        "== place 196 HALL\n-- brief\nHall.\n-- long\nA hall.\n-- HALL_FLOODED\nA wet hall.\n",
        "== object 7 LAMP\n-- detail\nOld.\n-- LAMP_NEW\nNew.\n",
        "== variable 1150 DOOM\nstate 3: DOOM_NEAR\n", "== text 1300 BAT_NOTE\nstate 1: BAT_NOTE_WOKEN\n", "== text 1300 DOOR_TEXT\n-- DOOR_SHUT\nShut.\n-- DOOR_OPEN\nOpen.\n",
    };
    for (const char* s : sources) {
        const Built b = run_builder("--check", source_of(s));
        // The error text is printed on failure, since it names the rule that was wrongly applied.
        EXPECT_EQ(b.status, 0) << s << "\n" << b.err;
    }
}

TEST(BuilderTest, TheNamesHeaderDefinesEveryNameByRefnoAndChecksTheKernels)
{
    // The entries are deliberately out of order, with text 1300 first and object 7 second. The
    // header is expected to run 7, 745, 1144, 1300, so a header written in source order would
    // fail.
    const std::string names = names_header(source_of("== text 1300 GREETING\nHello.\n"
                                                     "== object 7 LAMP\nname: lamp\n"
                                                     "== text 1301\nNo name.\n"
                                                     "== variable 1144 ARG1\n"
                                                     "== word 745 NORTH_WORD\nwords: north\n"));
    const std::string expected[] = {
        "constexpr int LAMP = 7;",
        "constexpr int NORTH_WORD = 745;",
        "static_assert(ARG1 == 1144, ",
        "constexpr int GREETING = 1300;",
    };
    expect_in_order(names, expected);
    // The blanks before the class comment are part of the expected text, so a change to the
    // header's column layout has to be made here too.
    EXPECT_NE(names.find("constexpr int LAMP = 7;                          // object\n"), std::string::npos)
        << names;
    EXPECT_NE(names.find("#include \"image.h\""), std::string::npos);
    EXPECT_EQ(names.find("1301"), std::string::npos) << "an unnamed text has no constant";
    // ARG1 comes from image.h, which the header includes; a second definition would not compile
    // beside it. The static_assert checks the kernel's number against the source instead.
    EXPECT_EQ(names.find("constexpr int ARG1"), std::string::npos) << "the kernel's names are not defined twice";
}

TEST(BuilderTest, TheNamesHeaderDefinesEveryStateOnceAfterTheRefnos)
{
    // LAMP's states get their numbers in two ways. Variants count from 0, and the unnamed
    // separator counts too: LAMP_DARK is 0, the lit lamp is 1 without a name, LAMP_LOW is 2. The
    // field line gives LAMP_BROKEN the number 5 outright, past the last variant. JUG stands before
    // FLASK to show that the owners of a shared name are listed by refno.
    const std::string dir = source_of("== object 7 LAMP\nname: lamp\nstate 5: LAMP_BROKEN\n"
                                      "-- in room\n-- LAMP_DARK\nA lamp.\n--\nA lamp, lit.\n-- LAMP_LOW\nDim.\n"
                                      "== object 9 JUG\nstate 2: VESSEL_EMPTY\n"
                                      "== object 8 FLASK\nstate 2: VESSEL_EMPTY\n"
                                      "== variable 1150 DOOM\nstate 1: DOOM_NEAR\n");
    const std::string names = names_header(dir);
    // DOOM, with refno 1150, comes before the state constants of object 7: the states form a block
    // of their own after the refnos.
    const std::string expected[] = {
        "constexpr int DOOM = 1150;",
        "constexpr int LAMP_DARK = 0;                     // state of LAMP\n",
        "constexpr int LAMP_LOW = 2;",
        "constexpr int LAMP_BROKEN = 5;",
        "constexpr int VESSEL_EMPTY = 2;                  // state of FLASK, JUG\n",
        "constexpr int DOOM_NEAR = 1;",
    };
    expect_in_order(names, expected);
    // The search for a second occurrence starts one character past the first. Both vessels give
    // the name the same number, 2, so a single constant serves them.
    EXPECT_EQ(names.find("VESSEL_EMPTY", names.find("VESSEL_EMPTY") + 1), std::string::npos) << "defined once";

    const Built list = run_builder("--list", dir);
    // The listing tells the two ways of naming apart: "variant" for a name on a separator, "field"
    // for one given by a state line. The object's own row counts 3 variants, and state 5 adds none
    // to it.
    EXPECT_NE(list.out.find("7\tobject\t-\t3\tlamp\n7\tstate\tvariant\t0\tLAMP_DARK\n"
                            "7\tstate\tvariant\t2\tLAMP_LOW\n7\tstate\tfield\t5\tLAMP_BROKEN\n"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("1150\tstate\tfield\t1\tDOOM_NEAR\n"), std::string::npos) << list.out;
}

TEST(BuilderTest, ANamedSeparatorCountsAsAPlainOne)
{
    // The same variants with and without names: the databases are the same.
    const std::string plain = make_temp_dir(), named = make_temp_dir();
    // The third variant is empty, with nothing but a blank line between two separators. ASSERT
    // stops the test if a build fails, so that the comparison below does not run on the files of a
    // failed build.
    ASSERT_EQ(build_with_names(source_of("== object 7 LAMP\n-- in room\nDark.\n--\nLit.\n--\n\n--\nOut.\n"), plain)
                  .status,
              0);
    ASSERT_EQ(build_with_names(source_of("== object 7 LAMP\n-- in room\n-- LAMP_DARK\nDark.\n-- LAMP_LIT\nLit.\n"
                                         "-- LAMP_EMPTY\n-- LAMP_OUT\nOut.\n"),
                               named)
                  .status,
              0);
    // Equal bytes show that state names do not reach the database; they live in the header.
    EXPECT_EQ(read_file(plain + "/z.dat"), read_file(named + "/z.dat"));
    // The empty variant keeps its number: dark is 0, lit 1, empty 2, and so out is 3.
    EXPECT_NE(read_file(named + "/names.h").find("constexpr int LAMP_OUT = 3;"), std::string::npos);
}

TEST(BuilderTest, TheNamesHeaderNeedsANameForEveryObjectWordAndVariable)
{
    // The build is run directly and not through names_header, which would count the expected
    // failure as an error.
    const std::string to = make_temp_dir();
    const std::string dir = source_of("== object 7 LAMP\n== word 745\nwords: north\n== variable 1150\n"
                                      "== place 196\n== text 1300\nHello.\n");
    const Built b = build_with_names(dir, to);
    EXPECT_EQ(b.status, 1);
    const std::string& err = b.err;
    EXPECT_NE(err.find("a.txt:2: a word without a NAME"), std::string::npos) << err;
    // Both missing names are looked for in the output of one run, so the builder must go on after
    // the first error.
    EXPECT_NE(err.find("a.txt:4: a variable without a NAME"), std::string::npos) << err;
    EXPECT_EQ(err.find("a.txt:5:"), std::string::npos) << "places and texts may go unnamed\n" << err;
    EXPECT_EQ(err.find("a.txt:7:"), std::string::npos) << err;
}

TEST(BuilderTest, MoreThan255VariantsAreRefused)
{
    std::string many = "== text 1300 cyclic\n";
    // Each of the 256 rounds closes a variant with a separator, and the last line makes one more:
    // 257, the number in the message. The limit itself, 255, is not tried here.
    for (int i = 0; i < 256; ++i)
        many += "Variant.\n--\n";
    many += "Last.\n";
    const Built b = run_builder("--check", source_of(many));
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(b.err.find("257 variants; at most 255 are allowed"), std::string::npos) << b.err;
}

TEST(BuilderTest, TheListingShowsEveryEntry)
{
    // One entry for each form of row: noise words, an object with spellings and two variants, a
    // word and a cyclic text. The mark in "!lantern" must come through to the listing unchanged.
    const Built b = run_builder("--list", source_of("== vocabulary\nnoise: the, a\n"
                                                    "== object 7 LAMP\nname: lamp\nwords: lamp, !lantern\n"
                                                    "-- in room\nA lamp.\n--\nA lit lamp.\n"
                                                    "== word 745\nwords: north, n\n"
                                                    "== text 1300 GREETING cyclic\nHello.\n--\nHi.\n"));
    EXPECT_EQ(b.status, 0) << b.err;
    // The whole output is compared, so an extra row, a missing one or a changed tab fails. The
    // fourth column is the number of variants, and a text's row quotes its first variant.
    EXPECT_EQ(b.out, "0\tword\tnoise\t0\tthe, a\n"
                     "7\tobject\t-\t2\tlamp (lamp, !lantern)\n"
                     "745\tword\tverb\t0\tnorth, n\n"
                     "1300\ttext\tcyclic\t2\tGREETING \"Hello.\"\n");
}

// This test reads the game's real source, so an edit there can break it: the refnos listed must
// keep their kind, their number of variants and, where given, their name.
TEST(BuilderTest, TheGameSourceHoldsTheKernelsTexts)
{
    const Built b = run_builder("--list", TEXT_DIR);
    ASSERT_EQ(b.status, 0) << b.err;
    for (const char* line : {"1264\ttext\tplain\t0\tEMPTY_TEXT", "2557\ttext\tcyclic\t16\tTYPO_TEXT",
                             "3495\ttext\tcyclic\t12\tRESTORED_TEXT", "3501\ttext\tplain\t1\tPAUSE_TEXT",
                             "3510\ttext\tplain\t1\tSAVE_EXISTS_TEXT", "3522\ttext\tplain\t1",
                             "3524\ttext\tplain\t1"})
        EXPECT_NE(("\n" + b.out).find(std::string("\n") + line), std::string::npos) << line;
}

TEST(BuilderTest, TheGameHasOneDoorForEveryDoor)
{
    // Object 8 stands for the door of whichever place the player is at, so
    // its own name must fit them all: the portcullis is no bronze door.
    const Built b = run_builder("--list", TEXT_DIR);
    ASSERT_EQ(b.status, 0) << b.err;
    // Here the row is matched from newline to newline, so the name, the single spelling and the
    // count of two variants are all fixed. No newline is put before the output, so the row cannot
    // be the first one listed.
    EXPECT_NE(b.out.find("\n8\tobject\t-\t2\tdoor (door)\n"), std::string::npos);
}

} // namespace
