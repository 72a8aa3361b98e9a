// The record of kit calls that tests and tools read back (both backends).
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"

static bool recordingDrawCalls = false;
static std::vector<KitCall> recordedCalls;

void KitRecordDrawCalls(bool on) { recordingDrawCalls = on; }

bool KitRecordingDrawCalls() { return recordingDrawCalls; }

std::vector<KitCall> KitTakeRecordedCalls() { return std::exchange(recordedCalls, {}); }

// Called by each drawing operation while recording is on, and by the audio
// files for every play and stop in headless mode.
void KitRecordCall(const char* op, std::initializer_list<int64_t> args, std::string text) {
    recordedCalls.push_back(KitCall{op, std::vector<int64_t>(args), std::move(text)});
}
