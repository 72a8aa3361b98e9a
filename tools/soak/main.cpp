/*
 * Runs the soak with the process's standard output and error streams.
 */
#include "tools/soak/soak.h"

int main(int argc, char** argv) { return SoakMain(argc, argv, stdout, stderr); }
