// The command line's words: every well-formed command read whole, and every
// word that does not fit a usage error that names it.
#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "platform/Text.h"

namespace {

using cli::Verb;

// One row of the table: the words as typed, whether they must parse, the command they must give
// when they do, and otherwise the text the error must contain.
struct Case {
    std::vector<std::wstring> words;
    bool ok;
    // ok: the command read; else a word the error must name.
    cli::Command expected;
    std::wstring named;
};

// Each word is followed by a space, so {"help", "ie"} gives "help ie ". A failed check then shows
// which row it came from.
std::string Name(const Case& c) {
    std::wstring all;
    for (const std::wstring& word : c.words) all += word + L" ";
    return platform::ToUtf8(all);
}

// Builds an expected command with empty defaults for the optional parts, so a row spells out only
// what it sets. The braces fill the fields in the order the assertions below compare them.
cli::Command Job(Verb verb, std::wstring browser, std::wstring folder, std::wstring profile = L"",
                 std::vector<std::wstring> items = {}, std::wstring report = L"", bool quiet = false) {
    return {verb, std::move(browser), std::move(folder), std::move(profile), std::move(items), std::move(report), quiet};
}

// The rows show that verb, browser and item names are lowercased ("Chrome" gives "chrome",
// "Bookmarks" gives "bookmarks"), while folder, profile and report keep their case ("Default"
// stays). Options may stand before or after the browser and folder. An empty line must report "no
// command", and an empty item between two commas is named as a quoted empty string.
const Case kCases[] = {
    {{L"backup", L"firefox", L"D:\\b"}, true, Job(Verb::Backup, L"firefox", L"D:\\b"), L""},
    {{L"RESTORE", L"Chrome", L"D:\\b", L"--profile", L"Default"}, true,
     Job(Verb::Restore, L"chrome", L"D:\\b", L"Default"), L""},
    {{L"backup", L"--items", L"Bookmarks,cookies", L"firefox", L"D:\\b", L"--quiet", L"--report", L"r.json"}, true,
     Job(Verb::Backup, L"firefox", L"D:\\b", L"", {L"bookmarks", L"cookies"}, L"r.json", true), L""},
    {{L"backup", L"Zen", L"D:\\b", L"--items", L"sessions", L"--profile", L"Work"}, true,
     Job(Verb::Backup, L"zen", L"D:\\b", L"Work", {L"sessions"}), L""},
    {{L"restore", L"EDGE", L"D:\\b", L"--items", L"extensions"}, true,
     Job(Verb::Restore, L"edge", L"D:\\b", L"", {L"extensions"}), L""},
    {{L"verify", L"D:\\b"}, true, Job(Verb::Verify, L"", L"D:\\b"), L""},
    {{L"list", L"--report", L"p.json"}, true, Job(Verb::List, L"", L"", L"", {}, L"p.json"), L""},
    {{L"help"}, true, Job(Verb::Help, L"", L""), L""},
    {{L"help", L"ie"}, true, Job(Verb::Help, L"ie", L""), L""},
    // Usage errors, each naming its word.
    {{}, false, {}, L"no command"},
    {{L"bakup", L"firefox", L"D:\\b"}, false, {}, L"bakup"},
    {{L"backup", L"netscape", L"D:\\b"}, false, {}, L"netscape"},
    {{L"help", L"netscape"}, false, {}, L"netscape"},
    {{L"backup", L"firefox"}, false, {}, L"folder"},
    {{L"backup"}, false, {}, L"browser"},
    {{L"backup", L"firefox", L"  "}, false, {}, L"folder"},
    {{L"backup", L"firefox", L"D:\\b", L"extra"}, false, {}, L"extra"},
    {{L"list", L"firefox"}, false, {}, L"firefox"},
    {{L"backup", L"firefox", L"D:\\b", L"--items", L"bookmarks,tabs"}, false, {}, L"tabs"},
    {{L"backup", L"brave", L"D:\\b", L"--items", L"places"}, false, {}, L"places"},
    {{L"backup", L"firefox", L"D:\\b", L"--items", L"bookmarks,,cookies"}, false, {}, L"\"\""},
    {{L"backup", L"firefox", L"D:\\b", L"--items"}, false, {}, L"--items"},
    {{L"backup", L"firefox", L"D:\\b", L"--profile", L"--quiet"}, false, {}, L"--profile"},
    {{L"backup", L"firefox", L"D:\\b", L"--force"}, false, {}, L"--force"},
    {{L"verify", L"D:\\b", L"--items", L"cookies"}, false, {}, L"--items"},
    {{L"list", L"--profile", L"x"}, false, {}, L"--profile"},
};

// ASSERT ends the whole test at the first row whose success flag is wrong, since that row's other
// checks would mean nothing. An error row passes when its word appears anywhere in the error text.
TEST(CommandLine, ReadsEachCommandOrNamesTheWordThatDoesNotFit) {
    for (const Case& c : kCases) {
        const cli::ParsedCommandLine parsed = cli::ParseCommandLine(c.words);
        ASSERT_EQ(parsed.ok, c.ok) << Name(c) << platform::ToUtf8(parsed.error);
        if (!c.ok) {
            EXPECT_NE(parsed.error.find(c.named), std::wstring::npos) << Name(c) << platform::ToUtf8(parsed.error);
            continue;
        }
        // The fields are compared one by one, so a failure says which field of the command
        // differs.
        const cli::Command& got = parsed.command;
        EXPECT_EQ(got.verb, c.expected.verb) << Name(c);
        EXPECT_EQ(got.browser, c.expected.browser) << Name(c);
        EXPECT_EQ(got.folder, c.expected.folder) << Name(c);
        EXPECT_EQ(got.profile, c.expected.profile) << Name(c);
        EXPECT_EQ(got.items, c.expected.items) << Name(c);
        EXPECT_EQ(got.reportFile, c.expected.reportFile) << Name(c);
        EXPECT_EQ(got.quiet, c.expected.quiet) << Name(c);
    }
}

}  // namespace
