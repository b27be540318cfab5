#include "platform/application.h"

int main(int argc, char** argv)
{
    return corvale::runGame(argc, argv);
}
