#include "app/VersionNumber.h"

#include <cstddef>

namespace app {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The leading digits of a part without leading zeros; parts of any length compare
// by length first, so no number can overflow.
std::wstring_view NumberOf(std::wstring_view part) {
    std::size_t end = 0;
    while (end < part.size() && IsDigit(part[end])) ++end;
    std::wstring_view digits = part.substr(0, end);
    while (!digits.empty() && digits.front() == L'0') digits.remove_prefix(1);
    return digits;
}

std::wstring_view NextPart(std::wstring_view& version) {
    const std::size_t dot = version.find(L'.');
    const std::wstring_view part = version.substr(0, dot);
    version = dot == std::wstring_view::npos ? std::wstring_view() : version.substr(dot + 1);
    return part;
}

}  // namespace

bool IsVersion(std::wstring_view version) { return !version.empty() && IsDigit(version.front()); }

int CompareVersions(std::wstring_view a, std::wstring_view b) {
    while (!a.empty() || !b.empty()) {
        const std::wstring_view x = NumberOf(NextPart(a));
        const std::wstring_view y = NumberOf(NextPart(b));
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        if (const int order = x.compare(y)) return order < 0 ? -1 : 1;
    }
    return 0;
}

}  // namespace app
