// The Brewhouse: the Tub Passage and the Tub Store on the way in from the
// Map Room; the Brewhouse Floor with the Side Cell and the two lofts over
// the brew; the Drowning Pool and the vats round the ford, where the brew
// rises each turn; the Outflow Gallery's way out to the holding rooms up
// the stream; the crack from the Slab Room down to the Scatter Cave; the
// Dead End; the Rune Room.
//
// Whatever falls into the brew is carried down to the Drowning Pool. The
// vat-worm's first mark sends the fall from the Brewhouse Floor to the Vat
// Loft instead of the Brew Loft; its second, got in the vats, keeps the
// climb out of the inner holding room from ever getting anywhere.
#include "places/frame.h"

namespace {

// --- The way in -------------------------------------------------------------

// The Tub Passage: the drop west to the Brewhouse Floor, refused while a
// protected thing is carried.
[[nodiscard]] int p875()
{
    // Look.
    if (looking())
        return look({
            reply({TUBS, SUMMIT}, STACKED_TUBS),
            reply({DROP, TRACKS}, TRACKS_TO_THE_DROP),
            reply_with({DOME, VAULT}, SOOTY_DOME, 0),
            reply_with({OUTFLOW, CRACK, HOLE, WALLS, CLIFF_FOOT}, THE_OUTFLOW, OUTFLOW),
            as_lone_look({ONWARD, PASSAGE, ALONG}),
        });

    // Rewrite.
    if (all_of({anyof(DIR7, TUNNEL, HOLE, CLIFF_FOOT, -1), named(ENTER)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{MAP_ROOM, {DIR5}}, {BREWHOUSE_2, {DIR1}}}));
        if (anyof(ONWARD, PASSAGE, ALONG, -1))
            CALL(p329(ref(MAP_ROOM), ref(DIR5), ref(BREWHOUSE_2), ref(DIR1)));
        if (anyof(DIR7, TUNNEL, HOLE, CLIFF_FOOT, CRACK, -1)) {
            CALL(p626(ref(REFUSED_WHILE_PROTECTED), ref(OUTFLOW)));
            return quiet_move(BREWHOUSE_3);
        }
    }

    // Scenery.
    scenery({PASSAGE, ONWARD, ALONG, TUBS, SUMMIT, TRACKS, CRACK, HOLE, WALLS, OUTFLOW,
             CLIFF_FOOT});
    return 0;
}

// The Tub Store, the passage's blind end.
[[nodiscard]] int p887()
{
    // Look.
    if (looking())
        return look({
            reply({TUBS}, OLD_TUBS),
            reply_with({SMELL, DOME, VAULT}, SOOTY_DOME, 1),
            way_peters_out({ONWARD, PASSAGE, ALONG}),
            reply({DROP, TRACKS}, TRACKS_IN_THE_DUST),
        });

    // Travel.
    if (gate())
        CALL(exits({{BREWHOUSE_1, {DIR5, ONWARD, PASSAGE, ALONG}}}));

    // Scenery.
    scenery({PASSAGE, ONWARD, ALONG, TUBS});
    return 0;
}

// --- The Brewhouse Floor and its lofts --------------------------------------

