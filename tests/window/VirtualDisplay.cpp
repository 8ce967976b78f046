/*
 * Runs an Xvfb server that leaves its display number and its screen as files in a temporary
 * folder. The constructor waits for the number and builds from it the prefix that points xdotool
 * at this display, while Capture reads the screen file directly.
 */
#include "window/VirtualDisplay.h"

#include <fmt/core.h>
#include <unistd.h>

#include <stdexcept>

namespace hexward {

VirtualDisplay::VirtualDisplay(WindowSize size)
    : size(size),
      server(fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24 -fbdir '{}' >'{}'", size.width,
                         size.height, folder.Path(), folder.Path("number"))) {
    // The newline shows that the number is complete; before it, 12 might be read as 1.
    if (!Eventually([this] { return folder.Read("number").ends_with('\n'); }, 30)) {
        throw std::runtime_error("Xvfb did not start");
    }
    name = fmt::format(":{}", std::stoi(folder.Read("number")));
    prefix = fmt::format("env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 DISPLAY={} ", name);
}

void VirtualDisplay::Click(glm::ivec2 point) const {
    if (Process(fmt::format("{}xdotool mousemove {} {} click 1", prefix, point.x, point.y)).Wait() != 0) {
        throw std::runtime_error("xdotool failed");
    }
}

// The server's screen file ends with the pixels: blue, green, red and a spare byte.
Bitmap VirtualDisplay::Capture() const {
    const std::string file = folder.Read("Xvfb_screen0");
    Bitmap picture{size.width, size.height, std::vector<Bitmap::Pixel>(size.width * size.height)};
    // Counting back from the end skips the header whatever its length: 540 by 960 pixels are the
    // last 2,073,600 bytes. If the file is shorter, the offset wraps round and at() throws.
    std::size_t at = file.size() - 4 * picture.pixels.size();
    for (Bitmap::Pixel& pixel : picture.pixels) {
        const auto channel = [&](int offset) { return static_cast<std::uint8_t>(file.at(at + offset)); };
        pixel = {channel(2), channel(1), channel(0), 255};
        at += 4;
    }
    return picture;
}

bool Eventually(const std::function<bool()>& done, int seconds) {
    // Five seconds make 50 pauses and up to 51 checks, the last one after the final pause. Time
    // spent inside done comes on top.
    for (int tries = seconds * 10; !done(); --tries) {
        if (tries == 0) return false;
        usleep(100'000);
    }
    return true;
}

}  // namespace hexward
