#pragma once

#include "Platform/Toolkit/Measures.h"

namespace Utility {

/// Arithmetic on the margins of a layout, side by side.
struct RectOffsetHelper {
    using Insets = Platform::Insets;

    static Insets Clone(const Insets& rectOffset) { return rectOffset; }

    static void Add(Insets& orig, const Insets& add) {
        orig = {orig.left + add.left, orig.right + add.right, orig.top + add.top, orig.bottom + add.bottom};
    }

    static void Sub(Insets& orig, const Insets& sub) { Add(orig, {-sub.left, -sub.right, -sub.top, -sub.bottom}); }
};

} // namespace Utility
