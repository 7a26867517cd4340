// The undo and redo history and the in-memory snapshots.
#include "undo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "image.h"
#include "parser.h"
#include "report.h"

unsigned char* diffs = nullptr;
std::size_t diffsz = 0;
std::size_t dptr = 0;
std::size_t edptr = 0;
alignas(4) unsigned char intim[IMAGE_SIZE];

namespace {

// Image offsets of the command words, which describe the command being read
// rather than the world.
constexpr std::size_t ARG1_OFFSET = ARG1 * 4;
constexpr std::size_t ARG2_OFFSET = ARG2 * 4;
constexpr std::size_t STATUS_OFFSET = STATUS * 4;

constexpr std::size_t UNCHANGED_RUN = 64;

uint64_t squares = 0;          // history_square_sum over diffs[0..dptr)
std::size_t changed_from = 0;  // see history_changed_from

// One byte's term of the square sum.
uint64_t square(unsigned char byte, std::size_t at)
{
    const int64_t term = static_cast<signed char>(byte) + static_cast<int64_t>(at + 1);
    return static_cast<uint64_t>(term * term);
}

// Drops the recorded turns from offset end on, keeping the sum of the rest.
void cut_history(std::size_t end)
{
    for (std::size_t at = end; at < dptr; ++at)
        squares -= square(diffs[at], at);
    dptr = end;
    changed_from = std::min(changed_from, end);
}

void append_byte(unsigned char byte)
{
    squares += square(byte, dptr);
    diffs[dptr++] = byte;
}

unsigned char* base_snapshot = nullptr;
unsigned char* temp_snapshot = nullptr;

// The history as the last restore found it (see history_keep).
struct KeptHistory {
    bool held = false;
    unsigned char* block = nullptr; // a copy of diffs[0..len), or none
    std::size_t len = 0, pos = 0;
    unsigned char snapshot[IMAGE_SIZE];
};
KeptHistory kept;

void drop_kept()
{
    std::free(kept.block);
    kept.block = nullptr;
    kept.held = false;
}

// The location of an object in the undo snapshot (its inhand array).
int32_t inhand(int refno)
{
    int32_t where;
    std::memcpy(&where, intim + LOCATION_OFFSET + refno * 4, 4);
    return where;
}

std::size_t entry_offset(const unsigned char* entry)
{
    return static_cast<std::size_t>(entry[0]) << 8 | entry[1];
}

// Copies the image into a snapshot, allocating it on first use.
int store(unsigned char*& snapshot)
{
    if (!snapshot)
        snapshot = static_cast<unsigned char*>(std::malloc(IMAGE_SIZE));
    if (!snapshot)
        return 1;
    std::memcpy(snapshot, IMAGE, IMAGE_SIZE);
    return 0;
}

int recall(const unsigned char* snapshot)
{
    if (!snapshot)
        return 1;
    std::memcpy(IMAGE, snapshot, IMAGE_SIZE);
    return 0;
}

void take_undo_snapshot()
{
    std::memcpy(intim, IMAGE, IMAGE_SIZE);
}

void set_undo_flag(int flag, bool on)
{
    bitmod(on ? FLAG_SET : FLAG_CLEAR, UNDO_STATUS, flag);
}

} // namespace

bool undo_excluded(std::size_t offset)
{
    return offset == 0 || (offset >= ARG1_OFFSET && offset < ARG2_OFFSET + 4) ||
           (offset >= STATUS_OFFSET && offset < STATUS_OFFSET + 4);
}

