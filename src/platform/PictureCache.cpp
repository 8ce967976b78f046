/*
 * Rasterises a sprite or letter when a size of it is first asked for and remembers the result by
 * key. Find returns the remembered picture or has Upload make it, on a shelf of the atlas or,
 * where FindRoom has no place, in a texture of its own. Room is reclaimed only in BeginFrame,
 * since pictures handed out during a frame point into those textures.
 */
#include "platform/PictureCache.h"

#include "engine/core/Log.h"
#include "platform/Fonts.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestInAtlas = 400;
constexpr int kShelfStep = 8;
constexpr float kSmallestSide = 8;
// With a margin of one pixel on each side this comes to 2048, the side of the atlas.
constexpr float kLargestSide = 2046;
// How many pixels the pictures outside the atlas may take before those not on screen go.
constexpr std::int64_t kOwnAreaBudget = 12'000'000;

Bitmap RasteriseSvg(const Sprite::Source& source, int longSide) {
    const glm::ivec2 size =
        glm::ceil(source.size * (static_cast<float>(longSide) / std::max(source.size.x, source.size.y)));
    SDL_RWops* stream = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    // IMG_LoadSizedSVG_RW leaves the stream open.
    if (stream) SDL_RWclose(stream);
    if (bitmap.pixels.empty()) Log::Error("Cannot draw the sprite {}: {}", source.path, SDL_GetError());
    return bitmap;
}

Bitmap MakeStrokeProfile() {
    constexpr int kSide = 128;
    Bitmap bitmap{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        // Row 0 is the top, where v is 1. In row 63 `fading` is 0.5, so at x = 16 the alpha is 255
        // * (16/63) / 0.5, or 129. The + 1 keeps the top row from dividing by zero.
        const float fading = static_cast<float>(y + 1) / kSide;
        for (int x = 0; x < kSide; ++x) {
            const float fromEdge = static_cast<float>(std::min(x, kSide - 1 - x)) / (kSide / 2.f - 1);
            bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(255 * std::min(fromEdge / fading, 1.f))});
        }
    }
    return bitmap;
}

// Repeats the outermost pixels once, so that filtering at an edge never picks up a neighbour in the atlas.
std::vector<std::uint32_t> WithMargin(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(bitmap.width + 2) * (bitmap.height + 2));
    for (int y = -1; y <= bitmap.height; ++y) {
        for (int x = -1; x <= bitmap.width; ++x) {
            const auto [r, g, b, a] =
                bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
            pixels.push_back(std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b);
        }
    }
    return pixels;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const Fonts& fonts)
    : renderer(renderer), fonts(fonts), atlas(CreateTexture(renderer, TextureUse::Picture, kAtlasSide, kAtlasSide)) {}

void PictureCache::BeginFrame() {
    if (atlasFull) RenewAtlas();
    if (ownArea > kOwnAreaBudget) DropOwnTextures();
    // Counted up last: both clean-ups take a lastUsed below `frame` to mean that the previous
    // frame did not show the picture.
    ++frame;
}

template <class Rasterise>
const Picture& PictureCache::Find(const Key& key, const Rasterise& rasterise) {
    auto found = entries.find(key);
    // An empty bitmap is remembered too, so a sprite that fails is not tried and logged again in
    // every frame. A map does not move its entries, so references returned earlier survive this
    // insertion.
    if (found == entries.end()) found = entries.emplace(key, Upload(rasterise())).first;
    found->second.lastUsed = frame;
    return found->second.picture;
}

const Picture& PictureCache::Of(Sprite sprite, float magnification) {
    const float wanted = std::max(sprite.Size().x, sprite.Size().y) * magnification;
    const int side = static_cast<int>(std::clamp(std::round(wanted), kSmallestSide, kLargestSide));
    return Find({sprite.GetSource(), 0, {}, side}, [&] { return RasteriseSvg(*sprite.GetSource(), side); });
}

const Picture& PictureCache::Of(char32_t letter, FontWeight weight, int pixelSize) {
    return Find({nullptr, letter, weight, pixelSize}, [&] { return fonts.Rasterise(letter, weight, pixelSize); });
}

const Picture& PictureCache::StrokeProfile() {
    return Find({}, MakeStrokeProfile);
}

PictureCache::Entry PictureCache::Upload(const Bitmap& bitmap) {
    Entry entry;
    if (bitmap.pixels.empty()) return entry;

    SDL_Rect place{0, 0, bitmap.width + 2, bitmap.height + 2};
    Vec2 textureSize(kAtlasSide);
    entry.area = std::int64_t{place.w} * place.h;
    if (const auto room = FindRoom(place.w, place.h)) {
        place.x = room->x;
        place.y = room->y;
    } else {
        entry.own = CreateTexture(renderer, TextureUse::Picture, place.w, place.h);
        textureSize = Vec2(place.w, place.h);
        ownArea += entry.area;
    }
    // Bitmap rows run down while v runs up, so v starts below the last row and its span is
    // negative. A bitmap of 30 by 20 in the atlas corner has v from 21/2048 to 1/2048, which
    // leaves out the margin.
    entry.picture = {.texture = entry.own ? entry.own.get() : atlas.get(),
                     .uvBottomLeft = Vec2(place.x + 1, place.y + 1 + bitmap.height) / textureSize,
                     .uvSpan = Vec2(bitmap.width, -bitmap.height) / textureSize,
                     .size = Vec2(bitmap.width, bitmap.height),
                     .origin = bitmap.origin};
    SDL_UpdateTexture(entry.picture.texture, &place, WithMargin(bitmap).data(), place.w * 4);
    return entry;
}

std::optional<glm::ivec2> PictureCache::FindRoom(int width, int height) {
    if (std::max(width, height) > kLargestInAtlas) return std::nullopt;
    // A shelf may exceed the height by a quarter plus 8 pixels, which limits the waste: a height
    // of 40 accepts shelves from 40 to 58.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 5 / 4 + kShelfStep && s.used + width <= kAtlasSide;
    });
    if (shelf == shelves.end()) {
        const Shelf added{shelves.empty() ? 0 : shelves.back().top + shelves.back().height,
                          (height + kShelfStep - 1) / kShelfStep * kShelfStep, 0};
        if (added.top + added.height > kAtlasSide) {
            // Only noted here, as renewing at once would overwrite pictures already handed out in
            // this frame. Meanwhile the picture gets its own texture.
            atlasFull = true;
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), added);
    }
    shelf->used += width;
    return glm::ivec2{shelf->used - width, shelf->top};
}

// Starting afresh costs a rasterising of all that is on screen, so it is done only when it frees most of the atlas.
void PictureCache::RenewAtlas() {
    atlasFull = false;
    std::int64_t staleLessShown = 0;
    for (const auto& [key, entry] : entries) {
        if (!entry.own) staleLessShown += entry.lastUsed < frame ? entry.area : -entry.area;
    }
    // With 3 million stale pixels against 1 million shown the atlas is renewed. The other way
    // round it stays, and the flag is set again when another picture needs a shelf that does not
    // fit.
    if (staleLessShown <= 0) return;
    std::erase_if(entries, [](const auto& pair) { return !pair.second.own; });
    shelves.clear();
}

void PictureCache::DropOwnTextures() {
    std::erase_if(entries, [&](const auto& pair) {
        const Entry& entry = pair.second;
        const bool drop = entry.own && entry.lastUsed < frame;
        // The total has to follow each texture that goes. What the last frame showed stays, even
        // over the budget.
        if (drop) ownArea -= entry.area;
        return drop;
    });
}

}  // namespace hexward
