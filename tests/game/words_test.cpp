// The game's own vocabulary: what a player types, in full, abbreviated or
// with one typing mistake, lands on the word the world document gives it.
// A collision between two common words shows up here as a verdict.
#include <cstdio>
#include <string>

#include "harness.h"
#include "image.h"
#include "primitives.h"
#include "vocab.h"

namespace {

char typed_word[LINE_SIZE];

int look_up(const std::string& word)
{
    std::snprintf(typed_word, sizeof typed_word, "%s", word.c_str());
    tp[0] = typed_word;
    tp[1] = nullptr;
    separator[0] = ' ';
    separator[1] = '\n';
    tindex = 0;
    amatch = 1;
    int type = -1, refno = 0;
    int32_t display = 0;
    return find_word(&type, &refno, &display, 1, 0);
}

struct Case {
    const char* typed;
    int refno;
};

class Words : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game(1);
        playing_at(START_PLACE);
    }
    void expect_all(const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(look_up(c.typed), c.refno) << "typed \"" << c.typed << "\"";
    }
};

constexpr int DIR1 = 745, DIR2 = 746, DIR3 = 747, DIR4 = 748, DIR5 = 749, DIR6 = 750,
              DIR7 = 751, DIR8 = 752, DIR9 = 754, DIR10 = 755;
constexpr int TAKE = 765, DROP = 766, OPEN = 767, CLOSE = 769, LAMP_ON = 779, LAMP_OFF = 780,
              ATTACK = 783, POUR = 787, DRINK = 790, THROW = 793, FEED = 795, FILL = 796,
              READ = 798, GIVE = 805, FLY = 806, LOOK = 822, QUIT = 823, HINT = 832,
              INVENTORY = 844, SCORE_WORD = 845, CLIMB = 848, REFLECT = 853, HELP = 855,
              YES = 856, NO = 857, SAY_ALIAS = 877, SAVE = 725, RESTORE = 726, GO = 759,
              BACK = 761, JUMP = 762, WAIT = 842;
constexpr int LAMP = 107, WATER = 120, OIL = 121, KEYS = 106, DOOR = 8;

TEST_F(Words, CompassWordsFullShortAndMistyped)
{
    expect_all({
        {"n", DIR1},      {"north", DIR1},  {"nrth", DIR1},     {"nroth", DIR1},
        {"ne", DIR2},     {"northeast", DIR2}, {"northe", DIR2}, {"e", DIR3},
        {"east", DIR3},   {"se", DIR4},     {"southeast", DIR4}, {"s", DIR5},
        {"south", DIR5},  {"sotuh", DIR5},  {"sw", DIR6},       {"southwest", DIR6},
        {"w", DIR7},      {"west", DIR7},   {"wets", DIR7},     {"nw", DIR8},
        {"northwest", DIR8}, {"u", DIR9},   {"up", DIR9},       {"d", DIR10},
        {"down", DIR10},  {"dwon", DIR10},
    });
}

TEST_F(Words, TheWordsTheGameTestsAsTyped)
{
    expect_all({
        // "r" repeats, or drops the object that follows it.
        {"r", AGAIN}, {"again", AGAIN}, {"g", AGAIN},
        // Every start of "quit" quits, also as a reply read literally.
        {"q", QUIT}, {"qu", QUIT}, {"qui", QUIT}, {"quit", QUIT},
        // "teleport" in full is refused by the travel word; its shorter forms travel.
        {"teleport", FLY}, {"tele", FLY}, {"telep", FLY}, {"telepo", FLY}, {"fly", FLY},
        // The long forms of "reflections" do nothing; the short ones are the mirror word.
        {"refl", REFLECT}, {"reflect", REFLECT}, {"reflecti", REFLECT}, {"reflectio", REFLECT},
        {"reflection", REFLECT}, {"reflections", REFLECT},
        // SAY answers these two itself.
        {"sing", SAY_ALIAS}, {"chant", SAY_ALIAS}, {"say", SAY},
        // The answers to questions: "n" is north, which answers no.
        {"yes", YES}, {"y", YES}, {"no", NO},
    });
}

