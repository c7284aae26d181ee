#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Handle.h"

#include <memory>
#include <span>

namespace Platform {
class Sprite;
}

namespace ColoringBook {

namespace Palette {
class IImagePalette;
}

class NumberedRegion;

/// Raised once for each load: with true when the regions exist, with false when the page has no usable picture.
/// A handler that is added after a successful load is called at once, and not kept.
class ImageLoadedEvent {
public:
    using ImageLoadedCallback = Platform::Callback<bool>;

    void Add(ImageLoadedCallback handler);
    void Remove(const ImageLoadedCallback& handler) { handlers.Remove(handler); }

    template <class R, class F>
    void Add(R* receiver, F methodOrClosure) {
        Add({receiver, std::move(methodOrClosure)});
    }

    template <class R, class M>
    void Remove(R* receiver, M method) {
        handlers.Remove(receiver, method);
    }

private:
    friend class AbstractImage;

    Platform::Event<bool> handlers;
    bool imageDataIsReady = false;
};

/// What can be heard of any picture.
class IImage {
public:
    virtual ~IImage() = default;

    ImageLoadedEvent ImageDataLoaded;
    /// After every accepted change; (-1, -1) after a flood fill.
    Platform::Event<int /*region*/, int /*material*/> RegionColorChanged;
};

/// A picture that knows its regions by their target color.
class IImageWithIndex : public virtual IImage {
public:
    /// The first unfinished region of the active color, or null.
    [[nodiscard]] virtual NumberedRegion* GetNextUncoloredRegion() const = 0;
    /// Every region of the active color in load order, finished or not. It holds until the state is loaded again.
    [[nodiscard]] virtual std::span<const Platform::Handle<NumberedRegion>> GetRegionsByColor() const = 0;
};

/// A picture that keeps quiet until the screen has shown its saved state.
class ICanBeStarted {
public:
    virtual ~ICanBeStarted() = default;
    virtual void SetStarted(bool value) = 0;
};

class IImageWithPalette {
public:
    virtual ~IImageWithPalette() = default;
    /// Null until the data are loaded.
    [[nodiscard]] virtual std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const = 0;
};

class IImageWithExample {
public:
    virtual ~IImageWithExample() = default;
    /// The finished picture; null until the data are loaded.
    [[nodiscard]] virtual std::shared_ptr<Platform::Sprite> Example() const = 0;
};

} // namespace ColoringBook
