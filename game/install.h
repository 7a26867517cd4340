// Puts the game's procedures into the kernel's handler table.
#pragma once

void install_game();
