// WAVE and BLOW: the brooch and the pendulum, the skystone, the glass wall,
// the fork's bridges, causeway and whirlwinds, its one draw, and the
// war-horn in the murklings' halls.
#include "verb_test.h"

#include "draws.h"

namespace {

constexpr int FIRST_DRIFT_CELL = DRIFT_CELL_1;
constexpr int LAST_DRIFT_CELL = DRIFT_CELL_24;

class WaveTest : public VerbTest {
protected:
    // Play at a place with nothing about that the fork's rules know and no
    // creature: only what the test puts there.
    void at(int place, int calm = 0)
    {
        playing_at(place);
        bitmod(calm ? FLAG_SET : FLAG_CLEAR, place, CALM);
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (all_of({any_of({bitest(o, CREATURE), o == GLASS_WALL}), location[o] == place}))
                put(o, LIMBO);
        for (int o : {RIFT, CAUSEWAY, GULF, NEWT, TELEPORTER})
            if (location[o] == place)
                put(o, LIMBO);
    }
    void wave_fork()
    {
        put(FORK, CARRIED);
        verb(WAVE, FORK);
    }
};

} // namespace

TEST_F(WaveTest, TheForkInTheWeatherCaveShiftsTheWholeDriftAndCarriesThePlayerOff)
{
    at(WEATHER_CAVE);
    bitmod(FLAG_CLEAR, WEATHER_CAVE, DONE_ONCE);
    bitmod(FLAG_CLEAR, DRIFT_BORDER_10, DONE_ONCE);
    bitmod(FLAG_CLEAR, PROGRESS_FLAGS2, 10);
    bitmod(FLAG_CLEAR, STATUS, DEFERRED_EVENT);
    // No mask the draws can give: every cell must be drawn again, the ones
    // open in every way included.
    for (int p = FIRST_DRIFT_CELL; p <= LAST_DRIFT_CELL; ++p)
        value[p] = -1;

    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{WHIRLWIND_TO_THE_DRIFT}));
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_TRUE(ended());
    EXPECT_EQ(here(), DRIFT_BORDER_10);
    EXPECT_EQ(value[THERE], WEATHER_CAVE);
    EXPECT_TRUE(bitest(STATUS, MOVED));
    EXPECT_TRUE(bitest(STATUS, DEFERRED_EVENT));
    ASSERT_EQ(draw_count(), LAST_DRIFT_CELL - FIRST_DRIFT_CELL + 1);
    for (const Draw& d : draws)
        EXPECT_EQ(d.n, 255);
    for (int p = FIRST_DRIFT_CELL; p <= LAST_DRIFT_CELL; ++p)
        EXPECT_GE(value[p], 0) << "place " << p;

    // From the border the whirlwind goes back, without touching the Drift.
    value[DRIFT_CELL_1] = -1;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{WHIRLWIND_TO_THE_CAVE}));
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_EQ(here(), WEATHER_CAVE);
    EXPECT_EQ(draw_count(), 0);
    EXPECT_EQ(value[DRIFT_CELL_1], -1);

    // Later whirlwinds say their short variants; with the waterskin's thirst
    // met, nothing waits to be told on the strand.
    bitmod(FLAG_CLEAR, STATUS, DEFERRED_EVENT);
    bitmod(FLAG_SET, PROGRESS_FLAGS2, 10);
    wave_fork();
    EXPECT_EQ(last_said().variant, 1);
    EXPECT_FALSE(bitest(STATUS, DEFERRED_EVENT));
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{WHIRLWIND_TO_THE_CAVE}));
    EXPECT_EQ(last_said().variant, 1);
}

TEST_F(WaveTest, TheForkAtTheGulfBringsTheBridgeAndTakesItAway)
{
    at(LEDGE);
    put(GULF, LEDGE);
    value[GULF] = 0;
    bitmod(FLAG_SET, GULF, UNLISTED);
    put(LIGHT_BRIDGE, OFFSTAGE);

    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{GULF}));
    EXPECT_EQ(last_said().variant, 1);
    EXPECT_EQ(value[GULF], 2);
    EXPECT_FALSE(bitest(GULF, UNLISTED));
    EXPECT_EQ(location[LIGHT_BRIDGE], LEDGE);
    EXPECT_TRUE(ended());

    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{GULF}));
    EXPECT_EQ(last_said().variant, 3);
    EXPECT_EQ(value[GULF], 0);
    EXPECT_TRUE(bitest(GULF, UNLISTED));
    EXPECT_EQ(location[LIGHT_BRIDGE], OFFSTAGE);

    // Once the mountain closes, the gulf no longer answers: the fork only
    // makes its draw.
    value[PHASE] = PH_CLOSING;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
    EXPECT_EQ(value[GULF], 0);
    EXPECT_EQ(draw_count(), 1);
}

