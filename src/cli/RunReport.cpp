/*
 * Turns a RunReport into two forms: console lines for a person and a UTF-8 JSON object for tools.
 * ConsoleLines lists notes, then profiles, then items each followed by their own failures, then
 * failures of no item, the restore's save place and an outcome line. ReportJson writes every
 * report field each time, even when empty. Strings are escaped by Quoted, and arrays are built by
 * Array from the per-record renderers below.
 */
#include "cli/RunReport.h"

#include <cstdio>

#include "platform/Text.h"

namespace cli {

namespace {

// Only the console's closing line uses this. kUsageError and any other value fall to the default.
// A refusal appends its reason, so the text reads "refused, nothing changed: " followed by
// report.refusal.
std::wstring Outcome(const RunReport& report) {
    switch (report.exitCode) {
        case kDone: return L"done";
        case kSomeFailed: return L"done, but not everything: see the failures above";
        case kRefused: return L"refused, nothing changed: " + report.refusal;
        default: return L"usage error";
    }
}

// With both a path and a text the line reads "  failed: <path>: <text>". With an empty path, only
// the text follows the prefix.
std::wstring FailureLine(const Failure& failure) {
    return L"  failed: " + (failure.path.empty() ? failure.text : failure.path + L": " + failure.text);
}

std::string Quoted(const std::wstring& text) {
    std::string out = "\"";
    for (const unsigned char c : platform::ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// value is written as it stands, so callers pass ready JSON text: Quoted strings, to_string
// numbers or Array output. name is not escaped.
std::string Field(const char* name, const std::string& value) { return std::string("\"") + name + "\": " + value; }

// Puts ", " before each element but the first, so an empty vector gives [] and one element gives
// [x].
template <class T, class Render>
std::string Array(const std::vector<T>& values, Render render) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + render(values[i]);
    return out + "]";
}

std::string FailureJson(const Failure& failure) {
    return "{" + Field("path", Quoted(failure.path)) + ", " + Field("error", Quoted(failure.text)) + "}";
}

std::string ItemJson(const ItemResult& item) {
    return "{" + Field("item", Quoted(item.name)) + ", " + Field("result", Quoted(item.result)) + ", " +
           Field("files", std::to_string(item.files)) + ", " + Field("bytes", std::to_string(item.bytes)) + ", " +
           Field("failures", Array(item.failures, FailureJson)) + "}";
}

std::string ProfileJson(const ProfileLine& profile) {
    return "{" + Field("browser", Quoted(profile.browser)) + ", " + Field("profile", Quoted(profile.name)) + ", " +
           Field("folder", Quoted(profile.folder)) + "}";
}

}  // namespace

std::vector<std::wstring> ConsoleLines(const RunReport& report) {
    std::vector<std::wstring> lines = report.notes;
    for (const ProfileLine& profile : report.profiles)
        lines.push_back(profile.browser + L"\t" + profile.name + L"\t" + profile.folder);
    for (const ItemResult& item : report.items) {
        // Verify items show only their result. Other items add their counts, as in "name: done (12
        // files, 3400 bytes)".
        const bool counted = report.command != L"verify";
        lines.push_back(item.name + L": " + item.result +
                        (counted ? L" (" + std::to_wstring(item.files) + L" files, " + std::to_wstring(item.bytes) + L" bytes)" : L""));
        for (const Failure& failure : item.failures) lines.push_back(FailureLine(failure));
    }
    for (const Failure& failure : report.failures) lines.push_back(FailureLine(failure));
    if (!report.beforeRestore.empty()) lines.push_back(L"Before restore: " + report.beforeRestore);
    // The outcome names the browser when one is set, as "restore <browser>: done", and otherwise
    // reads "backup: done". List and help runs end without it.
    if (report.command != L"list" && report.command != L"help")
        lines.push_back(report.command + (report.browser.empty() ? L"" : L" " + report.browser) + L": " + Outcome(report));
    return lines;
}

std::string ReportJson(const RunReport& report, const std::wstring& version) {
    // Indexed by the exit code in the ExitCode enum's order, so kSomeFailed (1) reads "failed"
    // here while the console says "done, but not everything".
    const char* results[] = {"done", "failed", "usage error", "refused"};
    std::string json = "{\n";
    json += "  " + Field("version", Quoted(version)) + ",\n";
    json += "  " + Field("command", Quoted(report.command)) + ",\n";
    json += "  " + Field("browser", Quoted(report.browser)) + ",\n";
    json += "  " + Field("profile", Quoted(report.profile)) + ",\n";
    json += "  " + Field("folder", Quoted(report.folder)) + ",\n";
    json += "  " + Field("exitCode", std::to_string(report.exitCode)) + ",\n";
    json += "  " + Field("result", std::string("\"") + results[report.exitCode] + "\"") + ",\n";
    json += "  " + Field("refusal", Quoted(report.refusal)) + ",\n";
    json += "  " + Field("items", Array(report.items, ItemJson)) + ",\n";
    json += "  " + Field("beforeRestore", Quoted(report.beforeRestore)) + ",\n";
    json += "  " + Field("profiles", Array(report.profiles, ProfileJson)) + ",\n";
    json += "  " + Field("failures", Array(report.failures, FailureJson)) + ",\n";
    // The last field carries no trailing comma, which keeps the object valid JSON.
    json += "  " + Field("durationMs", std::to_string(report.milliseconds)) + "\n";
    return json + "}\n";
}

}  // namespace cli
