#pragma once
// Error texts arrive as UTF-8 bytes (std::exception::what); message boxes speak wide text.
#include <string>
#include <string_view>

namespace ui {

// Decodes UTF-8 into the platform's wide text (UTF-16 or UTF-32). Malformed
// sequences become U+FFFD, so a broken text still shows what it can.
std::wstring WidenUtf8(std::string_view bytes);

}  // namespace ui
