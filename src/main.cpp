// Hexward: reads the options, opens the window and runs the game.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/app/Install.h"
#include "platform/Fonts.h"
#include "platform/MainLoop.h"
#include "platform/OpenAlDevice.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <random>

namespace {

using namespace hexward;

// ./play tells this failure from the others.
constexpr int kNoDisplayStatus = 3;

struct Options {
    std::optional<std::string> size;
    // When this is empty, Play falls back on DefaultPreferencesFile().
    std::optional<std::string> preferencesFile;
    // Drawn afresh for each run, unless --seed overwrites it with a given number.
    std::uint64_t seed = std::random_device()();
};

// The order of the locals matters: they are destroyed in reverse, so the application goes first,
// and the renderer goes before the fonts and the window it was built from.
void Play(const Options& options) {
    const Window window(options.size ? std::optional(WindowSize::FromText(*options.size)) : std::nullopt);
    // The size the window really has, which need not be the one asked for; the screen height below
    // is worked out from it.
    const glm::ivec2 size = window.Size();
    const Fonts fonts(FontsFolder());
    Renderer renderer(window.Handle(), fonts);
    // Held only to keep the device open until the game ends. It is null when there is no sound,
    // which is no error.
    const auto audio = OpenAudioDevice();

    Application application({
        .assetFolders = {AssetsFolder()},
        .preferencesFile = options.preferencesFile ? *options.preferencesFile : DefaultPreferencesFile(),
        .seed = options.seed,
        .screenHeight = WindowSize{size.x, size.y}.ScreenHeight(),
    });
    InstallGame();
    RunMainLoop(application, window, renderer);
}

}  // namespace

// The try covers the whole body, so a font that cannot be read, for one, is logged and ends the
// program with status 1.
int main(int argc, char** argv) try {
    Options options;
    CLI::App arguments("Hexward: tower defence on a hexagonal board.");
    arguments.add_option("--size", options.size, "The window's size (default: 540x960, or what fits the display)")
        ->type_name("WxH");
    arguments.add_option("--prefs", options.preferencesFile, "Where progress and settings are kept")->type_name("FILE");
    arguments.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
    // On a bad option or --help this macro prints its text and returns from main with CLI11's own
    // exit code, so no window opens.
    CLI11_PARSE(arguments, argc, argv);

    Play(options);
    return 0;
} catch (const NoDisplayError& failure) {
    Log::Error(failure.what());
    return kNoDisplayStatus;
} catch (const std::exception& failure) {
    Log::Error(failure.what());
    return 1;
}
