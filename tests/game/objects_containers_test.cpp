// Containers and liquids: which container is chosen, pouring and spilling,
// the bellweed's cycle, and a full container dropped away.
#include "harness.h"

namespace {

// Sets the place and state of three vessels and runs the procedures that choose, pour, empty and
// drop them. The choosers p320 and p321 write the vessel into CONTAINER, and the pouring
// procedures take it from there. That variable outlives a call, so a test that wants a new choice
// sets it to 0 first. States are plain numbers in value[], and a pour is checked by the state left
// in the vessel, the mark on the ground and the messages.
class ContainerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        fresh();
    }
    // A new game at the start place, every container empty and away.
    void fresh()
    {
        new_game();
        playing_at(START_PLACE);
        for (int c : {CONTAINER119, CONTAINER123, CONTAINER136}) {
            put(c, LIMBO);
            value[c] = 2;
        }
        let(CONTAINER, 0);
        let(QUIET_POUR, 0);
        // Landing at the player's own place is the default. The drop test changes it to reach the
        // spilling rules.
        let_ref(DROP_PLACE, START_PLACE);
    }
    void holding(int c, int place, int state)
    {
        put(c, place);
        value[c] = state;
    }
};

} // namespace

TEST_F(ContainerTest, WaterIsTakenFromWhatIsCarriedBeforeWhatLiesHere)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> containers; // container, place, state
        int chosen;
    };
    // With 3 in both, CONTAINER136 wins over CONTAINER119. State 8 still counts as water there,
    // but 6 does not, so the choice falls to CONTAINER119. A carried vessel beats one lying here,
    // and state 4 alone gives 0.
    const Case cases[] = {
        {"the skin before the jug", {{CONTAINER119, CARRIED, 3}, {CONTAINER136, CARRIED, 3}}, CONTAINER136},
        {"the skin drunk from", {{CONTAINER119, CARRIED, 3}, {CONTAINER136, CARRIED, 8}}, CONTAINER136},
        {"the skin holding mash", {{CONTAINER119, CARRIED, 3}, {CONTAINER136, CARRIED, 6}}, CONTAINER119},
        {"carried before here", {{CONTAINER136, START_PLACE, 3}, {CONTAINER123, CARRIED, 3}}, CONTAINER123},
        {"the flask before the jug here", {{CONTAINER119, START_PLACE, 3}, {CONTAINER123, START_PLACE, 3}},
         CONTAINER119},
        {"only oil", {{CONTAINER119, CARRIED, 4}}, 0},
    };
    for (const Case& c : cases) {
        fresh();
        for (const auto& x : c.containers)
            holding(x[0], x[1], x[2]);
        // LAMP is no vessel, so finding it afterwards would show that p321 had not written its
        // answer.
        let_ref(CONTAINER, LAMP); // left as it was by a refusal only
        // With argument 0 a failure is silent: CONTAINER becomes 0 and the turn goes on. With 1
        // the same failure speaks and ends the turn.
        run(p321(num(0)));
        EXPECT_EQ(value[CONTAINER], c.chosen) << c.what;
        EXPECT_FALSE(ended()) << c.what;
    }
    // Asking, a refusal names the water and leaves the choice alone.
    fresh();
    let_ref(CONTAINER, LAMP);
    run(p321(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_CARRYING});
    EXPECT_EQ(last_said().qualifier, LIQUID120);
    EXPECT_EQ(value[CONTAINER], LAMP);
    EXPECT_TRUE(ended());
}

TEST_F(ContainerTest, OilIsTakenFromTheJugOrTheFlaskOnly)
{
    // The skin is carried and in state 4, yet it must be passed over for the flask that merely
    // lies here.
    holding(CONTAINER136, CARRIED, 4);
    holding(CONTAINER123, START_PLACE, 4);
    holding(CONTAINER119, CARRIED, 3);
    run(p320(num(0)));
    EXPECT_EQ(value[CONTAINER], CONTAINER123);
    // The choice is stored as a reference, as let_ref would do it, and not as a plain number.
    EXPECT_EQ(typeword(CONTAINER), REF);
    holding(CONTAINER123, LIMBO, 4);
    forget();
    run(p320(num(1)));
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_CARRYING});
    EXPECT_EQ(last_said().qualifier, LIQUID121);
}

