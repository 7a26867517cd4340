// The text database: finding, building, paging and de-scrambling it.
#include "textdb.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <sys/stat.h>

#include "dbformat.h"
#include "image.h"
#include "input.h"
#include "output.h"
#include "primitives.h"
#include "report.h"
#include "run.h"
#include "texttables.h"
#include "vocab.h"

std::FILE* text_file = nullptr;
int32_t chunk_start[PAGE_COUNT];
int32_t chunk_end[PAGE_COUNT];
int32_t chunk_age[PAGE_COUNT];
int32_t locate_demands = 0;
int titlen = 0;

namespace {

char text[PAGE_COUNT][PAGE_SIZE]; // the page buffers, as read
char title[TITLE_MAX + 1];

void forget_pages()
{
    for (int i = 0; i < PAGE_COUNT; ++i)
        chunk_start[i] = chunk_end[i] = chunk_age[i] = 0;
}

// The page that holds the offset, read in when no page does.
int page_of(int32_t offset)
{
    for (int i = 0; i < PAGE_COUNT; ++i)
        if (chunk_start[i] <= offset && chunk_end[i] > offset)
            return i;
    int pick = -1;
    for (int i = 0; i < PAGE_COUNT && pick < 0; ++i)
        if (chunk_end[i] == 0)
            pick = i;
    if (pick < 0) {
        pick = 0;
        for (int i = 1; i < PAGE_COUNT; ++i)
            if (chunk_age[i] < chunk_age[pick])
                pick = i;
    }
    const int32_t block = offset / PAGE_SIZE * PAGE_SIZE;
    if (!text_file || std::fseek(text_file, block, SEEK_SET) != 0)
        file_oops();
    const std::size_t n = std::fread(text[pick], 1, PAGE_SIZE, text_file);
    // A block that gives no bytes cannot hold the offset: a broken database.
    chunk_start[pick] = block;
    chunk_end[pick] = block + static_cast<int32_t>(n);
    if (n == 0 || chunk_end[pick] <= offset) {
        chunk_end[pick] = 0;
        file_oops();
    }
    return pick;
}

} // namespace

void read_first_block()
{
    forget_pages();
    const std::size_t n = std::fread(text[0], 1, PAGE_SIZE, text_file);
    chunk_start[0] = 0;
    chunk_end[0] = static_cast<int32_t>(n);
}

std::string db_path(const char* dir, const char* name, int from_path)
{
    std::size_t dirlen = dir ? std::strlen(dir) : 0;
    if (from_path && dirlen) {
        const char* slash = std::strrchr(dir, '/');
        // No directory part, or only the root: the name alone.
        dirlen = slash && slash != dir ? static_cast<std::size_t>(slash - dir) : 0;
    }
    return dirlen ? std::string(dir, dirlen) + '/' + name : std::string(name);
}

std::FILE* try_db(const char* dir, const char* name, int from_path)
{
    return std::fopen(db_path(dir, name, from_path).c_str(), "rb");
}

void create_db(const char* name)
{
    std::FILE* out = std::fopen(name, "wb");
    if (!out)
        return;
    int c;
    while ((c = std::fgetc(text_file)) != EOF && c != '{') {
    }
    long written = 0;
    bool closed = false;
    if (c == '{') {
        long number = 0;
        bool digits = false, negative = false, minus = false;
        while ((c = std::fgetc(text_file)) != EOF) {
            if (c >= '0' && c <= '9') {
                if (!digits)
                    negative = minus;
                digits = true;
                number = (number * 10 + (c - '0')) % 256;
            } else if (digits) {
                // Any other character ends the number, a minus sign too.
                std::fputc(static_cast<unsigned char>(negative ? -number : number), out);
                ++written;
                number = 0;
                digits = negative = minus = false;
            } else if (c == '-')
                minus = true; // it holds for the next number, whatever comes between
            if (c == '}') {
                closed = true;
                break;
            }
        }
    }
    const bool ok = std::fclose(out) == 0;
    if (closed && ok && written == db_size) {
        std::printf("\nText database %s created.\n\n", name);
        kernel_exit(0);
    }
    // An incomplete build would stop every later start at a broken file.
    std::remove(name);
}

char get_char(int32_t offset)
{
    if (offset < 0)
        file_oops();
    const int i = page_of(offset);
    chunk_age[i] = locate_demands;
    auto b = static_cast<unsigned char>(text[i][offset - chunk_start[i]]);
    if (titlen > 0)
        b ^= static_cast<unsigned char>(title[offset % titlen]);
    b ^= offset_key(offset);
    return static_cast<char>(b);
}

