// The Turning Galleries: sixteen like galleries in a row, the well room at
// the start of the row, the side gallery off the fifteenth and the shell
// room beyond it. In a gallery only the eight compass words move, and each
// move is the maze step p105: it learns the gallery's way on from the first
// word typed there, turns every known way with the row's passages, and says
// nothing.
#include "places/frame.h"

namespace {

// Every gallery of the row: the maze step for a compass word, and nothing
// else but the maze's own words.
[[nodiscard]] int gallery()
{
    // Look.
    if (looking())
        return look({
            as_lone_look({MAZE_WORD}),
            way_winds_on({ALONG, ONWARD, PASSAGE}),
        });

    // Travel.
    if (gate()) {
        if (anyof(DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, -1))
            CALL(p105());
        if (named(MAZE_WORD))
            return say_end(ALREADY_THERE);
        if (anyof(ALONG, ONWARD, PASSAGE, -1))
            return say_end_keep(NO_WAY_ON, ALONG);
    }

    // Scenery.
    scenery({MAZE_WORD, ALONG});
    return 0;
}

// One handler per gallery, the row's order: from the span's end to the way
// out to the pillared hall.
[[nodiscard]] int p101() { return gallery(); }
[[nodiscard]] int p93() { return gallery(); }
[[nodiscard]] int p94() { return gallery(); }
[[nodiscard]] int p95() { return gallery(); }
[[nodiscard]] int p96() { return gallery(); }
[[nodiscard]] int p97() { return gallery(); }
[[nodiscard]] int p98() { return gallery(); }
[[nodiscard]] int p99() { return gallery(); }
[[nodiscard]] int p100() { return gallery(); }
[[nodiscard]] int p87() { return gallery(); }
[[nodiscard]] int p88() { return gallery(); }
[[nodiscard]] int p89() { return gallery(); }
[[nodiscard]] int p90() { return gallery(); }
[[nodiscard]] int p91() { return gallery(); }
[[nodiscard]] int p92() { return gallery(); }
[[nodiscard]] int p102() { return gallery(); }

// The well room outside the first gallery. The way back in is the way the
// walker came out, which the first gallery's step left in EXIT_DIR.
[[nodiscard]] int p713()
{
    // Drinking is the verb's business.
    if (all_of({named(DRINK), any_of({anyof(LIQUID120, WELL, -1), one_word()})}))
        return 0;

    // Look.
    if (looking())
        return look({
            reply({WELL}, WELL_ROOM_WELL),
            reply({FORD}, WELL_ROOM_FORD),
            way_peters_out({OUT, ONWARD, ALONG}),
            reply_with({MAZE_WORD}, NOT_HERE, MAZE_WORD),
        });

    // Act.
    if (all_of({named(LOAD_WORD), one_word()}))
        return say_end_keep(NOTHING_TO_LOAD, 0);

    // Travel.
    if (gate()) {
        CALL(exits({{TURNING_GALLERY_3, {OUT, ONWARD, ALONG, MAZE_WORD}}}));
        if (any_of({value[ARG1] == value[EXIT_DIR], all_of({two_words(), value[ARG2] == value[EXIT_DIR]})}))
            return quiet_move(TURNING_GALLERY_3);
    }

    // Scenery.
    scenery({WELL, OUT, ONWARD, ALONG, FORD});
    return 0;
}

// The side gallery off the fifteenth: the smelting hall east, the shell room
// west, the maze north.
[[nodiscard]] int p104()
{
    // Look.
    if (looking())
        return look({
            reply({DOORWAY, DISTANCE, GATEHALL_WORD}, SIDE_GALLERY_VIEW),
            way_peters_out({ALONG, ONWARD, PASSAGE}),
            as_lone_look({MAZE_WORD}),
        });

    // Rewrite: ENTER with a word of the way is a move.
    if (all_of({named(ENTER), anyof(DOORWAY, GATEHALL_WORD, DISTANCE, -1)}))
        make_one_word();

    // Travel.
    if (gate())
        CALL(exits({
            {TURNING_GALLERY_19, {DIR7, GATEHALL_WORD}},
            {DEEP_PASSAGE_41, {ENTER, DIR3, DOORWAY, DISTANCE}},
            {TURNING_GALLERY_15, {MAZE_WORD, ALONG, ONWARD, PASSAGE, DIR1}},
        }));

    // Scenery.
    scenery({MAZE_WORD, DOORWAY, PASSAGE, ONWARD, ALONG, DISTANCE, GATEHALL_WORD});
    return 0;
}

// The writing a walker may name in the shell room: the shell answers for all
// of it.
constexpr Words WRITINGS = {SHELL, RUNESTONE, CHALKED_MESSAGE, NOTICE_BOARD, SCRIPT, ROOK_NOTE};

// The shell room beyond the gatehall: the silver mail glitters among the
// shards until it is taken.
[[nodiscard]] int p612()
{
    // Rewrite: the glint is the mail while it lies here untouched.
    if (all_of({named(GLINT_WORD), value[SILVER_MAIL] == SILVER_MAIL_UNTOUCHED}))
        rewrite_value(GLINT_WORD, SILVER_MAIL);

    // Always: a lone READ reads the chalked message.
    CALL(p185(ref(CHALKED_MESSAGE)));

    // Act: the writing.
    if (holds(WRITINGS)) {
        if (anyof(LOOK, READ, -1))
            return say_end(SHELL_WRITING);
        if (named(TAKE))
            return say_end_keep(WRITING_STAYS_PUT, SHELL);
        if (words() > 1) {
            mark_scenery();
            return 0;
        }
        bitmod(FLAG_SET, STATUS, WANTS_OBJECT);
        return say_end_naming(WHAT_TO_DO_WITH, ARG1);
    }

    // Look.
    if (looking()) {
        if (named(GLITTER)) {
            if (value[SILVER_MAIL] == SILVER_MAIL_UNTOUCHED)
                return say_end(SILVER_MAIL);
            return say_end_keep(NO_MORE_GLITTER, GLITTER);
        }
        return look({
            as_lone_look({BLIND_CELL}),
            when(value[CORK_BELT] == CORK_BELT_UNTOUCHED, reply({WALLS}, CORK_BELT)),
            reply_with({OUT, DOORWAY}, WAY_PETERS_OUT, DOORWAY),
            reply({BLIND_CELL}, ALREADY_THERE),
        });
    }

    // Act.
    if (named(GLITTER))
        return say_end_keep(NO_SUCH_THING_HERE, GLITTER);

    // Travel.
    if (gate())
        CALL(exits({{TURNING_GALLERY_2, {DIR3, OUT, DOORWAY}}}));

    // Scenery.
    scenery({WALLS, OUT, BLIND_CELL});
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(TURNING_GALLERY_1, p713),
    HANDLER(TURNING_GALLERY_2, p104),
    HANDLER(TURNING_GALLERY_3, p101),
    HANDLER(TURNING_GALLERY_4, p93),
    HANDLER(TURNING_GALLERY_5, p94),
    HANDLER(TURNING_GALLERY_6, p95),
    HANDLER(TURNING_GALLERY_7, p96),
    HANDLER(TURNING_GALLERY_8, p97),
    HANDLER(TURNING_GALLERY_9, p98),
    HANDLER(TURNING_GALLERY_10, p99),
    HANDLER(TURNING_GALLERY_11, p100),
    HANDLER(TURNING_GALLERY_12, p87),
    HANDLER(TURNING_GALLERY_13, p88),
    HANDLER(TURNING_GALLERY_14, p89),
    HANDLER(TURNING_GALLERY_15, p90),
    HANDLER(TURNING_GALLERY_16, p91),
    HANDLER(TURNING_GALLERY_17, p92),
    HANDLER(TURNING_GALLERY_18, p102),
    HANDLER(TURNING_GALLERY_19, p612),
})
