// The Old Wall beside the Waymeet, with the notice board, the root hole of
// the great bellweed far below, and, once tamed, the grey wyvern waiting by
// the wall. The skystone's ride to the Sky Road begins here.
//
// Once the bellweed below has been fed until it opens, two ways go down
// the root hole: climbing down, and the way west along its roots. A carried
// needle pointing away from the wall (south-west round to north-west) holds
// the walker back from both, and from the fall.
#include "places/frame.h"

namespace {

// The two texts that follow the output mode; this game prints text only,
// so their variant is always that of plain text. (They are said nowhere.)
constexpr int MODE_TEXTS[] = {3196, 3197};

// The needle's states that point away from the wall, south-west round to
// north-west: carried so, it holds the walker back.
constexpr int AWAY_FROM_THE_WALL[] = {6, 8};
[[nodiscard]] int needle_holds_back()
{
    return all_of({carried(POINTER), in_range(value[POINTER], AWAY_FROM_THE_WALL[0], AWAY_FROM_THE_WALL[1])});
}

// The wyvern's scenes with its food, its egg and the mead: what it will not
// let the walker touch. The command ends here either way: the reply ends
// the turn, or the verb acts on what is at hand, with the landing the
// dispatch set.
[[nodiscard]] int wyvern_watching()
{
    if (all_of({looking(), anyof(WYVERN_EGG, STRAW, -1)}))
        return say_end(WYVERN_BROODS);
    let_var(OBJ_LOOP, ARG1);
    if (two_words())
        let_var(OBJ_LOOP, ARG2);
    if (all_of({anyof(CONTAINER119, WYVERN_EGG, DRIED_MEAT, -1), isnear(evar(OBJ_LOOP), -1, 0)}))
        return 0;
    if (all_of({anyof(LIQUID122, -1), isnear(CONTAINER136, 0, 5)}))
        return 0;
    return say_end(WYVERN_WATCHING);
}

// The sun and the moon over the wall.
[[nodiscard]] int sky_lights()
{
    if (value[OLD_WALL] > 0)
        return say_end(WYVERN_BLOTS_OUT_THE_SKY);
    if (looking()) {
        if (anyof(SUN, -1))
            return say_end(SUN_OVER_THE_WALL);
        return say_end(NO_MOON_BY_DAY);
    }
    if (anyof(SUN, -1))
        return say_end_keep(NO_SUCH_THING_HERE, SUN);
    mark_scenery();
    return 0;
}

// Climbing at the wall: the salt lick, and the root hole.
[[nodiscard]] int climbing()
{
    if (anyof(SALT, -1))
        return say_end(SALT_LICK);
    if (anyof(SAND, DIR10, ROOT_HOLE, -1)) {
        if (value[GREAT_BELLWEED] == GREAT_BELLWEED_FLOOR_BROKEN) {
            CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
            CALL(move_saying(BLACK_MERE_13, DOWN_THE_ROOT_HOLE));
            return 0;
        }
        if (anyof(ROOT_HOLE, -1)) {
            if (value[GREAT_BELLWEED] == 0)
                return say_end_naming(NOT_HERE, ARG2);
            CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
            return say_end(ROOTS_STILL_STIRRING);
        }
        return say_end(ROOT_HOLE_TOO_NARROW);
    }
    return 0;
}

// The Old Wall.
[[nodiscard]] int p816()
{
    // Always: every treasure laid in the Wardhouse may end the first part.
    CALL(p410(num(0)));
    for (int text : MODE_TEXTS)
        set(TO_TEXT, text, FROM_CONSTANT, test("html"));
    // A lone READ reads the notice board, and nothing else happens.
    if (all_of({anyof(READ, -1), one_word()})) {
        value[STATUS] = 2;
        let_ref(ARG2, NOTICE_BOARD);
        return 0;
    }
    if (near(CAPTOR))
        bitmod(FLAG_SET, LIQUID122, SEEN);
    if (all_of({keyword(REMOVE, CORK_BELT, -1), have(CORK_BELT, 0, 2), lies_here(CAPTOR)}))
        return say_end(BELT_STAYS_ON);

    // Rewrite: to ride is to ride the board's words; the bellweed is its
    // root hole here.
    if (all_of({two_words(), value[ARG2] == RIDE}))
        rewrite_word(RIDE, NOTICE_BOARD);
    rewrite_value(BELLWEED, ROOT_HOLE);
    rewrite_value(GREAT_BELLWEED, ROOT_HOLE);
    set(TO_TEXT, HOLLOW_WAY_VIEW, FROM_CONSTANT, 1);

    // Act: the wyvern's scenes.
    if (all_of({lies_here(CAPTOR),
                anyof(HONEY, LIQUID122, CONTAINER119, WYVERN_EGG, SUPPER, FEAST, DRIED_MEAT, STRAW, -1)}))
        return wyvern_watching();
    if (anyof(GORSE, -1))
        return say_end_keep(GORSE_EVERYWHERE, GORSE);
    if (all_of({keyword(THROW, POINTER, -1), needle_holds_back()}))
        return say_end(NEEDLE_WONT_BE_THROWN);

    // Landing: what is thrown here goes down the root hole.
    throw_lands(BELLWEED_SHAFT, FALLS_DOWN_THE_ROOT_HOLE);

    // Rewrite: the mist over the wall is the heath's.
    rewrite_value(MIST, HEATH);
    if (anyof(HEATH, IVY, -1)) {
        if (anyof(CLIMB, -1))
            return say_end_keep(HEATH_TOO_LOW, 1);
        // Named as typed, so that the ivy in the wall is not answered as the
        // heath round it.
        return say_end_naming(MIST_SLIPS_AWAY, one_word() ? ARG1 : ARG2);
    }
    if (anyof(SUN, MOON, -1))
        return sky_lights();
    if (anyof(PEAT_CUTTINGS, -1)) {
        if (looking())
            return say_end_keep(CUTTINGS_VIEW, 0);
        if (anyof(ENTER, -1))
            make_one_word();
    }
    if (all_of({looking(), anyof(DIR10, SAND, -1)})) {
        CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
        bitmod(FLAG_SET, THRONE, SEEN);
        return say_end_naming(DOWN_THE_ROOT_HOLE_VIEW, GREAT_BELLWEED);
    }
    if (anyof(CLIMB, -1))
        CALL(climbing());
    if (anyof(SAND, -1)) {
        mark_scenery();
        return 0;
    }
    if (all_of({anyof(THRONE, -1), bitest(THRONE, SEEN)})) {
        CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(0)));
        if (looking())
            return say_end_naming(BELLWEED_TOWERS, THRONE);
        return say_end(NOTHING_MORE_FROM_HERE);
    }

    // Look.
    if (looking()) {
        if (anyof(ROOT_HOLE, -1)) {
            if (value[GREAT_BELLWEED] == 0)
                return say_end_naming(NOT_HERE, ARG2);
            if (value[GREAT_BELLWEED] == GREAT_BELLWEED_SWOLLEN) {
                CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
                return say_end_naming(NO_MORE_OF_IT_FROM_HERE, GREAT_BELLWEED);
            }
        }
        return look({
            reply_with({HILL}, BELLWEED_TOWERS, HILL),
            reply_with({ROUNDSHORE, BEACH}, MERE_FROM_THE_WALL, 0),
            reply({OVERLOOK, RAMPARTS, LAKE, WAVE}, VIEW_FROM_THE_WALL),
            reply_with({REFLECT}, NO_REFLECTIONS, 1),
            // The wall itself is answered as its moss and its foot.
            reply({TRACK, MOSS, GOLD_CHAIN, WALLS}, MOSS_ON_THE_WALL),
            reply({SALT}, SALT_LICK),
            reply({DUNES}, DUNES_FAR_OFF),
        });
    }

    // Act, LOOK not typed.
    if (all_of({anyof(GOLD_CHAIN, MOSS, -1), anyof(TAKE, -1)}))
        return say_end(MOSS_WONT_COME_AWAY);
    // The mere's beach, far off: named as typed, a word that is no thing.
    if (anyof(BEACH, -1))
        return say_end_naming(ONLY_TO_BE_LOOKED_AT, one_word() ? ARG1 : ARG2);
    if (one_word()) {
        CALL(say_first({
            reply_naming({OVERLOOK, RAMPARTS, LAKE}, ONLY_TO_BE_LOOKED_AT, ARG1),
            reply({HENGE}, HENGE_FROM_AFAR),
            reply({SALT, TRACK, GOLD_CHAIN, MOSS, ROUNDSHORE, LAKE, WAVE}, NOTHING_OF_THE_KIND),
        }));
    }
    if (anyof(SALT, TRACK, GOLD_CHAIN, MOSS, -1)) {
        mark_scenery();
        return 0;
    }
    if (anyof(ROUNDSHORE, LAKE, WAVE, -1)) {
        mark_scenery_alt();
        return 0;
    }

    // Rewrite: going in is going down the root hole.
    if (keyword(ENTER, ROOT_HOLE, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        const int waymeet = anyof(DEPOSIT_PLACE, START_PLACE, -1);
        if (all_of({value[PHASE] == PH_START_AGAIN, waymeet}))
            return say_end(WALL_TURNED_ABOUT);
        if (carried(POINTER)) {
            if (waymeet) {
                // Pointing east, the needle turns the walker aside down the
                // slope below the wall.
                if (value[POINTER] == POINTER_NORTHEAST) {
                    say(SAY_KEEP_QUALIFIER, SOMETHING_STOPS_YOU, DIR3);
                    CALL(quiet_move(MOORS_EDGE_3));
                }
                aim(DIR4);
            } else if (anyof(PEAT_CUTTINGS, OUT, HOLLOW_WAY, -1)) {
                aim(DIR4);
            }
            CALL(pointer_check());
        }
        if (all_of({anyof(DEPOSIT_PLACE, START_PLACE, HOLLOW_WAY, PEAT_CUTTINGS, -1), value[PHASE] == PH_START_AGAIN}))
            return say_end(NO_WAY_DOWN_TURNED_ABOUT);
        CALL(exits({
            {MOORS_EDGE_3, {PEAT_CUTTINGS}},
            {START_PLACE, {DEPOSIT_PLACE, START_PLACE}},
        }));
        if (all_of({anyof(ROOT_HOLE, BELLWEED, DIR7, -1), value[GREAT_BELLWEED] == GREAT_BELLWEED_FLOOR_BROKEN})) {
            CALL(p817(ref(NEEDLE_POINTS_THE_WAY), num(1)));
            CALL(move_saying(BLACK_MERE_15, ALONG_THE_ROOTS));
        }
        if (anyof(FALL_WORD, -1)) {
            if (needle_holds_back())
                return say_end(NEEDLE_HOLDS_YOU_BACK);
            return dies(p803);
        }
        CALL(exit_to(MOORS_EDGE_3, {PEAT_CUTTINGS, HOLLOW_WAY, OUT, DIR4}));
    }

    // Scenery.
    if (anyof(PEAT_CUTTINGS, OVERLOOK, RAMPARTS, HENGE, LAKE, REFLECT, HOLLOW_WAY, -1)) {
        if (keyword(PEAT_CUTTINGS, HOLLOW_WAY, -1))
            mark_scenery();
        else
            mark_scenery_alt();
    }
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(OLD_WALL, p816),
})
