// The River Crossing. The river hag keeps the raft between the Hag's
// Landing and the Far Landing: she comes to her post at the first try,
// takes a treasure thrown to her for one crossing there and one back, and
// must then be paid again; a worn cork belt floats the walker over whatever
// she does. The salamander drives her off for good, but carried back over
// the river it is the walker's death, and so is her grudge for a moonstone
// paid twice; after such a death the crossing is closed. Beyond the far
// landing lie the Crossway and its rooms; the River Stair leads to the
// gulf, which a light-bridge spans for a walker guarded by the warding ring.
// Between the Rattling Stair and the Bent Passage the giant sloth blocks
// its cave while it sleeps.
#include "places/frame.h"

namespace {

// The river hag: HAG_BARS at her post unpaid (or away from it, not yet
// come), HAG_COUNTING paid and away, HAG_SCOWLING once the walker has
// crossed; driven off by the salamander, or sent away by the closing
// (HAG_GONE), she lets every crossing step pass. The raft stays dark while
// the crossing is open; the two deaths leave it glowing or sunk.

// At either landing a lone READ reads the notice, or the board once the
// crossing is closed.
[[nodiscard]] int read_at_the_landing()
{
    if (value[RAFT] == RAFT_DARK)
        CALL(p185(ref(NOTICE)));
    else
        CALL(p185(ref(NOTICE_BOARD)));
    return 0;
}

// A treasure thrown to the hag while she bars the way is her payment; at
// the near landing a worn one is refused (refuse_worn). Returns 1 when the
// handler is to return with the turn going on, for the throw verb to answer
// (a lone throw, a throw with the hag away, a weapon not carried).
[[nodiscard]] int payment(bool refuse_worn)
{
    if (!all_of({value[RAFT] == RAFT_DARK, named(THROW)}))
        return 0;
    if (any_of({one_word(), near(TOLL_POST)}))
        return 1;
    if (anyof(SPEAR, SWORD, -1)) {
        if (carried(evar(ARG2))) {
            apport(evar(ARG2), HERE);
            return say_end_naming(HAG_BATS_IT_ASIDE, ARG2);
        }
        return 1;
    }
    const int treasure = evar(ARG2);
    if (all_of({is_object(treasure), is_object(treasure) ? bitest(treasure, TREASURE) : 0, carried(treasure)})) {
        if (named(MOONSTONE)) {
            if (bitest(HAG, EVENT_MARK)) {
                value[HAG] = HAG_BARS;
                apport(MOONSTONE, LIMBO);
                bitmod(FLAG_SET, MOONSTONE, EVENT_MARK2);
                return say_end(HAG_KNOWS_THE_MOONSTONE);
            }
            bitmod(FLAG_SET, MOONSTONE, EVENT_MARK);
        }
        if (refuse_worn)
            CALL(p127());
        value[HAG] = HAG_COUNTING;
        apport(HAG, OFFSTAGE);
        apport(TOLL_POST, HAGS_LANDING);
        apport(treasure, LIMBO);
        return say_end_naming(HAG_TAKES_PAYMENT, ARG2);
    }
    return 0;
}

// A jump into the river: refused alone or with the crossing word while the
// crossing is open, otherwise the end. Then, the turn going on, crossing
// by the bridge is made one word.
[[nodiscard]] int jump_in()
{
    if (!named(FALL_WORD)) {
        if (keyword(CROSS, LIGHT_BRIDGE, -1))
            make_one_word();
        return loop;
    }
    if (all_of({any_of({named(CROSS), one_word()}), value[RAFT] == RAFT_DARK}))
        return say_end(THINK_BETTER_OF_JUMPING);
    return dies(p803);
}

// The first steps of a crossing from either landing: closed for good, the
// cork belt, the hag coming to her post or barring the way. The result is
// loop (the turn ends in each of these steps but the hag's absence).
[[nodiscard]] int crossing_start(int far_landing)
{
    if (value[RAFT] > RAFT_DARK)
        return say_end(CROSSING_CLOSED);
    if (have(CORK_BELT, 0, WEARABLE_WORN)) {
        if (value[HAG] < HAG_DRIVEN_OFF)
            say(0, HAG_WATCHES_YOU_FLOAT, 0);
        return quiet_move(far_landing);
    }
    if (value[HAG] == HAG_BARS) {
        if (near(TOLL_POST)) {
            apport(TOLL_POST, OFFSTAGE);
            apport(HAG, HAGS_LANDING);
            return say_end(HAG_COMES_BACK);
        }
        return say_end(HAG_WANTS_PAYMENT);
    }
    return loop;
}

// The hag comes back to her post after a crossing there and back.
[[nodiscard]] int hag_returns()
{
    value[HAG] = HAG_BARS;
    apport(HAG, HAGS_LANDING);
    bitmod(FLAG_SET, HAG, TWO_SIDED);
    apport(TOLL_POST, OFFSTAGE);
    return say_end(HAG_COMES_BACK);
}

// The Hag's Landing, the near end of the crossing.
[[nodiscard]] int p818()
{
    // Always.
    if (named(LIGHT_BRIDGE))
        apport(LIGHT_BRIDGE, HERE);
    throw_lands(LIMBO, SWEPT_AWAY_BY_THE_RIVER);
    CALL(read_at_the_landing());
    CALL(p297(ref(MUSSEL_ALREADY_READ), var(ARG2)));

    // Look.
    if (looking())
        return look({way_peters_out({HOLLOW_WAY, PASSAGE})});

    // Act: the payment; a worn treasure is refused here.
    const int to_the_verb = payment(true);
    if (any_of({to_the_verb, loop}))
        return 0;

    // Act: the jump; Rewrite: crossing by the bridge is one word.
    CALL(jump_in());

    // Travel.
    if (gate()) {
        CALL(exits({{RIVERSIDE, {DIR6, DIR10, RIVERSIDE, PASSAGE}}}));
        if (anyof(CROSS, LIGHT_BRIDGE, DIR2, -1)) {
            CALL(crossing_start(FAR_LANDING));
            if (value[HAG] == HAG_SCOWLING)
                return hag_returns();
            if (value[HAG] == HAG_COUNTING)
                value[HAG] = HAG_SCOWLING;
            return quiet_move(FAR_LANDING);
        }
    }

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, HOLLOW_WAY});
    return 0;
}

