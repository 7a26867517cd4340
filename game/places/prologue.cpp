// The prologue's dream: a dark hall without exits. A first game begins here
// and the player wakes onto the moor; near the end of a game the player comes
// back and must speak the seventeen magic words in their order.
#include "places/frame.h"
#include "service.h"

namespace {

// Waking from the first dream: later games in this game directory begin on
// the moor, and the player is asked whether to hear how the game is played.
[[nodiscard]] int wake()
{
    let(REGION_TURNS, 0);
    zap_text(); // whatever the dream said this turn gives way to the waking
    say(0, WAKING_UP, 0);
    let(RESULT, 1);
    special(SP_PDATA_SET, &value[RESULT]); // persistent byte 1: the prologue is done
    set(TO_TEXT, ALREADY_AWAKE, FROM_CONSTANT, 1);
    CALL(move_on(START_PLACE));
    bitmod(FLAG_CLEAR, evar(HERE), VISITED);
    bitmod(FLAG_SET, STATUS, MOVED);
    CALL(p188(num(1)));
    bitmod(FLAG_SET, evar(QUESTION), FROM_PROLOGUE);
    say(0, AWAKE_ON_MOOR, 0);
    let(QUESTION, Q_OPENING);
    return say_end(ASK_HOW_TO_PLAY);
}

// An interjection of the sequence: its word, accepted once at its step; the
// next command that reaches it takes back the mark of the last command.
[[nodiscard]] int interjection(int word, int step, int just_said, int said_before, int reply_text)
{
    if (all_of({anyof(word, -1), value[PROLOGUE_STEP] == step, !bitest(evar(PROLOGUE_STEP), just_said)})) {
        if (bitest(evar(PROLOGUE_STEP), said_before))
            return say_end(OK_REPLY);
        bitmod(FLAG_SET, evar(PROLOGUE_STEP), just_said);
        bitmod(FLAG_SET, evar(PROLOGUE_STEP), said_before);
        return say_end(reply_text);
    }
    bitmod(FLAG_CLEAR, evar(PROLOGUE_STEP), just_said);
    return 0;
}

// The order of the magic words: only the first word counts, as a number.
[[nodiscard]] int next_word()
{
    const int step = value[PROLOGUE_STEP];
    const int spoken = value[ARG1];
    if (spoken - VOROLIN == step) {
        if (spoken == YSSENDAR) {
            CALL(p528());
            return 0;
        }
        say(0, OK_REPLY, 0);
        value[PROLOGUE_STEP] += 1;
        return end_turn();
    }
    if (spoken - HASKADUN == step) {
        say(0, ONE_WORD_TOO_FAR, 0);
    } else if (step > 2) {
        // The chance draws whether or not the clue has been given before.
        if (any_of({chance(20), !bitest(evar(PROGRESS_FLAGS), ORDER_CLUE_GIVEN)})) {
            say(0, ORDER_CLUE, 0);
            bitmod(FLAG_SET, evar(PROGRESS_FLAGS), ORDER_CLUE_GIVEN);
        } else {
            say(0, SEQUENCE_LOST, 0);
        }
    } else {
        say(0, NOTHING_HAPPENS, 0);
    }
    let(PROLOGUE_STEP, 0);
    return end_turn();
}

// The prologue place. No look block and no landing.
[[nodiscard]] int p628()
{
    // Travel: every way leads back into the dream.
    if (gate())
        CALL(exit_to(PROLOGUE_PLACE, {DIR1, DIR2, DIR3, DIR4, DIR5, DIR6, DIR7, DIR8, DIR9, DIR10}));

    // Act.
    if (all_of({any_of({one_word(), anyof(GO, TAKE, -1)}), anyof(OUT, -1)}))
        return say_end(NO_WAY_OUT_OF_DREAM);
    if (anyof(WALLS, -1))
        return say_end(DREAM_WALLS);

    // The opening: only waking leads out; a magic word goes on to its own
    // handler.
    if (value[PHASE] == PH_OPENING) {
        if (anyof(HINT, -1))
            return say_end(HINT_WAKE_FROM_DREAM);
        if (anyof(HISTORY, BOOKMARK, RECALL, RESTORE, INFO, INSTRUCTIONS, -1))
            return say_end(NOT_IN_A_DREAM);
        if (anyof(WAKE, -1))
            return wake();
        if (anyof(DREAM, -1))
            return say_end(DREAM_REPLY);
        if (anyof(LOAD_WORD, -1))
            return say_end(DREAM_NO_LOAD);
        return 0;
    }

    // The sequence of the magic words, in every other phase.
    if (anyof(WAKE, -1))
        return say_end(ALREADY_AWAKE);
    const int in_sequence = any_of({in_range(value[ARG1], VOROLIN, YSSENDAR),
                                    in_range(value[ARG2], VOROLIN, YSSENDAR),
                                    anyof(REFLECT, ULBARS_SQUEEZE, -1)});
    if (!in_sequence) {
        scenery({DARK});
        return 0;
    }
    // SAY and a word is that word alone.
    if (anyof(SAY, -1)) {
        let_var(ARG1, ARG2);
        make_one_word();
    }
    CALL(interjection(REFLECT, 5, REFLECT_JUST_SAID, REFLECT_SAID, FIRST_ECHO));
    CALL(interjection(ULBARS_SQUEEZE, 6, SQUEEZE_JUST_SAID, SQUEEZE_SAID, SECOND_ECHO));
    CALL(next_word());
    return 0;
}

} // namespace

HANDLERS({
    HANDLER(PROLOGUE_PLACE, p628),
})
