// The scenery that place groups share: for each procedure, the words it
// answers and with what, the words it only marks as scenery, and the words
// it leaves alone.
#include "harness.h"
#include "place_test.h"

namespace {

// What a procedure did with one command.
enum Outcome { SAYS, MARKED, MARKED_AND_REPLIED, LEFT_ALONE };

// One command at one place and what must come of it. The text, flags and qualifier are compared
// for SAYS alone, so rows with another outcome carry zeros there. Rows are filled by position, so
// a field added in the middle would shift the values in the tables below.
struct Row {
    const char* what;
    int place;
    int arg1;
    int arg2;   // NO_WORD for a one-word command
    Outcome outcome;
    int text;   // the text said (SAYS): the first one
    int flags;  // its say flags
    // Compared as it stands with the qualifier of the first text. ARG1 or ARG2 stands for the
    // argument that holds the word, not for the word: LOOK GORSE expects ARG2, GORSE LOOK expects
    // ARG1.
    int qualifier;
};

class SceneryTest : public GameTest {
protected:
    // The new game begins once per test, not once per row. What a row changes beyond the place,
    // the command and the scenery mark can still be there for the rows after it.
    void SetUp() override
    {
        GameTest::SetUp();
        new_game();
    }
    // Runs the procedure on each row and holds it to what the row says.
    template <class P>
    void check(const std::vector<Row>& rows, P procedure)
    {
        for (const Row& r : rows) {
            playing_at(r.place);
            command(r.arg1, r.arg2);
            // Without this, a mark left by the row before could pass for this row's own and fail a
            // SAYS or LEFT_ALONE row.
            bitmod(FLAG_CLEAR, QUESTION, SCENERY);
            run(procedure());
            const bool marked = bitest(QUESTION, SCENERY) != 0;
            switch (r.outcome) {
            case SAYS:
                // An ASSERT, because front() on an empty vector is undefined. On failure it leaves
                // check at once: the rest of this table goes unrun, but the test goes on to its
                // next check.
                ASSERT_FALSE(saids.empty()) << r.what;
                EXPECT_EQ(saids.front().refno, r.text) << r.what;
                EXPECT_EQ(saids.front().flags, r.flags) << r.what;
                EXPECT_EQ(saids.front().qualifier, r.qualifier) << r.what;
                // The turn must end whatever the row's flags are. LOOK ROAD at
                // MOOR_GATE_APPROACH_1 expects flags 0 and still an ended turn, so the flags alone
                // do not tell whether a turn ends.
                EXPECT_TRUE(ended()) << r.what;
                EXPECT_FALSE(marked) << r.what;
                break;
            case MARKED:
                EXPECT_TRUE(saids.empty()) << r.what;
                EXPECT_TRUE(marked) << r.what;
                EXPECT_FALSE(ended()) << r.what;
                break;
            case MARKED_AND_REPLIED:
                // The default reply answers it as scenery, and ends the turn.
                EXPECT_TRUE(marked) << r.what;
                EXPECT_TRUE(ended()) << r.what;
                break;
            case LEFT_ALONE:
                EXPECT_TRUE(saids.empty()) << r.what;
                EXPECT_FALSE(marked) << r.what;
                EXPECT_FALSE(ended()) << r.what;
                break;
            }
        }
    }
};

// The check compares flags for equality, and these values overlap: 72 is 64 + 8 and 76 is 64 + 8 +
// 4. A row with E therefore fails on a text said with K, though both contain 64.
constexpr int E = SAY_END_TURN;   // 64
constexpr int K = SAY_END_KEEP;   // 72
constexpr int N = SAY_END_NAMING; // 76

} // namespace