// The Brewhouse Floor: its slops, the hatch down to one of the lofts, and
// the way back up to the Tub Passage.
[[nodiscard]] int p546()
{
    // Drinking and pouring go on to their verbs.
    if (anyof(DRINK, POUR, -1))
        return 0;
    if (named(LIQUID120))
        return say_end(BREWHOUSE_SLOPS);

    // Look, which goes on: a lone LOOK passes the travel and sets the
    // landing before LOOK's own handler describes the floor.
    if (looking())
        CALL(look_and_go_on({
            reply({FLOOR}, BREWHOUSE_FLOOR_LOOKED_AT),
            reply({DOME, VAULT}, BREWHOUSE_DOME),
            reply_naming({TUNNEL, HOLE, CLIFF_FOOT, OUT}, THE_OUTFLOW, CLIFF_FOOT),
            reply({BELOW}, BREW_BELOW),
        }));

    // Act: no vessel is filled with slops.
    if (all_of({named(FILL), anyof(CONTAINER123, CONTAINER119, CONTAINER136, -1)}))
        return say_end(BREWHOUSE_SLOPS);

    // Rewrite.
    if (any_of({all_of({anyof(TUNNEL, HOLE, CRACK, CLIFF_FOOT, -1), anyof(ENTER, OUT, -1)}),
                keyword(CLIMB, DIR10, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{SIDE_CELL, {DIR7}}, {SIDE_CELL, {UPSTREAM}}}));
        if (named(DIR10)) {
            if (bitest(VAT_WORM, EVENT_MARK))
                return quiet_move(BREWHOUSE_6);
            return quiet_move(BREWHOUSE_5);
        }
        if (anyof(DIR9, DIR3, TUNNEL, HOLE, CLIFF_FOOT, OUT, -1)) {
            CALL(p626(ref(REFUSED_WHILE_PROTECTED), ref(CLIFF_FOOT)));
            return quiet_move(BREWHOUSE_1);
        }
    }

    // Scenery.
    scenery({TUNNEL, HOLE, CLIFF_FOOT, OUT, BELOW});

    // Landing: down the hatch into the brew and away to the pool.
    lands(DROWNING_POOL, SWEPT_TO_THE_POOL, 1);
    return 0;
}

// The Side Cell: the niche and the blue mould.
[[nodiscard]] int p67()
{
    // Drinking and pouring go on to their verbs.
    if (anyof(DRINK, POUR, -1))
        return 0;
    if (named(LIQUID120))
        return say_end(WATER_NOT_FOR_DRINKING);
    if (named(NICHE))
        return say_end(FIXED_FAST);

    // Act: the mould.
    if (named(MOULD)) {
        if (named(TAKE))
            return say_end_keep(MOULD_SCRAPED, bitest(BELLWEED_SHAFT, VISITED));
        if (looking())
            return say_end(BLUE_MOULD);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply({BLUE}, BLUE_IS_MOULD),
            as_lone_look({WAY}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{BREWHOUSE_3, {DIR3, DIR10, OUT, ONWARD, ALONG, PASSAGE}}}));
        if (named(WAY))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({ONWARD, ALONG, PASSAGE, WAY});
    return 0;
}

// The lofts over the brew, one form: the Brew Loft's fall drowns, the Vat
// Loft's lands in the vats.
[[nodiscard]] int loft(int place)
{
    const int vat_loft = place == BREWHOUSE_6;

    // Look.
    if (looking())
        return look({
            reply({DIR10, LIQUID120, LIQUID}, BREW_DOWN_BELOW),
            reply({WORT}, WORT_SMELLS_SOUR),
            reply({WALLS, ROOT_MAW}, VAT_WALLS),
            when(vat_loft, reply({VAT_GALLERY, AIR}, VATS_BELOW)),
            as_lone_look({BELOW}),
        });

    // Rewrite.
    if (any_of({keyword(CLIMB, BELOW, -1), keyword(FALL_WORD, DIR10, -1)}))
        make_one_word();

    // Travel.
    if (gate()) {
        if (vat_loft) {
            if (anyof(FALL_WORD, DIR10, BELOW, -1)) {
                bitmod(FLAG_CLEAR, VAT_WORM, EVENT_MARK);
                bitmod(FLAG_SET, VAT_WORM, EVENT_MARK2);
                return move_saying(VAT_GALLERY, JUMP_INTO_THE_BREW);
            }
            CALL(exits({{BREWHOUSE_3, {DIR9, OUT, CLIMB}}}));
        } else {
            if (anyof(DIR10, FALL_WORD, BELOW, -1)) {
                say(0, JUMP_INTO_THE_BREW, 0);
                say(0, DRAGGED_TO_THE_POOL, 0);
                CALL(move_on(DROWNING_POOL));
                CALL(p154());
                return 0;
            }
            // The way back up marks the walker for the vat-worm and starts
            // the vats' count low.
            if (anyof(DIR9, OUT, BACK, LOAD_WORD, CLIMB, -1)) {
                bitmod(FLAG_SET, VAT_WORM, EVENT_MARK);
                value[VAT_WORM] = 0;
                let(COUNTDOWN_TURNS, draw(4));
                if (named(LOAD_WORD))
                    return move_saying(BREWHOUSE_6, LOFT_SWIMS);
                return quiet_move(BREWHOUSE_3);
            }
        }
    }

    // Scenery.
    if (vat_loft)
        scenery({BELOW, WORT, LIQUID120, LIQUID, VAT_GALLERY, ROOT_MAW});
    else
        scenery({BELOW, ROOT_MAW, WORT, LIQUID});

    // Landing.
    lands(DROWNING_POOL, CARRIED_TO_THE_POOL);
    return 0;
}

