/*
 * Owns the running application and moves it on one frame at a time. Wait and RunUntil go through
 * Step, so the check for an outcome follows each frame. The last wave and the outcome are
 * remembered between frames and forgotten when a scene unloads, while the error count runs on for
 * the whole session.
 */
#include "playtest/Session.h"

#include "engine/app/Application.h"
#include "engine/graphics/DrawList.h"
#include "game/app/Install.h"
#include "game/model/GameEvents.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"

#include <cmath>

namespace hexward {
namespace {

ApplicationConfig ConfigFor(const PlaytestOptions& options) {
    std::vector<std::string> folders{AssetsFolder()};
    if (!options.assets.empty()) folders.insert(folders.begin(), options.assets);
    return {.assetFolders = folders,
            .preferencesFile = options.preferencesFile,
            .seed = options.seed,
            .screenHeight = options.size.ScreenHeight()};
}

}  // namespace

// Members are built in the order of their declaration. The options come first because ConfigFor
// reads them, and the error counter precedes the application so that errors logged during its
// start are counted.
Session::Session(PlaytestOptions chosen)
    : options(std::move(chosen)),
      errorCounter([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }),
      fonts(FontsFolder()),
      application(std::make_unique<Application>(ConfigFor(options))) {
    InstallGame();
    GameEvents::wave.Subscribe(application->RunLifetime(), [this](const WaveDTO& wave) { lastWave = wave; });
    Scenes::Get().sceneUnloaded.Subscribe(application->RunLifetime(), [this](const std::string&) {
        lastWave = {};
        outcome.reset();
    });
    Step();
}

// Defined here because the header only declares Application and Renderer, and unique_ptr needs the
// complete types to delete them.
Session::~Session() = default;

void Session::Step() {
    application->Step(1.0f / options.fps);
    // The first outcome seen stays after its dialog closes, until the scene unloads.
    if (!outcome) outcome = OutcomeOnScreen();
}

void Session::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& done, double seconds) {
    // Half a second at 60 frames a second gives 30 steps and up to 31 questions, the last one
    // after the final step. Zero seconds still asks once.
    for (auto frames = std::llround(seconds * options.fps); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

GameState Session::State() const {
    GameState state = GameState::Read();
    state.wave = lastWave.actualWave;
    state.outcome = outcome;
    state.errors = errors;
    return state;
}

Bitmap Session::Capture() {
    if (!renderer) renderer = std::make_unique<Renderer>(options.size.width, options.size.height, fonts);
    DrawList list;
    application->Draw(list);
    renderer->Draw(list, Screen::Get().Size());
    return renderer->Capture();
}

}  // namespace hexward