// For p80 the place and the verb decide as much as the word. DEPOSIT_PLACE alone is left alone at
// START_PLACE but gets the view from afar at CAIRN_PLACE. With a verb of going it is again left
// alone at START_PLACE, and answered NOT_HERE at CAIRN_PLACE.
TEST_F(SceneryTest, TheWaymeetAndItsNeighbours)
{
    // KICK HAZE expects the qualifier MIST, so the haze counts as mist, while KICK WALLS keeps
    // WALLS. The sky row expects the same text, flags and qualifier that p476 gives for DIR9 in
    // the next test.
    check({
              {"gorse names the word", START_PLACE, LOOK, GORSE, SAYS, GORSE_EVERYWHERE, N, ARG2},
              {"gorse first", START_PLACE, GORSE, LOOK, SAYS, GORSE_EVERYWHERE, N, ARG1},
              {"the Wardhouse alone at the Waymeet", START_PLACE, DEPOSIT_PLACE, NO_WORD, LEFT_ALONE, 0, 0, 0},
              {"the Wardhouse alone elsewhere", CAIRN_PLACE, DEPOSIT_PLACE, NO_WORD, SAYS, WARDHOUSE_FROM_AFAR, N,
               ARG1},
              {"looking at the Wardhouse", START_PLACE, LOOK, DEPOSIT_PLACE, SAYS, WARDHOUSE_LOOKED_AT, E, 0},
              {"going into it at the Waymeet", START_PLACE, GO, DEPOSIT_PLACE, LEFT_ALONE, 0, 0, 0},
              {"going into it elsewhere", CAIRN_PLACE, ENTER, DEPOSIT_PLACE, SAYS, NOT_HERE, N, DOOR},
              {"the road alone", START_PLACE, ROAD, NO_WORD, SAYS, ROAD_GOES_ON, E, 0},
              {"the mist alone", START_PLACE, MIST, NO_WORD, SAYS, MIST_SLIPS_AWAY, N, MIST},
              {"kicking the walls", START_PLACE, KICK, WALLS, SAYS, KICK_THE_SCENERY, K, WALLS},
              {"kicking the haze", START_PLACE, KICK, HAZE, SAYS, KICK_THE_SCENERY, N, MIST},
              {"breaking the air", START_PLACE, BREAK, AIR, SAYS, SCENERY_VIOLENCE, E, 0},
              {"the moor", START_PLACE, LOOK, MOOR, SAYS, MOOR_LOOKED_AT, K, 2},
              {"the moor otherwise", START_PLACE, TAKE, MOOR, MARKED, 0, 0, 0},
              {"climbing the walls", START_PLACE, CLIMB, WALLS, SAYS, NO_GOOD, E, 0},
              {"the sky, from the start area's words", START_PLACE, LOOK, SKY, SAYS, SKY_AND_GROUND, K, 0},
              {"nothing of these", START_PLACE, TAKE, LAMP, LEFT_ALONE, 0, 0, 0},
          },
          p80);
}

// In p476 the verb can count for more than the thing: TAKE LAMP is left alone, but CLIMB LAMP is
// marked. STAB depends on its object: the mist is left alone, the track gets NO_GOOD.
TEST_F(SceneryTest, TheStartArea)
{
    // One text can serve two cases, told apart by the qualifier. SKY_AND_GROUND takes 0 for DIR9
    // and 1 for FLOOR; NOTHING_TO_CLIMB takes 1 at HEATH_GATE and 0 at WHINMOOR_1.
    check({
              {"gorse", HEATH_GATE, TAKE, GORSE, SAYS, GORSE_EVERYWHERE, N, ARG2},
              {"the bog", HEATH_GATE, LOOK, BOG, SAYS, BOG_BESIDE_ROAD, E, 0},
              {"looking round", HEATH_GATE, LOOK, AROUND, SAYS, MIST_ALL_AROUND, E, 0},
              {"the sky", HEATH_GATE, LOOK, DIR9, SAYS, SKY_AND_GROUND, K, 0},
              {"the ground", HEATH_GATE, LOOK, FLOOR, SAYS, SKY_AND_GROUND, K, 1},
              {"climbing at the Heath Gate", HEATH_GATE, CLIMB, NO_WORD, SAYS, NOTHING_TO_CLIMB, K, 1},
              {"climbing on the moor", WHINMOOR_1, CLIMB, NO_WORD, SAYS, NOTHING_TO_CLIMB, K, 0},
              {"climbing the sun", HEATH_GATE, CLIMB, SUN, SAYS, OUT_OF_ALL_REACH, E, 0},
              {"climbing anything else", HEATH_GATE, CLIMB, LAMP, MARKED, 0, 0, 0},
              {"cutting the mist is the verb's", HEATH_GATE, STAB, MIST, LEFT_ALONE, 0, 0, 0},
              {"cutting the track", HEATH_GATE, STAB, TRACK, SAYS, NO_GOOD, E, 0},
              {"the track otherwise", HEATH_GATE, TAKE, TRACK, MARKED, 0, 0, 0},
              {"nothing of these", HEATH_GATE, TAKE, LAMP, LEFT_ALONE, 0, 0, 0},
          },
          p476);
}

