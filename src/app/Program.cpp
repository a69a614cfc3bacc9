/*
 * Sets the application title and creates every window at once inside one Forms object, which
 * Program owns through a unique_ptr. Forms is defined only in this file, so the header needs none
 * of the page headers. The windows are created in the order their fields are declared, and they
 * are destroyed in reverse order when the Program goes.
 */
#include "app/Program.h"

#include "app/AboutBox.h"
#include "app/IntroPage.h"
#include "app/UpdatePage.h"
#include "browsers/chrome/ChromeBackupPage.h"
#include "browsers/chrome/ChromeRestorePage.h"
#include "browsers/firefox/FirefoxBackupPage.h"
#include "browsers/firefox/FirefoxRestorePage.h"
#include "browsers/ie/InternetExplorerBackupPage.h"
#include "browsers/ie/InternetExplorerRestorePage.h"
#include "browsers/opera/OperaPathPage.h"
#include "browsers/opera/OperaBackupPage.h"
#include "browsers/opera/OperaRestorePage.h"
#include "browsers/safari/SafariBackupPage.h"
#include "browsers/safari/SafariRestorePage.h"
#include "browsers/safe/SafeBackupPage.h"
#include "browsers/safe/SafeRestorePage.h"
#include "ui/Application.h"

namespace app {

// Members are constructed in declaration order, which is the windows' creation order.
struct Program::Forms {
    // Members are built in declaration order whatever this list says; the list repeats that order
    // so the two agree.
    Forms(ui::Application& app, platform::System& system)
        : intro(app, system), operaBackup(app, system), operaRestore(app, system), firefoxBackup(app, system), firefoxRestore(app, system),
          ieBackup(app, system), ieRestore(app, system), chromeBackup(app, system), chromeRestore(app, system), safariBackup(app, system),
          safariRestore(app, system), aboutBox(app, system), safeBackup(app, system), safeRestore(app, system),
          operaPath(app, system), update(app, system) {}

    IntroPage intro;
    browsers::OperaBackupPage operaBackup;
    browsers::OperaRestorePage operaRestore;
    browsers::FirefoxBackupPage firefoxBackup;
    browsers::FirefoxRestorePage firefoxRestore;
    browsers::InternetExplorerBackupPage ieBackup;
    browsers::InternetExplorerRestorePage ieRestore;
    browsers::ChromeBackupPage chromeBackup;
    browsers::ChromeRestorePage chromeRestore;
    browsers::SafariBackupPage safariBackup;
    browsers::SafariRestorePage safariRestore;
    AboutBox aboutBox;
    browsers::SafeBackupPage safeBackup;
    browsers::SafeRestorePage safeRestore;
    browsers::OperaPathPage operaPath;
    UpdatePage update;
};

// The title is set before any window is created.
Program::Program(ui::Application& application, platform::System& system) {
    application.SetTitle(L"Tallowbox");
    forms_ = std::make_unique<Forms>(application, system);
}

// Defined here, where Forms is complete, because unique_ptr's deleter needs the full type.
Program::~Program() = default;

}  // namespace app
