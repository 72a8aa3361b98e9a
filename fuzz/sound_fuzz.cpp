// libFuzzer target: any bytes as a sound effect (decoded) and as a music
// track (streamed, as .mp3 and as .ogg), loaded, played, stopped and
// released through the headless kit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exercise.h"
#include "platform/kit.h"

namespace {
std::string folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fuzzing::StartHeadlessWithScratchFolder("sound");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::ExerciseSoundBytes(folder, data, size);
    return 0;
}
