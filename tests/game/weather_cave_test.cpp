// The Weather Cave and the Drift's edges, the crest and the Needle Rock, by
// what they say and where they put the walker: the cave's weathers, the
// chain's steps under the needle, the falls that spin it, and the edges.
#include <string>
#include <vector>

#include "draws.h"
#include "place_test.h"

namespace {

class WeatherCave : public PlaceTest {
protected:
    // A command at a place, come from `there`, with the next draws seeded.
    void at_from(int place, int there, int arg1, int arg2 = NO_WORD, int32_t seed = -1)
    {
        playing_at(place);
        let_ref(THERE, there);
        command(arg1, arg2);
        bitmod(FLAG_CLEAR, QUESTION, SCENERY);
        let(MOVE_DIR, 0);
        if (seed >= 0)
            rseed = seed;
        run(call_handler(place));
    }
    void weather(int w)
    {
        value[WEATHER_CAVE] = w;
        value[THUNDERSTONE_CAVE] = w;
    }
};

// In each weather the cave's four absent words go to the verbs untouched,
// and its looks answer only the words its weather shows.
TEST_F(WeatherCave, EachWeatherLeavesItsFourWordsToTheVerbs)
{
    struct Case {
        int state;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {WEATHER_CAVE_HAIL, {NEEDLE_ROCK, DARK, SNOW, WAVE}},
        {WEATHER_CAVE_SNOW, {HAIL, WAVE, REFLECT, RAIN}},
        {WEATHER_CAVE_WIND, {DARK, SNOW, HAIL, RAIN}},
        {WEATHER_CAVE_RAIN, {DARK, SNOW, HAIL}},
    };
    for (const Case& c : cases)
        for (int word : c.absent) {
            weather(c.state);
            at(WEATHER_CAVE, LOOK, word);
            EXPECT_TRUE(saids.empty()) << c.state << " " << word;
            EXPECT_FALSE(ended()) << c.state << " " << word;
            EXPECT_FALSE(bitest(QUESTION, SCENERY)) << c.state << " " << word;
        }
}

TEST_F(WeatherCave, ItsLooksFollowTheWeather)
{
    struct Case {
        int state, word, text, qualifier;
    };
    const Case cases[] = {
        {WEATHER_CAVE_HAIL, RAIN, RAIN_IN_THE_CAVE, WEATHER_CAVE},
        {WEATHER_CAVE_HAIL, HAIL, HAIL_ON_THE_RAMPARTS, 0},
        {WEATHER_CAVE_HAIL, REFLECT, NO_REFLECTIONS, WEATHER_CAVE},
        {WEATHER_CAVE_SNOW, SNOW, SKY_ABOVE, 1},
        {WEATHER_CAVE_SNOW, DARK, DARK_OVER_THE_LAKE, 0},
        {WEATHER_CAVE_SNOW, NEEDLE_ROCK, BELLWEED_TOWERS, NEEDLE_ROCK},
        {WEATHER_CAVE_WIND, WAVE, WAVES_ON_THE_LAKE, 0},
        {WEATHER_CAVE_WIND, NEEDLE_ROCK, BELLWEED_TOWERS, NEEDLE_ROCK},
        {WEATHER_CAVE_RAIN, NEEDLE_ROCK, NEEDLE_ROCK_IN_THE_RAIN, 0},
        {WEATHER_CAVE_RAIN, RAIN, RAIN_IN_THE_CAVE, WEATHER_CAVE},
        {WEATHER_CAVE_RAIN, LAKE, LAKE_IN_THE_WEATHER, WEATHER_CAVE},
        {WEATHER_CAVE_RAIN, FROST, FAR_SIDE_OF_THE_LAKE, 1},
    };
    for (const Case& c : cases) {
        weather(c.state);
        at(WEATHER_CAVE, LOOK, c.word);
        ASSERT_EQ(said_refnos(), std::vector<int>{c.text}) << c.state << " " << c.word;
        EXPECT_EQ(last_said().qualifier, c.qualifier) << c.state << " " << c.word;
        EXPECT_TRUE(ended());
    }
}

// The snow and the wind show the Needle Rock: it counts as seen.
TEST_F(WeatherCave, TheRockCountsAsSeenInTheSnowAndTheWind)
{
    for (int w : {WEATHER_CAVE_HAIL, WEATHER_CAVE_SNOW, WEATHER_CAVE_WIND, WEATHER_CAVE_RAIN}) {
        weather(w);
        bitmod(FLAG_CLEAR, NEEDLE_ROCK, VISITED);
        at(WEATHER_CAVE, INVENTORY);
        EXPECT_EQ(bitest(NEEDLE_ROCK, VISITED) != 0, any_of({w == WEATHER_CAVE_SNOW, w == WEATHER_CAVE_WIND}))
            << w;
    }
}

// A needle pointing west holds the walker from the fall and keeps itself
// from being thrown; otherwise the fall is the end and the throw is lost.
TEST_F(WeatherCave, ANeedlePointingWestHoldsTheFallAndTheThrow)
{
    weather(WEATHER_CAVE_HAIL);
    for (int state = POINTER_RESTING; state <= POINTER_NORTHWEST; ++state) {
        const bool west = state >= POINTER_SOUTHWEST;
        carry_pointer(state);
        at(WEATHER_CAVE, FALL_WORD);
        EXPECT_EQ(said(NEEDLE_HOLDS_YOU_BACK), west) << state;
        EXPECT_EQ(said(FATAL_EVENT), !west) << state;

        carry_pointer(state);
        at(WEATHER_CAVE, THROW, POINTER);
        EXPECT_EQ(said(NEEDLE_WONT_BE_THROWN), west) << state;
        EXPECT_EQ(ended(), west) << state;
        if (!west) {
            EXPECT_EQ(value[THROW_PLACE], LIMBO) << state;
            EXPECT_EQ(value[THROW_TEXT], SKIMS_OVER_THE_WATER) << state;
        }
    }
}

TEST_F(WeatherCave, TheCrackLeadsBackAndTheLakeIsNoWay)
{
    weather(WEATHER_CAVE_WIND);
    expect_ways({
        {WEATHER_CAVE, DIR3, THUNDERSTONE_CAVE},
        {WEATHER_CAVE, CRACK, THUNDERSTONE_CAVE},
        {WEATHER_CAVE, ENTER, THUNDERSTONE_CAVE},
        {WEATHER_CAVE, ROUNDSHORE, WEATHER_CAVE},
        {WEATHER_CAVE, NEEDLE_ROCK, WEATHER_CAVE},
    });
    at(WEATHER_CAVE, ROUNDSHORE);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_THERE});
    at(WEATHER_CAVE, NEEDLE_ROCK);
    EXPECT_EQ(said_refnos(), std::vector<int>{NO_WAY_THROUGH_THERE});
}

