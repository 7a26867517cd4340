// The Black Mere: the sunken causeway from the Dark Lake Shore, which the
// iron fork raises for one crossing at a time; the far shore and its branch
// of ways, the Reed Bank and the Ivory Cell; the Mere Path and the ledge
// above the Roundshore; the shore round to the Bellweed Shaft, where the
// great bellweed, fed, grows up to the Sand Hollow; and above it the Throne
// Room, reached over a knife-edge only with the needle's help, and the
// ledge out to the Old Wall.
#include "places/frame.h"
#include "verbs/vessels.h"

namespace {

// The crossing words that a handler turns into a compass way by where the
// walker came from.
constexpr Words CROSSING_WORDS = {{ONWARD, RIPPLES}};

// "Onward" or "ripples" at an end of the causeway: the way the walker is
// going, on across when they came from `from_side`, else the other way.
void crossing_words_as(int from_side, int across, int other)
{
    if (holds(CROSSING_WORDS))
        let_ref(ARG1, value[THERE] == from_side ? across : other);
}

// Every attempt at a crossing uses up the raised causeway.
void causeway_sinks() { value[CAUSEWAY] = 0; }

// A crossing that fails: the causeway sinks under the walker.
[[nodiscard]] int drowned_on_the_causeway() { return dies_after(CAUSEWAY_SINKS, p154); }

// The west end of the causeway. Any command here in the deposited phase
// begins the closing.
[[nodiscard]] int p30()
{
    // Act.
    if (value[PHASE] == PH_DEPOSITED)
        CALL(p149());
    if (named(SMELL))
        return say_end(SMELLS_ORDINARY);

    // Look.
    if (looking())
        return look({
            as_lone_look({DARK_LAKE_SHORE, SPAN, ONWARD}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({GORSE, STONES, CAUSEWAY}, CAUSEWAY_STONES),
            reply({CHAMBER, CROSSWAY}, FAR_CHAMBER),
            reply({LAKE, LIQUID120}, MERE_LOOKED_AT),
        });

    // Travel.
    if (gate()) {
        crossing_words_as(DARK_LAKE_SHORE, DIR3, DIR7);
        CALL(exits({{DARK_LAKE_SHORE, {DIR7}}}));
        if (anyof(DIR3, CROSS, -1)) {
            const int fatal = any_of({value[CAUSEWAY] == 0, carried(MUSSEL), carried(GAPING_MUSSEL),
                                      value[PHASE] > PH_DEPOSITED});
            causeway_sinks();
            if (fatal)
                return drowned_on_the_causeway();
            CALL(quiet_move(CAUSEWAY_END));
        }
        if (named(CROSSWAY))
            return say_end(FAR_CHAMBER);
    }

    // Act: taking.
    if (named(TAKE)) {
        if (anyof(STONES, RIPPLES, -1))
            return say_end(BRACKEN_ROTTEN);
        if (named(CHAMBER))
            return say_end_naming(OUT_OF_REACH, CHAMBER);
    }

    // Scenery.
    scenery({CROSSWAY, CHAMBER, SPAN, DARK_LAKE_SHORE, ONWARD, RIPPLES});
    return 0;
}

// The east end of the causeway.
[[nodiscard]] int p31()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({ONWARD, SPAN, DARK_LAKE_SHORE, JETTY}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({GORSE, STONES, CAUSEWAY}, CAUSEWAY_STONES),
            reply({LAKE, LIQUID120}, MERE_LOOKED_AT),
        });

    // Travel.
    if (gate()) {
        crossing_words_as(MERE_BRANCH, DIR7, DIR1);
        CALL(exits({{MERE_BRANCH, {DIR1}}}));
        if (anyof(DIR7, CROSS, -1)) {
            if (value[CAUSEWAY] == 0)
                return drowned_on_the_causeway();
            causeway_sinks();
            CALL(quiet_move(SUNKEN_CAUSEWAY));
        }
    }

    // Act: taking.
    if (all_of({named(TAKE), anyof(STONES, RIPPLES, -1)}))
        return say_end(BRACKEN_ROTTEN);

    // Scenery.
    scenery({RIPPLES, ONWARD, JETTY, GORSE, STONES, CAUSEWAY, SPAN, DARK_LAKE_SHORE});
    return 0;
}

