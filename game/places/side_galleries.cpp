// The Side Galleries: the rooms and passages off the Toad Hall and the
// Landing. The Carved Gallery and the foot of its steps; the Ring Room; the
// Vault, whose runed door opens on the Return Cell, which sends the walker
// back to wherever they came in from; the chain of galleries to the Bell
// Cell and to the Dead End; and the way from the Moon Cave past the Wolf
// Run to the Scratched Cave above the Warrens.
#include "places/frame.h"

namespace {

// The Carved Gallery.
[[nodiscard]] int p740()
{
    // Always: a lone READ reads the inscription.
    CALL(p185(ref(INSCRIPTION)));

    // Act: whatever writing is read or looked at here, it is the inscription.
    if (all_of({anyof(INSCRIPTION, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, SCRIPT, RUNESTONE, -1),
                anyof(READ, LOOK, -1)}))
        return say_end(CARVED_INSCRIPTION);

    // Look.
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply({CARVED_GALLERY, WALLS}, DELVERS_AT_WORK),
            reply_with({MARKS}, NO_SUCH_THING_HERE, MARKS),
            reply({CRACK}, CRACK_TO_THE_LANDING),
            as_lone_look({HEREABOUTS}),
        });

    // Travel.
    if (gate())
        CALL(exits({
            {STEPS_FOOT, {DIR10, STONE_STEPS}},
            {LANDING, {DIR7, OUT, HALL, CRACK, LANDING}},
        }));

    // Scenery.
    scenery({INSCRIPTION, CHALKED_MESSAGE, NOTICE_BOARD, ROOK_NOTE, SCRIPT, RUNESTONE, HEREABOUTS, STONE_STEPS,
             MARKS, WALLS, CARVED_GALLERY, CRACK});
    return 0;
}

// The Ring Room: a single way back to the Toad Hall.
[[nodiscard]] int p606()
{
    // Look.
    if (looking())
        return look({
            reply({VIAL, WALLS}, VIALS_IN_THE_NICHES),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            when(!near(NET), reply({NET}, LONG_GONE)),
            when(!near(HOMING_STONE), reply({HOMING_STONE, MAGNET}, LONG_GONE)),
        });

    // Travel.
    if (gate())
        CALL(exits({{TOAD_HALL, {DIR1, OUT, ONWARD, PASSAGE, ALONG, HALL}}}));

    // Scenery.
    scenery({ONWARD, PASSAGE, ALONG, MAGNET, VIAL});
    return 0;
}

// At the Vault and the Return Cell the word "door" is the runed door's.
void door_is_the_runed_door() { rewrite_word(DOOR, RUNED_DOOR); }

// The Vault: while the runed door stands open it lets the walker in to the
// Return Cell and nowhere else; otherwise the way back is open.
[[nodiscard]] int p119()
{
    // Rewrite.
    door_is_the_runed_door();

    // Look.
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, DOOR),
            way_peters_out({OUT, ONWARD, ALONG}),
        });

    // Rewrite: through the door, or away from it.
    if (all_of({anyof(ENTER, OUT, -1), named(RUNED_DOOR)}))
        make_one_word();

    // Travel.
    if (gate()) {
        const int open = value[RUNED_DOOR] == RUNED_DOOR_OPEN;
        if (named(ENTER)) {
            if (!open)
                return say_end(RUNED_DOOR_SHUT);
            let_var(RETURN_PLACE, HERE);
            CALL(quiet_move(RETURN_CELL));
        }
        if (anyof(DIR9, OUT, ALONG, ONWARD, DIR1, -1)) {
            if (open)
                return say_end(VAULT_WAY_BACK_SHUT);
            CALL(quiet_move(TOAD_HALL));
        }
    }

    // Scenery.
    scenery({VAULT, ALONG, ONWARD, OUT});
    return 0;
}