// The chain as one table: each step with the needle in each state (-1: not
// carried) either moves the walker or says why not.
TEST_F(WeatherCave, TheChainStepsAnswerTheNeedleByItsState)
{
    constexpr int MOVES = 0;
    constexpr int AWAY = NEEDLE_POINTS_AWAY;
    constexpr int WONT = NEEDLE_WILL_NOT_HAVE_IT;
    struct Step {
        int from, word, to;
        int by[10]; // for needle -1 (not carried), 0..8: MOVES or the last text
    };
    const Step steps[] = {
        {DRIFT_3, DIR9, DRIFT_5, {MOVES, MOVES, WONT, WONT, MOVES, MOVES, MOVES, AWAY, AWAY, AWAY}},
        {DRIFT_5, DIR10, DRIFT_3,
         {MOVES, MOVES, MOVES, NEEDLE_LOWERS_YOU, WONT, AWAY, AWAY, AWAY, MOVES, MOVES}},
        {DRIFT_5, DIR9, DRIFT_6, {MOVES, MOVES, AWAY, AWAY, AWAY, WONT, MOVES, MOVES, MOVES, MOVES}},
        {DRIFT_6, DIR10, DRIFT_5, {MOVES, MOVES, MOVES, MOVES, MOVES, MOVES, WONT, AWAY, AWAY, AWAY}},
        {DRIFT_6, DIR9, NEEDLE_ROCK, {MOVES, MOVES, MOVES, MOVES, AWAY, AWAY, AWAY, WONT, MOVES, MOVES}},
        {NEEDLE_ROCK, DIR10, DRIFT_6,
         {MOVES, MOVES, AWAY, NEEDLE_KEEPS_YOU_UP, NEEDLE_KEEPS_YOU_UP, NEEDLE_KEEPS_YOU_UP, MOVES, MOVES, WONT,
          AWAY}},
    };
    for (const Step& s : steps)
        for (int needle = -1; needle <= POINTER_NORTHWEST; ++needle) {
            const std::string what = where(s.from, s.word) + " needle " + std::to_string(needle);
            if (needle < 0)
                put(POINTER, NEEDLE_ROCK);
            else
                carry_pointer(needle);
            at(s.from, s.word);
            const int want = s.by[needle + 1];
            EXPECT_TRUE(ended()) << what;
            if (want == MOVES) {
                EXPECT_TRUE(saids.empty()) << what;
                EXPECT_EQ(value[HERE], s.to) << what;
            } else if (want == NEEDLE_LOWERS_YOU) {
                EXPECT_EQ(said_refnos(), std::vector<int>{want}) << what;
                EXPECT_EQ(value[HERE], s.to) << what;
            } else if (want == NEEDLE_KEEPS_YOU_UP) {
                EXPECT_EQ(said_refnos(), std::vector<int>{want}) << what;
                EXPECT_EQ(value[HERE], s.from) << what;
            } else {
                ASSERT_EQ(said_refnos(), (std::vector<int>{NEEDLE_TUGS_AT_YOU, want})) << what;
                EXPECT_EQ(saids[0].qualifier, s.word) << what;
                EXPECT_EQ(value[HERE], s.from) << what;
            }
        }
}

