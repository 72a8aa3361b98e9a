// libFuzzer target: the replay tool's script parser on any text.
#include <cstddef>
#include <cstdint>

#include "fuzz/exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::ExerciseScript(data, size);
    return 0;
}
