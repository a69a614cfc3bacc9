// Compiled once per program with that program's settings as definitions.
#include "app/BuildSettings.h"

namespace app::build {

const wchar_t kVersion[] = L"" TALLOWBOX_VERSION;
const wchar_t kServer[] = L"" TALLOWBOX_SERVER;
const wchar_t kSigner[] = L"" TALLOWBOX_SIGNER;
const wchar_t kMail[] = L"" TALLOWBOX_MAIL;

}  // namespace app::build
