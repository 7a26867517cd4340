// LOOK and READ: the clauses in their order, by what they say.
#include "harness.h"

#include <algorithm>

namespace {

// Drives the LOOK and READ handlers directly, giving a command and running its handler, then
// checks the recorded texts with their qualifiers, flags and variants. Each test begins in a new
// game at START_PLACE and sets the place, objects and states that its clause depends on. The
// handlers also change state, such as the look count, the chest, the cat and the letter's mark, so
// the order of commands within a test matters. The table tests compare the whole list of texts, so
// an extra line fails them too.
class LookTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        new_game(1);
        playing_at(START_PLACE);
    }
    // The command must be set before the handler runs, since the handler takes its words from it.
    // With no argument this is a lone LOOK.
    void look(int what = NO_WORD)
    {
        command(LOOK, what);
        run(call_handler(LOOK));
    }
    bool says(int text) const { return said(text); }
};

} // namespace

TEST_F(LookTest, TwentyFiveLooksOnArrivalThenTheAdviceOnce)
{
    for (int i = 0; i < 25; ++i) {
        // The mark is set again before each look, so that all twenty-five count as looks on
        // arrival.
        bitmod(FLAG_SET, QUESTION, JUST_ARRIVED);
        look();
        EXPECT_TRUE(ended());
        EXPECT_FALSE(says(LOOK_AROUND_LESS));
    }
    EXPECT_EQ(value[LOOK_COUNT], 25);
    EXPECT_TRUE(bitest(START_PLACE, VISITED));
    // The next one, arrival or not, and never again.
    bitmod(FLAG_CLEAR, QUESTION, JUST_ARRIVED);
    look();
    EXPECT_EQ(last_said().refno, LOOK_AROUND_LESS);
    // The count leaps from 25 to 100 instead of going to 26, and the look that follows brings no
    // advice even on arrival.
    EXPECT_EQ(value[LOOK_COUNT], 100);
    bitmod(FLAG_SET, QUESTION, JUST_ARRIVED);
    look();
    EXPECT_FALSE(says(LOOK_AROUND_LESS));
}

TEST_F(LookTest, ThePointerInFullOnceThenBriefly)
{
    put(POINTER, CARRIED);
    look(POINTER);
    ASSERT_EQ(saids.size(), 1u);
    // The record keeps the reference ARG2, not the pointer's own number, and SAY_VARIABLE goes
    // with it. The brief text of the second look is an ordinary one that carries POINTER as its
    // qualifier.
    EXPECT_EQ(saids[0].refno, ARG2);
    EXPECT_EQ(saids[0].flags, SAY_DETAIL | SAY_VARIABLE);
    look(POINTER);
    EXPECT_EQ(said_refnos(), (std::vector<int>{POINTER_AGAIN}));
    EXPECT_EQ(last_said().qualifier, POINTER);
}

TEST_F(LookTest, TheShiftingPlacesTellTheirClosedWays)
{
    let_ref(HERE, DRIFT_CELL_1);
    value[DRIFT_CELL_1] = 0;
    look(WAYS);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAYS_FROM_SAND, BLANK_LINE}));
    EXPECT_EQ(value[RESULT], 0);
    EXPECT_EQ(value[DRIFT_CELL_NAME], 0);

    // Three ways closed, at a cell among rocks.
    constexpr int ROCKY_CELL = DRIFT_CELL_1 + 2;
    let_ref(HERE, ROCKY_CELL);
    // Each set bit is one closed way, here bits 1, 4 and 6, a value of 2 + 16 + 64 = 82. The three
    // CLOSED_EXIT lines take variants 0, 1 and 2 by their order, not by bit number, and
    // DRIFT_CELL_NAME is left at the last of them, 2.
    value[ROCKY_CELL] = (1 << 1) | (1 << 4) | (1 << 6);
    look(WAYS);
    EXPECT_EQ(said_refnos(),
              (std::vector<int>{WAYS_FROM_ROCKS, CLOSED_EXIT, CLOSED_EXIT, CLOSED_EXIT, OTHER_WAYS_OPEN, BLANK_LINE}));
    EXPECT_EQ(saids[0].qualifier, RESULT); // the count chooses: none, one, more
    EXPECT_EQ(value[RESULT], 3);
    EXPECT_EQ(saids[1].variant, 0);
    EXPECT_EQ(saids[2].variant, 1);
    EXPECT_EQ(saids[3].variant, 2);
    EXPECT_EQ(value[DRIFT_CELL_NAME], 2);
    EXPECT_TRUE(ended());
}

