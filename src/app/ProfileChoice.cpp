/*
 * Fills the browser and profile combo box from the lister, and lists again when a job starts so
 * the job gets a profile that still exists. Fill selects the first profile whose browser name
 * equals the preferred one, else the list's default entry. Chosen remembers the selected entry's
 * browser and folder before listing again, then finds that entry in the new list. Show rebuilds
 * the labels in the listed order with the chosen index.
 */
#include "app/ProfileChoice.h"

#include "platform/Text.h"

namespace app {

namespace {
constexpr int kLeft = 237;
constexpr int kListWidth = 283;  // as wide as the location edit above it
constexpr int kLabelHeight = 13;
constexpr int kListHeight = 21;
}  // namespace

ProfileChoice::ProfileChoice(ui::Form& page, platform::System& system, int top, Lister lister)
    : label(page, L"Label5", {kLeft, top, kListWidth, kLabelHeight}, L"Browser and profile:"),
      list(page, L"ComboBox1", {kLeft, top + kLabelHeight + 3, kListWidth, kListHeight}),
      system_(system),
      lister_(std::move(lister)) {}

void ProfileChoice::Fill() {
    listed_ = lister_(system_);
    int index = listed_.DefaultIndex();
    // The name must match exactly; if nothing matches, or no browser is preferred, the default
    // index stays.
    if (!preferred_.empty()) {
        for (int i = 0; i < static_cast<int>(listed_.profiles.size()); ++i) {
            if (listed_.profiles[i].browser->name == preferred_) {
                index = i;
                break;
            }
        }
    }
    Show(index);
}

std::optional<services::BrowserProfile> ProfileChoice::Chosen() {
    const int chosen = list.ItemIndex();
    const bool listed = chosen >= 0 && chosen < static_cast<int>(listed_.profiles.size());
    // A selection outside the old list, such as -1, leaves nothing to look for, so the loop below
    // is skipped and the new default is used.
    const services::BrowserProfile was = listed ? listed_.profiles[chosen] : services::BrowserProfile{};
    listed_ = lister_(system_);
    int index = listed_.DefaultIndex();
    for (int i = 0; listed && i < static_cast<int>(listed_.profiles.size()); ++i) {
        const services::BrowserProfile& profile = listed_.profiles[i];
        // The browser is compared by pointer, so only the same browser entry matches. The folder
        // is compared without regard to case, as Windows treats paths.
        if (profile.browser == was.browser && platform::EqualsIgnoreCase(profile.folder, was.folder)) {
            index = i;
            break;
        }
    }
    Show(index);
    // A negative index selects nothing; the list is still redrawn before none is returned.
    if (index < 0) return std::nullopt;
    return listed_.profiles[index];
}

void ProfileChoice::Show(int index) {
    std::vector<std::wstring> labels;
    for (const services::BrowserProfile& profile : listed_.profiles) labels.push_back(profile.Label());
    list.SetItems(std::move(labels), index);
}

}  // namespace app
