/*
 * Drives the update window, opened by the intro page's Updates button, against a FakeSystem that
 * serves web replies, signs content and reports file versions. Each Update fixture scripts the
 * message box answers before clicking, so the whole check runs inside the constructor: fetch the
 * information page, compare its version with the running 1.1.0, ask, optionally show the page
 * text, download, verify the file and start it. Server builds the passing scene, and each case
 * changes one reply or fact with later calls to ServeWeb, SignContent or SetFileVersion. The tests
 * then read only what was recorded: messages, text windows, web requests, files, starts and open
 * handles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuildSettings.h"
#include "app/Maker.h"
#include "platform/Text.h"
#include "unit/support/Wizard.h"

namespace {

using support::Wizard;
using Texts = std::vector<std::wstring>;
using Reply = fake::FakeSystem::WebReply;

// Every check fetches this address first; the single-request assertions count only this fetch.
const std::wstring kInfo = app::maker::Page(L"update.html");
const std::wstring kDownload = L"http://files.example.test/Tallowbox-1.2.0.exe";
const std::string kProgram(3000, 'P');  // three blocks and a bit
// The running version 1.1.0 in this text is the baseline for the newer, equal and older cases.
const std::wstring kAvailable =
    L"You are using version 1.1.0, but version 1.2.0 is available.\n\nDo you want to update your application now?";
const std::wstring kChangelog = L"Would you like to read the changelog?";
const std::wstring kCannotDownload = L"Cannot download data from the web";
const std::wstring kNoUpdate = L"There is no update available!";

// Each helper changes one field of a default reply: Ok sets the body, Status sets an error or
// redirection code with its target, NoLength withholds the length, and BrokenOff ends the body
// after the given byte count.
Reply Ok(std::string body) {
    Reply reply;
    reply.body = std::move(body);
    return reply;
}
Reply Status(std::uint32_t status, std::wstring location = L"") {
    Reply reply;
    reply.status = status;
    reply.location = std::move(location);
    return reply;
}
Reply NoLength(std::string body) {
    Reply reply = Ok(std::move(body));
    reply.sendsLength = false;
    return reply;
}
Reply BrokenOff(std::string body, std::size_t after) {
    Reply reply = Ok(std::move(body));
    reply.breaksAfter = after;
    return reply;
}

// The name value becomes the saved file's name and the download value the file's address; the body
// text is what the changelog window shows.
std::string Page(const std::string& version, const std::string& name = "Update.exe",
                 const std::string& download = "http://files.example.test/Tallowbox-1.2.0.exe") {
    return "<html><head>\n<META NAME=\"mxProduct\" CONTENT=\"Tallowbox\">\n<META NAME=\"mxVersion\" CONTENT=\"" +
           version + "\">\n<META NAME=\"mxDownload\" CONTENT=\"" + download +
           "\">\n<META NAME=\"mxClientSideName\" CONTENT=\"" + name +
           "\">\n<META NAME=\"mxRunParameters\" CONTENT=\"/update\">\n</head><body>What is new</body></html>";
}

// The maker's server with a newer, properly signed version; the program runs in C:\Programs.
void Server(fake::FakeSystem& system) {
    // C:\Temp exists for the fallback download, and the current directory decides where the file
    // is saved first.
    system.MakeFolder(L"C:\\Programs");
    system.MakeFolder(L"C:\\Temp");
    system.SetCurrentDirectory(L"C:\\Programs");
    system.ServeWeb(kInfo, Ok(Page("1.2.0")));
    system.ServeWeb(kDownload, Ok(kProgram));
    // A signature by the build's signer and a file version equal to the announced 1.2.0 are what
    // let the downloaded file pass; the refusal tests break one of them.
    system.SignContent(kProgram, app::build::kSigner);
    system.SetFileVersion(kProgram, L"1.2.0.0");
}

// Answers are queued before the click because the check runs to its end during Click, taking one
// answer per box or text window, in order.
struct Update : Wizard {
    explicit Update(const std::function<void(fake::FakeSystem&)>& scene = Server, std::vector<int> answers = {})
        : Wizard(scene) {
        for (int answer : answers) backend.ScriptAnswer(answer);
        Click(L"TForm1", L"Updates");
    }
    const ui::ProgressBar& Bar() const { return Get<ui::ProgressBar>(L"TForm16", L"ProgressBar"); }
    bool Started() const { return !system.Starts().empty(); }
};

TEST(UpdatePage, EachAnswerLeadsWhereItShould) {
    struct Case {
        const char* name;
        std::vector<int> answers;  // to the boxes and the information window, in order
        Texts messages;
        int textWindows;
        bool started;
    };
    // Yes to the update and No to the changelog starts the program at once; with the changelog
    // shown, OK in its window goes on and Cancel gives up, so the file is fetched, as the second
    // request, only when the program is started.
    const Case cases[] = {
        {"yes, no changelog", {ui::kIdYes, ui::kIdNo}, {kAvailable, kChangelog}, 0, true},
        {"yes, changelog, OK", {ui::kIdYes, ui::kIdYes, ui::kIdOk}, {kAvailable, kChangelog}, 1, true},
        {"yes, changelog, Cancel", {ui::kIdYes, ui::kIdYes, ui::kIdCancel}, {kAvailable, kChangelog}, 1, false},
        {"no", {ui::kIdNo}, {kAvailable}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(Server, c.answers);
        EXPECT_EQ(update.backend.MessageTexts(), c.messages);
        EXPECT_EQ(static_cast<int>(update.backend.TextWindows().size()), c.textWindows);
        EXPECT_EQ(update.Started(), c.started);
        EXPECT_EQ(update.backend.TerminateAsked(), c.started);
        EXPECT_EQ(update.system.Exists(L"C:\\Programs\\Update.exe"), c.started);
        EXPECT_EQ(update.system.WebRequests().size(), c.started ? 2u : 1u);
    }
}

TEST(UpdatePage, MessagesAreTypedDialogs) {
    Update update(Server, {ui::kIdYes, ui::kIdYes, ui::kIdOk});
    const auto& messages = update.backend.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption, L"Warning");
    // The update offer is a Yes/No warning and the changelog offer a Yes/No question, both owned
    // by the update window.
    EXPECT_EQ(messages[0].style, ui::kMbYesNo | ui::kMbIconWarning);
    EXPECT_EQ(messages[1].caption, L"Confirm");
    EXPECT_EQ(messages[1].style, ui::kMbYesNo | ui::kMbIconQuestion);
    EXPECT_EQ(messages[0].owner, &update.Window(L"TForm16"));

    const ui::TextWindow& info = update.backend.TextWindows().front();
    EXPECT_EQ(info.okCaption, L"&OK");
    EXPECT_EQ(info.cancelCaption, L"&Cancel");
    EXPECT_EQ(info.checkCaption, L"C&heck for updates in the future");
    EXPECT_EQ(info.text, L"\n\n\n\n\n\nWhat is new") << "the page as text, no markup";
}

TEST(UpdatePage, DownloadsIntoTheCurrentDirectoryWithTheBarFollowingAndStartsTheHeldFile) {
    Update update(
        [](fake::FakeSystem& system) {
            Server(system);
            // Not "Update.exe", which the intro page deletes whenever it becomes active.
            system.ServeWeb(kInfo, Ok(Page("1.2.0", "Tallowbox.exe")));
            system.PutFile(L"C:\\Programs\\Tallowbox.exe", "old version");
        },
        {ui::kIdYes, ui::kIdNo});
    EXPECT_EQ(update.system.TreeListing(L"C:\\Programs"), "Tallowbox.exe = " + kProgram + "\n");
    // When a length is sent, the bar's maximum is the byte count and the bar ends full.
    EXPECT_EQ(update.Bar().Max(), static_cast<int>(kProgram.size()));
    EXPECT_EQ(update.Bar().Position(), static_cast<int>(kProgram.size()));
    EXPECT_EQ(update.backend.ServedMessages(), 3) << "the windows paint after every block";
    ASSERT_EQ(update.system.Starts().size(), 1u);
    EXPECT_EQ(update.system.Starts()[0].path, L"C:\\Programs\\Tallowbox.exe");
    EXPECT_EQ(update.system.Starts()[0].parameters, L"") << "the page's run parameters come unauthenticated";
    EXPECT_TRUE(update.system.Starts()[0].held) << "nobody may change the file between check and start";
    EXPECT_EQ(update.system.OpenHandleCount(), 0u);
    EXPECT_EQ(update.backend.MessageTexts(), (Texts{kAvailable, kChangelog}));
}

TEST(UpdatePage, WithoutALengthTheBarMovesByBlocks) {
    Update update(
        [](fake::FakeSystem& system) {
            Server(system);
            system.ServeWeb(kDownload, NoLength(kProgram));
        },
        {ui::kIdYes, ui::kIdNo});
    EXPECT_TRUE(update.Started());
    // Without a length the bar uses a fixed maximum of 100 instead of the byte count.
    EXPECT_EQ(update.Bar().Max(), 100);
    EXPECT_EQ(update.Bar().Position(), 3);
}

TEST(UpdatePage, AnUnusableCurrentDirectoryGivesWayToTheTemporaryFolder) {
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "not writable there");
        Update update(
            [missing](fake::FakeSystem& system) {
                Server(system);
                // The current directory is unusable either because it does not exist or because a
                // folder already holds the file's name with .download appended.
                if (missing) system.SetCurrentDirectory(L"C:\\Gone");
                else system.MakeFolder(L"C:\\Programs\\Update.exe.download");
            },
            {ui::kIdYes, ui::kIdNo});
        ASSERT_TRUE(update.Started());
        // The fallback keeps the page's file name but places it in the temporary folder.
        EXPECT_EQ(update.system.Starts()[0].path, L"C:\\Temp\\Update.exe");
    }
}

TEST(UpdatePage, NoNewerVersionOrNoPageIsReportedAndNothingIsFetchedFurther) {
    struct Case {
        const char* name;
        std::function<void(fake::FakeSystem&)> scene;
        std::wstring message;
    };
    // A page version of 1.1 or 1.0.9 is not newer than the running 1.1.0, so no update is offered;
    // the failing cases are nothing served at all, a 404, a page missing its version or product
    // value, a body cut after 100 bytes, and a page padded past 64 KiB.
    const Case cases[] = {
        {"equal", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Ok(Page("1.1"))); }, kNoUpdate},
        {"older", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Ok(Page("1.0.9"))); }, kNoUpdate},
        {"server down", [](fake::FakeSystem& s) { s.MakeFolder(L"C:\\Temp"); }, kCannotDownload},
        {"not found", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Status(404)); }, kCannotDownload},
        {"no version", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Ok("<meta name=mxProduct content=T>")); }, kCannotDownload},
        {"no product", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Ok("<meta name=mxVersion content=2.0>")); }, kCannotDownload},
        {"page broken off", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, BrokenOff(Page("1.2.0"), 100)); }, kCannotDownload},
        {"page over 64 KiB", [](fake::FakeSystem& s) { Server(s); s.ServeWeb(kInfo, Ok(Page("1.2.0") + std::string(64 * 1024, ' '))); }, kCannotDownload},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(c.scene);
        EXPECT_EQ(update.backend.MessageTexts(), Texts{c.message});
        // Every failure here is a single OK box with an error icon, and the program keeps running.
        EXPECT_EQ(update.backend.Messages()[0].style, ui::kMbOk | ui::kMbIconError);
        EXPECT_EQ(update.system.WebRequests().size(), 1u) << "the box's re-activation starts no second check";
        EXPECT_FALSE(update.app.Terminated());
        EXPECT_FALSE(update.backend.TerminateAsked());
    }
}

// Whatever the page says, only a complete file signed by the maker is started.
TEST(UpdatePage, AFileThatFailsTheSignatureCheckIsDeletedAndNeverStarted) {
    struct Case {
        const char* name;
        std::function<void(fake::FakeSystem&)> sign;
    };
    // Tampering is modelled by signing bytes other than those served, so the signature no longer
    // covers the download.
    const Case cases[] = {
        {"unsigned", [](fake::FakeSystem&) {}},
        {"another signer", [](fake::FakeSystem& s) { s.SignContent(kProgram, L"CN=Someone Else"); }},
        {"the maker's name on an untrusted chain", [](fake::FakeSystem& s) { s.SignContent(kProgram, app::build::kSigner, false); }},
        {"tampered after signing", [](fake::FakeSystem& s) { s.SignContent(kProgram + "x", app::build::kSigner); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(
            [&c](fake::FakeSystem& system) {
                // This scene skips Server, so the file is unsigned and has no version unless the
                // case adds them.
                system.MakeFolder(L"C:\\Programs");
                system.SetCurrentDirectory(L"C:\\Programs");
                system.ServeWeb(kInfo, Ok(Page("1.2.0")));
                system.ServeWeb(kDownload, Ok(kProgram));
                c.sign(system);
            },
            {ui::kIdYes, ui::kIdNo});
        EXPECT_FALSE(update.Started());
        EXPECT_FALSE(update.system.Exists(L"C:\\Programs\\Update.exe"));
        // The refused download is deleted, leaving the folder empty.
        EXPECT_EQ(update.system.TreeListing(L"C:\\Programs"), "");
        // The offer and the changelog question come first, then the failure box.
        EXPECT_EQ(update.backend.MessageTexts(), (Texts{kAvailable, kChangelog, kCannotDownload}));
        EXPECT_FALSE(update.backend.TerminateAsked());
        EXPECT_EQ(update.system.OpenHandleCount(), 0u);
    }
}

// The file is checked under its passing name; a refused one replaces nothing,
// even a file of the name the page gave. A maker-signed program must also be
// the version the page announced, newer than this one.
TEST(UpdatePage, ARefusedFileLeavesAFileOfItsNameAsItWas) {
    struct Case {
        const char* name;
        std::function<void(fake::FakeSystem&)> scene;
    };
    // Each case spoils one fact that Server set up: the signer, the file version's relation to
    // 1.1.0 and 1.2.0, or the presence of a version.
    const Case cases[] = {
        {"unsigned", [](fake::FakeSystem& s) { s.SignContent(kProgram, L"CN=Someone Else"); }},
        {"an older signed program", [](fake::FakeSystem& s) { s.SetFileVersion(kProgram, L"1.0.0.0"); }},
        {"a signed program of another version than announced",
         [](fake::FakeSystem& s) { s.SetFileVersion(kProgram, L"1.3.0.0"); }},
        {"a signed program without a version resource",
         [](fake::FakeSystem& s) {
             // The signed bytes differ from kProgram, whose version was set in Server, so the
             // served file has no version.
             s.ServeWeb(kDownload, Ok(kProgram + "x"));
             s.SignContent(kProgram + "x", app::build::kSigner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(
            [&c](fake::FakeSystem& system) {
                Server(system);
                system.ServeWeb(kInfo, Ok(Page("1.2.0", "Tallowbox.exe")));
                system.PutFile(L"C:\\Programs\\Tallowbox.exe", "the user's own file");
                c.scene(system);
            },
            {ui::kIdYes, ui::kIdNo});
        EXPECT_FALSE(update.Started());
        // The user's file keeps its content in every case.
        EXPECT_EQ(update.system.TreeListing(L"C:\\Programs"), "Tallowbox.exe = the user's own file\n");
        EXPECT_EQ(update.backend.MessageTexts().back(), kCannotDownload);
        EXPECT_EQ(update.system.OpenHandleCount(), 0u);
    }
}

TEST(UpdatePage, ABrokenDownloadLeavesTheOldFileAsItWas) {
    Update update(
        [](fake::FakeSystem& system) {
            Server(system);
            system.ServeWeb(kInfo, Ok(Page("1.2.0", "Tallowbox.exe")));
            system.PutFile(L"C:\\Programs\\Tallowbox.exe", "old version");
            // The reply stops after 2048 of the 3000 bytes, so the download is incomplete and the
            // earlier file keeps its content.
            system.ServeWeb(kDownload, BrokenOff(kProgram, 2048));
        },
        {ui::kIdYes, ui::kIdNo});
    EXPECT_FALSE(update.Started());
    EXPECT_EQ(update.system.TreeListing(L"C:\\Programs"), "Tallowbox.exe = old version\n");
    EXPECT_EQ(update.backend.MessageTexts().back(), kCannotDownload);
}

TEST(UpdatePage, TheFileNameFromThePageCannotLeaveTheTargetFolder) {
    struct Case {
        std::string name;
        const wchar_t* saved;  // null: refused
    };
    // Only the last part of a path is kept, so both escaping names land as evil.exe in the current
    // folder; the names .. and CON are refused, and an empty name takes the file name at the end
    // of the download address.
    const Case cases[] = {
        {"..\\..\\evil.exe", L"C:\\Programs\\evil.exe"},
        {"C:\\Windows\\evil.exe", L"C:\\Programs\\evil.exe"},
        {"..", nullptr},
        {"CON", nullptr},
        {"", L"C:\\Programs\\Tallowbox-1.2.0.exe"},  // the address's own name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(
            [&c](fake::FakeSystem& system) {
                Server(system);
                system.ServeWeb(kInfo, Ok(Page("1.2.0", c.name)));
            },
            {ui::kIdYes, ui::kIdNo});
        // Nothing reaches the system folder or the temporary folder, whatever the name.
        EXPECT_EQ(update.system.TreeListing(L"C:\\WINDOWS"), "");
        EXPECT_EQ(update.system.TreeListing(L"C:\\Temp"), "");
        if (c.saved) {
            ASSERT_TRUE(update.Started());
            EXPECT_EQ(update.system.Starts()[0].path, c.saved);
        } else {
            EXPECT_FALSE(update.Started());
            EXPECT_EQ(update.system.TreeListing(L"C:\\Programs"), "");
            EXPECT_EQ(update.backend.MessageTexts().back(), kCannotDownload);
        }
    }
}

TEST(UpdatePage, RedirectionsAreFollowedWithinTheirRules) {
    const std::wstring mirror = L"http://mirror.example.test/update.html";
    auto redirectTo = [](const std::wstring& next) {
        // The redirecting page also carries version 1.0 values, which must be ignored in favour of
        // the page it points to.
        return "<meta name=mxRedirection content=\"" + platform::ToUtf8(next) + "\">" + Page("1.0");
    };
    struct Case {
        const char* name;
        std::function<void(fake::FakeSystem&)> scene;
        bool started;
    };
    const Case cases[] = {
        {"page redirection: the new page's values count",
         [&](fake::FakeSystem& s) {
             s.ServeWeb(kInfo, Ok(redirectTo(mirror)));
             s.ServeWeb(mirror, Ok(Page("1.2.0")));
         },
         true},
        {"server redirections for the page and the file",
         [&](fake::FakeSystem& s) {
             // A 302 moves the information page and a 301 moves the file, and both are followed.
             s.ServeWeb(kInfo, Status(302, mirror));
             s.ServeWeb(mirror, Ok(Page("1.2.0", "Update.exe", "http://files.example.test/latest")));
             s.ServeWeb(L"http://files.example.test/latest", Status(301, kDownload));
         },
         true},
        {"relative server redirections: from the host's root and beside the page",
         [&](fake::FakeSystem& s) {
             s.ServeWeb(kInfo, Status(302, L"/moved/update.html"));
             const std::wstring moved = kInfo.substr(0, kInfo.find(L'/', 7)) + L"/moved/update.html";
             s.ServeWeb(moved, Ok(Page("1.2.0", "Update.exe", "http://files.example.test/dl/latest?x=1")));
             // A bare name resolves beside the requested path and drops its query, and a target
             // starting with // keeps the scheme, so the chain ends at the signed file's address.
             s.ServeWeb(L"http://files.example.test/dl/latest?x=1", Status(301, L"Tallowbox-1.2.0.exe"));
             s.ServeWeb(L"http://files.example.test/dl/Tallowbox-1.2.0.exe", Status(301, L"//files.example.test/Tallowbox-1.2.0.exe"));
         },
         true},
        {"a loop", [&](fake::FakeSystem& s) {
             // The page redirects to the mirror and the mirror back to the page, so the chain
             // never settles.
             s.ServeWeb(kInfo, Ok(redirectTo(mirror)));
             s.ServeWeb(mirror, Status(302, kInfo));
         },
         false},
        {"not a web address", [&](fake::FakeSystem& s) { s.ServeWeb(kInfo, Ok(redirectTo(L"file:///C:/x.html"))); }, false},
        {"a download that is not a web address",
         [&](fake::FakeSystem& s) {
             // A download address of the file: kind is refused, like the redirection to one in the
             // case before.
             s.ServeWeb(kInfo, Ok(Page("1.2.0", "Update.exe", "file:///C:/Tallowbox-1.2.0.exe")));
         },
         false},
        {"five redirections", [&](fake::FakeSystem& s) {
             // The chain runs from the page through mirror1 to mirror5, five 302 hops, and is
             // followed; the next case adds a sixth hop and is refused.
             for (int i = 0; i < 5; ++i)
                 s.ServeWeb(i == 0 ? kInfo : mirror + std::to_wstring(i), Status(302, mirror + std::to_wstring(i + 1)));
             s.ServeWeb(mirror + L"5", Ok(Page("1.2.0")));
         },
         true},
        {"six redirections", [&](fake::FakeSystem& s) {
             for (int i = 0; i < 6; ++i)
                 s.ServeWeb(i == 0 ? kInfo : mirror + std::to_wstring(i), Status(302, mirror + std::to_wstring(i + 1)));
             s.ServeWeb(mirror + L"6", Ok(Page("1.2.0")));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Update update(
            [&c](fake::FakeSystem& system) {
                Server(system);
                c.scene(system);
            },
            {ui::kIdYes, ui::kIdNo});
        EXPECT_EQ(update.Started(), c.started);
        if (!c.started) {
            // Every refused chain ends in the generic download failure box.
            EXPECT_EQ(update.backend.MessageTexts().back(), kCannotDownload);
        }
    }
}

TEST(UpdatePage, ACheckCanRunAgainOnceTheLastOneEnded) {
    // The first check is declined and its window closed; a second click on Updates must run a full
    // check again and give a second offer.
    Update update(Server, {ui::kIdNo});
    update.Close(L"TForm16");
    update.ReturnTo(L"TForm1");
    update.backend.ScriptAnswer(ui::kIdNo);
    update.Click(L"TForm1", L"Updates");
    EXPECT_EQ(update.backend.MessageTexts(), (Texts{kAvailable, kAvailable}));
}

}  // namespace
