/*
 * Turns each line of a script into an Action and runs it on the driver before the next line is
 * read. RunScript wraps the text in a Line, ReadCommand looks up the reader for its first word,
 * and that reader takes its arguments off the front of the Line. Reading never touches the driver,
 * so a malformed line fails before any of it has run, though the lines above it have already taken
 * effect.
 */
#include "playtest/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

namespace hexward {
namespace {

// Keeps the frame count in range: at 1000 frames a second this is 1e9 frames, which the integer in
// Session::RunUntil holds with ease.
constexpr double kLongestSeconds = 1e6;

// One line, read from left to right. Whatever is missing or malformed throws.
class Line {
public:
    // A # starts a comment wherever it stands, so no name or path can contain one. Without a #,
    // find gives npos and substr keeps the whole text.
    explicit Line(std::string_view text) : rest(Trimmed(text.substr(0, text.find('#')))) {}

    bool IsEmpty() const { return rest.empty(); }

    std::string_view Word() {
        if (rest.empty()) throw PlaytestError("the command is incomplete");
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        rest = Trimmed(rest.substr(word.size()));
        return word;
    }

    // Names and paths may hold spaces.
    std::string Rest() {
        if (rest.empty()) throw PlaytestError("the command is incomplete");
        // Emptying the rest matters, because ReadCommand rejects a line with anything left on it.
        return std::string(std::exchange(rest, {}));
    }

    int Count() {
        return Read<int>("a count", [](int count) { return count > 0; });
    }

    double Seconds() {
        // Infinity fails the upper bound, and a NaN fails both comparisons.
        return Read<double>("a number of seconds", [](double time) { return time >= 0 && time <= kLongestSeconds; });
    }

    Cell ReadCell() {
        const auto any = [](int) { return true; };
        // Braces evaluate from left to right, so the column is taken off the line before the row.
        return {Read<int>("a column", any), Read<int>("a row", any)};
    }

    bool HoldsCell() const {
        // Looks ahead on a copy, so that the words are still there for whichever reader comes
        // next. All that follows the first word must be the second number: "3 4" is a cell, "3
        // towers" is a caption.
        Line ahead = *this;
        return !ahead.IsEmpty() && NumberIn<int>(ahead.Word()) && NumberIn<int>(ahead.rest);
    }

    template <NamedEnum Enum>
    Enum Type() {
        const std::string_view word = Word();
        if (const auto value = FromName<Enum>(word)) return *value;
        throw PlaytestError(fmt::format("there is no type \"{}\"", word));
    }

private:
    template <class Number, class Test>
    Number Read(std::string_view what, Test isSound) {
        const std::string_view word = Word();
        const auto number = NumberIn<Number>(word);
        if (!number || !isSound(*number)) throw PlaytestError(fmt::format("\"{}\" is not {}", word, what));
        return *number;
    }

    // A view into the caller's text, which must outlive the Line.
    std::string_view rest;
};

// A command that has been read and is ready to run.
using Action = std::function<void(Driver&, std::ostream&)>;

template <class Command, class... Values>
Action Call(Command command, Values... values) {
    // The values are captured by copy, since the action runs after its reader has returned.
    // Members that Driver inherits from Session, such as Wait, work here as well.
    return [=](Driver& driver, std::ostream&) { (driver.*command)(values...); };
}

// Declared ahead because ReadTry calls it, while its own table names ReadTry.
Action ReadCommand(Line& line);

Action ReadUntil(Line& line) {
    const std::string_view goal = line.Word();
    if (goal == "wave") return Call(&Driver::UntilWave, line.Count());
    if (const auto outcome = FromName<Outcome>(goal)) return Call(&Driver::Until, *outcome);
    throw PlaytestError("until takes win, lose or wave N");
}

Action ReadBuild(Line& line) {
    // Read in a statement of its own: the order in which function arguments are evaluated is
    // unspecified, and the cell could otherwise be taken off the line first.
    const auto type = line.Type<TowerType>();
    return Call(&Driver::Build, type, line.ReadCell());
}

Action ReadTap(Line& line) {
    return line.HoldsCell() ? Call(&Driver::TapCell, line.ReadCell()) : Call(&Driver::Tap, line.Rest());
}

Action ReadKey(Line& line) {
    if (line.Word() != "escape") throw PlaytestError("the only key is escape");
    return Call(&Driver::PressEscape);
}

Action ReadSpawn(Line& line) {
    const auto type = line.Type<EnemyType>();
    return Call(&Driver::Spawn, type, line.Count());
}

Action ReadTry(Line& line) {
    // The inner command is read outside the try block, so "try biuld" still ends the script. Just
    // a Refusal thrown while it runs is logged and passed over.
    return [attempt = ReadCommand(line)](Driver& driver, std::ostream& out) {
        try {
            attempt(driver, out);
        } catch (const Refusal& refusal) {
            Log::Info("refused: {}", refusal.what());
        }
    };
}

Action ReadState(Line&) {
    // endl flushes, so a program reading the output through a pipe gets each state at once.
    return [](Driver& driver, std::ostream& out) { out << driver.State().ToJson() << std::endl; };
}

Action ReadCommand(Line& line) {
    static const std::map<std::string_view, Action (*)(Line&)> kReaders = {
        {"level", [](Line& rest) { return Call(&Driver::Level, rest.Rest()); }},
        {"start", [](Line&) { return Call(&Driver::Start); }},
        {"wait", [](Line& rest) { return Call(&Driver::Wait, rest.Seconds()); }},
        {"until", ReadUntil},
        {"build", ReadBuild},
        {"upgrade", [](Line& rest) { return Call(&Driver::Upgrade, rest.ReadCell()); }},
        {"sell", [](Line& rest) { return Call(&Driver::Sell, rest.ReadCell()); }},
        {"tap", ReadTap},
        {"key", ReadKey},
        {"spawn", ReadSpawn},
        {"monkey", [](Line& rest) { return Call(&Driver::Monkey, rest.Seconds()); }},
        {"try", ReadTry},
        {"shot", [](Line& rest) { return Call(&Driver::Shot, rest.Rest()); }},
        {"state", ReadState},
    };
    const std::string_view name = line.Word();
    const auto reader = kReaders.find(name);
    if (reader == kReaders.end()) throw PlaytestError(fmt::format("there is no command \"{}\"", name));

    Action action = reader->second(line);
    // Readers such as that of "start" ignore their line, so extra words are caught here: "start
    // now" throws and starts nothing.
    if (!line.IsEmpty()) throw PlaytestError(fmt::format("\"{}\" is left over", line.Rest()));
    return action;
}

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::ostream& out) {
    std::istringstream lines{std::string(script)};
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        try {
            // The Line points into text, which stays unchanged until the command has run.
            if (Line line(text); !line.IsEmpty()) ReadCommand(line)(driver, out);
        } catch (const std::exception& failure) {
            throw PlaytestError(fmt::format("line {}: {}: {}", number, Trimmed(text), failure.what()));
        }
    }
}

}  // namespace hexward
