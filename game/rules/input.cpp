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
        if (all_of({isnear(BEACON, -1, 0), value[BEACON_STAIR] == BEACON_STAIR_LIT, value[DWARVISH] == 0})) {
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

// The reply fitted no class of a row that does not ask again.
[[nodiscard]] int not_an_answer()
{
    return say_end_keep(NO_ANSWER_TAKEN, 0);
}

[[nodiscard]] int clear_question()
{
    value[QUESTION] = Q_NONE;
    return 0;
}

// The classes of a reply beyond proc.h's: yes or the quitting word; yes or
// the third answer; an empty reply or a strict no.
[[nodiscard]] int yes_or_quit() { return any_of({is_yes(), anyof(QUIT, -1)}); }
[[nodiscard]] int yes_or_third() { return any_of({is_yes(), is_third()}); }
[[nodiscard]] int empty_or_no() { return any_of({value[STATUS] == 0, is_no_strict()}); }

// What one class of reply gets: act is called first (it may end the turn),
// then text is said and the turn ends. Either may be absent.
struct Answer {
    int text = 0;
    Proc act = nullptr;
};

// What a reply of no class gets: not taken as an answer, or the question
// asked again (its text with its qualifier, after "not an answer").
enum class Otherwise { NOT_TAKEN, ASK_AGAIN };

using Class = int (*)();

// One question: either a procedure that answers it whole, or its classes of
// reply and what each gets. The runner reads every class first, then gives
// the answers in the order yes, no, third: an answer that leaves the turn
// running lets the next class that holds answer too, and a reply of no class
// gets `otherwise`. A row that clears the question does so before reading
// the reply, and asking again sets it anew.
struct QuestionRow {
    int question;
    Proc answer = nullptr;
    bool clears = false;
    Class yes = nullptr;
    Answer on_yes{};
    Class no = nullptr;
    Answer on_no{};
    Class third = nullptr;
    Answer on_third{};
    Otherwise otherwise = Otherwise::NOT_TAKEN;
    int ask_text = 0;
    int ask_qualifier = 0;
};

// The name the player gives a game to save: none, one word (the save), or a
// command of two words, carried out while the question stays.
[[nodiscard]] int answer_save_name()
{
    if (value[STATUS] == 0) {
        value[QUESTION] = Q_NONE;
        return say_end(NEVER_MIND);
    }
    if (value[STATUS] == 1) {
        int unused = 0;
        special(SP_COPY_ARG1, &unused);
        CALL(p744());
    }
    return 0;
}

// How to play? Play begins whatever the answer; a third answer is noted and
// then read as an empty reply, a yes.
[[nodiscard]] int answer_opening()
{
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
    if (!any_of({yes, no})) {
        say(0, NOT_AN_ANSWER, 0);
        return say_end(ASK_HOW_TO_PLAY);
    }
    return 0;
}

// The pages of help: no ends them; anything else shows the next page.
[[nodiscard]] int answer_help()
{
    const int q = value[QUESTION];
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
}

// The won game's two questions: the rescue, then the verdict and the end.
[[nodiscard]] int answer_won()
{
    const int q = value[QUESTION];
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
}

// The flood: whatever the answer, too late.
[[nodiscard]] int answer_flood()
{
    if (!is_yes())
        say(0, TOO_LATE, 0);
    say(0, FLOOD_DROWNS, 0);
    say(0, BLANK_LINE, 0);
    CALL(finita());
    return 0;
}

// The saved games listed: none named begins play (or never minds); a name,
// read literally, restores that game.
[[nodiscard]] int answer_saved_games()
{
    value[QUESTION] = Q_NONE;
    if (value[STATUS] == 0) {
        if (value[PHASE] == PH_START) {
            CALL(p765());
            return 0;
        }
        return say_end(NEVER_MIND);
    }
    int unused = 0;
    special(SP_COPY_ARG1, &unused);
    CALL(call_handler(RESTORE));
    return 0;
}

// Overwrite the saved game of that name? Yes saves over it; the question is
// cleared after the save, whatever the answer.
[[nodiscard]] int answer_overwrite()
{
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

// The answers of yes that do more than say a text.
[[nodiscard]] int rescue_to_start()
{
    value[PENALTY] += 10;
    return moveto(START_PLACE, -value[TELEPORT_TEXT]);
}

[[nodiscard]] int think_better_of_attack()
{
    say(SAY_KEEP_QUALIFIER, THINK_BETTER_OF_VERB, ATTACK);
    return say_end_naming(THINK_BETTER_OF_OBJECT, ARG2);
}

[[nodiscard]] int down_the_cliff_steps() { return moveto(CLIFF_STEP_1, -CLIFF_STEPS_DOWN); }
[[nodiscard]] int up_to_the_beacon() { return moveto(BEACON_STAIR, -CLIMB_TO_BEACON); }

[[nodiscard]] int next_page() { return p510(var(PAGE_TEXT), var(PAGE_LAST)); }

[[nodiscard]] int no_more_pages()
{
    value[QUESTION] = Q_NONE;
    if (bitest(evar(HERE), VISITED))
        say(0, OK_REPLY, 0);
    return end_turn();
}

[[nodiscard]] int rest_with_the_hermit()
{
    bitmod(FLAG_SET, EVENT_FLAGS, 10);
    apport(HERMIT, HERE);
    bitmod(FLAG_SET, HERMIT, SEEN);
    value[QUESTION] = Q_NONE;
    return say_end_keep(REST_HERMIT_COMES, irand(100) < 20 ? 1 : 0);
}

[[nodiscard]] int shift_something()
{
    bitmod(FLAG_SET, PROGRESS_FLAGS, 5);
    return say_end(SOMETHING_SHIFTS);
}

[[nodiscard]] int pay_the_price()
{
    bitmod(FLAG_SET, GAPING_MUSSEL, PROTECTED);
    value[PENALTY] += 10;
    return say_end(PRICE_PAID);
}

[[nodiscard]] int mark_the_cells()
{
    value[QUESTION] = Q_NONE;
    value[PENALTY] += 10;
    for (int place = HONEYCOMB_CELL_2; place <= HONEYCOMB_CELL_27; ++place)
        value[place] = HONEYCOMB_CELL_MARKED;
    return say_end(CELLS_MARKED);
}

[[nodiscard]] int press_on_to_the_throne()
{
    if (value[POINTER] == POINTER_NORTHWEST)
        return say_end_keep(SOMETHING_STOPS_YOU, DIR1);
    bitmod(FLAG_CLEAR, evar(HERE), HINTABLE);
    return moveto(THRONE_ROOM, -PRESS_ON_TO_THRONE);
}

[[nodiscard]] int press_on_and_fall()
{
    say(0, PRESS_ON_AND_FALL, 0);
    CALL(moveto(BELLWEED_SHAFT, FORCED_MOVE_CONTINUE));
    CALL(p154());
    return 0;
}

[[nodiscard]] int delete_the_failed_save()
{
    input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
    special(SP_DELETE, &value[RESULT]);
    return say_end(OK_REPLY);
}

[[nodiscard]] int fly_the_skystone()
{
    bitmod(FLAG_SET, EVENT_FLAGS, 12);
    return call_handler(FLY);
}

[[nodiscard]] int step_into_nothing()
{
    say(0, STEP_INTO_NOTHING, 0);
    CALL(moveto(LIMBO, FORCED_MOVE_CONTINUE));
    CALL(p154());
    return 0;
}

[[nodiscard]] int confirm_undo()
{
    say(0, VERY_WELL, 0);
    bitmod(FLAG_SET, UNDO_STATUS, UNDO_CONFIRMED);
    input_store(INPUT_RESTORE, &value[QUESTION_TEXT]);
    if (anyof(ON, -1))
        return end_turn();
    return call_handler(UNDO);
}

[[nodiscard]] int pour_the_horn_away()
{
    apport(DRINKING_HORN, LIMBO);
    bitmod(FLAG_SET, evar(HERE), SPILL_MARK);
    return say_end(POUR_IT_AWAY);
}

constexpr Answer SAID(int text) { return {text, nullptr}; }
constexpr Answer DONE_BY(Proc act) { return {0, act}; }
constexpr Answer CLEARED_SAYING(int text) { return {text, clear_question}; }

// The questions, by their number. A question with no row leaves the reply
// to the dispatch.
constexpr QuestionRow QUESTIONS[] = {
    {.question = Q_HINT_OFFER, .answer = p404},
    {.question = Q_HINT_CONFIRM, .answer = p404},
    {.question = Q_RISKY_DROP, .answer = p223},
    {.question = Q_AT_P283, .answer = p929},
    {.question = Q_QUIT,
     .yes = yes_or_quit, .on_yes = DONE_BY(p322),
     .no = is_no_strict, .on_no = CLEARED_SAYING(OK_REPLY),
     .third = is_third, .on_third = CLEARED_SAYING(NEITHER_YES_NOR_NO),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_GIVE_UP},
    {.question = Q_PAID_OFFER, .answer = p687},
    {.question = Q_PAID_CONFIRM, .answer = p687},
    {.question = Q_RESCUE_START, .clears = true,
     .yes = is_yes, .on_yes = DONE_BY(rescue_to_start),
     .no = is_no, .on_no = SAID(OK_REPLY),
     .third = is_third, .on_third = SAID(NEITHER_YES_NOR_NO),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_BACK_TO_START},
    {.question = Q_RESCUE_MAZE, .answer = p552},
    {.question = Q_BARE_HANDS, .clears = true,
     .yes = is_yes, .on_yes = SAID(BARE_FISTS_ON_WYVERN),
     .no = is_no, .on_no = DONE_BY(think_better_of_attack)},
    {.question = Q_SAVE, .answer = p743},
    {.question = Q_SAVED, .answer = p743},
    {.question = Q_SAVE_NAME, .answer = answer_save_name},
    {.question = Q_MEMSAVE, .answer = p33},
    {.question = Q_MEMRESTORE, .answer = p33},
    {.question = Q_AT_P641, .clears = true,
     .yes = is_yes, .on_yes = DONE_BY(down_the_cliff_steps),
     .no = is_no_strict, .on_no = SAID(VERY_WELL_THEN)},
    {.question = Q_MORE,
     .yes = yes_or_third, .on_yes = DONE_BY(next_page),
     .no = is_no, .on_no = DONE_BY(no_more_pages),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_MORE},
    {.question = Q_OPENING, .answer = answer_opening},
    {.question = Q_AT_P481, .clears = true,
     .yes = is_yes_only, .on_yes = SAID(CARRYING_TOO_MUCH),
     .no = is_no_strict, .on_no = SAID(STAY_PUT)},
    {.question = Q_REST,
     .yes = is_yes_only, .on_yes = DONE_BY(rest_with_the_hermit),
     .no = is_no, .on_no = CLEARED_SAYING(REST_ENDS),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_REST_LONGER, .ask_qualifier = 1},
    {.question = Q_VERB862, .clears = true,
     .yes = is_yes, .on_yes = DONE_BY(shift_something),
     .no = is_no, .on_no = SAID(JUST_AS_WELL),
     .third = is_third, .on_third = DONE_BY(not_an_answer),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_QUITE_SURE},
    {.question = Q_OBJ115, .clears = true,
     .yes = is_yes, .on_yes = DONE_BY(pay_the_price),
     .no = is_no, .on_no = SAID(AS_YOU_WISH),
     .third = is_third, .on_third = SAID(NEITHER_YES_NOR_NO),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_PAY_PRICE},
    {.question = Q_RESURRECT, .answer = p718},
    {.question = Q_ATTACK_21, .answer = p226},
    {.question = Q_ATTACK_BAND, .answer = p247},
    {.question = Q_ATTACK_25, .answer = p632},
    {.question = Q_AT_P477, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(p763),
     .no = is_no, .on_no = SAID(STAY_PUT)},
    {.question = Q_VERB865,
     .yes = is_yes, .on_yes = DONE_BY(mark_the_cells),
     .no = is_no, .on_no = CLEARED_SAYING(FIND_YOUR_OWN_WAY),
     .otherwise = Otherwise::ASK_AGAIN, .ask_text = ASK_MARK_CELLS},
    {.question = Q_AT_P444, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(press_on_to_the_throne),
     .no = is_no, .on_no = SAID(STAY_WHERE_YOU_ARE)},
    {.question = Q_AT_P444_FATAL, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(press_on_and_fall),
     .no = is_no, .on_no = SAID(STAY_WHERE_YOU_ARE)},
    {.question = Q_HELP, .answer = answer_help},
    {.question = Q_HELP_MORE, .answer = answer_help},
    {.question = Q_HELP_LAST, .answer = answer_help},
    {.question = Q_HELP_WORDS, .answer = p776},
    {.question = Q_WON, .answer = answer_won},
    {.question = Q_WON2, .answer = answer_won},
    {.question = Q_VERB711, .answer = answer_flood},
    // Only YES deletes: a game of another version is whole, and an empty
    // reply keeps it as NO does.
    {.question = Q_RESTORE_FAILED, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(delete_the_failed_save),
     .no = empty_or_no, .on_no = SAID(OK_REPLY)},
    {.question = Q_RESTORE_EARLY, .answer = p250},
    {.question = Q_RESTORED, .answer = p717},
    {.question = Q_SAVED_GAMES, .answer = answer_saved_games},
    {.question = Q_OVERWRITE, .answer = answer_overwrite},
    {.question = Q_AT_P574, .clears = true,
     .yes = is_yes, .on_yes = DONE_BY(up_to_the_beacon),
     .no = is_no_strict, .on_no = SAID(VERY_WELL_THEN)},
    {.question = Q_TELEPORT, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(fly_the_skystone),
     .no = is_no_strict, .on_no = SAID(VERY_WELL_THEN)},
    {.question = Q_AT_P465, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(step_into_nothing),
     .no = is_no_strict, .on_no = SAID(STEP_BACK_FROM_EDGE)},
    {.question = Q_UNDO_CONFIRM, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(confirm_undo),
     .no = is_no_strict, .on_no = SAID(NOTHING_UNDONE)},
    {.question = Q_VERB796, .clears = true,
     .yes = is_yes_only, .on_yes = DONE_BY(pour_the_horn_away),
     .no = is_no_strict, .on_no = SAID(VERY_WELL_THEN)},
};

// Gives one class's answer: its act (which may end the turn), then its text.
[[nodiscard]] int give(const Answer& a)
{
    if (a.act != nullptr)
        CALL(a.act());
    if (a.text != 0)
        return say_end(a.text);
    return 0;
}

// A reply of no class of its row.
[[nodiscard]] int otherwise(const QuestionRow& row)
{
    if (row.otherwise == Otherwise::NOT_TAKEN)
        return not_an_answer();
    if (row.clears)
        value[QUESTION] = row.question;
    say(0, NOT_AN_ANSWER, 0);
    return say_end_as(SAY_END_TURN, row.ask_text, row.ask_qualifier);
}

[[nodiscard]] int holds(Class c) { return c == nullptr ? 0 : c(); }

} // namespace

// Answers the question that waits by its row: the row's procedure, or the
// reply's classes read and answered as the row says.
[[nodiscard]] int answer_question()
{
    const QuestionRow* row = nullptr;
    for (const QuestionRow& r : QUESTIONS)
        if (all_of({row == nullptr, r.question == value[QUESTION]}))
            row = &r;
    if (row == nullptr)
        return 0; // no row: the reply goes on to the dispatch
    if (row->answer != nullptr) {
        CALL(row->answer());
        return 0;
    }
    if (row->clears)
        value[QUESTION] = Q_NONE;
    const int yes = holds(row->yes), no = holds(row->no), third = holds(row->third);
    if (yes)
        CALL(give(row->on_yes));
    if (no)
        CALL(give(row->on_no));
    if (third)
        CALL(give(row->on_third));
    if (any_of({yes, no, third}))
        return 0;
    return otherwise(*row);
}

NO_HANDLERS
