/*
 * Starts the game under a lock on its data folder: taken before the host exists and, as locals are
 * destroyed in reverse, released after the host is gone.
 */
#include "App/Launch.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Storage/FolderLock.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Game, argc, argv, [](const App::Options& options) {
        const Platform::Application application = App::Describe(options);
        const Platform::FolderLock lock(application.dataFolder);
        Platform::DesktopHost host(application, options.WindowSize(), !options.size);
        App::Launch(options);
        host.Run();
    });
}
