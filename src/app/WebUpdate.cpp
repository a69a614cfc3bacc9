#include "app/WebUpdate.h"

#include "app/VersionNumber.h"
#include "app/WebAddress.h"
#include "platform/WinConstants.h"
#include "services/SystemHandles.h"
#include "ui/Application.h"

namespace app {
namespace {

bool IsRedirection(std::uint32_t status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::wstring AsFolder(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    return folder;
}

}  // namespace

WebUpdate::WebUpdate(ui::Application& app, platform::System& system) : app_(app), system_(system) {}

void WebUpdate::CheckForUpdate() {
    if (running_) return;
    running_ = true;
    struct Finished {
        bool& running;
        ~Finished() { running = false; }
    } finished{running_};
    Run();
}

void WebUpdate::Run() {
    std::string page;
    if (!ReadInfo(page)) return Fail();
    if (OnAfterGetInfo) OnAfterGetInfo();
    if (CompareVersions(info_.version, version) <= 0) {
        if (OnNoUpdateFound) OnNoUpdateFound();
        return;
    }
    if (OnUpdateAvailable && !OnUpdateAvailable(version, info_.version)) return;
    if ((!OnBeforeShowInfo || OnBeforeShowInfo()) && !ShowInfo(page)) return;
    std::wstring partial;
    std::wstring path;
    if (!Download(partial, path)) return Fail();
    // The download replaces a file of its name only once it passed the checks.
    bool passed = false;
    {
        platform::Handle raw = 0;
        if (system_.OpenFileHeld(partial, raw)) {
            const services::FileHandle held(system_, raw);
            passed = Trusted(held.Get(), partial);
        }
    }
    if (!passed ||
        !system_.MoveFileEx(partial, path, platform::kMoveFileReplaceExisting | platform::kMoveFileWriteThrough)) {
        system_.DeleteFile(partial);
        return Fail();
    }
    if (!StartIfTrusted(path)) Fail();
}

// A page that names a redirection is replaced by the page there.
bool WebUpdate::ReadInfo(std::string& page) {
    RedirectTrail trail(infoAddress);
    for (;;) {
        page.clear();
        const bool read = Fetch(trail, kInfoPageCap, [&page](const platform::HttpHead&, std::string_view block) {
            page.append(block);
            return true;
        });
        if (!read) return false;
        info_ = ParseUpdateInfo(page);
        if (info_.redirection.empty()) break;
        if (!trail.Follow(info_.redirection)) return false;
    }
    return IsVersion(info_.version) && !info_.product.empty();
}

bool WebUpdate::ShowInfo(const std::string& page) {
    ui::TextWindow window{app_.Title(), PageText(page), okCaption, cancelCaption, checkCaption, checkInFuture};
    const bool confirmed = app_.ShowTextWindow(window) == ui::kIdOk;
    checkInFuture = window.checked;
    return confirmed;
}

// Downloads under a passing name, partial; path is the name it is to have.
bool WebUpdate::Download(std::wstring& partial, std::wstring& path) {
    const std::wstring given = info_.clientSideName.empty() ? AddressFileName(info_.download) : info_.clientSideName;
    const auto name = DownloadFileName(given);
    if (!name || !IsWebAddress(info_.download)) return false;
    std::wstring folder = AsFolder(targetFolder);
    platform::Handle raw = 0;
    if (folder.empty() || !system_.CreateFileForWrite(folder + *name + kPartialSuffix, raw)) {
        folder = AsFolder(system_.GetTempFolder());
        if (!system_.CreateFileForWrite(folder + *name + kPartialSuffix, raw)) return false;
    }
    partial = folder + *name + kPartialSuffix;
    path = folder + *name;
    bool received = false;
    {
        const services::FileHandle file(system_, raw);
        received = Receive(file.Get()) && system_.FlushFile(file.Get());
    }
    if (received) return true;
    system_.DeleteFile(partial);
    return false;
}

bool WebUpdate::Receive(platform::Handle file) {
    RedirectTrail trail(info_.download);
    std::int64_t done = 0;
    std::int64_t blocks = 0;
    return Fetch(trail, kDownloadCap, [&](const platform::HttpHead& head, std::string_view block) {
        if (!system_.WriteToFile(file, block)) return false;
        done += static_cast<std::int64_t>(block.size());
        ++blocks;
        if (OnDownload) {
            if (head.length >= 0) OnDownload(head.length, done);
            else OnDownload(kBlockSteps, blocks % (kBlockSteps + 1));
        }
        app_.ServePendingMessages();
        return true;
    });
}

// One GET that follows the server's redirections along the trail. Only a
// complete 200 answer within the cap counts.
bool WebUpdate::Fetch(RedirectTrail& trail, std::int64_t cap, const Sink& sink) {
    for (;;) {
        platform::HttpHead head;
        std::int64_t received = 0;
        bool stopped = false;
        const bool arrived = system_.HttpGet(trail.Current(), head, [&](std::string_view block) {
            received += static_cast<std::int64_t>(block.size());
            stopped = head.status != 200 || head.length > cap || received > cap || !sink(head, block);
            return !stopped;
        });
        if (IsRedirection(head.status)) {
            if (!trail.Follow(head.location)) return false;
            continue;
        }
        return arrived && !stopped && head.status == 200 && (head.length < 0 || received == head.length);
    }
}

// Signed by the maker, and the version the page announced, which is newer
// than this program: an older program the maker signed cannot be passed off
// as the new one.
bool WebUpdate::Trusted(platform::Handle held, const std::wstring& path) {
    std::wstring fileVersion;
    return system_.CheckSignature(held, path, signer) && system_.ReadFileVersion(path, fileVersion) &&
           CompareVersions(fileVersion, info_.version) == 0 && CompareVersions(info_.version, version) > 0;
}

// The file is checked again under its own name and stays held from that check
// until it is started, so what runs is what was checked. The page comes
// unauthenticated, so nothing of it goes onto the command line.
bool WebUpdate::StartIfTrusted(const std::wstring& path) {
    platform::Handle raw = 0;
    if (system_.OpenFileHeld(path, raw)) {
        const services::FileHandle held(system_, raw);
        if (Trusted(held.Get(), path)) {
            // A program that cannot be started still ends this one; nothing is shown.
            system_.StartProgram(path, L"");
            app_.Terminate();
            return true;
        }
    }
    system_.DeleteFile(path);
    return false;
}

void WebUpdate::Fail() {
    if (OnDownloadError) OnDownloadError();
}

}  // namespace app
