/*
 * Runs the engine by hand: a step advances the manual clock by one frame and then runs the engine
 * once, so game time passes only when a caller steps. The input helpers queue events through
 * Send() and then step as many frames as the queue needs to deliver them. The first start and
 * every restart go through StartEngine(). The clock is shared with the engine and outlives it, so
 * time carries on when Restart() replaces the engine.
 */
#include "Platform/Headless/HeadlessHost.h"

#include "Platform/Graphics/Display.h"
#include "Platform/Headless/OffscreenContext.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/CloseRequest.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Screen.h"

#include <chrono>

namespace Platform {

HeadlessHost::HeadlessHost(Application application, const HeadlessOptions& options) : draw(options.draw) {
    // The clock is set before the engine exists, so whatever reads the time during the start sees
    // the given one.
    if (options.utcOffset)
        clock->SetUtcOffset(*options.utcOffset);
    if (options.now)
        clock->SetLocalTime(*options.now);
    StartEngine(std::move(application));
    Resize(options.size);
}

void HeadlessHost::StartEngine(Application application) {
    engine.emplace(std::move(application), clock);
    Display::Attach(std::make_shared<OffscreenContext>());
    if (draw)
        Phases().Present.Add(this, &HeadlessHost::Present);
}

void HeadlessHost::Present() {
    // Frames without a change are neither drawn nor counted in drawnFrames.
    if (!Display::FrameChanged())
        return;
    Display::Draw();
    Display::Finish();
    ++drawnFrames;
}

Bitmap HeadlessHost::Screenshot() {
    return Display::Screenshot();
}

void HeadlessHost::Restart(const std::function<void()>& meanwhile) {
    // Application and screen are copied out first, because the old engine is gone before the new
    // one is made.
    Application application = Application::Current();
    // A quit request from the old run must not end the new one.
    application.quitRequested = false;
    const Screen screen = Screen::Current();
    engine.reset();
    if (meanwhile)
        meanwhile();
    StartEngine(std::move(application));
    Screen::Current() = screen;
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Game time must not run far ahead of a real server.
        if (HttpClient* http = ExistingGlobal<HttpClient>())
            http->WaitForActivity(std::chrono::milliseconds(1000 / FrameTime::FRAMES_PER_SECOND));
        clock->Advance(TimeSpan::FromSeconds(1.0 / FrameTime::FRAMES_PER_SECOND));
        engine->Step();
    }
}

// Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
void HeadlessHost::StepSeconds(float seconds) {
    Step(RoundToInt(seconds * FrameTime::FRAMES_PER_SECOND));
}

bool HeadlessHost::StepUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // A condition that already holds costs no frame. The deadline is checked only between steps,
    // so a long step can overrun it.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Step();
    }
    return true;
}

void HeadlessHost::Resize(Vec2i size) {
    Screen::Current().size = size;
}

void HeadlessHost::Pause() {
    engine->SetFocused(false);
    engine->SetPaused(true);
}

void HeadlessHost::Resume() {
    engine->SetPaused(false);
    engine->SetFocused(true);
}

void HeadlessHost::Close() {
    CloseRequest::Current().Ask();
    Step();
}

void HeadlessHost::Send(InputEvent event) {
    // A program in the background gets no input, then or later.
    if (!engine->Paused())
        Global<InputQueue>().Push(std::move(event));
}

void HeadlessHost::Tap(Vec2 point, MouseButton button) {
    Send(InputEvents::MouseMoved{point});
    Send(InputEvents::ButtonChanged{button, true});
    Send(InputEvents::ButtonChanged{button, false});
    // The queue shows the press in the first frame and puts the release off to the second; the
    // third is for the effect.
    Step(3);
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int frames) {
    Send(InputEvents::MouseMoved{from});
    Send(InputEvents::ButtonChanged{MouseButton::Left, true});
    Step();
    for (int i = 1; i <= frames; ++i) {
        Send(InputEvents::MouseMoved{Lerp(from, to, float(i) / float(frames))});
        Step();
    }
    // With no frames the loop above is skipped, and this move still brings the pointer to the end
    // before the release.
    Send(InputEvents::MouseMoved{to});
    Send(InputEvents::ButtonChanged{MouseButton::Left, false});
    Step(2);
}

void HeadlessHost::Wheel(Vec2 point, float steps) {
    Send(InputEvents::MouseMoved{point});
    Send(InputEvents::WheelTurned{{0, steps}});
    Step(2);
}

void HeadlessHost::PressKey(Key key) {
    Send(InputEvents::KeyChanged{key, true});
    Send(InputEvents::KeyChanged{key, false});
    Step(3);
}

void HeadlessHost::Type(std::string text) {
    Send(InputEvents::TextTyped{std::move(text)});
    Step(2);
}

} // namespace Platform
