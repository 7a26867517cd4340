// The game's handler table and its entries into the kernel.
#pragma once

// Fills the kernel's handler table and registers INIT and REPEAT.
void install_handlers();