TEST_F(ContainerTest, AQuietPourEmptiesAndMarksWithoutAWord)
{
    holding(CONTAINER119, CARRIED, 3);
    let_ref(CONTAINER, CONTAINER119);
    let(QUIET_POUR, 1);
    run(p218());
    EXPECT_TRUE(saids.empty());
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    // The quiet setting serves for one pour. Were it not put back to 0, the next pour would be
    // silent as well.
    EXPECT_EQ(value[QUIET_POUR], 0);
    EXPECT_TRUE(bitest(START_PLACE, SPILL_MARK));
}

TEST_F(ContainerTest, TheFlaskPoursWithoutAMark)
{
    holding(CONTAINER123, CARRIED, 4);
    let_ref(CONTAINER, CONTAINER123);
    run(p218());
    EXPECT_EQ(said_refnos(), (std::vector<int>{CONTENT_POURED, CONTAINER_NOW_EMPTY, BLANK_LINE}));
    // The message points at the variable RESULT, and the liquid itself has to be read from there.
    EXPECT_EQ(saids[0].qualifier, RESULT);
    EXPECT_EQ(value[RESULT], LIQUID121);
    EXPECT_FALSE(bitest(START_PLACE, SPILL_MARK));
    // The jug's pour soaks into the ground here.
    holding(CONTAINER119, CARRIED, 3);
    let_ref(CONTAINER, CONTAINER119);
    command(POUR, CONTAINER119);
    run(p218());
    EXPECT_EQ(said_refnos(), (std::vector<int>{CONTENT_POURED, CONTAINER_NOW_EMPTY, POURED_ON_THE_GROUND}));
    // Nothing chosen: nothing to pour.
    let(CONTAINER, 0);
    command(POUR);
    run(p218());
    EXPECT_EQ(said_refnos(), std::vector<int>{NOTHING_TO_POUR});
}

TEST_F(ContainerTest, EmptyingTheSkinOfMashOrOverTheMurklings)
{
    holding(CONTAINER136, CARRIED, 6);
    // The mash is an object of its own, kept offstage while the skin holds it. Emptying the skin
    // brings it to the player's place.
    put(CONTENT87, OFFSTAGE);
    let_ref(CONTAINER, CONTAINER136);
    command(POUR, CONTAINER136);
    run(p268());
    EXPECT_EQ(said_refnos(), std::vector<int>{MASH_TIPPED_OUT});
    EXPECT_EQ(value[CONTAINER136], SKIN_FOULED);
    EXPECT_EQ(location[CONTENT87], START_PLACE);
    // CONTENTS keeps the state the skin had before it was emptied, although the skin itself is now
    // SKIN_FOULED.
    EXPECT_EQ(value[CONTENTS], 6);
    EXPECT_EQ(typeword(CONTENTS), REF); // it keeps the container's type word

    // Already empty.
    command(POUR, CONTAINER136);
    run(p268());
    // A fouled skin counts as empty, though its state is not VESSEL_EMPTY.
    EXPECT_EQ(said_refnos(), std::vector<int>{CONTAINER_ALREADY_EMPTY});

    // Thrown over the band.
    holding(CONTAINER119, CARRIED, 3);
    put(BAND, START_PLACE);
    let_ref(CONTAINER, CONTAINER119);
    command(THROW, CONTAINER119);
    run(p268());
    EXPECT_EQ(said_refnos(), (std::vector<int>{THROWN_AWAY, CONTAINER_EMPTIED, MURKLINGS_DRENCHED}));
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_TRUE(bitest(BAND, EVENT_MARK2));
}

