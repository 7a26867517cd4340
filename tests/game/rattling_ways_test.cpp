// The Rattling Ways, by what they say and where they put the walker: the
// chance ways of the junction and the Rattle Cave with their draws, the
// passage word that travels from a look, and the Echo Room's drop scene and
// the skystone's scene with the echo.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"
#include "verbs/vessels.h"

namespace {

using RattlingWays = PlaceTest;

struct ChanceCase {
    int place, word;
    std::vector<WantedDraw> wanted; // the draws, in order
    int lands;                      // the place itself: refused
    int says;                       // 0: nothing
};


class ChanceWays : public RattlingWays {
protected:
    void check(const ChanceCase& c)
    {
        const std::string what = where(c.place, c.word) + " first draw " + std::to_string(c.wanted[0].result);
        playing_at(c.place);
        let_ref(THERE, c.place);
        command(c.word);
        const int32_t seed = seed_giving_list(c.wanted);
        rseed = seed;
        forget();
        run(call_handler(c.place));
        EXPECT_EQ(draw_count(), static_cast<int>(c.wanted.size())) << what;
        for (std::size_t i = 0; i < std::min(draws.size(), c.wanted.size()); ++i)
            EXPECT_EQ(draws[i].n, c.wanted[i].n) << what << " draw " << i;
        EXPECT_EQ(value[HERE], c.lands) << what;
        EXPECT_EQ(said_refnos(), c.says == 0 ? std::vector<int>{} : std::vector<int>{c.says}) << what;
        EXPECT_TRUE(ended()) << what;
    }
    static int32_t seed_giving_list(const std::vector<WantedDraw>& wanted)
    {
        switch (wanted.size()) {
        case 1:
            return seed_giving({wanted[0]});
        case 2:
            return seed_giving({wanted[0], wanted[1]});
        default:
            return seed_giving({wanted[0], wanted[1], wanted[2]});
        }
    }
};

// At the junction every way in the rattle is decided by chance: a typed way
// draws once or twice, the hole draws its way first.
TEST_F(ChanceWays, TheJunctionsWaysAndTheirDraws)
{
    const ChanceCase cases[] = {
        {RATTLING_JUNCTION, DIR1, {{100, 10}}, RATTLING_JUNCTION, STONES_TURN_YOU_BACK},
        {RATTLING_JUNCTION, DIR10, {{100, 70}}, MAP_ROOM, 0},
        {RATTLING_JUNCTION, DIR1, {{100, 70}, {100, 10}}, SIDE_CUT, 0},
        {RATTLING_JUNCTION, DIR1, {{100, 70}, {100, 80}}, LOOSE_STONE_CAVE, 0},
        {RATTLING_JUNCTION, DIR9, {{100, 70}, {100, 10}}, MOSS_CAVE, 0},
        {RATTLING_JUNCTION, DIR9, {{100, 70}, {100, 80}}, LOW_CRAWL, 0},
        {RATTLING_JUNCTION, DIR5, {{100, 70}, {100, 10}}, CELLAR, 0},
        {RATTLING_JUNCTION, DIR5, {{100, 70}, {100, 80}}, RATTLING_WAYS_21, 0},
        {RATTLING_JUNCTION, HOLE, {{4, 0}, {100, 70}, {100, 10}}, SIDE_CUT, 0},
        {RATTLING_JUNCTION, HOLE, {{4, 1}, {100, 70}, {100, 80}}, RATTLING_WAYS_21, 0},
        {RATTLING_JUNCTION, HOLE, {{4, 2}, {100, 70}, {100, 10}}, MOSS_CAVE, 0},
        {RATTLING_JUNCTION, HOLE, {{4, 3}, {100, 70}}, MAP_ROOM, 0},
        {RATTLING_JUNCTION, HOLE, {{4, 2}, {100, 10}}, RATTLING_JUNCTION, STONES_TURN_YOU_BACK},
        {RATTLING_JUNCTION, DIR8, {{100, 10}}, RATTLING_JUNCTION, NO_WAY_THROUGH_COMB},
        {RATTLING_JUNCTION, DIR8, {{100, 60}}, GOBLET_ROOM, 0},
    };
    for (const ChanceCase& c : cases)
        check(c);
}

// In the Rattle Cave a hole draws one of five first; south draws its own
// chance.
TEST_F(ChanceWays, TheRattleCavesHoles)
{
    const ChanceCase cases[] = {
        {RATTLE_CAVE, HOLE, {{5, 0}}, RATTLING_WAYS_21, 0},
        {RATTLE_CAVE, HOLE, {{5, 1}, {100, 10}}, RATTLING_WAYS_21, 0},
        {RATTLE_CAVE, HOLE, {{5, 1}, {100, 50}}, RATTLE_CAVE, NO_WAY_THROUGH_COMB},
        {RATTLE_CAVE, HOLE, {{5, 2}}, RATTLE_CAVE, NO_WAY_THROUGH_COMB},
        {RATTLE_CAVE, HOLE, {{5, 4}}, RATTLE_CAVE, NO_WAY_THROUGH_COMB},
        {RATTLE_CAVE, DIR5, {{100, 10}}, RATTLING_WAYS_21, 0},
        {RATTLE_CAVE, DIR5, {{100, 50}}, RATTLE_CAVE, NO_WAY_THROUGH_COMB},
    };
    for (const ChanceCase& c : cases)
        check(c);
    // The ways that are not by chance draw nothing.
    for (const int word : {DIR2, DIR7, BEHIND_THE_GATE, SLAB_ROOM}) {
        at(RATTLE_CAVE, word);
        EXPECT_EQ(draw_count(), 0) << word;
        EXPECT_NE(value[HERE], RATTLE_CAVE) << word;
    }
}

// LOOK BEHIND on the Rattling Stair and in the Low Crawl goes on as a lone
// word: the passage takes the walker to its other end.
TEST_F(RattlingWays, ALookBehindTravelsWhereTheLookGoesOn)
{
    playing_at(RATTLING_WAYS_13);
    let_ref(THERE, MIRROR_CAVE);
    command(LOOK, BEHIND_THE_GATE);
    run(call_handler(RATTLING_WAYS_13));
    EXPECT_EQ(value[HERE], SLOTH_CAVE);

    playing_at(LOW_CRAWL);
    let_ref(THERE, SLIDE_ROOM);
    command(LOOK, BEHIND_THE_GATE);
    run(call_handler(LOW_CRAWL));
    EXPECT_EQ(value[HERE], LOOSE_STONE_CAVE);

    // A lone LOOK passes the ways and leaves the landing for the look.
    at(RATTLING_WAYS_13, LOOK);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[THROW_PLACE], CELLAR);
    // At the Passage End a lone LOOK is not the place's.
    at(PASSAGE_END, LOOK);
    EXPECT_FALSE(ended());
    EXPECT_EQ(value[HERE], PASSAGE_END);
}

