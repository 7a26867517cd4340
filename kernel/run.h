// The state of this run of the program: where it was started and what it
// was given, the files it keeps open, the game directory it plays in, and
// the one way out that puts the start directory back.
#pragma once

#include <cstdio>
#include <string>

constexpr const char* VERSION_STAMP = "Zamrok 7.06, 29 Jul 2019";
constexpr const char* REPLAY_MARKER = "Kvp: ";
constexpr const char* GAME_NAME = "zamrok";     // game directory, default log
constexpr const char* FAMILY_DIR = "qlore";     // per-user directory
constexpr const char* DATABASE_NAME = "zamrok.dat";
constexpr const char* HEADER_NAME = "zam6.h";
constexpr int PATH_SIZE = 4096;

extern std::string program_path; // as the program was started
extern std::string program_dir;  // its directory, ending in '/', or empty
extern std::string dbs_dir;      // -d, or empty
extern bool dbs_dir_given;
extern std::string com_name;     // -c, or empty
extern std::FILE* com_file;
extern std::string dump_name;    // the saved game named on the command line
extern std::string log_path;     // empty when no log is wanted
extern std::FILE* log_file;
extern int end_pause;
extern std::string odir;         // the start directory
extern const char* truname;      // base name of the automatic-save files
// False when start-up could not have the game directory: nothing is then
// saved, automatically or by the player, rather than saved elsewhere.
extern bool game_dir_ready;

// The root of the per-user directory: HOMEPATH when it is set, else HOME;
// nullptr when neither is.
const char* user_root();
// Holds the advisory lock on the game directory (the current directory) for
// the rest of the run; false when another run holds it. The system drops the
// lock with the process, so a killed run never blocks the next.
bool lock_game_dir();
// Drops the lock (the end of a run).
void release_game_dir();
// Ends the run from anywhere: drops the lock, returns to the start directory
// and exits.
[[noreturn]] void kernel_exit(int status);
