// Any bytes as a backup's manifest: the reader must neither crash nor accept
// a path that leaves the backup location, and what it accepts must read back
// the same once written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/ManifestFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    services::Manifest manifest;
    if (!services::ParseManifest(bytes, manifest)) return 0;
    for (const services::ManifestEntry& entry : manifest.files) {
        const std::wstring inside = L"\\" + entry.path + L"\\";
        if (entry.path.empty() || entry.path.front() == L'\\' || entry.path.find(L':') != std::wstring::npos ||
            inside.find(L"\\..\\") != std::wstring::npos || inside.find(L"\\\\") != std::wstring::npos)
            std::abort();
        if (entry.sha256.size() != 64) std::abort();
    }
    services::Manifest again;
    if (!services::ParseManifest(services::ManifestText(manifest), again)) std::abort();
    if (again.files.size() != manifest.files.size()) std::abort();
    for (std::size_t i = 0; i < again.files.size(); ++i)
        if (again.files[i].path != manifest.files[i].path || again.files[i].sha256 != manifest.files[i].sha256 ||
            again.files[i].size != manifest.files[i].size)
            std::abort();
    return 0;
}
