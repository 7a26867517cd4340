// Command input, command-file replay and the log.
#pragma once

// Reads one line (at most size - 1 characters) from the command file being
// replayed or from the keyboard, after writing out the pending output.
void get_input(char* buffer, int size);
// Closes the command file and the log (with its trailer).
void close_files();
