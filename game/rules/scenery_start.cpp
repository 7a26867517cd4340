// The scenery of the Waymeet and the moor around it: the words that many of
// these places share (the mist, the gorse, the road, the sky), answered once
// here for every place that shows them. A word that is known but not answered
// is marked as scenery for the default replies later in the turn.
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// The gorse reply names the word as the player typed it.
[[nodiscard]] int gorse_reply() { return say_end_naming(GORSE_EVERYWHERE, value[ARG1] == GORSE ? ARG1 : ARG2); }

// A lone word becomes the same word twice, so that the replies below, which
// look for the word beside a verb, answer it too.
void as_two_words()
{
    int unused = 0;
    special(SP_COPY_ARG1, &unused);
}

} // namespace

// The scenery of the Waymeet and its neighbours: the gorse, the Wardhouse
// seen from afar, the road, the weather words and the kicks; what it does
// not answer is marked as scenery.
[[nodiscard]] int p80()
{
    // 1.
    if (anyof(GORSE, -1))
        return gorse_reply();

    // 2. The Wardhouse: never past this step.
    if (anyof(DEPOSIT_PLACE, -1)) {
        const int at_start = here() == START_PLACE;
        if (one_word()) {
            if (at_start)
                return 0; // the place's own exit takes it
            return say_end_naming(WARDHOUSE_FROM_AFAR, ARG1);
        }
        if (anyof(LOOK, -1))
            return say_end(WARDHOUSE_LOOKED_AT);
        if (anyof(CLIMB, -1))
            return say_end(NO_GOOD);
        if (anyof(ENTER, GO, -1)) {
            if (at_start)
                return 0;
            return say_end_naming(NOT_HERE, DOOR);
        }
        return say_end(CANT_DO_THAT);
    }

    // 3.
    if (anyof(ROAD, -1)) {
        if (anyof(LOOK, -1))
            return say_end(ROAD_LOOKED_AT);
        if (any_of({one_word(), anyof(GO, ENTER, -1)}))
            return say_end(ROAD_GOES_ON);
        return say_end(CANT_DO_THAT);
    }

    // 4.
    if (all_of({one_word(), anyof(MIST, DRAWBRIDGE, DOME, GRASS, AIR, HAZE, -1)}))
        as_two_words();

    // 5.
    if (anyof(KICK, -1)) {
        if (anyof(DEPOSIT_PLACE, WALLS, AIR, -1))
            return say_end_keep(KICK_THE_SCENERY, WALLS);
        if (anyof(MIST, DRAWBRIDGE, HAZE, -1))
            return say_end_naming(KICK_THE_SCENERY, MIST);
    }

    // 6.
    if (all_of({anyof(MIST, DRAWBRIDGE, DEPOSIT_PLACE, DOME, GRASS, WALLS, AIR, HAZE, -1),
                anyof(ATTACK, BREAK, -1)}))
        return say_end(SCENERY_VIOLENCE);

    // 7.
    if (anyof(MIST, -1))
        return say_end_naming(MIST_SLIPS_AWAY, MIST);
    if (anyof(HAZE, DRAWBRIDGE, -1))
        return say_end_naming(MIST_SLIPS_AWAY, ARG2);
    if (anyof(GRASS, -1))
        return say_end_keep(STAYS_WHERE_IT_IS, GRASS);
    if (anyof(DOME, -1))
        return say_end(SKY_OVER_THE_MOOR);
    if (anyof(AIR, -1))
        return say_end(NOTHING_TO_GRIP);

    // 8.
    if (anyof(MOOR, -1)) {
        if (anyof(LOOK, -1))
            return say_end_keep(MOOR_LOOKED_AT, 2);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }

    // 9.
    if (anyof(WALLS, -1)) {
        if (anyof(LOOK, -1))
            return say_end(STONES_OF_THE_WAYMEET);
        if (anyof(CLIMB, -1))
            return say_end(NO_GOOD);
        if (anyof(PULL, PUSH, TAKE, -1))
            return say_end(NOTHING_TO_GRIP);
        if (anyof(BREAK, -1))
            return say_end(SCENERY_VIOLENCE);
        return say_end(CANT_DO_THAT);
    }

    // 10.
    CALL(p476());
    return 0;
}

