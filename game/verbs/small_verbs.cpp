// The small object verbs: PUT, BREAK, POINT, HOLD and RATTLE.
#include "proc.h"
#include "procs.h"

namespace {

// PUT: set down, which for most things means DROP.
[[nodiscard]] int p746()
{
    if (one_word())
        return 0;
    if (anyof(NET, -1)) {
        if (carried(NET))
            CALL(p795());
        CALL(p625(var(ARG2)));
        return 0;
    }
    if (anyof(HONEYCOMB, -1)) {
        CALL(call_handler(DROP));
        return 0;
    }
    if (anyof(AMBER_POUCH, FLUTE, HEART_OF_ZAMROK, -1))
        return say_end_naming(PUT_IT_WHERE, ARG2);
    if (anyof(SPORE_PACKET, -1))
        return say_end(SPORE_MEAL_NOT_WANTED);
    return say_end(CANT_DO_THAT);
}

// BREAK: a few things break; the rest is force to no purpose.
[[nodiscard]] int p72()
{
    const int object = value[ARG2];
    const int object_named = all_of({two_words(), is_object(object)});
    if (all_of({object_named, near(object)})) {
        if (anyof(GOBLET, -1)) {
            apport(GOBLET, LIMBO);
            apport(BROKEN_GLASS, value[HERE]);
            return say_end(GOBLET_SHATTERS);
        }
        if (anyof(FIREPOT, -1))
            CALL(p73());
        if (anyof(BLACK_POOL, -1)) {
            if (value[PHASE] == PH_FINAL) {
                say(0, POOL_BREAKS_UNDER_YOU, 0);
                CALL(p154());
                return 0;
            }
            return say_end(BEYOND_YOU);
        }
        if (anyof(DRAWBRIDGE, -1))
            return say_end(value[DRAWBRIDGE] == 0 ? DRAWBRIDGE_TOO_STRONG : NO_GOOD);
    }
    if (object_named) {
        if (anyof(CABLE, -1))
            return say_end(CABLE_TOO_TOUGH);
        return say_end(SCENERY_VIOLENCE);
    }
    // A second word that is no object is left to the dispatch's replies.
    if (one_word())
        return say_end(SCENERY_VIOLENCE);
    return 0;
}

// POINT: at the fork, or at nothing much.
[[nodiscard]] int p686()
{
    if (one_word())
        return say_end_keep(POINTING, 0);
    if (!carried(value[ARG2])) {
        CALL(p625(var(ARG2)));
        return 0;
    }
    if (anyof(FORK, -1))
        return say_end(FORK_POINTED);
    return say_end_keep(POINTING, 1);
}

// HOLD: holding a thing is carrying it.
[[nodiscard]] int p927()
{
    if (one_word())
        return say_end(HOLD_WHAT);
    const int a2 = value[ARG2];
    if (all_of({is_place(a2), a2 == value[HERE]}))
        return say_end(ALREADY_THERE);
    if (all_of({is_object(a2), near(a2)})) {
        if (carried(a2))
            return say_end_naming(ALREADY_HAVE, ARG2);
        return say_end(HOLD_WHAT);
    }
    return say_end(NOTHING_OF_THE_KIND);
}

// RATTLE: shaking a carried thing makes a noise, or the echo does.
[[nodiscard]] int p881()
{
    if (!all_of({two_words(), carried(value[ARG2])}))
        return 0;
    if (value[HERE] == ECHO_ROOM)
        return say_end(RATTLE_ECHOES);
    int c = 1;
    const int h = value[HERE];
    if (any_of({bitest(h, CALM), in_range(h, HENGE, LIMBO)})) // out under the sky
        c = 0;
    else if (h == RATTLING_WAYS_21)
        c = 3;
    else if (in_range(h, RATTLING_WAYS_13, RATTLING_WAYS_22))
        c = 2;
    return say_end_keep(RATTLE_NOISE, c);
}

} // namespace

HANDLERS({
    HANDLER(PUT, p746),
    HANDLER(BREAK, p72),
    HANDLER(POINT, p686),
    HANDLER(HOLD, p927),
    HANDLER(RATTLE, p881),
})
