// The text database and the translator's text tables.
#pragma once

constexpr int TEXT_TIED = 16; // the kind code tie writes

// Finds "zamrok.dat" (or builds it from "zam6.h") and reads its first block.
// 0 on success; 1 on failure, after its message.
int open_database();
// The version title the database carries.
const char* database_title();
void close_database();

int text_variants(int refno);          // a text's variant count
void text_set_kind(int refno, int kind);
void text_copy_address(int to, int from);
void mark_portable_words(); // negative vocabulary refnos: portable objects
