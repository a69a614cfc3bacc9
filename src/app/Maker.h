#pragma once
// The maker's addresses, kept in this one place: the web server that hosts the
// program's pages and the contact mailbox.
#include <string>

namespace app::maker {

inline constexpr wchar_t kHost[] = L"www.tallowbox.example";
inline constexpr wchar_t kMail[] = L"support@tallowbox.example";

inline std::wstring HomePage() { return std::wstring(L"http://") + kHost + L"/"; }
inline std::wstring Page(const wchar_t* path) { return HomePage() + path; }  // path without a leading "/"
inline std::wstring MailTo() { return std::wstring(L"mailto:") + kMail; }

}  // namespace app::maker
