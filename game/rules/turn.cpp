// REPEAT and the start of the turn.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// The dispatch section always ends the turn, so this one is never reached.
[[nodiscard]] int p8()
{
    if (anyof(HOURS, PEBBLES, -1)) {
        return say_end(NOTHING_OF_THE_KIND);
    }
    return 0;
}

} // namespace

// One turn: the sections in order, up to the first that ends the turn. The
// world's events thus run before the command is read, and a move made by a
// command is followed up at the start of the next turn.
[[nodiscard]] int p2()
{
    constexpr Proc SECTIONS[] = {p3, p4, p5, p6, p7, p8};
    for (Proc section : SECTIONS)
        if (any_of({section() != 0, loop}))
            return 0;
    return 1;
}

// The start of every turn: the text ties renewed, a saved game named on the
// command line restored, and before play the offer of the saved games or
// the start of play.
[[nodiscard]] int p3()
{
    // Text kinds are not part of the world, so the ties are made afresh
    // every turn, after a restore as well.
    CALL(p850());

    // A saved game named on the command line waits in arg2_word.
    if (value[STATUS] == -1) {
        value[STATUS] = 2;
        say(SAY_NAMING, RESTORING_NAMED, ARG2);
        CALL(call_handler(RESTORE));
    }

    if (any_of({value[PHASE] > PH_OPENING, value[QUESTION] > 0}))
        return 0;
    if (value[PHASE] == PH_OPENING)
        return 0;

    // The game has not begun: offer the saved games, or begin play.
    value[QUESTION] = Q_START_RESTORE;
    CALL(p928());
    int saves = 0;
    special(SP_LIST_SAVES, &saves);
    if (saves > 0) {
        value[STATUS] = LITERAL_REPLY;
        value[QUESTION] = Q_SAVED_GAMES;
        return say_end(NAME_A_SAVED_GAME);
    }
    CALL(p765());
    return 0;
}


NO_HANDLERS
