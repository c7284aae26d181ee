#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Global.h"

namespace Platform {

/// The user's request to close the program, made with the window's close button. The program ends after this frame
/// unless a listener keeps it open to ask the user first; that listener then ends it itself, or not at all.
class CloseRequest {
public:
    static CloseRequest& Current() { return Global<CloseRequest>(); }

    /// Set the flag to keep the program open.
    Event<bool&> Asked;

    /// What the host does when the window is to close.
    void Ask() const;
};

} // namespace Platform
