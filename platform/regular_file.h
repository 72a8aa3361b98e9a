#pragma once
// Reading a data file whole, refusing anything that is not a regular file:
// opening a FIFO blocks for ever, and a device such as /dev/zero never ends.
#include <cstdint>
#include <optional>
#include <vector>

// The file's bytes; nullopt for a missing or unreadable file, a folder, a
// FIFO, a device, or a file of more than maxBytes. The check is made on the
// opened file, so one swapped in after a look at the path is refused too,
// and the open never waits for a writer.
std::optional<std::vector<uint8_t>> ReadRegularFile(const char* path, uint64_t maxBytes);
