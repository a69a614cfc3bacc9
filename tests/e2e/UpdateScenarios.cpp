// The update page against a loopback web server run by the test's wrapper
// (update-server): E2E_WEB_ROOT is the served folder, holding the test program
// signed with the build's signer (signed.exe), with another certificate
// (other.exe), unsigned (unsigned.exe) and changed after signing
// (tampered.exe); E2E_WEB_ADDRESS is the server's address. The program under
// test is a build whose server is that address. Wine accepts an untrusted
// self-signed chain, so the refusal of an untrusted root is proven on the
// in-memory Windows only (unit test UpdatePage).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/Driver.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kAvailable =
    L"You are using version 1.1.0, but version 1.2.0 is available.\n\nDo you want to update your application now?";
const std::wstring kChangelog = L"Would you like to read the changelog?";
const std::wstring kCannotDownload = L"Cannot download data from the web";
const std::wstring kMarker = L"update-started.txt";

std::wstring Environment(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    if (!value) throw StepFailed("no " + Narrow(name) + ": run through update-server");
    return value;
}

// The information page the server gives next.
void ServePage(const std::string& version, const std::string& file, const std::string& name = "Update.exe") {
    const std::string address = Narrow(Environment(L"E2E_WEB_ADDRESS")) + file;
    std::ofstream page(std::filesystem::path(WindowsPath(Environment(L"E2E_WEB_ROOT")) + L"\\update.html"),
                       std::ios::binary);
    page << "<html><head>\r\n<META NAME=\"mxProduct\" CONTENT=\"Tallowbox\">\r\n"
         << "<META NAME=\"mxVersion\" CONTENT=\"" << version << "\">\r\n"
         << "<META NAME=\"mxDownload\" CONTENT=\"" << address << "\">\r\n"
         << "<META NAME=\"mxClientSideName\" CONTENT=\"" << name << "\">\r\n"
         << "<META NAME=\"mxRunParameters\" CONTENT=\"/updated\">\r\n</head><body>New</body></html>\r\n";
    if (!page) throw StepFailed("cannot write update.html");
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring In(const Program& program, const std::wstring& name) { return program.WorkingDirectory() + L"\\" + name; }

// "Updates", then Yes to the newer version; the changelog is read (and
// confirmed with OK) or not.
void AgreeToUpdate(const Program& program, bool readChangelog = false) {
    PostClick(FindControl(WaitWindow(program, kIntro), L"Button", L"Updates"));
    MessageBoxWindow box = WaitMessageBox(program);
    Expect(box.text == kAvailable, "the offer, got \"" + Narrow(box.text) + "\"");
    Answer(box, IDYES);
    box = WaitMessageBox(program);
    Expect(box.text == kChangelog, "the changelog question, got \"" + Narrow(box.text) + "\"");
    Answer(box, readChangelog ? IDYES : IDNO);
    if (!readChangelog) return;
    const MessageBoxWindow changelog = WaitMessageBox(program);
    const std::vector<HWND> texts = Controls(changelog.window, L"Edit");
    Expect(texts.size() == 1 && Text(texts[0]).find(L"New") != std::wstring::npos, "the page's text in the window");
    Expect(Checked(FindControl(changelog.window, L"Button", L"C&heck for updates in the future")), "the check box");
    FindControl(changelog.window, L"Button", L"&Cancel");
    Answer(changelog, IDOK);
}

// The started test program has left its marker; both files go again once it has ended.
void ExpectStarted(Program& program, const std::wstring& saved) {
    program.WaitExit();
    WaitUntil([&] { return Exists(In(program, kMarker)); }, "the downloaded program started");
    WaitUntil([&] { return ::DeleteFileW(In(program, saved).c_str()) != 0; }, "the started program ended");
    ::DeleteFileW(In(program, kMarker).c_str());
}

void ExpectRefused(const std::wstring& exePath, const std::string& file) {
    ServePage("1.2.0", file);
    Program program(exePath);
    AgreeToUpdate(program);
    AnswerMessageBox(program, kCannotDownload);
    Expect(!Exists(In(program, L"Update.exe")), file + ": the refused file is deleted");
    Expect(!Exists(In(program, L"Update.exe.download")), file + ": no partial download is left");
    Expect(!Exists(In(program, kMarker)), file + ": the refused file never started");
    Expect(TryFindWindow(program, kIntro) != nullptr, file + ": the program goes on");
}

}  // namespace

