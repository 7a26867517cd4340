// The Deep Passages by what they say and where they put the walker: the
// crossing from the Ledge, the Wisp Cave's tries and their draws, the stone
// warden over its four places, the word between the pillared hall and the
// Cliff Ledge, the falls from the ledge, the span into the galleries.
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

class DeepPassages : public PlaceTest {
protected:
    // Draws made since the command, as (n) of each.
    std::vector<int> draw_sizes() const
    {
        std::vector<int> out;
        for (const Draw& d : draws)
            out.push_back(d.n);
        return out;
    }
};

TEST_F(DeepPassages, TheLedgeCrossingByTheGulfRingAndTablet)
{
    struct Case {
        int gulf;
        bool ring, tablet;
        std::vector<int> said;
        int here;
        int gulf_after;
    };
    const Case cases[] = {
        {GULF_UNBRIDGED, true, false, {GULF_UNSPANNED}, LEDGE, GULF_UNBRIDGED},
        {GULF_BRIDGED, false, false, {BRIDGE_FAILS_YOU}, LIMBO, GULF_BRIDGED},
        {GULF_BRIDGED, true, true, {TABLET_BREAKS_THE_BRIDGE}, LIMBO, GULF_UNBRIDGED},
        {GULF_BRIDGED, true, false, {}, RIVER_STAIR, GULF_BRIDGED},
    };
    for (const Case& c : cases) {
        new_game();
        value[GULF] = c.gulf;
        put(WARDING_RING, c.ring ? CARRIED : LIMBO);
        put(JADE_TABLET, c.tablet ? CARRIED : LIMBO);
        at(LEDGE, DIR5);
        EXPECT_TRUE(ended());
        const std::vector<int> said = said_refnos();
        ASSERT_FALSE(said.size() < c.said.size()) << c.gulf;
        EXPECT_TRUE(std::equal(c.said.begin(), c.said.end(), said.begin())) << c.gulf;
        // A death leaves the walker wherever p154 puts them, off the ledge.
        if (c.here == LIMBO) {
            EXPECT_NE(value[HERE], LEDGE);
        } else {
            EXPECT_EQ(value[HERE], c.here);
        }
        EXPECT_EQ(value[GULF], c.gulf_after);
    }
    // The gulf itself, named, is only for thinking about, even with GO.
    at(LEDGE, GO, GULF);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(QUESTION, SCENERY_ALT));
    at(LEDGE, THINK, GULF);
    EXPECT_EQ(said_refnos(), std::vector<int>{GULF_THOUGHT});
    // What is thrown is lost in the gulf.
    at(LEDGE, THROW, LAMP);
    EXPECT_EQ(value[THROW_PLACE], LIMBO);
    EXPECT_EQ(value[THROW_TEXT], LOST_TO_THE_DEEP);
}

TEST_F(DeepPassages, TheJunctionsThreeWaysWaitForTheArch)
{
    for (const int dir : {DIR8, DIR1, DIR2}) {
        value[RUNE_ARCH] = RUNE_ARCH_SEALED;
        at(JUNCTION_OF_WAYS, dir);
        EXPECT_FALSE(ended()) << dir;
        EXPECT_EQ(value[HERE], JUNCTION_OF_WAYS);
    }
    value[RUNE_ARCH] = RUNE_ARCH_OPEN;
    const std::pair<int, int> ways[] = {
        {DIR8, DEEP_PASSAGE_3}, {DIR1, WARDENS_HALL}, {DIR2, DEEP_PASSAGE_43}, {DIR5, LEDGE}};
    for (const auto& [dir, place] : ways) {
        at(JUNCTION_OF_WAYS, dir);
        EXPECT_EQ(value[HERE], place) << dir;
    }
    at(JUNCTION_OF_WAYS, CLIMB, WALLS);
    EXPECT_EQ(said_refnos(), std::vector<int>{JUNCTION_WALLS});
}

