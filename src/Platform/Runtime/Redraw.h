#pragma once

#include "Platform/Runtime/Global.h"

namespace Platform {

/// Raised by the changes that no renderer reports: to a material, a texture or the overlay.
struct Redraw {
    static void Request() {
        // Without it nothing has been drawn yet, and assets also live in programs that have no engine.
        if (Redraw* redraw = ExistingGlobal<Redraw>())
            redraw->requested = true;
    }

    bool requested = true;
};

} // namespace Platform
