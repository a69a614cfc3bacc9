#include "services/ProfilesIni.h"

#include "services/IniReader.h"

namespace services {

std::wstring ReadFirstProfilePath(platform::System& system, const std::wstring& iniPath) {
    std::string bytes;
    if (!system.ReadFile(iniPath, bytes)) return {};
    return ReadIniValue(bytes, L"Profile0", L"Path");
}

}  // namespace services
