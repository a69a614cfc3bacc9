// The contract suite against the in-memory Windows: a fresh system per case,
// with the scratch folder as its current directory. The fake claims to behave
// as Windows does everywhere, so it names no deviation.
#include "fake/FakeSystem.h"
#include "suite/ContractBackend.h"

namespace contract {
namespace {

class FakeContractBackend : public ContractBackend {
public:
    FakeContractBackend() {
        system_.MakeFolder(kScratch);
        system_.SetCurrentDirectory(kScratch);
        system_.SetProcesses({L"System", L"explorer.exe", kOwnExe});
    }

    platform::System& System() override { return system_; }
    std::wstring ScratchFolder() const override { return kScratch; }
    std::wstring ScratchKey() const override { return L"Software\\TallowboxContract\\case"; }
    std::wstring OwnExeName() const override { return kOwnExe; }
    std::string Differs(Deviation) const override { return {}; }

    std::wstring SmallVolumeFolder(std::string&) override {
        system_.AddDrive(L'S');
        system_.FillDiskAfter(L"S:", kSmallVolumeBytes);
        system_.MakeFolder(L"S:\\case");
        return L"S:\\case";
    }

private:
    static constexpr const wchar_t* kScratch = L"C:\\scratch";
    static constexpr const wchar_t* kOwnExe = L"contract_fake.exe";

    fake::FakeSystem system_;
};

}  // namespace

std::unique_ptr<ContractBackend> MakeContractBackend() { return std::make_unique<FakeContractBackend>(); }

}  // namespace contract
