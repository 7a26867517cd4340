// Saved games, history files, the automatic save and the last screen.
#include "saves.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "image.h"
#include "output.h"
#include "parser.h"
#include "plain_file.h"
#include "report.h"
#include "run.h"
#include "service.h"
#include "swapped_file.h"
#include "undo.h"
#include "visible.h"

int64_t game_time = 0;
int save_error = 0;
void (*save_step_hook)(int step) = nullptr;
int history_taken = -1;

namespace {

constexpr int HEADER_COUNT = 6;
constexpr int32_t PROGRAM_LAYOUT[HEADER_COUNT] = {FIRST_OBJECT, LAST_OBJECT, LAST_PLACE,
                                                  LAST_WORD,    FIRST_TEXT,  VALUE_COUNT};
// A history longer than this is taken for damage, not for a long game.
constexpr std::size_t HISTORY_LIMIT = 64u << 20;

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

// One byte's term of the checksum: at position (0-based) of a block of len
// bytes.
uint64_t byte_term(unsigned char byte, std::size_t position, std::size_t len)
{
    const int64_t term = static_cast<signed char>(byte) + static_cast<int64_t>(position + 1);
    return static_cast<uint64_t>(term * term) * CHECKSUM_FACTOR + len;
}

// The image's share of the checksum: its bytes' terms, block by block, summed
// without the cut to 31 bits, which can come last as the sum is taken modulo
// a power of two. A save is made at nearly every prompt, and a turn changes a
// few bytes of the image: the sum is kept with a copy of the image it was
// taken over and brought up to date by the bytes that differ from it, rather
// than by a pass of arithmetic over every byte.
class ImageTerms {
public:
    uint64_t now()
    {
        if (!known_) {
            sum_ = 0;
            for (std::size_t at = 0; at < IMAGE_SIZE; ++at)
                sum_ += term(IMAGE[at], at);
            std::memcpy(copy_, IMAGE, IMAGE_SIZE);
            known_ = true;
            return sum_;
        }
        // Eight bytes at a time, as most of them are as they were.
        std::size_t at = 0;
        for (; at + 8 <= IMAGE_SIZE; at += 8) {
            uint64_t was, is;
            std::memcpy(&was, copy_ + at, 8);
            std::memcpy(&is, IMAGE + at, 8);
            if (was != is)
                settle(at, at + 8);
        }
        settle(at, IMAGE_SIZE);
        return sum_;
    }

private:
    // Brings the sum and the copy up to date over the image's bytes from
    // first to end.
    void settle(std::size_t first, std::size_t end)
    {
        for (std::size_t i = first; i < end; ++i)
            if (copy_[i] != IMAGE[i]) {
                sum_ += term(IMAGE[i], i) - term(copy_[i], i);
                copy_[i] = IMAGE[i];
            }
    }

    // The term of the byte at an offset of the image, in the block it lies in.
    static uint64_t term(unsigned char byte, std::size_t offset)
    {
        static const Layout l = layout_of(PROGRAM_LAYOUT);
        std::size_t start = 0;
        for (std::size_t len : l.block) {
            if (offset < start + len)
                return byte_term(byte, offset - start, len);
            start += len;
        }
        return 0; // beyond the image: never
    }

    unsigned char copy_[IMAGE_SIZE];
    uint64_t sum_ = 0;
    bool known_ = false;
};

ImageTerms image_terms;

// The checksum of the program's own image behind a time field.
int32_t image_checksum(const unsigned char* time_field, std::size_t time_len)
{
    const uint64_t sum = static_cast<uint32_t>(checksum_add(0, time_field, time_len)) + image_terms.now();
    return static_cast<int32_t>(sum & CHECKSUM_MASK);
}

} // namespace

