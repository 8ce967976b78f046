/*
 * Saves go through a uniquely named file in the target's own folder, because a rename swaps a file
 * in one step only within a single file system. The first error on the way is the one returned.
 * The cleanup finds leftovers by the same mark and length that the creation uses, so these must
 * change together.
 */
#include "engine/prefs/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace hexward {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp-";
// The letters that mkstemp puts in place of its last six.
constexpr std::size_t kUniqueLength = 6;

// Reads errno, so call it straight after the failure, before another call can overwrite it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        // One write may take only part: if 4096 of 10000 bytes go out, the loop comes round for
        // the other 5904.
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

// A name that no other writer can have, made by creating the file: two saves at once never share one.
int MakeTemporary(const std::string& path, std::string& temporary) {
    temporary = path + std::string(kTemporaryMark) + std::string(kUniqueLength, 'X');
    return mkostemp(temporary.data(), O_CLOEXEC);
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view contents) {
    std::string temporary;
    const int file = MakeTemporary(path, temporary);
    if (file < 0) return LastError();

    std::error_code error = WriteAll(file, contents);
    if (close(file) != 0 && !error) error = LastError();
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) unlink(temporary.c_str());
    return error;
}

std::error_code CanReplaceFile(const std::string& path) {
    std::string temporary;
    const int file = MakeTemporary(path, temporary);
    if (file < 0) return LastError();
    close(file);
    unlink(temporary.c_str());
    return {};
}

bool IsTemporaryOf(const std::string& path, const std::string& name) {
    const std::string prefix = fs::path(path).filename().string() + std::string(kTemporaryMark);
    // For `a/prefs.json` the prefix is `prefs.json.tmp-`, 15 characters long, so only names of 21
    // characters can match.
    return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix);
}

void RemoveTemporariesOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    // A folder that cannot be opened yields the end iterator, so the loop does not run.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, ignored), end; entry != end;
         entry.increment(ignored)) {
        if (entry->is_regular_file(ignored) && IsTemporaryOf(path, entry->path().filename().string())) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace hexward
