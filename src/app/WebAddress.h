#pragma once
// The rules for what the update follows and where it writes: web addresses
// only, a short redirection trail without loops, and a bare file name.
#include <optional>
#include <string>
#include <vector>

namespace app {

constexpr int kMaxRedirections = 5;

// An http:// or https:// address with a host and no blanks or control characters.
bool IsWebAddress(const std::wstring& address);

// The addresses an update has been sent along, from the first one.
class RedirectTrail {
public:
    explicit RedirectTrail(std::wstring start) { visited_.push_back(std::move(start)); }
    // Takes the next address, a relative one resolved against the current
    // address; false when it is no web address, was already visited, or is
    // one redirection too many.
    bool Follow(const std::wstring& address);
    const std::wstring& Current() const { return visited_.back(); }

private:
    std::vector<std::wstring> visited_;
};

// A redirection's address as the server may give it: whole ("http://..."),
// without its scheme ("//host/path"), from the host's root ("/path") or beside
// the current page ("page.html"), resolved against base.
std::wstring ResolveAddress(const std::wstring& base, const std::wstring& address);

// The name a download is saved under: the last part of name after any
// folder or drive, which must be a plain file name (not empty, no "." or "..",
// no reserved device name, no characters Windows refuses); else nothing.
std::optional<std::wstring> DownloadFileName(const std::wstring& name);

// The last part of an address's path, without query or fragment.
std::wstring AddressFileName(const std::wstring& address);

}  // namespace app
