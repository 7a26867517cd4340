// How the kernel reaches the game: INIT once, REPEAT once a turn, and the
// handler of every refno through the handler table.
#pragma once

using Proc = int (*)();

constexpr int PROCS_SIZE = 1148; // entries 0..1143 are used

// The handler of each refno; p0 until the game installs its own.
extern Proc procs[PROCS_SIZE];
// INIT and REPEAT, registered by the game before kernel_main runs.
extern Proc game_init;
extern Proc game_repeat;

// The no-op handler.
int p0();
