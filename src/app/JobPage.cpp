/*
 * Builds the job page's shared controls and runs each job between the copy watch's start and end,
 * so copy failures are reported even when the job throws. Location() rewrites the typed folder the
 * way Windows reads path names, LocationChosen and RequireLocation turn away the placeholder or
 * blank text, and MakeLocation creates the folder chain. Done() swaps "Next >" for "Finish" and
 * reveals the undo folder a restore set through SetUndoFolder. RunJob clears that folder first, so
 * a folder from an earlier run never shows after a new job.
 */
#include "app/JobPage.h"

#include <algorithm>
#include <stdexcept>

#include "services/CreateFolderPath.h"
#include "ui/Application.h"

namespace app {

namespace {
constexpr int kEditLeft = 237;
constexpr int kEditWidth = 283;
constexpr int kEditHeight = 21;
constexpr int kFirstTickImage = 3;  // "Image1" and "Image2" are the banner and the band
// Between "?" and "< Back" in the bottom band.
constexpr ui::Bounds kProgressBounds{48, kBottomRowTop + 4, 270, 17};
// Below the location, above the bottom row.
constexpr ui::Bounds kUndoLabelBounds{kEditLeft, 372, 382, 13};
constexpr ui::Bounds kUndoFolderBounds{kEditLeft, 389, kEditWidth, kEditHeight};
constexpr ui::Bounds kOpenUndoFolderBounds{kEditLeft + kEditWidth + 6, 387, 93, 25};

// Space, tab, CR, LF, no-break space and ideographic space count as blank; a text made only of
// these names no location.
bool Blank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\u00A0' || c == L'\u3000'; }
}  // namespace

JobPage::JobPage(ui::Application& app, platform::System& system, const PageFrame& frame, const wchar_t* helpName,
                 const wchar_t* placeholder, int editTop)
    : WizardPage(app, system, frame, helpName),
      nextButton(*this, L"Button1", kNextBounds, L"Next >", true),
      finishButton(*this, L"Button8", kNextBounds, L"Finish", true),
      locationEdit(*this, L"JvDirectoryEdit2", {kEditLeft, editTop, kEditWidth, kEditHeight}, placeholder),
      progressBar(*this, L"ProgressBar1", kProgressBounds),
      undoLabel(*this, L"UndoLabel", kUndoLabelBounds, L"To undo this restore, restore from:"),
      undoFolderEdit(*this, ui::Kind::Edit, L"UndoFolderEdit", kUndoFolderBounds, L""),
      openUndoFolderButton(*this, L"OpenUndoFolderButton", kOpenUndoFolderBounds, L"Open folder"),
      placeholder_(placeholder),
      copyWatch_(app, system, progressBar) {
    // "Finish" stays hidden until Done(), and the undo controls stay hidden until a restore has
    // set a folder.
    finishButton.SetVisible(false);
    undoFolderEdit.readOnly = true;
    ShowUndoFolder(false);
    // The click goes through RunJob rather than straight to OnNext, so every job is bracketed by
    // StartJob and EndJob.
    nextButton.OnClick = [this] { RunJob(); };
    finishButton.OnClick = [this] { OnFinish(); };
    openUndoFolderButton.OnClick = [this] { OnOpenUndoFolder(); };
}

ui::Image& JobPage::TickImage(int number) const {
    // Numbers below kFirstTickImage are refused before any lookup. A control that is found but is
    // not an image also throws out_of_range.
    ui::Control* control = number >= kFirstTickImage ? Find(L"Image" + std::to_wstring(number)) : nullptr;
    if (!control || control->GetKind() != ui::Kind::Image) throw std::out_of_range("no such tick image");
    return static_cast<ui::Image&>(*control);
}

void JobPage::OnActivated() {
    WizardPage::OnActivated();
    nextButton.SetVisible(true);
    finishButton.SetVisible(false);
}

void JobPage::OnNext() { RequireLocation(); }

// Whatever the copies could not do is reported by the job's end, also when
// the job ends in an error.
void JobPage::RunJob() {
    // Cleared before the job runs, so a job that sets no undo folder shows none in Done().
    undoFolder_.clear();
    ShowUndoFolder(false);
    copyWatch_.StartJob();
    try {
        // On a throw the watch is ended before the exception goes on, so the report still appears
        // at the job's end.
        OnNext();
    } catch (...) {
        copyWatch_.EndJob();
        throw;
    }
    copyWatch_.EndJob();
}

std::wstring JobPage::Location() const {
    const std::wstring& text = locationEdit.Text();
    std::wstring location;
    std::size_t start = 0;
    // The bound is <= so a trailing separator yields one last, empty name and the loop stops at
    // size + 1. For example, "D:\Backup. \" gives "D:", "Backup. " trimmed to "Backup", and "",
    // which makes "D:\Backup\".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(L"\\/", start), text.size());
        std::wstring name = text.substr(start, end - start);
        // "." and ".." name folders of their own; a name of dots and blanks only is left as typed.
        const std::size_t kept = name.find_last_not_of(L". ");
        if (name != L"." && name != L".." && kept != std::wstring::npos) name.erase(kept + 1);
        location += name;
        if (end < text.size()) location += text[end];
        start = end + 1;
    }
    return location;
}

bool JobPage::LocationChosen() const {
    const std::wstring& text = locationEdit.Text();
    // The comparison is exact, so the placeholder with one letter changed in case counts as
    // chosen.
    return text != placeholder_ && !std::all_of(text.begin(), text.end(), Blank);
}

bool JobPage::RequireLocation() const {
    if (LocationChosen()) return true;
    ShowMessage(L"Please Select Backup Location");
    return false;
}

bool JobPage::MakeLocation() const {
    // A non-zero result is a system error code, which is turned into the system's text for the
    // message.
    const std::uint32_t error = services::CreateFolderPath(System(), Location());
    if (error == 0) return true;
    ShowMessage(Location() + L"\n\n" + System().ErrorText(error));
    return false;
}

void JobPage::ShowTick(int number) const { TickImage(number).SetVisible(true); }

// The copy report comes first: closing its box activates the page again,
// which would bring "Next >" back.
void JobPage::Done() {
    copyWatch_.EndJob();
    nextButton.SetVisible(false);
    finishButton.SetVisible(true);
    // The edit is filled even when it stays hidden, so its text always matches undoFolder_.
    undoFolderEdit.SetText(undoFolder_);
    ShowUndoFolder(!undoFolder_.empty());
}

void JobPage::OnFinish() { App().Terminate(); }

// Opens the undo folder through the shell, with this page's window as the owner.
void JobPage::OnOpenUndoFolder() { System().ShellOpen(App().GetBackend().WindowHandle(*this), undoFolder_); }

void JobPage::ShowUndoFolder(bool visible) {
    undoLabel.SetVisible(visible);
    undoFolderEdit.SetVisible(visible);
    openUndoFolderButton.SetVisible(visible);
}

}  // namespace app