// Taking the ripples, along the far shore.
[[nodiscard]] int ripples_slip_away()
{
    if (keyword(TAKE, RIPPLES, -1))
        return say_end(BRACKEN_ROTTEN);
    return 0;
}

// The Branch of the Ways, on the far shore.
[[nodiscard]] int p32()
{
    if (looking())
        return look({
            as_lone_look({CROSSWAY, SPAN, DARK_LAKE_SHORE, ROUNDSHORE}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({LAKE}, MERE_LOOKED_AT),
        });
    if (gate()) {
        CALL(exits({
            {CAUSEWAY_END, {DIR5}},
            {MERE_PATH, {DIR1, MERE_PATH}},
            {REED_BANK, {DIR3, REED_BANK}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, RIPPLES, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
        if (anyof(CROSSWAY, SPAN, DARK_LAKE_SHORE, -1))
            return say_end(ALREADY_THERE);
    }
    CALL(ripples_slip_away());
    scenery({ONWARD, ALONG, PASSAGE, CROSSWAY, SPAN, DARK_LAKE_SHORE, RIPPLES});
    return 0;
}

// The Mere Path.
[[nodiscard]] int p353()
{
    if (looking())
        return look({
            as_lone_look({MERE_PATH, ONWARD, ROUNDSHORE, PASSAGE, TRACK}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({LAKE}, MERE_LOOKED_AT),
        });
    if (gate()) {
        CALL(exits({
            {MERE_BRANCH, {DIR8}},
            {BLACK_MERE_7, {DIR6}},
        }));
        if (named(MERE_PATH))
            return say_end(ALREADY_THERE);
        if (anyof(ONWARD, RIPPLES, -1))
            CALL(p329(ref(MERE_BRANCH), ref(DIR8), ref(BLACK_MERE_7), ref(DIR6)));
    }
    CALL(ripples_slip_away());
    scenery({ONWARD, ALONG, PASSAGE, MERE_PATH, RIPPLES});
    return 0;
}

// The Mere Ledge, above the Roundshore: the steps down are the needle's to
// refuse, as the way west.
[[nodiscard]] int p727()
{
    // Act: the beach below is looked at, and otherwise out of reach.
    if (named(BEACH)) {
        if (looking())
            return say_end_keep(CANT_MAKE_OUT, BEACH);
        return say_end_keep(OUT_OF_REACH, BEACH);
    }

    // Look.
    if (looking())
        return look({
            as_lone_look({LEDGE}),
            reply({STONE_STEPS}, ROUGH_STEPS),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply_with({ONWARD, ALONG, PASSAGE}, DARK_GIVES_NOTHING_BACK, ONWARD),
            reply({ROUNDSHORE}, SHORE_CURVES_ROUND),
            reply({LIQUID120, DUNES}, DUNES_FAR_OFF),
            reply_with({GLITTER}, CANT_MAKE_OUT, GLITTER),
            reply_with({DIR9}, OVERHEAD_BY_THE_BELLWEED, 0),
        });

    // Rewrite: down the steps is a move; any other climb is refused.
    if (anyof(DIR10, STONE_STEPS, -1))
        make_one_word();
    else if (named(CLIMB))
        return say_end(NOTHING_HERE_TO_CLIMB);

    // Travel.
    if (gate()) {
        if (anyof(DIR10, STONE_STEPS, CLIMB, ROUNDSHORE, DIR7, -1))
            CALL(pointer_check_to(DIR7));
        CALL(exits({
            {MERE_PATH, {DIR3, ENTER, ONWARD, RIPPLES}},
            {ROUNDSHORE, {DIR10, DIR7, STONE_STEPS, ROUNDSHORE}},
        }));
    }

    // Landing.
    throw_lands(ROUNDSHORE, SKIMS_OVER_THE_WATER);

    // Act: taking.
    CALL(ripples_slip_away());

    // Scenery.
    scenery_alt({ROUNDSHORE, LAKE, DUNES});
    scenery({STONE_STEPS, RIPPLES, GLITTER, ONWARD});
    return 0;
}

// The Reed Bank, on the way to the Ivory Cell. "Cage" here is the wicker
// of the reed beds, unless the cage itself is at hand.
[[nodiscard]] int p505()
{
    if (all_of({named(CAGE), near(CAGE)}))
        return 0;
    rewrite_word(CAGE, WALLS);
    if (looking())
        return look({
            as_lone_look({HALL, REED_BANK}),
            reply({RIPPLES}, RIPPLES_ON_THE_WATER),
            reply({WALLS, BEDS}, REED_BEDS),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });
    if (gate())
        CALL(exits({
            {IVORY_CELL, {DIR5, ENTER, REED_BANK, HALL}},
            {MERE_BRANCH, {DIR7, OUT, ONWARD, RIPPLES, CROSSWAY}},
        }));
    scenery({ONWARD, ALONG, PASSAGE, RIPPLES, HALL, REED_BANK, BEDS, WALLS});
    return 0;
}

// The Ivory Cell: the chute at its back comes up from near the Archive.
// "Net" here is the chute's, unless the net itself is at hand.
[[nodiscard]] int p477()
{
    bitmod(FLAG_SET, CHUTE, SEEN);
    if (all_of({named(NET), near(NET)}))
        return 0;
    rewrite_word(NET, CHUTE);
    if (looking())
        return look({
            as_lone_look({CELL, HALL}),
            reply({WALLS, BEDS}, REED_BEDS),
            reply({ARCHIVE}, ARCHIVE_FAR_BELOW),
            reply({CHUTE, CURRENT}, CHUTE_BREATHES),
        });
    if (anyof(CHUTE, CURRENT, -1))
        return say_end(CHUTE_TOO_STEEP);
    if (gate())
        CALL(exits({{REED_BANK, {DIR1, OUT}}}));
    scenery({ARCHIVE});
    return 0;
}

// --- The shore -------------------------------------------------------------

// The Roundshore, first of the shore. Its look replies do not end the
// handler's steps; its scenery words go no further, looked at or not, so the
// lichen and the beach its description shows are answered among the looks.
[[nodiscard]] int p48()
{
    // Always: the lake's mark on the rock has been seen.
    value[TIDE_MARK] = TIDE_MARK_SEEN;

    // Act.
    if (anyof(SUMMIT, RIDE, -1))
        return say_end(NOTHING_TO_RIDE);
    if (named(CHAMBER))
        return say_end_naming(OUT_OF_REACH, CHAMBER);

    // Look, going on.
    if (looking())
        CALL(look_and_go_on({
            reply({GLITTER}, SHINGLE_GLITTER),
            reply({STONE_STEPS}, ROUGH_STEPS),
            reply({DIP}, DAMP_DIP),
            reply({LICHEN}, PALE_LICHEN),
            reply({BEACH}, SHORE_WALLS),
            reply_naming({LEDGE}, CANT_MAKE_OUT, BLACK_MERE_7),
        }));

    // Scenery, and no further.
    if (anyof(GLITTER, STONE_STEPS, DIP, LICHEN, -1)) {
        mark_scenery();
        return 0;
    }

    // Act.
    if (keyword(CLIMB, SAND, -1))
        return say_end_keep(SAND_SLIDES, 1);

    // Always: the shore's words.
    CALL(p50());

    // Travel.
    if (gate()) {
        if (named(ROUNDSHORE))
            CALL(p329(ref(MERE_SHORE_2), ref(DIR1), num(0), num(0)));
        CALL(exits({{MERE_SHORE_2, {DIR1}}}));
        if (anyof(DIR9, CLIMB, DIR3, -1))
            CALL(p868(ref(DIR3), ref(BLACK_MERE_7)));
    }

    // Scenery.
    scenery({SAND, BEACH});
    return 0;
}

// Along the shore the beach is the sand.
void beach_is_sand() { rewrite_word(BEACH, SAND); }

// The shore south of the Bellweed Shaft.
[[nodiscard]] int p741()
{
    beach_is_sand();
    if (named(CLIMB))
        return say_end(NOTHING_HERE_TO_CLIMB);
    CALL(p50());
    if (gate()) {
        if (named(ROUNDSHORE))
            CALL(p329(ref(MERE_SHORE_3), ref(DIR1), ref(ROUNDSHORE), ref(DIR5)));
        CALL(exits({
            {MERE_SHORE_3, {DIR1}},
            {ROUNDSHORE, {DIR5}},
            {BELLWEED_SHAFT, {DIR2}},
        }));
    }
    return 0;
}

// The middle of the shore, west of the Bellweed Shaft.
[[nodiscard]] int p931()
{
    beach_is_sand();
    CALL(p50());
    if (named(CLIMB))
        return say_end_keep(SAND_SLIDES, 0);
    if (gate()) {
        if (named(ROUNDSHORE))
            CALL(p329(ref(MERE_SHORE_2), ref(DIR5), ref(MERE_SHORE_4), ref(DIR1)));
        CALL(exits({
            {MERE_SHORE_4, {DIR1}},
            {MERE_SHORE_2, {DIR5}},
            {BELLWEED_SHAFT, {DIR3}},
        }));
    }
    return 0;
}

// The north end of the shore, below the cliff.
[[nodiscard]] int p49()
{
    if (named(UPPER_LANDING))
        return say_end(SHEER_WET_CLIFF);
    CALL(p50());
    if (named(CLIMB))
        return say_end(NOTHING_HERE_TO_CLIMB);
    if (gate()) {
        if (named(ROUNDSHORE))
            CALL(p329(ref(MERE_SHORE_3), ref(DIR5), num(0), num(0)));
        CALL(exits({
            {MERE_SHORE_3, {DIR5}},
            {BELLWEED_SHAFT, {DIR4}},
        }));
    }
    return 0;
}

// --- The Bellweed Shaft ----------------------------------------------------

// What is poured here goes on the great bellweed.
[[nodiscard]] int pouring_at_the_shaft()
{
    if (any_of({anyof(POUR, SPLASH, -1), keyword(DROP, LIQUID120, -1)})) {
        if (one_word()) {
            CALL(p321(num(0)));
            if (value[CONTAINER] > 0)
                CALL(p903());
        }
        if (named(LIQUID120))
            CALL(p903());
    }
    if (keyword(LIQUID120, GREAT_BELLWEED, -1))
        CALL(p903());
    return 0;
}

// A vessel emptied here: the waterskin of mash feeds the bellweed, a vessel
// of water waters it.
[[nodiscard]] int emptying_at_the_shaft()
{
    if (!named(EMPTY_WORD))
        return 0;
    if (all_of({named(CONTAINER136), isnear(CONTAINER136, 0, VESSEL_MASH)}))
        CALL(p304());
    if (all_of({anyof(CONTAINER136, CONTAINER119, CONTAINER123, -1), near(value[ARG2])})) {
        let_var(CONTAINER, ARG2);
        value[CONTENTS] = value[value[CONTAINER]];
        *bitword(CONTENTS) = static_cast<int16_t>(typeword(CONTAINER));
        if (value[CONTENTS] == VESSEL_WATER)
            CALL(p903());
    }
    return 0;
}

// The Bellweed Shaft: the great bellweed is watered, fed and at last
// climbed, up to the Sand Hollow.
[[nodiscard]] int p52()
{
    // Rewrite: the bellweed here is the great one.
    rewrite_value(BELLWEED, GREAT_BELLWEED);

    // Always.
    let(CONTAINER, 0);

    // Act: pouring, and emptying.
    CALL(pouring_at_the_shaft());
    CALL(emptying_at_the_shaft());

    // Act: climbing.
    if (named(CLIMB)) {
        if (named(SAND))
            return say_end(NOTHING_HERE_TO_CLIMB);
        if (named(DIR9))
            make_one_word();
    }

    // Act: the great bellweed.
    if (named(GREAT_BELLWEED)) {
        if (anyof(FEED, SPORE_PACKET, -1))
            CALL(p304());
        if (anyof(TAKE, PUSH, -1))
            return say_end_naming(BENDS_AND_SPRINGS_BACK, GREAT_BELLWEED);
        if (anyof(CLIMB, DIR9, -1))
            make_one_word();
    }
    if (named(GORSE))
        return say_end_naming(GORSE_NOT_HERE, GREAT_BELLWEED);
    if (all_of({anyof(OPEN, EMPTY_WORD, UNSEAL, SPLASH, PUT, -1), named(SPORE_PACKET), near(SPORE_PACKET)}))
        CALL(p304());
    if (all_of({one_word(), anyof(SPORE_PACKET, FEED, -1)}))
        CALL(p304());
    if (all_of({named(HINT), value[GREAT_BELLWEED] < GREAT_BELLWEED_FLOOR_BROKEN}))
        bitmod(FLAG_SET, evar(HERE), HINTABLE);

    // The beach: out of reach, or scenery.
    if (named(BEACH)) {
        if (anyof(TAKE, LOOK, -1))
            return say_end_keep(OUT_OF_REACH, BEACH);
        scenery({BEACH});
        return 0;
    }

    // Look.
    const int grown = value[GREAT_BELLWEED] > 0;
    if (looking())
        return look({
            reply({SAND}, SHORE_WALLS),
            reply_naming({GORSE}, ONLY_THE_BELLWEED_GROWS, GREAT_BELLWEED),
            reply({LIQUID120}, WATER_OUT_OF_REACH),
            reply_naming({DIR9}, OVERHEAD_BY_THE_BELLWEED, GREAT_BELLWEED),
            reply({GRASS}, NO_GRASS_DOWN_HERE),
            when(grown, reply({LICHEN}, PALE_LICHEN)),
        });

    // The lichen and the grass, once the bellweed has begun to grow.
    if (grown) {
        if (all_of({named(BITE), anyof(LICHEN, GREAT_BELLWEED, -1)}))
            CALL(p129());
        if (anyof(LICHEN, GRASS, -1)) {
            mark_scenery();
            return 0;
        }
    }

    // Travel.
    if (gate()) {
        if (named(SAND))
            return say_end(SAND_GOES_NOWHERE);
        if (anyof(DIR9, CLIMB, -1)) {
            if (value[GREAT_BELLWEED] == GREAT_BELLWEED_FLOOR_BROKEN) {
                value[BLACK_MERE_13] = BLACK_MERE_13_FROM_THE_SHAFT;
                CALL(move_saying(BLACK_MERE_13, CLIMB_THE_GREAT_BELLWEED));
            }
            if (value[GREAT_BELLWEED] == GREAT_BELLWEED_SWOLLEN)
                return say_end(BELLWEED_BLADE_BOUNCES);
            return say_end_naming(BELLWEED_TOO_SOFT, GREAT_BELLWEED);
        }
        CALL(exits({
            {MERE_SHORE_4, {DIR1}},
            {MERE_SHORE_4, {DIR8}},
            {MERE_SHORE_3, {DIR7}},
        }));
        if (anyof(DIR6, ROUNDSHORE, -1))
            CALL(p868(ref(DIR6), ref(MERE_SHORE_2)));
        if (named(DIR5))
            return say_end(SHAFT_WALL_SHEER);
    }
    return 0;
}

// --- Above the shaft ---------------------------------------------------------

// Above the shaft the bellweed is the great one.
void the_great_bellweed() { rewrite_value(BELLWEED, GREAT_BELLWEED); }

// What is dropped or thrown above the shaft lands at its foot.
void lands_in_the_shaft(int text) { lands(BELLWEED_SHAFT, text, LANDING_AFTER_REPLY); }

// The needle carried pointing southwest, west or northwest: the way the
// knife-edge bends.
[[nodiscard]] int needle_on_the_edge()
{
    return all_of({carried(POINTER), in_range(value[POINTER], POINTER_SOUTHWEST, POINTER_NORTHWEST)});
}

// The Sand Hollow: across the knife-edge to the Throne Room only with the
// needle's help, once the harness has been seen; otherwise a question whose
// yes is death.
[[nodiscard]] int p53()
{
    // Always: the description on arrival has been said.
    value[BLACK_MERE_13] = BLACK_MERE_13_QUIET;

    // Act: the throne, across the knife-edge.
    if (named(THRONE)) {
        if (looking())
            return say_end(THRONE_ACROSS_THE_EDGE);
        return say_end(INNER_SHUTTER_OTHER_SIDE);
    }

    // Rewrite.
    the_great_bellweed();

    // Look.
    if (looking())
        return look({
            as_lone_look({HOLLOW_WAY}),
            reply_naming({LEDGE}, CANT_MAKE_OUT, BLACK_MERE_15),
            reply({SAND}, MERE_CAVE_WALLS),
            reply_with({THRONE_ROOM}, DAIS_END, DIR1),
            reply_with({DIR9}, OVERHEAD_BY_THE_BELLWEED, 1),
            reply({DIR10}, GROUND_FALLS_AWAY),
            reply_with({GRASS}, STAYS_WHERE_IT_IS, GRASS),
            reply({LICHEN}, PALE_LICHEN),
            reply({LAKE, DUNES}, DUNES_FAR_OFF),
            reply({TUNNEL}, CRACK_NOT_TUNNEL),
        });

    // Act.
    if (all_of({named(TAKE), anyof(SAND, MARKS, SHINY, -1)}))
        return say_end_keep(SAND_THROUGH_YOUR_FINGERS, needle_on_the_edge());
    if (all_of({named(BITE), anyof(LICHEN, GREAT_BELLWEED, -1)}))
        CALL(p129());
    if (anyof(LICHEN, GRASS, -1)) {
        mark_scenery();
        return 0;
    }

    // Rewrite: climbing the bellweed is a move.
    if (all_of({named(GREAT_BELLWEED), anyof(DIR9, DIR10, CLIMB, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {BLACK_MERE_15, {DIR9, CLIMB}},
            {BELLWEED_SHAFT, {DIR10}},
        }));
        if (anyof(DIR1, THRONE_ROOM, THRONE, CROSS, -1)) {
            if (!needle_on_the_edge())
                return ask(Q_AT_P444_FATAL, CROSS_THE_KNIFE_EDGE);
            if (!bitest(HARNESS, SEEN))
                return ask(Q_AT_P444, CROSS_THE_KNIFE_EDGE);
            if (value[POINTER] == POINTER_NORTHWEST)
                return say_end_keep(SOMETHING_STOPS_YOU, DIR1);
            CALL(quiet_move(THRONE_ROOM));
        }
    }

    // Scenery.
    scenery({THRONE_ROOM, LICHEN, GRASS, GREAT_BELLWEED, SAND});
    scenery_alt({LAKE, DUNES});

    // Landing.
    lands_in_the_shaft(DOWN_THE_SHAFT);
    return 0;
}

// The Throne Room: letting go of the needle here is death, wherever it is.
[[nodiscard]] int p526()
{
    // Rewrite.
    the_great_bellweed();

    // Look.
    if (looking())
        return look({
            reply_with({THRONE_ROOM}, DAIS_END, DIR5),
            reply({SAND}, MERE_CAVE_WALLS),
            reply({GREAT_BELLWEED, GRASS}, NOTHING_GROWS_UP_HERE),
            reply({DIR10}, MOUNTAINSIDE_DROPS),
            reply_with({DIR9}, OVERHEAD_BY_THE_BELLWEED, 1),
            reply({LAKE, DUNES}, DUNES_FAR_OFF),
            reply({TUNNEL}, CRACK_NOT_TUNNEL),
            reply({HENGE}, HENGE_FROM_AFAR),
            reply_with({HILL}, BELLWEED_TOWERS, HILL),
            reply_naming({HOLLOW_WAY}, CANT_MAKE_OUT, BLACK_MERE_13),
        });

    // Act.
    if (all_of({named(TAKE), anyof(SAND, MARKS, SHINY, -1)}))
        return say_end_keep(SAND_THROUGH_YOUR_FINGERS, 1);
    if (anyof(GREAT_BELLWEED, GRASS, -1)) {
        if (named(TAKE))
            return say_end(NOTHING_TO_PICK);
        mark_scenery();
        return 0;
    }
    if (all_of({named(POINTER), anyof(DROP, THROW, -1)})) {
        say(0, WIND_TAKES_YOU, 0);
        CALL(move_on(BELLWEED_SHAFT));
        CALL(p803());
        return 0;
    }
    if (named(THRONE)) {
        if (named(STAB)) {
            say(0, BLADE_ON_PLANT, 0);
            if (!any_of({carried(SPEAR), carried(SWORD)})) {
                glue_text();
                say(SAY_KEEP_QUALIFIER, NO_BLADE, 1);
            }
            return end_turn();
        }
        if (named(BITE)) {
            if (have(SILVER_TEETH, 0, WEARABLE_WORN))
                return say_end(NO_GOOD);
            return say_end(CANT_DO_THAT);
        }
    }

    // Rewrite: a jump is a move, and refused like one.
    if (named(FALL_WORD))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{BLACK_MERE_13, {DIR5, THRONE_ROOM, GREAT_BELLWEED}, BACK_ACROSS_THE_EDGE}}));
        if (named(DIR1))
            return say_end(NOTHING_NORTH_OF_THE_THRONE);
        if (anyof(FALL_WORD, DIR6, DIR7, DIR8, -1))
            return say_end(THINK_BETTER_OF_THE_DROP);
    }

    // Scenery.
    scenery({THRONE_ROOM, TUNNEL, GREAT_BELLWEED, SAND});
    scenery_alt({LAKE, DUNES, HENGE});

    // Landing.
    lands_in_the_shaft(OFF_THE_DAIS);
    return 0;
}

// The Wall Ledge, out to the Old Wall: the grey wyvern, tamed, will not let
// the walker go until the cork belt is worn.
[[nodiscard]] int p54()
{
    // Act: the wyvern.
    if (named(CAPTOR)) {
        if (looking())
            return say_end(WYVERN_ON_THE_LEDGE);
        if (one_word())
            return say_end_naming(WHAT_ABOUT_IT, CAPTOR);
        return say_end(NO_GOOD);
    }

    // Rewrite.
    the_great_bellweed();

    // Act.
    if (named(BEACH))
        return say_end_keep(OUT_OF_REACH, BEACH);

    // Look.
    if (looking())
        return look({
            as_lone_look({LEDGE}),
            reply_naming({HOLLOW_WAY}, CANT_MAKE_OUT, BLACK_MERE_13),
            reply_with({GORSE}, GORSE_EVERYWHERE, GORSE),
            reply({SALT}, SALT_LICK),
            reply({DIR10, SAND}, GROUND_FALLS_AWAY),
            reply_with({GRASS}, STAYS_WHERE_IT_IS, GRASS),
            reply({DIR9}, MOUNTAINSIDE_ABOVE),
            reply({LICHEN}, PALE_LICHEN),
            reply({LAKE, DUNES}, DUNES_FAR_OFF),
            reply({HENGE}, HENGE_FROM_AFAR),
            reply_with({HILL}, BELLWEED_TOWERS, HILL),
        });

    // Act.
    if (all_of({named(BITE), anyof(LICHEN, GREAT_BELLWEED, -1)}))
        CALL(p129());
    if (anyof(GORSE, LICHEN, GRASS, SAND, GREAT_BELLWEED, -1)) {
        mark_scenery();
        return 0;
    }
    scenery_alt({LAKE, DUNES, HENGE, SALT});

    // Rewrite: the climb down is a move.
    if (named(CLIMB))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(CLIMB, DIR10, -1)) {
            value[BLACK_MERE_13] = BLACK_MERE_13_FROM_ABOVE;
            CALL(quiet_move(BLACK_MERE_13));
        }
        if (named(DIR9))
            return say_end(TOO_STEEP_ABOVE);
        if (named(DIR3)) {
            if (all_of({value[CAPTOR] == CAPTOR_TAME, !have(CORK_BELT, 0, WEARABLE_WORN)}))
                return say_end(WYVERN_NUDGES_YOU_BACK);
            CALL(quiet_move(OLD_WALL));
        }
    }

    // Landing.
    lands_in_the_shaft(DOWN_THE_SHAFT);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SUNKEN_CAUSEWAY, p30),
    HANDLER(CAUSEWAY_END, p31),
    HANDLER(MERE_BRANCH, p32),
    HANDLER(REED_BANK, p505),
    HANDLER(IVORY_CELL, p477),
    HANDLER(MERE_PATH, p353),
    HANDLER(BLACK_MERE_7, p727),
    HANDLER(ROUNDSHORE, p48),
    HANDLER(MERE_SHORE_2, p741),
    HANDLER(MERE_SHORE_3, p931),
    HANDLER(MERE_SHORE_4, p49),
    HANDLER(BELLWEED_SHAFT, p52),
    HANDLER(BLACK_MERE_13, p53),
    HANDLER(THRONE_ROOM, p526),
    HANDLER(BLACK_MERE_15, p54),
})
