// libFuzzer target: any bytes as a picture file (or a PNG built from the
// fields an input with the tag carries), loaded, drawn and released through
// the headless kit, as the image bank and the scenes use it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/exercise.h"
#include "platform/kit.h"

namespace {
std::string inputPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    inputPath = fuzzing::StartHeadlessWithScratchFolder("picture") + "/input.png";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = fuzzing::PictureFile(data, size);
    fuzzing::WriteInput(inputPath, file.data(), file.size());
    fuzzing::ExercisePicture(inputPath);
    return 0;
}
