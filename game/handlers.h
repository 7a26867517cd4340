// The game's handler table and its entries into the kernel.
#pragma once

#include <span>
#include <vector>

#include "proc.h"

// Fills the kernel's handler table and registers INIT and REPEAT.
void install_handlers();

// Every handler that the game's files serve, gathered from their tables.
std::vector<Handler> written_handlers();
