// The web server, code signatures and program starts of the in-memory Windows.
#include <algorithm>

#include "fake/FakeSystem.h"

namespace fake {
namespace {
constexpr std::uint32_t kErrorInternetCannotConnect = 12029;
constexpr std::uint32_t kErrorConnectionAborted = 12030;
constexpr std::uint32_t kTrustENoSignature = 0x800B0100;
constexpr std::uint32_t kErrorResourceTypeNotFound = 1813;
}  // namespace

// Serves replies from web_ by exact address; each request is recorded first, so failed ones are
// counted too.
bool FakeSystem::HttpGet(const std::wstring& address, platform::HttpHead& head,
                         const std::function<bool(std::string_view)>& block) {
    webRequests_.push_back(address);
    const auto served = web_.find(address);
    if (served == web_.end()) return Fail(kErrorInternetCannotConnect);
    const WebReply& reply = served->second;
    // The length is -1 when the reply is set not to send one.
    head = {reply.status, reply.location, reply.sendsLength ? static_cast<std::int64_t>(reply.body.size()) : -1};
    // breaksAfter cuts the body short; a value past the end leaves the whole body.
    const std::string_view body = std::string_view(reply.body).substr(0, reply.breaksAfter);
    for (std::size_t at = 0; at < body.size(); at += kWebBlock)
        if (!block(body.substr(at, kWebBlock))) return true;
    // A cut body fails with the aborted-connection code only after its part has been delivered.
    return body.size() == reply.body.size() || Fail(kErrorConnectionAborted);
}

// The file is first made empty, then held open; only handles in writers_ pass WriteToFile and
// FlushFile.
bool FakeSystem::CreateFileForWrite(const std::wstring& path, platform::Handle& file) {
    if (!WriteFile(path, "") || !OpenFileExclusive(path, file)) return false;
    writers_.insert(file);
    return true;
}

bool FakeSystem::WriteToFile(platform::Handle file, std::string_view bytes) {
    const auto lock = fileLocks_.find(file);
    if (lock == fileLocks_.end() || !writers_.count(file)) return Fail(platform::kErrorInvalidHandle);
    ParsedPath parsed;
    ParsePath(lock->second, currentDirectory_, parsed);
    // Ten bytes with four bytes free append four and take four, and then the call fails with disk
    // full.
    const std::size_t fits = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), FreeSpace(parsed)));
    SceneNode(lock->second).content.append(bytes.substr(0, fits));
    return TakeSpace(parsed, fits) && (fits == bytes.size() || Fail(platform::kErrorDiskFull));
}

bool FakeSystem::FlushFile(platform::Handle file) {
    return writers_.count(file) != 0 || Fail(platform::kErrorInvalidHandle);
}

// Versions are looked up by the file's whole content, so files with equal bytes report the same
// version.
bool FakeSystem::ReadFileVersion(const std::wstring& path, std::wstring& version) {
    version.clear();
    const std::optional<std::string> content = Content(path);
    if (!content) return Fail(platform::kErrorFileNotFound);
    const auto found = versions_.find(*content);
    if (found == versions_.end()) return Fail(kErrorResourceTypeNotFound);
    version = found->second;
    return true;
}

bool FakeSystem::OpenFileHeld(const std::wstring& path, platform::Handle& file) {
    if (!OpenFileExclusive(path, file)) return false;
    // Reading starts at offset 0 for each new open.
    readOffsets_[file] = 0;
    return true;
}

bool FakeSystem::ReadFromFile(platform::Handle file, std::string& block, std::size_t most) {
    block.clear();
    const auto offset = readOffsets_.find(file);
    if (offset == readOffsets_.end() || !fileLocks_.count(file)) return Fail(platform::kErrorInvalidHandle);
    const std::string& content = SceneNode(fileLocks_[file]).content;
    // At or past the end the block stays empty and the call still returns true; the offset moves
    // by the block's size.
    if (offset->second < content.size()) block = content.substr(offset->second, most);
    offset->second += block.size();
    return true;
}

void FakeSystem::SignContent(const std::string& content, std::wstring signer, bool trusted) {
    // Signatures are keyed by content; signing the same content again replaces the signer and
    // trust.
    signatures_[content] = {std::move(signer), trusted};
}

bool FakeSystem::CheckSignature(platform::Handle file, const std::wstring& path, const std::wstring& signer) {
    const auto lock = fileLocks_.find(file);
    if (lock == fileLocks_.end() || !Exists(path)) return Fail(platform::kErrorInvalidHandle);
    const auto signature = signatures_.find(SceneNode(lock->second).content);
    // Missing and untrusted signatures both fail with the no-signature code, as does a signer
    // mismatch below.
    if (signature == signatures_.end() || !signature->second.trusted) return Fail(kTrustENoSignature);
    return signature->second.signer == signer || Fail(kTrustENoSignature);
}

bool FakeSystem::StartProgram(const std::wstring& path, const std::wstring& parameters) {
    if (!Exists(path)) return Fail(platform::kErrorFileNotFound);
    const Node* program = SceneLocation(path).node;
    // held records whether any open handle points at the program's node when it starts.
    const bool held = std::any_of(fileLocks_.begin(), fileLocks_.end(),
                                  [&](const auto& lock) { return SceneLocation(lock.second).node == program; });
    starts_.push_back({path, parameters, held});
    return true;
}

}  // namespace fake
