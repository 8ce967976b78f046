/*
 * Keeps a uniquely named folder under the system's temporary directory for as long as the object
 * lives.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hexward {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "hexward-XXXXXX") {
    // Replaces the six X's in place, so path holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TempFolder::~TempFolder() {
    // Given an error code, remove_all reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view contents) const {
    fs::create_directories(fs::path(Path(file)).parent_path());
    std::ofstream(Path(file), std::ios::binary) << contents;
}

std::string TempFolder::Read(std::string_view file) const {
    std::ostringstream text;
    text << std::ifstream(Path(file), std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace hexward
