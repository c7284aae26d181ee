#include "Platform/Desktop/DesktopHost.h"

#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Desktop/MixerOutput.h"
#include "Platform/Desktop/Window.h"
#include "Platform/Desktop/WindowInput.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/CloseRequest.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/QuitSignals.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Platform {

DesktopHost::DesktopHost(const Application& application, Vec2i windowSize, bool shrinkToFit)
    : window(std::make_shared<Window>(application.productName, windowSize, shrinkToFit)),
      engine(application, std::make_shared<Clock>()) {
    QuitSignals::Catch();
    Screen::Current().size = window->PixelSize();
    Display::Attach(window);
    IAudioOutput::Install(OpenMixerOutput());
    Launcher::Current().startsPrograms = true;
    Phases().Present.Add(this, &DesktopHost::Present);

    if (const auto file = Resources::Find("icon", {".png"}))
        if (const auto icon = DecodeImage(Files::ReadBytes(*file)))
            window->SetIcon(*icon);
}

void DesktopHost::Run() {
    using Steady = std::chrono::steady_clock;
    constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameTime::FRAMES_PER_SECOND;
    constexpr int PAUSED_WAIT_MILLISECONDS = 250;
    // While nothing moves, fewer frames are enough for timers and transfers. Input ends the wait at once.
    constexpr int QUIET_FRAMES_BEFORE_RESTING = FrameTime::FRAMES_PER_SECOND;
    constexpr int RESTING_WAIT_MILLISECONDS = 50;

    for (auto next = Steady::now(); !Application::Current().quitRequested && !QuitSignals::Received();) {
        // An answer from this machine, such as the packaged host's, is handed over only in the next frame. That frame
        // comes at once, or else a start that asks for one document after another would wait a frame for each.
        const bool hurried = !engine.Paused() && NextFrameIsHurried();
        if (engine.Paused())
            SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MILLISECONDS);
        else if (quietFrames >= QUIET_FRAMES_BEFORE_RESTING && !hurried)
            SDL_WaitEventTimeout(nullptr, RESTING_WAIT_MILLISECONDS);
        else
            ++quietFrames;
        if (!hurried)
            std::this_thread::sleep_until(next);
        // A late frame is made up for by one early one at most.
        next = std::max(hurried ? Steady::now() + FRAME : next + FRAME, Steady::now());

        for (SDL_Event event; SDL_PollEvent(&event);)
            OnEvent(event);
        Screen::Current().size = window->PixelSize();
        engine.Step();
    }
}

void DesktopHost::OnEvent(const SDL_Event& event) {
    quietFrames = 0;
    QueueInput(event, *window, Global<InputQueue>());
    if (event.type == SDL_QUIT)
        CloseRequest::Current().Ask();
    if (event.type != SDL_WINDOWEVENT)
        return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: engine.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
    default: break;
    }
}

void DesktopHost::Present() {
    // The first drawing is slow. It should not hold up the first scene only to show an empty frame.
    if (Scene::ActiveIndex() < 0)
        return;
    const bool changed = Display::FrameChanged();
    if (changed) {
        quietFrames = 0;
        Display::Draw();
    }
    if (std::exchange(exposed, false) || changed) {
        Display::CopyToWindow(window->PixelSize());
        window->Swap();
    }
}

} // namespace Platform
