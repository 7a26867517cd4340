// The Salt Pans: the passage behind the crack from the border strip, on the
// way to the crossing of the Glare. Every look here begins with the same
// reply: the floor, the walls and the vault are all salt.
#include "places/frame.h"

namespace {

// The salt's common look reply, naming the word looked at.
constexpr Reply SALT_EVERYWHERE = reply_naming({FLOOR, WALLS, VAULT}, SALT_CRUSTED, ARG2);
// And the salt itself, wherever the light falls on it.
constexpr Reply SALT_ITSELF = reply({SALT}, SALT_GLITTERS_IN_THE_LIGHT);

// Just behind the crack: back out to the strip, or on along the passage.
[[nodiscard]] int p109()
{
    if (looking())
        return look({
            SALT_EVERYWHERE, SALT_ITSELF,
            way_peters_out({PASSAGE, ONWARD, ALONG}),
            reply({ROUNDSHORE, LAKE}, LAKE_THROUGH_THE_CHINK),
        });
    if (gate())
        CALL(exits({
            {DRIFT_BORDER_9, {DIR7, ROUNDSHORE, LAKE}, BACK_TO_THE_STRIP},
            {SALT_PANS_2, {DIR3}},
            {SALT_PANS_2, {PASSAGE, ONWARD, ALONG}},
        }));
    scenery({PASSAGE, ONWARD, ALONG, ROUNDSHORE, LAKE});
    return 0;
}

// The salt passage: its words take the passage only with GO.
[[nodiscard]] int p110()
{
    if (looking())
        return look({
            SALT_EVERYWHERE, SALT_ITSELF,
            reply({LAMP_ON}, SALT_GLITTERS_IN_THE_LIGHT),
            as_lone_look({PASSAGE, ONWARD, ALONG}),
        });
    if (gate()) {
        CALL(exits({{SALT_PANS_1, {DIR7}}, {SALT_PANS_3, {DIR3}}}));
        if (all_of({named(GO), anyof(PASSAGE, ONWARD, ALONG, -1)}))
            CALL(p329(ref(SALT_PANS_1), ref(DIR7), ref(SALT_PANS_3), ref(DIR3)));
    }
    scenery({PASSAGE, ONWARD, ALONG});
    return 0;
}

// The jetty: carrying water here spares the walker the strand's thirst.
[[nodiscard]] int p111()
{
    if (all_of({carried(CONTAINER136),
                any_of({value[CONTAINER136] == VESSEL_WATER, value[CONTAINER136] > VESSEL_MASH})}))
        bitmod(FLAG_SET, PROGRESS_FLAGS2, 10);
    if (looking())
        return look({SALT_EVERYWHERE, SALT_ITSELF, as_lone_look({PASSAGE, ONWARD, ALONG, JETTY})});
    if (gate()) {
        CALL(exits({{SALT_PANS_2, {DIR7}}, {SALT_CROSSING_NEAR, {DIR2}}}));
        if (anyof(PASSAGE, ONWARD, ALONG, -1))
            CALL(p329(ref(SALT_PANS_2), ref(DIR7), ref(SALT_CROSSING_NEAR), ref(DIR2)));
        if (named(JETTY))
            return say_end(ALREADY_THERE);
    }
    scenery({PASSAGE, ONWARD, ALONG});
    return 0;
}

// Both ends of the crossing: naming the bridge brings it here (it leads
// across, below, while the gate is open).
void bridge_to_hand()
{
    if (named(LIGHT_BRIDGE))
        apport(LIGHT_BRIDGE, HERE);
}

// What both ends mark, after their own words: the glare and its stream.
constexpr Words GLARE_WORDS = {GLARE, STREAM, GLITTER, BRINE, SALT, SUNWISE, STAIRWELL};

// The near end of the crossing: across to the far side (BACK too, having
// come from there), a jump, a throw, or back to the jetty and up to the
// glare.
[[nodiscard]] int p112()
{
    bridge_to_hand();
    if (looking())
        return look({
            SALT_EVERYWHERE, SALT_ITSELF,
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply_with({CRACK}, BELLWEED_TOWERS, CRACK),
            reply({CRUST}, CRUST_OVER_BRINE),
            as_lone_look({WAY}),
        });
    if (named(FALL_WORD))
        CALL(p724(num(1)));
    if (all_of({named(BACK), value[THERE] == SALT_CROSSING_FAR}))
        rewrite_word(BACK, DIR1);
    if (anyof(DIR1, CROSS, THROW, -1))
        CALL(p75());
    if (gate()) {
        CALL(exits({
            {SALT_PANS_3, {DIR6, PASSAGE, ONWARD, ALONG}},
            {GLARE, {DIR3, GLARE, STREAM, GLITTER, UPSTREAM}},
        }));
        if (named(LIGHT_BRIDGE))
            CALL(p75());
        if (named(WAY))
            return say_end(ALREADY_THERE);
    }
    scenery({CRUST, CRACK, ONWARD, ALONG, PASSAGE, WAY});
    scenery(GLARE_WORDS);
    return 0;
}

// The far end of the crossing: back across (BACK too, having come from the
// near end), up the burrow to the spur, or up the stream to the shrine.
[[nodiscard]] int p113()
{
    bridge_to_hand();
    if (looking())
        return look({
            SALT_EVERYWHERE, SALT_ITSELF,
            way_peters_out({ONWARD, PASSAGE, ALONG}),
            reply({CRUST}, CRUST_OVER_BRINE),
        });
    if (named(FALL_WORD))
        CALL(p724(num(1)));
    if (all_of({named(BACK), value[THERE] == SALT_CROSSING_NEAR}))
        rewrite_word(BACK, DIR5);
    if (anyof(DIR5, CROSS, THROW, -1))
        CALL(p75());
    if (gate()) {
        if (named(LIGHT_BRIDGE))
            CALL(p75());
        CALL(exits({{SALT_PANS_6, {DIR9, DIR1, PASSAGE, ALONG, ONWARD}}}));
        if (anyof(DIR3, GLARE, STREAM, GLITTER, UPSTREAM, -1)) {
            bitmod(FLAG_SET, SALT_PANS_9, DONE_ONCE);
            return quiet_move(SALT_PANS_9);
        }
    }
    scenery({CRUST, PASSAGE, ONWARD, ALONG});
    scenery(GLARE_WORDS);
    return 0;
}

// The burrow between the far end and the spur.
[[nodiscard]] int p114()
{
    if (looking())
        return look({SALT_EVERYWHERE, SALT_ITSELF, as_lone_look({PASSAGE, BURROW, ONWARD, ALONG})});
    if (gate()) {
        CALL(exits({{SALT_CROSSING_FAR, {DIR5, DIR10}}, {SALT_SPUR, {DIR1, DIR9}}}));
        if (anyof(BURROW, PASSAGE, ONWARD, ALONG, -1))
            CALL(p329(ref(SALT_SPUR), ref(DIR1), ref(SALT_CROSSING_FAR), ref(DIR5)));
    }
    scenery({BURROW, ONWARD, PASSAGE, ALONG});
    return 0;
}

// The spur, where the way ends: the recess the homing stone lies in.
[[nodiscard]] int p115()
{
    if (looking()) {
        CALL(look_and_go_on({SALT_EVERYWHERE, SALT_ITSELF, way_peters_out({ONWARD, PASSAGE, ALONG, OUT})}));
        if (named(HOLLOW)) {
            // Untaken, the stone is still in the recess: it is what is seen.
            if (value[HOMING_STONE] == HOMING_STONE_IN_RECESS)
                return say_end(HOMING_STONE);
            return say_end(RECESS_WORN_SMOOTH);
        }
        return look({as_lone_look({WAY})});
    }
    if (gate()) {
        CALL(exits({{SALT_PANS_6, {OUT, PASSAGE, ONWARD, ALONG, DIR5}}}));
        if (named(WAY))
            return say_end(ALREADY_THERE);
    }
    scenery({OUT, PASSAGE, ONWARD, ALONG, HOLLOW});
    return 0;
}

// A jump or a throw in the glare and along its stream, as at the crossing
// but by the glare's own answer to a lone jump.
[[nodiscard]] int fall_or_throw()
{
    if (named(FALL_WORD))
        CALL(p724(num(0)));
    if (named(THROW))
        CALL(p75());
    return loop;
}

// The glare off the near end: only back down the stream.
[[nodiscard]] int p721()
{
    if (looking())
        return look({SALT_EVERYWHERE, SALT_ITSELF});
    CALL(fall_or_throw());
    if (gate())
        CALL(exits({{SALT_CROSSING_NEAR, {DIR7, GLARE, STREAM, GLITTER, DOWNSTREAM}}}));
    scenery(GLARE_WORDS);
    return 0;
}

// The stream's first reach above the far end: its words lead on up only
// for one who came from the crossing, else back down to it.
[[nodiscard]] int p725()
{
    if (looking())
        return look({SALT_EVERYWHERE, SALT_ITSELF});
    CALL(fall_or_throw());
    if (gate()) {
        const int stream = anyof(GLARE, STREAM, GLITTER, -1);
        if (any_of({all_of({stream, value[THERE] == SALT_CROSSING_FAR}), anyof(DIR3, UPSTREAM, -1)})) {
            bitmod(FLAG_SET, SALT_PANS_10, DONE_ONCE);
            return quiet_move(SALT_PANS_10);
        }
        if (any_of({stream, anyof(DIR7, DOWNSTREAM, -1)}))
            return quiet_move(SALT_CROSSING_FAR);
    }
    scenery(GLARE_WORDS);
    return 0;
}

// The stream's upper reach, below the shrine.
[[nodiscard]] int p117()
{
    if (looking())
        return look({SALT_EVERYWHERE, SALT_ITSELF});
    CALL(fall_or_throw());
    if (gate()) {
        CALL(exits({{SALT_SHRINE, {DIR3, UPSTREAM}}, {SALT_PANS_9, {DIR7, DOWNSTREAM}}}));
        if (anyof(GLARE, STREAM, GLITTER, -1))
            CALL(p329(ref(SALT_SHRINE), ref(DIR3), ref(SALT_PANS_9), ref(DIR7)));
    }
    scenery(GLARE_WORDS);
    return 0;
}

// The shrine at the stream's head: the oracle, who hears only the rune read
// to it (and wakes to it once looked at), the cascade that mirrors the
// shrine, and the way back down.
[[nodiscard]] int p116()
{
    CALL(p185(ref(RUNESTONE)));
    if (looking()) {
        CALL(look_and_go_on({SALT_EVERYWHERE, SALT_ITSELF, reply_with({RUNESTONE}, ORACLE_RUNE, READ)}));
        if (all_of({named(ORACLE), value[ORACLE_RUNE] == ORACLE_RUNE_SILENT}))
            set(TO_TEXT, ORACLE_RUNE, FROM_CONSTANT, ORACLE_RUNE_ANSWERED);
        return look({preceded(says(BRINE_MIRROR), reply({BEACON_STAIR, MIRROR}, BLANK_LINE))});
    }
    if (all_of({named(ASK), any_of({one_word(), named(ORACLE)})}))
        return say_end(ORACLE_HEARS_NO_QUESTIONS);
    if (named(ORACLE)) {
        mark_scenery();
        return 0;
    }
    CALL(fall_or_throw());
    if (all_of({anyof(READ, STUDY, -1), any_of({named(RUNESTONE), one_word()})}))
        return say_end_naming(ORACLE_RUNE, ARG1);
    if (named(RUNESTONE)) {
        mark_scenery();
        return 0;
    }
    if (gate()) {
        if (any_of({anyof(GLARE, STREAM, GLITTER, -1), anyof(DOWNSTREAM, DIR7, BACK, -1)})) {
            say(0, BACK_DOWN_FROM_THE_SHRINE, 0);
            return quiet_move(SALT_PANS_10);
        }
    }
    scenery(GLARE_WORDS);
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(SALT_PANS_1, p109),
    HANDLER(SALT_PANS_2, p110),
    HANDLER(SALT_PANS_3, p111),
    HANDLER(SALT_CROSSING_NEAR, p112),
    HANDLER(SALT_CROSSING_FAR, p113),
    HANDLER(SALT_PANS_6, p114),
    HANDLER(SALT_SPUR, p115),
    HANDLER(GLARE, p721),
    HANDLER(SALT_PANS_9, p725),
    HANDLER(SALT_PANS_10, p117),
    HANDLER(SALT_SHRINE, p116),
})
