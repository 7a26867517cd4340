// The world's events: which draws each kind of turn makes, arrivals in the
// light and in the dark, the band at a dead end, and the turn's timers.
#include "harness.h"

#include <functional>

namespace {

// A lit place and a dark one, with nothing at either.
constexpr int LIT_PLACE = CHAMBER;
constexpr int DARK_PLACE = CELLAR;

// The first say of the text, or nullptr.
const Said* first_said(const std::vector<Said>& saids, int refno)
{
    for (const Said& s : saids)
        if (s.refno == refno)
            return &s;
    return nullptr;
}

std::vector<int> draw_ranges(const std::vector<Draw>& draws)
{
    std::vector<int> ranges;
    for (const Draw& d : draws)
        ranges.push_back(d.n);
    return ranges;
}

} // namespace

class EventsTest : public GameTest {
protected:
    // The player has just moved from `from` to `to`.
    void arrived(int from, int to)
    {
        playing_at(to);
        let_ref(THERE, from);
        bitmod(FLAG_SET, STATUS, MOVED);
        forget();
    }
    // The creatures that come to the player unless they are kept away.
    void keep_away()
    {
        put(SHADE, OFFSTAGE);
        put(GHOST, OFFSTAGE);
    }
    void lit(int place) { bitmod(FLAG_SET, place, LIT); }
    // Both event sections, as the turn runs them.
    void events()
    {
        run(p4());
        if (!ended())
            run(p5());
    }
};

TEST_F(EventsTest, EachKindOfTurnMakesItsDraws)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<int> draws; // the ranges of the draws, p4's then p5's
    };
    // p4: the unused draw, the band's chance; on other turns the attack; on
    // arrivals the teleport text, the band's boast (lit), the fall (dark,
    // from the dark), the one-off event's two. p5: the ambient messages'
    // draw, the distant light and the cat, every turn. The event timer and
    // the ambient messages' timer are kept from running out, so that their
    // own further draws stay out of the way.
    const Case cases[] = {
        {"a quiet turn", [this] { playing_at(LIT_PLACE); }, {100, 100, 100, 100, 100, 100}},
        {"a lit arrival",
         [this] {
             lit(LIT_PLACE);
             arrived(DARK_PLACE, LIT_PLACE);
         },
         {100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"a dark arrival from the dark", [this] { arrived(DARK_PLACE, SLAB_ROOM); },
         {100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"a dark arrival from the light",
         [this] {
             lit(LIT_PLACE);
             arrived(LIT_PLACE, DARK_PLACE);
         },
         {100, 100, 100, 100, 100, 100, 100, 100}},
        {"the ghost's cell", [this] { playing_at(GHOST_CELL); }, {100, 100, 100, 100, 100, 100, 100}},
        {"an arrival at the colonnade",
         [this] {
             lit(COLONNADE);
             arrived(LIT_PLACE, COLONNADE);
         },
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"an arrival in the ring of stones",
         [this] {
             lit(548);
             arrived(HENGE, 548);
             value[PROGRESS_FLAGS2] = 0;
         },
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {"the collection comes round",
         [this] {
             lit(LIT_PLACE);
             arrived(DARK_PLACE, LIT_PLACE);
             value[COLLECT_TIMER] = 1;
         },
         {100, 100, 100, 100, 100, 100, 11, 100, 100, 100}},
        {"the circlet tightens",
         [this] {
             playing_at(LIT_PLACE);
             put(CIRCLET, CARRIED);
             value[CIRCLET] = 4;
         },
         {100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        bare_world(7);
        keep_away();
        command(TAKE);
        value[EVENT_TIMER] = 100;
        value[COLLECT_TIMER] = 5;
        value[AMBIENT_TIMER] = 1000;
        c.setup();
        forget();
        events();
        EXPECT_EQ(draw_ranges(draws), c.draws) << c.name;
        EXPECT_FALSE(ended()) << c.name;
    }
}

TEST_F(EventsTest, APendingQuestionSkipsTheEventsAndTheirDraws)
{
    arrived(DARK_PLACE, LIT_PLACE);
    value[QUESTION] = Q_RESURRECT;
    events();
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[MOVES], 0);
}

TEST_F(EventsTest, ALitArrivalDescribesThePlaceAndListsItsObjects)
{
    new_game(3);
    arrived(HEATH_GATE, START_PLACE);
    run(p4());
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, HERE);
    EXPECT_EQ(saids[0].flags, SAY_VARIABLE);
    EXPECT_TRUE(bitest(START_PLACE, VISITED));
    // Whatever lies at the start is listed after a blank line, and seen.
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (all_of({location[o] == START_PLACE, !bitest(o, UNLISTED)})) {
            EXPECT_TRUE(said(o)) << o;
            EXPECT_TRUE(said(BLANK_LINE));
        }
    }
    EXPECT_EQ(value[MOVES], 1);
}

TEST_F(EventsTest, ArrivingInTheDark)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool dies;
        std::vector<int> said;
    };
    // The gilded book makes the fall certain, so every case that may fall
    // does.
    const Case cases[] = {
        {"from the dark, with the book", [this] {}, true,
         {FALL_IN_THE_DARK, BLANK_LINE, ASK_RESURRECTION}},
        {"from a lit place", [this] { lit(DARK_PLACE); }, false, {PITCH_DARK}},
        {"with the raft glowing", [this] {
             put(RAFT, SLAB_ROOM);
             value[RAFT] = 1;
         }, false, {PITCH_DARK}},
        {"the lantern left lit where the player was", [this] {
             put(LAMP, DARK_PLACE);
             value[LAMP] = LAMP_LIT;
         }, false, {PITCH_DARK}},
        {"at a calm place", [this] { bitmod(FLAG_SET, SLAB_ROOM, CALM); }, false,
         {FALL_IN_THE_DARK, PITCH_DARK}},
        {"after the lantern ran out", [this] { bitmod(FLAG_SET, EVENT_FLAGS, 5); }, false,
         {PITCH_DARK}},
        {"in the final stage", [this] { value[PHASE] = PH_FINAL; }, false, {PITCH_DARK}},
    };
    for (const Case& c : cases) {
        bare_world(7);
        keep_away();
        arrived(DARK_PLACE, SLAB_ROOM);
        put(GILDED_BOOK, CARRIED);
        c.setup();
        forget();
        run(p4());
        EXPECT_EQ(said_refnos(), c.said) << c.name;
        EXPECT_EQ(value[QUESTION] == Q_RESURRECT, c.dies) << c.name;
        EXPECT_EQ(ended(), c.dies) << c.name;
        if (c.dies) {
            EXPECT_EQ(saids[0].qualifier, 1) << c.name;
        } else if (c.said.size() == 2) {
            EXPECT_EQ(saids[0].qualifier, 0) << c.name;
        }
        // The lantern's power notice is cleared by every arrival.
        EXPECT_FALSE(bitest(EVENT_FLAGS, 5)) << c.name;
    }
}