TEST_F(SceneryTest, TheSluiceHeadAndTheWayToTheMoorGate)
{
    // The form of the command gives the road three outcomes in p475: LOOK ROAD has its own text,
    // ROAD alone gets the same ROAD_GOES_ON as in p80, and TAKE ROAD gets only the mark.
    check({
              {"the road", SLUICE_HEAD, LOOK, ROAD, SAYS, ROAD_FROM_THE_SLUICE, E, 0},
              {"back to the Waymeet", SLUICE_HEAD, LOOK, START_PLACE, SAYS, SLUICE_HEAD_VIEW, K, 0},
              {"the ground", SLUICE_HEAD, LOOK, DIR10, SAYS, SLUICE_HEAD_VIEW, K, 1},
              {"the mist becomes the heath", SLUICE_HEAD, LOOK, MIST, SAYS, HEATH_ALL_ROUND, N, ARG2},
              {"the road alone", SLUICE_HEAD, ROAD, NO_WORD, SAYS, ROAD_GOES_ON, E, 0},
              {"the road otherwise", SLUICE_HEAD, TAKE, ROAD, MARKED, 0, 0, 0},
              {"climbing the heath", SLUICE_HEAD, CLIMB, HEATH, SAYS, HEATH_TOO_LOW, K, 0},
              {"the track", SLUICE_HEAD, TAKE, TRACK, MARKED, 0, 0, 0},
          },
          p475);
    // WAY_BACK_SEEN carries 0 for the hollow way and 1 for the sluice head. From LOST_HUB the look
    // at HOLLOW_WAY passes without even a mark, although p474 still answers a climb there and
    // marks the heath.
    check({
              {"the road", MOOR_GATE_APPROACH_1, LOOK, ROAD, SAYS, ROAD_TO_THE_MOOR_GATE, 0, 0},
              {"the sky", MOOR_GATE_APPROACH_1, LOOK, SKY, SAYS, SKY_OVER_THE_GATE, K, 0},
              {"the hollow way", MOOR_GATE_APPROACH_1, LOOK, HOLLOW_WAY, SAYS, WAY_BACK_SEEN, K, 0},
              {"the sluice head", MOOR_GATE_APPROACH_2, LOOK, SLUICE_HEAD, SAYS, WAY_BACK_SEEN, K, 1},
              {"nothing seen from the fog", LOST_HUB, LOOK, HOLLOW_WAY, LEFT_ALONE, 0, 0, 0},
              {"climbing", LOST_HUB, CLIMB, NO_WORD, SAYS, HEATH_TOO_LOW, K, 0},
              {"the heath", LOST_HUB, TAKE, HEATH, MARKED, 0, 0, 0},
          },
          p474);
}

