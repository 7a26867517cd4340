// What undo, saves and the service call need of the parser and the vocabulary
// while those components are still being built; their definitions live in
// standin_persist.cpp until the real ones land.
#pragma once

constexpr int WORD_SIZE = 32;   // a word buffer: at most 31 characters used
constexpr int LINE_SIZE = 4096; // a line buffer
constexpr int EXCEPT_SIZE = 100;

extern char arg1_word[WORD_SIZE]; // the spelling of ARG1's word
extern char arg2_word[WORD_SIZE]; // the spelling of ARG2's word
extern char long_word[LINE_SIZE]; // a typed word longer than 16 characters
extern char say_buf[LINE_SIZE];   // the words kept after SAY
extern int except[EXCEPT_SIZE];   // the objects after EXCEPT
extern int except_count;

constexpr int INPUT_SAVE = 'S';
constexpr int INPUT_RESTORE = 'R';
// Parks the command (INPUT_SAVE) or puts it back (any other op).
void input_store(int op, int* slot);
// Sets the spelling of ARG1 (which 1) or ARG2 (any other) from a refno.
void fake(int which, int refno);

constexpr int NO_WORD = -1; // the parser's verdict: no word
