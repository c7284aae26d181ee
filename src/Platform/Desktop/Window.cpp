/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and converts window points to pixels counted
 * from the bottom left. The video member is declared before the window and the context, so SDL's
 * video starts before them and ends after them. A failure on the way throws with a reason.
 */
#include "Platform/Desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error("cannot open a window: " + std::string(reason));
}

Vec2i FitToDisplay(Vec2i size) {
    constexpr int TITLE_BAR = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    // The 1 keeps a small window from growing. A size of 800 by 1600 with 1920 by 848 usable gives
    // a scale of 0.5, so 400 by 800.
    const float scale = std::min({1.0f, float(usable.w) / float(size.x), float(usable.h - TITLE_BAR) / float(size.y)});
    return Vec2(size) * scale;
}

} // namespace

Window::Video::Video() {
    // SDL would otherwise catch SIGINT and SIGTERM itself once it starts, so this comes before the
    // init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Neither touch nor mouse poses as the other, or one tap would be queued both as a finger and
    // as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailToOpen(SDL_GetError());

    // With no display SDL falls back on a window that nobody could see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        FailToOpen("there is no display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Vec2i size, bool shrinkToFit)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (shrinkToFit)
        size = FitToDisplay(size);
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // This covers both failures, since without a window the context stays null.
    if (!context)
        FailToOpen(SDL_GetError());
    // A window opened only 200 wide gets 200 as its minimum, not 240.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, 240), std::min(size.y, 320));
    SDL_GL_SetSwapInterval(1);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon(const Bitmap& icon) {
    std::vector<Color32> topDown;
    for (int y = icon.height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), icon.Row(y).begin(), icon.Row(y).end());
    // The surface borrows the pixels of topDown, which must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, even if SDL reports 0.
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(Vec2 point) const {
    Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Takes the middle of the point and flips y. With 400 by 300 points over 800 by 600 pixels,
    // the top left point (0, 0) becomes (1, 599).
    const Vec2 centre(point.x + 0.5f, float(size.y) - point.y - 0.5f);
    return centre * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

} // namespace Platform
