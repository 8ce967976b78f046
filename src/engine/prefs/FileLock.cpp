#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace hexward {

std::error_code FileLock::Take(const std::string& path) {
    Release();
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return {errno, std::generic_category()};
    // One that the whole open file holds, not the process: a second open in this process is refused too.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code error(errno, std::generic_category());
        close(file);
        return error;
    }
    descriptor = file;
    return {};
}

void FileLock::Release() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

}  // namespace hexward
