// The undo and redo history, and the two in-memory snapshots of the world.
//
// Every recorded turn is the list of image bytes it changed, each with its old
// and new value, followed by a turn marker. The block is also the body of a
// saved game's history file, so its byte layout is fixed:
//   bytes 0..3        zero
//   per turn          entries in ascending offset order, then a marker
//   an entry          offset high byte, offset low byte, old byte, new byte
//   a marker          four zero bytes (no entry has offset 0)
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t DIFFS_STEP = 8192; // the block grows in steps of this
constexpr std::size_t HISTORY_START = 4; // the leading zeros

// The history: the block, its capacity, the end of the recorded turns and the
// current position (before dptr once turns have been undone). All positions
// are byte offsets into the block; diffs is nullptr until the first record.
extern unsigned char* diffs;
extern std::size_t diffsz;
extern std::size_t dptr;
extern std::size_t edptr;

// The undo snapshot: the image as it was after the last record, undo, redo or
// history load.
extern unsigned char intim[];

// Snapshot operations of memstore.
constexpr int SNAPSHOT_QUERY = 0;
constexpr int SNAPSHOT_STORE = 1;
constexpr int SNAPSHOT_RECALL = 2;
constexpr int SNAPSHOT_FREE = 3;
constexpr int SNAPSHOT_STORE_TEMP = 4;
constexpr int SNAPSHOT_RECALL_TEMP = 5;

// Records the changes since the last record as one turn.
void save_changes();
// The number of turns the current undo or redo command asks for; -1 for a
// count that is not a number.
int checkdo();
void undo();
void redo();
// Sets UNDO_INV when what the player carries differs from the undo snapshot.
void inv_check();
// 0 on success, 1 on failure (see the operations above).
int memstore(int op);

// Image offsets that are never recorded: the condition register's low byte and
// the command words ARG1, ARG2 and STATUS.
bool undo_excluded(std::size_t offset);
// Empties the history, keeping its block: end and position at the start.
void history_empty();
// Drops the history altogether; the next record starts a new one.
void history_free();
// Makes block (capacity cap, allocated with malloc, taken over) the history,
// with its end at len and its position at pos, and takes the undo snapshot.
void history_adopt(unsigned char* block, std::size_t cap, std::size_t len, std::size_t pos);
// True when len bytes form a well-made history block and pos lies on one of
// its turn boundaries: a damaged history file must never become the history.
bool history_valid(const unsigned char* block, std::size_t len, std::size_t pos);
// The sum over the recorded history (its bytes 0..dptr) of (signed byte +
// 1-based position) squared, kept up to date as turns are recorded, so that
// the history's checksum costs what a turn adds, not the whole history.
uint64_t history_square_sum();
// The same sum computed afresh over len bytes of a block.
uint64_t square_sum(const unsigned char* block, std::size_t len);
// The lowest offset of the history whose bytes changed since the last call
// (the history's end when none did; 0 when the block was replaced or
// emptied), for a writer that keeps a copy of the history on disk up to date.
std::size_t history_changed_from();
// A restore keeps the history it is about to replace (its block, end,
// position and the undo snapshot) beside the world's snapshot, until the
// next restore; when the player refuses the restored game, both come back,
// so that UNDO steps through the game being played, not the refused one.
void history_keep();
// Puts the kept history back; false when no restore kept one.
bool history_bring_back();
// Releases the history and both snapshots (the end of a run, and tests).
void undo_release();
