#pragma once
// Class names of the windows that pages reach by name rather than by type.
namespace app {

inline constexpr wchar_t kIntroPage[] = L"TForm1";
inline constexpr wchar_t kAboutBox[] = L"TAboutBox";
inline constexpr wchar_t kUpdatePage[] = L"TForm16";

}  // namespace app
