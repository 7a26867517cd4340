// Saved games, history files, the automatic save and the last screen.
#include "saves.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "report.h"
#include "image.h"
#include "output.h"
#include "parser.h"
#include "service.h"
#include "startup.h"
#include "undo.h"
#include "visible.h"

int64_t game_time = 0;
int save_error = 0;

namespace {

constexpr int HEADER_COUNT = 6;
constexpr int32_t PROGRAM_LAYOUT[HEADER_COUNT] = {FIRST_OBJECT, LAST_OBJECT, LAST_PLACE,
                                                  LAST_WORD,    FIRST_TEXT,  VALUE_COUNT};
// The temporary file beside the file being written.
constexpr const char* TEMP_SUFFIX = ".new";
// A history longer than this is taken for damage, not for a long game.
constexpr std::size_t HISTORY_LIMIT = 64u << 20;
// A last screen longer than this is taken for damage, not for a screenful.
constexpr long LAST_SCREEN_LIMIT = 1l << 20;

// The running checksum over the blocks of a saved game and its history. For
// each byte: its signed value plus its 1-based position in the block, squared,
// times a factor, plus the block's length; cut to 31 bits after every byte.
constexpr uint64_t CHECKSUM_FACTOR = 7;
constexpr uint64_t CHECKSUM_MASK = 0x7fffffff;

// The five blocks of an image of a given layout, in file order.
struct Layout {
    int32_t o, p, w, f, v; // LAST_OBJECT, LAST_PLACE, LAST_WORD, FIRST_TEXT, VALUE_COUNT
    std::size_t block[5];  // values, locations, object flags, place flags, other flags
    std::size_t total;
};

Layout layout_of(const int32_t header[HEADER_COUNT])
{
    Layout l{header[1], header[2], header[3], header[4], header[5], {}, 0};
    l.block[0] = static_cast<std::size_t>(l.v) * 4;
    l.block[1] = static_cast<std::size_t>(l.o + 1) * 4;
    l.block[2] = static_cast<std::size_t>(l.o - 2) * 4;
    l.block[3] = static_cast<std::size_t>(l.p - l.o) * 4;
    l.block[4] = static_cast<std::size_t>(l.f - l.p) * 2;
    for (std::size_t b : l.block)
        l.total += b;
    return l;
}

// A layout this program can take: rising class bounds from object 3 on, no
// bound above the program's and no class with more entities than the
// program's, or its class would spill into the next when copied.
bool layout_fits(const int32_t h[HEADER_COUNT])
{
    if (h[0] != FIRST_OBJECT)
        return false;
    for (int i = 1; i < HEADER_COUNT; ++i)
        if (h[i] <= h[i - 1] || h[i] > PROGRAM_LAYOUT[i])
            return false;
    return h[2] - h[1] <= LAST_PLACE - LAST_OBJECT && h[3] - h[2] <= LAST_WORD - LAST_PLACE &&
           h[4] - h[3] <= FIRST_TEXT - LAST_WORD && h[5] - h[4] <= VALUE_COUNT - FIRST_TEXT;
}

int32_t read_int32(const unsigned char* at)
{
    int32_t n;
    std::memcpy(&n, at, 4);
    return n;
}

void put_int32(std::vector<unsigned char>& out, int32_t n)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &n, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

// The checksum of the program's own image behind a time field.
int32_t image_checksum(const unsigned char* time_field, std::size_t time_len)
{
    int32_t sum = checksum_add(0, time_field, time_len);
    Layout l = layout_of(PROGRAM_LAYOUT);
    const unsigned char* at = IMAGE;
    for (std::size_t b : l.block) {
        sum = checksum_add(sum, at, b);
        at += b;
    }
    return sum;
}

// Writes the history beside a saved game, or removes a stale one there when
// there is nothing to write, so that no old history sits beside a new game.
void write_history(const std::string& save_file, int32_t save_checksum)
{
    std::string file = history_name(save_file);
    if (value[UNDO_STATUS] < 0 || !diffs || dptr <= HISTORY_START) {
        std::remove(file.c_str());
        return;
    }
    std::vector<unsigned char> out;
    out.reserve(dptr + 12);
    put_int32(out, static_cast<int32_t>(dptr));
    out.insert(out.end(), diffs, diffs + dptr);
    put_int32(out, checksum_add(save_checksum, diffs, dptr));
    put_int32(out, static_cast<int32_t>(edptr));
    if (write_file_atomic(file, out.data(), out.size()) != 0)
        std::remove(file.c_str());
}

// Reads the whole of a file of at most limit bytes; false when it cannot be
// read or is longer.
bool read_whole(const std::string& file, std::size_t limit, std::vector<unsigned char>& out)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return false;
    out.clear();
    unsigned char chunk[8192];
    std::size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (out.size() + n > limit) {
            ok = false;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    if (std::ferror(f))
        ok = false;
    std::fclose(f);
    return ok;
}

// Loads the history beside a restored game of the program's own layout when
// it fits that game; otherwise the history stays empty.
void load_history(const std::string& file, int32_t save_checksum)
{
    std::vector<unsigned char> data;
    if (!read_whole(file, HISTORY_LIMIT + 12, data) || data.size() < 12)
        return;
    int32_t len = read_int32(data.data());
    if (len <= 0 || static_cast<std::size_t>(len) + 12 != data.size())
        return;
    const unsigned char* block = data.data() + 4;
    int32_t stored = read_int32(block + len);
    int32_t pos = read_int32(block + len + 4);
    if (checksum_add(save_checksum, block, static_cast<std::size_t>(len)) != stored || pos < 0 ||
        !history_valid(block, static_cast<std::size_t>(len), static_cast<std::size_t>(pos)))
        return;
    std::size_t cap = (static_cast<std::size_t>(len) + DIFFS_STEP - 1) / DIFFS_STEP * DIFFS_STEP;
    auto* copy = static_cast<unsigned char*>(std::malloc(cap));
    if (!copy)
        return;
    std::memcpy(copy, block, static_cast<std::size_t>(len));
    history_adopt(copy, cap, static_cast<std::size_t>(len), static_cast<std::size_t>(pos));
}

// Copies an image of layout l, read into buffer, into the cleared world image
// class by class: each saved class goes to the start of the program's class,
// and what the program has beyond it stays zero.
void install_image(const unsigned char* buffer, const Layout& l)
{
    std::memset(IMAGE, 0, IMAGE_SIZE);
    auto slots = [](int first, int last) { return static_cast<std::size_t>(last - first + 1) * 4; };
    const unsigned char* at = buffer;
    std::memcpy(IMAGE, at, slots(0, l.o));
    at += slots(0, l.o);
    std::memcpy(IMAGE + FIRST_PLACE * 4, at, slots(l.o + 1, l.p));
    at += slots(l.o + 1, l.p);
    std::memcpy(IMAGE + FIRST_WORD * 4, at, slots(l.p + 1, l.w));
    at += slots(l.p + 1, l.w);
    std::memcpy(IMAGE + FIRST_VARIABLE * 4, at, slots(l.w + 1, l.f - 1));
    at += slots(l.w + 1, l.f - 1);
    std::memcpy(IMAGE + FIRST_TEXT * 4, at, slots(l.f, l.v - 1));
    at = buffer + l.block[0];
    std::memcpy(IMAGE + LOCATION_OFFSET, at, l.block[1]);
    at += l.block[1];
    std::memcpy(IMAGE + OBJBITS_OFFSET, at, l.block[2]);
    at += l.block[2];
    std::memcpy(IMAGE + PLACEBITS_OFFSET, at, l.block[3]);
    at += l.block[3];
    std::size_t word_flags = static_cast<std::size_t>(l.w - l.p) * 2;
    std::memcpy(IMAGE + VARBITS_OFFSET, at, word_flags);
    std::memcpy(IMAGE + VARBITS_OFFSET + (FIRST_VARIABLE - FIRST_WORD) * 2, at + word_flags,
                l.block[4] - word_flags);
}

unsigned char* scratch = nullptr; // the read buffer of restores, kept once had

// Reads a number made of digits and dots; the number before the last dot is
// the major version, the one after it the minor (no dot: minor 0). c is the
// first character, already read; the one after the run is left in c.
void read_version(int& c, std::FILE* f, const char*& s, long& major, long& minor, bool from_file)
{
    long before = 0, current = 0;
    bool dot = false;
    auto next = [&]() { return from_file ? std::getc(f) : *s ? *s++ : 0; };
    while ((c >= '0' && c <= '9') || c == '.') {
        if (c == '.') {
            before = current;
            current = 0;
            dot = true;
        } else if (current < 1000000) {
            current = current * 10 + (c - '0');
        }
        c = next();
    }
    major = dot ? before : current;
    minor = dot ? current : 0;
}

bool alnum(int c)
{
    return c != EOF && std::isalnum(static_cast<unsigned char>(c)) && c < 128;
}

bool digit(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int32_t checksum_add(int32_t sum, const unsigned char* block, std::size_t len)
{
    uint64_t running = static_cast<uint32_t>(sum) & CHECKSUM_MASK;
    for (std::size_t i = 0; i < len; ++i) {
        int64_t term = static_cast<signed char>(block[i]) + static_cast<int64_t>(i + 1);
        running = (running + static_cast<uint64_t>(term * term) * CHECKSUM_FACTOR + len) &
                  CHECKSUM_MASK;
    }
    return static_cast<int32_t>(running);
}

std::string make_name(const char* name)
{
    std::string base;
    for (const char* c = name; *c && *c != '\n' && base.size() < 8; ++c) {
        char ch = *c == '.' ? '_' : *c;
        bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || digit(ch) ||
                    ch == '_' || ch == '-';
        base += keep ? ch : '_';
    }
    return base.empty() ? std::string() : base + ".zam";
}

std::string history_name(const std::string& save_file)
{
    std::string file = save_file;
    std::size_t dot = file.rfind('.');
    if (dot != std::string::npos && file.size() - dot == 4)
        file.replace(dot + 1, 3, "zah");
    else
        file += ".zah";
    return file;
}

int check_version(std::FILE* file)
{
    const char* s = VERSION_STAMP;
    int c = std::getc(file);
    // The name: letters and digits must match one for one.
    while (alnum(*s) || alnum(c)) {
        if (*s != c)
            return 0;
        ++s;
        c = std::getc(file);
    }
    if (!*s && (c == '\n' || c == EOF))
        return 1;
    // On to the version numbers of both.
    while (*s && !digit(*s))
        ++s;
    while (c != EOF && c != '\n' && !digit(c))
        c = std::getc(file);
    if (c == EOF)
        return 0;
    if (c == '\n' || !*s) {
        // No version left on one side: only the stamp's lack of one accepts.
        while (c != EOF && c != '\n')
            c = std::getc(file);
        return *s ? 0 : 1;
    }
    long file_major, file_minor, major, minor;
    read_version(c, file, s, file_major, file_minor, true);
    int sc = *s++;
    read_version(sc, nullptr, s, major, minor, false);
    if (file_major != major || file_minor > minor)
        return 0;
    while (c != EOF && c != '\n')
        c = std::getc(file);
    return 1;
}

int write_file_atomic(const std::string& file, const unsigned char* data, std::size_t len)
{
    std::string temp = file + TEMP_SUFFIX;
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return errno ? errno : EIO;
    bool ok = std::fwrite(data, 1, len, f) == len;
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    int error = ok ? 0 : (errno ? errno : EIO);
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno ? errno : EIO;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) == 0)
        return 0;
    if (ok)
        error = errno ? errno : EIO;
    std::remove(temp.c_str());
    return error;
}

