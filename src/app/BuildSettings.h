#pragma once
// What a build is made for, set when it is configured (CMake cache variables
// TALLOWBOX_SERVER, TALLOWBOX_SIGNER, TALLOWBOX_MAIL; the version is the
// project's). Nothing here is read at run time: no file or registry value can
// point the program at another server or signer.
namespace app::build {

extern const wchar_t kVersion[];  // this program's version, dotted numbers
extern const wchar_t kServer[];   // the maker's web server: host, or host:port
extern const wchar_t kSigner[];   // subject of the maker's code-signing certificate, "CN=..."
extern const wchar_t kMail[];     // the maker's contact mailbox

}  // namespace app::build
