#pragma once
// drumash-replay: runs the real game headless from a key script and writes a
// trace line per pass to `out`.
//
//   drumash-replay [--data DIR] [--seed N] [--shot F]... [--shot-dir DIR] SCRIPT
//   drumash-replay [--data DIR] [--seed N] --host PORT [--delay N] [--record FILE] SCRIPT
//   drumash-replay [--data DIR] --join HOST:PORT [--delay N] [--record FILE] SCRIPT
//
// Online (tools/replay/online.h) the script gives this side's keys and the
// trace has a line for every confirmed pass; the exit status is the match's.
//
// A relative --shot-dir is taken from where the tool was started, not from
// --data. Returns the exit status: 0 after a normal shut-down, 2 for a bad
// script or argument (message on `err`, nothing on `out`), 1 with a message
// when the kit cannot start, memory runs out, the trace cannot be written,
// or a screenshot asked for is not written (its pass never ran, or the file
// could not be written whole).
#include <cstdio>

int ReplayMain(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
