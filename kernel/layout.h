// The console layout: the pending output formatted (blank-line levels,
// centred blocks, hard spaces, dropped tags, the closing prompt) and written
// line by line to the log and the console, broken at blanks and hyphens,
// with the margin, optionally justified, and paged.
#pragma once

#include <cstdio>

extern char* obuf; // the formatted output; a 0 is kept after it
extern int optr;   // its length
extern int oblen;  // its size
extern int flip;   // which gaps justification widens first
extern int lincnt; // lines shown since the last input (the pager)
// Where the pager reads its answers, and whether it may ask at all; the
// pager asks only a terminal (-1: look at standard input at the first page).
extern std::FILE* pager_in;
extern int pager_terminal;

void oputc(int c);
void oputs(const char* s);
// prompt: whether a closing prompt follows output that ends its line.
void format_buffer(bool prompt = true);
void outtext(int dest);
const char* centre_text_lines(const char* p);
const char* centre_block(const char* p);
void stretch_line(const char* line, int dest);
// One character to a destination ('C' the console, 'L' the log).
void showchar(int c, int dest);
// The end of what was sent at once: a character left half-sent is written
// as it stands.
void showchar_end(int dest);
