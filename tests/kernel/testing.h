// Helpers shared by the kernel tests.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "image.h"
#include "primitives.h"

inline void clear_world()
{
    std::memset(IMAGE, 0, IMAGE_SIZE);
    loop = 0;
    quitting = 0;
}

// Runs the program with arguments and standard input, in a fresh home
// directory; gives its exit status and what it printed on standard output.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};
RunResult run_program(const std::vector<std::string>& args, const std::string& input = "",
                      const std::string& home = "");
std::string make_temp_dir();
void write_file(const std::string& path, const std::string& text);
std::string read_file(const std::string& path);

// Puts every start-up setting back to its built-in value.
void reset_settings();

// While one lives, a kernel that ends the test program through its own exit
// (no database, the end of input) fails the test instead of passing it.
class ExitGuard {
public:
    ExitGuard();
    ~ExitGuard();
};
