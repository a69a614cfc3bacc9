// The web update's calls of the real system: WinINet for HTTP, the file the
// download is written to and held in, WinVerifyTrust with the signer's
// certificate for the signature, CreateProcessW to start it.
#include "win32/Win32System.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "win32/Handles.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace win32 {
namespace {

// Undoes the reinterpret_cast by which CreateFileForWrite and OpenFileHeld turn a HANDLE into a
// platform::Handle.
HANDLE AsHandle(platform::Handle handle) { return reinterpret_cast<HANDLE>(handle); }

// Starts with room for 256 characters. When that is too small, HttpQueryInfoW puts the bytes it
// needs in size, and the loop grows the string to that many characters plus one and asks again.
// Any other failure, such as a header the response lacks, gives an empty string.
std::wstring QueryText(HINTERNET request, DWORD what) {
    std::wstring text(256, L'\0');
    for (;;) {
        DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        if (::HttpQueryInfoW(request, what, text.data(), &size, nullptr)) {
            // On success, size counts bytes without the terminator, so a 40-byte answer leaves 20
            // characters.
            text.resize(size / sizeof(wchar_t));
            return text;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) return L"";
        text.resize(size / sizeof(wchar_t) + 1);
    }
}

// -1 when the server sends no length or one that is no number.
std::int64_t ContentLength(HINTERNET request) {
    const std::wstring text = QueryText(request, HTTP_QUERY_CONTENT_LENGTH);
    if (text.empty()) return -1;
    wchar_t* end = nullptr;
    const long long length = std::wcstoll(text.c_str(), &end, 10);
    // Only a whole non-negative number passes. "1024" gives 1024, while "12a" stops end at 'a' and
    // "-5" is negative, so both give -1.
    return end && *end == L'\0' && length >= 0 ? length : -1;
}

// The verification's state, closed on every path.
class TrustCheck {
public:
    // Verifies with WTD_STATEACTION_VERIFY so the state stays open in data_.hWVTStateData for
    // SignerSubject, with no UI and no revocation check. file_ keeps a pointer into path, so path
    // must outlive the object.
    TrustCheck(HANDLE file, const std::wstring& path) {
        file_.cbStruct = sizeof(file_);
        file_.pcwszFilePath = path.c_str();
        file_.hFile = file;
        data_.cbStruct = sizeof(data_);
        data_.dwUIChoice = WTD_UI_NONE;
        data_.fdwRevocationChecks = WTD_REVOKE_NONE;
        data_.dwUnionChoice = WTD_CHOICE_FILE;
        data_.pFile = &file_;
        data_.dwStateAction = WTD_STATEACTION_VERIFY;
        result_ = ::WinVerifyTrust(nullptr, &action_, &data_);
    }
    // Releases the state that VERIFY left open. Copying is deleted so that the state is released
    // once and data_.pFile keeps pointing at this object's own file_.
    ~TrustCheck() {
        data_.dwStateAction = WTD_STATEACTION_CLOSE;
        ::WinVerifyTrust(nullptr, &action_, &data_);
    }
    TrustCheck(const TrustCheck&) = delete;
    TrustCheck& operator=(const TrustCheck&) = delete;

    LONG Result() const { return result_; }

    // The subject of the certificate that signed the file, "CN=..." as X.500 text.
    std::wstring SignerSubject() const {
        CRYPT_PROVIDER_DATA* provider = ::WTHelperProvDataFromStateData(data_.hWVTStateData);
        // Takes the first signer (index 0, not a countersigner); element 0 of its chain is the
        // certificate that signed. Any missing piece gives an empty subject.
        CRYPT_PROVIDER_SGNR* signer = provider ? ::WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        if (!signer || signer->csCertChain == 0 || !signer->pasCertChain || !signer->pasCertChain[0].pCert) return L"";
        CERT_NAME_BLOB* subject = &signer->pasCertChain[0].pCert->pCertInfo->Subject;
        // With no buffer, the call returns the characters needed including the terminator, so 1
        // means an empty name. The string is sized to that count, filled, then cut by one to drop
        // the terminator.
        const DWORD length = ::CertNameToStrW(X509_ASN_ENCODING, subject, CERT_X500_NAME_STR, nullptr, 0);
        if (length <= 1) return L"";
        std::wstring name(length, L'\0');
        ::CertNameToStrW(X509_ASN_ENCODING, subject, CERT_X500_NAME_STR, name.data(), length);
        name.resize(length - 1);
        return name;
    }

private:
    GUID action_ = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    WINTRUST_FILE_INFO file_{};
    WINTRUST_DATA data_{};
    LONG result_ = 0;
};

}  // namespace