TEST_F(DeepPassages, AFailedTryAtTheWispCaveDrawsTheDarkAndTheWispAgain)
{
    value[WISP] = 3; // the way on is DIR3
    put(LAMP, LIMBO);
    put(SPEAR, WISP_CAVE);
    lit_at(WISP_CAVE, true, DIR1);
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[HERE], WISP_CAVE);
    EXPECT_EQ(draw_sizes(), (std::vector<int>{8, 8}));
    EXPECT_EQ(location[SPEAR], HOLDING_PLACE);
    // The cave by its new state, then the wisp by its own.
    ASSERT_EQ(said_refnos().size(), 2u);
    EXPECT_EQ(saids[0].flags, SAY_VARIABLE);
    EXPECT_EQ(saids[0].refno, HERE);
    EXPECT_EQ(saids[1].refno, WISP);
    EXPECT_GE(value[WISP], 1);
    EXPECT_LE(value[WISP], 8);

    // LOOK is a try too; with light of the walker's own there is no wisp:
    // one draw, and the cave alone is described.
    put(LAMP, CARRIED);
    value[LAMP] = 1;
    lit_at(WISP_CAVE, true, LOOK);
    EXPECT_EQ(draw_sizes(), std::vector<int>{8});
    EXPECT_EQ(value[WISP], 0);
    EXPECT_EQ(said_refnos(), std::vector<int>{HERE});
    // and no compass word leads on.
    for (int dir = DIR1; dir <= DIR8; ++dir) {
        lit_at(WISP_CAVE, true, dir);
        EXPECT_EQ(value[HERE], WISP_CAVE) << dir;
        EXPECT_EQ(value[WISP], 0);
    }
}

TEST_F(DeepPassages, TheWispsWayLeadsOnAloneOrAfterGo)
{
    for (const bool with_go : {false, true}) {
        new_game();
        put(LAMP, LIMBO);
        value[WISP] = 5; // the way on is DIR5, word 744 + 5
        ASSERT_EQ(NO_DIRECTION + value[WISP], DIR5);
        put(SPEAR, HOLDING_PLACE);      // left on an earlier try
        put(JADE_TABLET, WISP_CAVE);    // lying here now
        rseed = seed_giving({{4, 2}});
        if (with_go)
            lit_at(WISP_CAVE, true, GO, DIR5);
        else
            lit_at(WISP_CAVE, true, DIR5);
        EXPECT_EQ(value[HERE], DEEP_PASSAGE_5) << with_go;
        EXPECT_EQ(draw_sizes(), std::vector<int>{4});
        EXPECT_EQ(value[WEATHER_CAVE], 2);
        EXPECT_EQ(value[THUNDERSTONE_CAVE], 2);
        EXPECT_TRUE(bitest(THUNDERSTONE_CAVE, LIT));
        EXPECT_EQ(location[SPEAR], DEEP_PASSAGE_5);
        EXPECT_EQ(location[JADE_TABLET], DEEP_PASSAGE_5);
    }
    // A calm draw leaves the Thunderstone Cave dark.
    value[WISP] = 1;
    rseed = seed_giving({{4, 0}});
    lit_at(WISP_CAVE, true, DIR1);
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_5);
    EXPECT_FALSE(bitest(THUNDERSTONE_CAVE, LIT));
}

TEST_F(DeepPassages, TheWayInDrawsTheCaveButGoOnDoesNot)
{
    put(LAMP, LIMBO);
    lit_at(DEEP_PASSAGE_3, false, DIR1);
    EXPECT_EQ(value[HERE], WISP_CAVE);
    EXPECT_EQ(draw_sizes(), (std::vector<int>{8, 8}));
    lit_at(DEEP_PASSAGE_3, false, GO, ON);
    EXPECT_EQ(value[HERE], WISP_CAVE);
    EXPECT_EQ(draw_count(), 0);
    // From the Tally Chamber every compass way leads back, with fresh draws:
    // the chamber's own light leaves no wisp on its command's draw, and the
    // way back draws the dark and the wisp again.
    lit_at(DEEP_PASSAGE_5, false, DIR7);
    EXPECT_EQ(value[HERE], WISP_CAVE);
    EXPECT_TRUE(ended());
    EXPECT_EQ(draw_sizes(), (std::vector<int>{8, 8, 8}));
    EXPECT_TRUE(saids.empty());
}

