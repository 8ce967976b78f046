// Writes a file so that it is at every moment either wholly old or wholly new.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace hexward {

// Writes a temporary file beside `path`, flushes it to the disk and renames it over `path`.
// After a failure the old file is untouched.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace hexward