// What the crest's descriptions show below and ahead is answered to a look
// from each step and from the rock: the pit and its stones, the spire, the
// dunes.
TEST_F(WeatherCave, TheCrestAndTheRockAnswerALookAtWhatTheyShow)
{
    struct Case {
        int place, word, text;
    };
    const Case cases[] = {
        {DRIFT_5, PIT, PIT_BELOW_THE_CREST},        {DRIFT_5, STONES, PIT_BELOW_THE_CREST},
        {DRIFT_5, SPIRE, SPIRE_ABOVE},              {DRIFT_5, DUNES, DUNES_ROLL_ON},
        {DRIFT_6, STONES, PIT_BELOW_THE_CREST},     {DRIFT_6, SPIRE, SPIRE_UP_AHEAD},
        {NEEDLE_ROCK, PIT, PIT_BELOW_THE_CREST},    {NEEDLE_ROCK, STONES, PIT_BELOW_THE_CREST},
        {NEEDLE_ROCK, SPIRE, SPIRE_BENEATH_YOU},    {NEEDLE_ROCK, DUNES, DUNES_ROLL_ON},
    };
    for (const Case& c : cases) {
        at_from(c.place, DRIFT_3, LOOK, c.word);
        EXPECT_EQ(said_refnos(), std::vector<int>{c.text}) << c.place << " " << c.word;
    }
}

// The crest leads onward, away from where the walker came from; where they
// came from neither neighbour it takes no step on the crest.
TEST_F(WeatherCave, TheCrestLeadsOnwardByWhereTheWalkerCameFrom)
{
    struct Case {
        int place, there, to;
    };
    const Case cases[] = {
        {DRIFT_3, DRIFT_1, DRIFT_5},     {DRIFT_5, DRIFT_3, DRIFT_6}, {DRIFT_5, DRIFT_6, DRIFT_3},
        {DRIFT_5, DRIFT_1, DRIFT_5},     {DRIFT_6, DRIFT_5, NEEDLE_ROCK}, {DRIFT_6, NEEDLE_ROCK, DRIFT_5},
        {DRIFT_6, DRIFT_1, DRIFT_6},     {NEEDLE_ROCK, DRIFT_6, DRIFT_6},
    };
    for (const Case& c : cases) {
        at_from(c.place, c.there, CREST);
        EXPECT_EQ(value[HERE], c.to) << c.place << " from " << c.there;
    }
}

// BACK on the second step leads up again only after coming down from the rock.
TEST_F(WeatherCave, BackFromTheRockLeadsUpAgain)
{
    at_from(DRIFT_6, NEEDLE_ROCK, BACK);
    EXPECT_EQ(value[HERE], NEEDLE_ROCK);
    at_from(DRIFT_6, DRIFT_5, BACK);
    EXPECT_EQ(value[HERE], DRIFT_6);
    EXPECT_FALSE(ended());
}

