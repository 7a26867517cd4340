// The command parser: a typed line becomes sentences of one or two words,
// handed out one per get_command as refnos in ARG1 and ARG2 with the word
// count in STATUS, or as a verdict.
#pragma once

#include <cstdint>

#include "vocab.h"

constexpr int TP_SIZE = 100; // word pointers of a line, the last one null
constexpr int EXCEPT_SIZE = 100;

// STATUS values the game sets before a reply is read.
constexpr int LITERAL_REPLY = 98; // every word read literally
constexpr int EXACT_REPLY = 99;   // no typo correction

// Modes of default_to.
constexpr int DEFAULT_OBJECT = 0;
constexpr int ALL_FIRST = 1;
constexpr int ALL_NEXT = 2;

// Operations of input_store.
constexpr int INPUT_SAVE = 'S';
constexpr int INPUT_RESTORE = 'R';

// Word ranges the parser knows.
constexpr int FIRST_ALONE = 705; // words that stand alone
constexpr int LAST_ALONE = 721;
constexpr int FIRST_META = 723;  // the next word is read literally (but after SAY)
constexpr int LAST_META = 743;
constexpr int FIRST_DIRECTION = 745; // a direction ends its sentence
constexpr int LAST_DIRECTION = 755;

// The line: comline as parsed (lower-cased, cut into words in place; room for
// its closing newline and terminators), raw_comline as read, old_comline the
// previous line that held a word, for AGAIN.
extern char comline[LINE_SIZE + 4];
extern char raw_comline[LINE_SIZE];
extern char old_comline[LINE_SIZE];
// The words of the line; separator[i] is what stood before word i: ' ' same
// sentence, ',' a new sentence with the last verb, ';' a new sentence, '\n'
// after the last word.
extern char* tp[TP_SIZE];
extern char separator[TP_SIZE + 1];
extern int16_t tindex;
extern int amatch; // 1 typo-tolerant, 0 exact and abbreviations, -1 literal

extern char arg1_word[WORD_SIZE]; // spelling of ARG1, ARG2, the last except word
extern char arg2_word[WORD_SIZE];
extern char arg3_word[WORD_SIZE];
extern char orig1[WORD_SIZE];     // the first and second word as typed
extern char orig2[WORD_SIZE];
extern char say_buf[LINE_SIZE];   // the words after SAY
extern int except[EXCEPT_SIZE];   // the objects after EXCEPT
extern int except_count;

// Cuts comline into words; leaves ARG1, ARG2 and STATUS at -1.
void parse();
// Hands out the next sentence (reading a line when none is left); prompt is
// a text said before reading, or 0.
// Reads the next sentence into ARG1, ARG2 and STATUS; the result is loop.
[[nodiscard]] int get_command(int prompt);
// Exchanges ARG1 and ARG2 with their type words and spellings.
void swap_args();
// Chooses a default object (DEFAULT_OBJECT), or starts (ALL_FIRST) or goes on
// with (ALL_NEXT) an iteration over the objects at where, with flag (-1 any).
void default_to(int mode, int where, int flag);
// Parks the command with *slot (INPUT_SAVE), or puts both back (any other).
void input_store(int op, int* slot);
// Ends an ALL iteration and drops the rest of the line.
void flush_command();
// Copies the last word taken, as typed, into arg1_word (1144) or, with two
// words, arg2_word (1145).
void verbatim(int which);
// 1 when word is the first or second word as typed.
int typed(const char* word);

void parser_reset();                            // no word pending
void parser_set_restore_name(const char* name); // a saved game named on the command line
int parser_doall();   // an ALL iteration is running
int parser_needcmd(); // no word of the current line is left
