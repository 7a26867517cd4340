// What the text interpreter needs of the parser and the vocabulary while
// those components are still being built; weak stand-ins for them live in
// standin_words.cpp until the real ones land.
#pragma once

#include "persist_deps.h"

extern char arg3_word[WORD_SIZE]; // the spelling of the last except-list object
extern char orig[WORD_SIZE];      // the word behind a typo notice
// The Dwarvish letter shift of at most maxlen characters of s, in place:
// outgoing for a positive direction, undone for a negative one.
void shift_dwarvish(char* s, int maxlen, int direction);
