// Saving and restoring games, and giving one up. The kernel does the file
// work; these decide when it may be done, what is asked first, what it costs
// in penalty points, and what is said when a file cannot be written or read.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// Saves under ARG2's word as typed, by the kernel's service `code`: a new
// save, or one that writes over a saved game of that name.
[[nodiscard]] int save_by(int code)
{
    value[QUESTION] = Q_NONE;
    // A restored game describes its place in full.
    bitmod(FLAG_CLEAR, evar(HERE), VISITED);
    int unused = 0;
    if (value[ARG2] == SAVE)
        special(SP_COPY_ARG1, &unused);
    if (value[PENDULUM] > PENDULUM_HANGING)
        value[PENDULUM] += 1;
    special(code, &value[RESULT]);
    if (value[RESULT] == 0) {
        value[QUESTION] = Q_SAVED;
        say(SAY_KEEP_QUALIFIER, PLAYING_ON_COSTS, 10);
        return say_end(ASK_PLAY_ON);
    }
    if (value[RESULT] == 2) {
        // The kernel has said that the name is taken.
        input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
        value[QUESTION] = Q_OVERWRITE;
        return say_end(ASK_OVERWRITE);
    }
    value[QUESTION] = Q_NONE;
    // 3: no name left to save under; otherwise the kernel has said why the
    // write failed.
    return say_end_keep(SAVE_FAILED, value[RESULT] == 3 ? 1 : 0);
}

} // namespace

// The save itself: the name is ARG2's word as typed.
[[nodiscard]] int p744() { return save_by(SP_SAVE); }

// The save that writes over a saved game of the same name, once the player
// has said yes: the old one stays whole until the new one is.
[[nodiscard]] int save_over() { return save_by(SP_OVERWRITE); }

// The answers to "go ahead with the save?" and "play on after it?".
[[nodiscard]] int p743()
{
    const int no = is_no(), yes = is_yes();
    if (value[QUESTION] == Q_SAVE) {
        value[QUESTION] = Q_NONE;
        if (no)
            return say_end(VERY_WELL_THEN);
        if (yes) {
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            if (value[STATUS] <= 1) {
                value[QUESTION] = Q_SAVE_NAME;
                value[STATUS] = LITERAL_REPLY;
                return say_end(ASK_SAVE_NAME);
            }
            CALL(p744());
            return 0;
        }
        return say_end_keep(NO_ANSWER_TAKEN, 0);
    }

    // Q_SAVED: playing on costs points; stopping ends the game here.
    if (yes) {
        value[PENALTY] += 10;
        value[QUESTION] = Q_NONE;
        return say_end(OK_REPLY);
    }
    if (no) {
        say(0, SAVED_GOODBYE, 0);
        CALL(p322());
        return 0;
    }
    say(0, NOT_AN_ANSWER, 0);
    say(SAY_KEEP_QUALIFIER, PLAYING_ON_COSTS, 10);
    return say_end(ASK_PLAY_ON);
}

namespace {

// Asks whether to keep the saved game just restored; p717 answers.
[[nodiscard]] int p716()
{
    if (value[LAMP] == LAMP_LIT)
        value[LAMP_POWER] += 1;
    value[QUESTION] = Q_RESTORED;
    return say_end(ASK_KEEP_SAVE);
}

} // namespace

// The answer to "restore it although it was saved moments ago?".
[[nodiscard]] int p250()
{
    value[QUESTION] = Q_NONE;
    if (is_yes()) {
        value[PENALTY] += 10;
        CALL(p716());
        return 0;
    }
    if (is_no_strict())
        say(0, OK_REPLY, 0);
    else
        say(SAY_KEEP_QUALIFIER, NO_ANSWER_TAKEN, 0);
    // Back to the game that was being played.
    int unused = 0;
    special(SP_UNDO_RESTORE, &unused);
    value[QUESTION] = Q_NONE;
    return end_turn();
}

