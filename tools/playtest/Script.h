// Runs a text of commands through the driver. See docs/playtest.md.
#pragma once

#include <iosfwd>
#include <string_view>

namespace hexward {

class Driver;

// `state` prints to `out`. The first command that fails throws a PlaytestError that begins with its line number.
void RunScript(Driver& driver, std::string_view script, std::ostream& out);

}  // namespace hexward
