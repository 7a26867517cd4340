// Puts the game's procedures into the kernel's handler table.
#pragma once

void install_game();
// Installs the text tables built from the game's text source.
void install_game_tables();
