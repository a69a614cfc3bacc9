/*
 * Checks the About box through the Wizard harness: its fixed texts and layout, that each link
 * control asks the fake shell to open an address with the About box's window as owner, and that OK
 * hides the box, after which its links no longer respond. Each test builds its own Wizard, so no
 * click carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Maker.h"
#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Windows = std::vector<std::wstring>;

TEST(AboutBox, NamesTheProgramAndItsVersion) {
    Wizard wizard;
    const ui::Form& about = wizard.Window(L"TAboutBox");
    EXPECT_EQ(about.Caption(), L"About");
    EXPECT_EQ(about.Style(), ui::FrameStyle::Dialog);
    EXPECT_EQ(wizard.Control(L"TAboutBox", L"ProductName").Caption(), L"Tallowbox");
    EXPECT_EQ(wizard.Control(L"TAboutBox", L"Version").Caption(), L"1.1.0");
    EXPECT_TRUE(wizard.Control(L"TAboutBox", L"Version").GetFont().bold);
    // The icon must sit inside Panel1, not directly on the form.
    EXPECT_EQ(wizard.Control(L"TAboutBox", L"ProgramIcon").Parent(), &wizard.Control(L"TAboutBox", L"Panel1"));
    EXPECT_TRUE(dynamic_cast<ui::Button&>(wizard.Control(L"TAboutBox", L"OK")).IsDefault());
}

// The home page label shows the home page and leads to the program's page there.
TEST(AboutBox, OpensTheMakersAddressesOwnedByTheAboutBox) {
    struct Link {
        const wchar_t* control;
        std::wstring address;
    };
    const Link links[] = {
        {L"Label2", app::maker::HomePage() + L"backup/"},
        {L"Donate", app::maker::HomePage() + L"donate/"},
        {L"Contact", std::wstring(L"mailto:") + app::maker::kMail},
    };
    Wizard wizard;
    EXPECT_EQ(wizard.Control(L"TAboutBox", L"Label2").Caption(), app::maker::HomePage());
    EXPECT_EQ(app::maker::HomePage().rfind(L"http://", 0), 0u);

    // "?" on the main form shows the About box, so the owner handle below belongs to a shown
    // window.
    wizard.Click(L"TForm1", L"?");
    const auto owner = wizard.backend.WindowHandle(wizard.Window(L"TAboutBox"));
    for (const Link& link : links) {
        SCOPED_TRACE(link.control);
        // ASSERT, because a failed click would make the shell-open checks that follow meaningless.
        ASSERT_TRUE(wizard.Click(L"TAboutBox", link.control));
        ASSERT_FALSE(wizard.system.ShellOpens().empty());
        EXPECT_EQ(wizard.system.ShellOpens().back().address, link.address);
        EXPECT_EQ(wizard.system.ShellOpens().back().owner, owner);
    }
    // No link may raise a message box as well as opening its address.
    EXPECT_TRUE(wizard.backend.Messages().empty());
}

TEST(AboutBox, OkHidesItAndTheLinksGoWithIt) {
    Wizard wizard;
    wizard.Click(L"TForm1", L"?");
    ASSERT_TRUE(wizard.Click(L"TAboutBox", L"OK"));
    EXPECT_EQ(wizard.VisibleWindows(), Windows{L"TForm1"});
    // A control on a hidden window cannot be clicked: Click answers false and no shell open is
    // recorded.
    EXPECT_FALSE(wizard.Click(L"TAboutBox", L"Label2"));
    EXPECT_TRUE(wizard.system.ShellOpens().empty());
    EXPECT_FALSE(wizard.app.Terminated());
}

}  // namespace
