#pragma once
// The Windows values the logic speaks in, so that nothing above src/win32
// needs <windows.h>. Same numbers as the SDK.
#include <cstdint>

namespace platform {

constexpr std::uint32_t kErrorSuccess = 0;
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kErrorNoMoreFiles = 18;
constexpr std::uint32_t kErrorSharingViolation = 32;
constexpr std::uint32_t kErrorDiskFull = 112;
constexpr std::uint32_t kErrorFileExists = 80;
constexpr std::uint32_t kErrorInvalidParameter = 87;
constexpr std::uint32_t kErrorInsufficientBuffer = 122;
constexpr std::uint32_t kErrorInvalidName = 123;
constexpr std::uint32_t kErrorDirNotEmpty = 145;
constexpr std::uint32_t kErrorAlreadyExists = 183;
constexpr std::uint32_t kErrorBadFormat = 11;
constexpr std::uint32_t kErrorNotAllAssigned = 1300;
constexpr std::uint32_t kErrorPrivilegeNotHeld = 1314;
constexpr std::uint32_t kErrorBadDb = 1009;          // a file that is not a hive

constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t kAttributeReadOnly = 0x1;
constexpr std::uint32_t kAttributeHidden = 0x2;
constexpr std::uint32_t kAttributeSystem = 0x4;
constexpr std::uint32_t kAttributeDirectory = 0x10;
constexpr std::uint32_t kAttributeArchive = 0x20;
constexpr std::uint32_t kAttributeNormal = 0x80;

constexpr std::uint32_t kMoveFileReplaceExisting = 0x1;
constexpr std::uint32_t kMoveFileWriteThrough = 0x8;

constexpr std::uint32_t kFoMove = 1;
constexpr std::uint32_t kFoCopy = 2;
constexpr std::uint32_t kFoDelete = 3;
constexpr std::uint32_t kFoRename = 4;
constexpr std::uint16_t kFofSilent = 0x0004;
constexpr std::uint16_t kFofNoConfirmation = 0x0010;
constexpr std::uint16_t kFofAllowUndo = 0x0040;
constexpr std::uint16_t kFofFilesOnly = 0x0080;
constexpr std::uint16_t kFofNoConfirmMkdir = 0x0200;
constexpr std::uint16_t kShellCopyFlags = kFofNoConfirmMkdir | kFofNoConfirmation | kFofSilent;           // 0x214
constexpr std::uint16_t kShellRenameFlags = kFofFilesOnly | kFofAllowUndo | kFofNoConfirmation | kFofSilent;  // 0xD4

constexpr std::uint32_t kKeyQueryValue = 0x0001;
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::uint32_t kKeyWrite = 0x20006;

}  // namespace platform
