// Stand-in for the parser: reads a line and counts its words.
#include <cstring>
#include <sstream>
#include <string>

#include "image.h"
#include "input.h"
#include "parser.h"
#include "startup.h"

std::string standin_last_line;

void get_command(int)
{
    char line[PATH_SIZE];
    get_input(line, sizeof line);
    standin_last_line = line;
    std::istringstream words(standin_last_line);
    int n = 0;
    // Words are split at white space, so a blank line gives a STATUS of 0.
    for (std::string w; words >> w;)
        ++n;
    // Both arguments become -1 whatever was typed: "take the lamp" gives a STATUS of 3 and no
    // arguments.
    value[ARG1] = value[ARG2] = -1;
    value[STATUS] = n;
}

void parser_reset() {}
void parser_set_restore_name(const char*) {}
int parser_doall() { return 0; }
int parser_needcmd() { return 1; }
