/*
 * Draws a frame in two stages: the painter fills a texture the size of the letterboxed game
 * screen, and that texture is then copied to the output with the halo, if there is one, on top.
 * Both constructors end in State::Open, which makes the device and its painter. Draw fits the
 * texture to the output each time, so a resized window needs no call of its own. Capture reads
 * what Draw left, and Present shows it.
 */
#include "platform/Renderer.h"

#include "platform/Glow.h"
#include "platform/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hexward {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A software driver takes and frees megabytes in every frame. Left alone, the C library hands them back to the system
// each time, and fetching those pages again can cost more than the picture does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Both settings hold for the whole process. Blocks under 16 MB come from the heap, which may
    // keep up to 64 MB free at its top; larger ones are still mapped and handed back singly.
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
#endif
}

// The video and its OpenGL driver are left running: loading the driver is slow, and it leaks each time it is unloaded.
SDL_Window* CreateHiddenWindow(int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // This extra load holds a reference to the driver, so it stays when a renderer is
        // destroyed.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window) Fail("Cannot draw off screen");
    return window;
}

}  // namespace

struct Renderer::State {
    explicit State(const Fonts& fonts) : fonts(fonts) {}

    void Open(SDL_Window* window, Uint32 flags) {
        KeepFreedMemory();
        device.reset(SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE));
        if (!device) Fail("Cannot create a renderer");
        painter.emplace(device.get(), fonts);
    }

    glm::ivec2 OutputSize() const {
        glm::ivec2 size{0, 0};
        SDL_GetRendererOutputSize(device.get(), &size.x, &size.y);
        return size;
    }

    void FitPicture(glm::ivec2 size) {
        if (picture && size == pictureSize) return;
        picture = CreateTexture(device.get(), TextureUse::Target, size.x, size.y);
        pictureSize = size;
        if (painter->RecordsGlow()) glow.emplace(device.get(), size);
    }

    void ClearTarget(SDL_Texture* target, Uint8 alpha) const {
        SDL_SetRenderTarget(device.get(), target);
        SDL_SetRenderDrawColor(device.get(), 0, 0, 0, alpha);
        SDL_RenderClear(device.get());
    }

    const Fonts& fonts;
    // Members are destroyed in reverse order, so the textures below go before the device that made
    // them, and the device before its window.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> hidden{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, SDL_DestroyRenderer};
    std::optional<Painter> painter;
    std::optional<Glow> glow;
    Texture picture;
    glm::ivec2 pictureSize{0, 0};
};

Renderer::Renderer(SDL_Window* window, const Fonts& fonts) : state(std::make_unique<State>(fonts)) {
    state->Open(window, SDL_RENDERER_PRESENTVSYNC);
}

Renderer::Renderer(int width, int height, const Fonts& fonts) : state(std::make_unique<State>(fonts)) {
    state->hidden.reset(CreateHiddenWindow(width, height));
    state->Open(state->hidden.get(), 0);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Vec2 screenSize) {
    SDL_Renderer* device = state->device.get();
    const Rect box = Letterbox(screenSize, state->OutputSize());
    const glm::ivec2 corner = glm::round(Vec2{box.x, box.y});
    const glm::ivec2 size = glm::round(Vec2{box.width, box.height});
    if (size.x < 1 || size.y < 1) return;

    state->FitPicture(size);
    state->ClearTarget(state->picture.get(), 0);
    SDL_SetTextureScaleMode(state->picture.get(), SDL_ScaleModeLinear);
    // Taken from the rounded size, so that the game screen fills the texture to its edges: 1600 by
    // 900 in an output of 1366 by 768 gets 1365 by 768, with scales of 0.8531 and 0.8533. The
    // negative y and the origin at the bottom turn game y, which points up, into rows that run
    // down.
    const Vec2 scale = Vec2(size) / screenSize;
    state->painter->PaintAll(list, {{scale.x, 0}, {0, -scale.y}, Vec2(0, size.y)});
    SDL_Texture* halo = state->glow ? state->glow->Spread(state->picture.get()) : nullptr;

    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    state->ClearTarget(nullptr, 255);
    // The alpha here tells glow, not opacity, so the copy must not blend by it.
    SDL_SetTextureBlendMode(state->picture.get(), SDL_BLENDMODE_NONE);
    // A pixel-for-pixel copy needs no filtering, which is dear on a software driver.
    SDL_SetTextureScaleMode(state->picture.get(), SDL_ScaleModeNearest);
    SDL_RenderCopy(device, state->picture.get(), nullptr, &area);
    if (halo) SDL_RenderCopy(device, halo, nullptr, &area);
}

Bitmap Renderer::Capture() const {
    const glm::ivec2 size = state->OutputSize();
    Bitmap bitmap{size.x, size.y, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    if (SDL_RenderReadPixels(state->device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * 4)) {
        Fail("Cannot read the picture back");
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel[3] = 255;
    return bitmap;
}

void Renderer::Present() {
    SDL_RenderPresent(state->device.get());
}

void Renderer::ForgetTextures() {
    // With no picture, the next Draw makes a new one, and a new glow where that is recorded. The
    // new painter starts with an empty cache, so sprites and letters are rasterised again as they
    // are needed.
    state->picture.reset();
    state->painter.emplace(state->device.get(), state->fonts);
}

Rect Letterbox(Vec2 screenSize, Vec2 windowSize) {
    // The smaller ratio lets both sides fit: 1600 by 900 in 1000 by 1000 scales by 0.625 to 1000
    // by 562.5, with bars of 218.75 above and below.
    const Vec2 size = screenSize * std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    return {(windowSize.x - size.x) / 2, (windowSize.y - size.y) / 2, size.x, size.y};
}

}  // namespace hexward