TEST_F(EventsTest, OnTheHeightsTheDarkNoticeComesTwiceWhereNoOtherTextIs)
{
    keep_away();
    lit(DARK_PLACE);
    arrived(DARK_PLACE, 645);
    run(p4());
    EXPECT_EQ(said_refnos(), (std::vector<int>{PITCH_DARK, PITCH_DARK}));

    arrived(DARK_PLACE, 644);
    run(p4());
    EXPECT_EQ(said_refnos(), (std::vector<int>{ROPES_IN_DARKNESS, PITCH_DARK}));

    arrived(DARK_PLACE, CLIFF_STEP_8);
    run(p4());
    EXPECT_EQ(said_refnos(), (std::vector<int>{STEPS_TOP_IN_DARKNESS, PITCH_DARK}));
}

TEST_F(EventsTest, TheBandAtTheDeadEndPushesThePlayerBack)
{
    keep_away();
    lit(LIT_PLACE);
    bitmod(FLAG_SET, DARK_PLACE, DEAD_END);
    arrived(DARK_PLACE, LIT_PLACE);
    put(BAND, DARK_PLACE);
    value[BAND] = 3;
    forget();
    run(p4());
    EXPECT_FALSE(ended()); // this turn's command is read at the dead end
    EXPECT_EQ(value[HERE], DARK_PLACE);
    EXPECT_FALSE(bitest(STATUS, MOVED));
    EXPECT_EQ(said_refnos(), std::vector<int>{MURKLINGS_BAR_THE_WAY});
    EXPECT_TRUE(bitest(BAND, PROTECTED));
    EXPECT_FALSE(bitest(LIT_PLACE, VISITED)); // no description was given
}