void save_changes()
{
    // A parser verdict, a pending question or an undo or redo command: the
    // changes stay pending and join the next recorded turn.
    if (value[ARG1] < -1 || value[ARG2] < -1 || value[QUESTION] > 1 ||
        value[ARG1] == UNDO || value[ARG1] == REDO)
        return;
    if (dptr > edptr)
        cut_history(edptr); // the turns that could have been redone are dropped
    if (!diffs) {
        diffs = static_cast<unsigned char*>(std::malloc(DIFFS_STEP));
        if (!diffs) {
            // On the terminal, fixed: the history is no part of the game's text.
            report(Channel::standard_output, "GLITCH: Unable to allocate diffs array!\n");
            return;
        }
        diffsz = DIFFS_STEP;
        dptr = 0;
        squares = 0;
        changed_from = 0;
        for (std::size_t i = 0; i < HISTORY_START; ++i)
            append_byte(0);
        edptr = dptr;
        take_undo_snapshot();
        return;
    }
    bool appended = false;
    for (std::size_t offset = 0; offset < IMAGE_SIZE; ++offset) {
        // A turn changes a few bytes of the image: the runs it left alone
        // are passed over a block at a time.
        if (offset % UNCHANGED_RUN == 0 && offset + UNCHANGED_RUN <= IMAGE_SIZE &&
            std::memcmp(intim + offset, IMAGE + offset, UNCHANGED_RUN) == 0) {
            offset += UNCHANGED_RUN - 1;
            continue;
        }
        if (intim[offset] == IMAGE[offset] || undo_excluded(offset))
            continue;
        if (diffsz - dptr <= 8) {
            auto* grown = static_cast<unsigned char*>(std::realloc(diffs, diffsz + DIFFS_STEP));
            if (!grown) {
                // On the terminal, as its allocation's failure.
                report(Channel::standard_output, "GLITCH: Unable to re-allocate diffs array!\n");
                history_free();
                return;
            }
            diffs = grown;
            diffsz += DIFFS_STEP;
        }
        append_byte(static_cast<unsigned char>(offset >> 8));
        append_byte(static_cast<unsigned char>(offset & 0xff));
        append_byte(intim[offset]);
        append_byte(IMAGE[offset]);
        appended = true;
    }
    if (appended) {
        // The growth test above keeps room for the marker after any entry.
        for (int i = 0; i < 4; ++i)
            append_byte(0);
        edptr = dptr;
    }
    take_undo_snapshot();
}

namespace {

// A turn of the history, from start to end (its marker included), took the
// world where the kernel cannot run it: the history was damaged or made by
// hand. The world is put back as it was before the step, the history beyond
// it dropped (the turns before it for an undo, from it on for a redo), and
// the player told; the game goes on.
void refuse_turn(std::size_t start, std::size_t end, bool undoing)
{
    if (undoing) {
        for (std::size_t at = start; at + 4 < end; at += 4)
            IMAGE[entry_offset(diffs + at)] = diffs[at + 3];
        const std::size_t rest = dptr - end;
        std::memmove(diffs + HISTORY_START, diffs + end, rest);
        dptr = HISTORY_START + rest;
        edptr = HISTORY_START;
        changed_from = 0;
    } else {
        for (std::size_t at = end - 4; at > start; at -= 4)
            IMAGE[entry_offset(diffs + at - 4)] = diffs[at - 4 + 2];
        edptr = start;
        cut_history(start);
    }
    // The sum is taken afresh: the bytes it was kept from are not to be
    // trusted.
    squares = square_sum(diffs, dptr);
    if (undoing)
        report(Channel::output, "\n(The game's history is damaged before this point: UNDO can go "
                                "back no further, and the game goes on from here.)\n");
    else
        report(Channel::output, "\n(The game's history is damaged beyond this point: REDO can go "
                                "no further, and the game goes on from here.)\n");
}

} // namespace

int checkdo()
{
    set_undo_flag(UNDO_BADCOUNT, false);
    set_undo_flag(UNDO_SHORT, false);
    set_undo_flag(UNDO_INV, false);
    if (value[ARG2] == ALL)
        return 32767;
    if (value[STATUS] < 2)
        return 1;
    int count = 0;
    for (const char* c = arg2_word; *c; ++c) {
        if (*c < '0' || *c > '9') {
            set_undo_flag(UNDO_BADCOUNT, true);
            return -1;
        }
        if (count < 32767)
            count = count * 10 + (*c - '0');
    }
    return count < 32767 ? count : 32767;
}

void undo()
{
    int count = checkdo();
    if (count < 0)
        return;
    int turns = 0;
    if (diffs && edptr > HISTORY_START) {
        while (turns < count && edptr > HISTORY_START) {
            const std::size_t turn_end = edptr;
            edptr -= 4; // the marker that ends the turn
            // Back entry by entry to the previous marker or the leading zeros.
            while (entry_offset(diffs + edptr - 4) != 0) {
                edptr -= 4;
                IMAGE[entry_offset(diffs + edptr)] = diffs[edptr + 2];
            }
            if (!image_in_range()) {
                refuse_turn(edptr, turn_end, true);
                break;
            }
            ++turns;
        }
        inv_check();
    }
    value[UNDO_STATUS] = turns;
    if (value[ARG2] == ALL)
        count = turns;
    set_undo_flag(UNDO_SHORT, count > turns);
    value[QUESTION] = 0;
    take_undo_snapshot();
}

