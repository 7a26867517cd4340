// The configuration file "qlore.cfg": the log and the console layout for
// every game of the family. Each setting is made at most once, the first time
// it is met: command-line options first, then the file, then the defaults.
#pragma once

#include <optional>
#include <string>

constexpr int CONF_COUNT = 19;
constexpr int CONF_BLANK_LINES = 7;
constexpr int CONF_LOG = 10;
constexpr int CONF_JUSTIFY = 11;
constexpr int CONF_MARGIN = 12;
constexpr int CONF_WIDTH = 13;
constexpr int CONF_HEIGHT = 14;
constexpr const char* CONF_NAME = "qlore.cfg";

// The settings record: a stored string marks a setting as made.
extern std::optional<std::string> conf[CONF_COUNT];

void read_conf();
void make_conf();
// Cuts line, in place, into at most three tokens; unused slots are nullptr.
void parse_line(char* line, char* tokens[3]);
// type 'p' positive, 'n' non-negative (limit > 0 a maximum, < 0 the minimum
// -limit), 'b' boolean, 'c' blank-line level.
void handle_token(int type, int number, const char* text, int limit, int* target);
void store_conf(int number, const char* text);
bool conf_made(int number);
// Forgets every setting (for a fresh start-up).
void conf_reset();
