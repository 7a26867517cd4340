// The Chutes by what they say and where they put the walker: the tumble's
// caves and their ways back into themselves, the Spinner's Loft and its way
// out, the Hatch Cave's hatch, the drop stair and the pit, the Chain Hole's
// cable, and the Trough Room's landing.
#include <vector>

#include "place_test.h"

namespace {

using Chutes = PlaceTest;

// Each cave of the tumble: per compass word, where it leads (0: nowhere).
TEST_F(Chutes, TheTumblesCavesAndTheirWaysBackIntoThemselves)
{
    // These six words are the columns of each cave's row below: to[i] is where dirs[i] leads, so
    // both lists must keep the same order.
    const int dirs[] = {DIR1, DIR3, DIR5, DIR7, DIR9, DIR10};
    struct Cave {
        int place;
        int to[6];
    };
    // CHUTES_3 holds the only 0: DIR5 leads nowhere from it. Several entries name the cave of
    // their own row, as DIR3 does in CHUTES_4. CHUTES_6 has no row because its ways depend on
    // light and cocoon and are tested with the loft below.
    const Cave caves[] = {
        {CHUTES_3, {ROOST, CHUTES_4, 0, CHUTES_7, CHUTES_8, CHUTES_5}},
        {CHUTES_4, {CHUTES_3, CHUTES_4, CHUTES_5, CHUTES_7, CHUTES_6, CHUTES_4}},
        {CHUTES_5, {CHUTES_4, CHUTES_5, CHUTES_6, CHUTES_3, CHUTES_7, CHUTES_5}},
        {CHUTES_7, {CHUTES_8, CHUTES_3, CHUTES_6, CHUTES_7, CHUTES_7, CHUTES_5}},
        {CHUTES_8, {CHUTES_7, CHUTES_3, CHUTES_6, CHUTES_7, CHUTES_7, CHUTES_4}},
    };
    for (const Cave& c : caves)
        for (int i = 0; i < 6; ++i) {
            playing_at(c.place);
            // THERE starts at ROOST, which is none of the caves in the table, and MOVED is cleared
            // just before the handler runs. Both must therefore be written by the move itself for
            // the checks to pass, even when the walker ends up in the cave they started from.
            let_ref(THERE, ROOST);
            command(dirs[i]);
            bitmod(FLAG_CLEAR, STATUS, MOVED);
            run(call_handler(c.place));
            const std::string what = where(c.place, dirs[i]);
            // A way that leads nowhere is left for others to answer: the handler must not end the
            // turn, and there is no destination to compare.
            if (c.to[i] == 0) {
                EXPECT_FALSE(ended()) << what;
                continue;
            }
            EXPECT_TRUE(ended()) << what;
            EXPECT_EQ(value[HERE], c.to[i]) << what;
            // A way back into the cave is a move all the same.
            EXPECT_EQ(value[THERE], c.place) << what;
            EXPECT_TRUE(bitest(STATUS, MOVED)) << what;
        }
    // Places can also be named instead of a direction. DEEP_JUNCTION is reached from CHUTES_3 by
    // its name, while TUMBLE, named from inside the tumble, only gets a reply.
    at(CHUTES_3, DEEP_JUNCTION);
    EXPECT_EQ(value[HERE], DEEP_JUNCTION);
    at(CHUTES_3, TUMBLE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALREADY_THERE});
    // Looking at the tumble is not a move, so the turn stays open, with STATUS left at 1.
    at(CHUTES_4, LOOK, TUMBLE);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[STATUS], 1);
}

// The Spinner's Loft's way out, tried in its order: the dark, then the
// cocoon.
TEST_F(Chutes, TheLoftsWayOutInItsOrder)
{
    // said is the first message expected; later ones are not compared, since a fall may be
    // followed by more text.
    struct Case {
        bool light;
        int cocoon;
        int said; // 0: through to the Brewhouse
    };
    // The dark comes first: it makes the walker fall even when the cocoon is empty and the hole is
    // open. With light, a whole cocoon and a slit one each have their own refusal, and only
    // COCOON_EMPTY lets the walker through.
    const Case cases[] = {
        {false, COCOON_EMPTY, FELL_IN_THE_DARK},
        {false, COCOON_WHOLE, FELL_IN_THE_DARK},
        {true, COCOON_WHOLE, SPINNER_OUT_OF_REACH},
        {true, COCOON_SLIT_OPEN, COCOON_IN_THE_WAY},
        {true, COCOON_EMPTY, 0},
    };
    for (const Case& c : cases)
        for (const int word : {DIR5, HOLE, CRACK}) {
            // Each word gets a fresh game, so a fall in one case cannot affect the next. The
            // cocoon has to be set after this call, not before it.
            new_game();
            value[COCOON] = c.cocoon;
            lit_at(CHUTES_6, c.light, word);
            EXPECT_TRUE(ended());
            if (c.said == 0) {
                EXPECT_TRUE(saids.empty()) << word;
                EXPECT_EQ(value[HERE], BREWHOUSE_21) << word;
            } else {
                // This is an ASSERT because the next line reads saids[0], which must not be done
                // on an empty record.
                ASSERT_FALSE(saids.empty()) << word;
                EXPECT_EQ(saids[0].refno, c.said) << word << " cocoon " << c.cocoon;
            }
        }
    // The other ways of the loft.
    const std::pair<int, int> ways[] = {
        {DIR1, CHUTES_4}, {DIR7, CHUTES_8}, {DIR3, CHUTES_5}, {DIR9, CHUTES_7}};
    for (const auto& [dir, place] : ways) {
        at(CHUTES_6, dir);
        EXPECT_EQ(value[HERE], place) << dir;
    }
}