// The scenery of the start area (and of places 519..538): gorse, bog, the
// looks at road, throne, weather, sky and ground, climbing, cutting and the
// rest marked as scenery.
[[nodiscard]] int p476()
{
    // 1, 2.
    if (anyof(GORSE, -1))
        return gorse_reply();
    if (anyof(BOG, -1))
        return say_end(BOG_BESIDE_ROAD);

    // 3.
    if (anyof(LOOK, -1)) {
        if (anyof(ROAD, AROUND, -1))
            return say_end(MIST_ALL_AROUND);
        if (anyof(THRONE, -1))
            return say_end(THRONE_ON_THE_MOOR);
        if (anyof(MIST, DRAWBRIDGE, SUN, HAZE, OVERCAST, -1))
            return say_end(WEATHER_OF_THE_MOOR);
        if (anyof(TRACK, -1))
            return say_end(SHEEP_TRACKS);
        if (anyof(SKY, DIR9, -1))
            return say_end_keep(SKY_AND_GROUND, 0);
        if (anyof(FLOOR, DIR10, -1))
            return say_end_keep(SKY_AND_GROUND, 1);
        if (anyof(GRASS, -1))
            return say_end_keep(STAYS_WHERE_IT_IS, GRASS);
    }

    // 4.
    if (anyof(CLIMB, -1)) {
        if (any_of({one_word(), anyof(MIST, DRAWBRIDGE, HAZE, -1)}))
            return say_end_keep(NOTHING_TO_CLIMB, here() == HEATH_GATE ? 1 : 0);
        if (anyof(THRONE, SUN, OVERCAST, -1))
            return say_end(OUT_OF_ALL_REACH);
        bitmod(FLAG_SET, QUESTION, SCENERY);
        return 0;
    }

    // 5. Cutting the heath's own growth is left to the cutting verb.
    if (anyof(STAB, -1)) {
        if (anyof(MIST, THRONE, SUN, HAZE, OVERCAST, -1))
            return 0;
        if (anyof(TRACK, -1))
            return say_end(NO_GOOD);
    }

    // 6.
    if (anyof(MIST, DRAWBRIDGE, THRONE, SUN, GRASS, HAZE, OVERCAST, TRACK, SKY, FLOOR, -1))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    return 0;
}

// The scenery of the Sluice Head: the road and the heath looked at or
// walked, the heath too low to climb; the rest marked as scenery.
[[nodiscard]] int p475()
{
    // 1.
    if (anyof(LOOK, -1)) {
        if (anyof(ROAD, -1))
            return say_end(ROAD_FROM_THE_SLUICE);
        if (anyof(SLUICE_HEAD, START_PLACE, -1))
            return say_end_keep(SLUICE_HEAD_VIEW, 0);
        if (anyof(FLOOR, DIR10, -1))
            return say_end_keep(SLUICE_HEAD_VIEW, 1);
        rewrite_word(MIST, HEATH);
        if (anyof(HEATH, -1))
            return say_end_naming(HEATH_ALL_ROUND, ARG2);
        if (anyof(TRACK, -1))
            return say_end(SHEEP_TRACKS);
    }

    // 2.
    if (anyof(ROAD, -1)) {
        if (any_of({anyof(GO, ENTER, -1), one_word()}))
            return say_end(ROAD_GOES_ON);
        bitmod(FLAG_SET, QUESTION, SCENERY);
        return 0;
    }

    // 3, 4.
    if (all_of({anyof(CLIMB, -1), anyof(MIST, HEATH, -1)}))
        return say_end_keep(HEATH_TOO_LOW, 0);
    if (anyof(MIST, TRACK, HEATH, FLOOR, -1))
        bitmod(FLAG_SET, QUESTION, SCENERY);
    return 0;
}

