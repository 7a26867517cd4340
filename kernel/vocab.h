// Vocabulary lookup: typed words against the spellings of the vocabulary,
// with abbreviations and one typing mistake allowed, ranked by what the
// player can plausibly mean.
#pragma once

#include <cstdint>
#include <vector>

constexpr int WORD_SIZE = 32;   // a word buffer: at most 31 characters used
constexpr int LINE_SIZE = 4096; // a line buffer

// Parser verdicts, in place of a refno.
constexpr int NO_WORD = -1;
constexpr int BAD_WORD = -2;
constexpr int AMBIGUOUS_WORD = -3;
constexpr int AMBIGUOUS_TYPO = -4;
constexpr int SCENERY_WORD = -5;
constexpr int BAD_SYNTAX = -6;

// Match qualities.
constexpr int TYPO_MATCH = 1;         // one substituted, missing, extra or swapped character
constexpr int ABBREVIATION_MATCH = 2; // a proper prefix of the spelling
constexpr int EXACT_MATCH = 3;

// Word types of the vocabulary.
constexpr int OBJECT_WORD = 0;
constexpr int PLACE_WORD = 1;
constexpr int VERB_WORD = 2;
constexpr int NOISE_WORD = 20;
constexpr int NEVER_MATCHED = 21;

constexpr int DWARVISH_SHIFT = 9; // letters moved along their alphabet

extern char orig[WORD_SIZE];      // the word behind a typo notice
extern char long_word[LINE_SIZE]; // a whole typed word over 16 characters that became a verdict

// Looks up the parser's current word (tp[tindex]). position 1, 2 or 3 names
// the word buffer that receives its spelling (arg1_word, arg2_word,
// arg3_word); report allows the typo notice. Returns the refno or a verdict,
// also stored in *refno; on a unique match *type and *display are the word
// type and the offset of its display spelling. An empty word has type 20.
int find_word(int* type, int* refno, int32_t* display, int position, int report);
// The quality (0: none) of typed against spelling at the least quality mode:
// 1 all, 2 exact and abbreviations, 3 exact only.
int voccomp(const char* typed, const char* spelling, int mode);
// Room for a word of 31 bytes, its terminator and the look-ahead of the
// comparison (up to three characters past an index, three bytes each).
constexpr int PADDED_WORD = WORD_SIZE + 12;
// Copies at most 31 bytes of s into a zero-filled buffer of PADDED_WORD
// bytes; its length.
int pad_word(char* out, const char* s);
// voccomp of words already padded, with their lengths.
int voccomp_padded(const char* typed, int typed_length, const char* spelling, int spelling_length, int mode);
// The candidates of a typed word (decoded, at most 31 bytes) over the whole
// vocabulary, in the order of the lookup: the entries, into match, and the
// least quality reached (the level), which is returned.
int find_candidates(const char* word, std::vector<int>& match);
// Decodes the vocabulary's spellings from the text database and holds them
// in memory, with an index of exact spellings; find_word does it at its
// first call when start-up has not. vocab_forget drops them (the database
// or the tables changed).
void vocab_hold();
void vocab_forget();
// 1 when the characters at a and b are the same UTF-8 character.
int gcmp(const char* a, const char* b);
// The rank of a candidate: 0 rejected, 1 a seen object not at hand, 2 a
// non-object, 3 exact or an object at hand.
int allowed(int refno, int quality);
// The four-part typo notice for the word found at display offset display.
void report_typo(int32_t display, int typed_length);
// Copies the database string at offset (without a leading "!") into a word
// buffer: at most 31 characters and a terminator.
void zamcpy(char* buffer, int32_t offset);
// The difference of the first differing characters of s and the spelling of
// vocabulary entry entry (0 when equal).
int zamcmp(const char* s, int entry);
// Sets the spelling of ARG1 (which 1) or ARG2 (any other) to that of refno.
void fake(int which, int refno);
// The Dwarvish letter shift of s in place (at most max characters): a
// positive direction shifts out, a negative one undoes it (and logs it).
void shift_dwarvish(char* s, int max, int direction);
