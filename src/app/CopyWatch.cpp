#include "app/CopyWatch.h"

#include "ui/Application.h"

namespace app {

namespace {
// Copies of fewer files end before a bar could be read.
constexpr std::uint64_t kHandfulOfFiles = 20;
constexpr int kBarSteps = 1000;
constexpr std::size_t kFailuresNamed = 5;

}  // namespace

CopyWatch::CopyWatch(ui::Application& app, platform::System& system, ui::ProgressBar& bar)
    : app_(app), system_(system), bar_(bar) {
    bar_.SetVisible(false);
}

void CopyWatch::SetTotal(std::uint64_t files, std::uint64_t) {
    totalFiles_ = files;
    bar_.SetRange(kBarSteps, 0);
    bar_.SetVisible(files > kHandfulOfFiles);
    if (bar_.Visible()) app_.ServePendingMessages();
}

// The queue is served whenever the bar moves: often enough to paint, seldom
// enough to cost nothing next to the copy.
void CopyWatch::SetCompleted(std::uint64_t files, std::uint64_t) {
    if (!bar_.Visible() || totalFiles_ == 0) return;
    const int position = static_cast<int>(files * kBarSteps / totalFiles_);
    if (position == bar_.Position()) return;
    bar_.SetRange(kBarSteps, position);
    app_.ServePendingMessages();
    if (files >= totalFiles_) bar_.SetVisible(false);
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
    for (const Failure& failure : failures_)
        text += L"\n\n" + failure.path + L"\n" + system_.ErrorText(failure.error);
    if (failureCount_ > failures_.size()) text += L"\n\n... and " + std::to_wstring(failureCount_ - failures_.size()) + L" more.";
    StartJob();
    app_.MessageBox(text, app_.Title(), ui::kMbOk | ui::kMbIconWarning);
}

}  // namespace app
