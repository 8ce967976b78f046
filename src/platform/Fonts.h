// The game's typeface: its measures for laying text out, and its letters as pictures. Needs no window.
#pragma once

#include "engine/graphics/FontMetrics.h"

#include <memory>
#include <string>

namespace hexward {

struct Bitmap;

// While one of these lives, it is what FontMetrics::Get() returns. Create it before the application.
class Fonts final : public FontMetrics {
public:
    // The folder holds Play-Regular.ttf and Play-Bold.ttf. Throws when they cannot be read.
    explicit Fonts(const std::string& folder);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    float Advance(char32_t letter, FontWeight weight) const override;
    float LineHeight() const override;
    float CapHeight() const override;

    // A white letter, whose bitmap's origin is the start of its baseline.
    Bitmap Rasterise(char32_t letter, FontWeight weight, int pixelSize) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace hexward
