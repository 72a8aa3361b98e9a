#pragma once
// drumash-soak: runs the real game headless for N frames of random key input
// and checks the battle's invariants (invariants.h) after every battle frame.
//
//   drumash-soak [--frames N] [--seed S] [--data DIR]
//
// Escape goes down after the N-th frame. Prints a summary of what was played
// on `out`. Returns 0 when every frame kept the invariants, 1 after printing
// the first frame that broke one (the run then ends), 2 for a bad argument.
#include <cstdio>

int SoakMain(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
