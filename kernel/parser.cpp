// The command parser.
#include "parser.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "game.h"
#include "image.h"
#include "input.h"
#include "output.h"
#include "primitives.h"
#include "report.h"
#include "run.h"
#include "service.h"
#include "undo.h"
#include "visible.h"

char comline[LINE_SIZE + 4];
char raw_comline[LINE_SIZE];
char old_comline[LINE_SIZE];
char* tp[TP_SIZE];
char separator[TP_SIZE + 1] = {'\n'};
int16_t tindex = 0;
int amatch = 1;
char arg1_word[WORD_SIZE];
char arg2_word[WORD_SIZE];
char arg3_word[WORD_SIZE];
char orig1[WORD_SIZE];
char orig2[WORD_SIZE];
char say_buf[LINE_SIZE];
int except[EXCEPT_SIZE];
int except_count = 0;

namespace {

int arg1, arg2;           // ARG1 and ARG2 as the previous command left them
int orphan;               // a verb or object waiting for its partner
char orphan_word[WORD_SIZE];
int value_all;            // the object a running ALL has reached, or 0
int location_all, type_all;
int done_again;           // AGAIN has been applied up to this word of the line
bool line_has_words;      // the current line is worth keeping for AGAIN
const char* last_taken = "";
char restore_name[WORD_SIZE];
int qtext, qstat, qarg1, qarg2;
char qargw1[WORD_SIZE], qargw2[WORD_SIZE];

bool is_separator(char c) { return c == ' ' || c == ',' || c == ';' || c == '\n'; }

// Of two separators, the one that ends more: a newline, then ";", ",", " ".
char stronger(char a, char b)
{
    const auto rank = [](char c) { return c == '\n' ? 3 : c == ';' ? 2 : c == ',' ? 1 : 0; };
    return rank(a) >= rank(b) ? a : b;
}

bool is_word(int r) { return r >= FIRST_WORD && r <= LAST_WORD; }
bool is_meta(int r) { return r >= FIRST_META && r <= LAST_META; }
bool is_unknown(int r) { return r == BAD_WORD || r == AMBIGUOUS_WORD || r == AMBIGUOUS_TYPO; }

int lookup(int position, int report, int* type = nullptr)
{
    int t = -1, refno = 0;
    int32_t display = 0;
    const int r = find_word(&t, &refno, &display, position, report);
    if (type)
        *type = t;
    return r;
}

// Takes the current word: its spelling as typed into orig, and moves on.
void take_word(char* orig_buffer)
{
    if (orig_buffer)
        copy_word(orig_buffer, tp[tindex]);
    last_taken = tp[tindex];
    ++tindex;
}

// Nothing more of the line is taken.
void drop_rest()
{
    tp[tindex] = nullptr;
    separator[tindex] = '\n';
}

// The words after SAY in its sentence, from the current word on; each of
// the later ones becomes a sentence of its own with SAY.
void keep_said()
{
    say_buf[0] = '\0';
    std::size_t n = 0;
    for (int k = tindex; tp[k] && (k == tindex || separator[k] == ' '); ++k) {
        if (k > tindex) {
            separator[k] = ',';
            if (n < LINE_SIZE - 1)
                say_buf[n++] = ' ';
        }
        for (const char* w = tp[k]; *w && n < LINE_SIZE - 1; ++w)
            say_buf[n++] = *w;
    }
    say_buf[n] = '\0';
}

// True when every word from the start of the line up to index is there.
bool words_reach(int index)
{
    for (int k = 0; k <= index && k < TP_SIZE; ++k)
        if (!tp[k])
            return false;
    return index < TP_SIZE;
}

// Reads lines until one yields a word; false when the call is to return
// (an empty reply, or the turn ended while reading).
bool read_line(int prompt)
{
    // A turn that has ended already (an AGAIN refused while the repetition
    // was being prepared) reads nothing: the line would be lost unread.
    if (loop)
        return false;
    if (line_has_words)
        std::memcpy(old_comline, raw_comline, LINE_SIZE);
    const int status = value[STATUS]; // a literal or exact reply applies to the line read
    for (;;) {
        done_again = 0;
        scrchk(nullptr);
        if (prompt)
            say(0, prompt, 0);
        get_input(comline, LINE_SIZE - 1);
        if (loop)
            return false;
        std::strncpy(raw_comline, comline, LINE_SIZE - 1);
        raw_comline[LINE_SIZE - 1] = '\0';
        scrchk(nullptr);
        value[STATUS] = status;
        parse();
        if (tp[0])
            return true;
        // A line of no words (blanks, quotes, separators, noise words only)
        // is an empty line. Once the game has ended nothing more is read, so
        // an empty line is all there is: reading on would never stop.
        if (prompt || value[QUESTION] || quitting) {
            value[STATUS] = 0;
            value[ARG1] = value[ARG2] = NO_WORD;
            return false;
        }
        value[STATUS] = status;
    }
}

// Takes the words of one sentence into ARG1, ARG2 and STATUS. False when the
// line ran out before a sentence was complete (read on).
bool take_sentence()
{
    while (tp[tindex]) {
        const bool follow = tindex > 0 && separator[tindex] == ',';
        const int first = lookup(follow ? 2 : 1, 1);
        take_word(orig1);
        if (follow) {
            value[ARG1] = arg1;
            value[ARG2] = first;
            value[STATUS] = 2;
        } else {
            value[ARG1] = first;
            value[STATUS] = 1;
            orig2[0] = '\0';
            if (tp[tindex] && separator[tindex] == ' ') {
                if (first >= FIRST_ALONE && first <= LAST_ALONE) {
                    separator[tindex] = ';';
                } else {
                    // After a meta word the next word is a name, read literally;
                    // after AGAIN it may be the object of a short drop ("r lamp"),
                    // and after UNDO and REDO a count or ALL: looked up exactly
                    // or abbreviated, never corrected.
                    const bool stepping = first == AGAIN || first == UNDO || first == REDO;
                    const bool literal = is_meta(first) && first != SAY && !stepping && amatch == 1;
                    const bool exact = stepping && amatch == 1;
                    if (literal)
                        amatch = -1;
                    if (exact)
                        amatch = 0;
                    const int second = lookup(2, 1);
                    if (literal || exact)
                        amatch = 1;
                    if (first == SAY)
                        keep_said();
                    take_word(orig2);
                    value[ARG2] = second;
                    value[STATUS] = 2;
                }
            }
        }

        // A verb waiting for its object (or an object for its verb).
        if (value[STATUS] == 1 && orphan &&
            (orphan <= LAST_OBJECT) != (value[ARG1] <= LAST_OBJECT)) {
            value[STATUS] = 2;
            value[ARG2] = orphan;
            copy_word(arg2_word, orphan_word);
        }
        orphan = 0;

        const auto again_in = [] {
            return value[ARG1] == AGAIN || (value[STATUS] == 2 && value[ARG2] == AGAIN);
        };
        if (!again_in())
            return true;
        if (tindex > done_again && procs[AGAIN] != p0)
            procs[AGAIN]();
        if (!again_in())
            return true;
        if (!words_reach(done_again))
            return false;
        if (tindex <= done_again)
            continue; // this AGAIN has been carried out already
        done_again = tindex;
        int back = tindex - (value[STATUS] + 1);
        if (back < 0) {
            // The sentence to repeat lies on the previous line.
            if (!old_comline[0]) {
                drop_rest();
                return false;
            }
            std::memcpy(raw_comline, old_comline, LINE_SIZE);
            std::memcpy(comline, old_comline, LINE_SIZE);
            parse();
            continue;
        }
        while (back > 0 && separator[back] != ';')
            --back;
        tindex = static_cast<int16_t>(back);
    }
    return false;
}

} // namespace