TEST_F(LookTest, TheOpenedChestLetsTheCatOut)
{
    put(CHEST, START_PLACE);
    // The cat must be off stage for the chest to let it out; once it is here, the same look gives
    // the chest's text alone.
    put(CAT, OFFSTAGE);
    value[CHEST] = CHEST_AJAR;
    look(CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SOMETHING_IN_THE_CHEST, ARG2, CAT_CLIMBS_OUT}));
    EXPECT_EQ(location[CAT], START_PLACE);
    EXPECT_TRUE(bitest(CAT, SEEN));
    EXPECT_EQ(value[CHEST], 2);
    // With the cat about, only the chest.
    look(CHEST);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ARG2}));
    EXPECT_EQ(value[CHEST], 2);
}

TEST_F(LookTest, RowsOfTheFirstClause)
{
    struct Row {
        int place, word;
        int text;
        int qualifier;
    } rows[] = {
        {START_PLACE, FLOOR, FLOOR_UNDERFOOT, ARG2},
        {LOST_HUB, FLOOR, FLOOR_UNDERFOOT, ARG2},
        {START_PLACE, HOME, HOME_FAR_AWAY, 0},
        {START_PLACE, DIR1, NOTHING_THAT_WAY, ARG2},
        {START_PLACE, DIR10, LOOKING_DOWN, 0},
        {DRIFT_CELL_1, SKY, SKY_ABOVE, 4},
        {WEATHER_CAVE, SKY, SKY_ABOVE, WEATHER_CAVE},
        {START_PLACE, DUST, DUST_EVERYWHERE, 0},
        {OLD_WALL, WAYS, NOT_HERE, WAYS},
        {DRIFT_BORDER_2, WAYS, BORDER_WAYS, 0},
        {START_PLACE, DIR9, OPEN_SKY_ABOVE, 0},
        {CHAMBER, DIR9, LOOKING_UP, 0},
        {CHAMBER, VAULT, CANT_MAKE_OUT, VAULT},
    };
    for (const Row& r : rows) {
        let_ref(HERE, r.place);
        look(r.word);
        EXPECT_EQ(said_refnos(), (std::vector<int>{r.text})) << r.word << " at " << r.place;
        EXPECT_EQ(last_said().qualifier, r.qualifier) << r.word << " at " << r.place;
        EXPECT_TRUE(ended());
    }
}

// The icicles: the Drift's variants, the weather cave by its weather, the
// places where they hang, all as chosen variants (no word inserted) but the
// smoke galleries', which name the word.
TEST_F(LookTest, TheIciclesByPlaceAndWeather)
{
    struct Row {
        // In the weather cave the qualifier is one less than the weather: 2 gives 1 and 3 gives 2.
        int place, weather;
        int text, flags, qualifier;
    } rows[] = {
        {DRIFT_4, 0, ICE_AND_ICICLES, SAY_END_KEEP, 0},
        {WEATHER_CAVE, 2, ICE_AND_ICICLES, SAY_END_KEEP, 1},
        {WEATHER_CAVE, 3, ICE_AND_ICICLES, SAY_END_KEEP, 2},
        {BLACK_MERE_13, 0, ICICLES_HERE, SAY_END_KEEP, 1},
        {MOOR_GATE_APPROACH_1, 0, ICICLES_HERE, SAY_END_KEEP, 2},
        {SMOKE_GALLERY, 0, SMOKE_NOT_ICE, SAY_END_KEEP, ICICLES},
        {START_PLACE, 0, ICICLES_HERE, SAY_END_KEEP, 0},
    };
    for (const Row& r : rows) {
        let_ref(HERE, r.place);
        // Set for every row, zeros included, so that one row's weather does not carry over into
        // the next.
        value[WEATHER_CAVE] = r.weather;
        look(ICICLES);
        ASSERT_EQ(saids.size(), 1u) << r.place;
        EXPECT_EQ(saids[0].refno, r.text) << r.place;
        EXPECT_EQ(saids[0].flags, r.flags) << r.place;
        EXPECT_EQ(saids[0].qualifier, r.qualifier) << r.place;
    }
    // In any other weather the cave says nothing of icicles of its own.
    let_ref(HERE, WEATHER_CAVE);
    value[WEATHER_CAVE] = 0;
    look(ICICLES);
    EXPECT_FALSE(says(ICE_AND_ICICLES));
    EXPECT_FALSE(says(ICICLES_HERE));
}