// The warden, one state machine: per place and command, its state before and
// after, and what is said.
TEST_F(DeepPassages, TheWardenOverItsFourPlaces)
{
    struct Case {
        int place, arg1, arg2, before, after;
        std::vector<int> said;
    };
    const Case cases[] = {
        // The junction lets it settle, on any command.
        {JUNCTION_OF_WAYS, INVENTORY, NO_WORD, WARDEN_WATCHING, WARDEN_ASLEEP, {}},
        {JUNCTION_OF_WAYS, INVENTORY, NO_WORD, WARDEN_BACK_TURNED, WARDEN_FROZEN, {}},
        {JUNCTION_OF_WAYS, INVENTORY, NO_WORD, WARDEN_ASLEEP, WARDEN_ASLEEP, {}},
        {JUNCTION_OF_WAYS, INVENTORY, NO_WORD, WARDEN_FROZEN, WARDEN_FROZEN, {}},
        // North past it wakes it.
        {WARDENS_HALL, DIR1, NO_WORD, WARDEN_ASLEEP, WARDEN_WATCHING, {WARDEN_WAKES}},
        {WARDENS_HALL, DIR1, NO_WORD, WARDEN_FROZEN, WARDEN_BACK_TURNED, {}},
        {WARDENS_HALL, DIR1, NO_WORD, WARDEN_BACK_TURNED, WARDEN_BACK_TURNED, {}},
        {WARDENS_HALL, DIR5, NO_WORD, WARDEN_WATCHING, WARDEN_WATCHING, {}},
        // South from behind it: held or turned, it lets the walker by.
        {DEEP_PASSAGE_14, DIR5, NO_WORD, WARDEN_BACK_TURNED, WARDEN_FROZEN, {}},
        {DEEP_PASSAGE_14, DIR5, NO_WORD, WARDEN_FROZEN, WARDEN_FROZEN, {}},
        {DEEP_PASSAGE_14, DIR1, NO_WORD, WARDEN_WATCHING, WARDEN_WATCHING, {}},
        // Every command at the head of the steps but a look wakes it.
        {DEEP_PASSAGE_15, INVENTORY, NO_WORD, WARDEN_ASLEEP, WARDEN_WATCHING, {}},
        {DEEP_PASSAGE_15, INVENTORY, NO_WORD, WARDEN_FROZEN, WARDEN_BACK_TURNED, {}},
        {DEEP_PASSAGE_15, INVENTORY, NO_WORD, WARDEN_WATCHING, WARDEN_WATCHING, {}},
        {DEEP_PASSAGE_15, LOOK, STONE_STEPS, WARDEN_ASLEEP, WARDEN_ASLEEP, {STONE_STEPS_LOOK}},
    };
    for (const Case& c : cases) {
        value[WARDEN] = c.before;
        at(c.place, c.arg1, c.arg2);
        EXPECT_EQ(value[WARDEN], c.after) << where(c.place, c.arg1) << " from " << c.before;
        EXPECT_EQ(said_refnos(), c.said) << where(c.place, c.arg1) << " from " << c.before;
    }
}

TEST_F(DeepPassages, SouthPastTheWakingWardenNeedsLightAndTheHungMirror)
{
    // With light and the mirror hung face out: held for good.
    value[WARDEN] = WARDEN_WATCHING;
    put(MIRROR, CARRIED);
    value[MIRROR] = MIRROR_HUNG;
    bitmod(FLAG_SET, DEEP_PASSAGE_14, HINTABLE);
    lit_at(DEEP_PASSAGE_14, true, DIR5);
    EXPECT_EQ(said_refnos(), std::vector<int>{WARDEN_SEES_ITSELF});
    EXPECT_EQ(value[WARDEN], WARDEN_FROZEN);
    EXPECT_EQ(value[HERE], WARDENS_HALL);
    EXPECT_FALSE(bitest(DEEP_PASSAGE_14, HINTABLE));

    // A mirror carried but not hung does not stop it.
    new_game();
    value[WARDEN] = WARDEN_WATCHING;
    put(MIRROR, CARRIED);
    lit_at(DEEP_PASSAGE_14, true, DIR5);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, WARDEN_STRIKES);
    EXPECT_TRUE(ended());
    EXPECT_EQ(value[WARDEN], WARDEN_ASLEEP);

    // In the dark the fall comes first, mirror or not.
    new_game();
    value[WARDEN] = WARDEN_WATCHING;
    put(MIRROR, CARRIED);
    value[MIRROR] = MIRROR_HUNG;
    lit_at(DEEP_PASSAGE_14, false, DIR5);
    ASSERT_FALSE(saids.empty());
    EXPECT_EQ(saids[0].refno, FELL_IN_THE_DARK);
    EXPECT_FALSE(said(WARDEN_SEES_ITSELF));
    EXPECT_NE(value[WARDEN], WARDEN_FROZEN);
}

