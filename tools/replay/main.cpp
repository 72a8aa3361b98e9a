/*
 * Runs the replay tool, writing to standard output and error.
 */
#include "tools/replay/replay.h"

int main(int argc, char** argv) { return ReplayMain(argc, argv, stdout, stderr); }
