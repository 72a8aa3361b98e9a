// Whole-file reads on POSIX: opened without waiting, checked with fstat.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace {

// The descriptor is closed on every return path. O_NONBLOCK lets the open of a FIFO with no writer
// return instead of waiting.
class OpenFile {
public:
    explicit OpenFile(const char* path) : fd_(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::vector<uint8_t>> ReadRegularFile(const char* path, uint64_t maxBytes) {
    if (!path) return std::nullopt;
    OpenFile file(path);
    struct stat info;
    if (file.fd() < 0 || fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // The size is checked before any allocation, so an oversized file allocates nothing.
    if (info.st_size < 0 || uint64_t(info.st_size) > maxBytes) return std::nullopt;
    std::vector<uint8_t> bytes(size_t(info.st_size));
    size_t done = 0;
    // Reads are retried after EINTR. A zero read before the stat size is reached returns nullopt,
    // and bytes beyond that size are never read.
    while (done < bytes.size()) {
        ssize_t got = read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;  // an error, or the file shrank while read
        done += size_t(got);
    }
    return bytes;
}
