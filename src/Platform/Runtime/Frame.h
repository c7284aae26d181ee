#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Global.h"

namespace Platform {

/// The points of a frame at which the platform's services do their work, in order; Engine::Step() raises them.
/// A service is a Tracked Global that subscribes when it is made.
struct FramePhases {
    Event<> Poll;     ///< Transfers, devices and sounds report what has happened.
    Event<> Input;    ///< The interface takes this frame's pointers. Start, update, routines and late update follow.
    Event<> Simulate; ///< Particles move.
    Event<> Layout;
    Event<> Draw;    ///< Geometry is brought up to date. End-of-frame routines, destruction and scene change follow.
    Event<> Present; ///< The host shows the frame, straight after Draw.

    /// Not every frame: after a scene change, after a pause, and at exit. Whatever is unsaved is written now.
    Event<> Checkpoint;
};

inline FramePhases& Phases() {
    return Global<FramePhases>();
}

/// Calls back at the start of the next frame, in the order of asking.
void Defer(Callback<> callback);

/// For a step that waits a frame only to give the others their turn: the next frame need not keep to its time.
void HurryNextFrame();

/// Whether a host should start the next frame at once: it has been hurried, or has calls to make, whose news is ready.
[[nodiscard]] bool NextFrameIsHurried();

} // namespace Platform
