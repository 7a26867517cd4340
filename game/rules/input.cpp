// Command input, and the answers to a pending question.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

// Command input: reads the next command (a turn) or the reply to the
// question that waits (no turn) and has answer_question answer it.
[[nodiscard]] int p6()
{
    CALL(p938());
    bitmod(FLAG_CLEAR, QUESTION, SCENERY);
    bitmod(FLAG_CLEAR, QUESTION, SCENERY_ALT);

    // The score command takes back the turn of the command after it.
    if (value[QUESTION] == Q_UNCOUNTED) {
        value[QUESTION] = Q_NONE;
        value[TURNS] -= 1;
    }

    if (value[QUESTION] == Q_NONE) {
        if (all_of({isnear(BEACON, -1, 0), value[BEACON_STAIR] == 1, value[DWARVISH] == 0})) {
            say(0, BLANK_LINE, 0);
            CALL(p147());
        }
        // No typing corrections until play proper.
        if (value[PHASE] <= PH_OPENING)
            value[STATUS] = EXACT_REPLY;
        CALL(get_command(0));
        if (bitest(QUESTION, NEW_LINE)) {
            let_ref(ACK_TEXT, OK_REPLY);
            let_ref(NO_EFFECT_TEXT, NOTHING_HAPPENS);
        }
        bitmod(FLAG_CLEAR, QUESTION, NEW_LINE);
        value[TURNS] += 1;
        return 0;
    }

    // A reply to a question costs no turn.
    CALL(get_command(0));
    bitmod(FLAG_CLEAR, QUESTION, NEW_LINE);
    return answer_question();
}

namespace {

// The reply fitted no class of its row: say so and ask again.
[[nodiscard]] int ask_again(int question_text)
{
    say(0, NOT_AN_ANSWER, 0);
    return say_end(question_text);
}

// The reply fitted no class of a row that does not ask again.
[[nodiscard]] int not_an_answer()
{
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

// The rows that offer a way on: yes moves there with its text.
[[nodiscard]] int answer_move(int place, int text)
{
    value[QUESTION] = Q_NONE;
    if (is_yes()) {
        CALL(moveto(place, -text));
        return 0;
    }
    if (is_no_strict())
        return say_end(VERY_WELL_THEN);
    return not_an_answer();
}

} // namespace

// Each row tests its classes in the order written: yes, no, third, other. A
// branch that calls a procedure which leaves the turn running lets the later
// tests of its row run; a reply no test consumes goes on to the dispatch.
[[nodiscard]] int answer_question()
{
    const int q = value[QUESTION];
    switch (q) {
    case Q_HINT_OFFER:
    case Q_HINT_CONFIRM:
        CALL(p404());
        return 0;

    case Q_RISKY_DROP:
        CALL(p223());
        return 0;

    case Q_AT_P283:
        CALL(p929());
        return 0;

    case Q_QUIT: {
        const int yes = any_of({is_yes(), anyof(QUIT, -1)});
        const int no = is_no_strict();
        const int third = is_third();
        if (yes)
            CALL(p322());
        if (no) {
            value[QUESTION] = Q_NONE;
            return say_end(OK_REPLY);
        }
        if (third) {
            value[QUESTION] = Q_NONE;
            return say_end(NEITHER_YES_NOR_NO);
        }
        if (!any_of({yes, no, third})) {
            say(0, NOT_AN_ANSWER, 0);
            return say_end(ASK_GIVE_UP);
        }
        return 0;
    }

    case Q_PAID_OFFER:
    case Q_PAID_CONFIRM:
        CALL(p687());
        return 0;

    case Q_RESCUE_START: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no(), third = is_third();
        if (yes) {
            value[PENALTY] += 10;
            CALL(moveto(START_PLACE, -value[TELEPORT_TEXT]));
        }
        if (no)
            return say_end(OK_REPLY);
        if (third)
            return say_end(NEITHER_YES_NOR_NO);
        if (!any_of({yes, no, third})) {
            value[QUESTION] = Q_RESCUE_START;
            return ask_again(ASK_BACK_TO_START);
        }
        return 0;
    }

    case Q_RESCUE_MAZE:
        CALL(p552());
        return 0;

    case Q_BARE_HANDS: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no();
        if (yes)
            return say_end(BARE_FISTS_ON_WYVERN);
        if (no) {
            say(SAY_KEEP_QUALIFIER, THINK_BETTER_OF_VERB, ATTACK);
            return say_end_naming(THINK_BETTER_OF_OBJECT, ARG2);
        }
        return not_an_answer();
    }

    case Q_SAVE:
    case Q_SAVED:
        CALL(p743());
        return 0;

