// The text database "zamrok.dat": finding it (or building it from "zam6.h"),
// its version title, and reading it a byte at a time through 32 one-kilobyte
// page buffers that are replaced least recently used first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

constexpr int TEXT_TIED = 16; // the kind code tie writes
constexpr int PAGE_COUNT = 32;
constexpr int PAGE_SIZE = 1024;

extern std::FILE* text_file;
extern int32_t chunk_start[PAGE_COUNT];
extern int32_t chunk_end[PAGE_COUNT]; // 0: the buffer is empty
extern int32_t chunk_age[PAGE_COUNT];
// Raised by say at every call and every insertion; the pages' age.
extern int32_t locate_demands;
extern int titlen; // the length of the version title

// Finds "zamrok.dat" beside the program, in the -d directory or here, or
// builds it from "zam6.h"; reads its first block and its title.
// 0 on success; 1 on failure, after its message.
int open_database();
// Opens dir's "zamrok.dat" as the database, nothing else: for tests and
// tools that know where it lies. 0 on success, 1 when it does not open.
int open_database_in(const char* dir);
// The version title the database carries.
const char* database_title();
void close_database();

// The path of the file name joined to dir (with from_path set: to the
// directory part of the path dir).
std::string db_path(const char* dir, const char* name, int from_path);
// The file name joined to dir (with from_path set: to the directory part of
// the path dir), opened for binary reading; nullptr when it does not open.
std::FILE* try_db(const char* dir, const char* name, int from_path);
// Builds the named file from the header open as text_file. Exits with 0
// after a complete build; returns otherwise, leaving no file behind.
void create_db(const char* name);
// The de-scrambled byte at a database offset. Never fails visibly.
char get_char(int32_t offset);
// Block 0 of text_file into page buffer 0, as it lies in the file; every
// other buffer emptied.
void read_first_block();
void set_title();
// The fatal read error: says so, closes the database and the log, exits.
[[noreturn]] void file_oops();

int text_variants(int refno);          // a text's variant count
void text_set_kind(int refno, int kind);
void text_copy_address(int to, int from);
void mark_portable_words(); // negative vocabulary refnos: portable objects
