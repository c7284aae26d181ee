/*
 * Draws a small frame, copies it into render targets that stand for the window, and compares every
 * pixel read back. One window is larger than the frame and one has exactly its size.
 */
#include "Platform/Graphics/Gl/WindowCopy.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Graphics/Gl/Painter.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(WindowCopy, PutsTheFramePixelForPixelInTheMiddleOfTheWindowOnADarkGround) {
    Testing::TestEngine engine;
    Display::Finish(); // Makes the context current.
    const Vec2i size{5, 3};
    const RenderTarget frame(size);
    Painter painter;
    painter.Begin(frame, Sampling::Single);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Clipping to one pixel limits the clear to it, so each pixel gets a colour of its own
            // and a shift, flip or blend in the copy would show.
            painter.Clip({float(x), float(y), 1, 1});
            painter.Clear({float(x) / 4, float(y) / 2, 0.8f});
        }
    painter.Resolve();
    // The expected colours are read back from the frame rather than computed, so rounding while
    // drawing cannot fail the comparison.
    const Bitmap drawn = frame.Read();

    const Color32 ground{43, 38, 51};
    for (const Vec2i& windowSize : {Vec2i(10, 6), size}) {
        SCOPED_TRACE(windowSize.x);
        const RenderTarget window(windowSize);
        window.Bind(Sampling::Single);
        WindowCopy().Draw(frame, windowSize);
        const Bitmap shown = window.Read();
        // For the 10 by 6 window this is (5, 3) / 2 = (2, 1): the odd pixel left over goes to the
        // far side.
        const Vec2i offset = (windowSize - size) / 2;
        for (int y = 0; y < windowSize.y; ++y)
            for (int x = 0; x < windowSize.x; ++x) {
                const Vec2i inFrame = Vec2i(x, y) - offset;
                const bool covered = drawn.Contains(inFrame.x, inFrame.y);
                EXPECT_EQ(shown.At(x, y), covered ? drawn.At(inFrame.x, inFrame.y) : ground) << x << ", " << y;
            }
    }
}

} // namespace
} // namespace Platform
