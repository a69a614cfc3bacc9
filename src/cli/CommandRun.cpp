/*
 * Carries one command line to an exit code. A parse error prints the error and the usage and
 * returns kUsageError. Otherwise a RunReport is filled with the command's words, the verb is run
 * and timed with the system tick count, the JSON report is written when asked, and the report's
 * console lines are printed. Backup and restore go to RunPageJob, verify checks backup manifests,
 * list gathers profiles, and help lists items or the usage. An exception from any verb is folded
 * into the report, so the report file and console output still follow.
 */
#include "cli/CommandRun.h"

#include "app/BuildSettings.h"
#include "cli/CommandBrowsers.h"
#include "cli/CommandLine.h"
#include "cli/FoundProfiles.h"
#include "cli/PageJob.h"
#include "cli/RunReport.h"
#include "platform/SystemError.h"
#include "platform/Text.h"
#include "services/FileChecks.h"
#include "services/Manifest.h"

namespace cli {

namespace {

// The word goes into the report; "" only for a value outside the enum.
const wchar_t* VerbWord(Verb verb) {
    switch (verb) {
        case Verb::Backup: return L"backup";
        case Verb::Restore: return L"restore";
        case Verb::Verify: return L"verify";
        case Verb::List: return L"list";
        case Verb::Help: return L"help";
    }
    return L"";
}

// With no browser given, FindCommandBrowser("") finds none and the full usage is shown. Otherwise
// each item is listed as short name, tab, caption.
void Help(const Command& command, RunReport& report) {
    const CommandBrowser* browser = FindCommandBrowser(command.browser);
    if (!browser) {
        report.notes = UsageLines();
        return;
    }
    report.notes.push_back(std::wstring(L"Items of ") + browser->name + L" (--items <item>,<item>...):");
    for (const ItemName& item : browser->items) report.notes.push_back(std::wstring(L"  ") + item.shortName + L"\t" + item.caption);
}

void List(platform::System& system, RunReport& report) { report.profiles = ListProfiles(system); }

// Every manifest of the folder, each file it names checked; one line per
// manifest, one per file that is missing or differs.
void Verify(platform::System& system, RunReport& report) {
    // A missing folder or one without manifests is a refusal: nothing was checked.
    if (!services::FolderExists(system, report.folder)) {
        report.exitCode = kRefused;
        report.refusal = L"Backup folder not found: " + report.folder;
        return;
    }
    const std::vector<services::ManifestCheck> checks = services::VerifyFolder(system, report.folder);
    if (checks.empty()) {
        report.exitCode = kRefused;
        report.refusal = L"No backup manifest found in " + report.folder;
        return;
    }
    for (const services::ManifestCheck& check : checks) {
        ItemResult result;
        result.name = check.manifest;
        // A manifest is good only if it could be read and every file it names matched.
        result.result = check.readable && check.problems.empty() ? L"good" : L"damaged";
        if (!check.readable) result.failures.push_back({check.manifest, L"The manifest cannot be read."});
        for (const services::FileProblem& problem : check.problems)
            result.failures.push_back({problem.path, problem.missing ? L"missing" : L"differs from the manifest"});
        // Any failed manifest makes the run kSomeFailed; otherwise the exit code is left as it
        // stands.
        if (!result.failures.empty()) report.exitCode = kSomeFailed;
        report.items.push_back(result);
    }
}

void Run(platform::System& system, const Command& command, RunReport& report) {
    try {
        switch (command.verb) {
            case Verb::Backup:
            case Verb::Restore: return RunPageJob(system, command, report);
            case Verb::Verify: return Verify(system, report);
            case Verb::List: return List(system, report);
            case Verb::Help: return Help(command, report);
        }
    } catch (const std::exception& error) {
        report.failures.push_back({L"", platform::FromUtf8(error.what())});
        // An exception before any item was recorded counts as a refusal and its text becomes the
        // refusal; after items exist, the run counts as partly failed.
        report.exitCode = report.items.empty() ? kRefused : kSomeFailed;
        if (report.exitCode == kRefused) report.refusal = platform::FromUtf8(error.what());
    }
}

}  // namespace

int RunCommandLine(const std::vector<std::wstring>& arguments, platform::System& system, Console& console) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.ok) {
        console.WriteLine(L"tallowbox: " + parsed.error);
        for (const std::wstring& line : UsageLines()) console.WriteLine(line);
        return kUsageError;
    }
    const Command& command = parsed.command;
    const std::uint32_t start = system.TickCount();
    RunReport report;
    report.command = VerbWord(command.verb);
    report.browser = command.browser;
    report.profile = command.profile;
    report.folder = command.folder;
    Run(system, command, report);
    // Unsigned 32-bit subtraction gives the right elapsed time even when the tick counter wraps
    // between the two reads.
    report.milliseconds = system.TickCount() - start;

    // The report is written after the run, before the console lines, so a failed write is itself
    // listed there; it turns kDone into kSomeFailed but leaves a refusal's code alone.
    if (!command.reportFile.empty() && !system.WriteFile(command.reportFile, ReportJson(report, app::build::kVersion))) {
        report.failures.push_back({command.reportFile, system.ErrorText(system.LastError())});
        if (report.exitCode == kDone) report.exitCode = kSomeFailed;
    }
    // Quiet never silences list or help, whose output is their result, and silences the others
    // only when the run is kDone.
    const bool quiet = command.quiet && command.verb != Verb::List && command.verb != Verb::Help;
    for (const std::wstring& line : ConsoleLines(report))
        if (!quiet || report.exitCode != kDone) console.WriteLine(line);
    return report.exitCode;
}

}  // namespace cli
