// Start-up, the command line and the turn loop.
#pragma once

#include "run.h"

int kernel_main(int argc, char** argv);
int parse_args(int argc, char** argv);
int initialise(const char* progpath);
// Enters the per-user directory and the game directory, making them when
// they are missing, and locks the game directory against a second run.
void gothere();