// The first arrival makes the rock new again; the needle's hint comes down
// with it.
TEST_F(WeatherCave, TheRockIsNewAtTheFirstArrivalAndTheHintComesDown)
{
    bitmod(FLAG_SET, NEEDLE_ROCK, DONE_ONCE);
    bitmod(FLAG_SET, NEEDLE_ROCK, VISITED);
    at(DRIFT_6, DIR9);
    EXPECT_FALSE(bitest(NEEDLE_ROCK, DONE_ONCE));
    EXPECT_FALSE(bitest(NEEDLE_ROCK, VISITED));
    bitmod(FLAG_SET, NEEDLE_ROCK, VISITED);
    at(DRIFT_6, DIR9);
    EXPECT_TRUE(bitest(NEEDLE_ROCK, VISITED));

    bitmod(FLAG_SET, NEEDLE_ROCK, HINTABLE);
    bitmod(FLAG_CLEAR, DRIFT_6, HINTABLE);
    at(NEEDLE_ROCK, DIR10); // not carried: the hint stays
    EXPECT_TRUE(bitest(NEEDLE_ROCK, HINTABLE));
    carry_pointer(POINTER_SOUTH);
    at(NEEDLE_ROCK, DIR10);
    EXPECT_EQ(value[HERE], DRIFT_6);
    EXPECT_FALSE(bitest(NEEDLE_ROCK, HINTABLE));
    EXPECT_TRUE(bitest(DRIFT_6, HINTABLE));
}

// A fall from the first step: one draw of eight ways, carried or not.
TEST_F(WeatherCave, AFallFromTheFirstStepSpinsTheNeedleToAnyWay)
{
    for (int d = 0; d < 8; ++d)
        for (bool carried_it : {false, true}) {
            if (carried_it)
                carry_pointer(POINTER_NORTH);
            else
                put(POINTER, NEEDLE_ROCK);
            at_from(DRIFT_5, DRIFT_3, FALL_WORD, NO_WORD, seed_giving({{8, d}}));
            ASSERT_EQ(draw_count(), 1);
            EXPECT_EQ(value[POINTER], 1 + d);
            EXPECT_EQ(said_refnos(), std::vector<int>{FALL_FROM_THE_CREST});
            EXPECT_EQ(value[HERE], DRIFT_4);
        }
    carry_pointer(POINTER_WEST);
    at(DRIFT_5, FALL_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_STOPS_YOUR_FALL});
    EXPECT_EQ(draw_count(), 0);
    // A lone WAYS is a fall; WAYS with a way up is the step down.
    put(POINTER, NEEDLE_ROCK);
    at(DRIFT_5, WAYS);
    EXPECT_EQ(value[HERE], DRIFT_4);
    at(DRIFT_5, WAYS, DIR9);
    EXPECT_EQ(value[HERE], DRIFT_3);
}

// A fall from the second step: seven ways, never east, and the needle marked.
TEST_F(WeatherCave, AFallFromTheSecondStepNeverLeavesTheNeedleEast)
{
    const int lands[] = {POINTER_NORTH, POINTER_NORTHEAST, POINTER_NORTHWEST, POINTER_SOUTHEAST,
                         POINTER_SOUTH, POINTER_SOUTHWEST, POINTER_WEST};
    for (int d = 0; d < 7; ++d) {
        put(POINTER, NEEDLE_ROCK);
        bitmod(FLAG_CLEAR, POINTER, EVENT_MARK2);
        at_from(DRIFT_6, DRIFT_5, FALL_WORD, DIR9, seed_giving({{7, d}}));
        EXPECT_EQ(value[POINTER], lands[d]);
        EXPECT_TRUE(bitest(POINTER, EVENT_MARK2));
        EXPECT_EQ(last_said().qualifier, 1);
        EXPECT_EQ(value[HERE], DRIFT_1);
    }
    // A needle pointing north holds a plain fall, not one with another word.
    carry_pointer(POINTER_NORTH);
    at(DRIFT_6, FALL_WORD);
    EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_STOPS_YOUR_FALL});
    carry_pointer(POINTER_NORTH);
    at(DRIFT_6, FALL_WORD, DIR9);
    EXPECT_EQ(value[HERE], DRIFT_1);
}

