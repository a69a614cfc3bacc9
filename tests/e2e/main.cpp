// e2e_driver <tallowbox.exe> <scenario>: runs one scenario against the real
// program; exit code 0 when it passed.
#include <cstdio>
#include <exception>
#include <string>

#include "e2e/Driver.h"
#include "e2e/Scenario.h"

namespace e2e {

std::map<std::string, ScenarioFunction>& ScenarioRegistry() {
    static std::map<std::string, ScenarioFunction> registry;
    return registry;
}

}  // namespace e2e

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: e2e_driver <tallowbox.exe> <scenario>\n");
        return 2;
    }
    const std::string name = e2e::Narrow(argv[2]);
    const auto found = e2e::ScenarioRegistry().find(name);
    if (found == e2e::ScenarioRegistry().end()) {
        std::fprintf(stderr, "unknown scenario: %s\n", name.c_str());
        return 2;
    }
    try {
        found->second(e2e::WindowsPath(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: FAILED: %s\n", name.c_str(), error.what());
        return 1;
    }
    std::printf("%s: passed\n", name.c_str());
    return 0;
}
