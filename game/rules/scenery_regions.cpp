// The scenery that the places of a region share: the Warrens, the pump
// rooms, the Black Mere's shore and the Ring of Stones, the Cliff Steps and
// the Ropewalks, the Stonefold and the long stair, and a few words that
// several scattered places show. A word that is known but not answered is
// marked as scenery for the default replies later in the turn.
#include "proc.h"
#include "procs.h"

namespace {

void mark_scenery() { bitmod(FLAG_SET, QUESTION, SCENERY); }

// The pump rooms whose gratings look down on the Hollow Way.
[[nodiscard]] int over_the_hollow() { return any_of({here() == SLUICES_3, here() == SLUICES_6, here() == SLUICES_8}); }

} // namespace

// The scenery of the Warrens: the burrow mouth, roof, floor, walls and
// passages, and the tumble that is only ever where you are.
[[nodiscard]] int p448()
{
    // 1. Looks.
    if (anyof(LOOK, -1)) {
        if (anyof(BURROW_MOUTH, -1))
            return say_end(BURROW_MOUTH_LOOKED_AT);
        // The Warrens looked at from inside them: the burrows all about.
        if (anyof(WARRENS, -1))
            return say_end(WARRENS_ALIKE);
        if (anyof(VAULT, DOME, DIR9, -1))
            return say_end_keep(ROOF_OVERHEAD, LIGHT_BRIDGE);
        if (anyof(FLOOR, -1))
            return say_end(WARREN_FLOOR);
        if (anyof(WALLS, -1))
            return say_end(WARREN_WALLS);
        if (anyof(ONWARD, PASSAGE, ALONG, -1)) {
            // The reply quotes the word as the walker typed it.
            if (any_of({here() == BURROW_MOUTH, bitest(evar(HERE), DEAD_END)}))
                return say_end_naming(WAY_PETERS_OUT, ARG2);
            return say_end_naming(WAY_WINDS_ON, ARG2);
        }
        return 0;
    }

    // 2. The burrow mouth itself.
    if (anyof(BURROW_MOUTH, -1)) {
        if (anyof(TAKE, -1))
            return say_end(CANT_DO_THAT);
        if (anyof(ATTACK, HIT, KICK, -1))
            return say_end_naming(ATTACK_HURTS_YOU, BURROW_MOUTH);
        if (anyof(STAB, PUSH, PULL, -1))
            return say_end(NO_GOOD);
        if (anyof(SEARCH, -1))
            return say_end(NOTHING_IN_THE_BURROW);
    }

    // 3. Travel is the place's own; the tumble is only ever where you are.
    if (gate()) {
        if (all_of({here() != BURROW_MOUTH, anyof(TUMBLE, -1)}))
            return say_end(ALREADY_THERE);
        return 0;
    }

    // 4.
    if (anyof(BURROW_MOUTH, PASSAGE, TUMBLE, ONWARD, ALONG, -1)) {
        mark_scenery();
        CALL(p39());
    }
    return 0;
}

// The scenery of the pump rooms: the pump room itself, the sparkle in the
// silt, the slime, the bird in the pipes.
[[nodiscard]] int p362()
{
    // 1. Looking at the pump room is walking into it.
    if (anyof(PUMP_ROOM, -1)) {
        if (anyof(LOOK, -1)) {
            value[STATUS] = 1;
            return 0;
        }
        if (any_of({anyof(GO, -1), one_word()}))
            return say_end(ALREADY_THERE);
        mark_scenery();
        return 0;
    }

    // 2.
    if (any_of({all_of({anyof(GOLD_CHAIN, -1), !near(GOLD_CHAIN)}), anyof(SPARKLE, -1)})) {
        if (anyof(LOOK, -1))
            return say_end(SPARKLE_IN_THE_SILT);
        if (anyof(TAKE, STAB, -1))
            return say_end(SPARKLE_OUT_OF_REACH);
        mark_scenery();
        return 0;
    }

    // 3.
    if (anyof(TRACK, GRASS, -1)) {
        if (anyof(LOOK, -1))
            return say_end(GREEN_SLIME);
        if (anyof(STAB, -1))
            return say_end(SLIME_CUT);
        mark_scenery();
        return 0;
    }

    // 4.
    if (anyof(SKYLARK, -1)) {
        if (anyof(LOOK, -1))
            return say_end(BIRD_IN_THE_PIPES);
        mark_scenery();
        return 0;
    }

    // 5.
    if (anyof(GORSE, WHIN, -1)) {
        if (anyof(LOOK, -1))
            return say_end_keep(GORSE_EVERYWHERE, GORSE);
        if (anyof(TAKE, -1))
            return say_end(NO_GORSE_INSIDE);
        mark_scenery();
        return 0;
    }

    // 6.
    if (anyof(HOLLOW_WAY, -1)) {
        if (anyof(LOOK, -1))
            return say_end_keep(HOLLOW_WAY_BELOW, over_the_hollow());
        if (anyof(SMELL, -1))
            CALL(call_handler(SMELL));
    }

    // 7.
    if (anyof(BRACKEN, -1)) {
        if (anyof(LOOK, -1))
            return say_end_keep(GORSE_EVERYWHERE, BRACKEN);
        if (anyof(TAKE, -1))
            return say_end(BRACKEN_ROTTEN);
        if (anyof(SMELL, -1))
            CALL(call_handler(SMELL));
        mark_scenery();
    }
    return 0;
}