TEST_F(Words, CommonVerbsAndTheirShortForms)
{
    expect_all({
        {"take", TAKE},       {"get", TAKE},        {"t", TAKE},          {"tkae", TAKE},
        {"drop", DROP},       {"dorp", DROP},       {"open", OPEN},       {"opne", OPEN},
        {"close", CLOSE},     {"clsoe", CLOSE},     {"light", LAMP_ON},   {"extinguish", LAMP_OFF},
        {"attack", ATTACK},   {"kill", ATTACK},     {"pour", POUR},       {"drink", DRINK},
        {"throw", THROW},     {"thow", THROW},      {"feed", FEED},       {"fill", FILL},
        {"read", READ},       {"give", GIVE},       {"look", LOOK},       {"l", LOOK},
        {"x", LOOK},          {"exam", LOOK},       {"examine", LOOK},    {"lok", LOOK},
        {"i", INVENTORY},     {"inv", INVENTORY},   {"inventroy", INVENTORY},
        {"score", SCORE_WORD}, {"hint", HINT},      {"help", HELP},       {"save", SAVE},
        {"restore", RESTORE}, {"undo", UNDO},       {"redo", REDO},       {"go", GO},
        {"back", BACK},       {"jump", JUMP},       {"climb", CLIMB},     {"wait", WAIT},
        {"z", WAIT},
    });
}

TEST_F(Words, MagicWordsAndLiquids)
{
    expect_all({
        {"vorolin", 705}, {"haskadun", 706}, {"ulmathra", 707}, {"zelthan", 716},
        {"nomesk", 719},  {"yssendar", 721}, {"water", WATER}, {"oil", OIL},
    });
}

TEST_F(Words, ObjectsByNameAbbreviationAndMistakeOnceSeen)
{
    // Exact names are found whether or not the object has been seen.
    expect_all({{"lantern", LAMP}, {"lamp", LAMP}, {"keys", KEYS}, {"door", DOOR}});
    // Unseen, an abbreviation or a mistyped name reaches no object.
    EXPECT_EQ(look_up("lante"), BAD_WORD);
    EXPECT_EQ(look_up("lanter"), BAD_WORD);
    // At hand, both reach it.
    put(LAMP, value[HERE]);
    bitmod(FLAG_SET, LAMP, SEEN);
    expect_all({{"lante", LAMP}, {"lanter", LAMP}, {"lnatern", LAMP}});
}

TEST_F(Words, GenericWordsAreNotShadowedByObjects)
{
    // Words the game turns into the object near must reach their word refno.
    expect_all({{"gold", 1083}, {"gem", 1084}, {"doorway", 966}, {"slab", 1127},
                {"stones", 954}, {"wall", 936}, {"floor", 1137}, {"sky", 1136},
                {"stream", 899}, {"one", 1107}, {"nineteen", 1125}});
}

TEST_F(Words, NumberWordsAndGreetingsMatchOnlyInFull)
{
    // A mistyped or shortened common word must not turn into a number.
    expect_all({{"seven", 1113}, {"opne", OPEN}, {"on", 777}, {"hel", HELP}});
    EXPECT_NE(look_up("sev"), 1113);
    EXPECT_NE(look_up("thre"), 1109);
}

TEST_F(Words, PlaceWordsAndTheirPlaces)
{
    expect_all({{"wardhouse", 200}, {"passage", 308}, {"vault", 376}, {"here", 300},
                {"ulbar", 287}, {"henge", 547}, {"exit", 758}, {"instructions", 821}});
}

TEST_F(Words, WaterSourcesAndWordsTypedAtManyPlaces)
{
    // The words a drink reads as water at its sources, and place words that
    // other places answer as a feature of their own.
    expect_all({{"spring", 918},   {"well", 911}, {"cascade", 575},
                {"trickle", 298},  {"liquid", 1062},   {"wort", 956},     {"crossing", 201},
                {"crossin", 201},  {"brookside", 201}, {"cave", 271},     {"caves", 271},
                {"stonecave", 271}, {"cliff", 223}, {"clif", 223}, {"cross", 763}});
}

TEST_F(Words, AnAmbiguousShortFormIsAVerdict)
{
    EXPECT_EQ(look_up("b"), AMBIGUOUS_WORD);
    EXPECT_EQ(look_up("zzqx"), BAD_WORD);
}

} // namespace
