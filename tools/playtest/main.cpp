// hexward-playtest: runs a script of commands against the real game, with no window. See docs/playtest.md.
#include "playtest/Driver.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace hexward;

std::string ReadScript(const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    // For "-" the file is never opened, and an unopened stream still counts as good, so this
    // catches a failed open alone.
    if (!file) throw PlaytestError("Cannot read " + path);
    std::ostringstream text;
    // An empty script sets the fail bit on text, but str() still returns an empty string, and no
    // command runs.
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

}  // namespace

// The handler covers the whole body, and the driver is already destroyed when it runs.
int main(int argc, char** argv) try {
    PlaytestOptions options;
    std::string size = "540x960";
    std::string script;

    CLI::App arguments("Plays Hexward from a script, with no window and as fast as it can.");
    arguments.add_option("--assets", options.assets, "A folder searched ahead of the shipped assets")
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--prefs", options.preferencesFile, "The preferences file (default: in memory)");
    arguments.add_option("--seed", options.seed, "The seed of the random numbers")->capture_default_str();
    // The lower bound matters because Session::Step divides by this number.
    arguments.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
    arguments.add_option("--size", size, "The screen's size, as WxH")->capture_default_str();
    arguments.add_flag("--mouse", options.mouse, "Use the mouse instead of a finger");
    arguments.add_option("SCRIPT", script, "A file of commands, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // On bad arguments or --help this macro prints its message and returns from main itself, so
    // the handler below never sees those.
    CLI11_PARSE(arguments, argc, argv);
    options.size = WindowSize::FromText(size);

    // Read before the driver exists, so an unreadable script fails without starting the game.
    const std::string commands = ReadScript(script);
    Driver driver(options);
    RunScript(driver, commands, std::cout);
    return 0;
} catch (const std::exception& failure) {
    Log::Error(failure.what());
    return 1;
}
