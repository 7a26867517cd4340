// The dispatch section: the command as read, rewritten, and handed to the
// place, the verb and the default reply in turn. Every turn that gets here
// ends here.
#include "parser.h"
#include "proc.h"
#include "procs.h"
#include "service.h"

namespace {

// Answers a parser verdict in the second word; the turn goes on.
void say_verdict(int verdict, int arg)
{
    if (verdict == AMBIGUOUS_WORD) {
        say(SAY_NAMING, AMBIGUOUS, arg);
    } else if (verdict == BAD_WORD) {
        flush_command();
        say(SAY_NAMING, UNKNOWN_THING, arg);
    } else {
        say(SAY_NAMING, MEANING_UNCLEAR, arg);
    }
}

// The hint about unknown words, given once in a game.
void badword_hint()
{
    if (bitest(STATUS, BADWORD_HINT)) {
        say(0, TRY_OTHER_WORDS, 0);
        bitmod(FLAG_CLEAR, STATUS, BADWORD_HINT);
    }
}

[[nodiscard]] int verdict_in(int x) { return any_of({x == BAD_WORD, x == AMBIGUOUS_WORD, x == AMBIGUOUS_TYPO}); }

} // namespace

// The dispatch of one command: bad syntax refused, the fixed rewrites and
// replies in their groups, the pronoun, then the place's handler and the
// verb's, and the default replies when nobody answered.
[[nodiscard]] int p7()
{
    // 1. Bad syntax: nothing of the line runs.
    if (value[STATUS] == BAD_SYNTAX) {
        flush_command();
        if (anyof(SWAP, -1))
            CALL(call_handler(SWAP));
        if (anyof(AGAIN, -1)) {
            return say_end(MAKES_NO_SENSE);
        }
        if (anyof(SAY, -1)) {
            say(0, SAID_ALOUD, 0);
            return end_turn();
        }
        return say_end(ONE_OR_TWO_WORDS);
    }

    // 2. The world dump is not offered.
    if (typed("dumpdata"))
        value[ARG2] = 0;

    // 3 to 5. SAVE and RESTORE go straight to their handlers.
    CALL(rows_1_to_3());
    if (any_of({value[ARG1] == SAVE, value[ARG1] == RESTORE})) {
        CALL(call_handler(value[ARG1]));
        return end_turn();
    }
    CALL(rows_4_to_6());

    // 6. The pronoun.
    if (value[IT] > 0) {
        value[IT_BEFORE] = value[IT];
        if (anyof(IT, -1))
            rewrite_word(IT, it_referent(value[IT]));
    }
    if (!test("doall")) {
        const int a2 = value[ARG2];
        if (all_of({value[STATUS] == 2, !verdict_in(a2), a2 != BAD_SYNTAX}))
            value[IT] = a2;
        else if (any_of({is_object(value[ARG1]), in_range(value[ARG1], THING, NAUGHT)})) // or a noun
            value[IT] = value[ARG1];
    }

    // 7.
    CALL(rows_8_to_42());

    // 8. Defaults for one-word commands, and ALL.
    if (value[STATUS] == 1) {
        if (anyof(TAKE, -1))
            default_to(DEFAULT_OBJECT, value[HERE], PORTABLE);
        if (anyof(DROP, -1))
            default_to(DEFAULT_OBJECT, CARRIED, -1);
    } else if (anyof(ALL, -1)) {
        CALL(p771());
        const int except_word = value[ARG3];
        if (in_range(except_word, BAD_SYNTAX, BAD_WORD)) {
            int text = MEANING_UNCLEAR;
            if (except_word == BAD_SYNTAX)
                text = CANNOT_BE_LEFT_OUT;
            else if (except_word == AMBIGUOUS_WORD)
                text = AMBIGUOUS;
            else if (except_word == BAD_WORD) {
                flush_command();
                text = UNKNOWN_THING;
            }
            return say_end_naming(text, ARG3);
        }
        if (anyof(DROP, DIR10, -1)) {
            CALL(p291());
            CALL(p234(num(0)));
            default_to(ALL_FIRST, CARRIED, -1);
        } else if (anyof(TAKE, -1)) {
            if (all_of({value[HERE] == CAIRN_PLACE, !isnear(HONEYCOMB, -1, 0)}))
                apport(HONEYCOMB, HERE);
            if (!bitest(STATUS, LIGHT)) {
                return say_end_keep(TOO_DARK_TO_GATHER, 1);
            }
            CALL(p291());
            default_to(ALL_FIRST, value[HERE], PORTABLE);
        }
    }
    if (all_of({anyof(TREASURES, -1), !anyof(SAY, HOLD, -1)})) {
        if (anyof(DROP, DIR10, -1)) {
            CALL(p291());
            CALL(p234(num(1)));
            default_to(ALL_FIRST, CARRIED, TREASURE);
        } else if (anyof(TAKE, -1)) {
            CALL(p291());
            default_to(ALL_FIRST, value[HERE], TREASURE);
        } else {
            return say_end(TREASURES_TAKE_OR_DROP);
        }
    }

    // 9 to 11.
    CALL(rows_43_44());
    if (!anyof(NOMESK, ITHRAVEL, PALDRUN, ZELTHAN, NETHRA, -1))
        value[SEQUENCE_STEP] = 0;
    if (value[SEQUENCE_STEP] >= 0)
        value[SEQUENCE_STEP] -= 1;
    if (value[TURNS] == 20)
        bitmod(FLAG_CLEAR, STATUS, BADWORD_HINT);

    // 12, 13. SAVE as either word; the empty command.
    if (anyof(SAVE, -1)) {
        CALL(call_handler(SAVE));
        return end_turn();
    }
    if (value[STATUS] == 0)
        return end_turn();

    // 14. The first word is not understood.
    const int a1 = value[ARG1];
    if (verdict_in(a1)) {
        if (a1 == BAD_WORD) {
            flush_command();
            int text = WORD_NOT_KNOWN;
            if (value[STATUS] == 2)
                text = irand(100) < 33 ? WORD_NOT_KNOWN : NOT_UNDERSTOOD;
            say(SAY_NAMING, text, ARG1);
        } else if (a1 == AMBIGUOUS_WORD) {
            say(SAY_NAMING, AMBIGUOUS, ARG1);
        } else {
            say(SAY_NAMING, MEANING_UNCLEAR, ARG1);
        }
        if (a1 != AMBIGUOUS_WORD)
            badword_hint();
        CALL(p771());
        return end_turn();
    }

    // 15, 16.
    // (NOUGHT..HUSH: the magic words and the never-typed words around them.)
    if (all_of({anyof(SAY, -1), !in_range(value[ARG2], NOUGHT, HUSH)}))
        CALL(call_handler(SAY));
    if (all_of({anyof(ALL, -1), !anyof(SAY, -1)}))
        CALL(p125());

    // 17. The second word is not understood (meta words read it literally).
    const int a2 = value[ARG2];
    if (all_of({in_range(a2, SCENERY_WORD, BAD_WORD), value[STATUS] == 2,
                !in_range(value[ARG1], FIRST_META, LAST_META)})) {
        if (a2 == SCENERY_WORD) {
            if (value[PHASE] > PH_OPENING) {
                return say_end_naming(JUST_SCENERY, ARG2);
            }
            say(SAY_NAMING, MEANING_UNCLEAR, ARG2);
        } else {
            say_verdict(a2, ARG2);
        }
        if (a2 != AMBIGUOUS_WORD)
            badword_hint();
        CALL(p771());
        return end_turn();
    }

    // 18. The settings a place or a verb may change for this command.
    let_ref(DROP_PLACE, value[HERE]);
    let_ref(THROW_PLACE, value[HERE]);
    let(DROP_TEXT, 0);
    let(THROW_TEXT, 0);
    let(LANDING_FORM, 0);
    let(CONTAINER, 0);
    let(QUIET_POUR, 0);

    // 19 to 22.
    CALL(rows_45_to_53());
    if (value[PHASE] == PH_START_AGAIN)
        CALL(p820());
    // The number words ONE..NINETEEN, with the unspelt word on either side.
    if (all_of({value[STATUS] == 2, in_range(value[ARG2], ONE - 1, NINETEEN + 1)}))
        CALL(p754());
    CALL(row_54());

    // 23. The place handler, unless SAY is followed by no magic word.
    if (!all_of({anyof(SAY, -1), value[STATUS] == 2, !in_range(value[ARG2], NOUGHT, HUSH)})) {
        let(MOVE_DIR, 0);
        if (value[HERE] == THRONE_ROOM)
            rewrite_value(BACK, DIR5);
        if (all_of({bitest(evar(HERE), CALM), !bitest(evar(HERE), NO_POINTER_CHECK),
                    have(POINTER, -1, 0), !anyof(LOOK, -1)})) {
            // DIR1..DIR8 and the never-typed words beside them.
            if (in_range(value[ARG1], NO_DIRECTION, ASIDE))
                let_ref(MOVE_DIR, value[ARG1]);
            else if (all_of({value[STATUS] == 2, in_range(value[ARG2], NO_DIRECTION, ASIDE)}))
                let_ref(MOVE_DIR, value[ARG2]);
            if (value[MOVE_DIR] > 0)
                CALL(p152(var(MOVE_DIR)));
        }
        if (in_range(value[HERE], WHINMOOR_1, HOLLOW_WAY))
            CALL(p476());
        CALL(row_55());
        CALL(call_handler(value[HERE]));
    }

    // 24 to 28.
    CALL(rows_56_57());
    if (value[PHASE] == PH_START_AGAIN)
        CALL(p820());
    if (is_place(value[ARG1])) {
        return say_end(value[ARG1] == value[HERE] ? ALREADY_THERE : NO_WAY_THERE);
    }
    if (all_of({value[PHASE] == PH_FINAL, value[STATUS] == 2})) {
        CALL(p805());
        if (anyof(FORK, WAND, -1))
            CALL(p729());
        if (anyof(WAND, HEATHER, BUSH, -1)) {
            return say_end(NOT_POSSIBLE_NOW);
        }
    }
    CALL(rows_58_to_69());

    // 29, 30. The handler of the first word.
    CALL(call_handler(value[ARG1]));
    CALL(p771());
    flush_command();

    // 31. An object word that nothing answered.
    if (is_object(value[ARG1])) {
        let(CONTAINER, 0);
        if (value[ARG1] == LIQUID120) {
            CALL(p321(num(0)));
            if (all_of({value[CONTAINER] == 0, bitest(evar(HERE), LIQUID_SOURCE)}))
                let(CONTAINER, 1);
        }
        const int liquid_here = all_of({anyof(LIQUID120, -1), value[CONTAINER] > 0});
        if (!any_of({liquid_here, isnear(value[ARG1], -1, 0)})) {
            if (bitest(value[ARG1], SEEN))
                return say_end_naming(NOT_HERE, ARG1);
            return say_end(NOTHING_OF_THE_KIND);
        }
    }

    // 32, 33.
    CALL(p39());
    return end_turn();
}

NO_HANDLERS