TEST_F(SceneryTest, TheCrossingTheFlowersAndTheWarrens)
{
    // MIST alone expects ARG1 here, where p80 expects the fixed word MIST: p479 quotes what was
    // typed, so HAZE alone is named as haze. MARKS is left alone without a verb and marked with
    // one.
    check({
              {"the crossing seen from it", CROSSING, LOOK, CROSSING, SAYS, CROSSING_LOOKED_AT, K, 0},
              {"the crossing seen from the bank", BROOK_BANK, LOOK, CROSSING, SAYS, CROSSING_LOOKED_AT, K, 1},
              {"the marks alone go on", CROSSING, MARKS, NO_WORD, LEFT_ALONE, 0, 0, 0},
              {"the marks with a verb", CROSSING, TAKE, MARKS, MARKED, 0, 0, 0},
              {"the haze", CROSSING, TAKE, HAZE, SAYS, MIST_SLIPS_AWAY, N, ARG2},
              {"the mist alone names the word typed", CROSSING, MIST, NO_WORD, SAYS, MIST_SLIPS_AWAY, N, ARG1},
              {"the haze alone by the brook", BROOK_BANK, HAZE, NO_WORD, SAYS, MIST_SLIPS_AWAY, N, ARG1},
          },
          p479);
    // KICK ends the turn here with the default reply, where p479 leaves a bare mark for TAKE
    // MARKS. SMELL must pass without a mark or a text, so that the verb can answer it.
    check({
              {"looking", START_PLACE, LOOK, FLOWERS, SAYS, FLOWERS_OF_THE_MOOR, E, 0},
              {"smelling is the verb's", START_PLACE, SMELL, FLOWERS, LEFT_ALONE, 0, 0, 0},
              {"anything else", START_PLACE, KICK, FLOWERS, MARKED_AND_REPLIED, 0, 0, 0},
          },
          p396);
    // The place chooses the text for a way looked along: it peters out from BURROW_MOUTH and
    // WARRENS_3 and winds on from WARRENS. TUMBLE alone is left alone at the mouth and gets
    // ALREADY_THERE inside.
    check({
              {"the tumble alone at the mouth", BURROW_MOUTH, TUMBLE, NO_WORD, LEFT_ALONE, 0, 0, 0},
              {"the tumble alone inside", WARRENS, TUMBLE, NO_WORD, SAYS, ALREADY_THERE, E, 0},
              {"the roof", WARRENS, LOOK, DIR9, SAYS, ROOF_OVERHEAD, K, LIGHT_BRIDGE},
              {"the warrens from among them", WARRENS_20, LOOK, WARRENS, SAYS, WARRENS_ALIKE, E, 0},
              {"onward from the mouth names the word typed", BURROW_MOUTH, LOOK, ONWARD, SAYS, WAY_PETERS_OUT, N, ARG2},
              {"the passage inside names the word typed", WARRENS, LOOK, PASSAGE, SAYS, WAY_WINDS_ON, N, ARG2},
              {"along at a dead end", WARRENS_3, LOOK, ALONG, SAYS, WAY_PETERS_OUT, N, ARG2},
              {"hitting the mouth", WARRENS, HIT, BURROW_MOUTH, SAYS, ATTACK_HURTS_YOU, N, BURROW_MOUTH},
              {"the passage with a verb", WARRENS, TAKE, PASSAGE, MARKED_AND_REPLIED, 0, 0, 0},
              {"nothing of these", WARRENS, TAKE, LAMP, LEFT_ALONE, 0, 0, 0},
          },
          p448);
}

