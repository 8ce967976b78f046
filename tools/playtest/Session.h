// The real game with no window, stepped frame by frame as fast as it will go.
#pragma once

#include "engine/core/Log.h"
#include "platform/Bitmap.h"
#include "platform/Fonts.h"
#include "platform/WindowSize.h"
#include "playtest/GameState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hexward {

class Application;
class Renderer;

struct PlaytestOptions {
    // A folder that is searched ahead of the shipped assets.
    std::string assets;
    // Empty keeps the preferences in memory.
    std::string preferencesFile;
    std::uint64_t seed = 1;
    int fps = 60;
    WindowSize size;
    bool mouse = false;
};

// It starts in the menu. Only one can exist at a time.
class Session {
public:
    explicit Session(PlaytestOptions options);
    ~Session();

    const PlaytestOptions& Options() const { return options; }
    const Fonts& GetFonts() const { return fonts; }

    void Step();
    // Both count real seconds, which pass in a pause too.
    void Wait(double seconds);
    // Asks before each frame. False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    GameState State() const;
    // Of the loaded scene: the last wave announced, and the dialog that ended the level.
    const WaveDTO& LastWave() const { return lastWave; }
    std::optional<Outcome> LevelOutcome() const { return outcome; }

    // Draws the frame. That changes nothing in the game.
    Bitmap Capture();
    void Shot(const std::string& file) { Capture().SavePng(file); }

private:
    PlaytestOptions options;
    int errors = 0;
    WaveDTO lastWave;
    std::optional<Outcome> outcome;

    LogWatcher errorCounter;
    Fonts fonts;
    std::unique_ptr<Application> application;
    // Starting one takes a while, so it waits for the first picture.
    std::unique_ptr<Renderer> renderer;
};

}  // namespace hexward
