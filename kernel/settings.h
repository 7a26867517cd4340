// The console layout settings: built-in defaults, then the configuration
// file, the command line and the layout commands typed during play.
#pragma once

extern int justify;  // right justification on
extern int compress; // blank-line suppression level 0..2
extern char compact; // the -b option letter: 'N', 'Y' or a level digit
extern int Linlen;   // screen width (32767: no limit)
extern int Screen;   // screen height (32767: no paging)
extern int Margin;   // left and right margin
extern int Maxlen;   // text width: Linlen - 2 * Margin

constexpr int NO_LIMIT = 32767;
constexpr int DEFAULT_MARGIN = 1;