// A lone DROP on the crest goes on to the verb; DROP with a thing asks.
TEST_F(WeatherCave, ADropOnTheCrestAsksUnlessItIsAlone)
{
    for (int place : {DRIFT_5, DRIFT_6}) {
        at(place, DROP);
        EXPECT_FALSE(ended()) << place;
        EXPECT_EQ(value[THROW_PLACE], LIMBO) << place;
        put(LAMP, CARRIED);
        at(place, DROP, LAMP);
        EXPECT_TRUE(ended()) << place;
        EXPECT_EQ(value[QUESTION], Q_RISKY_DROP) << place;
    }
}

// At the foot of the crest every command through the gate draws for the
// southwest, a lone INVENTORY too; below 50 it is the soft sand's cell.
TEST_F(WeatherCave, TheFootOfTheCrestDrawsForTheSouthwest)
{
    at_from(DRIFT_3, DRIFT_3, INVENTORY, NO_WORD, seed_giving({{100, 10}}));
    EXPECT_EQ(draw_count(), 1);
    EXPECT_FALSE(ended());
    at_from(DRIFT_3, DRIFT_3, DIR6, NO_WORD, seed_giving({{100, 49}}));
    EXPECT_EQ(value[HERE], DRIFT_CELL_22);
    at_from(DRIFT_3, DRIFT_3, DIR6, NO_WORD, seed_giving({{100, 50}}));
    EXPECT_EQ(value[HERE], DRIFT_CELL_24);
    at(DRIFT_3, DIR1);
    EXPECT_EQ(said_refnos(), std::vector<int>{SAND_TOO_SOFT});
    EXPECT_EQ(draw_count(), 0);
}

TEST_F(WeatherCave, TheEdgesLeadIntoTheDriftAndAlongIt)
{
    expect_ways({
        {DRIFT_1, DIR4, DRIFT_2}, {DRIFT_1, DIR6, DRIFT_4}, {DRIFT_1, DIR8, DRIFT_CELL_23},
        {DRIFT_2, DIR6, DRIFT_3}, {DRIFT_2, DIR8, DRIFT_1}, {DRIFT_2, DIR5, DRIFT_CELL_22},
        {DRIFT_4, DIR2, DRIFT_1}, {DRIFT_4, DIR4, DRIFT_3}, {DRIFT_4, DIR6, DRIFT_4},
        {DRIFT_3, DIR2, DRIFT_2}, {DRIFT_3, DIR8, DRIFT_4},
    });
    for (auto [place, soft] : {std::pair{DRIFT_1, DIR5}, {DRIFT_2, DIR7}, {DRIFT_4, DIR3}}) {
        at(place, soft);
        EXPECT_EQ(said_refnos(), std::vector<int>{SAND_TOO_SOFT}) << place;
        EXPECT_EQ(last_said().qualifier, soft) << place;
    }
}

// On the rock the compass words only turn the needle; a fall is the end.
TEST_F(WeatherCave, OnTheRockTheCompassOnlyTurnsTheNeedle)
{
    at(NEEDLE_ROCK, DIR3);
    EXPECT_EQ(said_refnos(), std::vector<int>{NEEDLE_SHOWS_THE_WAY});
    EXPECT_EQ(value[HERE], NEEDLE_ROCK);
    EXPECT_TRUE(ended());
    at(NEEDLE_ROCK, FALL_WORD);
    EXPECT_EQ(said_refnos().front(), FALL_FROM_THE_CREST);
    EXPECT_TRUE(said(FATAL_EVENT));
}

// Taking the needle from its plinth wakes it; the spangle lights the plinth.
TEST_F(WeatherCave, TheNeedleWakesAndTheSpangleLightsThePlinth)
{
    value[POINTER] = POINTER_RESTING;
    at(NEEDLE_ROCK, TAKE, POINTER);
    EXPECT_EQ(value[POINTER], POINTER_NORTHEAST);
    EXPECT_FALSE(ended());

    put(SPANGLE, CARRIED);
    value[SPANGLE] = SPANGLE_BRIGHT;
    at(NEEDLE_ROCK, DROP, SPANGLE);
    EXPECT_EQ(said_refnos(), std::vector<int>{SPANGLE_ON_THE_PLINTH});
    EXPECT_EQ(value[SPANGLE], SPANGLE_SPENT);
    EXPECT_EQ(value[PLINTH], PLINTH_GLOWING);
    EXPECT_EQ(location[SPANGLE], CARRIED);
}

} // namespace
