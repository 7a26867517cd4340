// The text interpreter and the pending output: say picks the text of an
// entity in its present state, interprets its byte codes, and appends the
// characters to the turn's pending output, which the layout writes out when
// input is next needed.
#pragma once

#include <cstdint>

// Flags of say.
constexpr int SAY_NUMBER = 0x01;
constexpr int SAY_VARIABLE = 0x02;
constexpr int SAY_QUALIFIER_VARIABLE = 0x04;
constexpr int SAY_KEEP_QUALIFIER = 0x08;
constexpr int SAY_DETAIL = 0x20;
constexpr int SAY_END_TURN = 0x40;
constexpr int SAY_TYPED_WORD = 0x80;

// Text kinds (text_info byte 0).
constexpr int TEXT_PLAIN = 0;
constexpr int TEXT_RANDOM = 1;
constexpr int TEXT_INCREMENTAL = 2;
constexpr int TEXT_CYCLIC = 4;
constexpr int TEXT_ASSIGNED = 8;

// Byte codes in texts. say acts on the insertions, nested texts, switches
// and the Dwarvish toggle; the layout acts on the rest.
constexpr int TXT_NUMBER = 0x10;
constexpr int TXT_DWARVISH = 0x11;
constexpr int TXT_CENTRE_LINES = 0x12;
constexpr int TXT_BLOCK_END = 0x13;
constexpr int TXT_CENTRE_BLOCK = 0x14;
constexpr int TXT_HARD_SPACE = 0x15;
constexpr int TXT_TAG_END = 0x16;
constexpr int TXT_TAG_START = 0x17;
constexpr int TXT_CENTRE_PRE = 0x18;
constexpr int TXT_NESTED = 0x19;
constexpr int TXT_NO_NEWLINE = 0x1a;
// An insertion that names a thing: an object or creature by its name with its
// article, the player's own word as the player, any other word in quotes.
constexpr int TXT_THING = 0x1c;
constexpr int TXT_INSERT = 0x1d;
constexpr int TXT_VARIANT_END = 0x1e;
constexpr int TXT_SWITCH = 0x1f;

// The pending output.
extern char* text_buf;      // its start; a 0 is kept at lptr
extern int text_buf_len;    // its size
extern char* lptr;          // its end
extern int text_len;        // characters appended since the last flush
extern int eol_count;       // newlines appended in a row
extern int upcase;          // 1 at a sentence start, 2: capitalise the next letter
extern int extra_dwarvish;  // the Dwarvish passage switched on by a text
extern int32_t ta;          // the database offset being interpreted
extern int vc;              // items printed by voc

void out_init();    // the pending output: empty but for one newline
void out_release();
void say(int flags, int refno, int qualifier);
// The entity of a TXT_NESTED whose type byte lies at offset.
void nested_say(int32_t offset, int flags, int qualifier);
// One item of a list; word 0 starts the list.
void voc(int word, int entity, int flag, int text);
void outbyte(int c);
void zap_text();  // discards the pending output
void glue_text(); // removes the newlines at its end

void outbuf();    // lay out and write the pending output
// The same, for output that more output follows before the next prompt: it
// ends its line (and its blank line) without a prompt, so that what follows
// starts on a line of its own.
void outbuf_unprompted();
// The pager step; with no text it only resets the count of lines shown.
int scrchk(const char* rest);

// When set, say reports every call to it: its arguments and the variant it
// chose (the qualifier for entities). The game's tests watch what is said
// through it.
extern void (*say_observer)(int flags, int refno, int qualifier, int variant);
