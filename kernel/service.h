// The kernel's service call: saving and restoring, the persistent data, the
// layout commands, the snapshots, the command words and a few small services.
// The game names a service by its code and passes an int through which the
// service takes its argument and gives its result.
#pragma once

constexpr int SP_SAVE = 1;
constexpr int SP_RESTORE = 2;
constexpr int SP_DELETE = 3;
constexpr int SP_ZERO = 4; // and 5
constexpr int SP_KEEP = 6;
constexpr int SP_FETCH = 7;
constexpr int SP_MINUTES = 8;
constexpr int SP_SET_ARG1 = 9;
constexpr int SP_SET_ARG2 = 10;
constexpr int SP_COPY_ARG1 = 11;
constexpr int SP_LINE_DONE = 12;
constexpr int SP_PDATA_READ = 14;
constexpr int SP_PDATA_SET = 15;
constexpr int SP_PDATA_CLEAR = 16;
constexpr int SP_NOTE_LOCATIONS = 17;
constexpr int SP_NOTED_LOCATION = 18;
constexpr int SP_SET_JUSTIFY = 19;
constexpr int SP_SET_WIDTH = 20;
constexpr int SP_SET_MARGIN = 21;
constexpr int SP_SET_HEIGHT = 22;
constexpr int SP_SAVE_INPUT = 23;
constexpr int SP_RESTORE_INPUT = 24;
constexpr int SP_ECHO_SAID = 27;
constexpr int SP_UNDO_RESTORE = 28;
constexpr int SP_SWAP_ARGS = 29;
constexpr int SP_IS_EXCEPTED = 32;
constexpr int SP_NO_SNAPSHOT = 33;
constexpr int SP_LIST_SAVES = 34;
// As SP_SAVE, writing over a saved game of that name: the old game and its
// history stay whole until the new pair is.
constexpr int SP_OVERWRITE = 40;
constexpr int SP_AUTOSAVE = 998;
constexpr int SP_AUTORESTORE = 999;

// Returns 1 for an unknown code, the result for SP_SAVE, SP_OVERWRITE and
// SP_AUTOSAVE, else
// 0; the game reads the result through p.
int special(int code, int* p);
