// Command input, and the answers to a pending question.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

int p6()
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
        if (all_of({isnear(19, -1, 0), value[575] == 1, value[DWARVISH] == 0})) {
            say(0, 1266, 0);
            CALL(p147());
        }
        // No typing corrections until play proper.
        if (value[PHASE] <= PH_OPENING)
            value[STATUS] = EXACT_REPLY;
        CALL(get_command(0));
        if (bitest(QUESTION, NEW_LINE)) {
            let_ref(ACK_TEXT, 1267);
            let_ref(NO_EFFECT_TEXT, 1329);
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
    say(0, 1268, 0);
    return say_end(question_text);
}

// The reply fitted no class of a row that does not ask again.
[[nodiscard]] int not_an_answer()
{
    return say_end_keep(1723, 0);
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
        return say_end(1554);
    return not_an_answer();
}

} // namespace

// Each row tests its classes in the order written: yes, no, third, other. A
// branch that calls a procedure which leaves the turn running lets the later
// tests of its row run; a reply no test consumes goes on to the dispatch.
int answer_question()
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
            return say_end(1267);
        }
        if (third) {
            value[QUESTION] = Q_NONE;
            return say_end(2339);
        }
        if (!any_of({yes, no, third})) {
            say(0, 1268, 0);
            return say_end(1432);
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
            return say_end(1267);
        if (third)
            return say_end(2339);
        if (!any_of({yes, no, third})) {
            value[QUESTION] = Q_RESCUE_START;
            return ask_again(1931);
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
            return say_end(1797);
        if (no) {
            say(SAY_KEEP_QUALIFIER, 1693, ATTACK);
            return say_end_naming(1694, ARG2);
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
            return say_end(1269);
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
        return answer_move(642, 2426);

    case Q_MORE: {
        const int yes = any_of({is_yes(), is_third()}), no = is_no();
        if (yes)
            CALL(p510(var(PAGE_TEXT), var(PAGE_LAST)));
        if (no) {
            value[QUESTION] = Q_NONE;
            if (bitest(evar(HERE), VISITED))
                say(0, 1267, 0);
            return end_turn();
        }
        if (!any_of({yes, no}))
            return ask_again(1431);
        return 0;
    }

    case Q_OPENING: {
        value[PHASE] = PH_PLAY;
        bitmod(FLAG_SET, STATUS, MOVED);
        if (is_third()) {
            value[STATUS] = 0;
            say(SAY_KEEP_QUALIFIER, 1723, 1);
            say(0, 1266, 0);
        }
        const int yes = is_yes(), no = is_no();
        if (yes) {
            value[QUESTION] = Q_NONE;
            CALL(p221());
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            if (bitest(QUESTION, FROM_PROLOGUE))
                say(0, 1873, 0);
            bitmod(FLAG_CLEAR, QUESTION, NEW_LINE);
            return end_turn();
        }
        if (!any_of({yes, no}))
            return ask_again(1273);
        return 0;
    }

    case Q_AT_P481: {
        value[QUESTION] = Q_NONE;
        if (is_yes_only())
            return say_end(2633);
        if (is_no_strict())
            return say_end(1724);
        return not_an_answer();
    }

    case Q_REST: {
        const int yes = is_yes_only(), no = is_no();
        if (yes) {
            bitmod(FLAG_SET, EVENT_FLAGS, 10);
            apport(85, HERE);
            bitmod(FLAG_SET, 85, SEEN);
            value[QUESTION] = Q_NONE;
            return say_end_keep(1750, irand(100) < 20 ? 1 : 0);
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            return say_end(1751);
        }
        say(0, 1268, 0);
        return say_end_as(SAY_END_TURN, 1749, 1);
    }

    case Q_VERB862: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no(), third = is_third();
        if (yes) {
            bitmod(FLAG_SET, PROGRESS_FLAGS, 5);
            return say_end(2173);
        }
        if (no)
            return say_end(2175);
        if (third)
            return not_an_answer();
        value[QUESTION] = Q_VERB862;
        return ask_again(2172);
    }

    case Q_OBJ115: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes(), no = is_no(), third = is_third();
        if (yes) {
            bitmod(FLAG_SET, 115, PROTECTED);
            value[PENALTY] += 10;
            return say_end(1861);
        }
        if (no)
            return say_end(1871);
        if (third)
            return say_end(2339);
        value[QUESTION] = Q_OBJ115;
        return ask_again(1860);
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
            return say_end(1724);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_VERB865: {
        const int yes = is_yes(), no = is_no();
        if (yes) {
            value[QUESTION] = Q_NONE;
            value[PENALTY] += 10;
            for (int place = 227; place <= 252; ++place)
                value[place] = 1;
            return say_end(2197);
        }
        if (no) {
            value[QUESTION] = Q_NONE;
            return say_end(2200);
        }
        return ask_again(2196);
    }

    case Q_AT_P444:
    case Q_AT_P444_FATAL: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no();
        if (yes) {
            if (q == Q_AT_P444_FATAL) {
                say(0, 2213, 0);
                CALL(moveto(443, FORCED_MOVE_CONTINUE));
                CALL(p154());
            } else if (value[POINTER] == 8) {
                return say_end_keep(2294, DIR1);
            } else {
                bitmod(FLAG_CLEAR, evar(HERE), HINTABLE);
                CALL(moveto(445, -2210));
            }
        }
        if (no)
            return say_end(2578);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_HELP:
    case Q_HELP_MORE:
    case Q_HELP_LAST:
        if (is_no()) {
            value[QUESTION] = Q_NONE;
            return say_end(1871);
        }
        if (q == Q_HELP) {
            value[QUESTION] = Q_HELP_WORDS;
            say(0, 1943, 0);
            return say_end(1431);
        }
        if (q == Q_HELP_MORE) {
            say(0, 1964, 0);
            value[QUESTION] = Q_HELP_LAST;
            return say_end(1431);
        }
        say(0, 1965, 0);
        value[QUESTION] = Q_NONE;
        return end_turn();

    case Q_HELP_WORDS:
        CALL(p776());
        return 0;

    case Q_WON:
    case Q_WON2:
        if (!is_yes())
            say(SAY_KEEP_QUALIFIER, 1864, Q_WON2 - q);
        if (q == Q_WON) {
            value[QUESTION] = Q_WON2;
            say(0, 1865, 0);
            return say_end(1863);
        }
        if (value[SCORE] == 770) {
            say(0, 1867, 0);
        } else if (value[SCORE] > 770) {
            if (value[SCORE] == value[RESULT])
                set(TO_TEXT, 3400, FROM_CONSTANT, 1);
            say(0, 3400, 0);
        } else {
            say(0, 1866, 0);
        }
        CALL(p322());
        return 0;

    case Q_VERB711:
        if (!is_yes())
            say(0, 1652, 0);
        say(0, 1653, 0);
        say(0, 1266, 0);
        CALL(finita());
        return 0;

    case Q_RESTORE_FAILED: {
        value[QUESTION] = Q_NONE;
        if (is_yes()) {
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            special(SP_DELETE, &value[RESULT]);
            return say_end(1267);
        }
        if (is_no_strict())
            return say_end(1267);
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
            return say_end(1269);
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
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            special(SP_DELETE, &value[RESULT]);
            CALL(p744());
        }
        value[QUESTION] = Q_NONE;
        if (no)
            return say_end(1871);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_AT_P574:
        return answer_move(575, 2489);

    case Q_TELEPORT: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            bitmod(FLAG_SET, EVENT_FLAGS, 12);
            CALL(call_handler(806));
        }
        if (no)
            return say_end(1554);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_AT_P465: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            say(0, 1718, 0);
            CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
            CALL(p154());
        }
        if (no)
            return say_end(3338);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_UNDO_CONFIRM: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            say(0, 3419, 0);
            bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
            input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
            if (anyof(777, -1))
                return end_turn();
            CALL(call_handler(UNDO));
        }
        if (no)
            return say_end(2319);
        if (!any_of({yes, no}))
            return not_an_answer();
        return 0;
    }

    case Q_VERB796: {
        value[QUESTION] = Q_NONE;
        const int yes = is_yes_only(), no = is_no_strict();
        if (yes) {
            apport(84, LIMBO);
            bitmod(FLAG_SET, evar(HERE), SPILL_MARK);
            return say_end(3462);
        }
        if (no)
            return say_end(1554);
        return not_an_answer();
    }

    default:
        // No row: the reply goes on to the dispatch.
        return 0;
    }
}

NO_HANDLERS
