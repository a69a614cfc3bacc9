#pragma once
// What an unattended run did, as the console lines and the JSON report give it.
#include <cstdint>
#include <string>
#include <vector>

namespace cli {

enum ExitCode { kDone = 0, kSomeFailed = 1, kUsageError = 2, kRefused = 3 };

struct Failure {
    std::wstring path;   // the file concerned; empty when the failure names none
    std::wstring text;   // the system's text, or the program's message
};

struct ItemResult {
    std::wstring name;     // short name
    std::wstring result;   // "done", "not found", "failed", "not run"
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::vector<Failure> failures;
};

struct ProfileLine {
    std::wstring browser;
    std::wstring name;
    std::wstring folder;
};

struct RunReport {
    std::wstring command;   // "backup", "restore", "verify", "list", "help"
    std::wstring browser;
    std::wstring profile;
    std::wstring folder;
    int exitCode = kDone;
    std::wstring refusal;   // why nothing was changed, when refused
    std::vector<ItemResult> items;
    std::wstring beforeRestore;      // where a restore saved what it replaced
    std::vector<ProfileLine> profiles;
    std::vector<Failure> failures;   // those of no one item
    std::vector<std::wstring> notes; // further lines for the console, such as help
    std::uint32_t milliseconds = 0;
};

// One line per item, per profile and per failure, and a last line with the outcome.
std::vector<std::wstring> ConsoleLines(const RunReport& report);
// The report as a JSON object, UTF-8.
std::string ReportJson(const RunReport& report, const std::wstring& version);

}  // namespace cli
