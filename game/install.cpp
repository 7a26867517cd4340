// The game's entry: its procedures into the kernel's handler table.
#include "handlers.h"
#include "install.h"

void install_game() { install_handlers(); }
