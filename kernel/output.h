// The text interpreter and the pending output.
#pragma once

// Flags of say.
constexpr int SAY_NUMBER = 0x01;
constexpr int SAY_VARIABLE = 0x02;
constexpr int SAY_QUALIFIER_VARIABLE = 0x04;
constexpr int SAY_KEEP_QUALIFIER = 0x08;
constexpr int SAY_DETAIL = 0x20;
constexpr int SAY_END_TURN = 0x40;
constexpr int SAY_TYPED_WORD = 0x80;

void out_init();    // the pending output: empty but for one newline
void out_release();
void say(int flags, int refno, int qualifier);
void outbyte(int c);
void outbuf();      // lay out and write the pending output
void zap_text();
void glue_text();

// The pending output as input and the seen-word tree see it.
extern char* text_buf;      // its start; a 0 is kept at lptr
extern char* lptr;          // its end
extern int text_len;        // characters appended since the last flush
extern int upcase;          // capitalisation state: 1 at a sentence start
extern int extra_dwarvish;  // the Dwarvish passage switched on by a text
constexpr int TXT_HARD_SPACE = 0x15;
constexpr int TXT_TAG_END = 0x16;
constexpr int TXT_TAG_START = 0x17;
// The pager step; with no text it only resets the count of lines shown.
int scrchk(const char* rest);