TEST_F(LookTest, AThingNotHereGetsTheDefaultReply)
{
    put(CONTAINER123, OFFSTAGE);
    look(CONTAINER123);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(said(FLASK_STOPPERED));
}

TEST_F(LookTest, ReadingThings)
{
    struct Row {
        int place, word;
        // The object put in hand, or 0 for none. It need not be the word read: SCRIPT finds the
        // lettering on the carried flask, and RUNES gives the same reply with the gong in hand as
        // in FLASK_ROOM with nothing.
        int near_object;
        int text;
    } rows[] = {
        {START_PLACE, MAP_SCRAP, MAP_SCRAP, MAP_SCRAP_TEXT},
        {START_PLACE, ROOK_NOTE, ROOK_NOTE, ROOK_NOTE_TEXT},
        {START_PLACE, LETTER, LETTER, LETTER_TEXT},
        {START_PLACE, IDOL, IDOL, IDOL_WRITING},
        {START_PLACE, LAMP, LAMP, LAMP_LETTERING},
        {START_PLACE, SCRIPT, CONTAINER123, FLASK_LETTERING},
        {ARCHIVE, RUBBLE, RUBBLE, RUBBLE_WRITING},
        {START_PLACE, RUNES, GONG, RUNES_TOO_OLD},
        {FLASK_ROOM, RUNES, 0, RUNES_TOO_OLD},
    };
    for (const Row& r : rows) {
        // A new game for each row keeps earlier objects out of the player's hands, where they
        // could answer a later word.
        new_game(1);
        playing_at(r.place);
        if (r.near_object)
            put(r.near_object, CARRIED);
        command(READ, r.word);
        run(call_handler(READ));
        EXPECT_EQ(said_refnos(), (std::vector<int>{r.text})) << r.word;
        EXPECT_TRUE(ended()) << r.word;
    }
}

TEST_F(LookTest, TheNoticeBoardIsReadOnceForItsState)
{
    let_ref(HERE, OLD_WALL);
    put(NOTICE_BOARD, OLD_WALL);
    command(READ, NOTICE_BOARD);
    run(call_handler(READ));
    ASSERT_EQ(saids.size(), 1u);
    EXPECT_EQ(saids[0].refno, NOTICE_BOARD);
    // The board is said under its own number with SAY_DETAIL alone, unlike the pointer, which goes
    // through ARG2.
    EXPECT_EQ(saids[0].flags, SAY_DETAIL);
    EXPECT_EQ(value[NOTICE_BOARD], NOTICE_BOARD_READ);
    // LOOK at the board reads it too.
    look(NOTICE_BOARD);
    EXPECT_EQ(saids[0].refno, NOTICE_BOARD);
    EXPECT_TRUE(ended());
}

TEST_F(LookTest, ALetterReadOnceIsRecalledAtTheRunestone)
{
    put(LETTER, CARRIED);
    command(READ, LETTER);
    run(call_handler(READ));
    // Reading the letter leaves this mark on it, and READ RUNESTONE then gives the letter's text
    // again, away from any runestone placed by the test.
    EXPECT_TRUE(bitest(LETTER, EVENT_MARK));
    command(READ, RUNESTONE);
    run(call_handler(READ));
    EXPECT_EQ(said_refnos(), (std::vector<int>{LETTER_TEXT}));
}

TEST_F(LookTest, ReadAloneAsksWhat)
{
    command(READ);
    run(call_handler(READ));
    EXPECT_TRUE(ended());
    EXPECT_FALSE(saids.empty());
}