void redo()
{
    int count = checkdo();
    if (count < 0)
        return;
    int turns = 0;
    if (diffs && edptr != dptr) {
        if (edptr > dptr)
            edptr = dptr;
        while (turns < count && edptr < dptr) {
            const std::size_t turn_start = edptr;
            // Forward entry by entry up to and past the turn's marker.
            for (;;) {
                const unsigned char* entry = diffs + edptr;
                edptr += 4;
                if (entry_offset(entry) == 0)
                    break;
                IMAGE[entry_offset(entry)] = entry[3];
            }
            if (!image_in_range()) {
                refuse_turn(turn_start, edptr, false);
                break;
            }
            ++turns;
        }
        inv_check();
        take_undo_snapshot();
    }
    value[UNDO_STATUS] = turns;
    if (value[ARG2] == ALL)
        count = turns;
    value[QUESTION] = 0;
    set_undo_flag(UNDO_SHORT, count > turns);
}

void inv_check()
{
    bool changed = false;
    for (int refno = 0; refno <= LAST_OBJECT && !changed; ++refno)
        changed = (location[refno] == CARRIED) != (inhand(refno) == CARRIED);
    set_undo_flag(UNDO_INV, changed);
}

int memstore(int op)
{
    switch (op) {
    case SNAPSHOT_QUERY:
        return base_snapshot ? 0 : 1;
    case SNAPSHOT_STORE:
        return store(base_snapshot);
    case SNAPSHOT_RECALL:
        return recall(base_snapshot);
    case SNAPSHOT_FREE:
        if (!base_snapshot)
            return 1;
        std::free(base_snapshot);
        base_snapshot = nullptr;
        return 0;
    case SNAPSHOT_STORE_TEMP:
        return store(temp_snapshot);
    case SNAPSHOT_RECALL_TEMP:
        return recall(temp_snapshot);
    default:
        return 1;
    }
}

void history_empty()
{
    if (diffs) {
        cut_history(HISTORY_START);
        edptr = HISTORY_START;
        changed_from = 0;
    }
}

void history_free()
{
    std::free(diffs);
    diffs = nullptr;
    diffsz = dptr = edptr = 0;
    squares = 0;
    changed_from = 0;
}

void history_adopt(unsigned char* block, std::size_t cap, std::size_t len, std::size_t pos)
{
    std::free(diffs);
    diffs = block;
    diffsz = cap;
    dptr = len;
    edptr = pos;
    squares = square_sum(block, len);
    changed_from = 0;
    take_undo_snapshot();
}

uint64_t square_sum(const unsigned char* block, std::size_t len)
{
    uint64_t sum = 0;
    for (std::size_t at = 0; at < len; ++at)
        sum += square(block[at], at);
    return sum;
}

uint64_t history_square_sum() { return squares; }

std::size_t history_changed_from()
{
    const std::size_t from = std::min(changed_from, dptr);
    changed_from = SIZE_MAX;
    return from;
}

bool history_valid(const unsigned char* block, std::size_t len, std::size_t pos)
{
    if (len < HISTORY_START || len % 4 != 0 || pos < HISTORY_START || pos > len || pos % 4 != 0)
        return false;
    if (block[0] || block[1] || block[2] || block[3])
        return false;
    bool pos_on_boundary = pos == HISTORY_START;
    for (std::size_t at = HISTORY_START; at < len; at += 4) {
        const unsigned char* unit = block + at;
        std::size_t offset = entry_offset(unit);
        if (offset == 0) {
            if (unit[2] || unit[3])
                return false; // neither an entry nor a marker
            if (pos == at + 4)
                pos_on_boundary = true;
        } else if (offset >= IMAGE_SIZE || undo_excluded(offset)) {
            return false;
        }
    }
    // The last recorded turn must be closed by its marker.
    if (len > HISTORY_START && entry_offset(block + len - 4) != 0)
        return false;
    return pos_on_boundary;
}

void history_keep()
{
    drop_kept();
    if (diffs && dptr > 0) {
        kept.block = static_cast<unsigned char*>(std::malloc(dptr));
        // Without memory for the copy the refusal keeps the restored
        // history, as before there was any keeping.
        if (!kept.block)
            return;
        std::memcpy(kept.block, diffs, dptr);
    }
    kept.len = dptr;
    kept.pos = edptr;
    std::memcpy(kept.snapshot, intim, IMAGE_SIZE);
    kept.held = true;
}

bool history_bring_back()
{
    if (!kept.held)
        return false;
    if (kept.block) {
        // The copy is exactly as long as its history: room grows on the next
        // record, as it does for a history read from a file.
        history_adopt(kept.block, kept.len, kept.len, kept.pos);
        kept.block = nullptr;
    } else {
        history_free();
    }
    std::memcpy(intim, kept.snapshot, IMAGE_SIZE);
    kept.held = false;
    return true;
}

void undo_release()
{
    drop_kept();
    history_free();
    std::free(base_snapshot);
    std::free(temp_snapshot);
    base_snapshot = temp_snapshot = nullptr;
    std::memset(intim, 0, IMAGE_SIZE);
}