TEST_F(DeepPassages, ThePassageWordsLeadAwayFromWhereTheWalkerCame)
{
    struct Case {
        int place, there, to;
    };
    const Case cases[] = {
        {WARDENS_HALL, DEEP_PASSAGE_14, JUNCTION_OF_WAYS},
        {WARDENS_HALL, JUNCTION_OF_WAYS, DEEP_PASSAGE_14},
        {DEEP_PASSAGE_14, DEEP_PASSAGE_15, DEEP_PASSAGE_15},
        {DEEP_PASSAGE_14, WARDENS_HALL, WARDENS_HALL},
    };
    for (const Case& c : cases) {
        new_game();
        value[WARDEN] = WARDEN_FROZEN;
        playing_at(c.place);
        let_ref(THERE, c.there);
        command(GO, ONWARD);
        run(call_handler(c.place));
        EXPECT_EQ(value[HERE], c.to) << c.place << " from " << c.there;
    }
    // BACK behind the warden is south only when come from its hall.
    value[WARDEN] = WARDEN_FROZEN;
    playing_at(DEEP_PASSAGE_14);
    let_ref(THERE, WARDENS_HALL);
    command(BACK);
    run(call_handler(DEEP_PASSAGE_14));
    EXPECT_EQ(value[HERE], WARDENS_HALL);
    at(DEEP_PASSAGE_14, BACK);
    EXPECT_EQ(value[ARG1], BACK);
    EXPECT_FALSE(ended());
}

TEST_F(DeepPassages, TheRunedDoorIsTheUnderVaultsOnlyWay)
{
    value[RUNED_DOOR] = 0;
    at(UNDER_VAULT, ENTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{RUNED_DOOR_SHUT});
    at(UNDER_VAULT, DIR5);
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_15);
    value[RUNED_DOOR] = RUNED_DOOR_OPEN;
    at(UNDER_VAULT, ENTER, DOOR);
    EXPECT_EQ(value[HERE], RETURN_CELL);
    EXPECT_EQ(value[RETURN_PLACE], UNDER_VAULT);
    EXPECT_EQ(typeword(RETURN_PLACE), REF);
    at(UNDER_VAULT, OUT);
    EXPECT_EQ(said_refnos(), std::vector<int>{VAULT_WAY_BACK_SHUT});
}

// The word of the pillared hall and the Cliff Ledge.
TEST_F(DeepPassages, TheWordBetweenThePillaredHallAndTheCliffLedge)
{
    struct Case {
        int place, arg1, arg2;
        bool misused;
        int to; // 0: nothing done here
    };
    const Case cases[] = {
        {DEEP_PASSAGE_19, MURROWEN, NO_WORD, false, CLIFF_LEDGE},
        {DEEP_PASSAGE_19, SAY, MURROWEN, false, CLIFF_LEDGE},
        {DEEP_PASSAGE_19, ULBARS_SQUEEZE, NO_WORD, false, CLIFF_LEDGE},
        {DEEP_PASSAGE_19, GO, MURROWEN, false, 0},
        {DEEP_PASSAGE_19, MURROWEN, NO_WORD, true, DEEP_PASSAGE_19},
        {CLIFF_LEDGE, MURROWEN, NO_WORD, false, DEEP_PASSAGE_19},
        {CLIFF_LEDGE, SAY, MURROWEN, false, DEEP_PASSAGE_19},
        {CLIFF_LEDGE, GO, ULBARS_SQUEEZE, false, DEEP_PASSAGE_19},
        {CLIFF_LEDGE, MURROWEN, NO_WORD, true, DEEP_PASSAGE_19},
    };
    for (const Case& c : cases) {
        new_game();
        let_ref(TELEPORT_TEXT, BLANK_LINE);
        value[FORCING_WARNING] = 2;
        bitmod(c.misused ? FLAG_SET : FLAG_CLEAR, EVENT_FLAGS, WORD_MISUSED);
        at(c.place, c.arg1, c.arg2);
        const std::string what = where(c.place, c.arg2 == NO_WORD ? c.arg1 : c.arg2);
        if (c.to == 0) {
            EXPECT_FALSE(ended()) << what;
            EXPECT_EQ(value[HERE], c.place) << what;
            continue;
        }
        EXPECT_TRUE(ended()) << what;
        EXPECT_EQ(value[HERE], c.to) << what;
        if (c.to == c.place) {
            EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_HAPPENS}) << what;
        } else {
            EXPECT_EQ(said_refnos(), std::vector<int>{BLANK_LINE}) << what;
            EXPECT_EQ(value[FORCING_WARNING], c.place == DEEP_PASSAGE_19 ? 0 : 2) << what;
        }
    }
}

