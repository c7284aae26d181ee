#pragma once

#include "Platform/Toolkit/PaintState.h"

namespace Platform {

/// Nothing on this node or below it is drawn or hit outside its box.
class ClipMask final : public PaintModifier {
public:
    void Modify(PaintState& state) const override {
        if (Enabled())
            state.clip = state.clip.Intersection(OwnBox().ScreenRect());
    }
};

} // namespace Platform
