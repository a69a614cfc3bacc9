#pragma once
// The web update: reads the maker's information page, compares its version
// with this program's, asks through its events, downloads the new version in
// blocks with the windows painting in between, and starts it only once its
// signature is the maker's; then the program ends. It all runs on the
// user-interface thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/UpdateInfo.h"
#include "platform/System.h"

namespace ui { class Application; }

namespace app {

class RedirectTrail;

constexpr std::int64_t kInfoPageCap = 64 * 1024;
constexpr std::int64_t kDownloadCap = 256 * 1024 * 1024;
// Without a length from the server the progress goes round this many blocks.
constexpr std::int64_t kBlockSteps = 100;
// The download's name until it is complete; then it replaces the file of its own name.
inline constexpr wchar_t kPartialSuffix[] = L".download";

class WebUpdate {
public:
    WebUpdate(ui::Application& app, platform::System& system);

    // Settings
    std::wstring infoAddress;   // the information page
    std::wstring version;       // this program's
    std::wstring signer;        // subject of the maker's code-signing certificate
    std::wstring targetFolder;  // the download's folder; the temporary folder when unusable
    std::wstring okCaption;     // the information window's
    std::wstring cancelCaption;
    std::wstring checkCaption;
    bool checkInFuture = true;  // the information window's check box, as the user left it

    // Events
    std::function<void()> OnAfterGetInfo;
    // Given this program's version and the new one; true goes on.
    std::function<bool(const std::wstring& current, const std::wstring& available)> OnUpdateAvailable;
    std::function<bool()> OnBeforeShowInfo;  // true shows the information window
    std::function<void(std::int64_t total, std::int64_t done)> OnDownload;
    std::function<void()> OnDownloadError;
    std::function<void()> OnNoUpdateFound;

    // Fetch, compare, ask, download, check and start. Does nothing while a check runs.
    void CheckForUpdate();
    bool Running() const { return running_; }

private:
    using Sink = std::function<bool(const platform::HttpHead& head, std::string_view block)>;

    void Run();
    bool ReadInfo(std::string& page);
    bool ShowInfo(const std::string& page);
    bool Download(std::wstring& partial, std::wstring& path);
    bool Receive(platform::Handle file);
    bool Fetch(RedirectTrail& trail, std::int64_t cap, const Sink& sink);
    bool Trusted(platform::Handle held, const std::wstring& path);
    bool StartIfTrusted(const std::wstring& path);
    void Fail();

    ui::Application& app_;
    platform::System& system_;
    UpdateInfo info_;
    bool running_ = false;
};

}  // namespace app
