// e2e_driver <tallowbox.exe> <scenario>: runs one scenario against the real
// program; exit code 0 when it passed.
// e2e_driver <tallowbox.exe> pose <state> <ready file>: holds a state for a picture.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "e2e/Driver.h"
#include "e2e/Pose.h"
#include "e2e/Scenario.h"

namespace e2e {

std::map<std::string, ScenarioFunction>& ScenarioRegistry() {
    static std::map<std::string, ScenarioFunction> registry;
    return registry;
}

}  // namespace e2e

namespace {

// Runs one piece of driving; a failed step ends it with its reason.
int Run(const std::string& name, const std::function<void()>& drive) {
    try {
        drive();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: FAILED: %s\n", name.c_str(), error.what());
        return 1;
    }
    std::printf("%s: passed\n", name.c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: e2e_driver <tallowbox.exe> <scenario> | pose <state> <ready file>\n");
        return 2;
    }
    const std::wstring exePath = e2e::WindowsPath(argv[1]);
    const std::string name = e2e::Narrow(argv[2]);
    if (name == "pose" && argc == 5)
        return Run(name, [&] { e2e::Pose(exePath, argv[3], e2e::WindowsPath(argv[4])); });
    const auto found = e2e::ScenarioRegistry().find(name);
    if (found == e2e::ScenarioRegistry().end()) {
        std::fprintf(stderr, "unknown scenario: %s\n", name.c_str());
        return 2;
    }
    return Run(name, [&] { found->second(exePath); });
}
