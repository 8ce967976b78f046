// How much room text takes, whatever the window's resolution and whether or not anything is drawn.
#pragma once

#include <cstdint>
#include <string_view>

namespace hexward {

enum class FontWeight : std::uint8_t { Regular, Bold };

// All measures are for a font size of 1: multiply by the size. This class itself gives every letter the same width;
// the platform derives from it with the real typeface.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The metrics in use: those of the platform's fonts while they are loaded.
    static const FontMetrics& Get();

    virtual float Advance(char32_t /*letter*/, FontWeight /*weight*/) const { return 0.5f; }
    // From one baseline to the next.
    virtual float LineHeight() const { return 1.2f; }
    // The height of capitals and digits, for centring a caption by eye.
    virtual float CapHeight() const { return 0.65f; }

    float Width(std::string_view utf8, FontWeight weight) const;

protected:
    // Null returns to the even-width metrics.
    static void Use(const FontMetrics* metrics);
};

// Removes the first letter from a text that is not empty and returns it. A malformed byte reads as '?'.
char32_t TakeLetter(std::string_view& utf8);

}  // namespace hexward