TEST_F(Chutes, TheSpearStaysInTheWebAndTheHoleIsHiddenUntilTheCocoonIsEmpty)
{
    // The throw and the take form one sequence: the throw leaves the spear in the loft in the
    // state SPEAR_AT_SPINNER, and that state is what the take then meets.
    put(SPEAR, CARRIED);
    put(SPINNER, CHUTES_6);
    at(CHUTES_6, THROW, SPEAR);
    EXPECT_EQ(said_refnos(), std::vector<int>{SPEAR_IN_THE_WEB});
    EXPECT_EQ(value[SPEAR], SPEAR_AT_SPINNER);
    EXPECT_EQ(location[SPEAR], CHUTES_6);
    at(CHUTES_6, TAKE, SPEAR);
    EXPECT_EQ(said_refnos(), std::vector<int>{SPINNER_OUT_OF_REACH});

    value[COCOON] = COCOON_WHOLE;
    at(CHUTES_6, LOOK, HOLE);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
    // The refusal is qualified by ARG2, the second word of the command, so it is the hole that is
    // reported missing.
    EXPECT_EQ(last_said().qualifier, ARG2);
    value[COCOON] = COCOON_EMPTY;
    at(CHUTES_6, LOOK, CRACK);
    EXPECT_EQ(said_refnos(), std::vector<int>{DARK_GIVES_NOTHING_BACK});
    at(CHUTES_6, LOOK, WEB);
    EXPECT_EQ(said_refnos(), std::vector<int>{LOFT_WEB});
    at(CHUTES_6, PUSH, WEB);
    EXPECT_EQ(said_refnos(), std::vector<int>{COCOON_TAKE_REPLY});
    // With the cocoon slit open the lure can be named, and taking it is answered by
    // SILK_NO_WRITING.
    value[COCOON] = COCOON_SLIT_OPEN;
    at(CHUTES_6, TAKE, SILK_LURE);
    EXPECT_EQ(said_refnos(), std::vector<int>{SILK_NO_WRITING});
}

// The hatch by the cave's state: what heaving it says, what the state
// becomes, and whether the way down opens.
TEST_F(Chutes, TheHatchCavesThreeStates)
{
    // timer is what CAPTOR_TIMER2 must hold afterwards. It is 7 before each heave, so -1 shows
    // that the heave reset it and 7 that it was left alone.
    struct Case {
        int before, after, timer;
    };
    // Heaving an open hatch keeps it open but still resets the timer. A jammed one changes neither
    // state nor timer.
    const Case cases[] = {
        {HATCH_CAVE_SHUT, HATCH_CAVE_OPEN, -1},
        {HATCH_CAVE_OPEN, HATCH_CAVE_OPEN, -1},
        {HATCH_CAVE_JAMMED, HATCH_CAVE_JAMMED, 7},
    };
    for (const Case& c : cases)
        for (const int verb : {LIFT, PUSH, PULL}) {
            value[HATCH_CAVE] = c.before;
            let(CAPTOR_TIMER2, 7);
            at(HATCH_CAVE, verb, SHINY);
            EXPECT_EQ(said_refnos(), std::vector<int>{HATCH_HEAVED}) << c.before;
            EXPECT_EQ(last_said().variant, c.before) << c.before; // said before the change
            EXPECT_EQ(value[HATCH_CAVE], c.after) << c.before;
            EXPECT_EQ(value[CAPTOR_TIMER2], c.timer) << c.before;
        }
    // Unless the hatch is open, neither going down nor looking at the hole is answered here, and
    // the turn stays open.
    for (const int state : {HATCH_CAVE_SHUT, HATCH_CAVE_JAMMED}) {
        value[HATCH_CAVE] = state;
        at(HATCH_CAVE, DIR10);
        EXPECT_FALSE(ended()) << state;
        at(HATCH_CAVE, LOOK, HOLE);
        EXPECT_FALSE(ended()) << state;
    }
    value[HATCH_CAVE] = HATCH_CAVE_OPEN;
    at(HATCH_CAVE, CLIMB, HOLE);
    EXPECT_EQ(value[HERE], SLUICES_9);
    at(HATCH_CAVE, LOOK, CRACK);
    EXPECT_EQ(said_refnos(), std::vector<int>{WAY_OUT_OF_THE_CAVE});
}

