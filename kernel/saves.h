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

#include <vector>

constexpr std::size_t SAVE_FILE_SIZE = 19051;
// Where a saved game of this program keeps its checksum: after the first
// line and the layout header.
constexpr std::size_t SAVE_CHECKSUM_AT = 49;
constexpr const char* LAST_SCREEN_NAME = "_zamrok.zal";
// The temporary file beside the file being written; during play, the spare
// beside the automatic save's game and last screen, which holds the one
// before (see swapped_file.h).
constexpr const char* TEMP_SUFFIX = ".new";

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
// The history's temporary name beside it: a new history waits there until
// its game is in place. A restore takes the history under either name that
// fits the game.
std::string spare_history_name(const std::string& save_file);
// The checksum of the history in memory, continued from a saved game's.
int32_t history_checksum(int32_t save_checksum);
// True when a save writes a history beside the game: one is kept
// (UNDO_STATUS not negative) and it holds a recorded turn.
bool history_to_write();
// Reads a history file and checks it against the saved game whose checksum
// is save_checksum: true, with its length and position, when it fits (the
// whole file is then in data, the block from byte 4 on).
bool history_fits(const std::string& file, int32_t save_checksum, std::vector<unsigned char>& data,
                  std::size_t& len, std::size_t& pos);
// The saved-game file of the world as it is now, into out; its checksum.
// value[0] becomes -1, as every saved game stores it.
int32_t save_image(std::vector<unsigned char>& out);
// Reads the whole of a file of at most limit bytes; false when it cannot be
// read or is longer.
bool read_whole(const std::string& file, std::size_t limit, std::vector<unsigned char>& out);

// Test seam: when set, called at each step of writing a save, so that a test
// can end the writer there and see what a kill at that moment leaves.
extern void (*save_step_hook)(int step);
constexpr int SAVE_STEP_HALF_WRITTEN = 1;     // half of a file's bytes written
constexpr int SAVE_STEP_BEFORE_RENAME = 2;    // a whole temporary file or spare, not yet renamed
constexpr int SAVE_STEP_HISTORY_WRITTEN = 3;  // the new history complete, the game not yet
constexpr int SAVE_STEP_GAME_IN_PLACE = 4;    // the new game under its name
constexpr int SAVE_STEP_HISTORY_PART = 5;     // a history updated in place, part of it
void save_step(int step);
// Which of the two history names the last restore took the history from: 0
// its own, 1 the temporary one, -1 neither.
extern int history_taken;
// Reads and judges a saved game's first line against the version stamp:
// 1 to accept (the file is then positioned after that line), 0 to reject.
int check_version(std::FILE* file);

// The running checksum of saved games and their histories: continues sum over
// a block of len bytes.
int32_t checksum_add(int32_t sum, const unsigned char* block, std::size_t len);

// Why the last save failed (an errno value), 0 when it did not.
extern int save_error;

// The service calls: each gives its result code. Without the game directory
// none of them touches a file. A save that writes over an old one keeps the
// old game and history whole until the new pair is; a failed write, or a
// history that could not be kept, is told with its reason.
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
// The automatic save's files were changed by other means (a save or delete
// under its name): they are looked at afresh.
void autosave_files_changed();
// A run begins in the game directory that is current now: none of the
// automatic save's files is held open, and no failure has been told.
void autosave_begin();
// Restores the automatic save when it exists: *result becomes AUTORESTORED,
// or a restore's failure code; it is left alone when there is no save.
int autorestore(int* result);
// The automatic save that input makes before it reads a command (when output
// is pending and no question is open): the last screen, then the game and
// its history, with value[0] as the result, so that a run killed between
// them never leaves a screen older than the game. Its first failure in a run
// is told to the player.
void autosave_turn(const char* pending);
// After an automatic restore that failed with result (damaged or of another
// version): tells the player on standard output and moves the save and its
// history aside under names of their own, so that they are not overwritten.
void keep_aside_autosave(int result);
// Deletes the automatic save, its histories and the last-screen file (the
// normal end of a game).
void zap_dump();
// Puts the last screen of an interrupted game back into the pending output.
void replay_last_screen();
// Writes len bytes to a temporary file in the game directory and renames it
// over file, so that a run killed mid-write leaves the old file whole.
// 0 on success; on failure nothing is left behind and the result is the
// errno of why.
int write_file_atomic(const std::string& file, const unsigned char* data, std::size_t len);
