// READ: the things with writing on them; some are read by looking at them.
#include "proc.h"
#include "procs.h"

namespace {

// READ: the egg, the skystone, runes, the Old Wall's notices, the silk, the
// runestone and the letter; the rest is LOOK's or the catch-all's.
[[nodiscard]] int p701()
{
    if (anyof(WYVERN_EGG, -1))
        CALL(call_handler(LOOK));
    if (anyof(TELEPORTER, -1))
        CALL(p703());
    // The gong is tried before the brooch, so with both near it is the gong that gets named. With
    // neither near and the player outside the flask room, the word falls through to the tests
    // below.
    if (anyof(RUNES, -1)) {
        if (near(GONG))
            return say_end_naming(RUNES_TOO_OLD, GONG);
        if (near(BROOCH))
            return say_end_naming(RUNES_TOO_OLD, BROOCH);
        if (here() == FLASK_ROOM)
            return say_end_keep(RUNES_TOO_OLD, WALLS);
    }
    // At the Old Wall everything written is the notice board's.
    if (all_of({here() == OLD_WALL, anyof(NOTICE_BOARD, CHALKED_MESSAGE, ROOK_NOTE, RUNESTONE, SCRIPT, -1)})) {
        say(SAY_DETAIL, NOTICE_BOARD, 0);
        // Only a board still at 0 becomes read; any other value is kept.
        if (value[NOTICE_BOARD] == 0)
            value[NOTICE_BOARD] = NOTICE_BOARD_READ;
        return end_turn();
    }
    // A bare READ ends here, because the tests below depend on what ARG2 names.
    if (one_word()) {
        CALL(p39());
        return 0;
    }
    // The cocoon answers ahead of the lure, even when both are near.
    if (anyof(SILK_LURE, -1)) {
        if (all_of({near(COCOON), value[COCOON] == COCOON_WHOLE}))
            return say_end_naming(COCOON_UNREAD, ARG2);
        if (all_of({near(COCOON), value[COCOON] == COCOON_SLIT_OPEN}))
            return say_end(SILK_NO_WRITING);
        if (near(SILK_LURE))
            return say_end(LURE_NO_WRITING);
    }
    if (all_of({anyof(RUNESTONE, -1), !near(RUNESTONE)})) {
        // EVENT_MARK is set further down when the letter itself is read; after that, asking for an
        // absent runestone beside the letter repeats its text.
        if (all_of({near(LETTER), bitest(LETTER, EVENT_MARK)}))
            return say_end(LETTER_TEXT);
        // The skystone's runes, once lit, are read as the runestone's.
        if (all_of({near(TELEPORTER), value[TELEPORTER] == TELEPORTER_USED})) {
            // The rewrite has to precede LOOK, which then works on the skystone instead of the
            // runestone.
            rewrite_value(RUNESTONE, TELEPORTER);
            CALL(call_handler(LOOK));
        }
        // Stops here so that a flask or lamp nearby cannot answer for the missing runestone at the
        // end.
        if (here() == FLASK_ROOM)
            return say_end_naming(NO_SUCH_THING_HERE, ARG2);
    }
    if (all_of({anyof(RUBBLE, -1), here() == ARCHIVE}))
        return say_end(RUBBLE_WRITING);
    if (all_of({is_object(value[ARG2]), near(value[ARG2])})) {
        const int thing = value[ARG2];
        if (thing == MAP_SCRAP)
            return say_end(MAP_SCRAP_TEXT);
        if (thing == ROOK_NOTE)
            return say_end(ROOK_NOTE_TEXT);
        if (thing == LETTER) {
            bitmod(FLAG_SET, LETTER, EVENT_MARK);
            return say_end(LETTER_TEXT);
        }
        // MARKS need the rune room as well as being near, while the runestone is read wherever it
        // is near.
        if (any_of({all_of({anyof(MARKS, -1), here() == RUNE_ROOM}), thing == RUNESTONE})) {
            CALL(p702());
            return 0;
        }
        if (thing == GAPING_MUSSEL) {
            CALL(p660());
            return 0;
        }
        if (thing == IDOL)
            return say_end(IDOL_WRITING);
        if (thing == OPEN_PACKET)
            return say_end(PACKET_WRITING);
        if (thing == CONTAINER123)
            return say_end(FLASK_LETTERING);
        if (thing == LAMP)
            return say_end(LAMP_LETTERING);
        if (thing == SPORE_PACKET) {
            CALL(call_handler(LOOK));
            return 0;
        }
    }
    // With both flask and lamp near, SCRIPT gets the flask's lettering; SWITCH can only mean the
    // lamp.
    if (all_of({anyof(SCRIPT, RUNESTONE, -1), near(CONTAINER123)}))
        return say_end(FLASK_LETTERING);
    if (all_of({anyof(SCRIPT, RUNESTONE, SWITCH, -1), near(LAMP)}))
        return say_end(LAMP_LETTERING);
    CALL(p39());
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(READ, p701),
})
