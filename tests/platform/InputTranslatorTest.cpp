/*
 * Feeds one translator a fixed series of SDL events and compares each result with the input event
 * the game should get, or with none. The rows depend on each other, because the translator
 * remembers which finger is the pointer. Positions go from window pixels, counted down from the
 * top, to game units, counted up from the bottom.
 */
#include "platform/InputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hexward {
namespace {

using enum InputEvent::Kind;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return {.button = {.type = type, .which = which, .button = button, .x = x, .y = y}};
}

// SDL gives touch positions as fractions of the window, from 0 to 1, unlike the pixels of a mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
}

TEST(InputTranslator, FollowsOnePointerThroughTheLetterbox) {
    // The game is drawn at half size, 540 pixels wide, between two bars of 270. A click at (405,
    // 240) is thus ((405 - 270) / 0.5, (960 - 240) / 0.5) = (270, 1440). A press in a bar is
    // dropped, but a release there is passed on, even at x = -200, or the press would never end.
    // Finger 6 must not become the pointer, or finger 7 would be ignored.
    const struct {
        const char* what;
        SDL_Event event;
        std::optional<InputEvent> expected;
    } steps[] = {
        {"a click in a bar", Mouse(SDL_MOUSEBUTTONDOWN, 100, 240), {}},
        {"a click", Mouse(SDL_MOUSEBUTTONDOWN, 405, 240), {{PointerDown, {270, 1440}}}},
        {"its release in a bar", Mouse(SDL_MOUSEBUTTONUP, 170, 960), {{PointerUp, {-200, 0}}}},
        {"the other button", Mouse(SDL_MOUSEBUTTONDOWN, 405, 240, SDL_BUTTON_RIGHT), {}},
        {"a click repeated as a touch", Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), {}},
        {"a finger resting in a bar", Finger(SDL_FINGERDOWN, 6, 0.1f, 0.5f), {}},
        {"a touch", Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f), {{PointerDown, {540, 480}, true}}},
        {"that touch repeated as a click",
         Mouse(SDL_MOUSEBUTTONDOWN, 540, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         {}},
        {"a second finger", Finger(SDL_FINGERDOWN, 8, 0.5f, 0.25f), {}},
        {"the first moves", Finger(SDL_FINGERMOTION, 7, 0.75f, 0), {{PointerMove, {1080, 1920}, true}}},
        {"the first lifts", Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), {{PointerUp, {540, 960}, true}}},
        {"the second lifts", Finger(SDL_FINGERUP, 8, 0.5f, 0.25f), {}},
        {"a new touch", Finger(SDL_FINGERDOWN, 9, 0.25f, 1), {{PointerDown, {0, 0}, true}}},
        {"escape", Key(SDLK_ESCAPE), {{Escape}}},
        {"escape held down", Key(SDLK_ESCAPE, 1), {}},
        {"the back key", Key(SDLK_AC_BACK), {{Escape}}},
        {"another key", Key(SDLK_SPACE), {}},
    };

    // The game fills the middle half of this window.
    const Vec2 window{1080, 960};
    InputTranslator translator({1080, 1920});
    for (const auto& [what, event, expected] : steps) {
        SCOPED_TRACE(what);
        const auto actual = translator.Translate(event, window);
        // Has to stop the test on a mismatch, as the lines below read both values.
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (!actual) continue;
        EXPECT_EQ(actual->kind, expected->kind);
        EXPECT_EQ(actual->touch, expected->touch);
        EXPECT_LT(glm::distance(actual->position, expected->position), 0.01f);
    }
}

}  // namespace
}  // namespace hexward