TEST_F(SceneryTest, ThePumpRoomsTheShoreAndTheRing)
{
    // WHIN is answered under another word: its qualifier is GORSE, not ARG2. HOLLOW_WAY_BELOW
    // tells seen from unseen by its qualifier, 1 from SLUICES_6 and 0 from PUMP_ROOM.
    check({
              {"looking at the pump room walks into it", SLUICES_3, LOOK, PUMP_ROOM, LEFT_ALONE, 0, 0, 0},
              {"the pump room alone", SLUICES_3, PUMP_ROOM, NO_WORD, SAYS, ALREADY_THERE, E, 0},
              {"the hollow way seen", SLUICES_6, LOOK, HOLLOW_WAY, SAYS, HOLLOW_WAY_BELOW, K, 1},
              {"the hollow way unseen", PUMP_ROOM, LOOK, HOLLOW_WAY, SAYS, HOLLOW_WAY_BELOW, K, 0},
              {"the gorse", PUMP_ROOM, LOOK, WHIN, SAYS, GORSE_EVERYWHERE, K, GORSE},
              {"the bracken taken", PUMP_ROOM, TAKE, BRACKEN, SAYS, BRACKEN_ROTTEN, E, 0},
              {"the skylark", PUMP_ROOM, TAKE, SKYLARK, MARKED, 0, 0, 0},
          },
          p362);
    // LEFT_ALONE in the table shows only that nothing was said, marked or ended. Run again by
    // hand, the same command must also leave STATUS at 1, the value the Side Galleries' tests
    // expect of a look treated as a lone LOOK.
    playing_at(SLUICES_3);
    command(LOOK, PUMP_ROOM);
    run(p362());
    EXPECT_EQ(value[STATUS], 1);

    check({
              {"into the lake", ROUNDSHORE, ENTER, LAKE, SAYS, NO_SWIMMING, K, 0},
              {"no container to drink from", HENGE, DRINK, NO_WORD, SAYS, NO_WATER_TO_REACH, E, 0},
              {"the summit from the strand", MERE_SHORE_2, LOOK, SUMMIT, SAYS, SUMMIT_FROM_THE_SHORE, K, SUMMIT},
              {"the chamber from the strand", MERE_SHORE_4, LOOK, CHAMBER, SAYS, OUT_OF_REACH, N, ARG2},
              {"the chamber alone names the word typed", MERE_SHORE_4, CHAMBER, NO_WORD, SAYS, OUT_OF_REACH, N, ARG1},
              {"the sand alone", ROUNDSHORE, SAND, NO_WORD, SAYS, WHAT_ABOUT_IT, K, SAND},
              {"the beach with a verb", ROUNDSHORE, TAKE, BEACH, MARKED, 0, 0, 0},
              {"the sand at the ring", HENGE, TAKE, SAND, LEFT_ALONE, 0, 0, 0},
          },
          p50);
    // Looking round the shore describes it as a lone LOOK would, and the
    // turn ends whatever was said.
    playing_at(ROUNDSHORE);
    command(LOOK, ROUNDSHORE);
    run(p50());
    EXPECT_EQ(value[STATUS], 1);
    // p362 differs here: its look at the pump room leaves the same STATUS, but the turn must stay
    // open.
    EXPECT_TRUE(ended());
}

TEST_F(SceneryTest, TheHeightsAndTheStonefold)
{
    // The number handed to p22 selects the kind of place and with it the words answered: kind 0
    // has a text for the walls but passes over the glow.
    check({
              {"the brink", CLIFF_STEP_1, LOOK, BRINK_OF_THE_STEPS, SAYS, BRINK_FROM_BELOW, E, 0},
              {"kind 0 walls", CLIFF_STEP_1, LOOK, WALLS, SAYS, CLIFF_FACE, E, 0},
              {"kind 0 leaves the glow", CLIFF_STEP_1, LOOK, GLOW, LEFT_ALONE, 0, 0, 0},
          },
          [] { return p22(num(0)); });
    check({
              {"kind 2 ropes", ROPEWALK_1, LOOK, ROPES, SAYS, ROPES_AND_PEGS, E, 0},
              {"kind 2 down", ROPEWALK_1, LOOK, DIR10, SAYS, NOTHING_BELOW_THE_ROPES, E, 0},
              {"unanswered words are not marked", ROPEWALK_1, LOOK, SKY, LEFT_ALONE, 0, 0, 0},
          },
          [] { return p22(num(2)); });
    // The kind matters to p20 as well: GLOW is refused in kind 1 and left alone in kind 3 below.
    check({
              {"kind 1 refuses the glow", CLIFF_STEP_2, TAKE, GLOW, SAYS, CANT_DO_THAT, E, 0},
              {"the brink is refused in every kind", CLIFF_STEP_2, TAKE, BRINK_OF_THE_STEPS, SAYS, CANT_DO_THAT, E, 0},
          },
          [] { return p20(num(1)); });
    check({{"kind 3 leaves the glow", CLIFF_STEP_2, TAKE, GLOW, LEFT_ALONE, 0, 0, 0}}, [] { return p20(num(3)); });
    check({{"grass at a gallery", MASK_GALLERY, LOOK, GRASS, SAYS, GALLERY_GRASS, E, 0}},
          [] { return p679(num(3)); });
    check({{"grass in the village", GHOST_CELL, LOOK, GRASS, SAYS, VILLAGE_GRASS, K, GRASS},
           {"eating the heather", GHOST_CELL, EAT, HEATHER, SAYS, NOT_A_GRAZER, E, 0},
           {"kicking the grass", GHOST_CELL, KICK, GRASS, MARKED_AND_REPLIED, 0, 0, 0},
           {"nothing of these", GHOST_CELL, KICK, LAMP, LEFT_ALONE, 0, 0, 0}},
          [] { return p679(num(4)); });
}

