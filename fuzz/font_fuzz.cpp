// libFuzzer target: any bytes as the game's font file, registered, made into
// the game's four fonts and drawn with, through the headless kit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exercise.h"
#include "platform/kit.h"

namespace {
std::string inputPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    inputPath = fuzzing::StartHeadlessWithScratchFolder("font") + "/input.ttf";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::WriteInput(inputPath, data, size);
    fuzzing::ExerciseFont(inputPath);
    return 0;
}