TEST_F(DeepPassages, EveryWayOffTheCliffLedgeIsAFallButTheFoundWayWest)
{
    for (const int word : {DIR1, DIR5, DIR7, DIR10, FALL_WORD}) {
        new_game();
        at(CLIFF_LEDGE, word);
        ASSERT_FALSE(saids.empty()) << word;
        EXPECT_EQ(saids[0].refno, OFF_THE_CLIFF_LEDGE) << word;
        EXPECT_NE(value[HERE], CLIFF_LEDGE) << word;
    }
    at(CLIFF_LEDGE, DIR9);
    EXPECT_FALSE(ended());
    bitmod(FLAG_SET, CLIFF_STEP_9, VISITED);
    carry_pointer(3);
    at(CLIFF_LEDGE, DIR7);
    EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_WONT_GO_WEST});
    EXPECT_EQ(value[HERE], CLIFF_LEDGE);
    put(POINTER, LIMBO);
    at(CLIFF_LEDGE, DIR7);
    EXPECT_EQ(said_refnos(), std::vector<int>{ALONG_THE_FACE});
    EXPECT_EQ(value[HERE], CLIFF_STEP_9);
}

TEST_F(DeepPassages, TheSpanForgetsTheGalleriesAndSaysTheyTurned)
{
    for (int p = TURNING_GALLERY_3; p <= TURNING_GALLERY_18; ++p)
        bitmod(FLAG_SET, p, VISITED);
    bitmod(FLAG_SET, (TURNING_GALLERY_18 + 1), VISITED);
    let(ROTATION, 0);
    at(DEEP_PASSAGE_21, DIR5);
    EXPECT_TRUE(saids.empty());
    EXPECT_EQ(value[HERE], TURNING_GALLERY_3);
    for (int p = TURNING_GALLERY_3; p <= TURNING_GALLERY_18; ++p)
        EXPECT_FALSE(bitest(p, VISITED)) << p;
    EXPECT_TRUE(bitest((TURNING_GALLERY_18 + 1), VISITED));
    EXPECT_EQ(value[PLACE_LOOP], (TURNING_GALLERY_18 + 1));
    let(ROTATION, 3);
    at(DEEP_PASSAGE_21, ENTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{GALLERIES_HAVE_TURNED});
    // Any writing named here is the inscription, and the command ends.
    at(DEEP_PASSAGE_21, READ, CHALKED_MESSAGE);
    EXPECT_EQ(said_refnos(), std::vector<int>{SPAN_INSCRIPTION});
    at(DEEP_PASSAGE_21, NOTICE);
    EXPECT_EQ(said_refnos(), std::vector<int>{WHAT_TO_DO_WITH});
    EXPECT_TRUE(bitest(STATUS, WANTS_OBJECT));
    at(DEEP_PASSAGE_21, TAKE, RUNESTONE);
    EXPECT_EQ(said_refnos(), std::vector<int>{WRITING_STAYS_PUT});
    EXPECT_EQ(last_said().qualifier, INSCRIPTION);
}

TEST_F(DeepPassages, TheStopperedFlaskStaysInTheDryRun)
{
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = VESSEL_SHUT;
    at(DRY_RUN, DROP, CONTAINER123);
    EXPECT_EQ(said_refnos(), std::vector<int>{FLASK_LEFT_IN_THE_DRY});
    EXPECT_EQ(location[CONTAINER123], DRY_RUN);
    EXPECT_EQ(value[CONTAINER123], FLASK_OPENED);
    // In any other state the drop is the verb's.
    put(CONTAINER123, CARRIED);
    value[CONTAINER123] = 3;
    at(DRY_RUN, DROP, CONTAINER123);
    EXPECT_FALSE(ended());
}

TEST_F(DeepPassages, TheThunderstoneCavesLightShowsTheWayOn)
{
    value[THUNDERSTONE_CAVE] = THUNDERSTONE_LIT;
    at(THUNDERSTONE_CAVE, GO, LAMP_ON);
    EXPECT_FALSE(ended());
    value[THUNDERSTONE_CAVE] = THUNDERSTONE_STORM;
    at(THUNDERSTONE_CAVE, GO, LAMP_ON);
    EXPECT_EQ(value[HERE], WEATHER_CAVE);
    at(THUNDERSTONE_CAVE, THUNDERSTONE_CAVE);
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_9);
    at(DEEP_PASSAGE_9, DIR5);
    EXPECT_EQ(said_refnos(), std::vector<int>{SCRAMBLE_THROUGH});
    EXPECT_EQ(value[HERE], DEEP_PASSAGE_3);
}

} // namespace
