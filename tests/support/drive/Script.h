#pragma once

#include <iosfwd>

namespace Testing {

class Driver;

/// Plays a script, one command a line; empty lines and those that start with # are skipped. The first command that
/// fails throws a `DriveError` with its line number. docs/driver.md lists the commands.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace Testing