TEST_F(SceneryTest, WritingTheLadderTheSluiceTheBrewAndTheDunes)
{
    // The reply to READ comes from the arguments: the text and the 7 handed to p297 return as that
    // row's text and qualifier. The refusal to TAKE is p297's own and names the word in ARG2.
    check({{"reading the notice", START_PLACE, READ, NOTICE_BOARD, SAYS, MIST_SLIPS_AWAY, K, 7},
           {"taking it", START_PLACE, TAKE, NOTICE_BOARD, SAYS, WRITING_STAYS_PUT, N, ARG2},
           {"anything else", START_PLACE, EAT, SCRIPT, MARKED_AND_REPLIED, 0, 0, 0},
           {"nothing of these", START_PLACE, KICK, LAMP, LEFT_ALONE, 0, 0, 0}},
          [] { return p297(ref(MIST_SLIPS_AWAY), num(7)); });
    // OUT LADDER is answered, but LOOK OUT is left alone. LADDER_WONT names ARG1, so it quotes the
    // verb typed, OPEN, and not the ladder.
    check({{"out by the ladder", START_PLACE, OUT, LADDER, SAYS, LADDER_IS_THE_WAY, E, 0},
           {"looking out", START_PLACE, LOOK, OUT, LEFT_ALONE, 0, 0, 0},
           {"opening the ladder", START_PLACE, OPEN, LADDER, SAYS, LADDER_WONT, N, ARG1},
           {"the ladder otherwise", START_PLACE, TAKE, LADDER, MARKED_AND_REPLIED, 0, 0, 0}},
          p298);
    check({{"the walls", SLUICE_HEAD, LOOK, WALLS, SAYS, SLUICE_WALLS, K, 0},
           {"anything else", SLUICE_HEAD, TAKE, WALLS, SAYS, CANT_DO_THAT, E, 0}},
          p898);
    check({{"the stream", START_PLACE, LOOK, STREAM, SAYS, BREW_STREAM, K, STREAM},
           {"swimming", START_PLACE, SWIM, STREAM, SAYS, BREW_TOO_THICK, E, 0},
           {"nothing else", START_PLACE, TAKE, STREAM, LEFT_ALONE, 0, 0, 0}},
          p814);
    // p138 marks even TAKE LAMP as scenery, a command that p80, p476 and p448 leave alone.
    check({{"climbing up", DRIFT_BORDER_4, CLIMB, DIR9, SAYS, DUNES_SLIDE_AWAY, E, 0},
           {"anything else is scenery", DRIFT_BORDER_4, TAKE, LAMP, MARKED, 0, 0, 0}},
          p138);
}

// A way looked along, wherever a place's handler answers it, quotes the word
// the walker typed (the onward words, or a crack or a way).
TEST_F(PlaceTest, AWayLookedAlongQuotesTheWordTyped)
{
    // These rows go through the places' own handlers, not through a shared procedure called by
    // hand. The way typed follows LOOK, hence ARG2 throughout.
    expect_looks({
        {TOAD_HALL, PASSAGE, WAY_WINDS_ON, ARG2},
        {MOON_CAVE, ALONG, WAY_WINDS_ON, ARG2},
        {SLUICES_12, CRACK, WAY_WINDS_ON, ARG2},
        {BEACON_HEAD, ONWARD, WAY_PETERS_OUT, ARG2},
        {MERE_BRANCH, ALONG, WAY_WINDS_ON, ARG2},
        {WARRENS_END, PASSAGE, WAY_PETERS_OUT, ARG2},
    });
}
