// Any bytes as the maker's information page: the parser must neither crash nor
// read out of bounds, and the file name it yields must stay a bare name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/UpdateInfo.h"
#include "app/VersionNumber.h"
#include "app/WebAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const app::UpdateInfo info = app::ParseUpdateInfo(page);
    if (app::CompareVersions(info.version, info.version) != 0) std::abort();
    if (app::CompareVersions(info.version, L"1.1.0") != -app::CompareVersions(L"1.1.0", info.version)) std::abort();
    if (const auto name = app::DownloadFileName(info.clientSideName))
        if (name->empty() || name->find_first_of(L"\\/:") != std::wstring::npos || *name == L"..") std::abort();
    app::RedirectTrail trail(L"http://a.test/");
    // A relative redirection is followed resolved: wherever the trail goes is a web address.
    if (trail.Follow(info.redirection) && !app::IsWebAddress(trail.Current())) std::abort();
    app::PageText(page);
    return 0;
}
