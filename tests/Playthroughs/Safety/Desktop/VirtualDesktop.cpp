// In a folder of its own, so that no other source is compiled together with X11's macros.

#include "Playthroughs/Safety/Desktop/VirtualDesktop.h"

#include "Platform/Runtime/Strings.h"

#include <fmt/format.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace Testing {

using Platform::Vec2i;

struct VirtualDesktop::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{nullptr, &XCloseDisplay};
};

VirtualDesktop::VirtualDesktop(Vec2i size)
    : size(size), server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                          fmt::format("{}x{}x24", size.x, size.y)}),
      connection(std::make_unique<Connection>()) {
    // The server picks a free display, and prints its number when it is ready.
    if (!Eventually([this] { return server.Output().ends_with('\n') || !server.Running(); }) || !server.Running())
        throw std::runtime_error("Xvfb does not start: " + server.Errors());
    name = fmt::format(":{}", Platform::Trim(server.Output()));
    connection->display.reset(XOpenDisplay(name.c_str()));
    if (!connection->display)
        throw std::runtime_error("Cannot connect to the display " + name);
}

VirtualDesktop::~VirtualDesktop() {
    connection.reset();
    // Given the chance, it removes its socket.
    server.Signal(SIGTERM);
    std::ignore = Eventually([this] { return !server.Running(); });
}

Platform::Bitmap VirtualDesktop::Screenshot() const {
    Display* display = connection->display.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    Platform::Bitmap screen(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const unsigned long pixel = XGetPixel(image, x, size.y - 1 - y);
            screen.At(x, y) = {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255};
        }
    }
    XDestroyImage(image);
    return screen;
}

void VirtualDesktop::Click(Vec2i point) const {
    ChildProcess xdotool(
        {"xdotool", "mousemove", std::to_string(point.x), std::to_string(size.y - 1 - point.y), "click", "1"},
        Environment());
    if (xdotool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

// Debian 12's xdotool can only destroy a window, which is not what a window manager does.
void VirtualDesktop::CloseWindows() const {
    Display* display = connection->display.get();
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    for (const Window window : std::span(windows, count)) {
        event.xclient.window = window;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XSync(display, False);
    XFree(windows);
}

} // namespace Testing
