// The kernel's service call.
#include "service.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "image.h"
#include "output.h"
#include "parser.h"
#include "pdata.h"
#include "primitives.h"
#include "report.h"
#include "run.h"
#include "saves.h"
#include "settings.h"
#include "undo.h"

namespace {

int32_t saved_value = 0;     // the scratch slot of SP_KEEP and SP_FETCH
int32_t* objlocs = nullptr;  // the noted object locations

// Puts a kernel message into the pending output and, when one is open, the log.
void tell(const char* text)
{
    for (const char* c = text; *c; ++c)
        outbyte(static_cast<unsigned char>(*c));
    if (log_file)
        std::fputs(text, log_file);
}

// The decimal number a typed word begins with: optional blanks and sign, then
// digits; 0 without digits. Held within a range that no layout limit reaches.
int number_of(const char* word)
{
    long n = std::strtol(word, nullptr, 10);
    if (n > 1000000)
        return 1000000;
    if (n < -1000000)
        return -1000000;
    return static_cast<int>(n);
}

// The name a save, restore or delete command gives; empty after the glitch of
// a missing name.
std::string command_name(int code)
{
    if (value[STATUS] <= 1) {
        if (code == SP_DELETE)
            std::snprintf(arg2_word, WORD_SIZE, "%s", "default");
        return "default";
    }
    if (code == SP_DELETE)
        return arg2_word;
    if (value[ARG2] == NO_WORD) {
        // On the terminal, fixed: the game says its own reply to result 3.
        report(Channel::standard_output, "*** Glitch! No save/restore name specified!\n");
        return "";
    }
    // A typed word longer than the spelling buffer is kept whole.
    if (long_word[0] && std::string(long_word).substr(0, WORD_SIZE - 1) == arg2_word)
        return long_word;
    return arg2_word;
}

int set_width(int* p)
{
    int n = number_of(arg2_word);
    *p = 0;
    if (n == 0)
        return 0;
    n = n < 16 ? 16 : n > 1024 ? 1024 : n;
    *p = n;
    Linlen = n;
    if (Linlen - 2 * Margin <= 15) {
        Margin = (Linlen - 16) / 2;
        if (Margin < 0)
            Margin = 0;
    }
    Maxlen = Linlen - 2 * Margin;
    return 0;
}

int set_margin(int* p)
{
    int m = number_of(arg2_word);
    m = m < 0 ? 0 : m > 9 ? 9 : m;
    if (Linlen - 2 * m <= 15) {
        m = (Linlen - 16) / 2;
        if (m < 0)
            m = 0;
    }
    *p = m;
    Margin = m;
    Maxlen = Linlen - 2 * m;
    return 0;
}

int set_height(int* p)
{
    int h = number_of(arg2_word);
    if (h == 0)
        h = *p;
    if (h <= 3) {
        *p = 0;
        return 0;
    }
    *p = h > 1024 ? 1024 : h;
    Screen = *p;
    return 0;
}


int is_excepted(int obj)
{
    for (int i = 0; i < except_count && i < EXCEPT_SIZE; ++i)
        if (except[i] == obj)
            return 1;
    return 0;
}

void note_locations()
{
    if (objlocs)
        return;
    objlocs = static_cast<int32_t*>(zamalloc(LOCATION_COUNT * sizeof(int32_t)));
    std::memcpy(objlocs, location, LOCATION_COUNT * sizeof(int32_t));
}

void echo_said()
{
    if (!say_buf[0])
        return;
    std::string echo = "\nOk - \"" + std::string(say_buf) + "\"\n";
    tell(echo.c_str());
    say_buf[0] = 0;
}

int restore(const std::string& name, int* p)
{
    std::string file = make_name(name.c_str());
    if (file.empty()) {
        *p = RESTORE_NO_NAME;
        return 0;
    }
    int result = restore_game(file);
    *p = result == RESTORE_MISSING ? RESTORE_NO_FILE : result;
    return 0;
}

} // namespace

