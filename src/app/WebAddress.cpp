/*
 * Checks and builds the addresses and file names the update uses. ResolveAddress turns a server's
 * redirection into a whole address against the current one. RedirectTrail keeps the addresses
 * already visited. DownloadFileName and AddressFileName reduce a download's name to a bare file
 * name. Letter case is ignored for schemes and for visited addresses.
 */
#include "app/WebAddress.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/Text.h"

namespace app {
namespace {

bool StartsWithIgnoringCase(const std::wstring& text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && platform::EqualsIgnoreCase(std::wstring_view(text).substr(0, prefix.size()), prefix);
}

bool IsReservedDeviceName(std::wstring_view name) {
    // The device names count with any extension and trailing blanks: "con.txt", "nul ".
    std::wstring base = platform::ToUpperAscii(name.substr(0, name.find(L'.')));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (base == device) return true;
    // Only a single digit after COM or LPT counts: "com1.log" is reserved, "com10" is not.
    return base.size() == 4 && (base.rfind(L"COM", 0) == 0 || base.rfind(L"LPT", 0) == 0) && base[3] >= L'0' &&
           base[3] <= L'9';
}

}  // namespace

bool IsWebAddress(const std::wstring& address) {
    std::size_t hostStart = 0;
    if (StartsWithIgnoringCase(address, L"http://")) hostStart = 7;
    else if (StartsWithIgnoringCase(address, L"https://")) hostStart = 8;
    else return false;
    if (hostStart >= address.size() || address[hostStart] == L'/') return false;
    for (wchar_t c : address)
        if (c <= L' ' || c == 0x7F) return false;
    return true;
}

namespace {

// "file:", "javascript:" and the like name a scheme of their own: never relative.
bool HasScheme(const std::wstring& address) {
    const std::size_t colon = address.find(L':');
    // find_first_of returns npos when none of "/?#" occurs, so "mailto:x" has a scheme while
    // "a/b:c" does not.
    return colon != std::wstring::npos && address.find_first_of(L"/?#") > colon;
}

}  // namespace

std::wstring ResolveAddress(const std::wstring& base, const std::wstring& address) {
    if (address.empty() || HasScheme(address) || !IsWebAddress(base)) return address;
    const std::size_t hostStart = base.find(L"://") + 3;
    // Keeps the base's scheme and its colon: "https:" + "//host/p".
    if (address.rfind(L"//", 0) == 0) return base.substr(0, hostStart - 2) + address;
    const std::size_t pathStart = std::min(base.find_first_of(L"/?#", hostStart), base.size());
    if (address[0] == L'/') return base.substr(0, pathStart) + address;
    const std::wstring withoutQuery = base.substr(0, base.find_first_of(L"?#", pathStart));
    const std::size_t lastSlash = withoutQuery.find_last_of(L'/');
    const std::wstring folder = lastSlash >= pathStart && lastSlash != std::wstring::npos
                                    ? withoutQuery.substr(0, lastSlash + 1)
                                    : withoutQuery.substr(0, pathStart) + L"/";
    return folder + address;
}

bool RedirectTrail::Follow(const std::wstring& relativeOrWhole) {
    const std::wstring address = ResolveAddress(Current(), relativeOrWhole);
    // The start counts as visited, so up to five redirections pass: the sixth call sees six
    // entries and fails.
    if (!IsWebAddress(address) || static_cast<int>(visited_.size()) > kMaxRedirections) return false;
    for (const std::wstring& visited : visited_)
        if (platform::EqualsIgnoreCase(visited, address)) return false;
    visited_.push_back(address);
    return true;
}

std::optional<std::wstring> DownloadFileName(const std::wstring& name) {
    const std::size_t lastSeparator = name.find_last_of(L"\\/:");
    const std::wstring bare = lastSeparator == std::wstring::npos ? name : name.substr(lastSeparator + 1);
    constexpr std::size_t kLongestName = 200;
    if (bare.empty() || bare.size() > kLongestName || bare == L"." || bare == L"..") return std::nullopt;
    // Windows drops trailing dots and blanks, so such a name would not be the one checked.
    if (bare.back() == L'.' || bare.back() == L' ') return std::nullopt;
    for (wchar_t c : bare)
        if (c < L' ' || std::wstring_view(L"<>\"|?*").find(c) != std::wstring_view::npos) return std::nullopt;
    if (IsReservedDeviceName(bare)) return std::nullopt;
    return bare;
}

std::wstring AddressFileName(const std::wstring& address) {
    const std::wstring path = address.substr(0, address.find_first_of(L"?#"));
    const std::size_t slash = path.find_last_of(L'/');
    const std::size_t scheme = path.find(L"://");
    if (slash == std::wstring::npos || (scheme != std::wstring::npos && slash <= scheme + 2)) return L"";
    return path.substr(slash + 1);
}

}  // namespace app
