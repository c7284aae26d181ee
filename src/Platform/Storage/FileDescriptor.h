#pragma once

#include <utility>

namespace Platform {

/// Owns an open file of the operating system.
class FileDescriptor {
public:
    /// A negative number, as a failed open() gives, stands for no file.
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() { Close(); }

    explicit operator bool() const { return number >= 0; }
    [[nodiscard]] int Number() const { return number; }
    /// Returns whether that went well: some file systems report a failed write only here.
    bool Close();

private:
    int number;
};

} // namespace Platform