// The Return Cell: out leads back to the place held in RETURN_PLACE, the
// one the walker came in from.
[[nodiscard]] int p482()
{
    // Rewrite: a lone CLOSE closes the runed door.
    door_is_the_runed_door();
    if (all_of({named(CLOSE), one_word()})) {
        value[STATUS] = 2;
        let_ref(ARG2, RUNED_DOOR);
    }

    // Act: the runed door.
    if (named(RUNED_DOOR)) {
        if (!named(OUT)) {
            if (one_word()) {
                bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
                return say_end_naming(WHAT_TO_DO_WITH, RUNED_DOOR);
            }
            if (named(CLOSE))
                return say_end(RUNED_DOOR_WONT_CLOSE);
            if (named(OPEN))
                return say_end_naming(ALREADY_OPEN, ARG2);
            if (looking())
                return say_end(RUNED_DOOR_INSIDE);
            mark_scenery();
            return 0;
        }
        make_one_word();
    }

    // Look: none.
    if (looking())
        return 0;

    // Travel.
    if (gate())
        CALL(exit_to(value[RETURN_PLACE], {OUT}));
    return 0;
}

// The Narrow Gallery, north of the Toad Hall.
[[nodiscard]] int p934()
{
    if (looking())
        return look({as_lone_look({ONWARD, ALONG, PASSAGE})});
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR5}},
            {GALLERY_BEND, {DIR1}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(TOAD_HALL), ref(DIR5), ref(GALLERY_BEND), ref(DIR1)));
    }
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Gallery Bend.
[[nodiscard]] int p932()
{
    if (looking())
        return look({
            as_lone_look({JETTY}),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
        });
    if (gate()) {
        CALL(exits({
            {SIDE_GALLERY_5, {DIR5, DIR6, DIR7}},
            {BELL_CELL, {DIR1, DIR2, DIR3}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(BELL_CELL), ref(DIR3), ref(SIDE_GALLERY_5), ref(DIR7)));
    }
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Bell Cell, a dead end.
[[nodiscard]] int p853()
{
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, TOAD),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply({WALLS, SCRIPT, CHALKED_MESSAGE, NOTICE_BOARD}, SMUDGED_WRITING),
        });
    if (gate())
        CALL(exits({{GALLERY_BEND, {OUT, DIR5, PASSAGE}}}));
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The Forked Gallery.
[[nodiscard]] int p219()
{
    if (looking())
        return look({way_winds_on({ONWARD, ALONG, PASSAGE})});
    if (gate()) {
        CALL(exits({
            {TOAD_HALL, {DIR5}},
            {SIDE_DEAD_END, {DIR1}},
            {STEPS_FOOT, {DIR3}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end(CANT_GO_THAT_WAY);
    }
    scenery({ONWARD, ALONG, PASSAGE});
    return 0;
}

// The foot of the steps below the Carved Gallery.
[[nodiscard]] int p166()
{
    if (looking())
        return look({
            reply({STONE_STEPS}, STONE_STEPS_LOOK),
            reply({WALLS, CARVED_GALLERY}, DELVERS_AT_WORK),
            reply_with({DOORWAY}, WAY_TO, DOORWAY),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
        });
    if (gate())
        CALL(exits({
            {CARVED_GALLERY, {DIR9, STONE_STEPS, DIR3, DOORWAY}},
            {SIDE_GALLERY_8, {DIR5, ONWARD, PASSAGE, OUT}},
        }));
    scenery({STONE_STEPS, CARVED_GALLERY, DOORWAY, ONWARD, PASSAGE, ALONG});
    return 0;
}

// The Dead End of the side galleries.
[[nodiscard]] int p797()
{
    if (looking())
        return look({
            as_lone_look({HEREABOUTS}),
            way_peters_out({ONWARD, ALONG, PASSAGE}),
            reply({WALLS}, CLAW_SCORED_WALLS),
        });
    if (gate()) {
        CALL(exits({{SIDE_GALLERY_8, {OUT, DIR5, ONWARD, ALONG, PASSAGE}}}));
        if (named(HEREABOUTS))
            return say_end(ALREADY_THERE);
    }
    scenery({ONWARD, ALONG, PASSAGE, HEREABOUTS, WALLS});
    return 0;
}

// The Track Cave, north of the Moon Cave.
[[nodiscard]] int p486()
{
    if (looking())
        return look({
            reply_with({VAULT, DIR9}, ROOF_OVERHEAD, RIFT),
            reply({TRACKS}, WOLF_TRACKS),
            as_lone_look({ONWARD, ALONG, PASSAGE}),
        });
    if (gate()) {
        CALL(exits({
            {MOON_CAVE, {DIR5}},
            {WOLF_RUN, {DIR1, TRACKS}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(WOLF_RUN), ref(DIR1), ref(MOON_CAVE), ref(DIR5)));
    }
    scenery({VAULT, ALONG, TRACKS});
    return 0;
}

// The Wolf Run: while the gloom-wolf is near, the way on north is death in
// the dark and refused in the light.
[[nodiscard]] int p389()
{
    // Look.
    if (looking())
        return look({
            reply({WALLS}, CLAW_SCORED_WALLS),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
        });

    // Rewrite: going in to the Scratched Cave is a move.
    if (keyword(ENTER, SCRATCHED_CAVE, -1))
        make_one_word();

    // Travel.
    if (gate()) {
        CALL(exits({{SIDE_GALLERIES_11, {DIR5}}}));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ONWARD);
        if (anyof(DIR1, SCRATCHED_CAVE, -1)) {
            if (near(WOLF)) {
                CALL(p784());
                return say_end(WOLF_BARS_THE_WAY);
            }
            CALL(quiet_move(SCRATCHED_CAVE));
        }
    }

    // Scenery.
    scenery({ONWARD, PASSAGE, ALONG, WALLS});
    return 0;
}

// The Scratched Cave, the last place before the Warrens.
[[nodiscard]] int p521()
{
    // Always: a lone READ reads the graffiti.
    CALL(p185(ref(GRAFFITI)));

    // Act: the graffiti.
    if (named(GRAFFITI)) {
        if (anyof(LOOK, READ, STUDY, -1))
            return say_end(GRAFFITI_TEXT);
        mark_scenery();
        return 0;
    }

    // Look.
    if (looking())
        return look({
            reply({CHUTE, LAMP_ON}, CHUTE_GLIMMER),
            reply({WALLS, GLASS_WALL, GOUGES}, GOUGED_GLASS),
            way_winds_on({ONWARD, ALONG, PASSAGE}),
            as_lone_look({SCRATCHED_CAVE}),
        });

    // Act: the chute cannot be climbed.
    if (keyword(CLIMB, CHUTE, -1))
        return say_end(BEYOND_YOU);

    // Travel.
    if (gate()) {
        CALL(exits({
            {STAIRWELL_LEDGE, {DIR3}},
            {WOLF_RUN, {DIR7}},
        }));
        if (anyof(ONWARD, ALONG, PASSAGE, -1))
            CALL(p329(ref(WOLF_RUN), ref(DIR7), ref(STAIRWELL_LEDGE), ref(DIR3)));
        if (named(SCRATCHED_CAVE))
            return say_end(ALREADY_THERE);
    }

    // Scenery.
    scenery_alt({CHUTE});
    scenery({ONWARD, ALONG, PASSAGE, SCRATCHED_CAVE, WALLS, GLASS_WALL, GOUGES, GRAFFITI});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(CARVED_GALLERY, p740),
    HANDLER(RING_ROOM, p606),
    HANDLER(VAULT, p119),
    HANDLER(RETURN_CELL, p482),
    HANDLER(SIDE_GALLERY_5, p934),
    HANDLER(GALLERY_BEND, p932),
    HANDLER(BELL_CELL, p853),
    HANDLER(SIDE_GALLERY_8, p219),
    HANDLER(STEPS_FOOT, p166),
    HANDLER(SIDE_DEAD_END, p797),
    HANDLER(SIDE_GALLERIES_11, p486),
    HANDLER(WOLF_RUN, p389),
    HANDLER(SCRATCHED_CAVE, p521),
})
