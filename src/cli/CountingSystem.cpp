/*
 * Wraps another platform::System through ForwardingSystem and notes each file copy and each
 * registry hive save or restore as a CopyNote, while returning the inner call's result unchanged.
 * Notes pile up until TakeNotes hands them over and empties the ledger.
 */
#include "cli/CountingSystem.h"

namespace cli {

namespace {
constexpr std::uint16_t kFofNoErrorUi = 0x0400;
}  // namespace

std::vector<CopyNote> CountingSystem::TakeNotes() {
    std::vector<CopyNote> notes;
    notes.swap(notes_);
    return notes;
}

bool CountingSystem::CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) {
    const bool copied = Inner().CopyFile(from, to, failIfExists);
    // The error is read at once after a failed copy, before any later call can change the last
    // error; a success records 0.
    notes_.push_back({from, to, copied, copied ? 0 : Inner().LastError()});
    return copied;
}

// A saved hive is written beside its file and then moved there: the note follows it.
bool CountingSystem::MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) {
    const bool moved = Inner().MoveFileEx(from, to, flags);
    // Only successful notes whose target equals the source exactly follow the move.
    if (moved)
        for (CopyNote& note : notes_)
            if (note.copied && note.target == from) note.target = to;
    return moved;
}

std::int32_t CountingSystem::RegSaveKey(platform::Handle key, const std::wstring& file) {
    const std::int32_t result = Inner().RegSaveKey(key, file);
    notes_.push_back({L"", file, result == 0, static_cast<std::uint32_t>(result)});
    return result;
}

std::int32_t CountingSystem::RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) {
    const std::int32_t result = Inner().RegRestoreKey(key, file, flags);
    notes_.push_back({L"", file, result == 0, static_cast<std::uint32_t>(result)});
    return result;
}

int CountingSystem::ShellFileOperation(const platform::ShellFileRequest& request) {
    platform::ShellFileRequest silent = request;
    // No owner window, and flags added so the operation asks and shows nothing.
    silent.owner = 0;
    silent.flags |= platform::kFofSilent | platform::kFofNoConfirmation | kFofNoErrorUi;
    return Inner().ShellFileOperation(silent);
}

}  // namespace cli