// The Brew Loft.
[[nodiscard]] int p668() { return loft(BREWHOUSE_5); }

// The Vat Loft.
[[nodiscard]] int p478() { return loft(BREWHOUSE_6); }

// --- The Drowning Pool and the vats --------------------------------------

// The Drowning Pool, where the brew ends and the vats' deaths take place.
[[nodiscard]] int p755()
{
    // Always: a lone READ reads the runestone, whose reading here is told
    // unless the letter has shown the way.
    CALL(p185(ref(RUNESTONE)));
    if (!all_of({near(LETTER), bitest(LETTER, EVENT_MARK)}))
        CALL(p297(ref(MUSSEL_ALREADY_READ), ref(RUNESTONE)));
    if (named(BONES))
        return say_end(BONES_OF_THE_POOL);
    if (named(WIDTH))
        return say_end(POOL_TOO_WIDE);

    // Look.
    if (looking())
        return look({
            reply({AIR, WALLS}, SOUR_AIR),
            reply({ROOT_MAW}, VAT_WALLS),
            reply({RUNESTONE}, RUNESTONE_AT_THE_POOL),
            reply({ALONG, ONWARD, PASSAGE, VAT_GALLERY}, ONWARD_TO_THE_VATS),
            reply_with({LAKE}, NO_MORE_OF_IT_FROM_HERE, LAKE),
            reply({DOME, VAULT}, DOME_OVER_THE_VATS),
            when(!near(NECKLACE), reply({NECKLACE}, NO_PEARLS_HERE)),
        });

    // Travel.
    if (gate()) {
        CALL(exits({{VAT_GALLERY, {DIR5, OUT, VAT_GALLERY, ALONG, ONWARD, PASSAGE}}}));
        if (named(LAKE))
            return say_end(BONES_OF_THE_POOL);
    }

    // Scenery.
    scenery({BONES, WORT, VAT_GALLERY, AIR, RUNESTONE, ONWARD, ALONG, PASSAGE, LAKE, WIDTH, DOME,
             VAULT});
    return 0;
}

// The vats' look: the sour air, the vats' walls and mouths, and the rest by
// place.
const Reply VAT_AIR = reply({AIR, WALLS}, SOUR_AIR);
const Reply VAT_MOUTHS = reply({ROOT_MAW}, VAT_WALLS);

// The Vat Gallery.
[[nodiscard]] int p168()
{
    if (looking())
        return look({VAT_AIR, VAT_MOUTHS, as_lone_look({VAT_GALLERY})});
    if (gate()) {
        CALL(exits({{DROWNING_POOL, {DIR1}}, {BREWHOUSE_9, {DIR5}}}));
        if (named(VAT_GALLERY))
            CALL(p329(ref(DROWNING_POOL), ref(DIR1), ref(BREWHOUSE_9), ref(DIR5)));
    }
    scenery({WORT, AIR, VAT_GALLERY});
    return 0;
}

