#pragma once
// What the intro page and every wizard page share on screen: the banner, the
// bottom band, the heading and the bottom row of buttons.
#include <string>
#include <vector>

#include "ui/Control.h"

namespace app {

constexpr int kPageWidth = 635;
constexpr int kPageHeight = 520;

constexpr ui::Bounds kBannerBounds{0, 0, 197, 472};
constexpr ui::Bounds kBandBounds{0, 360, 635, 160};
constexpr ui::Bounds kHeadingBounds{224, 20, 400, 23};

constexpr int kBottomRowTop = 483;
constexpr ui::Bounds kHelpBounds{8, kBottomRowTop, 25, 25};
constexpr int kBackLeft = 334;
constexpr ui::Bounds BackBounds(int left = kBackLeft) { return {left, kBottomRowTop, 82, 25}; }
constexpr ui::Bounds kNextBounds{431, kBottomRowTop, 98, 25};
constexpr ui::Bounds kCancelBounds{544, kBottomRowTop, 75, 25};

// Every "Web browser:" choice lists the browsers in this order; the intro
// page's adds "Microsoft Edge", which its Chrome pages serve.
enum Browser { kInternetExplorer, kFirefox, kOpera, kSafari, kChrome, kEdge };
inline std::vector<std::wstring> BrowserItems() { return {L"Internet Explorer", L"Firefox", L"Opera", L"Safari", L"Chrome"}; }

inline ui::Font HeadingFont() { return {L"Arial Narrow", 19, false, false, ui::kNavy}; }

}  // namespace app
