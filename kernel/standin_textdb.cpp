// Stand-in for the text database until it is built: no texts at all.
#include <cstdint>

#include "startup.h"
#include "textdb.h"

int open_database() { return 0; }
const char* database_title() { return VERSION_STAMP; }
void close_database() {}
int text_variants(int) { return 1; }
void text_set_kind(int, int) {}
void text_copy_address(int, int) {}
void mark_portable_words() {}
// No database yet: every byte reads as the end of a string.
char get_char(int32_t) { return '\0'; }
