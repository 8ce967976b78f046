#include "engine/prefs/ReplaceFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace hexward {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const std::string& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return LastError();

    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    std::error_code error = written ? std::error_code() : LastError();
    if (std::fclose(file) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteToDisk(temporary, contents);
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) unlink(temporary.c_str());
    return error;
}

}  // namespace hexward
