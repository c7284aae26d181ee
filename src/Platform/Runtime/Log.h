#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception };

/// The platform log: standard error, unless a sink is installed.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

/// Sends the log elsewhere (empty: to standard error again) and returns the previous sink. It outlasts the engine.
Sink SetSink(Sink sink);

} // namespace Log

/// Runs the code; an exception is logged and ends only that call. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& code) {
    try {
        code();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

} // namespace Platform
