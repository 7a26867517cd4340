// The places of the game's end: the Last Camp where the final stage brings
// the player, the hermit's fire and the line of places beyond it, the place
// of chance at its end; the Overlook below the Cliff Foot, left only by the
// old words; and the Brink, where the second start is won.
//
// Wrong ways at the end of the line stir the hermit at his fire: his
// reactions count the tries, and the fourth sends him away.
#include "places/frame.h"

namespace {

// The roof over the camp: the variant of the roof text for the Last Camp.
constexpr int CAMP_ROOF = 12;

// The Brink. A leap, or anything dropped over the edge, wins the game.
[[nodiscard]] int p483()
{
    // Look.
    if (looking())
        return look({
            reply_with({DIR10, HORIZON}, HORIZON_BECKONS, 1),
            reply({DIR9}, HOLDS_BACK_UP),
        });

    // Act.
    if (anyof(WAVE, -1))
        return say_end(NOBODY_TO_WAVE_TO);

    // Rewrite: a leap or a drop down or off is one word.
    if (all_of({anyof(DROP, FALL_WORD, -1), anyof(DIR10, ENTER, OFF, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exit_to(MOOR_GATE, {DIR9, BACK, OUT}, BACK_UP_TO_THE_GATE));
        if (anyof(FALL_WORD, DROP, -1))
            CALL(p224(num(0)));
    }
    return 0;
}

// The Overlook, a shelf of rock below the Cliff Foot. Only the old words
// that carry the player to the Wardhouse lead off it.
[[nodiscard]] int p941()
{
    // Always: the place beyond the Overlook counts as reached, and the
    // commands given here are counted up to three.
    bitmod(FLAG_SET, OVERLOOK_2, VISITED);
    if (value[OVERLOOK_PLACE] < OVERLOOK_SEEN)
        value[OVERLOOK_PLACE] += 1;

    // Look.
    if (looking())
        return look({
            reply_with({WALLS}, CANT_MAKE_OUT, WALLS),
            reply({LIQUID120}, TRICKLE_AT_THE_OVERLOOK),
            reply({CAMPFIRE}, NO_FIRE_ON_THE_OVERLOOK),
            reply({CLIFF_FOOT, STREAM}, FALL_SEEN_FROM_BELOW),
            reply_with({DIR9, VAULT}, ROOF_OVERHEAD, CAMP_ROOF),
        });

    // Rewrite.
    if (anyof(SAY, ENTER, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exit_to(DEPOSIT_PLACE, {HASKADUN, MURROWEN}, HOME_TO_THE_WARDHOUSE));
        CALL(say_first({
            reply({DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, WALLS}, NO_WAY_OFF_THE_OVERLOOK),
            reply({BACK, UPSTREAM, CLIFF_FOOT, STREAM}, NO_CLIMBING_BACK),
            reply_with({SWIM, LIQUID120}, NO_SWIMMING, 0),
            reply({DOWNSTREAM}, DOWNSTREAM_IS_A_DROP),
        }));
    }

    // Act.
    if (anyof(CAMPFIRE, -1))
        return say_end(FIRE_TOO_HOT);

    // Scenery.
    scenery({STREAM, CLIFF_FOOT, VAULT, WALLS});
    return 0;
}

// The Last Camp, where the final stage brings the player.
[[nodiscard]] int p709()
{
    // Always: a lone READ reads the camp's notice.
    CALL(p185(ref(NOTICE)));
    CALL(p297(ref(CAMP_NOTICE), ref(NOTICE)));

    // Act.
    if (all_of({anyof(RAGS, -1), anyof(TAKE, LOOK, -1)}))
        return say_end(HERMITS_RAGS);
    if (anyof(BAND, -1)) {
        if (anyof(TASTE, -1)) {
            say(0, MURKLINGS_BITE_BACK, 0);
            CALL(p154());
            return 0;
        }
        return say_end(MURKLINGS_AT_THE_CAMP);
    }

    // Look. The camp's own word, last, is a lone LOOK: LOOK's own handler
    // answers it.
    if (looking()) {
        CALL(say_first({
            reply({CAMPFIRE}, CAMPFIRE_VIEW),
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, CAMP_ROOF),
        }));
        if (anyof(FINAL_PLACE, -1))
            make_one_word();
        return 0;
    }

    // Act.
    if (anyof(TAKE, -1)) {
        if (anyof(BELLWEED, GREAT_BELLWEED, -1))
            return say_end_naming(BENDS_AND_SPRINGS_BACK, ARG2);
        if (anyof(CAMPFIRE, -1))
            return say_end(FIRE_TOO_HOT);
    }

    // Travel.
    if (gate()) {
        CALL(exit_to(HERMITS_FIRE, {DIR6}));
        if (anyof(FINAL_PLACE, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({FINAL_PLACE, CAMPFIRE, BAND});
    return 0;
}

// The hermit's fire. The way northeast leads on once the far end of the
// line has been seen, and back to the camp before that.
[[nodiscard]] int p819()
{
    // Look.
    if (looking()) {
        // The rope not yet picked up is looked at as the hermit's wand.
        if (all_of({anyof(ROPE, -1), !bitest(ROPE, PICKED)}))
            rewrite_value(ROPE, WAND);
        CALL(say_first({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, CAMP_ROOF),
            reply({DESCENT}, DESCENT_FROM_THE_FIRE),
            reply({CAMPFIRE}, CAMPFIRE_VIEW),
        }));
        if (anyof(FINAL_PLACE, -1))
            make_one_word();
        return 0;
    }

    // Act.
    if (keyword(TAKE, CAMPFIRE, -1))
        return say_end(FIRE_TOO_HOT);

    // Rewrite.
    if (all_of({anyof(DESCENT, -1), anyof(CLIMB, DIR10, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (anyof(DIR2, -1)) {
            if (bitest(LAST_CAMP_4, VISITED))
                CALL(quiet_move(LAST_CAMP_3));
            CALL(quiet_move(FINAL_PLACE));
        }
        if (anyof(FINAL_PLACE, -1))
            return say_end(ALREADY_THERE);
        if (anyof(DESCENT, -1))
            return say_end(NO_WAY_DOWN_THE_DESCENT);
    }

    // Scenery.
    scenery({FINAL_PLACE, DESCENT, CAMPFIRE});
    return 0;
}

// The crack beyond the fire.
[[nodiscard]] int p62()
{
    // Look.
    if (looking()) {
        CALL(say_first({
            reply({FLOOR, BUSH, CHAMBER}, BUSHES_IN_THE_CRACK),
            // The crack is the way on to the far end: it is no blind end.
            reply({HOLE, CRACK}, WAYS_ARE_TOLD),
            reply({WALLS}, WALLS_OF_THE_CRACK),
        }));
        if (anyof(FINAL_PLACE, -1))
            make_one_word();
        return 0;
    }

    // Travel.
    if (gate()) {
        CALL(exits({
            {HERMITS_FIRE, {DIR6}},
            {LAST_CAMP_4, {DIR2, HOLE, CRACK}},
        }));
        if (anyof(FINAL_PLACE, -1))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({FINAL_PLACE, BUSH, FLOOR, CHAMBER, HOLE, CRACK, WALLS});
    return 0;
}

// The end of the line, before the place of chance.
[[nodiscard]] int p176()
{
    if (gate()) {
        CALL(exits({
            {LAST_CAMP_3, {DIR6}},
            {CHANCE_MAZE, {DIR2, DIR9, DIR5, DIR7, DIR1}},
        }));
        if (anyof(DIR3, DIR4, DIR10, DIR8, -1))
            CALL(p872());
    }
    return 0;
}

// The place of chance: every way out is a draw. A quarter lead back, and of
// the rest two in five go round to this place again; the others stir the
// hermit.
[[nodiscard]] int p177()
{
    if (all_of({gate(), anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10, -1)})) {
        if (chance(25))
            CALL(quiet_move(LAST_CAMP_4));
        if (chance(40))
            CALL(quiet_move(CHANCE_MAZE));
        CALL(p872());
    }
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(BRINK, p483),
    HANDLER(OVERLOOK_PLACE, p941),
    HANDLER(FINAL_PLACE, p709),
    HANDLER(HERMITS_FIRE, p819),
    HANDLER(LAST_CAMP_3, p62),
    HANDLER(LAST_CAMP_4, p176),
    HANDLER(CHANCE_MAZE, p177),
})
