#pragma once
// The words a script gives the program, read into one command. Every word
// that does not fit is a usage error that names it.
#include <string>
#include <vector>

namespace cli {

enum class Verb { Backup, Restore, Verify, List, Help };

struct Command {
    Verb verb = Verb::Help;
    std::wstring browser;               // lower case; for backup and restore, and help when given
    std::wstring folder;                // as given
    std::wstring profile;               // empty: the profile the page chooses
    std::vector<std::wstring> items;    // short names, lower case; empty: the items the page ticks
    std::wstring reportFile;            // empty: no report
    bool quiet = false;
};

struct ParsedCommandLine {
    bool ok = false;
    Command command;
    std::wstring error;   // names the word that does not fit
};

// arguments: the words after the program's own name.
ParsedCommandLine ParseCommandLine(const std::vector<std::wstring>& arguments);

// The lines of the usage, for "help" and after a usage error.
std::vector<std::wstring> UsageLines();

}  // namespace cli