// The scenery of the Black Mere's shore and the Ring of Stones: the water
// out of reach, the cloud, the bellweed and chamber seen from the strand.
[[nodiscard]] int p50()
{
    // 1.
    rewrite_value(BOULDERS, STONES);

    // 2.
    if (anyof(LIQUID120, LAKE, -1)) {
        if (anyof(ENTER, GO, -1))
            return say_end_keep(NO_SWIMMING, 0);
        if (anyof(TAKE, -1))
            return say_end(NO_WATER_TO_REACH);
    }

    // 3. Drinking from a container is the drinking verb's.
    if (anyof(DRINK, -1)) {
        CALL(p321(num(0)));
        if (value[CONTAINER] != 0)
            return 0;
        return say_end(NO_WATER_TO_REACH);
    }

    // 4.
    if (any_of({all_of({anyof(CLIMB, -1), anyof(CLOUD, -1)}), all_of({anyof(CLIMB, -1), one_word()})})) {
        if (near(CLOUD))
            return say_end(CLOUD_NO_FOOTHOLD);
        if (anyof(CLOUD, -1)) {
            CALL(p39());
            return 0;
        }
    }

    // 5.
    if (all_of({anyof(FILL, -1), anyof(CONTAINER123, CONTAINER119, CONTAINER136, -1), near(value[ARG2])}))
        return say_end(NO_WATER_TO_REACH);

    // 6. The strand below the great bellweed.
    if (in_range(here(), MERE_SHORE_2, MERE_SHORE_4)) {
        if (all_of({anyof(GREAT_BELLWEED, -1), value[GREAT_BELLWEED] > 0}))
            return say_end_naming(BELLWEED_TOWERS, GREAT_BELLWEED);
        if (anyof(CHAMBER, -1))
            return say_end_naming(OUT_OF_REACH, one_word() ? ARG1 : ARG2); // a lone word is ARG1's
        if (anyof(SUMMIT, -1))
            return say_end_keep(SUMMIT_FROM_THE_SHORE, SUMMIT);
    }

    // 7.
    if (anyof(LOOK, -1)) {
        if (anyof(LAKE, WAVE, LIQUID120, -1))
            return say_end(MERE_LOOKED_AT);
        if (anyof(OVERLOOK, DUNES, -1))
            return say_end(DUNES_LOOKED_AT);
        if (anyof(SUNWISE, -1))
            return say_end(SUNWISE_LOOKED_AT);
        // Looking round is looking at the place.
        if (anyof(ROUNDSHORE, -1))
            return look_round();
    }

    // 8.
    if (all_of({anyof(SAND, BEACH, -1), in_range(here(), BLACK_MERE_7, BLACK_MERE_15)})) {
        if (one_word())
            return say_end_keep(WHAT_ABOUT_IT, SAND);
        mark_scenery();
    }
    return 0;
}

// The looks of the Cliff Steps (kind 0), the lower Ropewalks (1) and the
// upper (2): walls, crags, glow, ropes and the void.
[[nodiscard]] int p22(Arg kind)
{
    Frame<1> f{kind};
    if (anyof(BRINK_OF_THE_STEPS, -1))
        return say_end(BRINK_FROM_BELOW);
    switch (f.val[0]) {
    case 0:
        if (anyof(WALLS, -1))
            return say_end(CLIFF_FACE);
        if (anyof(GATESTONE, CRAGS, -1))
            return say_end(CRAGS_BELOW);
        if (anyof(VOID, -1))
            return say_end(VOID_OF_AIR);
        break;
    case 1:
        if (anyof(LAMP_ON, -1))
            return say_end(GLOW_ON_THE_ROPES);
        if (anyof(GLOW, DIR10, VOID, -1))
            return say_end(GLOW_FAR_BELOW);
        break;
    case 2:
        if (anyof(ROPES, KEYHOLE, -1))
            return say_end(ROPES_AND_PEGS);
        if (anyof(DIR10, VOID, -1))
            return say_end(NOTHING_BELOW_THE_ROPES);
        if (anyof(GLOW, -1))
            return say_end(GLOW_FAR_BELOW);
        break;
    default:
        break;
    }
    return 0;
}