// The Vat Ford, where the vat-worm lives.
[[nodiscard]] int p169()
{
    // Act: the worm's replies.
    if (all_of({named(VAT_WORM), two_words()}))
        CALL(p698());

    // Look.
    if (looking())
        return look({
            VAT_AIR,
            VAT_MOUTHS,
            reply_with({FORD}, THE_FORD, 1),
            reply({DOME, VAULT}, DOME_OVER_THE_VATS),
            as_lone_look({VAT_GALLERY}),
        });

    // Travel.
    if (gate()) {
        CALL(exits({
            {VAT_GALLERY, {DIR1, VAT_GALLERY}},
            {BREWHOUSE_13, {DIR6}},
            {BREWHOUSE_14, {DIR7, DIR8}},
            {BREWHOUSE_10, {DIR3, DIR5, DIR4}},
        }));
        if (named(FORD))
            return say_end(CANT_GO_THAT_WAY);
    }

    // Scenery.
    scenery({VAT_WORM, FORD, WORT, AIR, VAT_GALLERY, DOME, VAULT});
    return 0;
}

// The row of three vat caves along the ford: the ford's look by its variant,
// the exits, and the refusals.
constexpr Row<2> VAT_CAVES[] = {
    {.place = BREWHOUSE_10,
     .kind = 1,
     .ways = {{{BREWHOUSE_9, {DIR1}}, {BREWHOUSE_11, {DIR4, DIR6}}}}},
    {.place = BREWHOUSE_11,
     .kind = 1,
     .ways = {{{BREWHOUSE_10, {DIR1}}, {BREWHOUSE_12, {DIR5, DIR4}}}}},
    {.place = BREWHOUSE_12,
     .kind = 0,
     .ways = {{{BREWHOUSE_11, {DIR1, OUT, FORD, LOOSE_STONE_CAVE}}}}},
};

[[nodiscard]] int vat_cave(int place)
{
    const auto& row = row_of(VAT_CAVES, place);
    const int end_of_the_ford = place == BREWHOUSE_12;

    // Look.
    if (looking())
        return look({
            reply_with({FORD}, THE_FORD, row.kind),
            when(!end_of_the_ford, as_lone_look({LOOSE_STONE_CAVE})),
            VAT_MOUTHS,
            reply({WALLS}, VAT_WALLS),
        });

    // Travel.
    if (gate()) {
        CALL(row_exits(row));
        if (!end_of_the_ford)
            CALL(say_first({reply({LOOSE_STONE_CAVE}, ALREADY_THERE), reply({FORD}, CANT_GO_THAT_WAY)}));
    }

    // Scenery.
    scenery({FORD, WORT, LOOSE_STONE_CAVE});
    return 0;
}

// The first vat cave.
[[nodiscard]] int p766() { return vat_cave(BREWHOUSE_10); }
// The second vat cave.
[[nodiscard]] int p767() { return vat_cave(BREWHOUSE_11); }
// The ford's end.
[[nodiscard]] int p768() { return vat_cave(BREWHOUSE_12); }