TEST_F(EventsTest, TheThornCircletWarnsUpToItsLastWarning)
{
    struct Case {
        int state;
        int warning;
    };
    // Word 773 can raise it past 19 between two turns: the last warning is
    // said, never the unrelated text after it.
    const Case cases[] = {{3, CIRCLET_WARNS_3}, {12, CIRCLET_WARNS_12}, {19, CIRCLET_WARNS_19},
                          {20, CIRCLET_WARNS_19}, {25, CIRCLET_WARNS_19}};
    for (const Case& c : cases) {
        bare_world(5);
        playing_at(LIT_PLACE);
        command(TAKE);
        put(CIRCLET, CARRIED);
        value[CIRCLET] = c.state;
        run(p5());
        const Said* warned = first_said(saids, QUESTION_TEXT);
        ASSERT_NE(warned, nullptr) << c.state;
        EXPECT_EQ(warned->flags, SAY_VARIABLE);
        EXPECT_EQ(value[QUESTION_TEXT], c.warning) << c.state;
        EXPECT_TRUE(bitest(STATUS, EVENT_DONE));
    }
}

TEST_F(EventsTest, TheCircletKillsPastItsLastStateAndEasesWhenTakenOff)
{
    playing_at(LIT_PLACE);
    put(CIRCLET, CARRIED);
    value[CIRCLET] = 19;
    command(THINK); // thinking always tightens it
    run(p5());
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[QUESTION], Q_RESURRECT);
    EXPECT_EQ(value[CIRCLET], WEARABLE_HELD); // death eases it

    playing_at(LIT_PLACE);
    put(CIRCLET, LIT_PLACE);
    value[CIRCLET] = 9;
    command(LOOK);
    run(p5());
    EXPECT_TRUE(said(CIRCLET_EASES_OFF));
    EXPECT_EQ(value[CIRCLET], WEARABLE_HELD);
}

TEST_F(EventsTest, TheTurnLimitEndsTheGameWithTheReport)
{
    playing_at(LIT_PLACE);
    value[TURNS] = 7777;
    run(p5());
    EXPECT_TRUE(ended());
    EXPECT_TRUE(quitting);
    const Said* limit = first_said(saids, TURN_LIMIT_REACHED);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->qualifier, 7777);
    EXPECT_TRUE(said(REPORT_SCORE));
}

TEST_F(EventsTest, TheLanternLostEndsTheGameAtTheStart)
{
    lit(START_PLACE);
    arrived(LIT_PLACE, START_PLACE);
    put(LAMP, LIMBO);
    run(p4());
    EXPECT_TRUE(said(LANTERN_LOST_FOR_GOOD));
    EXPECT_TRUE(quitting);
}

TEST_F(EventsTest, TheLanternDrainsOnArrivalsAndWarns)
{
    keep_away();
    lit(LIT_PLACE);
    arrived(DARK_PLACE, LIT_PLACE);
    put(LAMP, CARRIED);
    value[LAMP] = LAMP_LIT;
    value[LAMP_POWER] = 41;
    run(p4());
    EXPECT_EQ(value[LAMP_POWER], 40);
    EXPECT_TRUE(said(LAMP_GROWING_DIM));
    EXPECT_EQ(value[LAMP], LAMP_DIM);

    // A weak lantern gives light but no longer drains.
    arrived(DARK_PLACE, LIT_PLACE);
    run(p4());
    EXPECT_EQ(value[LAMP_POWER], 40);
}

TEST_F(EventsTest, TheDreamHintComesOnceAfterTheFourthTurn)
{
    playing_at(PROLOGUE_PLACE);
    value[PHASE] = PH_OPENING;
    value[TURNS] = 4;
    command(TAKE);
    run(p5());
    EXPECT_FALSE(said(DREAM_HINT));
    value[TURNS] = 5;
    command(TAKE);
    run(p5());
    EXPECT_TRUE(said(DREAM_HINT));
    command(TAKE);
    run(p5());
    EXPECT_FALSE(said(DREAM_HINT));
}
