// The motion words. Travel itself is the places' business: their exits
// move the player before these handlers run, so what reaches them is a way
// the place does not have, answered here in the forms the places call for.
// BACK alone moves the player itself.
#include "clauses.h"
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

[[nodiscard]] int here_has(int flag) { return bitest(value[HERE], flag); }

// GO: hands a way word on to its own handler, or answers.
[[nodiscard]] int p391()
{
    if (one_word())
        return say_end_naming(GO_WHERE, ARG1);
    const int a1 = value[ARG1];
    const int a2 = value[ARG2];
    // The motion words (744..756), the feature ways (887..903), and ENTER,
    // OUT, WAY and BACK.
    if (any_of({in_range(a1, NO_DIRECTION, ASTRAY), in_range(a2, NO_DIRECTION, ASTRAY),
                in_range(a2, FORWARD, SIDEWAYS), anyof(ENTER, OUT, WAY, BACK, -1)})) {
        CALL(call_handler(a2));
        return 0;
    }
    if (is_place(a2))
        return say_end(a2 == value[HERE] ? WAY_IS_YOURS_TO_FIND : NO_WAY_THERE);
    if (anyof(THIEF, BAND, HERMIT, GLASS_WALL, SALAMANDER, DARKLING, -1)) {
        if (near(a2))
            return say_end_naming(RIGHT_BESIDE_YOU, ARG2);
        CALL(p39());
        return 0;
    }
    return say_end(NOTHING_OF_THE_KIND);
}

// The reply of a compass word that the place did not take, naming the
// direction. In the dark every such step is a risk, and the draw is made
// wherever the fall is ruled out, so that a replay draws alike.
[[nodiscard]] int p614()
{
    const int with_go = anyof(GO, -1);
    if (all_of({two_words(), !with_go})) {
        flush_command();
        return say_end(PART_OF_SCENERY);
    }
    let_ref(QUESTION_TEXT, with_go ? value[ARG2] : value[ARG1]);
    if (bitest(STATUS, LIGHT)) {
        if (all_of({in_range(value[HERE], HONEYCOMB_CELL_2, HONEYCOMB_CELL_27), !here_has(DEAD_END)}))
            return say_end(NO_WAY_THROUGH_COMB);
        if (here_has(SHIFTING))
            return say_end_naming(SAND_SHIFTS, QUESTION_TEXT);
        if (in_range(value[HERE], CLIFF_STEP_1, CLIFF_STEP_9)) {
            if (anyof(DIR1, DIR2, DIR4, DIR5, DIR6, DIR8, -1))
                return say_end_naming(STEP_INTO_AIR, QUESTION_TEXT);
            if (anyof(DIR10, -1))
                return say_end(ONLY_THE_FALL_GOES_DOWN);
        }
        return say_end_naming(NO_WAY_THAT_WAY, QUESTION_TEXT);
    }
    const int r = irand(100);
    if (all_of({r < 25, value[HERE] != TROUGH_ROOM, value[PHASE] < PH_FINAL})) {
        if (here_has(CALM)) {
            say(SAY_KEEP_QUALIFIER, FALL_IN_THE_DARK, 0);
        } else {
            say(SAY_KEEP_QUALIFIER, FALL_IN_THE_DARK, 1);
            CALL(p154());
            return 0;
        }
    }
    return say_end_naming(NO_WAY_FOUND_IN_DARK, QUESTION_TEXT);
}

// The compass words DIR1..DIR8.
[[nodiscard]] int p617() { return p614(); }
[[nodiscard]] int p622() { return p614(); }
[[nodiscard]] int p251() { return p614(); }
[[nodiscard]] int p793() { return p614(); }
[[nodiscard]] int p788() { return p614(); }
[[nodiscard]] int p794() { return p614(); }
[[nodiscard]] int p919() { return p614(); }
[[nodiscard]] int p623() { return p614(); }

// Up and down where the place has no such way: named whatever the light.
[[nodiscard]] int no_way_up_or_down(int word)
{
    if (any_of({one_word(), anyof(GO, CLIMB, -1)}))
        return say_end_keep(NO_WAY_THAT_WAY, word);
    return say_end(PART_OF_SCENERY);
}

// UP and DOWN where the place has no such way.
[[nodiscard]] int p877() { return no_way_up_or_down(DIR9); }
[[nodiscard]] int p225() { return no_way_up_or_down(DIR10); }

// BACK: to the place before, unless either end forbids it.
[[nodiscard]] int p38()
{
    if (any_of({here_has(NO_BACK), bitest(value[THERE], NO_BACK), value[THERE] == 0}))
        return say_end_keep(NO_WAY_BACK, 0);
    CALL(moveto(value[THERE], FORCED_QUIET_MOVE));
    return 0;
}

// WAY: where the way into the mountain lies, on the moor before it.
[[nodiscard]] int on_the_moor()
{
    const int h = value[HERE];
    return any_of({h == START_PLACE, h == DEPOSIT_PLACE, h == CROSSING, h == CLIFF_FOOT});
}

// WAY: where the way lies.
[[nodiscard]] int p108() { return say_end(on_the_moor() ? WAY_INTO_MOUNTAIN : WAY_IS_YOURS_TO_FIND); }

// FIND, clause 1: FIND WAY.
[[nodiscard]] int p318()
{
    if (!anyof(WAY, -1))
        return 0;
    if (all_of({here_has(CALM), !bitest(GATEHALL, VISITED)}))
        return say_end(WAY_INTO_MOUNTAIN);
    return say_end(WAY_IS_YOURS_TO_FIND);
}

// FIND, clause 2: finding a thing or a place.
[[nodiscard]] int p319()
{
    if (one_word())
        return 0;
    const int a2 = value[ARG2];
    if (is_object(a2)) {
        if (anyof(STANDING_STONES, -1)) {
            if (in_range(value[HERE], HENGE, LONG_STAIR_12)) // the ring, the fold, the stair
                return say_end(STONES_ALL_ROUND);
            CALL(p39());
            return 0;
        }
        if (near(a2))
            return say_end(any_of({carried(a2), anyof(GLASS_WALL, -1)}) ? FOUND_ALREADY : RIGHT_IN_FRONT);
        return say_end(FIND_IT_YOURSELF);
    }
    if (is_place(a2))
        return say_end(a2 == value[HERE] ? ALREADY_THERE : FIND_IT_YOURSELF);
    return say_end(PART_OF_SCENERY);
}

// FIND: its clauses in order.
[[nodiscard]] int p317() { return run_clauses({p318, p319}); }

} // namespace

HANDLERS({
    HANDLER(DIR1, p617),
    HANDLER(DIR2, p622),
    HANDLER(DIR3, p251),
    HANDLER(DIR4, p793),
    HANDLER(DIR5, p788),
    HANDLER(DIR6, p794),
    HANDLER(DIR7, p919),
    HANDLER(DIR8, p623),
    HANDLER(DIR9, p877),
    HANDLER(DIR10, p225),
    HANDLER(GO, p391),
    HANDLER(BACK, p38),
    HANDLER(WAY, p108),
    HANDLER(FIND, p317),
})
