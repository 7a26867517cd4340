// Stand-in for command input: keyboard lines only.
#include <cstdio>
#include <cstring>

#include "input.h"
#include "output.h"
#include "startup.h"

void get_input(char* buffer, int size)
{
    outbuf();
    std::fputs("? ", stdout);
    std::fflush(stdout);
    if (!std::fgets(buffer, size, stdin)) {
        close_files();
        kernel_exit(0);
    }
    // A line too long for the buffer has no newline here, and the next call reads the rest of it.
    buffer[std::strcspn(buffer, "\n")] = '\0';
}

void close_files()
{
    if (com_file)
        std::fclose(com_file);
    // Cleared so that a second call does not close it twice.
    com_file = nullptr;
    if (log_file)
        std::fclose(log_file);
    log_file = nullptr;
}
