/*
 * Builds the about box as a fixed-size dialog with its labels on one panel, and wires the link and
 * the three buttons to handlers. The home page link, Donate and Contact all go through Open, which
 * passes one of the maker's addresses to the system together with this form's window handle. OK
 * and the close request only hide the form, so the same instance can be shown again without being
 * rebuilt.
 */
#include "app/AboutBox.h"

#include "app/BuildSettings.h"
#include "app/Maker.h"
#include "app/WindowClasses.h"
#include "platform/System.h"
#include "ui/Application.h"

namespace app {

// system is held by reference, so it must outlive the box.
AboutBox::AboutBox(ui::Application& app, platform::System& system)
    : ui::Form(app, kAboutBox, L"About", 298, 213, ui::FrameStyle::Dialog),
      panel(*this, L"Panel1", {8, 8, 281, 161}),
      programIcon(*this, L"ProgramIcon", {8, 8, 265, 61}, ui::Picture::Logo, true, &panel),
      productName(*this, L"ProductName", {8, 75, 52, 13}, L"Tallowbox", &panel),
      version(*this, L"Version", {64, 75, 40, 13}, build::kVersion, &panel),
      comments(*this, L"Comments", {8, 94, 265, 13}, L"Written by the Tallowbox developers.", &panel),
      homePageLabel(*this, L"Label1", {8, 113, 60, 13}, L"Home Page:", &panel),
      homePageLink(*this, L"Label2", {70, 113, 200, 13}, maker::HomePage(), &panel),
      copyright(*this, L"Copyright", {8, 132, 265, 13}, L"Copyright \u00A9 2026 the Tallowbox developers", &panel),
      contactButton(*this, L"Button2", {8, 180, 75, 25}, L"Contact"),
      okButton(*this, L"OKButton", {111, 180, 75, 25}, L"OK", true),
      donateButton(*this, L"Button1", {215, 180, 75, 25}, L"Donate"),
      system_(system) {
    version.SetFont({L"Tahoma", 11, true});
    comments.wordWrap = true;
    homePageLink.SetFont({L"Tahoma", 11, false, true, ui::kBlue});
    homePageLink.OnClick = [this] { OnHomePage(); };
    donateButton.OnClick = [this] { OnDonate(); };
    contactButton.OnClick = [this] { OnContact(); };
    okButton.OnClick = [this] { OnOk(); };
    // Closing the window hides the form instead of destroying it, just as OK does.
    OnClose = [this] { Hide(); };
}

// The label shows the home page; the link leads to the program's own page there.
void AboutBox::OnHomePage() { Open(maker::Page(L"backup/")); }

void AboutBox::OnDonate() { Open(maker::Page(L"donate/")); }

void AboutBox::OnContact() { Open(maker::MailTo()); }

void AboutBox::OnOk() { Hide(); }

// The handle comes from the application's backend for this very form, so the call ties the opened
// address to the about box's window.
void AboutBox::Open(const std::wstring& address) { system_.ShellOpen(App().GetBackend().WindowHandle(*this), address); }

}  // namespace app
