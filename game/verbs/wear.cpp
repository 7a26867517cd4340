// WEAR and REMOVE. A wearable thing in state 2 is worn, and worn things
// weigh nothing; state 1 is carried or lying unworn.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// Words have no flag for it: only an object can be worn.

// WEAR: puts on a wearable thing that is near, taking it up first when
// there is room; the smoke mask, the cork belt, the circlet, the teeth and
// the mail say their own.
[[nodiscard]] int p911()
{
    const int object = value[ARG2];
    if (any_of({one_word(), !is_object(object)}))
        return 0;
    if (!near(object))
        return 0;
    if (anyof(TORC, -1))
        return say_end(TORC_TOO_SMALL);
    if (!wearable(object))
        return say_end(CANT_DO_THAT_WITH_IT);
    if (anyof(RUBY_RING, -1))
        return say_end(RING_TOO_SMALL);
    if (carried(object)) {
        if (value[object] > WEARABLE_HELD)
            return say_end_naming(ALREADY_WEARING, ARG2);
    } else if (any_of({value[LOAD] < value[CAPACITY], bitest(object, WEIGHTLESS)})) {
        apport(object, CARRIED);
        CALL(p670());
    } else {
        return say_end(NO_ROOM);
    }
    if (anyof(SMOKE_MASK, -1)) {
        if (any_of({value[HERE] == MASK_GALLERY, value[HERE] == SMOKE_GALLERY})) {
            value[SMOKE_MASK] = WEARABLE_WORN;
            if (bitest(SMOKE_MASK, EVENT_MARK)) {
                say(0, MASK_ON_AGAIN, 0);
                return say_end(BLANK_LINE);
            }
            bitmod(FLAG_SET, SMOKE_MASK, EVENT_MARK);
            return say_end(MASK_ON_IN_SMOKE);
        }
        if (any_of({value[HERE] == STONEFOLD_14, value[HERE] == LONG_STAIR_4}))
            return say_end(MASK_NOT_YET);
        return say_end(MASK_NO_SMOKE_HERE);
    }
    if (anyof(CORK_BELT, -1)) {
        if (any_of({near(HAG), near(CAT), near(WOLF), near(CAPTOR)}))
            return say_end(NO_TIME_FOR_BELT);
        if (value[WEAR_TIMER] > 0)
            return say_end(BELT_STILL_WET);
    }
    value[object] = WEARABLE_WORN;
    bitmod(FLAG_SET, object, WEIGHTLESS);
    if (anyof(CIRCLET, -1)) {
        if (bitest(CIRCLET, EVENT_MARK2))
            return say_end(DONE);
        bitmod(FLAG_SET, CIRCLET, EVENT_MARK2);
        return say_end(CIRCLET_PRICKS);
    }
    if (anyof(CORK_BELT, -1)) {
        let(WEAR_TIMER, 8 + irand(5));
        if (bitest(STATUS, LIGHT)) {
            bitmod(FLAG_SET, CORK_BELT, EVENT_MARK);
            return say_end(BELT_BUCKLED);
        }
        return say_end(BELT_BUCKLED_IN_DARK);
    }
    if (anyof(SILVER_TEETH, -1)) {
        value[SILVER_TEETH] = 4 + irand(4);
        if (!bitest(PROGRESS_FLAGS2, 2)) {
            bitmod(FLAG_SET, PROGRESS_FLAGS2, 2);
            return say_end(TEETH_FIT);
        }
    }
    if (anyof(SILVER_MAIL, -1))
        return say_end(MAIL_SLIPS_ON);
    return say_end(DONE);
}

// The circlet tightens while it is worn (its state counts up); taken off,
// it says how long it had you.
[[nodiscard]] int remove_circlet(int s)
{
    value[CIRCLET] = WEARABLE_HELD;
    if (s < 9) {
        if (all_of({s != 3, !in_range(value[HERE], RIVER_CROSSING_8, LEDGE)}))
            return say_end(CIRCLET_OFF_EASILY);
        return 0;
    }
    if (s <= 11)
        return say_end(CIRCLET_OFF_SORE);
    if (s <= 16)
        return say_end(CIRCLET_OFF_RAW);
    if (s <= 18)
        return say_end(CIRCLET_OFF_AGONY);
    return say_end(CIRCLET_OFF_AT_LAST);
}

// REMOVE: the newt let out of the cage; else a worn thing taken off when
// there is room to carry it; the circlet, the belt and the teeth say their
// own.
[[nodiscard]] int p707()
{
    if (all_of({anyof(NEWT, -1), carried(NEWT)})) {
        CALL(p232());
        return end_turn();
    }
    if (one_word())
        return 0;
    const int object = value[ARG2];
    if (!wearable(object))
        return say_end(CANT_DO_THAT);
    if (any_of({value[object] < WEARABLE_WORN, !carried(object)}))
        return say_end(NOT_WEARING_IT);
    if (value[LOAD] >= value[CAPACITY])
        return say_end_naming(NO_ROOM_TO_CARRY_IT, ARG2);
    // These stay weightless: the ring, the belt, the teeth and the amulet
    // are light enough to carry at any load.
    if (!anyof(WARDING_RING, CORK_BELT, SILVER_TEETH, AMULET, -1))
        bitmod(FLAG_CLEAR, object, WEIGHTLESS);
    if (anyof(CORK_BELT, -1))
        value[WEAR_TIMER] -= 2 + irand(4);
    if (all_of({anyof(CIRCLET, -1), value[CIRCLET] > WEARABLE_HELD})) {
        CALL(remove_circlet(value[CIRCLET]));
    }
    value[object] = WEARABLE_HELD;
    if (all_of({anyof(CORK_BELT, -1), bitest(CORK_BELT, EVENT_MARK)}))
        return say_end(BELT_UNBUCKLED);
    if (anyof(SILVER_TEETH, -1))
        return say_end(TEETH_OUT);
    return say_end(DONE);
}

} // namespace

HANDLERS({
    HANDLER(WEAR, p911),
    HANDLER(REMOVE, p707),
})
