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
