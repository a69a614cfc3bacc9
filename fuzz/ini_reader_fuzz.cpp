// Any bytes as "profiles.ini": the reader must neither crash nor read out of
// bounds, and what it decodes must survive the way to UTF-8 and back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Text.h"
#include "services/IniReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring value = services::ReadIniValue(bytes, L"Profile0", L"Path");
    if (value.find(L'\n') != std::wstring::npos || value.find(L'\r') != std::wstring::npos) std::abort();
    for (const std::wstring& section : services::ReadIniSectionNames(bytes))
        if (section.find(L'\n') != std::wstring::npos || section.find(L'\r') != std::wstring::npos) std::abort();
    const std::wstring text = services::DecodeIniText(bytes);
    if (platform::FromUtf8(platform::ToUtf8(text)) != text) std::abort();
    return 0;
}
