#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Runtime/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

/// A resizable desktop window and its drawing context.
class Window final : public GlContext {
public:
    /// With `shrinkToFit`, a size that the screen cannot hold is scaled down. Throws an error fit to show.
    Window(const std::string& title, Vec2i size, bool shrinkToFit);

    void MakeCurrent() override {} // The only context of the process is current from the start.
    void Swap();
    void SetIcon(const Bitmap& icon);

    [[nodiscard]] Vec2i PixelSize() const;
    /// From the window system's points, which count from the top left and may each cover several pixels.
    [[nodiscard]] Vec2 ToPixels(Vec2 point) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Platform