TEST_F(WaveTest, TheForkAtTheRiftAndTheCauseway)
{
    at(LEDGE);
    put(RIFT, LEDGE);
    value[RIFT] = RIFT_UNSPANNED;
    bitmod(FLAG_SET, RIFT, UNLISTED);
    put(LIGHT_BRIDGE, LEDGE);

    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{BRIDGE_SUNG}));
    EXPECT_EQ(last_said().qualifier, RIFT);
    EXPECT_EQ(last_said().variant, 1);
    EXPECT_EQ(value[RIFT], RIFT_SPANNED);
    EXPECT_FALSE(bitest(RIFT, UNLISTED));
    EXPECT_TRUE(ended());

    wave_fork();
    EXPECT_EQ(last_said().variant, 0);
    EXPECT_EQ(value[RIFT], RIFT_UNSPANNED);
    EXPECT_TRUE(bitest(RIFT, UNLISTED));
    EXPECT_EQ(location[LIGHT_BRIDGE], OFFSTAGE);

    value[PHASE] = PH_CLOSING;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
    EXPECT_EQ(value[RIFT], RIFT_UNSPANNED);
    EXPECT_TRUE(ended());

    put(RIFT, LIMBO);
    at(SUNKEN_CAUSEWAY);
    value[PHASE] = PH_CLOSING;
    put(CAUSEWAY, SUNKEN_CAUSEWAY);
    value[CAUSEWAY] = 0;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
    EXPECT_EQ(value[CAUSEWAY], 0);
    value[PHASE] = PH_PLAY;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{THROUGH_THE_GLASS}));
    EXPECT_EQ(value[CAUSEWAY], CAUSEWAY_RISEN);
    EXPECT_TRUE(ended());
}

TEST_F(WaveTest, TheForkFrightensTheNewtAndIsLostOnTheHeights)
{
    at(NEWT_POOL);
    put(NEWT, NEWT_POOL);
    value[NEWT] = NEWT_FREE;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NEWT_DARTS_OFF}));
    EXPECT_EQ(location[NEWT], BEHIND_THE_GATE);

    at(BEHIND_THE_GATE);
    put(NEWT, BEHIND_THE_GATE);
    wave_fork();
    EXPECT_EQ(location[NEWT], NEWT_POOL);

    // Caged, it stays where it is.
    put(NEWT, CARRIED);
    value[NEWT] = NEWT_CAGED;
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{NEWT_COWERS_IN_CAGE}));
    EXPECT_EQ(location[NEWT], CARRIED);

    // On the ring of stones nothing answers, the newt included.
    at(HENGE);
    wave_fork();
    EXPECT_EQ(said_refnos(), (std::vector<int>{FORK_LOST_ON_THE_WIND}));
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(WaveTest, TheForksDrawIsAlwaysMade)
{
    struct Case {
        const char* name;
        int place;
        int calm;
        int rift_marked;
        int rung_already;
        int light;
        int r;
        int pointed;
        int text;     // 0: the turn ends silently
        int rings;    // PROGRESS_FLAGS2 bit 4 afterwards
    };
    const Case cases[] = {
        {"unmarked rift", GLASS_GALLERY, 0, 0, 0, 1, 0, 0, NOTHING_HAPPENS, 0},
        {"pointed before", GLASS_GALLERY, 0, 0, 0, 1, 0, 1, FORK_HUMS_UNANSWERED, 0},
        {"the great note", GLASS_GALLERY, 0, 1, 0, 1, 0, 0, FORK_RINGS_THE_MOUNTAIN, 1},
        {"the great note in the dark", GLASS_GALLERY, 0, 1, 0, 0, 0, 0, 0, 1},
        {"rung once already", GLASS_GALLERY, 0, 1, 1, 1, 0, 0, NOTHING_HAPPENS, 1},
        {"a calm place", GLASS_GALLERY, 1, 1, 0, 1, 0, 0, NOTHING_HAPPENS, 0},
        {"beyond the hold", DRIFT_BORDER_1, 0, 1, 0, 1, 0, 1, FORK_HUMS_UNANSWERED, 0},
        {"the draw fails", GLASS_GALLERY, 0, 1, 0, 1, 1, 0, NOTHING_HAPPENS, 0},
    };
    for (const Case& c : cases) {
        at(c.place, c.calm);
        bitmod(c.rift_marked ? FLAG_SET : FLAG_CLEAR, RIFT, EVENT_MARK);
        bitmod(c.rung_already ? FLAG_SET : FLAG_CLEAR, PROGRESS_FLAGS2, 4);
        bitmod(c.light ? FLAG_SET : FLAG_CLEAR, STATUS, LIGHT);
        set(TO_TEXT, FORK_POINTED, FROM_CONSTANT, c.pointed);
        rseed = seed_giving({{100, c.r}});
        wave_fork();
        ASSERT_EQ(draw_count(), 1) << c.name;
        EXPECT_EQ(draws[0].n, 100) << c.name;
        EXPECT_EQ(said_refnos(), c.text ? std::vector<int>{c.text} : std::vector<int>{}) << c.name;
        EXPECT_TRUE(ended()) << c.name;
        EXPECT_EQ(bitest(PROGRESS_FLAGS2, 4), c.rings) << c.name;
    }
}