int special(int code, int* p)
{
    int unused = 0;
    if (!p)
        p = &unused;
    switch (code) {
    case SP_SAVE:
    case SP_OVERWRITE: {
        std::string name = command_name(SP_SAVE);
        std::string file = name.empty() ? "" : make_name(name.c_str());
        // The automatic save's name is taken: a game saved under it would be
        // overwritten at the next prompt and deleted at the end.
        if (file == std::string(truname) + ".zam")
            file.clear();
        *p = file.empty() ? SAVE_NO_NAME : save_game(file, code == SP_OVERWRITE);
        return *p;
    }
    case SP_RESTORE: {
        std::string name = command_name(code);
        if (name.empty()) {
            *p = RESTORE_NO_NAME;
            return 0;
        }
        return restore(name, p);
    }
    case SP_DELETE: {
        std::string file = make_name(command_name(code).c_str());
        *p = file.empty() ? 2 : delete_game(file);
        return 0;
    }
    case SP_ZERO:
    case SP_ZERO + 1:
        *p = 0;
        return 0;
    case SP_KEEP:
        saved_value = *p;
        return 0;
    case SP_FETCH:
        *p = saved_value;
        return 0;
    case SP_MINUTES:
        *p = static_cast<int>((static_cast<int64_t>(std::time(nullptr)) - game_time) / 60 + 1);
        return 0;
    case SP_SET_ARG1:
        value[ARG1] = *p;
        fake(1, *p);
        return 0;
    case SP_SET_ARG2:
        value[ARG2] = *p;
        fake(2, *p);
        return 0;
    case SP_COPY_ARG1:
        value[ARG2] = value[ARG1];
        std::memcpy(arg2_word, arg1_word, WORD_SIZE);
        value[STATUS] = 2;
        return 0;
    case SP_LINE_DONE:
        *p = parser_needcmd() ? 1 : 0;
        return 0;
    case SP_PDATA_READ:
        *p = get_pdata(*p);
        return 0;
    case SP_PDATA_SET:
        set_pdata(*p, 1);
        return 0;
    case SP_PDATA_CLEAR:
        set_pdata(*p, 0);
        return 0;
    case SP_NOTE_LOCATIONS:
        note_locations();
        return 0;
    case SP_NOTED_LOCATION:
        *p = objlocs && *p >= 0 && *p <= LAST_OBJECT ? objlocs[*p] : 0;
        return 0;
    case SP_SET_JUSTIFY:
        justify = *p <= 1 ? *p : !justify;
        *p = justify;
        return 0;
    case SP_SET_WIDTH:
        return set_width(p);
    case SP_SET_MARGIN:
        return set_margin(p);
    case SP_SET_HEIGHT:
        return set_height(p);
    case SP_SAVE_INPUT:
        input_store(INPUT_SAVE, p);
        return 0;
    case SP_RESTORE_INPUT:
        input_store(INPUT_RESTORE, p);
        return 0;
    case SP_ECHO_SAID:
        echo_said();
        *p = 1;
        return 0;
    case SP_UNDO_RESTORE:
        *p = memstore(SNAPSHOT_RECALL_TEMP);
        if (*p == 0)
            history_bring_back();
        return 0;
    case SP_SWAP_ARGS:
        if (value[STATUS] > 1)
            swap_args();
        *p = 0;
        return 0;
    case SP_IS_EXCEPTED:
        *p = is_excepted(*p);
        return 0;
    case SP_NO_SNAPSHOT:
        *p = memstore(SNAPSHOT_QUERY);
        return 0;
    case SP_LIST_SAVES:
        *p = process_saved(*p, arg2_word);
        value[ARG2] = static_cast<int32_t>(std::strlen(arg2_word));
        return 0;
    case SP_AUTOSAVE:
        *p = autosave();
        return *p;
    case SP_AUTORESTORE:
        autorestore(p);
        return 0;
    default:
        // In the game's output and the log, fixed for an unknown code.
        report(Channel::output_and_log, "\n \nGLITCH! Bad special code: %d\n", code);
        return 1;
    }
}
