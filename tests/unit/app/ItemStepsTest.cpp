// The item steps walked on a page without item boxes, as the safe pages walk them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ItemSteps.h"
#include "app/JobPage.h"
#include "unit/support/Wizard.h"

namespace {

const std::wstring kKey = L"Software\\Microsoft\\Internet Explorer\\Main\\";

// The page holds no item boxes, so every step uses kAlways; the journal shows the key save, then
// the two-second pause, then one copy for the Cookies folder with index.dat left out, and nothing
// for the folder named Missing.
TEST(ItemSteps, APageWithoutBoxesRunsEveryStepInOrder) {
    support::Wizard wizard([](fake::FakeSystem& system) {
        system.PutRegistryString(kKey, L"Start Page", L"about:blank");
        system.PutFile(L"C:\\ie\\Cookies\\index.dat", "index");
        system.PutFile(L"C:\\ie\\Cookies\\ann@site.txt", "cookie");
        system.MakeFolder(L"C:\\out");
    });
    auto& page = dynamic_cast<app::JobPage&>(wizard.Window(L"TForm12"));
    const app::ItemStep steps[] = {
        {.box = app::kAlways, .registry = {app::SaveKey{kKey, L"set.reg"}, app::Pause{2000}}},
        {.box = app::kAlways, .folder = L"Cookies", .ifFolderMissing = app::IfFolderMissing::Untick,
         .folderCopy = app::FolderCopy::Page, .folderParent = L"C:\\ie\\", .leaveOut = L"index.dat"},
        {.box = app::kAlways, .folder = L"Missing", .ifFolderMissing = app::IfFolderMissing::Untick},
    };
    app::ProcessSteps(page, wizard.system, steps, {L"C:\\ie\\", L"C:\\out\\", L"C:\\out"});

    // The key is written under the step's file name with a suffix added, inside the output folder
    // passed to ProcessSteps.
    EXPECT_EQ(wizard.system.Journal(), (std::vector<std::wstring>{L"save " + kKey + L" > C:\\out\\set.reg.tallowbox-new",
                                                                   L"sleep 2000",
                                                                   L"copy C:\\ie\\Cookies\\ann@site.txt > C:\\out\\Cookies\\ann@site.txt"}));
    EXPECT_EQ(wizard.system.TreeListing(L"C:\\out\\Cookies"), "ann@site.txt = cookie\n");

    // A step with box 1 and a tick image needs an item box that this page lacks, so ProcessSteps
    // throws logic_error.
    const app::ItemStep boxed[] = {{.box = 1, .tickImage = 3, .registry = {app::Pause{1}}}};
    EXPECT_THROW(app::ProcessSteps(page, wizard.system, boxed, {}), std::logic_error);
}

}  // namespace