// The scenery of the way to the Moor Gate: the road, sky and heath looked
// at, the way back when the fog lets it be seen, the heath too low to climb.
[[nodiscard]] int p474()
{
    // 1.
    if (anyof(LOOK, -1)) {
        if (anyof(ROAD, -1)) {
            say(0, ROAD_TO_THE_MOOR_GATE, 0);
            return say_end(BLANK_LINE);
        }
        if (anyof(DIR9, SKY, -1))
            return say_end_keep(SKY_OVER_THE_GATE, 0);
        if (anyof(DIR10, FLOOR, -1))
            return say_end_keep(SKY_OVER_THE_GATE, 1);
        rewrite_word(MIST, HEATH);
        if (anyof(HEATH, -1))
            return say_end_naming(HEATH_ALL_ROUND, ARG2);
        if (anyof(TRACK, -1))
            return say_end(SHEEP_TRACKS);
        // Nothing has ever cleared the Grey Hollow's fog, so from there
        // neither way can be made out.
        const int fogbound = all_of({here() == LOST_HUB, value[LOST_HUB] == 0});
        if (all_of({anyof(HOLLOW_WAY, SLUICE_HEAD, -1), !fogbound}))
            return say_end_keep(WAY_BACK_SEEN, anyof(HOLLOW_WAY, -1) ? 0 : 1);
    }

    // 2, 3.
    if (anyof(CLIMB, -1))
        return say_end_keep(HEATH_TOO_LOW, 0);
    if (anyof(TRACK, HEATH, SKY, FLOOR, MIST, -1)) {
        bitmod(FLAG_SET, QUESTION, SCENERY);
        return 0;
    }

    // 4.
    if (anyof(ROAD, -1)) {
        if (any_of({anyof(GO, ENTER, -1), one_word()}))
            return say_end(ROAD_GOES_ON);
        bitmod(FLAG_SET, QUESTION, SCENERY);
    }
    return 0;
}

// The scenery of the Crossing and the brook bank: the gorse, the crossing
// looked at, the water marks, the mist that slips away and the grass.
[[nodiscard]] int p479()
{
    // 1, 2.
    if (anyof(GORSE, -1))
        return gorse_reply();
    if (all_of({anyof(LOOK, -1), anyof(CROSSING, -1)}))
        return say_end_keep(CROSSING_LOOKED_AT, here() == BROOK_BANK ? 1 : 0);

    // 3. A lone word goes on to the place's own steps.
    if (anyof(EDGE_WORD, MARKS, -1)) {
        if (anyof(LOOK, -1))
            return say_end(WATER_MARKS);
        if (anyof(SMELL, -1))
            return 0;
        if (two_words()) {
            bitmod(FLAG_SET, QUESTION, SCENERY);
            return 0;
        }
    }

    // 4, 5. A lone word is named as typed too: it is ARG1's, and ARG2 is empty.
    if (anyof(MIST, DRAWBRIDGE, HAZE, -1))
        return say_end_naming(MIST_SLIPS_AWAY, one_word() ? ARG1 : ARG2);
    if (anyof(GRASS, -1))
        return say_end_keep(STAYS_WHERE_IT_IS, GRASS);
    return 0;
}

// The flowers of the moor: looked at or refused; smelling is the verb's;
// anything else is the catch-all's, with the word marked as scenery.
[[nodiscard]] int p396()
{
    if (anyof(LOOK, -1))
        return say_end(FLOWERS_OF_THE_MOOR);
    if (anyof(TAKE, -1))
        return say_end(NO_GOOD);
    if (anyof(SMELL, -1))
        return 0; // the smelling verb answers
    bitmod(FLAG_SET, QUESTION, SCENERY);
    CALL(p39());
    return 0;
}

NO_HANDLERS
