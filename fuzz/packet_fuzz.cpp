// libFuzzer target: an online message as it arrives from the peer.
#include <cstddef>
#include <cstdint>

#include "fuzz/exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::ExercisePacket(data, size);
    return 0;
}
