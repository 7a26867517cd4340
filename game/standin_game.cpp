// Stand-in INIT and REPEAT until the game's own exist: every turn reads a
// command, and "quit" ends the game.
#include "game.h"
#include "install.h"
#include "parser.h"
#include "primitives.h"

namespace {

int standin_init() { return 0; }

int standin_repeat()
{
    get_command(0);
    if (loop)
        return 0;
    if (typed("quit"))
        finita();
    return 1;
}

} // namespace

void install_game()
{
    game_init = standin_init;
    game_repeat = standin_repeat;
}
