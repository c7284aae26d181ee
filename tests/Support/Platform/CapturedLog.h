#pragma once

#include "Platform/Runtime/Log.h"

#include <string>
#include <vector>

namespace Testing {

/// Holds the platform log while it exists, and prints it if the test fails. An exception that was logged and that the
/// test did not take fails the test.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] std::vector<std::string> Lines(Platform::LogLevel level) const;
    /// How many lines contain the text.
    [[nodiscard]] int Count(std::string_view text) const;
    /// The exceptions so far, which the test thereby expects.
    std::vector<std::string> TakeExceptions();
    /// Forgets all but the exceptions.
    void Clear();

private:
    struct Entry {
        Platform::LogLevel level;
        std::string text;
    };

    std::vector<Entry> entries;
    Platform::Log::Sink previous;
};

} // namespace Testing