bool read_whole(const std::string& file, std::size_t limit, std::vector<unsigned char>& out)
{
    std::FILE* f = open_plain_file(file, Open::read);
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

bool history_fits(const std::string& file, int32_t save_checksum, std::vector<unsigned char>& data,
                  std::size_t& len, std::size_t& pos)
{
    if (!read_whole(file, HISTORY_LIMIT + 12, data) || data.size() < 12)
        return false;
    const int32_t stored_len = read_int32(data.data());
    if (stored_len <= 0 || static_cast<std::size_t>(stored_len) + 12 != data.size())
        return false;
    len = static_cast<std::size_t>(stored_len);
    const unsigned char* block = data.data() + 4;
    const int32_t stored = read_int32(block + len);
    const int32_t stored_pos = read_int32(block + len + 4);
    if (checksum_add(save_checksum, block, len) != stored || stored_pos < 0)
        return false;
    pos = static_cast<std::size_t>(stored_pos);
    return history_valid(block, len, pos);
}

namespace {

// Loads the history that fits a restored game of the program's own layout:
// the one under the history's own name, or else the one a writer killed
// before it could rename it left under its temporary name. Gives which of
// the two it took (0 or 1), or -1 when neither fits; the history then stays
// empty.
int load_history(const std::string& save_file, int32_t save_checksum)
{
    const std::string files[2] = {history_name(save_file), spare_history_name(save_file)};
    std::vector<unsigned char> data;
    std::size_t len = 0, pos = 0;
    for (int k = 0; k < 2; ++k) {
        if (!history_fits(files[k], save_checksum, data, len, pos))
            continue;
        std::size_t cap = (len + DIFFS_STEP - 1) / DIFFS_STEP * DIFFS_STEP;
        auto* copy = static_cast<unsigned char*>(std::malloc(cap));
        if (!copy)
            return -1;
        std::memcpy(copy, data.data() + 4, len);
        history_adopt(copy, cap, len, pos);
        return k;
    }
    return -1;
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
    for (std::size_t i = 0; i < len; ++i)
        running = (running + byte_term(block[i], i, len)) & CHECKSUM_MASK;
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

std::string spare_history_name(const std::string& save_file)
{
    return history_name(save_file) + TEMP_SUFFIX;
}

int32_t history_checksum(int32_t save_checksum)
{
    // The running checksum is a sum of per-byte terms cut to 31 bits, so it
    // can be had from the kept sum of squares: the same value, without a
    // pass over the history.
    const uint64_t len = dptr;
    const uint64_t sum = (static_cast<uint32_t>(save_checksum) & CHECKSUM_MASK) +
                         history_square_sum() * CHECKSUM_FACTOR + len * len;
    return static_cast<int32_t>(sum & CHECKSUM_MASK);
}

bool history_to_write()
{
    return value[UNDO_STATUS] >= 0 && diffs && dptr > HISTORY_START;
}

void save_step(int step)
{
    if (save_step_hook)
        save_step_hook(step);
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
    const std::string temp = file + TEMP_SUFFIX;
    // The temporary name is the game's own: whatever a killed run or anyone
    // else left there goes, and a link there is never written through into
    // the file it leads to.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno ? errno : EIO;
    // In two halves, so that a test can stop the writer between them.
    int error = write_at(fd, data, len / 2, 0);
    save_step(SAVE_STEP_HALF_WRITTEN);
    if (error == 0)
        error = write_at(fd, data + len / 2, len - len / 2, static_cast<off_t>(len / 2));
    if (close(fd) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error == 0) {
        save_step(SAVE_STEP_BEFORE_RENAME);
        if (std::rename(temp.c_str(), file.c_str()) == 0)
            return 0;
        error = errno ? errno : EIO;
    }
    std::remove(temp.c_str());
    return error;
}

int save_game(const std::string& file, bool overwrite)
{
    save_error = 0;
    if (file == std::string(truname) + ".zam")
        autosave_files_changed();
    if (!game_dir_ready) {
        save_error = ENOENT; // nothing is saved outside the game directory
        return SAVE_WRITE_ERROR;
    }
    if (!overwrite) {
        struct stat st;
        if (lstat(file.c_str(), &st) == 0) {
            say(0, SAVE_EXISTS_TEXT, 0);
            return SAVE_EXISTS;
        }
    }
    // The new history goes under its temporary name first; once the game
    // is in place it takes the history's own name. A run killed in between
    // leaves the new game with its history under the temporary name, where
    // a restore finds it.
    const std::string history = history_name(file), spare = spare_history_name(file);
    std::vector<unsigned char> image;
    const int32_t sum = save_image(image);
    bool with_history = false;
    int history_error = 0;
    if (history_to_write()) {
        std::vector<unsigned char> out;
        out.reserve(dptr + 12);
        put_int32(out, static_cast<int32_t>(dptr));
        out.insert(out.end(), diffs, diffs + dptr);
        put_int32(out, history_checksum(sum));
        put_int32(out, static_cast<int32_t>(edptr));
        // A history that cannot be written is only missing, and said so.
        history_error = write_file_atomic(spare, out.data(), out.size());
        with_history = history_error == 0;
        save_step(SAVE_STEP_HISTORY_WRITTEN);
    }
    save_error = write_file_atomic(file, image.data(), image.size());
    if (save_error != 0) {
        std::remove(spare.c_str());
        // The reason, before the game's own word that nothing was saved.
        report(Channel::output, "\n(The game could not be written: %s.)\n", std::strerror(save_error));
        return SAVE_WRITE_ERROR;
    }
    save_step(SAVE_STEP_GAME_IN_PLACE);
    // No old history may stay beside the new game.
    if (with_history && std::rename(spare.c_str(), history.c_str()) != 0) {
        history_error = errno ? errno : EIO;
        with_history = false;
    }
    if (!with_history) {
        std::remove(history.c_str());
        std::remove(spare.c_str());
    }
    if (history_error != 0)
        report(Channel::output,
               "\n(The game is saved, but its history could not be kept (%s): restored, it cannot "
               "be undone back beyond the save.)\n",
               std::strerror(history_error));
    return SAVE_OK;
}

int32_t save_image(std::vector<unsigned char>& out)
{
    value[0] = -1;
    int32_t now = static_cast<int32_t>(std::time(nullptr));
    unsigned char time_field[4];
    std::memcpy(time_field, &now, 4);
    const int32_t sum = image_checksum(time_field, 4);
    const std::size_t stamp = std::strlen(VERSION_STAMP);
    out.assign(SAVE_FILE_SIZE, 0);
    unsigned char* at = out.data();
    std::memcpy(at, VERSION_STAMP, stamp);
    at[stamp] = '\n';
    at += stamp + 1;
    for (int32_t n : PROGRAM_LAYOUT) {
        std::memcpy(at, &n, 4);
        at += 4;
    }
    std::memcpy(at, &sum, 4);
    std::memcpy(at + 4, time_field, 4);
    std::memcpy(at + 8, IMAGE, IMAGE_SIZE);
    return sum;
}

int restore_game(const std::string& file)
{
    // Without the game directory there are no saved games: nothing in the
    // directory the game was started from is looked at.
    if (!game_dir_ready)
        return RESTORE_MISSING;
    // A pipe or a device under a saved game's name is not waited on.
    std::FILE* f = open_plain_file(file, Open::read);
    if (!f)
        return errno == ENOENT ? RESTORE_MISSING : RESTORE_NO_FILE;
    auto fail = [f](int result) {
        std::fclose(f);
        return result;
    };
    // Whatever fails from here on, the game's restore can take the attempt
    // back to the game being played: the world and its history are kept
    // before the file's first byte is judged.
    if (memstore(SNAPSHOT_STORE_TEMP) != 0)
        return fail(RESTORE_NO_FILE);
    history_keep();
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
    // A saved game ends with its image: anything after it was never written
    // by a save.
    if (std::fgetc(f) != EOF)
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
    history_taken = -1;
    if (value[UNDO_STATUS] >= 0) {
        struct stat st;
        if (stat(history_name(file).c_str(), &st) == 0 || stat(spare_history_name(file).c_str(), &st) == 0) {
            history_empty();
            if (own_layout)
                history_taken = load_history(file, sum);
        }
    }
    return RESTORE_OK;
}

int delete_game(const std::string& file)
{
    // Without the game directory nothing is deleted: the current directory
    // is the player's own.
    if (!game_dir_ready)
        return 2;
    if (file == std::string(truname) + ".zam")
        autosave_files_changed();
    int result = std::remove(file.c_str()) == 0 ? 0 : 2;
    std::remove(history_name(file).c_str());
    std::remove(spare_history_name(file).c_str());
    return result;
}

int process_saved(int count, char* word)
{
    if (!game_dir_ready)
        return 0; // no game directory, no saved games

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
        // The automatic save is the interrupted game, not one of the player's.
        if (name.compare(0, name.size() - 4, truname) == 0)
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