void set_title()
{
    const auto* r = reinterpret_cast<const unsigned char*>(text[0]);
    titlen = TITLE_MAX;
    for (int i = 0; i < TITLE_MAX; ++i) {
        const unsigned char c = i == 0 && r[0] == 0 ? r[1] ^ TITLE_KEY : r[i] ^ r[i + 1];
        title[i] = static_cast<char>(c);
        if (c == 0) {
            titlen = i;
            break;
        }
    }
    title[titlen] = '\0';
}

void file_oops()
{
    // In the game's output, written out at once: the game cannot go on.
    report(Channel::output, "\n \nUnable to retrieve required data! Sorry...\n");
    outbuf();
    close_database();
    if (log_file) {
        std::fclose(log_file);
        log_file = nullptr;
    }
    kernel_exit(1);
}

namespace {

// A database that opens but is no whole file (a folder of that name, a file
// cut short) is said to be unreadable, with its path, instead of meeting the
// version check with garbage. A file of another version is no whole database
// of this one either, but the version check names that better.
bool database_readable(const std::string& path)
{
    struct stat st;
    const char* why = nullptr;
    if (fstat(fileno(text_file), &st) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "it is a directory";
    else if (!S_ISREG(st.st_mode))
        why = "it is not a plain file";
    else if (st.st_size < PAGE_SIZE)
        why = "it is too short to hold even its title";
    else if (db_size > 0 && st.st_size < db_size && std::strcmp(title, VERSION_STAMP) == 0)
        why = "it is shorter than a whole database";
    if (!why)
        return true;
    std::error_code error;
    const std::string shown = std::filesystem::absolute(path, error).lexically_normal().string();
    // Start-up errors: on the terminal, before any game text.
    report(Channel::standard_output, "The text database %s cannot be read: %s.\n",
           error ? path.c_str() : shown.c_str(), why);
    close_database();
    return false;
}

} // namespace

int open_database()
{
    vocab_forget();
    std::string path;
    for (const std::string& candidate : {db_path(program_path.c_str(), DATABASE_NAME, 1),
                                         db_path(dbs_dir.c_str(), DATABASE_NAME, 0),
                                         std::string(DATABASE_NAME)}) {
        text_file = std::fopen(candidate.c_str(), "rb");
        if (text_file) {
            path = candidate;
            break;
        }
    }
    if (!text_file) {
        text_file = std::fopen(HEADER_NAME, "rb");
        if (!text_file) {
            report(Channel::standard_output, "Sorry, can't find the %s data file.\n", DATABASE_NAME);
            close_files();
            return 1;
        }
        create_db(DATABASE_NAME);
        std::fclose(text_file);
        text_file = std::fopen(DATABASE_NAME, "rb");
        if (!text_file) {
            report(Channel::standard_output, "Unable to find or construct the data file %s.\n", DATABASE_NAME);
            return 1;
        }
    }
    read_first_block();
    set_title();
    if (!path.empty() && !database_readable(path))
        return 1;
    return 0;
}

int open_database_in(const char* dir)
{
    close_database();
    text_file = try_db(dir, DATABASE_NAME, 0);
    if (!text_file)
        return 1;
    read_first_block();
    set_title();
    return 0;
}

const char* database_title() { return title; }

void close_database()
{
    vocab_forget();
    if (text_file)
        std::fclose(text_file);
    text_file = nullptr;
    forget_pages();
}

int text_variants(int refno)
{
    return refno >= FIRST_TEXT && refno < FIRST_TEXT + TEXT_INFO_SIZE ? text_count(refno) : 0;
}

void text_set_kind(int refno, int kind)
{
    if (refno >= FIRST_TEXT && refno < FIRST_TEXT + TEXT_INFO_SIZE)
        text_kind(refno) = static_cast<unsigned char>(kind);
}

void text_copy_address(int to, int from)
{
    if (to >= 0 && to < TEXTADR_SIZE && from >= 0 && from < TEXTADR_SIZE)
        textadr[to] = textadr[from];
}

void mark_portable_words()
{
    for (int i = 0; i < voc_count; ++i)
        if (voc_refno[i] < 0) {
            voc_refno[i] = static_cast<int16_t>(-voc_refno[i]);
            bitmod(FLAG_SET, voc_refno[i], PORTABLE);
        }
}
