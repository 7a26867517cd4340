// The commands that talk about the game rather than act in it: the score,
// hints and rescues, the help, the paged notes, the paid offer and the
// Dwarvish letter shift.
#include "proc.h"
#include "procs.h"

namespace {

// The mazes where a hint offers a rescue instead: 227..252 (the first),
// 362..373 (the second), 390..426 (the third).
constexpr Span RESCUE_MAZES[] = {{227, 252}, {362, 373}, {390, 426}};

// What makes a hint wait: the band and the creatures that threaten, and the
// things that may be about to go wrong.
constexpr int DANGERS[] = {BAND, SLOTH, HAG, WOLF, CAUSEWAY, WARDEN, SPINNER, RUNED_DOOR, RUNESTONE};

// The score, which costs no turn: the next command's is taken back.
[[nodiscard]] int p747()
{
    CALL(p378());
    say(SAY_NAMING, SCORE_IS, SCORE);
    if (value[PENALTY_TOTAL] > 0) {
        say(SAY_NAMING, REPORT_PENALTY, PENALTY_TOTAL);
        say(SAY_NAMING, REPORT_NET_SCORE, NET_SCORE);
    }
    say(SAY_NAMING, REPORT_MAXIMUM, MAX_SCORE);
    say(SAY_NAMING, REPORT_TURNS, TURNS);
    value[QUESTION] = Q_UNCOUNTED;
    return end_turn();
}

// HINT: the rescue from the Grey Hollow and the mazes, the hint offer, the
// readiness question, or no hint now.
[[nodiscard]] int p399()
{
    if (here() == LOST_HUB) {
        say(SAY_KEEP_QUALIFIER, RESCUE_COSTS, 10);
        value[QUESTION] = Q_RESCUE_START;
        return say_end(ASK_BACK_TO_START);
    }
    if (all_of({here_within_any(RESCUE_MAZES), !bitest(evar(HERE), HINTABLE)})) {
        CALL(p378());
        if (value[SCORE] > 99)
            return say_end(NO_RESCUE_NEEDED);
        say(SAY_KEEP_QUALIFIER, MAZE_RESCUE_COSTS, 10);
        value[QUESTION] = Q_RESCUE_MAZE;
        return say_end(ASK_BACK_TO_START);
    }
    if (value[REGION_TURNS] == 0)
        value[REGION_TURNS] = 1;
    CALL(p405());

    // The offer cleared REGION_TURNS when it made one.
    if (value[REGION_TURNS] > 0) {
        CALL(p410(num(1)));
        if (all_of({value[RESULT] < 0, !bitest(PROGRESS_FLAGS, 10)})) {
            let_ref(QUESTION_TEXT, ASK_HINT_READINESS);
            value[QUESTION] = Q_HINT_OFFER;
            return say_end_variable(QUESTION_TEXT);
        }
        int danger = any_of({value[STALKER] > 0, value[SHADE] > 0});
        for (int d : DANGERS)
            danger = danger | near(d);
        if (danger) {
            say(SAY_KEEP_QUALIFIER, NO_HINT_NOW, 0);
        } else if (bitest(PROGRESS_FLAGS, 3)) {
            return say_end_keep(NO_HINT_NOW, value[RESULT] == 0 ? 2 : 1);
        } else {
            bitmod(FLAG_SET, PROGRESS_FLAGS, 3);
            CALL(p510(ref(GUIDANCE_1), ref(GUIDANCE_2)));
            return 0;
        }
    }
    return end_turn();
}

// HELP: hints, the word list, useful words, the end; a lone HELP asks
// Q_HELP; help with anything else goes on.
[[nodiscard]] int p893()
{
    if (anyof(COMMANDS, -1))
        return say_end(HELP_HINTS);
    if (anyof(WORDS_WORD, -1)) {
        CALL(p776());
        return 0;
    }
    if (anyof(GO, -1))
        return say_end(USEFUL_WORDS);
    if (anyof(HEIGHT, -1))
        return say_end(HELP_ENDS);
    if (any_of({one_word(), anyof(ALL, -1)})) {
        say(0, HELP_OPENS, 0);
        value[QUESTION] = Q_HELP;
        return say_end(ASK_MORE);
    }
    // Help with something it does not know: the command goes on.
    return 0;
}

// COMMANDS: the help hints.
[[nodiscard]] int p886() { return say_end(HELP_HINTS); }

// WORDS: the word list.
[[nodiscard]] int p627()
{
    CALL(p776());
    return 0;
}

// INFO: the info pages.
[[nodiscard]] int p481()
{
    CALL(p510(ref(INFO_PAGE_1), ref(INFO_PAGE_4)));
    return 0;
}

// BUY: the paid offer (Q_PAID_OFFER), not in the dream.
[[nodiscard]] int p939()
{
    if (here() == PROLOGUE_PLACE)
        return say_end(NOT_IN_A_DREAM);
    value[QUESTION] = Q_PAID_OFFER;
    return say_end(PAID_OFFER);
}

// DWARVISH: the dwarvish shift on.
[[nodiscard]] int p249()
{
    if (value[DWARVISH] == 0) {
        // Said while the shift is still off, so that it can be read.
        say(0, DWARVISH_ON, 0);
        value[DWARVISH] = 1;
        return end_turn();
    }
    return say_end_keep(DWARVISH_ALREADY, 1);
}

// COMMON: the dwarvish shift off.
[[nodiscard]] int p270()
{
    if (value[DWARVISH] == 0)
        return say_end_keep(DWARVISH_ALREADY, 0);
    value[DWARVISH] = 0;
    return say_end(DWARVISH_OFF);
}

} // namespace

HANDLERS({
    HANDLER(SCORE_WORD, p747),
    HANDLER(HINT, p399),
    HANDLER(HELP, p893),
    HANDLER(COMMANDS, p886),
    HANDLER(WORDS_WORD, p627),
    HANDLER(INFO, p481),
    HANDLER(BUY, p939),
    HANDLER(DWARVISH_WORD, p249),
    HANDLER(COMMON, p270),
})
