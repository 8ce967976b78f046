// Sprites and letters rasterised at the sizes they are shown. Small ones share an atlas, so they draw in one call.
#pragma once

#include "engine/graphics/FontMetrics.h"
#include "engine/graphics/Sprite.h"
#include "platform/Bitmap.h"
#include "platform/Texture.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace hexward {

class Fonts;

struct Picture {
    SDL_Texture* texture = nullptr;  // null when there is nothing to show
    Vec2 uvBottomLeft{0, 0};
    Vec2 uvSpan{0, 0};
    Vec2 size{0, 0};  // in pixels
    Vec2 origin{0, 0};
};

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const Fonts& fonts);

    // Drops old pictures when room is short. Those handed out stay valid until the next call.
    void BeginFrame();

    const Picture& Of(Sprite sprite, float magnification);
    const Picture& Of(char32_t letter, FontWeight weight, int pixelSize);
    // White, and as opaque at each (u, v) as a draw list's stroke is there.
    const Picture& StrokeProfile();

private:
    // A sprite or a letter, its weight, and its size in pixels. All empty for the stroke profile.
    using Key = std::tuple<const Sprite::Source*, char32_t, FontWeight, int>;

    struct Entry {
        Picture picture;
        Texture own;  // null for a picture in the atlas
        std::int64_t area = 0;
        std::int64_t lastUsed = 0;
    };

    struct Shelf {
        int top, height, used;
    };

    template <class Rasterise>
    const Picture& Find(const Key& key, const Rasterise& rasterise);
    Entry Upload(const Bitmap& bitmap);
    std::optional<glm::ivec2> FindRoom(int width, int height);
    void RenewAtlas();
    void DropOwnTextures();

    SDL_Renderer* renderer;
    const Fonts& fonts;
    Texture atlas;
    std::vector<Shelf> shelves;
    std::map<Key, Entry> entries;
    std::int64_t frame = 0;
    std::int64_t ownArea = 0;
    bool atlasFull = false;
};

}  // namespace hexward
