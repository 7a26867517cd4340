// Command input, command-file replay and the log.
//
// A command file (a log is one) starts with a line holding the version stamp,
// ": " and the seed, or the replay marker directly followed by the seed. Each
// further line that begins with "REPLY:" is one command; other lines are
// skipped. A line beginning "INTERACT", or the end of the file, hands input
// back to the keyboard.
#pragma once

constexpr const char* REPLY_PREFIX = "REPLY:";
// The pager's answers go into the log under another prefix: they are no
// commands, and a replay of the log skips them.
constexpr const char* PAGER_REPLY_PREFIX = "PAGER:";
constexpr const char* INTERACT_MARK = "INTERACT";
constexpr int QUERY_RETRY_TEXT = 3522;
constexpr int QUERY_GIVE_UP_TEXT = 3524;

extern int query_flag; // set while query waits: no automatic save then

// Reads one line (at most size - 1 characters) from the command file being
// replayed or from the keyboard, after the automatic save and writing out the
// pending output. Quotes and apostrophes become blanks; the line is logged.
// The end of keyboard input during play ends the run with status 0.
void get_input(char* buffer, int size);
// Closes the command file and the log (with its trailer), frees the
// seen-word tree.
void close_files();
// Asks a yes/no question (a text to say first, or a negative number for
// none): 1 yes, 0 no.
int query(int text);
