/*
 * Passes each file call on to the wrapped System and keeps a map of written files, keyed by
 * PathKey of their FullPath. A successful write, copy, move or save adds an entry, and a move's
 * source or a delete removes one. It also keeps the first failure that is not a missing file or
 * path.
 */
#include "services/WriteRecord.h"

#include "services/LongPath.h"

namespace services {

namespace {
bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
}  // namespace

std::wstring FullPath(platform::System& system, const std::wstring& written) {
    // The long form takes names literally: from its prefix on, "." and doubled separators would stay.
    const std::wstring path = ShortForm(written);
    const bool absolute = (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2])) ||
                          (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
    std::wstring full = path;
    if (!absolute) {
        const std::wstring current = system.GetCurrentDirectory();
        // A path that starts with one separator takes the current directory's first two units, so
        // "\a" under "D:\work" gives "D:\a". Any other relative path goes under the current
        // directory, so "a" gives "D:\work\a".
        if (!path.empty() && IsSeparator(path[0])) full = current.substr(0, 2) + path;
        else full = current + L"\\" + path;
    }
    return ShortForm(LongForm(full));
}

bool WriteRecord::Noted(bool done, const std::wstring& path) {
    if (!done) return Failed(path);
    const std::wstring full = FullPath(Inner(), path);
    // Different spellings of one file meet under one key, and the latest spelling is the one kept.
    written_[PathKey(full)] = full;
    return true;
}

void WriteRecord::Forget(const std::wstring& path) { written_.erase(PathKey(FullPath(Inner(), path))); }

// A missing source or source folder is nothing to copy: the steps pass over it.
bool WriteRecord::Failed(const std::wstring& path) {
    const std::uint32_t error = Inner().LastError();
    // Later failures leave the first one as it was. Returning false lets callers return this
    // call's result directly.
    if (firstWriteError_ == 0 && error != platform::kErrorFileNotFound && error != platform::kErrorPathNotFound) {
        firstWriteError_ = error;
        firstWriteFailure_ = path;
    }
    return false;
}

// A copy that fails is named by its source, as the copy report names it.
bool WriteRecord::CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) {
    if (!Inner().CopyFile(from, to, failIfExists)) return Failed(from);
    return Noted(true, to);
}

bool WriteRecord::DeleteFile(const std::wstring& path) {
    if (!Inner().DeleteFile(path)) return false;
    Forget(path);
    return true;
}

bool WriteRecord::MoveFile(const std::wstring& from, const std::wstring& to) {
    if (!Inner().MoveFile(from, to)) return Failed(to);
    Forget(from);
    return Noted(true, to);
}

bool WriteRecord::MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) {
    if (!Inner().MoveFileEx(from, to, flags)) return Failed(to);
    Forget(from);
    return Noted(true, to);
}

bool WriteRecord::WriteFile(const std::wstring& path, const std::string& bytes) {
    return Noted(Inner().WriteFile(path, bytes), path);
}

std::int32_t WriteRecord::RegSaveKey(platform::Handle key, const std::wstring& file) {
    const std::int32_t result = Inner().RegSaveKey(key, file);
    if (result == 0) Noted(true, file);
    else if (firstWriteError_ == 0) firstWriteError_ = static_cast<std::uint32_t>(result), firstWriteFailure_ = file;
    return result;
}

bool WriteRecord::CreateFileForWrite(const std::wstring& path, platform::Handle& file) {
    return Noted(Inner().CreateFileForWrite(path, file), path);
}

bool WriteRecord::WriteToFile(platform::Handle file, std::string_view bytes) {
    // Only the handle is known here, so a failure is recorded with an empty path; "||" calls
    // Failed only when the write failed.
    return Inner().WriteToFile(file, bytes) || Failed(L"");
}

bool WriteRecord::FlushFile(platform::Handle file) {
    return Inner().FlushFile(file) || Failed(L"");
}

}  // namespace services
