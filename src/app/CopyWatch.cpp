#include "app/CopyWatch.h"

#include <algorithm>

#include "services/FolderCopy.h"
#include "ui/Application.h"

namespace app {

namespace {
// Copies of fewer files end before a bar could be read.
constexpr std::uint64_t kHandfulOfFiles = 20;
// A check that reads more than this is long enough to be watched.
constexpr std::uint64_t kManyBytes = 8u << 20;
constexpr int kBarSteps = 1000;
// Each move of the bar costs a repaint, which under Wine is worth dozens of
// small files: four moves a second show the copy going on and cost nothing.
constexpr std::uint32_t kMillisecondsBetweenMoves = 250;
constexpr std::size_t kFailuresNamed = 5;

}  // namespace

CopyWatch::CopyWatch(ui::Application& app, platform::System& system, ui::ProgressBar& bar)
    : app_(app), system_(system), bar_(bar) {
    bar_.SetVisible(false);
}

// Work counted in bytes alone (a check reads its files in blocks) reports no files.
void CopyWatch::SetTotal(std::uint64_t files, std::uint64_t bytes) {
    totalFiles_ = files;
    totalBytes_ = files == 0 ? bytes : 0;
    bar_.SetRange(kBarSteps, 0);
    bar_.SetVisible(files > kHandfulOfFiles || totalBytes_ > kManyBytes);
    if (!bar_.Visible()) return;
    lastMove_ = system_.TickCount();
    app_.ServePendingMessages();
}

// The bar moves, and the queue is served, a few times a second and after the
// last file: often enough to paint, seldom enough to cost nothing next to the copy.
void CopyWatch::SetCompleted(std::uint64_t files, std::uint64_t bytes) {
    if (!bar_.Visible()) return;
    const std::uint64_t done = totalBytes_ != 0 ? bytes : files;
    const std::uint64_t total = totalBytes_ != 0 ? totalBytes_ : totalFiles_;
    if (total == 0) return;
    const bool last = done >= total;
    const std::uint32_t now = system_.TickCount();
    if (!last && now - lastMove_ < kMillisecondsBetweenMoves) return;
    lastMove_ = now;
    bar_.SetRange(kBarSteps, static_cast<int>(std::min(done, total) * kBarSteps / total));
    app_.ServePendingMessages();
    if (last) bar_.SetVisible(false);
}

void CopyWatch::CopyFailed(const std::wstring& path, std::uint32_t error) {
    ++failureCount_;
    if (failures_.size() < kFailuresNamed) failures_.push_back({path, error});
}

void CopyWatch::StartJob() {
    failures_.clear();
    failureCount_ = 0;
}

void CopyWatch::EndJob() {
    bar_.SetVisible(false);
    if (failureCount_ == 0) return;
    std::wstring text = failureCount_ == 1 ? std::wstring(L"1 file could not be copied:")
                                           : std::to_wstring(failureCount_) + L" files could not be copied:";
    for (const Failure& failure : failures_) {
        const std::wstring refusal = services::CopyRefusalText(failure.error);
        text += L"\n\n" + failure.path + L"\n" + (refusal.empty() ? system_.ErrorText(failure.error) : refusal);
    }
    if (failureCount_ > failures_.size()) text += L"\n\n... and " + std::to_wstring(failureCount_ - failures_.size()) + L" more.";
    StartJob();
    app_.MessageBox(text, app_.Title(), ui::kMbOk | ui::kMbIconWarning);
}

}  // namespace app