TEST_F(WaveTest, WeaponsAreBrandishedAndOtherThingsWavedInVain)
{
    at(GLASS_GALLERY);
    put(DIRK, CARRIED);
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    verb(WAVE, DIRK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BRANDISHED_IN_THE_DARK}));
    EXPECT_EQ(last_said().qualifier, ARG2);

    // With light the creatures' rules decide; with none about, nothing.
    bitmod(FLAG_SET, STATUS, LIGHT);
    verb(WAVE, DIRK);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONE}));
    EXPECT_TRUE(ended());

    put(BROOCH, GLASS_GALLERY);
    verb(WAVE, BROOCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{DONT_HAVE_IT}));
    put(LAMP, CARRIED);
    verb(WAVE, LAMP);
    EXPECT_EQ(said_refnos(), (std::vector<int>{NOTHING_HAPPENS}));
    put(GULF, GLASS_GALLERY);
    verb(WAVE, GULF);
    EXPECT_EQ(said_refnos(), (std::vector<int>{CANT_DO_THAT_WITH_IT}));
}

TEST_F(WaveTest, TheGlassWallIsMarkedEvenByAWaveThatGoesToTheFallback)
{
    at(GLASS_GALLERY);
    bitmod(FLAG_CLEAR, GLASS_WALL, EVENT_MARK);
    verb(WAVE, DIR1);
    EXPECT_TRUE(said_refnos().empty());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(bitest(GLASS_WALL, EVENT_MARK));
}

TEST_F(WaveTest, WaveAloneAtTheGlassAtACreatureOrAtNobody)
{
    at(GLASS_GALLERY);
    put(GLASS_WALL, GLASS_GALLERY);
    verb(WAVE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{GLASS_WAVES_BACK, BLANK_LINE}));
    EXPECT_TRUE(ended());

    put(GLASS_WALL, LIMBO);
    verb(WAVE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAVE_AT_NOBODY}));

    put(TOAD, GLASS_GALLERY);
    verb(WAVE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAVE_UNANSWERED}));
    EXPECT_EQ(last_said().qualifier, ARG2);
    EXPECT_EQ(value[ARG2], TOAD);

    // Two creatures: the wave is at nobody in particular, and ARG2 holds
    // the parser's "several", which nothing reads as an entity.
    put(CAT, GLASS_GALLERY);
    verb(WAVE);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAVE_AT_NOBODY}));
    EXPECT_EQ(value[ARG2], AMBIGUOUS_WORD);

    // The glass named where there is none.
    verb(WAVE, GLASS_WALL);
    EXPECT_EQ(said_refnos(), (std::vector<int>{WAVE_UNANSWERED}));
}

TEST_F(WaveTest, TheSkystoneAnswersAWaveByItsState)
{
    at(GLASS_GALLERY);
    put(TELEPORTER, GLASS_GALLERY);
    const struct {
        int state;
        int woken;
        int variant;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {3, 1, 1}, {2, 0, 2}};
    for (const auto& c : cases) {
        value[TELEPORTER] = c.state;
        bitmod(c.woken ? FLAG_SET : FLAG_CLEAR, TELEPORTER, EVENT_MARK);
        verb(WAVE, TELEPORTER);
        EXPECT_EQ(said_refnos(), (std::vector<int>{WAVE_AT_SKYSTONE})) << c.state;
        EXPECT_EQ(last_said().variant, c.variant) << c.state;
    }
}

