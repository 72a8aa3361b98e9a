// The drumash program: the whole game runs inside RunGame.
#include "app/shell.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
