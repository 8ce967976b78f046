// Where the game's files are, whatever the working directory.
#pragma once

#include <string>

namespace hexward {

// The folders of these names beside the program, where the build puts them. Both throw when the folder is missing.
std::string AssetsFolder();
std::string FontsFolder();

// The preferences file in the user's own data folder. Where the user has none, warns and returns an empty path.
std::string DefaultPreferencesFile();

}  // namespace hexward