TEST_F(WaveTest, TheBroochShowsThePendulumAndSetsItSwinging)
{
    at(SLUICES_12);
    put(BROOCH, CARRIED);
    put(PENDULUM, OFFSTAGE);
    value[PENDULUM] = 0;
    bitmod(FLAG_CLEAR, PENDULUM, SEEN);
    for (int p = MURKLING_HALLS_1; p <= INNER_HOARD; ++p) {
        bitmod(FLAG_SET, p, VISITED);
        bitmod(FLAG_SET, p, HINTABLE);
    }
    bitmod(FLAG_SET, LEVER_ROOM, VISITED);
    value[PORTCULLIS] = PORTCULLIS_UP;
    value[STORES] = 2;
    value[LEVER_ROOM] = 2;
    value[MURKLING_HALLS_11] = 0;
    bitmod(FLAG_SET, EVENT_FLAGS, 7);

    rseed = seed_giving({{10, 3}});
    verb(WAVE, BROOCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{PENDULUM_IN_BROOCHLIGHT, BROOCH_FLARES, PENDULUM_BEGINS_TO_SWING}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(location[PENDULUM], SLUICES_12);
    EXPECT_TRUE(bitest(PENDULUM, SEEN));
    EXPECT_EQ(value[PENDULUM], 28);
    EXPECT_EQ(value[SLUICES_12], SLUICES_12_PENDULUM_GOING);
    EXPECT_EQ(value[SLUICE_PENDULUM_NOTE], SLUICE_PENDULUM_NOTE_GOING);
    for (int p = MURKLING_HALLS_1; p <= INNER_HOARD; ++p) {
        EXPECT_FALSE(bitest(p, VISITED)) << p;
        EXPECT_FALSE(bitest(p, HINTABLE)) << p;
    }
    EXPECT_TRUE(bitest(LEVER_ROOM, VISITED)); // beyond the halls the sweep forgets
    EXPECT_EQ(value[PORTCULLIS], PORTCULLIS_DOWN);
    EXPECT_EQ(value[STORES], 0);
    EXPECT_EQ(value[LEVER_ROOM], 0);
    EXPECT_EQ(value[MURKLING_HALLS_11], MURKLING_HALLS_11_SWEPT);
    EXPECT_FALSE(bitest(EVENT_FLAGS, 7));

    // Swinging already: the junction only hears it, and nothing is drawn.
    verb(WAVE, BROOCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BROOCH_FLARES, PENDULUM_SWINGING_ALREADY}));
    EXPECT_EQ(value[PENDULUM], 28);
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(WaveTest, TheBroochAwayFromTheCalmPlacesStartsThePendulumWherever)
{
    // Kept as the game has it: the sweep starts again from anywhere, in the
    // dark too, whatever its countdown was.
    at(GLASS_GALLERY);
    put(BROOCH, CARRIED);
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    value[PENDULUM] = 1000;
    rseed = seed_giving({{10, 9}});
    verb(WAVE, BROOCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BROOCH_IN_THE_DARK, PENDULUM_BEGINS_TO_SWING}));
    EXPECT_EQ(value[PENDULUM], 34);

    // At a calm place the brooch is only a brooch.
    at(GLASS_GALLERY, 1);
    verb(WAVE, BROOCH);
    EXPECT_EQ(said_refnos(), (std::vector<int>{BROOCH_GLINTS}));
    EXPECT_EQ(value[PENDULUM], 34);
}

namespace {

class BlowTest : public WaveTest {
protected:
    void SetUp() override
    {
        WaveTest::SetUp();
        put(WAR_HORN, CARRIED);
        put(BAND, OFFSTAGE);
        value[BAND] = 0;
        bitmod(FLAG_CLEAR, BAND, EVENT_MARK2);
        set(TO_TEXT, CRUSHED_BY_PENDULUM, FROM_CONSTANT, 0);
    }
    void in_the_halls(int place)
    {
        at(place);
        bitmod(FLAG_CLEAR, place, NO_BAND);
    }
};

} // namespace

TEST_F(BlowTest, AtTheHoardGateTheHornCallsFiveMoreThanThereWere)
{
    in_the_halls(HOARD_GATE);
    value[BAND_SIZE] = 3;
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(value[BAND_SIZE], 8);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALLS_MURKLINGS, BAND}));
    EXPECT_EQ(saids[0].qualifier, 8);
    EXPECT_EQ(saids[0].variant, 8);
    EXPECT_EQ(location[BAND], HOARD_GATE);
    EXPECT_EQ(value[BAND], 8);
    EXPECT_TRUE(bitest(BAND, EVENT_MARK2));
    EXPECT_EQ(value[CRUSHED_BY_PENDULUM], PENDULUM_STRUCK_ONCE);
    EXPECT_TRUE(ended());

    // Never more than nine; all of them here, the horn in their faces
    // provokes them.
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(value[BAND_SIZE], 9);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALLS_MURKLINGS, BAND}));
    EXPECT_EQ(saids[0].qualifier, 1);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(value[BAND_SIZE], 9);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_ENRAGES_MURKLINGS}));
    EXPECT_EQ(last_said().qualifier, BAND);
    EXPECT_EQ(value[DODGE_BASE], 0);
    EXPECT_EQ(value[ATTACK_CHANCE], 100);
    EXPECT_TRUE(ended());
}

