#pragma once
// Where the command line's lines go: into the file or pipe that standard
// output was redirected to, else onto the console of the program that
// started us, else nowhere (started from Task Scheduler or a shortcut).
#include <string>

#include "cli/CommandRun.h"
#include "win32/Handles.h"

namespace win32 {

class ConsoleOutput : public cli::Console {
public:
    ConsoleOutput();
    ~ConsoleOutput() override;
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    void WriteLine(const std::wstring& line) override;

private:
    HANDLE redirected_ = nullptr;   // standard output, owned by the process
    UniqueFile console_;            // the parent's console, when attached
    bool attached_ = false;
};

}  // namespace win32