namespace {

// RESTORE: lists the saved games or restores the one named; a restore soon
// after saving asks Q_RESTORE_EARLY; a name not found costs no turn.
[[nodiscard]] int p715()
{
    if (value[STATUS] <= 1) {
        // Lists the saved games; with exactly one, goes on to restore it.
        CALL(p928());
    } else {
        value[ARG2] = 0;
        verbatim(ARG2);
    }
    value[STATUS] = 2;
    let_ref(QUESTION_TEXT, BLANK_LINE);
    input_store(INPUT_SAVE, &value[QUESTION_TEXT]);

    int r = 0;
    special(SP_RESTORE, &r);
    if (r == 0) {
        int minutes = 0;
        special(SP_MINUTES, &minutes);
        if (minutes <= 4) {
            say(SAY_KEEP_QUALIFIER, SAVED_RECENTLY, 5);
            say(SAY_KEEP_QUALIFIER, EARLY_RESTORE_COSTS, 10);
            value[QUESTION] = Q_RESTORE_EARLY;
            return say_end(ASK_RESTORE_ANYWAY);
        }
        CALL(p716());
        return 0;
    }
    if (r == 1) {
        // "quit" typed as the name of a saved game quits.
        if (any_of({typed("q"), typed("qu"), typed("qui"), typed("quit")})) {
            CALL(call_handler(QUIT));
            return 0;
        }
        say(0, NO_SUCH_SAVE, 0);
        value[QUESTION] = Q_NONE;
        // Asking for a game that is not there costs no turn.
        if (value[TURNS] > 0)
            value[TURNS] -= 1;
        return end_turn();
    }
    // A failed restore has left the world and its history as they were:
    // there is nothing to take back.
    value[QUESTION] = Q_RESTORE_FAILED;
    return say_end(SAVE_DAMAGED);
}

// SAVE: asks Q_SAVE, after play has begun.
[[nodiscard]] int p742()
{
    if (value[PHASE] < PH_PLAY)
        return say_end_keep(NOT_BEFORE_PLAY, 0);
    let_ref(QUESTION_TEXT, ASK_GO_AHEAD);
    verbatim(ARG2);
    input_store(INPUT_SAVE, &value[QUESTION_TEXT]);
    say(SAY_KEEP_QUALIFIER, RESTORE_SOON_COSTS, 5);
    value[QUESTION] = Q_SAVE;
    return say_end(ASK_GO_AHEAD);
}

// Where word 727 alone has something to load: the Wardhouse, the lower
// chain hole and the first turning gallery.
constexpr Span LOADING_PLACES[] = {{DEPOSIT_PLACE, DEPOSIT_PLACE},
                                         {LOWER_CHAIN_HOLE, LOWER_CHAIN_HOLE},
                                         {TURNING_GALLERY_1, TURNING_GALLERY_1}};

// Word 727: with a name, restores that game; alone, loads what there is.
[[nodiscard]] int p712()
{
    if (two_words()) {
        CALL(call_handler(RESTORE));
        return 0;
    }
    if (here_within_any(LOADING_PLACES))
        return say_end_keep(NOTHING_TO_LOAD, 0);
    if (bitest(evar(HERE), SHIFTING)) {
        // Sand loaded up in the Drift shifts it all the same.
        say(SAY_NAMING, VERB_DONE, ARG1);
        say(SAY_KEEP_QUALIFIER, NOTHING_TO_LOAD, 1);
        let_var(SHUFFLE_DIR, BOUNCE_DIR);
        let(BOUNCE_DIR, 0);
        CALL(p65());
        bitmod(FLAG_CLEAR, MAZE_PREV, 0);
        return end_turn();
    }
    return say_end_naming(LOAD_WHAT, ARG1);
}

// Word 735: restores the game named after it, once play has begun.
[[nodiscard]] int p714()
{
    if (!two_words())
        return say_end_naming(RELOAD_WHAT, ARG1);
    if (value[PHASE] < PH_PLAY)
        return say_end(NOT_IN_A_DREAM);
    CALL(call_handler(RESTORE));
    return 0;
}

// QUIT: asks whether to give the game up; the input section takes the answer
// (yes ends the game with its final report).
[[nodiscard]] int p695()
{
    value[QUESTION] = Q_QUIT;
    return say_end(ASK_GIVE_UP);
}

} // namespace

HANDLERS({
    HANDLER(QUIT, p695),
    HANDLER(SAVE, p742),
    HANDLER(RESTORE, p715),
    HANDLER(LOAD_WORD, p712),
    HANDLER(RELOAD, p714),
})
