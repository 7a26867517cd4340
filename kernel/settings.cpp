/*
 * Gives the layout globals their starting values, which leave 78 columns for text.
 */
#include "settings.h"

int justify = 0;
int compress = 0;
char compact = 'N';
int Linlen = 80;
int Screen = 24;
int Margin = 1;
int Maxlen = 80 - 2 * 1;
