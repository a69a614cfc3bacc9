/*
 * Reads the argument words into one Command. The first word picks the verb from kVerbs, ignoring
 * case. Each later word starting with "--" is an option checked at once, and every other word is
 * kept in order as a positional. After the loop the positionals are counted against the verb, then
 * the browser and the --items names are checked against the CommandBrowsers tables and the folder
 * is taken. The first problem found returns ok false with an error naming the word as it was
 * typed.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <cwctype>

#include "cli/CommandBrowsers.h"
#include "platform/Text.h"

namespace cli {

namespace {

struct VerbWord {
    const wchar_t* word;
    Verb verb;
    int positionals;  // browser and folder, folder, none
};

// Help's one positional is an optional browser rather than a folder, which is why ParseCommandLine
// treats Help apart from the counts.
constexpr VerbWord kVerbs[] = {
    {L"backup", Verb::Backup, 2}, {L"restore", Verb::Restore, 2}, {L"verify", Verb::Verify, 1},
    {L"list", Verb::List, 0},     {L"help", Verb::Help, 1},
};

// Each wide character is lowered on its own with towlower; used for the verb, options and item
// names, not for the folder or profile.
std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// An empty string counts as blank too, since all_of over no characters is true.
bool Blank(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c) != 0; });
}

ParsedCommandLine Error(const std::wstring& text) { return {false, {}, text}; }

// "a,b" into its names; an empty name between commas is an error the caller names.
std::vector<std::wstring> SplitList(const std::wstring& list) {
    std::vector<std::wstring> names;
    std::size_t start = 0;
    for (;;) {
        // Every comma yields a name, so "a,,b" gives "a", "", "b" and "a," gives "a", ""; an empty
        // name later fails FindItem as unknown item "".
        const std::size_t comma = list.find(L',', start);
        names.push_back(Lower(list.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start)));
        if (comma == std::wstring::npos) return names;
        start = comma + 1;
    }
}

// A single "-" or "-x" is taken as a positional word; "--" alone is an option and is then rejected
// as unknown.
bool IsOption(const std::wstring& word) { return word.size() > 1 && word[0] == L'-' && word[1] == L'-'; }

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::wstring>& arguments) {
    // An empty argument list has no verb to look up.
    if (arguments.empty()) return Error(L"no command given");
    const std::wstring verbWord = Lower(arguments[0]);
    const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](const VerbWord& known) { return verbWord == known.word; });
    if (verb == std::end(kVerbs)) return Error(L"unknown command \"" + arguments[0] + L"\"");

    ParsedCommandLine parsed{true, {}, {}};
    Command& command = parsed.command;
    command.verb = verb->verb;
    std::vector<std::wstring> positionals;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::wstring& word = arguments[i];
        if (!IsOption(word)) {
            positionals.push_back(word);
            continue;
        }
        const std::wstring option = Lower(word);
        if (option == L"--quiet") {
            command.quiet = true;
            continue;
        }
        // --quiet is handled above for every verb. --report takes a value for every verb, while
        // --profile and --items are only for backup and restore, e.g. "verify x --items a" gives
        // unknown option "--items" for verify.
        const bool takesValue = option == L"--report" || option == L"--profile" || option == L"--items";
        const bool forJobs = command.verb == Verb::Backup || command.verb == Verb::Restore;
        if (!takesValue || (option != L"--report" && !forJobs))
            return Error(L"unknown option \"" + word + L"\" for " + verb->word);
        // The value must exist, hold something other than spaces and not be another option, so
        // "--report --quiet" is an error rather than a report named "--quiet".
        if (i + 1 >= arguments.size() || Blank(arguments[i + 1]) || IsOption(arguments[i + 1]))
            return Error(L"option \"" + word + L"\" needs a value");
        // The index skips past the value. A repeated option keeps its last value, and a second
        // --items replaces the first list.
        const std::wstring& value = arguments[++i];
        if (option == L"--report") command.reportFile = value;
        if (option == L"--profile") command.profile = value;
        if (option == L"--items") command.items = SplitList(value);
    }

    const bool browserFirst = verb->positionals == 2 || command.verb == Verb::Help;
    // The first extra positional is named, e.g. "list foo" names "foo" and "help chrome x" names
    // "x".
    if (positionals.size() > static_cast<std::size_t>(verb->positionals))
        return Error(L"unexpected word \"" + positionals[verb->positionals] + L"\" after " + verb->word);
    // Help may have fewer positionals than its count. "backup" alone reports the browser missing;
    // "backup chrome" and "verify" report the folder missing.
    if (command.verb != Verb::Help && positionals.size() < static_cast<std::size_t>(verb->positionals))
        return Error(verb->positionals == 2 && positionals.empty() ? std::wstring(L"browser missing after ") + verb->word
                                                                   : std::wstring(L"folder missing after ") + verb->word);
    // Items are checked only where a browser is given; other verbs never get --items past the
    // option check.
    if (browserFirst && !positionals.empty()) {
        const CommandBrowser* browser = FindCommandBrowser(positionals[0]);
        if (!browser) return Error(L"unknown browser \"" + positionals[0] + L"\"");
        // The table's lower-case word is kept, not the word as typed.
        command.browser = browser->name;
        for (const std::wstring& item : command.items)
            if (!FindItem(*browser, item))
                return Error(L"unknown item \"" + item + L"\" for " + browser->name + L" (help " + browser->name +
                             L" lists them)");
    }
    const std::size_t folderAt = verb->positionals == 2 ? 1 : 0;
    // The count check above guarantees positionals[folderAt] exists here.
    if (command.verb != Verb::Help && verb->positionals > 0) {
        command.folder = positionals[folderAt];
        if (Blank(command.folder)) return Error(L"folder \"" + command.folder + L"\" is empty");
    }
    return parsed;
}

std::vector<std::wstring> UsageLines() {
    std::wstring browsers;
    // Joins the words in table order with ", ", e.g. "ie, firefox, opera, ...".
    for (const CommandBrowser& browser : CommandBrowsers()) browsers += (browsers.empty() ? L"" : L", ") + std::wstring(browser.name);
    return {
        L"Usage:",
        L"  tallowbox backup  <browser> <folder> [--profile <name>] [--items <item>,<item>...]",
        L"  tallowbox restore <browser> <folder> [--profile <name>] [--items <item>,<item>...]",
        L"  tallowbox verify  <folder>",
        L"  tallowbox list",
        L"  tallowbox help [<browser>]",
        L"  ... [--report <file.json>] [--quiet]",
        L"Browsers: " + browsers,
        L"Exit codes: 0 done, 1 some items failed, 2 usage error, 3 refused before any change.",
    };
}

}  // namespace cli
