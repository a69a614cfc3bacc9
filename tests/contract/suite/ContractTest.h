#pragma once
// The fixture of every contract case: a fresh backend per case, paths inside
// its scratch folder, and the few steps that set up a tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/System.h"
#include "suite/ContractBackend.h"

namespace contract {

class ContractTest : public ::testing::Test {
protected:
    void SetUp() override { backend_ = MakeContractBackend(); }
    void TearDown() override { backend_.reset(); }

    platform::System& sys() { return backend_->System(); }
    const ContractBackend& backend() const { return *backend_; }
    std::wstring SmallVolumeFolder(std::string& why) { return backend_->SmallVolumeFolder(why); }

    // A path inside the scratch folder; empty gives the folder itself.
    std::wstring At(const std::wstring& relative = {}) const {
        return relative.empty() ? backend_->ScratchFolder() : backend_->ScratchFolder() + L"\\" + relative;
    }

    void MakeFolder(const std::wstring& relative) {
        ASSERT_TRUE(sys().CreateDirectory(At(relative))) << "error " << sys().LastError();
    }
    void MakeFile(const std::wstring& relative, const std::string& bytes) {
        ASSERT_TRUE(sys().WriteFile(At(relative), bytes)) << "error " << sys().LastError();
    }

    // The file's bytes, or a text naming the error that stopped the read.
    std::string Content(const std::wstring& path) {
        std::string bytes;
        if (!sys().ReadFile(path, bytes)) return "<unreadable, error " + std::to_string(sys().LastError()) + ">";
        return bytes;
    }
    bool Exists(const std::wstring& path) {
        return sys().GetFileAttributes(path) != platform::kInvalidFileAttributes;
    }
    // The shell's file operation on one source and one target.
    int Shell(std::uint32_t operation, std::uint16_t flags, const std::wstring& from, const std::wstring& to) {
        platform::ShellFileRequest request;
        request.operation = operation;
        request.from = from + L'\0';
        request.to = to + L'\0';
        request.flags = flags;
        return sys().ShellFileOperation(request);
    }
    int ShellCopy(const std::wstring& from, const std::wstring& to) {
        return Shell(platform::kFoCopy, platform::kShellCopyFlags, from, to);
    }
    bool IsFolder(const std::wstring& path) {
        const std::uint32_t attributes = sys().GetFileAttributes(path);
        return attributes != platform::kInvalidFileAttributes && (attributes & platform::kAttributeDirectory);
    }

private:
    std::unique_ptr<ContractBackend> backend_;
};

// Skips the case, with the backend's reason, where it knowingly differs from Windows.
#define SKIP_WHERE_BACKEND_DIFFERS(deviation)                                             \
    if (const std::string why = backend().Differs(contract::Deviation::deviation); !why.empty()) \
    GTEST_SKIP() << why

}  // namespace contract
