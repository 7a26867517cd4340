// The questions asked before a risky act or a fight, and their answers: the
// attacks on the sloth, the murklings and the wolf, the drop into the sand,
// the way on from the Edge, the paid offer, the maze rescue and the fatal
// end of the hall under the pendulum.
#include "parser.h"
#include "proc.h"
#include "procs.h"

namespace {

// Parks the command that led to a question, with the question's text, so
// that the answer can bring both back.
void park_command(int question, int text)
{
    let_ref(QUESTION_TEXT, text);
    input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
    value[QUESTION] = question;
}

void restore_command() { input_store(INPUT_RESTORE, &value[QUESTION_TEXT]); }

// The reply was neither yes nor no: say so and ask the parked question again.
[[nodiscard]] int ask_parked_again()
{
    restore_command();
    say(0, NOT_AN_ANSWER, 0);
    return say_end_variable(QUESTION_TEXT);
}

// A no to an attack: the player thinks better of the verb and of its target.
[[nodiscard]] int think_better_of(int target)
{
    restore_command();
    say(SAY_NAMING, THINK_BETTER_OF_VERB, ARG1);
    return say_end_naming(THINK_BETTER_OF_OBJECT, target);
}

// The entrances the maze rescue carries the player to: per maze, its cells.
struct MazeEntrance {
    int first, last, entrance;
};
constexpr MazeEntrance MAZE_ENTRANCES[] = {
    {227, 252, 226}, // the Honeycomb
    {362, 373, 254}, // the Spindle
    {390, 426, 389}, // the Warrens
};

} // namespace

// Attack on the sloth: asked only while it sleeps.
[[nodiscard]] int p514()
{
    if (value[SLOTH] > SLOTH_ASLEEP)
        return say_end(TAKES_NO_NOTICE);
    park_command(Q_ATTACK_21, ASK_ATTACK_SLOTH);
    return say_end_variable(QUESTION_TEXT);
}

// Attack on the murklings or on the wolf: one question text names either.
[[nodiscard]] int p515()
{
    park_command(Q_ATTACK_BAND, ASK_ATTACK_BARE_HANDED);
    return say_end_as(SAY_VARIABLE | SAY_NAMING, QUESTION_TEXT, BAND);
}

// Asks Q_ATTACK_25: attack the wolf bare-handed? The command waits parked.
[[nodiscard]] int p516()
{
    park_command(Q_ATTACK_25, ASK_ATTACK_BARE_HANDED);
    return say_end_as(SAY_VARIABLE | SAY_NAMING, QUESTION_TEXT, WOLF);
}

// Attack on the glow-newt: no question; it slips away, except at the end.
[[nodiscard]] int p513()
{
    if (value[PHASE] < PH_FINAL) {
        CALL(p945());
        return say_end(NEWT_SLIPS_AWAY);
    }
    return say_end(NEWT_LEFT_IN_PEACE);
}

// A drop where the sand swallows things: asked for a drop with an object.
[[nodiscard]] int p800()
{
    if (value[STATUS] == 1)
        return 0;
    park_command(Q_RISKY_DROP, ASK_DROP_INTO_SAND);
    return say_end_variable(QUESTION_TEXT);
}

// Reading the mussel's pearly inside: a paid reading, in the final stage only.
[[nodiscard]] int p660()
{
    if (value[PHASE] != PH_FINAL)
        return say_end_naming(MUSSEL_SHOWS_NOTHING_YET, GAPING_MUSSEL);
    if (!carried(GAPING_MUSSEL))
        return say_end(MUSSEL_NOT_IN_HAND);
    if (bitest(GAPING_MUSSEL, PROTECTED))
        return say_end_naming(MUSSEL_ALREADY_READ, RUNESTONE);
    say(SAY_KEEP_QUALIFIER, MUSSEL_READING_PRICE, 10);
    value[QUESTION] = Q_OBJ115;
    return say_end(ASK_PAY_PRICE);
}

