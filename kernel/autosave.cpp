// The automatic save: the game, its history and the last screen, kept at
// nearly every prompt so that an interrupted game resumes at the next start.
//
// A prompt must cost what its turn added. The game file is small and is
// written whole, into a spare beside it that then trades names with it, so
// that a kill leaves the old one or the new one. The history grows with the
// game, so it is never rewritten whole: two history files take turns. The
// one that fits the game on disk is left alone; the other is brought up to
// date in place (the bytes recorded since it was last written, its trailer
// and its length), and only then does the new game take its name. A kill at
// any moment therefore leaves a game and a history that fit each other, the
// old pair or the new, and a restore takes whichever history file fits.
//
// The files stay open from one prompt to the next, and what this run wrote
// into them is remembered rather than read back: the lock on the game
// directory keeps every other instance out of them.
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
#include "swapped_file.h"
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

// The history files, held open from one prompt to the next, and their sizes
// as this run left them.
int history_fd[2] = {-1, -1};
std::size_t history_size[2] = {0, 0};

// The game and the last screen are replaced whole at each prompt.
SwappedFile game_file, screen_file;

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

void close_history(int k)
{
    if (history_fd[k] >= 0)
        close(history_fd[k]);
    history_fd[k] = -1;
    synced[k] = 0;
}

// Brings history file k up to the history in memory: the bytes from its
// synced length on and the trailer, then the length. 0, or why it failed.
int update_history(int k, int32_t checksum)
{
    // A history deleted or replaced since would be brought up to date where
    // no restore finds it.
    if (history_fd[k] >= 0 && !still_named(history_fd[k], history_file(k)))
        close_history(k);
    if (history_fd[k] < 0) {
        history_fd[k] = open(history_file(k).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        struct stat st;
        if (history_fd[k] < 0 || fstat(history_fd[k], &st) != 0) {
            const int error = errno ? errno : EIO;
            close_history(k);
            return error;
        }
        history_size[k] = static_cast<std::size_t>(st.st_size);
    }
    const int fd = history_fd[k];
    // A file that is not as this run left it is written whole.
    const std::size_t from = history_size[k] < 4 + synced[k] ? 0 : synced[k];
    unsigned char trailer[8], length[4];
    const int32_t position = static_cast<int32_t>(edptr), len = static_cast<int32_t>(dptr);
    std::memcpy(trailer, &checksum, 4);
    std::memcpy(trailer + 4, &position, 4);
    std::memcpy(length, &len, 4);
    // What the turn added and the trailer after it, in one write; the length
    // with them when the file is written whole.
    static std::vector<unsigned char> out;
    out.clear();
    if (from == 0)
        out.insert(out.end(), length, length + 4);
    out.insert(out.end(), diffs + from, diffs + dptr);
    out.insert(out.end(), trailer, trailer + 8);
    int error = write_at(fd, out.data(), out.size(), static_cast<off_t>(from == 0 ? 0 : 4 + from));
    save_step(SAVE_STEP_HISTORY_PART);
    if (error == 0 && history_size[k] > 12 + dptr && ftruncate(fd, static_cast<off_t>(12 + dptr)) != 0)
        error = errno ? errno : EIO;
    if (error == 0 && from != 0)
        error = write_at(fd, length, 4, 0);
    if (error != 0) {
        close_history(k);
        return error;
    }
    history_size[k] = 12 + dptr;
    synced[k] = dptr;
    return 0;
}

void forget_files()
{
    fitting = UNKNOWN;
    for (int k = 0; k < 2; ++k)
        close_history(k);
    game_file.forget();
    screen_file.forget();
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
    static std::vector<unsigned char> image;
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
    save_error = game_file.write(save_file(), image.data(), image.size());
    if (save_error != 0)
        return SAVE_WRITE_ERROR;
    save_step(SAVE_STEP_GAME_IN_PLACE);
    fitting = written;
    if (written < 0) {
        // No history goes with this game: none may stay beside it.
        for (int k = 0; k < 2; ++k) {
            close_history(k);
            std::remove(history_file(k).c_str());
        }
    }
    return SAVE_OK;
}

void autosave_files_changed() { forget_files(); }

void autosave_begin()
{
    forget_files();
    autosave_failure_told = false;
}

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
    last_screen_known = screen_file.write(LAST_SCREEN_NAME, reinterpret_cast<const unsigned char*>(pending),
                                          std::strlen(pending)) == 0;
    if (last_screen_known)
        last_screen = pending;
}

void autosave_turn(const char* pending)
{
    if (!game_dir_ready)
        return; // start-up has told the player already
    // The screen first: a run killed between the two leaves a screen as new
    // as the game or newer, never one older than the game it comes back
    // with (it would show things where they no longer are).
    write_last_screen(pending);
    value[0] = autosave();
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
    forget_files();
    // With them go the spares and the temporary files a killed run may have
    // left.
    int kept = 0; // why the game itself could not be removed
    for (const std::string& file : {save, history_name(save), std::string(LAST_SCREEN_NAME)}) {
        if (std::remove(file.c_str()) != 0 && errno != ENOENT && file == save)
            kept = errno;
        std::remove((file + TEMP_SUFFIX).c_str());
    }
    // A game that stays behind would be resumed at the next start as if it
    // had been interrupted: the player must know.
    if (kept != 0 && game_dir_ready)
        report(Channel::standard_output,
               "(The finished game could not be removed from the game directory (%s): the next "
               "start will take it up again.)\n",
               std::strerror(kept));
}
