// Command input: the keyboard, the replay of command files, and the log.
#include "input.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "image.h"
#include "output.h"
#include "primitives.h"
#include "run.h"
#include "saves.h"
#include "seen.h"
#include "settings.h"
#include "visible.h"
#include "vocab.h"

int query_flag = 0;

namespace {

constexpr int QUERY_SIZE = 10;

bool starts_with(const char* s, const char* prefix)
{
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

void put_text(const char* s)
{
    while (*s)
        outbyte(static_cast<unsigned char>(*s++));
}

// Shows a replayed command as if typed after the prompt: "? " and the
// command at the start of the next flush. A closing tag ends it, so a turn
// that adds nothing after it is laid out as a query, without a second prompt.
void echo_command(const char* command)
{
    while (lptr > text_buf && (lptr[-1] == ' ' || lptr[-1] == TXT_HARD_SPACE))
        *--lptr = '\0';
    char first = '?';
    if (lptr > text_buf && lptr[-1] != '\n') {
        first = lptr[-1];
        *--lptr = '\0';
    }
    // The command is shown as it was typed, never shifted into Dwarvish.
    const int dwarvish = value[DWARVISH];
    value[DWARVISH] = 0;
    outbyte(first);
    outbyte(' ');
    put_text(command);
    outbyte(compress == 0 ? '\n' : ' ');
    outbyte(TXT_TAG_START);
    outbyte(TXT_TAG_END);
    value[DWARVISH] = dwarvish;
}

// What is left of a line that was too long for the buffer it was read into
// is read and dropped with it: left waiting, it would be taken for the next
// command (or the answer to the next question) and run unasked.
void discard_rest_of_line(std::FILE* f, const char* read)
{
    const std::size_t n = std::strlen(read);
    if (n > 0 && read[n - 1] == '\n')
        return;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
}

// The next command of the command file into buffer (cut to size - 1
// characters); false when the replay has ended (the file is then closed).
// Lines are read whole, so a short buffer (a yes-or-no answer) still gets
// the command and not the start of its line.
bool replay_line(char* buffer, int size)
{
    char line[PATH_SIZE];
    while (com_file) {
        if (!std::fgets(line, sizeof line, com_file) || starts_with(line, INTERACT_MARK)) {
            std::fclose(com_file);
            com_file = nullptr;
            return false;
        }
        discard_rest_of_line(com_file, line);
        std::size_t n = std::strlen(line);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
            line[--n] = '\0';
        if (!starts_with(line, REPLY_PREFIX))
            continue;
        // The blank after the colon is the log's own, written back by the
        // log line: kept, it would grow by one at every replay.
        std::size_t prefix = std::strlen(REPLY_PREFIX);
        if (line[prefix] == ' ')
            ++prefix;
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", line + prefix);
        return true;
    }
    return false;
}

// Tabs and carriage returns part words as blanks do; any other control
// character is written out visibly, so that a word echoed back in a reply
// can never reach the terminal as an escape sequence. The line stays within
// size - 1 bytes, cut on a character boundary.
void make_safe(char* buffer, int size)
{
    std::size_t n = std::strlen(buffer);
    for (std::size_t i = 0; i < n; ++i)
        if (buffer[i] == '\t' || buffer[i] == '\r')
            buffer[i] = ' ';
    const bool ended = n > 0 && buffer[n - 1] == '\n';
    const std::string line = visible(std::string_view(buffer, ended ? n - 1 : n), "");
    if (line.size() + (ended ? 1 : 0) == n)
        return;
    const std::size_t room = static_cast<std::size_t>(size) - 2;
    std::size_t cut = character_cut(line.c_str(), room);
    std::memcpy(buffer, line.data(), cut);
    if (ended)
        buffer[cut++] = '\n';
    buffer[cut] = '\0';
}

} // namespace

void get_input(char* buffer, int size)
{
    if (size < 3) {
        if (size > 0)
            buffer[0] = '\0';
        return;
    }
    extra_dwarvish = 0;
    if (text_len > 3 && value[QUESTION] == 0 && !query_flag)
        autosave_turn(text_buf);
    if (lptr == text_buf && !quitting)
        put_text(compress == 0 ? "\n? " : "? ");
    if (lptr != text_buf) {
        outbuf();
        scrchk(nullptr);
    }
    upcase = 1;
    buffer[0] = '\0';
    bitmod(FLAG_SET, QUESTION, NEW_LINE);
    query_flag = 0;

    const bool replayed = replay_line(buffer, size);
    if (!replayed && !com_file && (!quitting || end_pause)) {
        if (!std::fgets(buffer, size, stdin)) {
            if (!quitting) {
                std::fputs("\n", stdout);
                close_files();
                kernel_exit(0);
            }
            buffer[0] = '\0';
        } else {
            discard_rest_of_line(stdin, buffer);
        }
    }

    make_safe(buffer, size);
    // The echo of a replayed command is no part of the reply, which starts
    // a sentence as it does after a typed command.
    if (replayed) {
        echo_command(buffer);
        upcase = 1;
    }
    // A line that fills the buffer still ends with a newline.
    buffer[size - 1] = '\0';
    buffer[size - 2] = '\n';
    for (char* p = buffer; *p; ++p)
        if (*p == '"' || *p == '\'')
            *p = ' ';
    if (log_file)
        std::fprintf(log_file, "\nREPLY: %s\n", buffer);
}

void close_files()
{
    if (com_file) {
        std::fclose(com_file);
        com_file = nullptr;
    }
    if (log_file) {
        std::fputs("\nINTERACT\n", log_file);
        for (int i = 0; i < 39; ++i)
            std::fputs("*-", log_file);
        std::fputs("*\n", log_file);
        std::fclose(log_file);
        log_file = nullptr;
    }
    seen_free();
}

int query(int text)
{
    if (text >= 0)
        say(0, text, 0);
    else
        scrchk(nullptr);
    for (int attempt = 0;; ++attempt) {
        char answer[QUERY_SIZE];
        query_flag = 1;
        get_input(answer, QUERY_SIZE);
        if (loop > 1)
            return 0;
        scrchk(nullptr);
        if (value[DWARVISH])
            shift_dwarvish(answer, QUERY_SIZE, -1);
        const char* a = answer;
        while (*a == ' ')
            ++a;
        if (*a == '\0' || *a == '\n' || *a == 'y' || *a == 'Y')
            return 1;
        if (*a == 'n' || *a == 'N' || *a == 'q' || *a == 'Q')
            return 0;
        if (attempt == 0) {
            say(0, QUERY_RETRY_TEXT, 0);
        } else {
            say(0, QUERY_GIVE_UP_TEXT, 0);
            return 1;
        }
    }
}
