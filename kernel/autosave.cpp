// The automatic save: the game, its history and the last screen, kept at
// nearly every prompt so that an interrupted game resumes at the next start.
//
// A prompt must cost what its turn added. The game file is small and is
// written whole, under a temporary name and renamed, so that a kill leaves
// the old one or the new one. The history grows with the game, so it is
// never rewritten whole: two history files take turns. The one that fits
// the game on disk is left alone; the other is brought up to date in place
// (the bytes recorded since it was last written, its trailer and its
// length), and only then is the new game renamed into place. A kill at any
// moment therefore leaves a game and a history that fit each other, the old
// pair or the new, and a restore takes whichever history file fits.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "image.h"
#include "output.h"
#include "parser.h"
#include "report.h"
#include "run.h"
#include "saves.h"
#include "service.h"
#include "undo.h"
#include "visible.h"

namespace {

// A last screen longer than this is taken for damage, not for a screenful.
constexpr std::size_t LAST_SCREEN_LIMIT = 1u << 20;
constexpr int UNKNOWN = -2;

// Which history file fits the automatic save on disk (0 or 1, -1 neither,
// UNKNOWN before it was looked at), and how much of the history in memory
// each file holds as it is.
int fitting = UNKNOWN;
std::size_t synced[2] = {0, 0};

// The last screen as it was last written; the file is not rewritten when it
// would not change.
std::string last_screen;
bool last_screen_known = false;

bool autosave_failure_told = false;

std::string save_file() { return std::string(truname) + ".zam"; }

std::string history_file(int k)
{
    return k == 0 ? history_name(save_file()) : spare_history_name(save_file());
}

// Which history file fits the automatic save as it lies on disk.
int fitting_on_disk()
{
    std::vector<unsigned char> save;
    if (!read_whole(save_file(), SAVE_FILE_SIZE, save) || save.size() != SAVE_FILE_SIZE)
        return -1;
    int32_t sum;
    std::memcpy(&sum, save.data() + SAVE_CHECKSUM_AT, 4);
    std::vector<unsigned char> data;
    std::size_t len, pos;
    for (int k = 0; k < 2; ++k)
        if (history_fits(history_file(k), sum, data, len, pos))
            return k;
    return -1;
}

bool put_at(int fd, const unsigned char* data, std::size_t len, off_t at)
{
    while (len > 0) {
        const ssize_t n = pwrite(fd, data, len, at);
        if (n <= 0)
            return false;
        data += n;
        len -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

// Brings history file k up to the history in memory: the bytes from its
// synced length on, the trailer and the length. 0, or why it failed.
int update_history(int k, int32_t checksum)
{
    const int fd = open(history_file(k).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    std::size_t from = synced[k];
    struct stat st;
    // A file that is not as this run left it is written whole.
    if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) < 4 + from)
        from = 0;
    const std::size_t half = from + (dptr - from) / 2;
    unsigned char trailer[8], length[4];
    const int32_t position = static_cast<int32_t>(edptr), len = static_cast<int32_t>(dptr);
    std::memcpy(trailer, &checksum, 4);
    std::memcpy(trailer + 4, &position, 4);
    std::memcpy(length, &len, 4);
    bool ok = put_at(fd, diffs + from, half - from, static_cast<off_t>(4 + from));
    save_step(SAVE_STEP_HISTORY_PART);
    ok = ok && put_at(fd, diffs + half, dptr - half, static_cast<off_t>(4 + half));
    save_step(SAVE_STEP_HISTORY_PART);
    ok = ok && put_at(fd, trailer, 8, static_cast<off_t>(4 + dptr));
    save_step(SAVE_STEP_HISTORY_PART);
    ok = ok && ftruncate(fd, static_cast<off_t>(12 + dptr)) == 0;
    ok = ok && put_at(fd, length, 4, 0);
    const int error = ok ? 0 : (errno ? errno : EIO);
    close(fd);
    synced[k] = ok ? dptr : 0;
    return error;
}

void forget_files()
{
    fitting = UNKNOWN;
    synced[0] = synced[1] = 0;
    last_screen_known = false;
}

} // namespace

int autosave()
{
    save_error = 0;
    if (!game_dir_ready) {
        save_error = ENOENT; // nothing is saved outside the game directory
        return SAVE_WRITE_ERROR;
    }
    std::vector<unsigned char> image;
    const int32_t sum = save_image(image);
    const std::size_t changed = history_changed_from();
    synced[0] = std::min(synced[0], changed);
    synced[1] = std::min(synced[1], changed);
    int written = -1;
    if (history_to_write()) {
        if (fitting == UNKNOWN)
            fitting = fitting_on_disk();
        written = fitting == 0 ? 1 : 0;
        save_error = update_history(written, history_checksum(sum));
        if (save_error != 0)
            return SAVE_WRITE_ERROR; // the old pair stays as it was
        save_step(SAVE_STEP_HISTORY_WRITTEN);
    }
    save_error = write_file_atomic(save_file(), image.data(), image.size());
    if (save_error != 0)
        return SAVE_WRITE_ERROR;
    save_step(SAVE_STEP_GAME_IN_PLACE);
    fitting = written;
    if (written < 0) {
        // No history goes with this game: none may stay beside it.
        for (int k = 0; k < 2; ++k)
            std::remove(history_file(k).c_str());
        synced[0] = synced[1] = 0;
    }
    return SAVE_OK;
}

void autosave_files_changed() { forget_files(); }

int autorestore(int* result)
{
    std::snprintf(arg2_word, WORD_SIZE, "%s", truname);
    if (!game_dir_ready)
        return *result; // nothing to resume outside the game directory
    int restored = restore_game(save_file());
    if (restored == RESTORE_OK) {
        // The history file it came from holds the history as it is now.
        fitting = history_taken;
        history_changed_from();
        synced[0] = synced[1] = 0;
        if (fitting >= 0)
            synced[fitting] = dptr;
    }
    if (restored != RESTORE_MISSING)
        *result = restored == RESTORE_OK ? AUTORESTORED : restored;
    return *result;
}

void write_last_screen(const char* pending)
{
    if (last_screen_known && last_screen == pending)
        return;
    last_screen_known = write_file_atomic(LAST_SCREEN_NAME, reinterpret_cast<const unsigned char*>(pending),
                                          std::strlen(pending)) == 0;
    if (last_screen_known)
        last_screen = pending;
}

void autosave_turn(const char* pending)
{
    if (!game_dir_ready)
        return; // start-up has told the player already
    value[0] = autosave();
    write_last_screen(pending);
    // The player must not play on believing the game is kept; once is
    // enough, and a later success needs no word.
    if (value[0] != SAVE_OK && !autosave_failure_told) {
        autosave_failure_told = true;
        // In the game's output, so that it is read with the turn it concerns.
        report(Channel::output,
               "\n(The game could not be kept for resuming later: %s. If it is "
               "interrupted now, it will not resume from here.)\n",
               std::strerror(save_error));
    }
}

void keep_aside_autosave(int result)
{
    if (result != RESTORE_DAMAGED && result != RESTORE_WRONG_VERSION)
        return;
    const std::string save = save_file();
    // A name of its own, never a saved game's, and never one kept before.
    std::string suffix;
    for (int n = 1; n < 100; ++n) {
        suffix = ".kept" + (n > 1 ? std::to_string(n) : std::string());
        struct stat st;
        if (stat((save + suffix).c_str(), &st) != 0)
            break;
    }
    const bool moved = std::rename(save.c_str(), (save + suffix).c_str()) == 0;
    if (moved)
        for (int k = 0; k < 2; ++k)
            std::rename(history_file(k).c_str(), (history_file(k) + suffix).c_str());
    forget_files();
    const char* why = result == RESTORE_DAMAGED ? "its automatic save is damaged"
                                                : "it was saved by another version of the game";
    // A start-up notice: on the terminal, before the new game's text.
    if (moved)
        report(Channel::standard_output,
               "The interrupted game could not be resumed: %s. The save is kept aside as %s "
               "in the game directory, and a new game begins.\n",
               why, (save + suffix).c_str());
    else
        report(Channel::standard_output, "The interrupted game could not be resumed: %s. A new game begins.\n", why);
}

void replay_last_screen()
{
    std::vector<unsigned char> screen;
    if (!read_whole(LAST_SCREEN_NAME, LAST_SCREEN_LIMIT, screen))
        return;
    // The layout's own codes are what a screen is made of; any other control
    // character can only come from a damaged file and is shown, not obeyed.
    static const char layout_codes[] = {'\n', TXT_CENTRE_LINES, TXT_BLOCK_END, TXT_CENTRE_BLOCK,
                                        TXT_HARD_SPACE, TXT_TAG_END, TXT_TAG_START, TXT_CENTRE_PRE,
                                        TXT_NO_NEWLINE};
    const std::string shown =
        visible(std::string_view(reinterpret_cast<const char*>(screen.data()), screen.size()),
                std::string_view(layout_codes, sizeof layout_codes));
    // The screen was shifted into Dwarvish when it was first written; it must
    // not be shifted a second time on its way back in.
    int32_t dwarvish = value[DWARVISH];
    value[DWARVISH] = 0;
    for (char c : shown)
        if (c)
            outbyte(static_cast<unsigned char>(c));
    value[DWARVISH] = dwarvish;
}

void zap_dump()
{
    const std::string save = save_file();
    // With them go the temporary files a killed run may have left.
    for (const std::string& file : {save, history_name(save), std::string(LAST_SCREEN_NAME)}) {
        std::remove(file.c_str());
        std::remove((file + TEMP_SUFFIX).c_str());
    }
    forget_files();
}
