#pragma once
// Scenarios register themselves by name; the test list is read from the
// E2E_SCENARIO lines of the *Scenarios.cpp files, one ctest test each.
#include <map>
#include <string>

namespace e2e {

using ScenarioFunction = void (*)(const std::wstring& exePath);

std::map<std::string, ScenarioFunction>& ScenarioRegistry();

struct ScenarioRegistration {
    ScenarioRegistration(const char* name, ScenarioFunction run) { ScenarioRegistry()[name] = run; }
};

}  // namespace e2e

#define E2E_SCENARIO(name)                                                                   \
    static void name(const std::wstring& exePath);                                           \
    static const ::e2e::ScenarioRegistration name##Registration(#name, name);                \
    static void name(const std::wstring& exePath)
