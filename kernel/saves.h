// Saved games, their history files, the automatic save and the last screen.
//
// A saved game (all numbers little-endian 32-bit):
//   the version stamp and a line feed          25 bytes
//   the layout header: 3, 194, 703, 1143, 1264, 3572
//   save_checksum, save_time                   4 + 4 bytes
//   the world image, value[0] stored as -1     18,994 bytes
// Its history file (".zah" beside it): the history length L, the L bytes of
// the history block, the history checksum and the current position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

constexpr std::size_t SAVE_FILE_SIZE = 19051;
constexpr const char* LAST_SCREEN_NAME = "_zamrok.zal";

// Result codes of saving.
constexpr int SAVE_OK = 0;
constexpr int SAVE_WRITE_ERROR = 1;
constexpr int SAVE_EXISTS = 2;
constexpr int SAVE_NO_NAME = 3;
// Result codes of restoring.
constexpr int RESTORE_MISSING = -1;      // no such file (restore_game only)
constexpr int RESTORE_OK = 0;
constexpr int RESTORE_NO_FILE = 1;       // no such file, or no memory
constexpr int RESTORE_DAMAGED = 2;       // damaged, or of a larger layout
constexpr int RESTORE_NO_NAME = 3;
constexpr int RESTORE_WRONG_VERSION = 4;
constexpr int AUTORESTORED = 999;

// The save time of the last restored game: 0 before any restore, 1 when that
// file's time field was 8 bytes wide.
extern int64_t game_time;

// The saved-game file name of a typed name: up to its first newline, dots to
// underscores, cut to 8 characters, anything but a letter, digit, '_' or '-'
// to '_', then ".zam". Empty when nothing of the name is left.
std::string make_name(const char* name);
// The history file beside a saved-game file.
std::string history_name(const std::string& save_file);
// Reads and judges a saved game's first line against the version stamp:
// 1 to accept (the file is then positioned after that line), 0 to reject.
int check_version(std::FILE* file);

// The running checksum of saved games and their histories: continues sum over
// a block of len bytes.
int32_t checksum_add(int32_t sum, const unsigned char* block, std::size_t len);

// Why the last save failed (an errno value), 0 when it did not.
extern int save_error;

// The service calls: each gives its result code.
int save_game(const std::string& file, bool overwrite);
int restore_game(const std::string& file); // RESTORE_MISSING when it cannot be opened
int delete_game(const std::string& file);
// Counts (count 0) or lists the saved games, sorted by name, into the pending
// output; the last name found is copied into word (31 characters at most).
int process_saved(int count, char* word);

// The last screen: the pending output as it is when input is requested.
void write_last_screen(const char* pending);
// Writes the automatic save, the game and its history, overwriting; the save
// result code.
int autosave();
// Restores the automatic save when it exists: *result becomes AUTORESTORED,
// or a restore's failure code; it is left alone when there is no save.
int autorestore(int* result);
// The automatic save that input makes before it reads a command (when output
// is pending and no question is open): the game and its history, with
// value[0] as the result, then the last screen. Its first failure in a run is
// told to the player.
void autosave_turn(const char* pending);
// After an automatic restore that failed with result (damaged or of another
// version): tells the player on standard output and moves the save and its
// history aside under names of their own, so that they are not overwritten.
void keep_aside_autosave(int result);
// Puts the last screen of an interrupted game back into the pending output.
void replay_last_screen();
// Writes len bytes to a temporary file in the game directory and renames it
// over file, so that a run killed mid-write leaves the old file whole.
// 0 on success; on failure nothing is left behind and the result is 1.
int write_file_atomic(const std::string& file, const unsigned char* data, std::size_t len);
