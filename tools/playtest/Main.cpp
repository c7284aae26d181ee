/*
 * Starts the app on a headless host, then answers each line of standard input with one line of
 * output, until the app asks to quit, a quit signal arrives or the input ends.
 */
#include "App/Launch.h"
#include "Platform/Runtime/QuitSignals.h"
#include "Platform/Storage/FolderLock.h"
#include "playtest/Console.h"

#include <iostream>

namespace {

void Play(const App::Options& options) {
    using namespace Platform;
    const Application application = App::Describe(options);
    // Declared before the host, so it is released only after the host has been destroyed.
    const FolderLock lock(application.dataFolder);
    HeadlessHost host(application, {.size = options.WindowSize(), .now = options.now, .draw = options.draw});
    QuitSignals::Catch();
    App::Launch(options);

    Playtest::Console console(host);
    std::string line;
    while (!Application::Current().quitRequested && !QuitSignals::Received() && std::getline(std::cin, line))
        std::cout << console.Answer(line) << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Playtest, argc, argv, Play);
}
