// Writes a file so that it is at every moment either wholly old or wholly new, whoever else writes it meanwhile.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace hexward {

// Writes a temporary file of its own beside `path`, flushes it to the disk and renames it over `path`. The new file
// can be read and written by its owner alone. After a failure the old file is untouched, and the temporary is gone.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view contents);

// Whether ReplaceFile could begin: its temporary is made beside `path` and removed again at once.
[[nodiscard]] std::error_code CanReplaceFile(const std::string& path);

// Whether the file of that name is a temporary that ReplaceFile makes for `path`.
bool IsTemporaryOf(const std::string& path, const std::string& name);

// Removes the temporaries of `path` that saves cut short by a kill have left. Only for a caller that knows that no
// save of `path` is under way.
void RemoveTemporariesOf(const std::string& path);

}  // namespace hexward