TEST_F(ContainerTest, TheBellweedSwellsTwiceAndSlumpsAtTheThirdWatering)
{
    put(GREAT_BELLWEED, LIMBO);
    value[BELLWEED] = BELLWEED_SMALL;
    // The waterings go from small to 1, then to 2, then back to 0, and the fourth starts the round
    // again at 1. The cap follows with the same number and is unlisted at 0.
    const int states[] = {1, 2, 0, 1};
    const int texts[] = {BELLWEED_SWELLS, BELLWEED_SWELLS_AGAIN, BELLWEED_SLUMPS, BELLWEED_SWELLS};
    for (int i = 0; i < 4; ++i) {
        holding(CONTAINER119, CARRIED, 3);
        // With no vessel chosen, p903 has to find the refilled jug by itself.
        let(CONTAINER, 0);
        command(POUR, BELLWEED);
        run(p903());
        EXPECT_EQ(value[BELLWEED], states[i]);
        EXPECT_EQ(value[BELLWEED_CAP], states[i]);
        EXPECT_EQ(bitest(BELLWEED_CAP, UNLISTED), states[i] == 0);
        EXPECT_TRUE(said(texts[i]));
        EXPECT_EQ(last_said().refno, BELLWEED);
        EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    }
    // The flask only trickles.
    holding(CONTAINER123, CARRIED, 3);
    let(CONTAINER, 0);
    command(POUR, BELLWEED);
    run(p903());
    // A trickle is no watering: this one message stands without the weed's own text, which closes
    // a real one.
    EXPECT_EQ(said_refnos(), std::vector<int>{FLASK_TRICKLES});
    EXPECT_EQ(value[BELLWEED], BELLWEED_SWOLLEN);
}

TEST_F(ContainerTest, AFullContainerDroppedAwayArrivesEmptyAndAnEmptyOneKeepsItsState)
{
    let_ref(DROP_PLACE, DRIPPING_CAVE);
    // A full jug spills where it lands.
    holding(CONTAINER119, CARRIED, 3);
    command(DROP, CONTAINER119);
    run(p238());
    // For a landing elsewhere p238 sees to the contents and does not end the turn, so the drop can
    // still go on.
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_TRUE(bitest(DRIPPING_CAVE, SPILL_MARK));
    // The skin of mash: the mash comes out beside it.
    holding(CONTAINER136, CARRIED, 6);
    command(DROP, CONTAINER136);
    run(p238());
    EXPECT_EQ(value[CONTAINER136], SKIN_FOULED);
    EXPECT_EQ(location[CONTENT87], DRIPPING_CAVE);
    // The closed flask stays closed.
    holding(CONTAINER123, CARRIED, 1);
    command(DROP, CONTAINER123);
    run(p238());
    EXPECT_EQ(value[CONTAINER123], VESSEL_SHUT);
    // Set down here, a full container is put down carefully.
    let_ref(DROP_PLACE, START_PLACE);
    // The same p238 spills nothing when the landing is the player's own place: state 4 is still
    // VESSEL_OIL afterwards.
    holding(CONTAINER119, CARRIED, 4);
    forget();
    command(DROP, CONTAINER119);
    run(p238());
    EXPECT_EQ(said_refnos(), std::vector<int>{SET_DOWN_FULL});
    EXPECT_EQ(location[CONTAINER119], START_PLACE);
    EXPECT_EQ(value[CONTAINER119], VESSEL_OIL);
}

// The door's state goes 0 to 1 with the first oil, gets just a general reply for the second, and
// returns to 0 with water.
TEST_F(ContainerTest, OilAndWaterOnTheDoor)
{
    value[DOOR] = 0;
    holding(CONTAINER119, CARRIED, 4);
    run(p634());
    EXPECT_EQ(said_refnos(), std::vector<int>{DOOR_OILED});
    EXPECT_EQ(value[DOOR], 1);
    holding(CONTAINER119, CARRIED, 4);
    // The first pour has left its choice in CONTAINER, so it is cleared for p634 to choose again.
    let(CONTAINER, 0);
    command(POUR, DOOR);
    run(p634());
    EXPECT_EQ(said_refnos(), (std::vector<int>{VERB_DONE, DONE_TO_OBJECT}));
    EXPECT_EQ(saids[0].qualifier, LIQUID121);
    holding(CONTAINER119, CARRIED, 3);
    let(CONTAINER, 0);
    command(POUR, DOOR);
    run(p904());
    EXPECT_EQ(said_refnos(), std::vector<int>{DOOR_SWELLS_SHUT});
    EXPECT_EQ(value[DOOR], 0);
    EXPECT_TRUE(bitest(START_PLACE, SPILL_MARK));
}