// The Far Landing. The salamander set down here drives the hag off; carried
// back over the river it is fatal, and so is her grudge for a moonstone.
[[nodiscard]] int p611()
{
    // Always.
    if (named(LIGHT_BRIDGE))
        apport(LIGHT_BRIDGE, HERE);
    CALL(read_at_the_landing());
    CALL(p297(ref(CAMP_NOTICE), var(ARG2)));

    // Look.
    if (looking())
        return look({reply_naming({HOLLOW_WAY}, CANT_MAKE_OUT, HOLLOW_WAY)});

    // Landing, made before the actions.
    throw_lands(LIMBO, SWEPT_AWAY_BY_THE_RIVER);

    // Act: the salamander set down while the hag is near.
    if (all_of({anyof(DROP, THROW, -1), named(SALAMANDER), carried(SALAMANDER), near(HAG)})) {
        value[HAG] = HAG_DRIVEN_OFF;
        apport(HAG, LIMBO);
        apport(TOLL_POST, HAGS_LANDING);
        apport(SALAMANDER, HERE);
        say(0, SALAMANDER_SET_DOWN, 0);
        return say_end(HAG_FLEES_THE_SALAMANDER);
    }

    // Act: the payment, a worn treasure taken like any other.
    const int to_the_verb = payment(false);
    if (any_of({to_the_verb, loop}))
        return 0;

    // Act: the jump; Rewrite: crossing by the bridge is one word.
    CALL(jump_in());

    // Travel.
    if (gate()) {
        CALL(exits({
            {PASSAGE, {DIR2, HOLLOW_WAY, PASSAGE}},
            {CROSSWAY, {CROSSWAY}},
            {RIVER_STAIR, {OVERLOOK}},
            {COLD_ROOM, {COLD_ROOM}},
        }));
        if (anyof(CROSS, LIGHT_BRIDGE, DIR6, -1)) {
            CALL(crossing_start(HAGS_LANDING));
            if (value[HAG] == HAG_SCOWLING) {
                if (lies_here(SALAMANDER)) {
                    value[HAG] = HAG_DRIVEN_OFF;
                    apport(HAG, LIMBO);
                    return say_end(SALAMANDER_DRIVES_HER_OFF);
                }
                return hag_returns();
            }
            if (value[HAG] == HAG_COUNTING)
                value[HAG] = HAG_SCOWLING;
            if (carried(SALAMANDER)) {
                say(0, RAFT_CAPSIZED_BY_THE_HAG, 0);
                value[RAFT] = RAFT_GLOWING;
                apport(TOLL_POST, OFFSTAGE);
                return dies(p154);
            }
            if (all_of({value[HAG] == HAG_DRIVEN_OFF, bitest(HAG, EVENT_MARK)})) {
                if (near(SALAMANDER)) {
                    apport(SALAMANDER, CARRIED);
                    value[RAFT] = RAFT_GLOWING;
                    say(SAY_KEEP_QUALIFIER, HAG_REMEMBERS_HER_DUE, 0);
                } else {
                    value[RAFT] = RAFT_SUNK;
                    say(SAY_KEEP_QUALIFIER, HAG_REMEMBERS_HER_DUE, 1);
                }
                apport(TOLL_POST, OFFSTAGE);
                return dies(p154);
            }
            return quiet_move(HAGS_LANDING);
        }
    }

    // Scenery.
    scenery({HOLLOW_WAY});
    return 0;
}

