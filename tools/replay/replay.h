#pragma once
// drumash-replay: runs the real game headless from a key script and writes a
// trace line per pass to `out`.
//
//   drumash-replay [--data DIR] [--seed N] [--shot F]... [--shot-dir DIR] SCRIPT
//
// Returns the exit status: 0 after a normal shut-down, 2 for a bad script or
// argument (message on `err`, nothing on `out`), 1 when the kit cannot start
// or a screenshot cannot be written.
#include <cstdio>

int ReplayMain(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
