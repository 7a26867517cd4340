/*
 * Installs the text tables and handlers before kernel_main, whose result becomes the exit status.
 */
#include "install.h"
#include "startup.h"

int main(int argc, char** argv)
{
    install_game_tables();
    install_game();
    return kernel_main(argc, argv);
}