bool Win32System::HttpGet(const std::wstring& address, platform::HttpHead& head,
                          const std::function<bool(std::string_view)>& block) {
    // Cleared first so that a failure leaves no value from an earlier call.
    head = {};
    UniqueInternet session(::InternetOpenW(L"Tallowbox", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return Failed();
    // Redirects are not followed, so a 3xx status and its Location come back to the caller. Every
    // request goes to the server, bypassing and not filling the cache, with no cookies and no
    // dialogs.
    constexpr DWORD kFlags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                             INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;
    UniqueInternet request(::InternetOpenUrlW(session.get(), address.c_str(), nullptr, 0, kFlags, 0));
    if (!request) return Failed();
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (!::HttpQueryInfoW(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
        return Failed();
    head.status = status;
    // Location and length are optional: an empty string and -1 when absent. head is complete
    // before the first block is handed on.
    head.location = QueryText(request.get(), HTTP_QUERY_LOCATION);
    head.length = ContentLength(request.get());
    char buffer[16 * 1024];
    for (;;) {
        DWORD read = 0;
        if (!::InternetReadFile(request.get(), buffer, sizeof(buffer), &read)) return Failed();
        // A read of 0 bytes is the end of the body, and a callback answering false stops early;
        // both count as success.
        if (read == 0 || !block(std::string_view(buffer, read))) return true;
    }
}

std::wstring Win32System::GetTempFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
    // GetTempPathW returns the characters written without the terminator, or a larger required
    // size when the buffer is short, so anything over MAX_PATH is treated as failure.
    if (length == 0 || length > MAX_PATH) {
        Failed();
        return L"";
    }
    return std::wstring(buffer, length);
}

bool Win32System::CreateFileForWrite(const std::wstring& path, platform::Handle& file) {
    file = 0;
    // Share mode 0 shuts other openers out while writing, and CREATE_ALWAYS empties an existing
    // file.
    HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    file = reinterpret_cast<platform::Handle>(handle);
    return true;
}

bool Win32System::WriteToFile(platform::Handle file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // At most 1 MiB per call keeps the count within a DWORD, so a 3 MiB view takes three
        // calls. A partial write advances only by what was written.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        if (!::WriteFile(AsHandle(file), bytes.data(), chunk, &written, nullptr)) return Failed();
        bytes.remove_prefix(written);
    }
    return true;
}

bool Win32System::FlushFile(platform::Handle file) {
    return ::FlushFileBuffers(AsHandle(file)) || Failed();
}

bool Win32System::OpenFileHeld(const std::wstring& path, platform::Handle& file) {
    file = 0;
    // FILE_SHARE_READ alone lets others read, but no other handle may write to or delete the file
    // while this one stays open.
    HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    file = reinterpret_cast<platform::Handle>(handle);
    return true;
}

bool Win32System::ReadFromFile(platform::Handle file, std::string& block, std::size_t most) {
    // Reads at most min(most, 1 MiB). block ends up holding exactly the bytes read: none at end of
    // file, and empty on failure.
    block.resize(std::min<std::size_t>(most, 1u << 20));
    DWORD read = 0;
    const bool ok = ::ReadFile(AsHandle(file), block.data(), static_cast<DWORD>(block.size()), &read, nullptr) != 0;
    block.resize(ok ? read : 0);
    return ok || Failed();
}

bool Win32System::CheckSignature(platform::Handle file, const std::wstring& path, const std::wstring& signer) {
    // The signature must verify, and the signing certificate's subject must equal signer exactly
    // as the whole X.500 string. A valid signature by anyone else fails with
    // TRUST_E_SUBJECT_NOT_TRUSTED as the last error.
    const TrustCheck check(AsHandle(file), path);
    if (check.Result() != ERROR_SUCCESS) {
        // WinVerifyTrust's own result becomes the last error.
        lastError_ = static_cast<std::uint32_t>(check.Result());
        return false;
    }
    if (check.SignerSubject() != signer) {
        lastError_ = static_cast<std::uint32_t>(TRUST_E_SUBJECT_NOT_TRUSTED);
        return false;
    }
    return true;
}

bool Win32System::ReadFileVersion(const std::wstring& path, std::wstring& version) {
    version.clear();
    DWORD ignored = 0;
    // A file without a version resource fails here, at the size query.
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return Failed();
    std::vector<char> resource(size);
    if (!::GetFileVersionInfoW(path.c_str(), 0, size, resource.data())) return Failed();
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query returns the fixed-size block; a short block or a wrong signature field counts
    // as no version resource.
    if (!::VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed ||
        length < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD) {
        lastError_ = ERROR_RESOURCE_TYPE_NOT_FOUND;
        return false;
    }
    version = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) +
              L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS));
    return true;
}

bool Win32System::StartProgram(const std::wstring& path, const std::wstring& parameters) {
    // The path is quoted so that spaces in it do not split the command line; parameters follow as
    // given.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!parameters.empty()) commandLine += L" " + parameters;
    // The folder keeps its trailing backslash. A path without one gives npos + 1 = 0, an empty
    // folder, and the new process inherits the current directory.
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        return Failed();
    // Only the handles are closed on return; the process is not waited for and keeps running.
    const UniqueProcess process(started.hProcess);
    const UniqueProcess thread(started.hThread);
    return true;
}

}  // namespace win32
