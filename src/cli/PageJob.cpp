#include "cli/PageJob.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/IntroPage.h"
#include "app/ItemPage.h"
#include "app/ItemSteps.h"
#include "app/ProfileItemPage.h"
#include "app/Program.h"
#include "app/WindowClasses.h"
#include "cli/CommandBrowsers.h"
#include "cli/CountingSystem.h"
#include "cli/FoundProfiles.h"
#include "cli/WindowlessBackend.h"
#include "platform/Text.h"
#include "services/FileChecks.h"
#include "ui/Application.h"

namespace cli {

namespace {

constexpr int kBackupChoice = 0;   // the intro page's "Would you like to:" items
constexpr int kRestoreChoice = 2;
// How a restore says it stopped before its first change, after saving what it would replace.
constexpr wchar_t kNothingRestored[] = L"Nothing was restored";

// What happened to one item box while the job ran.
struct ItemWatch {
    const ItemName* name = nullptr;
    bool started = false;
    bool ticked = false;
    std::vector<CopyNote> notes;
    std::vector<Failure> failures;
};

// Follows the job item by item: the page says which item it begins, the
// backend shows its tick and its messages, the system's ledger its copies.
class JobWatch {
public:
    JobWatch(CountingSystem& system, WindowlessBackend& backend, app::ItemPage& page) : system_(system) {
        page.OnItemStarting = [this](int number) { Begin(number); };
        backend.OnImageShown = [this] {
            if (current_) current_->ticked = true;
        };
        backend.OnMessage = [this](const Message& message) { Heard(message); };
    }

    ItemWatch& Item(int number) { return items_[number]; }
    bool AnyStarted() const { return anyStarted_; }
    const std::vector<Message>& Refusals() const { return refusals_; }
    std::vector<Failure>& JobFailures() { return jobFailures_; }
    std::vector<CopyNote>& JobNotes() { return jobNotes_; }
    const std::vector<Message>& Summaries() const { return summaries_; }

    // The notes so far belong to the item that ran.
    void Settle() {
        std::vector<CopyNote> notes = system_.TakeNotes();
        auto& into = current_ ? current_->notes : jobNotes_;
        into.insert(into.end(), notes.begin(), notes.end());
    }

private:
    // A restore first walks its items the backup's way, saving what it will
    // replace: the item's second walk is the one that counts.
    void Begin(int number) {
        Settle();
        anyStarted_ = true;
        current_ = number == app::kAlways ? nullptr : &items_[number];
        if (!current_) return;
        const ItemName* name = current_->name;
        *current_ = ItemWatch{};
        current_->name = name;
        current_->started = true;
    }

    bool CopiedAnything() {
        Settle();
        const auto copied = [](const std::vector<CopyNote>& notes) {
            return std::any_of(notes.begin(), notes.end(), [](const CopyNote& note) { return note.copied; });
        };
        return copied(jobNotes_) ||
               std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return copied(item.second.notes); });
    }

    // Before the first item a message is the page's refusal, and so is an
    // error that ends the job before anything was copied (a privilege the
    // registry steps need) and a restore's own word that it changed nothing;
    // otherwise it is a failure of the item at hand.
    // The box naming the files that could not be copied sums up failures the
    // ledger names one by one.
    void Heard(const Message& message) {
        if (!anyStarted_ || ((message.style & 0xF0) == ui::kMbIconError && !CopiedAnything()) ||
            message.text.rfind(kNothingRestored, 0) == 0)
            return refusals_.push_back(message);
        if ((message.style & 0xF0) == ui::kMbIconWarning) return summaries_.push_back(message);
        (current_ ? current_->failures : jobFailures_).push_back({L"", message.text});
    }

    CountingSystem& system_;
    std::map<int, ItemWatch> items_;
    ItemWatch* current_ = nullptr;
    bool anyStarted_ = false;
    std::vector<Message> refusals_;
    std::vector<Message> summaries_;
    std::vector<Failure> jobFailures_;
    std::vector<CopyNote> jobNotes_;
};