TEST_F(Chutes, TheTroughRoomSendsWhatIsDroppedToThePoolButAProtectedThing)
{
    put(LAMP, CARRIED);
    // The handler does not move the lamp or end the turn. It only fills in where a thing let go
    // will land and which text tells it, and leaves the rest to the verb. The text is stored as a
    // reference, hence the check on its type word.
    at(TROUGH_ROOM, DROP, LAMP);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], DROWNING_POOL);
    EXPECT_EQ(value[DROP_PLACE], DROWNING_POOL);
    EXPECT_EQ(value[DROP_TEXT], INTO_THE_FISSURE);
    EXPECT_EQ(typeword(DROP_TEXT), REF);
    EXPECT_EQ(value[LANDING_FORM], 1);

    bitmod(FLAG_SET, LAMP, PROTECTED);
    playing_at(TROUGH_ROOM);
    command(THROW, LAMP);
    // The landing variables get plain starting values by hand, after the command is set, so that
    // finding them unchanged shows the handler passed over the protected lamp.
    let_ref(THROW_PLACE, TROUGH_ROOM);
    let(THROW_TEXT, 0);
    let(LANDING_FORM, 0);
    run(call_handler(TROUGH_ROOM));
    EXPECT_EQ(value[THROW_PLACE], TROUGH_ROOM);
    EXPECT_EQ(value[THROW_TEXT], 0);
    EXPECT_EQ(value[LANDING_FORM], 0);

    // There is no way out.
    for (const int word : {OUT, DIR10, DIR9, STONE_STEPS}) {
        at(TROUGH_ROOM, word);
        EXPECT_EQ(value[HERE], TROUGH_ROOM) << word;
    }
}

TEST_F(Chutes, ThePitThrowsOnlyCarriedThingsAndOnlyWithoutTheMurklings)
{
    put(LAMP, CARRIED);
    put(BAND, CHUTES_12);
    at(CHUTES_12, THROW, LAMP);
    EXPECT_FALSE(ended());
    // With the band gone the same throw is carried out by the pit itself. The lamp is not put back
    // in hand, so this step also relies on the first throw having left it carried.
    put(BAND, LIMBO);
    at(CHUTES_12, THROW, LAMP);
    EXPECT_TRUE(ended());
    EXPECT_EQ(location[LAMP], DROWNING_POOL);
    at(CHUTES_12, CLIMB, STONE_STEPS);
    EXPECT_EQ(value[HERE], CHUTES_13);
    at(CHUTES_12, CLIMB, FISSURE);
    EXPECT_EQ(said_refnos(), std::vector<int>{ONLY_UP_THE_STAIR});
    // Every pass of the stair's gate shows the sphere.
    bitmod(FLAG_CLEAR, SPHERE, SEEN);
    // INVENTORY has nothing to do with the stair; any command that runs this handler will do to
    // set the flag.
    at(CHUTES_13, INVENTORY);
    EXPECT_TRUE(bitest(SPHERE, SEEN));
}

TEST_F(Chutes, TheCableIsClimbedByAnyOfItsWordsAndTheUpperHoleRemembers)
{
    for (const auto& [a, b] : {std::pair{GO, CABLE}, std::pair{CABLE, DIR9}, std::pair{CLIMB, DIR9}}) {
        at(CHAIN_HOLE, a, b);
        EXPECT_EQ(value[HERE], UPPER_CHAIN_HOLE) << a;
        EXPECT_EQ(value[UPPER_CHAIN_HOLE], UPPER_CHAIN_HOLE_LEFT);
    }
    // The climb leaves the upper hole in the state LEFT, and the first command given there turns
    // it into LAST_HERE, whatever the command is.
    at(UPPER_CHAIN_HOLE, INVENTORY);
    EXPECT_EQ(value[UPPER_CHAIN_HOLE], UPPER_CHAIN_HOLE_LAST_HERE);
    at(UPPER_CHAIN_HOLE, DROP, LAMP);
    EXPECT_EQ(value[DROP_PLACE], CHAIN_HOLE);
    EXPECT_EQ(value[LANDING_FORM], 1);
    at(UPPER_CHAIN_HOLE, PUSH, CABLE);
    EXPECT_EQ(last_said().variant, 3);
    // The handler replaces the word itself: STONE_STEPS becomes STAIRWAY in ARG1.
    at(CHAIN_HOLE, STONE_STEPS);
    EXPECT_EQ(value[ARG1], STAIRWAY);
}

} // namespace