    case Q_SAVE_NAME:
        if (value[STATUS] == 0) {
            value[QUESTION] = Q_NONE;
            return say_end(NEVER_MIND);
        }
        if (value[STATUS] == 1) {
            int unused = 0;
            special(SP_COPY_ARG1, &unused);
            CALL(p744());
        }
        // Two words: carried out as a command; the question stays.
        return 0;

    case Q_MEMSAVE:
    case Q_MEMRESTORE:
        CALL(p33());
        return 0;

    case Q_AT_P641:
        return answer_move(CLIFF_STEP_1, CLIFF_STEPS_DOWN);

    case Q_MORE: {
        const int yes = any_of({is_yes(), is_third()}), no = is_no();
        if (yes)
            CALL(p510(var(PAGE_TEXT), var(PAGE_LAST)));
        if (no) {
            value[QUESTION] = Q_NONE;
            if (bitest(evar(HERE), VISITED))
                say(0, OK_REPLY, 0);
            return end_turn();
        }
        if (!any_of({yes, no}))
            return ask_again(ASK_MORE);
        return 0;
    }

    case Q_OPENING: {
        value[PHASE] = PH_PLAY;
        bitmod(FLAG_SET, STATUS, MOVED);
        if (is_third()) {
            value[STATUS] = 0;
            say(SAY_KEEP_QUALIFIER, NO_ANSWER_TAKEN, 1);
            say(0, BLANK_LINE, 0);
        }
        const int yes = is_yes(), no = is_no();
        if (yes) {
            value[QUESTION] = Q_NONE;
            CALL(p221());
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            if (bitest(QUESTION, FROM_PROLOGUE))
                say(0, GOOD_LUCK, 0);
            bitmod(FLAG_CLEAR, QUESTION, NEW_LINE);
            return end_turn();
        }
        if (!any_of({yes, no}))
            return ask_again(ASK_HOW_TO_PLAY);
        return 0;
    }

    case Q_AT_P481: {
        value[QUESTION] = Q_NONE;
        if (is_yes_only())
            return say_end(CARRYING_TOO_MUCH);
        if (is_no_strict())
            return say_end(STAY_PUT);
        return not_an_answer();
    }

    case Q_REST: {
        const int yes = is_yes_only(), no = is_no();
        if (yes) {
            bitmod(FLAG_SET, EVENT_FLAGS, 10);
            apport(HERMIT, HERE);
            bitmod(FLAG_SET, HERMIT, SEEN);
            value[QUESTION] = Q_NONE;
            return say_end_keep(REST_HERMIT_COMES, irand(100) < 20 ? 1 : 0);
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            return say_end(REST_ENDS);
        }
        say(0, NOT_AN_ANSWER, 0);
        return say_end_as(SAY_END_TURN, ASK_REST_LONGER, 1);
    }