// Files copied and their bytes as they lie now, and the copies that failed
// while their source was there: a missing source had nothing to copy.
void Weigh(platform::System& system, const std::vector<CopyNote>& notes, ItemResult& result,
           std::vector<Failure>& failures) {
    std::map<std::wstring, std::uint64_t> sizes;  // a file copied twice counts once
    for (const CopyNote& note : notes) {
        if (!note.copied) {
            if (!note.source.empty() && services::FileExists(system, note.source))
                failures.push_back({note.source, system.ErrorText(note.error)});
            continue;
        }
        std::vector<platform::FindEntry> found;
        const bool there = system.FindFiles(note.target, found) && !found.empty();
        sizes[platform::ToUpper(note.target)] = there ? found.front().size : 0;
    }
    result.files = sizes.size();
    for (const auto& [target, size] : sizes) result.bytes += size;
}

std::wstring NotFound(const std::wstring& profile) { return L"Profile \"" + profile + L"\" not found."; }

// What refuses the job before a page is shown: a profile --profile names
// that a browser with pages of its own does not have, or a restore's missing
// or empty folder.
std::wstring Refusal(platform::System& system, const Command& command, const CommandBrowser& browser,
                     std::wstring& profileName) {
    const std::vector<ProfileLine> profiles = browser.family ? std::vector<ProfileLine>{} : FindProfiles(system, browser);
    const auto chosen = std::find_if(profiles.begin(), profiles.end(), [&](const ProfileLine& profile) {
        return command.profile.empty() || NamesProfile(profile, command.profile);
    });
    if (chosen != profiles.end()) profileName = chosen->name;
    if (!browser.family && !command.profile.empty() && chosen == profiles.end()) return NotFound(command.profile);
    if (command.verb != Verb::Restore) return L"";
    std::vector<platform::FindEntry> entries;
    if (!services::FolderExists(system, command.folder)) return L"Backup folder not found: " + command.folder;
    system.FindFiles(command.folder + L"\\*", entries);
    const bool empty = std::all_of(entries.begin(), entries.end(),
                                   [](const platform::FindEntry& entry) { return entry.name == L"." || entry.name == L".."; });
    return empty ? L"Backup folder is empty: " + command.folder : L"";
}

app::ItemPage& ChoosePage(ui::Application& app, const Command& command, const CommandBrowser& browser) {
    // The intro page is made visible without being activated: activation
    // tidies the update page's download, which an unattended run leaves alone.
    auto& intro = dynamic_cast<app::IntroPage&>(app.FormOfClass(app::kIntroPage));
    intro.SetVisibleState(true);
    const auto& choices = intro.browserChoice.Items();
    const auto choice = std::find(choices.begin(), choices.end(), browser.choice);
    if (choice == choices.end() ||
        !app.Select(intro.operationChoice, command.verb == Verb::Backup ? kBackupChoice : kRestoreChoice) ||
        !app.Select(intro.browserChoice, static_cast<int>(choice - choices.begin())) || !app.Click(intro.nextButton))
        throw std::logic_error("the intro page took no choice");
    auto* page = dynamic_cast<app::ItemPage*>(app.ActiveForm());
    if (!page) throw std::logic_error("the intro page showed no item page");
    return *page;
}

// The entry of the browser's family list the job works on: the one
// --profile names, else the page's own choice when it is this browser's,
// else this browser's first. Without one, the page's own words for nothing found.
std::wstring ChooseProfile(ui::Application& app, app::ItemPage& page, const Command& command,
                           const CommandBrowser& browser, std::wstring& profileName) {
    auto& choice = dynamic_cast<app::ProfileItemPage&>(page).profileChoice;
    const std::vector<services::BrowserProfile>& listed = choice.Listed();
    const auto fits = [&](int index) {
        const services::BrowserProfile& profile = listed[index];
        return profile.browser->name == std::wstring_view(browser.family) &&
               (command.profile.empty() || NamesProfile(LineOf(profile), command.profile));
    };
    int index = choice.list.ItemIndex();
    if (index < 0 || !command.profile.empty() || !fits(index)) {
        index = 0;
        while (index < static_cast<int>(listed.size()) && !fits(index)) ++index;
    }
    if (index == static_cast<int>(listed.size()))
        return command.profile.empty() ? L"Settings Files Not Found." : NotFound(command.profile);
    if (!app.Select(choice.list, index)) throw std::logic_error("the browser and profile list took no choice");
    profileName = LineOf(listed[index]).name;
    return L"";
}

