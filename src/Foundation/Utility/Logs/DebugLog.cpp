/*
 * Keeps one switch for the whole program and writes finished log entries; callers test the switch
 * before they format, since Emit() itself writes whatever reaches it.
 */
#include "Foundation/Utility/Logs/DebugLog.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Scene/Node.h"

namespace Utility::Logs {
namespace {

struct MasterSwitch {
    bool enabled = Platform::Application::Current().isDebugBuild;
};

} // namespace

bool DebugLogSwitch::Enable() {
    return Platform::Global<MasterSwitch>().enabled;
}

void DebugLogSwitch::SetEnable(bool value) {
    Platform::Global<MasterSwitch>().enabled = value;
}

// For a node named Door, the text "Open" is written as "Open [Door]".
void DebugLogSwitch::Emit(Platform::LogLevel level, const Platform::Node* context, const std::string& text) {
    Platform::Log::Write(level, context ? text + " [" + context->Name() + "]" : text);
}

} // namespace Utility::Logs
