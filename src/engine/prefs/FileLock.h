// Lets one running copy of the game at a time own a file, however many share it.
#pragma once

#include <string>
#include <system_error>

namespace hexward {

// A lock that lasts as long as this object or its process, whichever ends first: the system lets it go when the
// process dies, so a copy that was killed never keeps the others out.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock named by the file `path`, making the file if it must, without waiting. A file that may only be
    // read, or a folder, serves as well; a link does not. Gives std::errc::operation_would_block when another holds it,
    // and std::errc::no_lock_available when the file opened but the system offers no locks for it.
    std::error_code Take(const std::string& path);
    bool IsHeld() const { return descriptor >= 0; }
    void Release();

private:
    int descriptor = -1;
};

}  // namespace hexward