// The Outflow Gallery: the way out of the vats, up the outflow to the
// holding rooms; the hand-bell left among the vats is carried to the pool.
[[nodiscard]] int p769()
{
    // Look.
    if (looking())
        return look({
            reply_with({STREAM}, BREW_STREAM, STREAM),
            VAT_MOUTHS,
            reply({WALLS}, VAT_WALLS),
            reply({OUTFLOW}, THE_OUTFLOW_GALLERY),
            reply_with({FORD}, THE_FORD, 2),
            as_lone_look({LOOSE_STONE_CAVE}),
        });

    // Travel.
    if (gate_with({GO, GALLERY})) {
        CALL(exits({{BREWHOUSE_9, {DIR2, FORD, VAT_GALLERY}}}));
        if (anyof(DIR9, ENTER, OUT, GALLERY, OUTFLOW, -1)) {
            let(REGION_TURNS, 1);
            if (in_range(location[HAND_BELL], VAT_GALLERY, BREWHOUSE_14))
                apport(HAND_BELL, DROWNING_POOL);
            return move_saying(HOLDING_ROOM, OUT_OF_THE_VATS);
        }
        if (named(LOOSE_STONE_CAVE))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery({STREAM, FORD, WORT, LOOSE_STONE_CAVE, OUTFLOW});
    return 0;
}

// The Ford's Corner.
[[nodiscard]] int p770()
{
    if (looking())
        return look({reply({FORD}, THE_FORD), VAT_MOUTHS, reply({WALLS}, VAT_WALLS)});
    if (gate())
        CALL(exits({{BREWHOUSE_9, {DIR3, OUT, VAT_GALLERY}}}));
    scenery({FORD, WORT});
    return 0;
}

// --- The holding rooms ------------------------------------------------------

// The stream of brew beside the holding rooms, answered first; what it does
// not answer is refused.
[[nodiscard]] int brew_stream()
{
    CALL(p814());
    return say_end(STREAM_TOO_FAST);
}

// The Holding Room: down the stream to the vats, or into the inner room.
[[nodiscard]] int p813()
{
    if (anyof(STREAM, WORT, -1))
        return brew_stream();
    if (looking())
        return look({way_winds_on({ONWARD, ALONG, PASSAGE})});
    if (gate()) {
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end(CANT_GO_THAT_WAY);
        // Going down the stream stirs the vat-worm.
        if (anyof(DIR10, DOWNSTREAM, -1)) {
            bitmod(FLAG_SET, VAT_WORM, EVENT_MARK2);
            return quiet_move(BREWHOUSE_13);
        }
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, UPSTREAM, -1)) {
            count_of(INNER_HOLDING_ROOM) = 0;
            return quiet_move(INNER_HOLDING_ROOM);
        }
    }
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Inner Holding Room: five tries up the stream take the walker out,
// while the vat-worm's mark is off; what is left lying is washed away to
// the holding place, and comes out at the Drowning Pool.
[[nodiscard]] int p812()
{
    if (anyof(STREAM, WORT, -1))
        return brew_stream();
    if (looking())
        return look({way_winds_on({ONWARD, ALONG, PASSAGE})});
    if (gate()) {
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end(CANT_GO_THAT_WAY);
        if (all_of({anyof(DIR9, UPSTREAM, -1), !bitest(VAT_WORM, EVENT_MARK2)})) {
            if (count_of(INNER_HOLDING_ROOM) <= 3) {
                CALL(p401());
                count_of(INNER_HOLDING_ROOM) += 1;
                return quiet_move(INNER_HOLDING_ROOM);
            }
            count_of(INNER_HOLDING_ROOM) = 0;
            CALL(p240(ref(DROWNING_POOL)));
            return quiet_move(UPPER_LANDING);
        }
        if (anyof(DIR10, DOWNSTREAM, -1)) {
            if (chance(15))
                return quiet_move(HOLDING_ROOM);
        }
        if (any_of({anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1),
                    anyof(UPSTREAM, DIR9, DIR10, DOWNSTREAM, -1)})) {
            CALL(p401());
            return quiet_move(INNER_HOLDING_ROOM);
        }
    }
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// --- From the Slab Room to the Scatter Cave ------------------------------

// The Crack Foot, below the Slab Room's trapdoor.
[[nodiscard]] int p41()
{
    if (looking())
        return look({
            reply_with({CRACK, WALLS, HOLE}, WAY_UP_ABOVE, CRACK),
            reply({TRAPDOOR}, TRAPDOOR_ABOVE),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            as_lone_look({EDGE}),
        });
    if (gate()) {
        CALL(exits({{SLAB_ROOM, {DIR7, CRACK, HOLE, TRAPDOOR}}, {BREWHOUSE_18, {DIR1, ONWARD}}}));
        if (named(EDGE))
            return say_end(ALREADY_THERE);
    }
    scenery({CRACK, HOLE, ALONG, PASSAGE, ONWARD, EDGE});
    return 0;
}

// The Marked Passage.
[[nodiscard]] int p545()
{
    if (looking())
        return look({
            reply_naming({EDGE}, NO_MORE_OF_IT_FROM_HERE, EDGE),
            reply({WALLS, VAULT, FLOOR, MARKS}, SCRATCHED_MARKS),
            as_lone_look({ALONG, ONWARD, PASSAGE}),
        });
    if (gate()) {
        CALL(exits({{BREWHOUSE_17, {DIR5, EDGE}}, {BREWHOUSE_19, {DIR1}}}));
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            CALL(p329(ref(BREWHOUSE_17), ref(DIR5), ref(BREWHOUSE_19), ref(DIR1)));
    }
    scenery({ONWARD, ALONG, PASSAGE, EDGE});
    return 0;
}