E2E_SCENARIO(update_downloads_checks_and_starts_the_signed_version) {
    ServePage("1.2.0", "signed.exe");
    Program program(exePath);
    AgreeToUpdate(program, true);
    ExpectStarted(program, L"Update.exe");
}

E2E_SCENARIO(update_refuses_unsigned_tampered_and_foreign_files) {
    for (const char* file : {"unsigned.exe", "tampered.exe", "other.exe"}) ExpectRefused(exePath, file);
}

// A refused download replaces nothing: a file of the name the page gives
// stays as it was, whether the download is unsigned or a maker-signed
// program of another version than the page announced.
E2E_SCENARIO(update_refused_file_leaves_a_file_of_its_name_untouched) {
    const struct {
        const char* version;
        const char* file;
    } cases[] = {{"1.2.0", "unsigned.exe"}, {"1.3.0", "signed.exe"}};
    for (const auto& run : cases) {
        const std::string version = run.version;
        const std::string what = std::string(run.file) + " as " + version;
        ServePage(version, run.file, "Keep.exe");
        Program program(exePath);
        const std::wstring keep = In(program, L"Keep.exe");
        {
            std::ofstream own(std::filesystem::path(keep), std::ios::binary);
            own << "the user's own file";
        }
        PostClick(FindControl(WaitWindow(program, kIntro), L"Button", L"Updates"));
        const MessageBoxWindow offer = WaitMessageBox(program);
        Expect(offer.text.find(L"but version " + std::wstring(version.begin(), version.end()) + L" is available") !=
                   std::wstring::npos,
               what + ": the offer, got \"" + Narrow(offer.text) + "\"");
        Answer(offer, IDYES);
        const MessageBoxWindow changelog = WaitMessageBox(program);
        Expect(changelog.text == kChangelog, what + ": the changelog question");
        Answer(changelog, IDNO);
        AnswerMessageBox(program, kCannotDownload);
        std::ifstream kept(std::filesystem::path(keep), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        Expect(content == "the user's own file", what + ": the file of the announced name is untouched");
        Expect(!Exists(In(program, L"Keep.exe.download")), what + ": no partial download is left");
        Expect(!Exists(In(program, kMarker)), what + ": nothing started");
    }
}

E2E_SCENARIO(update_equal_version_is_no_update) {
    ServePage("1.1.0", "signed.exe");
    Program program(exePath);
    PostClick(FindControl(WaitWindow(program, kIntro), L"Button", L"Updates"));
    AnswerMessageBox(program, L"There is no update available!");
    Expect(!Exists(In(program, L"Update.exe")), "nothing downloaded");
}

E2E_SCENARIO(update_server_down_cannot_download) {
    Program program(exePath);
    PostClick(FindControl(WaitWindow(program, kIntro), L"Button", L"Updates"));
    AnswerMessageBox(program, kCannotDownload);
}

E2E_SCENARIO(update_file_name_cannot_leave_the_folder) {
    ServePage("1.2.0", "signed.exe", "..\\..\\evil.exe");
    Program program(exePath);
    AgreeToUpdate(program);
    const std::wstring parent = program.WorkingDirectory() + L"\\..\\evil.exe";
    const std::wstring grandparent = program.WorkingDirectory() + L"\\..\\..\\evil.exe";
    ExpectStarted(program, L"evil.exe");
    Expect(!Exists(parent) && !Exists(grandparent), "nothing written outside the program's folder");
}