int save_game(const std::string& file, bool overwrite)
{
    save_error = 0;
    if (!game_dir_ready) {
        save_error = ENOENT; // nothing is saved outside the game directory
        return SAVE_WRITE_ERROR;
    }
    if (!overwrite) {
        if (std::FILE* existing = std::fopen(file.c_str(), "rb")) {
            std::fclose(existing);
            say(0, SAVE_EXISTS_TEXT, 0);
            return SAVE_EXISTS;
        }
    }
    std::vector<unsigned char> out;
    out.reserve(SAVE_FILE_SIZE);
    out.insert(out.end(), VERSION_STAMP, VERSION_STAMP + std::strlen(VERSION_STAMP));
    out.push_back('\n');
    for (int32_t bound : PROGRAM_LAYOUT)
        put_int32(out, bound);
    value[0] = -1;
    int32_t now = static_cast<int32_t>(std::time(nullptr));
    unsigned char time_field[4];
    std::memcpy(time_field, &now, 4);
    int32_t sum = image_checksum(time_field, 4);
    put_int32(out, sum);
    out.insert(out.end(), time_field, time_field + 4);
    out.insert(out.end(), IMAGE, IMAGE + IMAGE_SIZE);
    save_error = write_file_atomic(file, out.data(), out.size());
    if (save_error != 0)
        return SAVE_WRITE_ERROR;
    write_history(file, sum);
    return SAVE_OK;
}