TEST_F(BlowTest, OnlyTheHallsPastTheEntranceRaiseTheBand)
{
    for (int place : {MURKLING_HALLS_1, GLASS_GALLERY}) {
        in_the_halls(place);
        value[BAND_SIZE] = 2;
        value[BAND] = 0;
        verb(BLOW, WAR_HORN);
        EXPECT_EQ(value[BAND_SIZE], 2) << place;
        EXPECT_EQ(saids[0].qualifier, 2) << place;
        EXPECT_EQ(value[CRUSHED_BY_PENDULUM], PENDULUM_STRUCK_NONE) << place;
    }
    // The pendulum's text, once it has struck twice, stays at its last.
    in_the_halls(MURKLING_HALLS_11);
    set(TO_TEXT, CRUSHED_BY_PENDULUM, FROM_CONSTANT, 2);
    value[BAND_SIZE] = 0;
    value[BAND] = 0;
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(value[BAND_SIZE], 9);
    EXPECT_EQ(value[CRUSHED_BY_PENDULUM], PENDULUM_STRUCK_TWICE);
}

// The halls are calm from the start of a game and nothing makes them
// otherwise, so in play the horn blown there is lost before the halls can
// raise the band: its reply must read right in the Hoard itself.
TEST_F(BlowTest, InTheHallsAsTheGameLeavesThemTheCallIsLost)
{
    for (int place : {MURKLING_HALLS_2, HOARD_GATE, HOARD, MURKLING_HALLS_11}) {
        playing_at(place);
        ASSERT_TRUE(bitest(place, CALM)) << place;
        value[BAND_SIZE] = 3;
        verb(BLOW, WAR_HORN);
        EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALL_LOST})) << place;
        EXPECT_EQ(value[BAND_SIZE], 3) << place;
        EXPECT_EQ(value[CRUSHED_BY_PENDULUM], PENDULUM_STRUCK_NONE) << place;
        EXPECT_EQ(location[BAND], OFFSTAGE) << place;
    }
}

TEST_F(BlowTest, WhereTheHornGoesUnanswered)
{
    value[BAND_SIZE] = 4;
    at(GLASS_GALLERY, 1);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALL_LOST}));
    at(HENGE);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALL_LOST}));

    at(GLASS_GALLERY);
    bitmod(FLAG_SET, GLASS_GALLERY, NO_BAND);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_UNANSWERED}));
    bitmod(FLAG_CLEAR, GLASS_GALLERY, NO_BAND);
    value[BAND_SIZE] = 0;
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_UNANSWERED}));
    EXPECT_EQ(location[BAND], OFFSTAGE);

    // In the dark the murklings come, unseen and unprovoked.
    value[BAND_SIZE] = 4;
    bitmod(FLAG_CLEAR, STATUS, LIGHT);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos(), (std::vector<int>{HORN_CALLS_MURKLINGS}));
    EXPECT_FALSE(bitest(BAND, EVENT_MARK2));
    EXPECT_EQ(value[BAND], 4);

    // Without the horn in hand; and with it not named, the verb declines.
    put(WAR_HORN, GLASS_GALLERY);
    verb(BLOW, WAR_HORN);
    EXPECT_EQ(said_refnos().size(), 1u);
    EXPECT_TRUE(ended());
    verb(BLOW);
    EXPECT_TRUE(said_refnos().empty());
    EXPECT_FALSE(ended());
}

namespace {

class WaveTurnTest : public VerbTurnTest {};

} // namespace

TEST_F(WaveTurnTest, WaveForkTypedInTheWeatherCave)
{
    playing_at(WEATHER_CAVE);
    put(FORK, CARRIED);
    input_lines({"wave fork"});
    read_and_dispatch();
    EXPECT_TRUE(said(WHIRLWIND_TO_THE_DRIFT));
    EXPECT_EQ(here(), DRIFT_BORDER_10);
}
