/*
 * Stores the overlay's batches and requests a frame when the list changes.
 */
#include "Platform/Graphics/Overlay.h"

#include "Platform/Runtime/Redraw.h"

namespace Platform {

void Overlay::Show(Batches batches) {
    // Compares the pointers, not the contents.
    if (batches == Shown())
        return;
    Global<Overlay>().shown = std::move(batches);
    Redraw::Request();
}

} // namespace Platform