// The answer to the attack on the sloth: yes wakes it, and it takes the
// player, the net and the skystone along to the near side of its cave.
[[nodiscard]] int p226()
{
    value[QUESTION] = Q_NONE;
    const int yes = is_yes_only();
    const int no = is_no();
    if (yes) {
        restore_command();
        value[SLOTH] = SLOTH_HALF_AWAKE;
        if (here() == FAR_SLOTH_CAVE) {
            // No travel: the sloth rolls over with the player and all that
            // lay there, so nothing of a move happens.
            value[HERE] = SLOTH_CAVE;
            for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
                if (isat(o, 1, PORTABLE, FAR_SLOTH_CAVE))
                    apport(o, SLOTH_CAVE);
        }
        apport(NET, here());
        apport(TELEPORTER, here());
        apport(SLOTH, here());
        let(O21_TIMER, 5 + irand(6));
        bitmod(FLAG_CLEAR, SLOTH, TWO_SIDED);
        value[TELEPORTER] = TELEPORTER_AT_REST;
        say(0, SLOTH_WAKES, 0);
        say(0, SLOTH, 0);
        say(0, TELEPORTER, 0);
        return say_end(NET);
    }
    if (no)
        return think_better_of(ARG2);
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

// The answer to a bare-handed attack on the murklings.
[[nodiscard]] int p247()
{
    value[QUESTION] = Q_NONE;
    const int yes = is_yes_only();
    const int no = is_no();
    if (yes) {
        restore_command();
        const int c = (value[CAPACITY] - value[LOAD] + 2) * 10;
        if (irand(100) < c) {
            say(0, MURKLING_FELLED, 0);
            CALL(p517(num(0)));
            return end_turn();
        }
        if (irand(100) < c)
            return say_end(MURKLING_DODGES);
        say(0, MURKLINGS_OVERWHELM, 0);
        CALL(p154());
        return 0;
    }
    if (no)
        return think_better_of(BAND);
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

// The answer to a bare-handed attack on the wolf: an even chance.
[[nodiscard]] int p632()
{
    value[QUESTION] = Q_NONE;
    const int yes = is_yes_only();
    const int no = is_no();
    if (yes) {
        restore_command();
        if (irand(100) < 50)
            return say_end(WOLF_SHAKES_YOU_OFF);
        say(0, WOLF_KILLS, 0);
        CALL(p154());
        return 0;
    }
    if (no)
        return think_better_of(WOLF);
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

// The answer to a drop into the sand: half the time (always for the pointer)
// the sand takes what was dropped. Only a carried object can be lost; any
// other drop is left to the drop verb, as when nothing is lost.
[[nodiscard]] int p223()
{
    const int yes = is_yes();
    const int no = is_no();
    if (yes) {
        restore_command();
        value[QUESTION] = Q_NONE;
        const int pointer = anyof(POINTER, -1);
        const int draw = chance(50);
        const int object = value[ARG2];
        const int held = all_of({is_object(object), carried(object)});
        if (all_of({any_of({pointer, draw}), held})) {
            apport(object, LIMBO);
            const int v = bitest(object, ALT_FORM) ? 1 : 0;
            say(SAY_NAMING, VERB_DONE, ARG1);
            say(SAY_NAMING, THE_NAMED_OBJECT, ARG2);
            return say_end_keep(SAND_CLOSES_OVER_IT, v);
        }
        CALL(call_handler(DROP));
        return 0;
    }
    if (no) {
        value[QUESTION] = Q_NONE;
        return say_end_keep(NOTHING_UNDONE, irand(5));
    }
    return ask_parked_again();
}

// The answer to the way on from the Edge: everything carried is given up but
// the lantern and a worn amulet or ring.
[[nodiscard]] int p929()
{
    const int yes = is_yes();
    const int no = is_no();
    if (yes) {
        restore_command();
        bitmod(FLAG_CLEAR, DRIPPING_CAVE, HINTABLE);
        if (carried(NEWT))
            apport(NEWT, LIMBO);
        int lost = 0;
        int kept = 0;
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
            if (!carried(o))
                continue;
            if (all_of({any_of({o == AMULET, o == WARDING_RING}), value[o] == WEARABLE_WORN})) {
                kept = 1;
                continue;
            }
            if (o == LAMP)
                continue;
            apport(o, LIMBO);
            lost = 1;
        }
        if (lost == 0)
            kept = 0;
        int q = lost + kept - 1;
        value[GIVE_UP_ALL] = 0;
        if (carried(LAMP)) {
            q += 2;
            let(LOAD, 1);
            if (lost == 0) {
                lost = 1;
                q = 4;
            }
            if (value[LAMP] == LAMP_LIT)
                value[GIVE_UP_ALL] = GIVE_UP_ALL_BUT_LAMP;
        } else {
            let(LOAD, 0);
        }
        say(0, GIVE_UP_ALL, 0);
        if (lost == 1)
            say(SAY_KEEP_QUALIFIER, WHAT_YOU_KEEP, q);
        else
            say(0, BLANK_LINE, 0);
        value[QUESTION] = Q_NONE;
        CALL(moveto(GONG_SHAFT, -DOWN_TO_THE_GONG));
        return 0;
    }
    if (no) {
        value[QUESTION] = Q_NONE;
        return say_end(OK_REPLY);
    }
    return ask_parked_again();
}

// The answer to the paid offer and to its confirmation. A reply to the offer
// that is neither yes nor no is taken as the confirmation.
[[nodiscard]] int p687()
{
    if (value[QUESTION] == Q_PAID_OFFER) {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes();
        const int no = is_no();
        if (yes) {
            value[QUESTION] = Q_PAID_CONFIRM;
            return say_end(ASK_CONFIRM_PAYMENT);
        }
        if (no)
            return say_end(OK_REPLY);
    }
    value[QUESTION] = Q_NONE;
    value[PENALTY] += 10;
    return say_end_keep(PAYMENT_TAKEN, 0);
}

// The answer to the maze rescue: the treasures stay behind, and the player is
// carried to the maze's entrance. Outside the mazes the price is charged and
// the treasures put down all the same, and the answer is taken as none.
[[nodiscard]] int p552()
{
    value[QUESTION] = Q_NONE;
    const int yes = is_yes();
    const int no = is_no();
    if (yes) {
        value[PENALTY] += 10;
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o)
            if (have(o, 1, TREASURE))
                apport(o, here());
        if (carried(MEDALLION))
            apport(MEDALLION, here());
        say(SAY_VARIABLE, TELEPORT_TEXT, 0);
        for (const MazeEntrance& m : MAZE_ENTRANCES)
            if (in_range(here(), m.first, m.last)) {
                CALL(moveto(m.entrance, FORCED_QUIET_MOVE));
                return 0;
            }
    } else if (no) {
        return say_end(OK_REPLY);
    }
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

// The fatal end of the hall under the pendulum: the treasures go to the
// murklings' hoard, the rest falls where the player stands.
[[nodiscard]] int p763()
{
    restore_command();
    say(0, CRUSHED_BY_PENDULUM, 0);
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; ++o) {
        if (!carried(o))
            continue;
        apport(o, bitest(o, TREASURE) ? HOARD : here());
    }
    CALL(p154());
    return 0;
}

NO_HANDLERS
