#pragma once

#include "Platform/Runtime/Event.h"

#include <memory>

namespace Platform {
class Sprite;
}

// What a picture needs of the screen around it. The screen's components implement these, and its builder hands them to
// the picture; a picture without them can be colored all the same.

namespace ColoringBook {

using ColorSelectedDelegate = Platform::Callback<int /*oldColor*/, int /*newColor*/>;

/// The palette, as numbered and pixel pictures see it.
class IPaletteWidget {
public:
    virtual ~IPaletteWidget() = default;

    /// Shows how much of one color is done, from 0 to 1.
    virtual void MarkColorAsCompleted(int color, bool animated, float progress) = 0;

    /// The widget raises it before it switches the active material; the picture moves its highlight.
    Platform::Event<int /*oldColor*/, int /*newColor*/> ColorSelected;
};

/// The thumbnail of a matched picture's example.
class IExampleWidget {
public:
    virtual ~IExampleWidget() = default;

    /// The sprite is null if the picture has no example.
    virtual void Init(std::shared_ptr<Platform::Sprite> exampleSprite) = 0;
};

} // namespace ColoringBook
