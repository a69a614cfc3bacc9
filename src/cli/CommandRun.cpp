#include "cli/CommandRun.h"

#include "app/BuildSettings.h"
#include "cli/CommandBrowsers.h"
#include "cli/CommandLine.h"
#include "cli/FoundProfiles.h"
#include "cli/PageJob.h"
#include "cli/RunReport.h"
#include "platform/SystemError.h"
#include "platform/Text.h"

namespace cli {

namespace {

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

// Checking a backup needs the list of files it holds with their sums, which
// this version's backups do not carry.
void Verify(platform::System&, RunReport& report) {
    report.exitCode = kRefused;
    report.refusal = L"this version writes no file list with its backups, so there is nothing to check in " + report.folder;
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
    report.milliseconds = system.TickCount() - start;

    if (!command.reportFile.empty() && !system.WriteFile(command.reportFile, ReportJson(report, app::build::kVersion))) {
        report.failures.push_back({command.reportFile, system.ErrorText(system.LastError())});
        if (report.exitCode == kDone) report.exitCode = kSomeFailed;
    }
    const bool quiet = command.quiet && command.verb != Verb::List && command.verb != Verb::Help;
    for (const std::wstring& line : ConsoleLines(report))
        if (!quiet || report.exitCode != kDone) console.WriteLine(line);
    return report.exitCode;
}

}  // namespace cli
