// Undo and redo. The kernel steps through its history of the world; the
// player keeps the turn count, the penalty points and the confirmation to
// use undo, and is told what the step changed.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "undo.h"
#include "vocab.h"

namespace {

// What the step changed, in RESULT: 1 the place, 2 what is carried, 3 both.
constexpr int PLACE_CHANGED = 1;
constexpr int INVENTORY_CHANGED = 2;

// The light came or went with the step.
void say_light_change(int was_lit)
{
    const int lit = bitest(STATUS, LIGHT);
    if (all_of({was_lit, !lit}))
        say(0, NOW_DARK, 0);
    if (all_of({!was_lit, lit}))
        say(0, LIGHT_AGAIN, 0);
}

// UNDO and REDO: asks Q_UNDO_CONFIRM once; then takes turns back or
// replays them and says how many.
[[nodiscard]] int p871()
{
    const int confirmed = bitest(UNDO_STATUS, UNDO_CONFIRMED);
    if (all_of({anyof(ON, -1), confirmed}))
        return say_end(UNDO_ALREADY_ON);
    if (anyof(OFF, -1))
        return say_end(UNDO_STAYS_ON);

    // The word typed twice replays every turn taken back; spelled so too,
    // so that a reply naming the command says redo, not undo.
    if (all_of({value[ARG1] == UNDO, value[ARG2] == UNDO})) {
        let_ref(ARG1, REDO);
        let_ref(ARG2, ALL);
        fake(1, REDO);
        fake(2, ALL);
    }

    if (!confirmed) {
        value[QUESTION] = Q_UNDO_CONFIRM;
        say(0, UNDO_EXPLAINED, 0);
        say(0, UNDO_STAYS_ON_ONCE_AGREED, 0);
        input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
        return say_end(ASK_UNDO_ON);
    }

    const int was_lit = bitest(STATUS, LIGHT);
    const int place = here();
    const int turns = value[TURNS];
    const int undone_before = value[UNDO_STATUS];
    const int penalty = value[PENALTY];

    const int undoing = anyof(UNDO, -1);
    if (undoing)
        undo();
    else
        redo();

    if (value[UNDO_STATUS] > 0) {
        if (bitest(UNDO_STATUS, UNDO_SHORT)) {
            say(SAY_KEEP_QUALIFIER, NOT_THAT_MANY_TURNS, undoing ? 0 : 1);
            say(SAY_NAMING, TURNS_GONE_THROUGH, UNDO_STATUS);
        } else {
            say(SAY_NAMING, undoing ? TURNS_TAKEN_BACK : TURNS_REPLAYED, UNDO_STATUS);
        }
    }
    if (bitest(UNDO_STATUS, UNDO_BADCOUNT))
        return say_end(PART_OF_SCENERY);
    if (value[UNDO_STATUS] == 0)
        return say_end_naming(NOTHING_TO_UNDO, ARG1);

    // What the player keeps across an undo.
    value[PENALTY] = penalty;
    value[TURNS] = turns;
    value[UNDO_STATUS] = undone_before;
    if (confirmed)
        bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    let(RESULT, here() != place ? PLACE_CHANGED : 0);
    if (bitest(UNDO_STATUS, UNDO_INV))
        value[RESULT] += INVENTORY_CHANGED;

    CALL(p487());

    const int changed = value[RESULT];
    if (changed == 0) {
        say_light_change(was_lit);
        return end_turn();
    }
    say(SAY_NAMING, STEP_CHANGED, RESULT);
    if (changed != INVENTORY_CHANGED) {
        if (bitest(STATUS, LIGHT)) {
            // The place comes back in its brief form.
            const int brief = bitest(STATUS, BRIEF_ALWAYS);
            bitmod(FLAG_SET, STATUS, BRIEF_ALWAYS);
            say(SAY_VARIABLE, HERE, 0);
            if (!brief)
                bitmod(FLAG_CLEAR, STATUS, BRIEF_ALWAYS);
        } else if (changed == PLACE_CHANGED) {
            say(0, NOW_DARK, 0);
        }
    } else {
        say_light_change(was_lit);
    }
    if (changed != PLACE_CHANGED) {
        value[STATUS] = 1;
        CALL(call_handler(INVENTORY));
    }
    return end_turn();
}

// REDO is UNDO's handler, which tells the two words apart.
[[nodiscard]] int p705()
{
    CALL(call_handler(UNDO));
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(UNDO, p871),
    HANDLER(REDO, p705),
})
