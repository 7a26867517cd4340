// The moor's edge round the Waymeet: the Peat Cuttings and the slope below
// the Old Wall, the Hollow Way, the three places on the rim of the Whinmoor
// (the Cairn among them), the brook bank below the Gatestone, and the Sky
// Road, where the skystone carries its rider.
//
// While the crystal needle is carried, a place word is checked as the
// compass way it leads; at a few places a needle pointing one particular
// way turns the walker aside into a neighbour instead. In the second start
// the Waymeet's words lead elsewhere, the world being turned about.
#include <array>

#include "places/frame.h"

namespace {

// The look of the two places between the Hollow Way and the Old Wall.
[[nodiscard]] int cuttings_look()
{
    return look({
        reply_with({HOLLOW_WAY, DIR10, FLOOR}, HOLLOW_WAY_SEEN, 1),
        reply({DOORSTEP}, OLD_DOORSTEP),
        reply_with({PEAT_CUTTINGS}, CUTTINGS_VIEW, 1),
        reply({SALT}, SALT_CRUST),
        reply({DIR9, WALLS}, WALL_ABOVE),
    });
}

// The second start's words there: the Waymeet's lead to the Old Wall, the
// overlook's to the Waymeet.
[[nodiscard]] int turned_about_at_the_edge()
{
    return start_again_exits({
        {OLD_WALL, {START_PLACE, DEPOSIT_PLACE}},
        {START_PLACE, {OVERLOOK}},
    });
}

// The needle points the walker aside: "something stops you" that way, and
// the walker is at the neighbour instead.
[[nodiscard]] int turned_aside(int dir, int place)
{
    say(SAY_KEEP_QUALIFIER, SOMETHING_STOPS_YOU, dir);
    return quiet_move(place);
}

// The Peat Cuttings, between the Hollow Way and the slope below the wall.
[[nodiscard]] int p699()
{
    // Look.
    if (looking())
        return cuttings_look();

    // Travel.
    if (gate()) {
        if (anyof(HOLLOW_WAY, PEAT_CUTTINGS, -1)) {
            // Just come from the Waymeet, the cuttings' own word walks on
            // through them, as if from the Hollow Way.
            if (all_of({anyof(PEAT_CUTTINGS, -1), value[THERE] == START_PLACE}))
                let_ref(THERE, HOLLOW_WAY);
            CALL(p329(ref(HOLLOW_WAY), ref(DIR4), ref(MOORS_EDGE_3), ref(DIR7)));
        }
        CALL(turned_about_at_the_edge());
        if (carried(POINTER)) {
            if (anyof(DEPOSIT_PLACE, START_PLACE, -1))
                aim(DIR4);
            if (anyof(OVERLOOK, -1)) {
                if (value[POINTER] == POINTER_NORTH)
                    CALL(turned_aside(DIR8, MOORS_EDGE_3));
                aim(DIR8);
            }
            if (anyof(HOLLOW_WAY, -1))
                aim(DIR4);
            CALL(pointer_check());
        }
        if (anyof(DOORSTEP, -1))
            return say_end(OLD_DOORSTEP);
        CALL(exits({
            {START_PLACE, {START_PLACE, DEPOSIT_PLACE}},
            {OLD_WALL, {OVERLOOK}},
            {MOORS_EDGE_3, {DIR7}},
            {HOLLOW_WAY, {DIR4}},
        }));
    }

    // Scenery.
    scenery({HOLLOW_WAY, DOORSTEP, PEAT_CUTTINGS, SALT, WALLS});
    return 0;
}

// The slope below the Old Wall.
[[nodiscard]] int p700()
{
    // Look.
    if (looking())
        return cuttings_look();

    // Travel.
    if (gate()) {
        if (anyof(HOLLOW_WAY, PEAT_CUTTINGS, -1))
            CALL(p329(ref(PEAT_CUTTINGS), ref(DIR3), ref(OLD_WALL), ref(DIR8)));
        CALL(turned_about_at_the_edge());
        if (carried(POINTER)) {
            if (anyof(OVERLOOK, -1)) {
                aim(DIR8);
            } else if (anyof(DEPOSIT_PLACE, START_PLACE, -1)) {
                if (value[POINTER] == POINTER_SOUTH)
                    CALL(turned_aside(DIR4, PEAT_CUTTINGS));
                aim(DIR3);
            }
            if (anyof(HOLLOW_WAY, -1))
                aim(DIR3);
            else if (anyof(OVERLOOK, -1))
                aim(DIR8);
            CALL(pointer_check());
        }
        CALL(exits({
            {OLD_WALL, {OVERLOOK}},
            {START_PLACE, {DEPOSIT_PLACE, START_PLACE}},
            {PEAT_CUTTINGS, {DIR3}},
            {OLD_WALL, {DIR8}},
        }));
        if (anyof(DOORSTEP, -1))
            return say_end(OLD_DOORSTEP);
    }

    // Scenery.
    scenery({HOLLOW_WAY, DOORSTEP, PEAT_CUTTINGS, SALT, WALLS});
    return 0;
}

// The Hollow Way, sunk between its banks from the Waymeet to the cuttings.
// The dispatch has run the start area's scenery words first.
[[nodiscard]] int p664()
{
    // Always.
    if (anyof(GORSE, -1))
        return say_end_keep(GORSE_EVERYWHERE, GORSE);

    // Look.
    if (looking())
        return look({
            reply_with({HOLLOW_WAY}, HOLLOW_WAY_SEEN, 0),
            reply_with({PEAT_CUTTINGS}, CUTTINGS_VIEW, 0),
        });

    // Travel.
    if (gate()) {
        if (anyof(HOLLOW_WAY, -1))
            CALL(p329(ref(START_PLACE), ref(DIR4), ref(PEAT_CUTTINGS), ref(DIR8)));
        CALL(turned_about_at_the_edge());
        if (carried(POINTER)) {
            if (anyof(OVERLOOK, -1)) {
                if (value[POINTER] == POINTER_SOUTHWEST)
                    CALL(turned_aside(DIR7, PEAT_CUTTINGS));
                aim(DIR8);
            } else if (anyof(PEAT_CUTTINGS, -1)) {
                aim(DIR8);
            } else if (anyof(ROAD, -1)) {
                aim(DIR1);
            } else if (anyof(DEPOSIT_PLACE, -1)) {
                aim(DIR4);
            }
            CALL(pointer_check());
        }
        CALL(exits({
            {PEAT_CUTTINGS, {DIR8, PEAT_CUTTINGS}},
            {WHINMOOR_1, {DIR1, ROAD}},
            {WHINMOOR_4, {DIR2}},
            {WHINMOOR_3, {DIR3}},
            {START_PLACE, {DIR4, START_PLACE, DEPOSIT_PLACE}},
            {HEATH_GATE, {DIR5}},
            {WHINMOOR_2, {DIR6, DIR7}},
            {OLD_WALL, {OVERLOOK}},
        }));
    }

    // Scenery.
    scenery({HOLLOW_WAY, PEAT_CUTTINGS});
    return 0;
}

// The three places on the rim of the Whinmoor share one form of travel:
// the needle's aims, the exits in order with the second start's redirect of
// the Waymeet's word among them, and last a way decided by a draw.
constexpr std::size_t RIM_EXITS = 9;

struct Rim {
    int place;
    std::array<Aim, 3> aims;         // the first whose words the command holds (none: empty words)
    std::array<Exit, RIM_EXITS> ways; // in order; an empty entry ends them
    std::size_t again_at;             // the redirect stands before ways[again_at]
    int again_to;                     // where the Waymeet's word leads in the second start
    int chance_word;
    int chance_holds;                 // where the draw of 50% sends the walker when it holds
    int chance_fails;
};

constexpr Rim RIMS[] = {
    {MOORS_EDGE_7,
     {{{{ROAD}, DIR1}, {{DEPOSIT_PLACE, START_PLACE}, DIR6}, {}}},
     {{{WHINMOOR_5, {DIR1, ROAD}},
       {WHINMOOR_6, {DIR2}},
       {WHINMOOR_7, {DIR3}},
       {CAIRN_PLACE, {DIR4}},
       {START_PLACE, {DIR6, START_PLACE}},
       {WHINMOOR_3, {DIR7}},
       {WHINMOOR_4, {DIR8}},
       {},
       {}}},
     0, LOST_HUB,
     DIR5, CAIRN_PLACE, START_PLACE},
    {CAIRN_PLACE,
     {{{{DEPOSIT_PLACE, START_PLACE}, DIR7}, {{ROAD}, DIR3}, {}}},
     {{{WHINMOOR_7, {DIR1}},
       {WHINMOOR_8, {DIR2}},
       {WHINMOOR_9, {DIR3, ROAD}},
       {WHINMOOR_11, {DIR4}},
       {WHINMOOR_10, {DIR5}},
       {MOORS_EDGE_9, {DIR6}},
       {MOORS_EDGE_7, {DIR8}},
       {START_PLACE, {DEPOSIT_PLACE, START_PLACE}},
       {}}},
     7, WHINMOOR_9,
     DIR7, MOORS_EDGE_7, MOORS_EDGE_9},
    {MOORS_EDGE_9,
     {{{{CROSSING}, DIR7}, {{ROAD}, DIR5}, {{DEPOSIT_PLACE, START_PLACE}, DIR8}}},
     {{{CAIRN_PLACE, {DIR2}},
       {WHINMOOR_10, {DIR3}},
       {WHINMOOR_12, {DIR4}},
       {WHINMOOR_17, {DIR5, ROAD}},
       {CLIFF_FOOT, {DIR6}},
       {CROSSING, {DIR7, DIR10, CROSSING}},
       {START_PLACE, {DIR8, START_PLACE}},
       {},
       {}}},
     5, WHINMOOR_12,
     DIR1, CAIRN_PLACE, START_PLACE},
};

const Rim& rim(int place)
{
    for (const Rim& r : RIMS)
        if (r.place == place)
            return r;
    return RIMS[0];
}

[[nodiscard]] int rim_travel(const Rim& r)
{
    if (!gate())
        return 0;
    if (carried(POINTER)) {
        for (const Aim& a : r.aims)
            if (all_of({a.words.size() > 0, holds(a.words)})) {
                aim(a.dir);
                break;
            }
        CALL(pointer_check());
    }
    for (std::size_t i = 0; i < RIM_EXITS; ++i) {
        if (i == r.again_at)
            CALL(start_again_exits({{r.again_to, {START_PLACE}}}));
        if (r.ways[i].place == 0)
            break;
        CALL(exit_to(r.ways[i].place, r.ways[i].words));
    }
    if (anyof(r.chance_word, -1))
        CALL(quiet_move(chance(50) ? r.chance_holds : r.chance_fails));
    return 0;
}

// The rim northeast of the Waymeet.
[[nodiscard]] int p620()
{
    CALL(p80());
    return rim_travel(rim(MOORS_EDGE_7));
}

// The Cairn, where the bees nest: its honeycomb can be taken again and
// again until the second start, fetched from wherever it has got to.
[[nodiscard]] int p252()
{
    // Always.
    bitmod(FLAG_SET, HONEYCOMB, SEEN);
    if (value[PHASE] < PH_START_AGAIN) {
        if (all_of({any_of({anyof(HONEYCOMB, ALL, -1), one_word()}), anyof(TAKE, -1)})) {
            if (carried(HONEYCOMB))
                return say_end(ALREADY_HAVE_HONEYCOMB);
            apport(HONEYCOMB, CARRIED);
            return say_end(HONEYCOMB_TAKEN);
        }
        if (anyof(HONEYCOMB, -1)) {
            if (looking()) {
                say(SAY_DETAIL, HONEYCOMB, 0);
                return end_turn();
            }
            if (one_word()) {
                bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
                return say_end_naming(WHAT_TO_DO_WITH, ARG1);
            }
            if (!carried(HONEYCOMB))
                mark_scenery();
        }
    } else if (anyof(HONEYCOMB, -1)) {
        return say_end(BEES_HAVE_GONE);
    }
    CALL(p80());

    // Look.
    if (looking())
        return look({reply({SUMMIT, RICHES}, CAIRN_TOP)});

    // Travel.
    return rim_travel(rim(CAIRN_PLACE));
}

// The rim southeast of the Waymeet, above the Crossing.
[[nodiscard]] int p790()
{
    CALL(p80());
    return rim_travel(rim(MOORS_EDGE_9));
}

// The brook bank below the Gatestone, with the ruin of an old hearth.
[[nodiscard]] int p269()
{
    // Act.
    if (all_of({anyof(CLIMB, -1), any_of({one_word(), anyof(DIR9, OUT, UPPER_LANDING, MARKS, WALLS, BURROW, -1)})}))
        return say_end(BANK_TOO_STEEP);

    // Always.
    CALL(p479());

    // Look.
    if (looking())
        return look({
            reply_naming({HEARTH, RUIN}, OLD_HEARTH, ARG2),
            reply({MARKS, UPPER_LANDING}, FLOOD_MARKS),
            // The brook runs beside the bank: it is answered as at the
            // Crossing.
            reply_with({STREAM}, BREW_STREAM, STREAM),
        });

    // Act.
    if (anyof(EAT, -1)) {
        if (anyof(HEARTH, -1))
            return say_end(NOTHING_COOKING);
        if (anyof(RUIN, -1))
            return say_end(RUIN_INEDIBLE);
    }
    if (anyof(HEARTH, RUIN, MARKS, UPPER_LANDING, -1)) {
        mark_scenery();
        return 0;
    }

    // Travel.
    if (gate()) {
        if (carried(POINTER)) {
            aim_first({{{GATESTONE, CLIFF_FOOT, CROSSING, DEPOSIT_PLACE}, DIR1}});
            CALL(pointer_check());
        }
        CALL(start_again_exits({{BROOK_BANK, {DEPOSIT_PLACE, CLIFF_FOOT, CROSSING}}}));
        CALL(exits({
            {GATESTONE, {DIR1, GATESTONE}},
            {START_PLACE, {DEPOSIT_PLACE, START_PLACE}},
            {CLIFF_FOOT, {CLIFF_FOOT}},
            {CROSSING, {CROSSING}},
            {WHINMOOR_18, {DIR2}},
            {WHINMOOR_19, {DIR3}},
            {WHINMOOR_16, {DIR7, ROAD}},
            {WHINMOOR_15, {DIR8}},
        }));
    }

    // Scenery.
    scenery({WALLS, BURROW, GORSE});
    return 0;
}

// The Sky Road, where the skystone carries its rider among the clouds. It
// has no way out: each command uses up one of three, and then the cloud
// sets the rider down at the henge. Only a few commands mean anything up
// here.
[[nodiscard]] int p17()
{
    // Always. The bellweed that towers out of the land below is the great
    // one, whatever word names it.
    rewrite_value(BELLWEED, GREAT_BELLWEED);
    value[TRANSIT_PLACE] -= 1;
    if (value[TRANSIT_PLACE] > 0) {
        bitmod(FLAG_SET, STATUS, MOVED);
        // Until the henge has been seen, the sky is described in full again.
        if (!bitest(HENGE, VISITED))
            bitmod(FLAG_CLEAR, TRANSIT_PLACE, VISITED);
        if (anyof(STONES, GRASS, BURROW, -1))
            return 0;
    } else if (anyof(GREAT_BELLWEED, -1)) {
        return 0;
    }

    // Look.
    if (looking()) {
        if (all_of({one_word(), !bitest(HENGE, VISITED)}))
            return end_turn(); // the next turn describes the sky again
        return look({
            reply_with({REFLECT}, NO_REFLECTIONS, 1),
            reply({HENGE}, HENGE_FROM_THE_SKY),
            reply({DUNES}, DUNES_FAR_OFF),
            reply_naming({CAPTOR}, WYVERN_FROM_THE_SKY, TRANSIT_PLACE),
            reply({TELEPORTER}, SKYSTONE_UNDER_YOU),
            reply_naming({HILL, GULF}, LAND_FAR_BELOW, TRANSIT_PLACE),
            reply_naming({STONES, ROUNDSHORE}, STONES_FAR_BELOW, TRANSIT_PLACE),
            reply({GREAT_BELLWEED}, BELLWEED_FROM_THE_SKY),
            reply({GRASS, BURROW}, TOO_HIGH_TO_SEE),
            reply_naming({SAND}, SANDS_FROM_THE_SKY, TRANSIT_PLACE),
        });
    }

    // Act.
    if (all_of({anyof(TAKE, -1), any_of({one_word(), anyof(STAIRWELL, TELEPORTER, -1)})}))
        return say_end(HOLD_ON_TIGHT);
    if (anyof(FLY, -1)) {
        if (any_of({one_word(), anyof(DIR7, HENGE, ON, OVER, DIR9, -1)}))
            return say_end(ALREADY_FLYING);
        if (any_of({in_range(value[ARG2], NO_DIRECTION, ASTRAY), anyof(TELEPORTER, -1)}))
            return say_end(THE_STONE_STEERS_ITSELF);
    }
    if (anyof(LOAD_WORD, -1))
        return say_end(NOTHING_TO_LOAD_UP_HERE);
    if (any_of({anyof(GO, FLY, -1), one_word()})) {
        if (anyof(ON, HENGE, HILL, -1))
            return say_end(THE_STONE_GOES_ITS_OWN_WAY);
        if (anyof(BACK, -1))
            return say_end_keep(NO_WAY_BACK, 1);
    }
    const int allowed = any_of({
        anyof(INVENTORY, SCORE_WORD, QUIT, SAVE, LOAD_WORD, BOOKMARK, RECALL, SAY, YES, NO, -1),
        anyof(STANDARD, VERBOSE, BRIEF, WIDTH, HEIGHT, MARGIN, THINK, WAKE, -1),
        in_range(value[ARG1], NOUGHT, HUSH),
    });
    if (!allowed)
        return say_end(NOT_WHILE_FLYING);

    // Scenery.
    scenery_alt({SAND, GREAT_BELLWEED, GRASS, REFLECT, BURROW, CAPTOR});
    scenery_alt({STONES, ROUNDSHORE, HILL, GULF, GRASS, DUNES, HENGE, LAKE});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(PEAT_CUTTINGS, p699),
    HANDLER(MOORS_EDGE_3, p700),
    HANDLER(HOLLOW_WAY, p664),
    HANDLER(MOORS_EDGE_7, p620),
    HANDLER(CAIRN_PLACE, p252),
    HANDLER(MOORS_EDGE_9, p790),
    HANDLER(BROOK_BANK, p269),
    HANDLER(TRANSIT_PLACE, p17),
})