// The Bent Passage's way west goes by the sloth.
TEST_F(RattlingWays, TheBentPassageLeadsWestBySleepingSloth)
{
    value[SLOTH] = SLOTH_ASLEEP;
    at(BENT_PASSAGE, DIR7);
    EXPECT_EQ(value[HERE], FAR_SLOTH_CAVE);
    value[SLOTH] = SLOTH_ASLEEP + 2;
    at(BENT_PASSAGE, DIR7);
    EXPECT_EQ(value[HERE], SLOTH_CAVE);
}

class EchoRoom : public RattlingWays {
protected:
    void drop(int object)
    {
        put(object, CARRIED);
        at(ECHO_ROOM, DROP, object);
    }
};

// What is dropped in the Echo Room is gone, with the last word of its kind.
TEST_F(EchoRoom, DroppedThingsAreGoneByTheirKind)
{
    bitmod(FLAG_SET, ORB, TREASURE);
    bitmod(FLAG_SET, DIRK, TREASURE);
    bitmod(FLAG_CLEAR, LAMP, TREASURE);
    struct Case {
        int object, first, kind;
    };
    const Case cases[] = {
        {GOBLET, GOBLET_BREAKS_BELOW, GONE_GLASS},
        {BROKEN_GLASS, ROLLS_INTO_THE_HOLLOW, GONE_GLASS},
        {AMBER_BEAD, ROLLS_INTO_THE_HOLLOW, GONE_TRIFLE},
        {MAP_SCRAP, ROLLS_INTO_THE_HOLLOW, GONE_TRIFLE},
        {ORB, ROLLS_INTO_THE_HOLLOW, GONE_TREASURE},
        {DIRK, ROLLS_INTO_THE_HOLLOW, GONE_TOOL},
        {LAMP, ROLLS_INTO_THE_HOLLOW, GONE_THING},
        {LETTER, ROLLS_INTO_THE_HOLLOW, GONE_WITHOUT_TRACE},
        {MEDALLION, MEDALLION_RINGS, GONE_TREASURE},
    };
    for (const Case& c : cases) {
        drop(c.object);
        const std::vector<int> said_texts{c.first, ECHO_OF_ITS_GOING, GONE_FOR_GOOD};
        EXPECT_EQ(said_refnos(), said_texts) << c.object;
        EXPECT_EQ(last_said().variant, c.kind) << c.object;
        EXPECT_EQ(location[c.object], LIMBO) << c.object;
        EXPECT_EQ(value[ECHO_TAIL], TAIL_LONG) << c.object;
    }
    EXPECT_TRUE(bitest(MEDALLION, TREASURE));
    // A vessel goes empty.
    value[CONTAINER119] = VESSEL_WATER;
    drop(CONTAINER119);
    EXPECT_EQ(value[CONTAINER119], VESSEL_EMPTY);
    EXPECT_EQ(location[CONTAINER119], LIMBO);
    // A thing not carried is refused before anything changes.
    put(GOBLET, ECHO_ROOM);
    at(ECHO_ROOM, DROP, GOBLET);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_CARRYING});
    EXPECT_EQ(location[GOBLET], ECHO_ROOM);
}

