// Reporting the kernel's glitches, errors and notices.
#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "image.h"
#include "output.h"
#include "run.h"

// Formats the whole message first, then sends it by channel: byte by byte through outbyte for the
// game's output, or with fputs to a standard stream. A failed or empty format gives an empty
// message.
void report(Channel channel, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring vsnprintf uses up args, so the writing pass needs a copy taken before it.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string message(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // n leaves out the terminating zero: for "abc" it is 3 and the size passed is 4.
    if (n > 0)
        std::vsnprintf(message.data(), message.size() + 1, format, again);
    va_end(again);

    switch (channel) {
    case Channel::output_and_log:
    case Channel::output: {
        // Both settings are cleared only for the loop and must be put back before returning, or
        // the game's state would change.
        const int32_t dwarvish = value[DWARVISH];
        value[DWARVISH] = 0;
        const int passage = extra_dwarvish;
        extra_dwarvish = 0;
        for (char c : message)
            outbyte(static_cast<unsigned char>(c));
        value[DWARVISH] = dwarvish;
        extra_dwarvish = passage;
        if (channel == Channel::output_and_log && log_file)
            std::fputs(message.c_str(), log_file);
        return;
    }
    case Channel::standard_output:
        std::fputs(message.c_str(), stdout);
        return;
    case Channel::standard_error:
        std::fputs(message.c_str(), stderr);
        return;
    }
}
