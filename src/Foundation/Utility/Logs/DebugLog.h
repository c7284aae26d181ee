#pragma once

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"

#include <string>
#include <string_view>

namespace Platform {
class Node;
}

namespace Utility::Logs {

/// The part of DebugLog that is the same for every caller.
class DebugLogSwitch {
public:
    static constexpr std::string_view DEBUG_LOGS_ENABLED_SYMBOL = "DEBUG_LOGS_ENABLED";

    /// The master switch. Unless it is set first, its first reading takes the platform's debug-build flag.
    static bool Enable();
    static void SetEnable(bool value);

protected:
    static void Emit(Platform::LogLevel level, const Platform::Node* context, const std::string& text);
};

/// The game's log; use it as DebugLog. A message is anything that Platform::Format() can print, and is not even
/// formatted while logging is off. A context is the node that an entry is about: its name is added to the line.
template <bool CALLER_ENABLED>
class BasicDebugLog : public DebugLogSwitch {
    using Level = Platform::LogLevel;
    using Node = Platform::Node;

public:
    static bool IsLoggingEnabledForCaller() { return Enable() && CALLER_ENABLED; }

    static void Log(const auto& message, const Node* context = nullptr) { Write(Level::Info, context, "{0}", message); }
    static void LogFormat(std::string_view format, const auto&... args) {
        Write(Level::Info, nullptr, format, args...);
    }
    static void LogFormat(const Node& context, std::string_view format, const auto&... args) {
        Write(Level::Info, &context, format, args...);
    }

    static void LogWarning(const auto& message, const Node* context = nullptr) {
        Write(Level::Warning, context, "{0}", message);
    }
    static void LogWarningFormat(std::string_view format, const auto&... args) {
        Write(Level::Warning, nullptr, format, args...);
    }
    static void LogWarningFormat(const Node& context, std::string_view format, const auto&... args) {
        Write(Level::Warning, &context, format, args...);
    }

    static void LogError(const auto& message, const Node* context = nullptr) {
        Write(Level::Error, context, "{0}", message);
    }
    static void LogErrorFormat(std::string_view format, const auto&... args) {
        Write(Level::Error, nullptr, format, args...);
    }
    static void LogErrorFormat(const Node& context, std::string_view format, const auto&... args) {
        Write(Level::Error, &context, format, args...);
    }

    static void LogException(const std::exception& exception, const Node* context = nullptr) {
        Write(Level::Exception, context, "{0}", exception.what());
    }

    // Assertions write nothing in any build.
    static void LogAssertion(const auto& /*message*/, const Node* /*context*/ = nullptr) {}
    static void LogAssertionFormat(std::string_view /*format*/, const auto&... /*args*/) {}
    static void LogAssertionFormat(const Node& /*context*/, std::string_view /*format*/, const auto&... /*args*/) {}

private:
    static void Write(Level level, const Node* context, std::string_view format, const auto&... args) {
        if (IsLoggingEnabledForCaller())
            Emit(level, context, Platform::Format(format, args...));
    }
};

using DebugLog = BasicDebugLog<true>;

/// A base that switches the log of one class on or off. It works by name lookup: in the class's methods, closures,
/// routines and nested classes, an unqualified `DebugLog` means the one declared here.
template <bool ENABLED>
struct LogsEnabledAttribute {
    using DebugLog = BasicDebugLog<ENABLED>;
};

} // namespace Utility::Logs
