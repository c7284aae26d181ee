#pragma once

#include "Core/ApplicationSupport/ApplicationContentUpdates.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Global.h"

namespace ApplicationSupport {

/// What the content update leaves behind for the rest of the game.
struct ContentStatus {
    static constexpr Platform::TimeSpan MIN_UPDATE_PERIOD{Platform::TimeSpan::TICKS_PER_DAY};

    static ContentStatus& Current() { return Platform::Global<ContentStatus>(); }

    /// Empty until an index has been read.
    static const ApplicationContentUpdates& Updates() { return Current().updates; }

    /// Whether it is time to go back to the start scene, where the update runs.
    static bool ApplicationNeedUpdate() {
        const Platform::DateTime lastUpdate = Current().lastUpdateTime;
        return Platform::DateTime::Now() - lastUpdate > MIN_UPDATE_PERIOD;
    }

    ApplicationContentUpdates updates;
    /// An index that is a local file may name other local files. One from a server may not.
    bool indexIsLocal = false;
    Platform::DateTime lastUpdateTime = Platform::DateTime::Now();
};

} // namespace ApplicationSupport