int restore_game(const std::string& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return RESTORE_MISSING;
    auto fail = [f](int result) {
        std::fclose(f);
        return result;
    };
    if (!check_version(f))
        return fail(RESTORE_WRONG_VERSION);
    unsigned char raw[HEADER_COUNT * 4];
    if (std::fread(raw, 1, sizeof raw, f) != sizeof raw)
        return fail(RESTORE_DAMAGED);
    int32_t header[HEADER_COUNT];
    for (int i = 0; i < HEADER_COUNT; ++i)
        header[i] = read_int32(raw + i * 4);
    if (!layout_fits(header))
        return fail(RESTORE_DAMAGED);
    bool own_layout = std::equal(header, header + HEADER_COUNT, PROGRAM_LAYOUT);
    Layout l = layout_of(header);
    if (memstore(SNAPSHOT_STORE_TEMP) != 0)
        return fail(RESTORE_NO_FILE);
    if (!scratch)
        scratch = static_cast<unsigned char*>(std::malloc(IMAGE_SIZE));
    if (!scratch)
        return fail(RESTORE_NO_FILE);
    // The stored checksum and the time field. The image's first value is -1
    // in every saved game, so a time field of 8 bytes shows as bytes 8..11
    // being -1 while bytes 4..7 are not.
    unsigned char sum_field[4], ahead[12];
    if (std::fread(sum_field, 1, 4, f) != 4 || std::fread(ahead, 1, 12, f) != 12)
        return fail(RESTORE_DAMAGED);
    std::size_t time_len = read_int32(ahead + 4) != -1 && read_int32(ahead + 8) == -1 ? 8 : 4;
    std::size_t carried = 12 - time_len; // image bytes already read
    std::memcpy(scratch, ahead + time_len, carried);
    if (std::fread(scratch + carried, 1, l.total - carried, f) != l.total - carried)
        return fail(RESTORE_DAMAGED);
    std::fclose(f);
    int32_t sum = checksum_add(0, ahead, time_len);
    const unsigned char* at = scratch;
    for (std::size_t b : l.block) {
        sum = checksum_add(sum, at, b);
        at += b;
    }
    if (sum != read_int32(sum_field))
        return RESTORE_DAMAGED;
    install_image(scratch, l);
    // A checksum proves no more than that the file is as written; what it
    // holds must still be a world the kernel can run.
    if (!image_in_range()) {
        memstore(SNAPSHOT_RECALL_TEMP);
        return RESTORE_DAMAGED;
    }
    // A 4-byte time is taken unsigned, so that it runs to 2106.
    game_time = time_len == 8 ? 1 : static_cast<uint32_t>(read_int32(ahead));
    std::string hfile = history_name(file);
    if (value[UNDO_STATUS] >= 0) {
        if (std::FILE* h = std::fopen(hfile.c_str(), "rb")) {
            std::fclose(h);
            history_empty();
            if (own_layout)
                load_history(hfile, sum);
        }
    }
    return RESTORE_OK;
}

