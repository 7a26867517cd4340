// The Weather Cave beside the Thunderstone Cave, the four shifting edges of
// the Drift, and the chain of the crest up to the Needle Rock.
//
// The cave's weather is drawn once a game; in each weather four of its words
// are left to the verbs, as if the cave had nothing to show of them. On the
// chain the carried needle may refuse a step by its state (the steps are one
// table); a fall from the crest throws the walker back to the edge and sets
// the needle spinning to a new way, wherever it lies.
#include <array>

#include "places/frame.h"

namespace {

// --- The Weather Cave -------------------------------------------------------

// The words the cave leaves to the verbs, by its weather.
constexpr Words ABSENT_WORDS[] = {
    {NEEDLE_ROCK, DARK, SNOW, WAVE}, // WEATHER_CAVE_HAIL
    {HAIL, WAVE, REFLECT, RAIN},     // WEATHER_CAVE_SNOW
    {DARK, SNOW, HAIL, RAIN},        // WEATHER_CAVE_WIND
    {DARK, SNOW, HAIL, NEEDLE_ROCK}, // WEATHER_CAVE_RAIN, and any other
};

[[nodiscard]] int weather() { return value[WEATHER_CAVE]; }

[[nodiscard]] const Words& absent_words()
{
    const int w = weather();
    return ABSENT_WORDS[in_range(w, WEATHER_CAVE_HAIL, WEATHER_CAVE_WIND) ? w : WEATHER_CAVE_RAIN];
}

// The needle carried and pointing somewhere between southwest and northwest.
[[nodiscard]] int needle_points_west()
{
    return all_of({carried(POINTER), within(value[POINTER], {POINTER_SOUTHWEST, POINTER_NORTHWEST})});
}

// The Weather Cave: its weather's words, the ramparts over the lake, and the
// crack back to the Thunderstone Cave; a fall off the ramparts is the end.
[[nodiscard]] int p43()
{
    // Always: in the snow and in the wind the Needle Rock is in full sight.
    if (any_of({weather() == WEATHER_CAVE_SNOW, weather() == WEATHER_CAVE_WIND}))
        bitmod(FLAG_SET, NEEDLE_ROCK, VISITED);

    // Act: in the rain the rock is looked for, and not seen.
    if (all_of({named(NEEDLE_ROCK), looking(), weather() == WEATHER_CAVE_RAIN}))
        return say_end(NEEDLE_ROCK_IN_THE_RAIN);

    // The weather's absent words go to the verbs untouched.
    if (holds(absent_words()))
        return 0;

    // Look.
    if (looking())
        return look({
            reply({RAMPARTS, OVERLOOK}, RAMPARTS_OVER_THE_LAKE),
            reply_with({CRACK, THUNDERSTONE_CAVE, HOLE}, WAY_PETERS_OUT, CRACK),
            reply_with({BREAK, GLITTER}, FAR_SIDE_OF_THE_LAKE, 0),
            reply_with({ROUNDSHORE, FROST}, FAR_SIDE_OF_THE_LAKE, 1),
            reply_naming({NEEDLE_ROCK}, BELLWEED_TOWERS, NEEDLE_ROCK),
            reply_naming({LAKE}, LAKE_IN_THE_WEATHER, WEATHER_CAVE),
            reply_naming({RAIN}, RAIN_IN_THE_CAVE, WEATHER_CAVE),
            reply({HAIL}, HAIL_ON_THE_RAMPARTS),
            reply_naming({REFLECT}, NO_REFLECTIONS, WEATHER_CAVE),
            reply({DARK}, DARK_OVER_THE_LAKE),
            reply_with({SNOW}, SKY_ABOVE, 1),
            reply({WAVE}, WAVES_ON_THE_LAKE),
        });

    // Act: the lake is not to be crossed, the walls not climbed; a needle
    // pointing west will not be thrown, anything else is lost in the lake.
    if (named(CROSS))
        return say_end_keep(FAR_SIDE_OF_THE_LAKE, 2);
    if (named(CLIMB))
        return say_end(DUNES_SLIDE_AWAY);
    if (named(THROW)) {
        if (all_of({named(POINTER), needle_points_west()}))
            return say_end(NEEDLE_WONT_BE_THROWN);
        throw_lands(LIMBO, SKIMS_OVER_THE_WATER);
    }

    // Travel.
    if (gate()) {
        if (anyof(ROUNDSHORE, FROST, -1))
            return say_end(NO_WAY_THERE);
        if (all_of({carried(POINTER), anyof(THUNDERSTONE_CAVE, ENTER, HOLE, CRACK, DIR3, -1)}))
            CALL(pointer_check_to(DIR3));
        CALL(exits({{THUNDERSTONE_CAVE, {DIR3, CRACK, HOLE, THUNDERSTONE_CAVE, ENTER}}}));
        if (anyof(NEEDLE_ROCK, ROUNDSHORE, -1))
            return say_end(NO_WAY_THROUGH_THERE);
        if (named(FALL_WORD)) {
            if (needle_points_west())
                return say_end(NEEDLE_HOLDS_YOU_BACK);
            return dies(p803);
        }
    }

    // Scenery.
    scenery({RAIN, CRACK, HOLE, ROUNDSHORE, BREAK, GLITTER, LAKE, NEEDLE_ROCK, SAND});
    scenery({FROST, RAMPARTS, OVERLOOK, DARK, HAIL, REFLECT, ICICLES, SNOW});
    return 0;
}

// --- The chain of the crest ---------------------------------------------------

constexpr PointerCase NO_CASE = {{1, 0}, {}, {}};

// A refusal by the needle: the motion word, then the way it points.
constexpr PointerCase points_away(Span states, int motion, int dir)
{
    return {states, says_with(NEEDLE_TUGS_AT_YOU, motion), says_with(NEEDLE_POINTS_AWAY, dir)};
}
constexpr PointerCase will_not(Span states, int motion, int dir)
{
    return {states, says_with(NEEDLE_TUGS_AT_YOU, motion), says_with(NEEDLE_WILL_NOT_HAVE_IT, dir)};
}

// One step of the chain: its words, the place it starts from whose THERE
// makes CREST lead this way too (0: none), the needle's cases in order, and
// what the step does on its way when the needle lets it go.
struct ChainStep {
    int from;
    int to;
    Words words;
    int crest_from;
    std::array<PointerCase, 4> cases;
    void (*on_way)();
};

// The first arrival at the rock: it is new again, whatever the cave showed.
void first_arrival()
{
    if (bitest(NEEDLE_ROCK, DONE_ONCE)) {
        bitmod(FLAG_CLEAR, NEEDLE_ROCK, DONE_ONCE);
        bitmod(FLAG_CLEAR, NEEDLE_ROCK, VISITED);
    }
}

// Coming down with the needle: the hint of the needle goes with it.
void needle_hint_comes_down()
{
    if (carried(POINTER)) {
        bitmod(FLAG_CLEAR, NEEDLE_ROCK, HINTABLE);
        bitmod(FLAG_SET, DRIFT_6, HINTABLE);
    }
}

constexpr ChainStep CHAIN[] = {
    {DRIFT_3, DRIFT_5, {DIR9, CLIMB, CREST}, 0,
     {points_away({POINTER_SOUTHWEST, POINTER_NORTHWEST}, DIR9, DIR7),
      will_not({POINTER_NORTH, POINTER_NORTH}, DIR9, DIR8),
      will_not({POINTER_NORTHEAST, POINTER_NORTHEAST}, DIR9, DIR1), NO_CASE},
     nullptr},
    {DRIFT_5, DRIFT_3, {DIR10, DIR5, WAYS, STONES, PIT}, DRIFT_6,
     {points_away({POINTER_SOUTHEAST, POINTER_SOUTHWEST}, DIR10, DIR5),
      will_not({POINTER_EAST, POINTER_EAST}, DIR10, DIR4),
      PointerCase{{POINTER_NORTHEAST, POINTER_NORTHEAST}, {}, says(NEEDLE_LOWERS_YOU), DRIFT_3}, NO_CASE},
     nullptr},
    {DRIFT_5, DRIFT_6, {DIR9, DIR2, CLIMB, SPIRE}, DRIFT_3,
     {points_away({POINTER_NORTH, POINTER_EAST}, DIR9, DIR2),
      will_not({POINTER_SOUTHEAST, POINTER_SOUTHEAST}, DIR9, DIR3), NO_CASE, NO_CASE},
     nullptr},
    {DRIFT_6, DRIFT_5, {DIR10, DIR7}, NEEDLE_ROCK,
     {points_away({POINTER_SOUTHWEST, POINTER_NORTHWEST}, DIR10, DIR7),
      will_not({POINTER_SOUTH, POINTER_SOUTH}, DIR10, DIR6), NO_CASE, NO_CASE},
     nullptr},
    {DRIFT_6, NEEDLE_ROCK, {DIR9, DIR4, SPIRE, CLIMB}, DRIFT_5,
     {points_away({POINTER_EAST, POINTER_SOUTH}, DIR9, DIR4),
      will_not({POINTER_SOUTHWEST, POINTER_SOUTHWEST}, DIR9, DIR5), NO_CASE, NO_CASE},
     first_arrival},
    {NEEDLE_ROCK, DRIFT_6, {DIR10, CREST, BACK}, 0,
     {PointerCase{{POINTER_NORTHEAST, POINTER_SOUTHEAST}, {}, says(NEEDLE_KEEPS_YOU_UP)},
      points_away({POINTER_NORTH, POINTER_NORTH}, DIR10, DIR1),
      points_away({POINTER_NORTHWEST, POINTER_NORTHWEST}, DIR10, DIR1),
      will_not({POINTER_WEST, POINTER_WEST}, DIR10, DIR8)},
     needle_hint_comes_down},
};

// Runs the step from `from` to `to` when the command holds its words. The
// result is loop.
[[nodiscard]] int chain_step(int from, int to)
{
    for (const ChainStep& s : CHAIN) {
        if (any_of({s.from != from, s.to != to}))
            continue;
        const int by_crest = all_of({s.crest_from != 0, named(CREST), value[THERE] == s.crest_from});
        if (!any_of({holds(s.words), by_crest}))
            return loop;
        CALL(pointer_cases({s.cases[0], s.cases[1], s.cases[2], s.cases[3]}));
        if (s.on_way != nullptr)
            s.on_way();
        return quiet_move(to);
    }
    return loop;
}

// The crest's words that make a verb with them a move.
void crest_one_word()
{
    if (anyof(CLIMB, DIR9, DIR10, -1))
        make_one_word();
}

// --- The Drift's edges --------------------------------------------------------

constexpr std::array<int, 8> COMPASS = {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8};

// The edges and where each compass word leads; the word the soft sand
// refuses (0: none).
struct Edge {
    Cell<8> cell;
    int soft;
};
constexpr Edge EDGES[] = {
    //          N              NE             E              SE             S              SW       W              NW
    {{DRIFT_1, {DRIFT_CELL_21, DRIFT_CELL_16, DRIFT_CELL_17, DRIFT_2,       0,             DRIFT_4, DRIFT_CELL_24, DRIFT_CELL_23}}, DIR5},
    {{DRIFT_2, {DRIFT_CELL_21, DRIFT_CELL_16, DRIFT_CELL_17, DRIFT_CELL_18, DRIFT_CELL_22, DRIFT_3, 0,             DRIFT_1}},       DIR7},
    {{DRIFT_3, {0,             DRIFT_2,       DRIFT_CELL_17, DRIFT_CELL_18, DRIFT_CELL_22, 0,       DRIFT_CELL_24, DRIFT_4}},       DIR1},
    {{DRIFT_4, {DRIFT_CELL_21, DRIFT_1,       0,             DRIFT_3,       DRIFT_CELL_22, 0,       DRIFT_CELL_24, DRIFT_CELL_23}}, DIR3},
};

[[nodiscard]] const Edge& edge_of(int place)
{
    for (const Edge& e : EDGES)
        if (e.cell.place == place)
            return e;
    return EDGES[0];
}

// An edge's ways: its exits, then the soft sand's word. The result is loop.
[[nodiscard]] int edge_ways(int place)
{
    const Edge& e = edge_of(place);
    CALL(cell_exits(COMPASS, e.cell));
    if (named(e.soft))
        return say_end_keep(SAND_TOO_SOFT, e.soft);
    return loop;
}

// The first edge of the Drift, under a crest.
[[nodiscard]] int p621()
{
    if (looking())
        return look({reply({CREST}, CREST_ABOVE_THE_EDGE)});
    if (gate())
        CALL(edge_ways(DRIFT_1));
    scenery({CREST});
    return 0;
}

// The second edge, by the glass wall with its icicles and its image.
[[nodiscard]] int p254()
{
    if (looking())
        return look({
            reply({ICICLES}, ICICLES_ON_THE_GLASS),
            reply_naming({IMAGE_WORD, GLASS_WALL}, IMAGE_IN_THE_GLASS, NEEDLE_ROCK),
        });
    if (gate())
        CALL(edge_ways(DRIFT_2));
    return 0;
}

// The fourth edge, under a leaning crest that is no way up.
[[nodiscard]] int p922()
{
    if (looking())
        return look({reply({CREST}, CREST_LEANS_OVER)});
    if (gate()) {
        CALL(edge_ways(DRIFT_4));
        if (named(CREST))
            return say_end(NO_WAY_THROUGH_THERE);
    }
    scenery({CREST});
    return 0;
}

// The third edge, at the foot of the crest: the chain starts up here, and
// southwest the sand carries the walker one way or the other by a draw.
[[nodiscard]] int p791()
{
    if (looking())
        return look({preceded(says(CREST_TO_THE_PINNACLE), reply({CREST}, BLANK_LINE))});
    if (all_of({anyof(DIR9, CLIMB, -1), anyof(NEEDLE_ROCK, CREST, -1)}))
        make_one_word();
    if (gate()) {
        CALL(chain_step(DRIFT_3, DRIFT_5));
        CALL(edge_ways(DRIFT_3));
        if (chance(50))
            CALL(exits({{DRIFT_CELL_22, {DIR6}}}));
        else
            CALL(exits({{DRIFT_CELL_24, {DIR6}}}));
    }
    scenery({CREST});
    return 0;
}

// --- The crest ------------------------------------------------------------------

// The first step of the crest: a fall from here spins the needle to any of
// its eight ways and lands the walker at the fourth edge.
[[nodiscard]] int p802()
{
    if (looking())
        return look({
            reply({DUNES}, DUNES_ROLL_ON),
            reply({THRONE_ROOM, CREST, SPIRE}, SPIRE_ABOVE),
            reply({DIR10}, CREST_BACK_DOWN),
            reply({PIT, STONES}, PIT_BELOW_THE_CREST),
            reply_with({WAYS}, NO_WAYS_BUT_THE_CREST, 0),
            reply({DIR9}, CREST_UP_AHEAD),
        });
    if (all_of({named(WAYS), gate()}))
        rewrite_value(WAYS, FALL_WORD);
    if (all_of({named(FALL_WORD), any_of({anyof(DIR10, OFF, PIT, STONES, WAYS, -1), one_word()})})) {
        if (needle_points_west())
            return say_end_keep(NEEDLE_STOPS_YOUR_FALL, DIR7);
        value[POINTER] = 1 + irand(8);
        say(0, FALL_FROM_THE_CREST, 0);
        return quiet_move(DRIFT_4);
    }
    if (named(DROP))
        CALL(p800());
    crest_one_word();
    if (gate()) {
        CALL(chain_step(DRIFT_5, DRIFT_3));
        CALL(chain_step(DRIFT_5, DRIFT_6));
    }
    scenery({DUNES, CREST, SPIRE, PIT, WAYS, STONES});
    throw_lands(LIMBO, LOST_IN_THE_DUNES);
    return 0;
}

// The second step of the crest: any fall from here spins the needle (never
// east), marks it, and lands the walker at the first edge.
[[nodiscard]] int p801()
{
    if (looking())
        return look({
            reply_with({DUNES}, DUNES_ROLL_ON, 0),
            reply({THRONE_ROOM, CREST}, SPIRE_CLOSE_ABOVE),
            reply({DIR9, SPIRE}, SPIRE_UP_AHEAD),
            reply_with({WAYS}, NO_WAYS_BUT_THE_CREST, 0),
            reply({DIR10, PIT, STONES}, PIT_BELOW_THE_CREST),
        });
    if (named(FALL_WORD)) {
        const int plain_fall = any_of({anyof(OFF, DIR10, STONES, WAYS, PIT, -1), one_word()});
        const int holds_north = all_of({carried(POINTER), any_of({value[POINTER] == POINTER_NORTH,
            value[POINTER] == POINTER_NORTHEAST, value[POINTER] == POINTER_NORTHWEST})});
        if (all_of({plain_fall, holds_north}))
            return say_end_keep(NEEDLE_STOPS_YOUR_FALL, DIR1);
        value[POINTER] = 1 + irand(7);
        if (value[POINTER] == POINTER_EAST)
            value[POINTER] = POINTER_NORTHWEST;
        say(SAY_KEEP_QUALIFIER, FALL_FROM_THE_CREST, 1);
        bitmod(FLAG_SET, POINTER, EVENT_MARK2);
        return quiet_move(DRIFT_1);
    }
    if (named(DROP))
        CALL(p800());
    crest_one_word();
    if (gate()) {
        CALL(chain_step(DRIFT_6, DRIFT_5));
        if (all_of({named(BACK), value[THERE] == NEEDLE_ROCK}))
            rewrite_value(BACK, DIR9);
        CALL(chain_step(DRIFT_6, NEEDLE_ROCK));
        if (named(SAND))
            return say_end(NO_WAY_THROUGH_THERE);
        if (anyof(PIT, WAYS, STONES, -1))
            return say_end(TOO_STEEP_FOR_THAT);
    }
    scenery({DUNES, CREST, SPIRE, PIT, SAND, WAYS, STONES});
    throw_lands(LIMBO, LOST_IN_THE_DUNES);
    return 0;
}

// The Needle Rock, the chain's end: the plinth and its needle, the spangle
// that lights the plinth, the needle turned to the compass words, and a fall
// that is the last.
[[nodiscard]] int p799()
{
    // Always: the runes are the plinth's.
    if (named(RUNES)) {
        rewrite_value(RUNES, PLINTH);
        apport(RUNES, here());
    }

    // Act.
    if (keyword(CLIMB, PLINTH))
        return say_end(NO_GOOD);

    // Look.
    if (looking())
        return look({
            reply({NEEDLE_ROCK, CLIFF_LEDGE}, ON_THE_NEEDLE_ROCK),
            reply({THRONE_ROOM, CREST, SPIRE}, SPIRE_BENEATH_YOU),
            reply({DIR10}, ROCK_BACK_DOWN),
            reply({DUNES}, DUNES_ROLL_ON),
            reply({PIT, STONES}, PIT_BELOW_THE_CREST),
            reply_with({WAYS}, NO_WAYS_BUT_THE_CREST, 1),
        });

    // Act: the spangle, held out over the plinth, lights it.
    if (named(DROP)) {
        if (one_word())
            default_to(DEFAULT_OBJECT, CARRIED, -1);
        if (all_of({named(SPANGLE), have(SPANGLE, 0, SPANGLE_BRIGHT)})) {
            value[SPANGLE] = SPANGLE_SPENT;
            value[PLINTH] = PLINTH_GLOWING;
            return say_end(SPANGLE_ON_THE_PLINTH);
        }
    }
    if (all_of({named(FALL_WORD), any_of({anyof(DIR10, OFF, -1), one_word()})})) {
        say(SAY_KEEP_QUALIFIER, FALL_FROM_THE_CREST, 2);
        return dies(p803);
    }
    // Taking the needle from its plinth wakes it, pointing northeast.
    if (all_of({keyword(TAKE, POINTER), value[POINTER] == POINTER_RESTING}))
        value[POINTER] = POINTER_NORTHEAST;
    if (keyword(CLIMB, DIR10))
        make_one_word();

    // Travel: the one way down; a compass word only turns the needle.
    if (gate()) {
        CALL(chain_step(NEEDLE_ROCK, DRIFT_6));
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1)) {
            let_var(MSG_WORD, words() > 1 ? ARG2 : ARG1);
            let_var(MOVE_DIR, MSG_WORD);
            CALL(pointer_check());
            say(SAY_NAMING, NEEDLE_SHOWS_THE_WAY, MSG_WORD);
            return end_turn();
        }
        if (named(SAND))
            return say_end(NO_WAY_THROUGH_THERE);
        if (anyof(WAYS, STONES, -1))
            return say_end(TOO_STEEP_FOR_THAT);
        if (anyof(NEEDLE_ROCK, CLIFF_LEDGE, SPIRE, -1))
            return say_end(ALREADY_THERE);
    }
    scenery({DUNES, WAYS, SPIRE, NEEDLE_ROCK, CLIFF_LEDGE, CREST});
    throw_lands(LIMBO, LOST_IN_THE_DUNES);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(WEATHER_CAVE, p43),
    HANDLER(DRIFT_1, p621),
    HANDLER(DRIFT_2, p254),
    HANDLER(DRIFT_3, p791),
    HANDLER(DRIFT_4, p922),
    HANDLER(DRIFT_5, p802),
    HANDLER(DRIFT_6, p801),
    HANDLER(NEEDLE_ROCK, p799),
})