void parse()
{
    amatch = value[STATUS] == LITERAL_REPLY ? -1 : value[STATUS] == EXACT_REPLY ? 0 : 1;

    // Lower-case the line and join its words, each run of separators turned
    // into the one that ends the most.
    char line[LINE_SIZE + 4];
    std::size_t n = 0;
    const char* p = comline;
    while (*p == ' ' || *p == ',' || *p == ';')
        ++p;
    while (*p && n < LINE_SIZE) {
        if (is_separator(*p)) {
            char run = ' ';
            while (is_separator(*p))
                run = stronger(*p++, run);
            line[n++] = run;
        } else {
            const auto c = static_cast<unsigned char>(*p++);
            line[n++] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    if (n > 0 && is_separator(line[n - 1]))
        line[n - 1] = '\n';
    else
        line[n++] = '\n';
    line[n] = line[n + 1] = '\0';
    std::memcpy(comline, line, n + 2);

    // Cut it into words; AND, THEN and noise words only separate.
    int count = 0;
    char before = ' ';
    for (char* w = comline; *w && *w != '\n' && count < TP_SIZE - 1;) {
        char* e = w;
        while (*e && !is_separator(*e))
            ++e;
        const char after = *e ? *e : '\n';
        *e = '\0';
        tp[count] = w;
        separator[count] = before;
        separator[count + 1] = after;
        tindex = static_cast<int16_t>(count);
        int type = -1;
        const int r = lookup(1, 0, &type);
        if (r == AND)
            before = stronger(',', after);
        else if (r == THEN)
            before = stronger(';', after);
        else if (r >= 0 && type == NOISE_WORD)
            before = stronger(before, after);
        else
            before = separator[++count];
        if (after == '\n')
            break;
        w = e + 1;
    }
    tp[count] = nullptr;
    separator[count] = '\n';
    line_has_words = count > 0;

    tindex = 0;
    value[ARG1] = value[ARG2] = value[STATUS] = -1;
}

namespace {

void read_command(int prompt)
{
    bitmod(FLAG_CLEAR, STATUS, MOVED);
    if (value[STATUS] == -1 && value[ARG3] == -1) {
        // A start-up failure, on the terminal.
        report(Channel::standard_output, "\nSorry... This game does not support command line restore.\n");
        kernel_exit(1);
    }
    if (!value_all) {
        except_count = 0;
        value[ARG3] = -1;
    }
    orig[0] = '\0';
    *bitword(ARG1) = -1;
    *bitword(ARG2) = -1;

    if (value_all) {
        default_to(ALL_NEXT, location_all, type_all);
        if (separator[tindex] == ',')
            arg1 = value[ARG1];
        if (value_all)
            return; // the same verb with the next object
        // The iteration is over: its except list goes with it.
        except_count = 0;
        value[ARG3] = -1;
    } else {
        arg1 = value[ARG1];
        arg2 = value[ARG2];
    }

    if (bitest(STATUS, WANTS_OBJECT)) {
        orphan = arg1;
        copy_word(orphan_word, arg1_word);
    } else {
        orphan = 0;
        orphan_word[0] = '\0';
    }
    bitmod(FLAG_CLEAR, STATUS, WANTS_OBJECT);

    if (separator[tindex] == ';') {
        value[ARG1] = value[ARG2] = -1;
        outbyte('\n');
    }
    bitmod(FLAG_CLEAR, QUESTION, NEW_LINE);

    for (;;) {
        if (value[UNDO_STATUS] >= 0)
            save_changes();
        else
            history_empty();
        if (tp[tindex] && prompt)
            say(0, prompt, 0);
        if (!tp[tindex] && !read_line(prompt))
            return;
        if (take_sentence())
            break;
    }

    // A meta word typed second comes first, and stands alone.
    if (value[STATUS] == 2 && is_meta(value[ARG2]) && !is_meta(value[ARG1])) {
        swap_args();
        if (value[ARG2] >= BAD_WORD) {
            value[STATUS] = 1;
            value[ARG2] = NO_WORD;
        }
    }
    // Nothing runs on a misunderstanding: the rest of the line goes once this
    // sentence is complete (its surplus words still make it bad syntax).
    // Otherwise the verb comes first.
    const bool misunderstood =
        is_unknown(value[ARG1]) || (value[STATUS] == 2 && is_unknown(value[ARG2]));
    if (!misunderstood && value[STATUS] == 2 && is_word(value[ARG2]) && !is_word(value[ARG1]))
        swap_args();

    arg1_word[WORD_SIZE - 1] = arg2_word[WORD_SIZE - 1] = '\0';
    if (value[DWARVISH]) {
        shift_dwarvish(arg1_word, WORD_SIZE, -1);
        shift_dwarvish(arg2_word, WORD_SIZE, -1);
    }

    // An except list: the objects after EXCEPT, up to the end of the sentence.
    if (tp[tindex] && separator[tindex] == ' ' && lookup(3, 0) == EXCEPT) {
        ++tindex;
        int verdict = 0;
        while (tp[tindex] && (separator[tindex] == ' ' || separator[tindex] == ',')) {
            const int r = lookup(3, 1);
            take_word(nullptr);
            if (r < 0) {
                verdict = r;
                break;
            }
            if (r < FIRST_OBJECT || r > LAST_OBJECT) {
                verdict = BAD_SYNTAX;
                break;
            }
            if (except_count < EXCEPT_SIZE)
                except[except_count++] = r;
        }
        value[ARG3] = verdict ? verdict : -1;
        if (verdict) {
            drop_rest();
            return;
        }
    }

    if (separator[tindex] != ';') {
        if (value[STATUS] == 2 && tp[tindex] && separator[tindex] == ' ')
            value[STATUS] = BAD_SYNTAX;
        while (tp[tindex] && separator[tindex] == ' ')
            ++tindex;
    }
    if (misunderstood || value[STATUS] == BAD_SYNTAX)
        drop_rest();
    if (value[STATUS] == 1)
        value[ARG2] = NO_WORD;
    else if (value[STATUS] == BAD_SYNTAX)
        value[ARG2] = BAD_SYNTAX;
}

} // namespace

int get_command(int prompt)
{
    read_command(prompt);
    return loop;
}

void default_to(int mode, int where, int flag)
{
    if (mode == DEFAULT_OBJECT && value[STATUS] != 1)
        return;
    const bool running = value_all != 0;
    int found = 0;
    for (int obj = mode == ALL_NEXT ? value_all + 1 : FIRST_OBJECT; obj <= LAST_OBJECT; ++obj) {
        bool excepted = false;
        for (int i = 0; i < except_count; ++i) {
            if (except[i] == obj) {
                except[i] = except[--except_count];
                excepted = true;
                break;
            }
        }
        if (excepted)
            continue;
        const int at = location[obj];
        const bool here = at == where || (where != CARRIED && bitest(obj, TWO_SIDED) && at + 1 == where);
        if (!here || (flag >= 0 && !bitest(obj, flag)))
            continue;
        if (mode == DEFAULT_OBJECT && found) {
            value[ARG2] = AMBIGUOUS_WORD;
            return;
        }
        found = obj;
        if (mode != DEFAULT_OBJECT)
            break;
    }
    if (!found) {
        if (mode != DEFAULT_OBJECT)
            value_all = 0;
        value[ARG2] = 0;
        return;
    }
    value[ARG2] = found;
    fake(2, found);
    if (value[DWARVISH] || extra_dwarvish)
        shift_dwarvish(arg2_word, WORD_SIZE, +1);
    value[STATUS] = 2;
    if (!running)
        value[IT] = found;
    if (mode != DEFAULT_OBJECT)
        value_all = found;
    if (mode == ALL_FIRST) {
        location_all = where;
        type_all = flag;
    }
}

void input_store(int op, int* slot)
{
    if (op == INPUT_SAVE) {
        qtext = *slot;
        qstat = value[STATUS];
        qarg1 = value[ARG1];
        std::memcpy(qargw1, arg1_word, WORD_SIZE);
        if (value[STATUS] == 2) {
            qarg2 = value[ARG2];
            std::memcpy(qargw2, arg2_word, WORD_SIZE);
        } else {
            qarg2 = -1;
            qargw2[0] = '\0';
        }
        return;
    }
    *slot = qtext;
    value[STATUS] = qstat;
    value[ARG1] = qarg1;
    value[ARG2] = qarg2;
    std::memcpy(arg1_word, qargw1, WORD_SIZE);
    std::memcpy(arg2_word, qargw2, WORD_SIZE);
}

void flush_command()
{
    value_all = 0;
    drop_rest();
}

void verbatim(int which)
{
    if (which == ARG1) {
        copy_word(arg1_word, last_taken);
    } else if (which == ARG2) {
        if (value[STATUS] == 2)
            copy_word(arg2_word, last_taken);
    } else {
        // In the game's output and in the log, where a replay shows it.
        report(Channel::output_and_log, "GLITCH! Bad ARGn indicator: %d\n", which);
    }
}

int typed(const char* word)
{
    return std::strcmp(word, orig1) == 0 || std::strcmp(word, orig2) == 0;
}

void parser_reset()
{
    tindex = 0;
    tp[0] = nullptr;
    separator[0] = '\n';
    value_all = 0;
    line_has_words = false;
}

void parser_set_restore_name(const char* name)
{
    parser_reset();
    copy_word(restore_name, name);
    last_taken = restore_name;
    copy_word(arg2_word, name);
}

int parser_doall() { return value_all != 0; }
int parser_needcmd() { return tp[tindex] == nullptr; }

void swap_args()
{
    std::swap(value[ARG1], value[ARG2]);
    std::swap(*bitword(ARG1), *bitword(ARG2));
    char temp_word[WORD_SIZE];
    std::memcpy(temp_word, arg1_word, WORD_SIZE);
    std::memcpy(arg1_word, arg2_word, WORD_SIZE);
    std::memcpy(arg2_word, temp_word, WORD_SIZE);
}