// Coming to a landing by the way down or the passage: the hag, at her
// post, is away again and her post stands empty.
[[nodiscard]] int approach_landing(int landing)
{
    if (location[HAG] == HAGS_LANDING) {
        apport(HAG, OFFSTAGE);
        apport(TOLL_POST, HAGS_LANDING);
    }
    return quiet_move(landing);
}

// The riverside, on the way down from the side cut to the Hag's Landing.
[[nodiscard]] int p782()
{
    // Look.
    if (looking())
        return look({as_lone_look({ONWARD, ALONG, PASSAGE})});

    // Travel.
    if (gate()) {
        CALL(exits({{SIDE_CUT, {DIR10, DIR6, OUT, SIDE_CUT}}}));
        if (anyof(DIR9, DIR2, RAFT, -1))
            return approach_landing(HAGS_LANDING);
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(HAGS_LANDING), ref(DIR2), ref(SIDE_CUT), ref(DIR6)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The two ends of the Sloth Cave: the way past is open only while the
// sloth is awake, and the way behind leads back where the walker came from
// while it sleeps.
struct SlothEnd {
    int place;
    int out_word;   // the way out of this end
    int out_to;
    int past_word;  // the way past the sloth
    int past_to;
};
constexpr SlothEnd SLOTH_ENDS[] = {
    {SLOTH_CAVE, DIR1, RATTLING_WAYS_13, DIR3, BENT_PASSAGE},
    {FAR_SLOTH_CAVE, DIR3, BENT_PASSAGE, DIR1, RATTLING_WAYS_13},
};

[[nodiscard]] int sloth_cave(const SlothEnd& end)
{
    // Act: what looks like the skystone while the sloth sleeps.
    if (all_of({named(TELEPORTER), value[SLOTH] == SLOTH_ASLEEP})) {
        if (looking())
            return say_end(ONLY_THE_SLOTHS_BACK);
        if (anyof(TAKE, PUSH, SIT, WASH, FLY, -1))
            return say_end(SLOTHS_BACK_STIRS);
    }

    // Look.
    if (looking())
        return look({as_lone_look({BEHIND_THE_GATE})});

    // Travel.
    if (gate()) {
        CALL(exits({{end.out_to, {end.out_word, OUT}}}));
        if (anyof(OVER, end.past_word, -1)) {
            if (value[SLOTH] == SLOTH_ASLEEP) {
                CALL(p784());
                return say_end(SLOTH_IN_THE_WAY);
            }
            return quiet_move(end.past_to);
        }
        if (named(BEHIND_THE_GATE)) {
            if (value[SLOTH] == SLOTH_ASLEEP)
                return quiet_move(value[THERE]);
            CALL(p329(ref(RATTLING_WAYS_13), ref(DIR1), ref(BENT_PASSAGE), ref(DIR3)));
        }
    }

    // Scenery.
    scenery({BEHIND_THE_GATE});
    return 0;
}

// The near end of the Sloth Cave: there, the beast is the sloth while it
// is awake.
[[nodiscard]] int p759()
{
    // Rewrite.
    if (all_of({named(BEAST), near(SLOTH), value[SLOTH] > SLOTH_ASLEEP}))
        rewrite_value(BEAST, SLOTH);
    return sloth_cave(SLOTH_ENDS[0]);
}

// The far end of the Sloth Cave.
[[nodiscard]] int p760() { return sloth_cave(SLOTH_ENDS[1]); }

// The passage from the Crossway down to the Far Landing.
[[nodiscard]] int p155()
{
    // Look.
    if (looking())
        return look({as_lone_look({ONWARD, ALONG, PASSAGE})});

    // Travel.
    if (gate()) {
        if (anyof(DIR7, RAFT, -1))
            return approach_landing(FAR_LANDING);
        CALL(exits({
            {CROSSWAY, {DIR3, CROSSWAY}},
            {RIVER_STAIR, {OVERLOOK}},
            {COLD_ROOM, {COLD_ROOM}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(FAR_LANDING), ref(DIR7), ref(CROSSWAY), ref(DIR3)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Crossway, the hub of the rooms beyond the far landing.
[[nodiscard]] int p352()
{
    // Look.
    if (looking())
        return look({way_winds_on({CROSSWAY})});

    // Travel.
    if (gate()) {
        CALL(exits({
            {FAR_LANDING, {RAFT}},
            {PASSAGE, {DIR7, PASSAGE}},
            {RIVER_CROSSING_8, {DIR2}},
            {PALE_ROOM, {DIR4, DIR10}},
            {RIVER_STAIR, {OVERLOOK}},
            {COLD_ROOM, {COLD_ROOM}},
        }));
        if (anyof(ALONG, ONWARD, PASSAGE, CROSSWAY, -1))
            return say_end_naming(NO_WAY_ON, PASSAGE);
    }

    // Scenery.
    scenery({ALONG, ONWARD, PASSAGE, CROSSWAY});
    return 0;
}

// The Gallery Cave between the Crossway and the Dancer's Cell.
[[nodiscard]] int p899()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({LOOSE_STONE_CAVE}),
            way_peters_out({ONWARD, ALONG, PASSAGE, GALLERY}),
            reply({WALLS}, ROUGH_WALLS),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {CROSSWAY, {DIR5, CROSSWAY, ONWARD}},
            {RIVER_STAIR, {DIR1, OVERLOOK}},
            {RIVER_CROSSING_10, {DIR3, GALLERY}},
        }));

    // Scenery.
    scenery({LOOSE_STONE_CAVE, ONWARD, GALLERY});
    return 0;
}

// The River Stair, on the brink of the gulf. The light-bridge bears over
// only a walker who wears the warding ring, and never the salamander.
[[nodiscard]] int p74()
{
    // Always: the bridge comes to hand when it stands close.
    if (all_of({anyof(LIGHT_BRIDGE, SPAN, -1), value[GULF] == GULF_BRIDGED}))
        apport(LIGHT_BRIDGE, HERE);

    // Look.
    if (looking())
        return look({
            reply({DOME, VAULT, CURRENT, EDDY}, EDDIES_IN_THE_AIR),
            reply({GOUGES, WALLS}, GOUGED_WALLS),
            reply({GULF, FAR_LEDGE}, GULF_LOOK),
            reply({WELL, STREAM}, WATER_FAR_BELOW),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply_naming({GATEHALL_WORD, CROSSING}, NO_MORE_OF_IT_FROM_HERE, CROSSING),
            reply({WISP, FROST, GLARE, SUN}, FAR_GLIMMER),
            reply({HENGE, DRIPPING_CAVE, SPRAY}, SPRAY_FROM_BELOW),
        });

    // Act: the gulf itself.
    if (named(GULF)) {
        if (named(THINK))
            return say_end(GULF_THOUGHT);
        mark_scenery_alt();
        return 0;
    }
    if (keyword(FALL_WORD, DIR9, -1))
        return say_end(JUST_JUMP);

    // Rewrite: crossing by the bridge, and any jump, is one word.
    if (any_of({all_of({named(CROSS), anyof(LIGHT_BRIDGE, SPAN, FAR_LEDGE, -1)}), named(FALL_WORD)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {RIVER_CROSSING_8, {DIR5, OUT, ONWARD}},
            {CROSSWAY, {CROSSWAY}},
        }));
        if (named(FALL_WORD))
            return dies(p803);
        if (anyof(CROSSING, CROSS, LIGHT_BRIDGE, DIR1, SPAN, -1)) {
            if (value[GULF] == GULF_UNBRIDGED)
                return say_end(GULF_UNSPANNED);
            say(0, ONTO_THE_BRIDGE, 0);
            if (have(WARDING_RING, 0, WEARABLE_WORN)) {
                if (carried(SALAMANDER)) {
                    say(0, SALAMANDER_LOST_IN_THE_GULF, 0);
                    apport(SALAMANDER, LIMBO);
                } else {
                    if (!bitest(LEDGE, VISITED))
                        bitmod(FLAG_CLEAR, RIVER_STAIR, HINTABLE);
                    say(0, RING_GUARDS_THE_CROSSING, 0);
                }
                return quiet_move(LEDGE);
            }
            if (carried(SALAMANDER))
                say(0, SALAMANDER_BREAKS_THE_BRIDGE, 0);
            else
                say(0, BRIDGE_FAILS_YOU, 0);
            if (carried(WARDING_RING))
                say(0, RING_NOT_WORN, 0);
            return dies(p154);
        }
    }

    // Scenery.
    scenery_alt({GULF, ONWARD, FAR_LEDGE, GLARE, SUN, GOUGES, DOME, VAULT, HENGE, DRIPPING_CAVE, SPRAY, CROSSING, WELL});
    scenery({EDDY, CURRENT, WALLS, GATEHALL_WORD});

    // Landing: what is thrown here is lost in the gulf.
    throw_lands(LIMBO, LOST_TO_THE_DEEP);
    return 0;
}

// The Dancer's Cell at the end of the gallery.
[[nodiscard]] int p71()
{
    // Look.
    if (looking())
        return look({
            reply_with({GALLERY}, WAY_PETERS_OUT, GALLERY),
            reply({WALLS}, SMOOTHED_WALLS),
            reply({SCREE}, SHINY_SCREE),
            as_lone_look({HEREABOUTS}),
        });

    // Rewrite: out along the gallery is one word.
    if (keyword(GALLERY, OUT, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({
            {RIVER_CROSSING_8, {DIR7, OUT, GALLERY}},
            {CROSSWAY, {CROSSWAY}},
            {RIVER_STAIR, {OVERLOOK}},
        }));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({SCREE, SHINY, HEREABOUTS, WALLS});
    return 0;
}

// The Pale Room between the Crossway and the Cold Room.
[[nodiscard]] int p533()
{
    // Look.
    if (looking())
        return look({
            reply({WALLS, PALE_ROOM, CURRENT}, PALE_ROOM_WALLS),
            as_lone_look({ONWARD, ALONG, PASSAGE}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {CROSSWAY, {DIR1, DIR9, CROSSWAY}},
            {COLD_ROOM, {DIR5, DIR10, COLD_ROOM}},
            {RIVER_STAIR, {OVERLOOK}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(COLD_ROOM), ref(DIR5), ref(CROSSWAY), ref(DIR1)));
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, PALE_ROOM, CURRENT});
    return 0;
}

// The Cold Room, next to the salamander's cave: the salamander is seen
// from here, and nothing is written here for a lone READ to find.
[[nodiscard]] int p42()
{
    // Always.
    bitmod(FLAG_SET, SALAMANDER, SEEN);
    CALL(p185(ref(NOTICE)));
    CALL(p297(ref(MUSSEL_ALREADY_READ), ref(NOTICE)));

    // Look.
    if (looking())
        return look({
            reply_with({ENTER, GATEHALL_WORD, DIR3}, NOTHING_SEEN_THERE, ENTER),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply_naming({PALE_ROOM}, BACK_UP_THE_WAY, PALE_ROOM),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {PALE_ROOM, {DIR7, DIR9, ONWARD, PALE_ROOM}},
            {CROSSWAY, {CROSSWAY}},
            {HOT_CAVE, {DIR3, ENTER, COLD_ROOM, SALAMANDER}},
            {RIVER_STAIR, {OVERLOOK}},
        }));

    // Scenery.
    scenery({GATEHALL_WORD, PALE_ROOM, ONWARD});
    return 0;
}

// The Hot Cave where the salamander sleeps. Its look goes on, though
// nothing after it takes a look.
[[nodiscard]] int p55()
{
    // Look, going on.
    if (looking())
        CALL(look_and_go_on({
            reply({BLUE, TURF}, GLIMPSE_GONE),
            reply_with({OUT}, NOTHING_SEEN_THERE, OUT),
        }));

    // Travel.
    if (gate())
        CALL(exits({
            {COLD_ROOM, {DIR7, OUT}},
            {CROSSWAY, {CROSSWAY}},
            {RIVER_STAIR, {OVERLOOK}},
        }));

    // Act: a lone TAKE takes the one thing that can be taken here; the
    // spear is too hot to hold.
    if (named(TAKE)) {
        if (one_word())
            default_to(DEFAULT_OBJECT, HERE, PORTABLE);
        if (all_of({named(SPEAR), lies_here(SPEAR)}))
            return say_end_naming(TOO_HOT_TO_HOLD, ARG2);
    }

    // Scenery.
    scenery({BLUE, TURF, OUT});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(HAGS_LANDING, p818),
    HANDLER(FAR_LANDING, p611),
    HANDLER(RIVERSIDE, p782),
    HANDLER(SLOTH_CAVE, p759),
    HANDLER(FAR_SLOTH_CAVE, p760),
    HANDLER(PASSAGE, p155),
    HANDLER(CROSSWAY, p352),
    HANDLER(RIVER_CROSSING_8, p899),
    HANDLER(RIVER_STAIR, p74),
    HANDLER(RIVER_CROSSING_10, p71),
    HANDLER(PALE_ROOM, p533),
    HANDLER(COLD_ROOM, p42),
    HANDLER(HOT_CAVE, p55),
})
