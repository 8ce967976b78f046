// A folder for a test's own files, removed with everything in it when the test is over.
#pragma once

#include <string>
#include <string_view>

namespace hexward {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(std::string_view file) const { return path + '/' + std::string(file); }

    // Makes the folders on the way too.
    void Write(std::string_view file, std::string_view contents) const;
    // Empty for a missing file.
    std::string Read(std::string_view file) const;

private:
    std::string path;
};

}  // namespace hexward
