#pragma once
// The program without its wizard: one command from the command line, run to
// its end with no window, no message box and no question, its results on the
// console and, when asked, in a JSON report file.
#include <string>
#include <vector>

#include "platform/System.h"

namespace cli {

class Console {
public:
    virtual ~Console() = default;
    virtual void WriteLine(const std::wstring& line) = 0;
};

// arguments: the words after the program's name. Returns the exit code:
// 0 done, 1 done but something failed, 2 usage error, 3 refused before any change.
int RunCommandLine(const std::vector<std::wstring>& arguments, platform::System& system, Console& console);

}  // namespace cli
