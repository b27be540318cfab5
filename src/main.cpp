/*
 * Hands the command line to runGame and returns its exit code.
 */
#include "shell/ui/run_game.h"

int main(int argc, char** argv)
{
    return corvale::runGame(argc, argv);
}
