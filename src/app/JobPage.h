#pragma once
// A wizard page that runs a job on "Next >": the backup-location edit, the
// "Next >"/"Finish" pair and the helpers a job uses from its first check to
// its end. The item pages and the safe pages build on it.
#include <string>

#include "app/CopyWatch.h"
#include "app/WizardPage.h"

namespace app {

class JobPage : public WizardPage {
public:
    // placeholder: the edit's initial text, which means "no location chosen yet".
    JobPage(ui::Application& app, platform::System& system, const PageFrame& frame, const wchar_t* helpName,
            const wchar_t* placeholder, int editTop);

    ui::Button nextButton;
    ui::Button finishButton;
    ui::DirectoryEdit locationEdit;
    ui::ProgressBar progressBar;   // in the bottom band, shown while a long copy runs
    // Once a restore is done: where it saved what it replaced, as text the
    // user can select and copy, and a button that opens that folder.
    ui::Label undoLabel;
    ui::Edit undoFolderEdit;
    ui::Button openUndoFolderButton;

    // Image<number>; the tick images are numbered from 3. Throws std::out_of_range otherwise.
    ui::Image& TickImage(int number) const;
    // Tick images are shown once an item is processed and never hidden again.
    void ShowTick(int number) const;

    // What the job's folder copies report to: the bar, and the failures named
    // once the job ends.
    services::CopyProgress& CopyReport() { return copyWatch_; }

    // The folder a restore saved what it replaced into; shown by Done().
    void SetUndoFolder(const std::wstring& folder) { undoFolder_ = folder; }

protected:
    // Every activation makes the page ready again: "Next >" shown, "Finish" hidden.
    void OnActivated() override;

    // "Next >": the page's job. Until a page has one, it only checks the location.
    virtual void OnNext();

    // The location as Windows reads it: blanks and dots at the end of each of
    // its names dropped, so the folder made and the paths copied into name
    // the same folder.
    std::wstring Location() const;
    // Chosen once the text differs from the placeholder exactly (case and blanks
    // count) and holds more than blanks: an empty location would put the job's
    // files into the root of the current drive.
    bool LocationChosen() const;
    // The location check as the jobs run it: shows "Please Select Backup Location"
    // and returns false when no location is chosen.
    bool RequireLocation() const;
    // A backup's location made, with every missing folder above it, before its
    // first item; false, with the system's text shown, when it cannot be made.
    bool MakeLocation() const;

    // The job's successful end: "Finish" takes the place of "Next >", and a
    // restore's undo folder is shown when one was set.
    void Done();

private:
    void RunJob();
    void OnFinish();
    void OnOpenUndoFolder();
    void ShowUndoFolder(bool visible);

    std::wstring placeholder_;
    std::wstring undoFolder_;
    CopyWatch copyWatch_;
};

}  // namespace app
