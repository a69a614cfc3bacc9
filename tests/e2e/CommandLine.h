#pragma once
// The program run as a script runs it: with a command line, its standard
// output redirected into a file, waited for to its end.
#include <string>

namespace e2e {

struct CommandResult {
    int exitCode;
    std::string output;   // what the program wrote to its standard output
};

// arguments: as typed after the program's name. Fails the step when the
// program shows a window or does not end in time.
CommandResult RunCommand(const std::wstring& exePath, const std::wstring& arguments);

}  // namespace e2e
