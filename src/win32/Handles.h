#pragma once
// One owner type for every kind of Windows handle: the value is released by
// its closer when the owner goes out of scope, on every path. An empty owner
// holds the kind's invalid value.
#include <utility>

#include "win32/WindowsApi.h"

#include <wininet.h>

namespace win32 {

template <typename T, typename Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(T value) : value_(value) {}
    UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    T get() const { return value_; }
    explicit operator bool() const { return value_ != Closer::Invalid(); }

    // For the output parameter of a call that opens a handle.
    T* put() {
        reset();
        return &value_;
    }

    T release() { return std::exchange(value_, Closer::Invalid()); }

    void reset(T value = Closer::Invalid()) {
        T old = std::exchange(value_, value);
        if (old != Closer::Invalid()) Closer::Close(old);
    }

private:
    T value_ = Closer::Invalid();
};

// Kernel objects that are null when absent (tokens).
struct KernelCloser {
    static HANDLE Invalid() { return nullptr; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};

// Kernel objects whose "none" is INVALID_HANDLE_VALUE (files, snapshots).
struct FileCloser {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};

struct FindCloser {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { ::FindClose(handle); }
};

struct KeyCloser {
    static HKEY Invalid() { return nullptr; }
    static void Close(HKEY key) { ::RegCloseKey(key); }
};

struct InternetCloser {
    static HINTERNET Invalid() { return nullptr; }
    static void Close(HINTERNET handle) { ::InternetCloseHandle(handle); }
};

// Memory the system allocated for a result (CryptUnprotectData's output).
struct LocalCloser {
    static void* Invalid() { return nullptr; }
    static void Close(void* memory) { ::LocalFree(memory); }
};

using UniqueToken = UniqueHandle<HANDLE, KernelCloser>;
using UniqueFile = UniqueHandle<HANDLE, FileCloser>;
using UniqueSnapshot = UniqueHandle<HANDLE, FileCloser>;
using UniqueFind = UniqueHandle<HANDLE, FindCloser>;
using UniqueKey = UniqueHandle<HKEY, KeyCloser>;
using UniqueInternet = UniqueHandle<HINTERNET, InternetCloser>;
using UniqueProcess = UniqueHandle<HANDLE, KernelCloser>;
using LocalMemory = UniqueHandle<void*, LocalCloser>;

}  // namespace win32
