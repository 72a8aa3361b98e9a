// libFuzzer target: any bytes as the game's font file, registered, made into
// the game's four fonts and drawn with, through the headless kit.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exercise.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {
std::string inputPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/drumash-fuzz-font-XXXXXX";
    fuzzing::Require(mkdtemp(folder) != nullptr, "a scratch folder");
    inputPath = std::string(folder) + "/input.ttf";
    KitUseHeadless();
    fuzzing::Require(KitInit() == 0, "the headless kit starts");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::WriteInput(inputPath, data, size);
    fuzzing::ExerciseFont(inputPath);
    return 0;
}