// The Sooty Cave.
[[nodiscard]] int p524()
{
    if (looking())
        return look({
            reply_naming({DOME, VAULT}, SMOKE_NOT_ICE, ARG2),
            reply({DARK}, DARK_BY_NATURE),
            reply({CRACK, HOLE}, CRACK_INTO_THE_DARK),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            as_lone_look({EDGE}),
        });
    if (gate()) {
        CALL(exits({{BREWHOUSE_18, {DIR6, ONWARD}}, {BREWHOUSE_20, {DIR1, DARK, CRACK, HOLE}}}));
        if (named(EDGE))
            return say_end(ALREADY_THERE);
    }
    scenery({DARK, EDGE, ONWARD, DOME, HOLE, CRACK});
    return 0;
}

// The Scatter Cave: every compass way washes what lies here to the holding
// place, and leads by chance; two of the chances hand the lot to the Rune
// Room whichever way the walker goes.
[[nodiscard]] int p823()
{
    if (looking())
        return 0;
    if (gate()) {
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1))
            CALL(p401());
        if (anyof(DIR3, DIR7, -1)) {
            CALL(p542());
            return end_turn();
        }
        if (anyof(DIR5, DIR4, DIR6, -1)) {
            if (chance(33)) {
                CALL(p240(ref(RUNE_ROOM)));
                return quiet_move(BREWHOUSE_19);
            }
            CALL(p542());
        }
        if (anyof(DIR1, DIR2, DIR8, -1)) {
            if (chance(33)) {
                CALL(p240(ref(RUNE_ROOM)));
                return quiet_move(CHUTES_14);
            }
            CALL(p542());
        }
    }
    scenery({DARK});
    return 0;
}

// The Dead End, off the Spinner's Loft.
[[nodiscard]] int p173()
{
    if (looking())
        return look({reply({EXITS}, NO_EXITS), as_lone_look({WAY})});
    if (keyword(FIND, EXITS, -1))
        return say_end(NO_GOOD);
    if (gate()) {
        if (named(WAY))
            return say_end(ALREADY_THERE);
        CALL(exits({{CHUTES_6, {DIR1, BACK, OUT}}}));
    }
    scenery({WAY, EXITS});
    return 0;
}

// The Rune Room: the runestone read works its spell.
[[nodiscard]] int p826()
{
    if (keyword(CLIMB, MARKS, -1))
        return say_end(NO_GOOD);
    CALL(p185(ref(MARKS)));
    if (all_of({anyof(LOOK, READ, -1), anyof(MARKS, RUNESTONE, SHINY, SCREE, SCRIPT, RUNES, -1)}))
        CALL(p702());
    if (looking())
        return 0;
    if (gate())
        CALL(exits({{BREWHOUSE_20, {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, BACK}}}));
    scenery({DARK, RUNESTONE, SHINY, SCREE, SCRIPT});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(BREWHOUSE_1, p875),
    HANDLER(BREWHOUSE_2, p887),
    HANDLER(BREWHOUSE_3, p546),
    HANDLER(SIDE_CELL, p67),
    HANDLER(BREWHOUSE_5, p668),
    HANDLER(BREWHOUSE_6, p478),
    HANDLER(DROWNING_POOL, p755),
    HANDLER(VAT_GALLERY, p168),
    HANDLER(BREWHOUSE_9, p169),
    HANDLER(BREWHOUSE_10, p766),
    HANDLER(BREWHOUSE_11, p767),
    HANDLER(BREWHOUSE_12, p768),
    HANDLER(BREWHOUSE_13, p769),
    HANDLER(BREWHOUSE_14, p770),
    HANDLER(HOLDING_ROOM, p813),
    HANDLER(INNER_HOLDING_ROOM, p812),
    HANDLER(BREWHOUSE_17, p41),
    HANDLER(BREWHOUSE_18, p545),
    HANDLER(BREWHOUSE_19, p524),
    HANDLER(BREWHOUSE_20, p823),
    HANDLER(BREWHOUSE_21, p173),
    HANDLER(RUNE_ROOM, p826),
})
