#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace hexward {

std::error_code FileLock::Take(const std::string& path) {
    Release();
    // A lock that is a link is never followed: whoever made it could send what we create, or open, anywhere. Nor does
    // a pipe of that name keep the open waiting.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int file = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    const int openError = errno;
    // A lock needs no right to write: one left by another user, or a folder of that name, is locked once open to read.
    if (file < 0) file = open(path.c_str(), O_RDONLY | kFlags);
    if (file < 0) return {openError, std::generic_category()};
    // One that the whole open file holds, not the process: a second open in this process is refused too.
    int locked = 0;
    do locked = flock(file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Whatever else the system answers, it is saying that it cannot lock this file.
        const std::errc error = errno == EWOULDBLOCK ? std::errc::operation_would_block : std::errc::no_lock_available;
        close(file);
        return std::make_error_code(error);
    }
    descriptor = file;
    return {};
}

void FileLock::Release() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

}  // namespace hexward