// The boxes as --items asks; without it, as the page ticks them at start.
void TickItems(app::ItemPage& page, const Command& command, const CommandBrowser& browser) {
    if (command.items.empty()) return;
    for (int number = 1; number <= page.ItemCount(); ++number) {
        ui::CheckBox& box = page.ItemBox(number);
        const bool wanted = std::any_of(command.items.begin(), command.items.end(), [&](const std::wstring& name) {
            return FindItem(browser, name)->caption == box.Caption();
        });
        box.SetChecked(wanted);
    }
}

const ItemName* NameOf(const CommandBrowser& browser, const std::wstring& caption) {
    for (const ItemName& item : browser.items)
        if (caption == item.caption) return &item;
    return nullptr;
}

}  // namespace

void RunPageJob(platform::System& realSystem, const Command& command, RunReport& report) {
    const CommandBrowser& browser = *FindCommandBrowser(command.browser);
    report.refusal = Refusal(realSystem, command, browser, report.profile);
    if (!report.refusal.empty()) {
        report.exitCode = kRefused;
        return;
    }

    CountingSystem system(realSystem);
    WindowlessBackend backend;
    ui::Application app(backend);
    app::Program program(app, system);
    app::ItemPage& page = ChoosePage(app, command, browser);
    if (browser.family) report.refusal = ChooseProfile(app, page, command, browser, report.profile);
    if (!report.refusal.empty()) {
        report.exitCode = kRefused;
        return;
    }
    TickItems(page, command, browser);

    JobWatch watch(system, backend, page);
    std::vector<int> chosen;
    for (int number = 1; number <= page.ItemCount(); ++number) {
        if (!page.ItemBox(number).Checked()) continue;
        chosen.push_back(number);
        watch.Item(number).name = NameOf(browser, page.ItemBox(number).Caption());
    }
    app.Type(page.locationEdit, command.folder);
    app.Click(page.nextButton);
    watch.Settle();

    if (!watch.AnyStarted() || !watch.Refusals().empty()) {
        const std::vector<Message>& said = watch.Refusals();
        report.refusal = said.empty() ? L"The page did not start its job." : said.front().text;
        report.exitCode = kRefused;
        return;
    }

    bool failed = false;
    for (const int number : chosen) {
        ItemWatch& item = watch.Item(number);
        ItemResult result;
        result.name = item.name ? item.name->shortName : page.ItemBox(number).Caption();
        result.failures = item.failures;
        Weigh(system, item.notes, result, result.failures);
        if (!item.started)
            result.result = L"not run";
        else if (!result.failures.empty() || (!item.ticked && page.ItemBox(number).Checked() && result.files > 0))
            result.result = L"failed";
        else
            result.result = result.files > 0 ? L"done" : L"not found";
        failed = failed || result.result == L"failed" || result.result == L"not run";
        report.items.push_back(result);
    }
    ItemResult job;
    report.failures = watch.JobFailures();
    Weigh(system, watch.JobNotes(), job, report.failures);
    const bool anyNamed = failed || !report.failures.empty();
    if (!anyNamed)
        for (const Message& summary : watch.Summaries()) report.failures.push_back({L"", summary.text});
    if (!page.finishButton.Visible() && report.failures.empty() && !failed)
        report.failures.push_back({L"", L"The job ended before it was done."});
    report.exitCode = failed || !report.failures.empty() ? kSomeFailed : kDone;
    if (page.undoFolderEdit.Visible()) report.beforeRestore = page.undoFolderEdit.Text();
}

}  // namespace cli