int delete_game(const std::string& file)
{
    int result = std::remove(file.c_str()) == 0 ? 0 : 2;
    std::remove(history_name(file).c_str());
    return result;
}

int process_saved(int count, char* word)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(".", error);
    if (error)
        return 0;
    std::vector<std::string> names;
    // Stepping with an error code: a directory that fails halfway through
    // ends the listing instead of the game.
    for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        std::string name = it->path().filename().string().substr(0, 63);
        if (name.find(' ') != std::string::npos || (count >= 0 && name[0] == '.'))
            continue;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".zam") != 0)
            continue;
        names.push_back(name.substr(0, name.size() - 4));
    }
    // The directory's order is arbitrary; the restore command relies on
    // which name comes last.
    std::sort(names.begin(), names.end());
    int n = 0;
    for (const std::string& name : names) {
        ++n;
        std::snprintf(word, WORD_SIZE, "%s", name.c_str());
        if (count < 0 && n > 1)
            outbyte('|');
        if (count > 0 && n > 1)
            for (const char* sep = n == count ? " and " : ", "; *sep; ++sep)
                outbyte(*sep);
        if (count != 0)
            for (char c : name)
                outbyte(static_cast<unsigned char>(c));
    }
    if (n == 0)
        return 0;
    if (count > 0) {
        outbyte('.');
        outbyte('\n');
    }
    return n;
}

