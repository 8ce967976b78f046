// An X display that exists only in memory, with a mouse to click and a screen to read.
#pragma once

#include "platform/Bitmap.h"
#include "platform/WindowSize.h"
#include "support/TempFolder.h"
#include "window/Process.h"

#include <functional>
#include <string>

namespace hexward {

class VirtualDisplay {
public:
    explicit VirtualDisplay(WindowSize size);

    // As in the variable DISPLAY.
    const std::string& Name() const { return name; }
    // The start of a shell command that runs a program on this display.
    const std::string& Prefix() const { return prefix; }

    // In pixels from the top left.
    void Click(glm::ivec2 point) const;
    Bitmap Capture() const;

private:
    WindowSize size;
    TempFolder folder;
    Process server;
    std::string name;
    std::string prefix;
};

// Asks ten times a second. False when the time ran out first.
bool Eventually(const std::function<bool()>& done, int seconds);

}  // namespace hexward