// The newt stays; the cage with the newt carried sends the newt home; the
// skystone will not fall and brings the echo.
TEST_F(EchoRoom, TheNewtTheCageAndTheSkystone)
{
    value[NEWT] = NEWT_CAGED;
    drop(NEWT);
    EXPECT_EQ(said_refnos(), std::vector<int>{NEWT_STAYS});
    EXPECT_EQ(location[NEWT], ECHO_ROOM);
    EXPECT_EQ(value[NEWT], NEWT_FREE);

    put(NEWT, CARRIED);
    value[NEWT] = NEWT_CAGED;
    drop(CAGE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NEWT_FLEES_HOME, ECHO_OF_ITS_GOING, GONE_FOR_GOOD}));
    EXPECT_EQ(value[ECHO_TAIL], TAIL_NEWT_GOES_HOME);
    EXPECT_EQ(location[NEWT], NEWT_POOL);
    EXPECT_EQ(value[NEWT], NEWT_FREE);
    EXPECT_EQ(location[CAGE], LIMBO);

    put(ECHO, LIMBO);
    drop(TELEPORTER);
    EXPECT_EQ(said_refnos(), std::vector<int>{SKYSTONE_WILL_NOT_FALL});
    EXPECT_EQ(location[TELEPORTER], CARRIED);
    EXPECT_EQ(location[ECHO], ECHO_ROOM);
}

// The ring's word with the skystone: the echo comes back when called, the
// skystone hums, and with the egg at hand it takes the light, once.
TEST_F(EchoRoom, TheSkystoneTakesTheEggsLightOnce)
{
    put(ECHO, LIMBO);
    at(ECHO_ROOM, WARDING_RING);
    EXPECT_EQ(said_refnos(), (std::vector<int>{ECHO_COMES_BACK, NOTHING_ANSWERS_THE_ECHO}));
    EXPECT_EQ(location[ECHO], ECHO_ROOM);
    EXPECT_EQ(value[SKYSTONE_WILL_NOT_FALL], 1);

    put(TELEPORTER, CARRIED);
    at(ECHO_ROOM, WARDING_RING);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_HUMS, SKYSTONE_WANTS_MORE}));
    EXPECT_EQ(saids[0].variant, HUMS_FIRST_TIME);
    EXPECT_TRUE(bitest(BOWL, SEEN));

    put(WYVERN_EGG, CARRIED);
    at(ECHO_ROOM, PUSH, ECHO);
    EXPECT_EQ(said_refnos(), (std::vector<int>{SKYSTONE_HUMS, EGG_LIGHTS_THE_SKYSTONE}));
    EXPECT_EQ(saids[0].variant, HUMS_AGAIN);
    EXPECT_EQ(location[WYVERN_EGG], LIMBO);
    EXPECT_TRUE(bitest(TELEPORTER, TREASURE));
    EXPECT_EQ(value[3224], 1);
    EXPECT_EQ(value[3231], 1);

    at(ECHO_ROOM, WARDING_RING);
    EXPECT_EQ(said_refnos(), std::vector<int>{SKYSTONE_HAS_ENOUGH});

    // Without the echo in the room, the scene is refused.
    put(ECHO, LIMBO);
    at(ECHO_ROOM, PUSH);
    EXPECT_EQ(said_refnos(), std::vector<int>{NOT_HERE});
}

} // namespace