    case Q_VERB862: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no(), third = is_third();
        if (yes) {
            bitmod(FLAG_SET, PROGRESS_FLAGS, 5);
            return say_end(SOMETHING_SHIFTS);
        }
        if (no)
            return say_end(JUST_AS_WELL);
        if (third)
            return not_an_answer();
        value[QUESTION] = Q_VERB862;
        return ask_again(ASK_QUITE_SURE);
    }

    case Q_OBJ115: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no(), third = is_third();
        if (yes) {
            bitmod(FLAG_SET, GAPING_MUSSEL, PROTECTED);
            value[PENALTY] += 10;
            return say_end(PRICE_PAID);
        }
        if (no)
            return say_end(AS_YOU_WISH);
        if (third)
            return say_end(NEITHER_YES_NOR_NO);
        value[QUESTION] = Q_OBJ115;
        return ask_again(ASK_PAY_PRICE);
    }

    case Q_RESURRECT:
        CALL(p718());
        return 0;

    case Q_ATTACK_21:
        CALL(p226());
        return 0;

    case Q_ATTACK_BAND:
        CALL(p247());
        return 0;

    case Q_ATTACK_25:
        CALL(p632());
        return 0;

    case Q_AT_P477: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no();
        if (yes)
            CALL(p763());
        if (no)
            return say_end(STAY_PUT);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_VERB865: {
        const int yes = is_yes(), no = is_no();
        if (yes) {
            value[QUESTION] = Q_NONE;
            value[PENALTY] += 10;
            for (int place = HONEYCOMB_CELL_2; place <= HONEYCOMB_CELL_27; ++place)
                value[place] = 1;
            return say_end(CELLS_MARKED);
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            return say_end(FIND_YOUR_OWN_WAY);
        }
        return ask_again(ASK_MARK_CELLS);
    }

    case Q_AT_P444:
    case Q_AT_P444_FATAL: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no();
        if (yes) {
            if (q == Q_AT_P444_FATAL) {
                say(0, PRESS_ON_AND_FALL, 0);
                CALL(moveto(BELLWEED_SHAFT, FORCED_MOVE_CONTINUE));
                CALL(p154());
            } else if (value[POINTER] == 8) {
                return say_end_keep(SOMETHING_STOPS_YOU, DIR1);
            } else {
                bitmod(FLAG_CLEAR, evar(HERE), HINTABLE);
                CALL(moveto(THRONE_ROOM, -PRESS_ON_TO_THRONE));
            }
        }
        if (no)
            return say_end(STAY_WHERE_YOU_ARE);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_HELP:
    case Q_HELP_MORE:
    case Q_HELP_LAST:
        if (is_no()) {
            value[QUESTION] = Q_NONE;
            return say_end(AS_YOU_WISH);
        }
        if (q == Q_HELP) {
            value[QUESTION] = Q_HELP_WORDS;
            say(0, HELP_HINTS, 0);
            return say_end(ASK_MORE);
        }
        if (q == Q_HELP_MORE) {
            say(0, USEFUL_WORDS, 0);
            value[QUESTION] = Q_HELP_LAST;
            return say_end(ASK_MORE);
        }
        say(0, HELP_ENDS, 0);
        value[QUESTION] = Q_NONE;
        return end_turn();

    case Q_HELP_WORDS:
        CALL(p776());
        return 0;

    case Q_WON:
    case Q_WON2:
        if (!is_yes())
            say(SAY_KEEP_QUALIFIER, TELL_ANYWAY, Q_WON2 - q);
        if (q == Q_WON) {
            value[QUESTION] = Q_WON2;
            say(0, RESCUED_TO_WAYMEET, 0);
            return say_end(ASK_GO_ON);
        }
        if (value[SCORE] == 770) {
            say(0, ENDING_ALL_TREASURES, 0);
        } else if (value[SCORE] > 770) {
            if (value[SCORE] == value[RESULT])
                set(TO_TEXT, WARDEN_VERDICT, FROM_CONSTANT, 1);
            say(0, WARDEN_VERDICT, 0);
        } else {
            say(0, ENDING_SOME_TREASURES, 0);
        }
        CALL(p322());
        return 0;

    case Q_VERB711:
        if (!is_yes())
            say(0, TOO_LATE, 0);
        say(0, FLOOD_DROWNS, 0);
        say(0, BLANK_LINE, 0);
        CALL(finita());
        return 0;

    case Q_RESTORE_FAILED: {
        // Only YES deletes: a game of another version is whole, and an
        // empty reply keeps it as NO does.
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), keep = any_of({value[STATUS] == 0, is_no_strict()});
        if (yes) {
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            special(SP_DELETE, &value[RESULT]);
            return say_end(OK_REPLY);
        }
        if (keep)
            return say_end(OK_REPLY);
        return not_an_answer();
    }

    case Q_RESTORE_EARLY:
        CALL(p250());
        return 0;

    case Q_RESTORED:
        CALL(p717());
        return 0;

    case Q_SAVED_GAMES:
        value[QUESTION] = Q_NONE;
        if (value[STATUS] == 0) {
            if (value[PHASE] == PH_START) {
                CALL(p765());
                return 0;
            }
            return say_end(NEVER_MIND);
        }
        {
            // The reply, read literally, names the saved game.
            int unused = 0;
            special(SP_COPY_ARG1, &unused);
            CALL(call_handler(RESTORE));
        }
        return 0;

    case Q_OVERWRITE: {
        const int yes = is_yes(), no = is_no_strict();
        if (yes) {
            // Written over in one step: a save that fails leaves the old one.
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            CALL(save_over());
        }
        value[QUESTION] = Q_NONE;
        if (no)
            return say_end(AS_YOU_WISH);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_AT_P574:
        return answer_move(BEACON_STAIR, CLIMB_TO_BEACON);

    case Q_TELEPORT: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            bitmod(FLAG_SET, EVENT_FLAGS, 12);
            CALL(call_handler(FLY));
        }
        if (no)
            return say_end(VERY_WELL_THEN);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_AT_P465: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            say(0, STEP_INTO_NOTHING, 0);
            CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
            CALL(p154());
        }
        if (no)
            return say_end(STEP_BACK_FROM_EDGE);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_UNDO_CONFIRM: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            say(0, VERY_WELL, 0);
            bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            if (anyof(ON, -1))
                return end_turn();
            CALL(call_handler(UNDO));
        }
        if (no)
            return say_end(NOTHING_UNDONE);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_VERB796: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            apport(DRINKING_HORN, LIMBO);
            bitmod(FLAG_SET, evar(HERE), SPILL_MARK);
            return say_end(POUR_IT_AWAY);
        }
        if (no)
            return say_end(VERY_WELL_THEN);
        return not_an_answer();
    }

    default:
        // No row: the reply goes on to the dispatch.
        return 0;
    }
}

NO_HANDLERS