// Grass and heather of the ring (kind 0), the stair (1), the Stonefold (2),
// the gallery (3) and the village (4): looked at, refused, or scenery.
[[nodiscard]] int p679(Arg kind)
{
    Frame<1> f{kind};
    if (!anyof(GRASS, HEATHER, BELLWEED, -1))
        return 0;
    if (anyof(LOOK, -1)) {
        switch (f.val[0]) {
        case 0: return say_end(RING_GRASS);
        case 1: return say_end(STAIR_GRASS);
        case 2: return say_end_keep(FOLD_GRASS, GRASS);
        case 3: return say_end(GALLERY_GRASS);
        case 4: return say_end_keep(VILLAGE_GRASS, GRASS);
        default: return 0;
        }
    }
    if (anyof(TAKE, -1))
        return say_end(NO_GOOD);
    if (anyof(EAT, BITE, -1))
        return say_end(NOT_A_GRAZER);
    mark_scenery();
    CALL(p39());
    return 0;
}

// The refusals of the Cliff Steps and the Ropewalks, by kind as p22.
[[nodiscard]] int p20(Arg kind)
{
    Frame<1> f{kind};
    int refused = anyof(BRINK_OF_THE_STEPS, -1);
    switch (f.val[0]) {
    case 0: refused = refused | anyof(WALLS, GATESTONE, CRAGS, -1); break;
    case 1: refused = refused | anyof(GLOW, LAMP_ON, -1); break;
    case 2: refused = refused | anyof(GLOW, ROPES, -1); break;
    default: break;
    }
    if (refused)
        return say_end(CANT_DO_THAT);
    return 0;
}

// Notices and writing: read or looked at, says the given text; taking or
// breaking is refused; anything else is scenery.
[[nodiscard]] int p297(Arg text, Arg qualifier)
{
    Frame<2> f{text, qualifier};
    if (!anyof(NOTICE_BOARD, CHALKED_MESSAGE, ROOK_NOTE, RUNESTONE, SCRIPT, NOTICE, -1))
        return 0;
    if (anyof(LOOK, READ, -1))
        return say_end_keep(f.val[0], f.val[1]);
    if (anyof(TAKE, KICK, BREAK, PUSH, PULL, -1))
        return say_end_naming(WRITING_STAYS_PUT, ARG2);
    mark_scenery();
    CALL(p39());
    return 0;
}

// The ladder: looked at, climbed (the way out), refused or scenery.
[[nodiscard]] int p298()
{
    if (anyof(OUT, -1)) {
        if (anyof(CLIMB, LADDER, -1))
            return say_end(LADDER_IS_THE_WAY);
        if (anyof(LOOK, -1))
            return 0;
    }
    if (anyof(LADDER, -1)) {
        if (anyof(LOOK, -1))
            return say_end(LADDER_LOOKED_AT);
        if (anyof(KICK, USE, BREAK, OPEN, CLOSE, -1))
            return say_end_naming(LADDER_WONT, ARG1);
        if (anyof(CLIMB, -1))
            return say_end(LADDER_IS_THE_WAY);
        mark_scenery();
        CALL(p39());
    }
    return 0;
}

// The Sluices' walls: looked at, too slick to climb, no way through.
[[nodiscard]] int p898()
{
    if (anyof(LOOK, -1))
        return say_end_keep(SLUICE_WALLS, 0);
    if (anyof(CLIMB, -1))
        return say_end(SLUICE_WALLS_TOO_SLICK);
    if (anyof(GO, -1))
        return say_end(NO_WAY_THROUGH_WALLS);
    return say_end(CANT_DO_THAT);
}

// The brew stream of the holding rooms: looked at, not worth crossing, too
// thick to enter; drinking is the drink verb's.
[[nodiscard]] int p814()
{
    if (anyof(LOOK, -1))
        return say_end_keep(BREW_STREAM, STREAM);
    if (anyof(CROSS, -1))
        return say_end(STREAM_NOT_WORTH_CROSSING);
    if (anyof(ENTER, SWIM, -1))
        return say_end(BREW_TOO_THICK);
    if (anyof(DRINK, -1))
        CALL(call_handler(DRINK));
    return 0;
}

// The dunes of the Drift's edge slide away under a climb; else scenery.
[[nodiscard]] int p138()
{
    if (all_of({anyof(CLIMB, -1), any_of({one_word(), anyof(SAND, DIR9, -1)})}))
        return say_end(DUNES_SLIDE_AWAY);
    bitmod(FLAG_SET, evar(QUESTION), SCENERY);
    return 0;
}

NO_HANDLERS