void write_last_screen(const char* pending)
{
    write_file_atomic(LAST_SCREEN_NAME, reinterpret_cast<const unsigned char*>(pending),
                      std::strlen(pending));
}

namespace {

bool autosave_failure_told = false;

} // namespace

int autosave()
{
    return save_game(std::string(truname) + ".zam", true);
}

int autorestore(int* result)
{
    std::snprintf(arg2_word, WORD_SIZE, "%s", truname);
    if (!game_dir_ready)
        return *result; // nothing to resume outside the game directory
    int restored = restore_game(std::string(truname) + ".zam");
    if (restored != RESTORE_MISSING)
        *result = restored == RESTORE_OK ? AUTORESTORED : restored;
    return *result;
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
    const std::string save = std::string(truname) + ".zam";
    // A name of its own, never a saved game's, and never one kept before.
    std::string kept;
    for (int n = 1; n < 100; ++n) {
        kept = save + ".kept" + (n > 1 ? std::to_string(n) : "");
        struct stat st;
        if (stat(kept.c_str(), &st) != 0)
            break;
    }
    const bool moved = std::rename(save.c_str(), kept.c_str()) == 0;
    if (moved)
        std::rename(history_name(save).c_str(), (history_name(save) + kept.substr(save.size())).c_str());
    const char* why = result == RESTORE_DAMAGED ? "its automatic save is damaged"
                                                : "it was saved by another version of the game";
    // A start-up notice: on the terminal, before the new game's text.
    if (moved)
        report(Channel::standard_output,
               "The interrupted game could not be resumed: %s. The save is kept aside as %s "
               "in the game directory, and a new game begins.\n",
               why, kept.c_str());
    else
        report(Channel::standard_output, "The interrupted game could not be resumed: %s. A new game begins.\n", why);
}

void replay_last_screen()
{
    std::vector<unsigned char> screen;
    if (!read_whole(LAST_SCREEN_NAME, LAST_SCREEN_LIMIT, screen))
        return;
    // The screen was shifted into Dwarvish when it was first written; it must
    // not be shifted a second time on its way back in.
    // The layout's own codes are what a screen is made of; any other control
    // character can only come from a damaged file and is shown, not obeyed.
    static const char layout_codes[] = {'\n', TXT_CENTRE_LINES, TXT_BLOCK_END, TXT_CENTRE_BLOCK,
                                        TXT_HARD_SPACE, TXT_TAG_END, TXT_TAG_START, TXT_CENTRE_PRE,
                                        TXT_NO_NEWLINE};
    const std::string shown =
        visible(std::string_view(reinterpret_cast<const char*>(screen.data()), screen.size()),
                std::string_view(layout_codes, sizeof layout_codes));
    int32_t dwarvish = value[DWARVISH];
    value[DWARVISH] = 0;
    for (char c : shown)
        if (c)
            outbyte(static_cast<unsigned char>(c));
    value[DWARVISH] = dwarvish;
}

void zap_dump()
{
    std::string save = std::string(truname) + ".zam";
    // With them go the temporary files a killed run may have left.
    for (const std::string& file : {save, history_name(save), std::string(LAST_SCREEN_NAME)}) {
        std::remove(file.c_str());
        std::remove((file + TEMP_SUFFIX).c_str());
    }
}
