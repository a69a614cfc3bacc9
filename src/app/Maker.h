#pragma once
// The maker's addresses, from the build settings: the web server that hosts
// the program's pages and the contact mailbox.
#include <string>

#include "app/BuildSettings.h"

namespace app::maker {

using build::kMail;

inline std::wstring HomePage() { return std::wstring(L"http://") + build::kServer + L"/"; }
inline std::wstring Page(const wchar_t* path) { return HomePage() + path; }  // path without a leading "/"
inline std::wstring MailTo() { return std::wstring(L"mailto:") + kMail; }

}  // namespace app::maker
