#include "app/AboutBox.h"

#include "app/BuildSettings.h"
#include "app/Maker.h"
#include "app/WindowClasses.h"
#include "platform/System.h"
#include "ui/Application.h"

namespace app {

TAboutBox::TAboutBox(ui::Application& app, platform::System& system)
    : ui::Form(app, kAboutBox, L"About", 298, 213, ui::FrameStyle::Dialog),
      Panel1(*this, L"Panel1", {8, 8, 281, 161}),
      ProgramIcon(*this, L"ProgramIcon", {8, 8, 265, 61}, ui::Picture::Logo, true, &Panel1),
      ProductName(*this, L"ProductName", {8, 75, 52, 13}, L"Tallowbox", &Panel1),
      Version(*this, L"Version", {64, 75, 40, 13}, build::kVersion, &Panel1),
      Comments(*this, L"Comments", {8, 94, 265, 13}, L"Written by the Tallowbox developers.", &Panel1),
      Label1(*this, L"Label1", {8, 113, 60, 13}, L"Home Page:", &Panel1),
      Label2(*this, L"Label2", {70, 113, 200, 13}, maker::HomePage(), &Panel1),
      Copyright(*this, L"Copyright", {8, 132, 265, 13}, L"Copyright \u00A9 2026 the Tallowbox developers", &Panel1),
      Button2(*this, L"Button2", {8, 180, 75, 25}, L"Contact"),
      OKButton(*this, L"OKButton", {111, 180, 75, 25}, L"OK", true),
      Button1(*this, L"Button1", {215, 180, 75, 25}, L"Donate"),
      system_(system) {
    Version.SetFont({L"Tahoma", 11, true});
    Comments.wordWrap = true;
    Label2.SetFont({L"Tahoma", 11, false, true, ui::kBlue});
    Label2.OnClick = [this] { Label2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    OKButton.OnClick = [this] { OKButtonClick(); };
    OnClose = [this] { Hide(); };
}

// The label shows the home page; the link leads to the program's own page there.
void TAboutBox::Label2Click() { Open(maker::Page(L"backup/")); }

void TAboutBox::Button1Click() { Open(maker::Page(L"donate/")); }

void TAboutBox::Button2Click() { Open(maker::MailTo()); }

void TAboutBox::OKButtonClick() { Hide(); }

void TAboutBox::Open(const std::wstring& address) { system_.ShellOpen(App().GetBackend().WindowHandle(*this), address); }

}  // namespace app
