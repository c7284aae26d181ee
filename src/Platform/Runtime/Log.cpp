/*
 * Passes every message through Write(), which hands it to the installed sink or, without one,
 * prints a prefixed line to standard error.
 */
#include "Platform/Runtime/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace Platform::Log {

namespace {

// Made on first use, so it exists even for a message logged during static initialization.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    if (CurrentSink())
        return CurrentSink()(level, message);
    constexpr std::array PREFIXES{"", "warning: ", "error: ", "exception: "};
    // The precision bounds the read, as a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[std::size_t(level)], int(message.size()), message.data());
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Platform::Log
