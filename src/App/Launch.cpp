#include "App/Launch.h"

#include "App/Scenes.h"
#include "App/Seams.h"
#include "Coloring/Effects/PictureLooks.h"
#include "ColoringScene/ColorPicker/InterfaceLooks.h"
#include "Core/ApplicationSupport/ApplicationSettings.h"
#include "Core/ApplicationSupport/NativeDevice.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "SharedUI/Effects/FlowLook.h"

#include <fmt/format.h>

namespace App {

using namespace Platform;

namespace {

void RequireJsonObject(std::string_view what, std::string_view text) {
    try {
        if (!ParseJson(text).As<Value::Object>())
            throw DataError("expected a JSON object");
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", what, error.what()));
    }
}

void RequireSettings(const std::filesystem::path& file) {
    try {
        ApplicationSupport::ApplicationSettings::FromJSON(Files::ReadText(file));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// Says once, at the checkpoint that finds it, that the data folder's lock has been lost: from then on nothing is
/// written there, as another instance may be using the folder.
class DataFolderWatch : public Tracked {
public:
    DataFolderWatch() { Phases().Checkpoint.Add(this, &DataFolderWatch::Check); }

private:
    void Check() {
        if (told || !Files::GuardedFolderLost())
            return;
        told = true;
        Utility::Logs::DebugLog::LogErrorFormat(
            "The lock of the data folder {0} is gone, and another instance may use the folder now: nothing more is "
            "saved there",
            Application::Current().dataFolder.string());
        using ApplicationSupport::NativeDevice;
        Guarded([] {
            NativeDevice::ShowToast("Another copy of the game has taken over its folder. Nothing more is saved here.",
                                    NativeDevice::Gravity::BOTTOM, NativeDevice::ToastLength::LONG);
        });
    }

    bool told = false;
};

} // namespace

Application Describe(const Options& options) {
    Application application{
        .productName = "Coloring Book",
        .companyName = "Example",
        .identifier = "org.example.coloringbook",
        .version = "1.0.0",
        // The editors share the player's color dialog, and must not add to the player's palette.
        .dataFolder = options.editor ? options.dataDir / "Editors" : options.dataDir,
        .picturesFolder = options.picturesDir,
        .launchNotification = options.notification,
        .isDebugBuild = options.verbose,
        .isAuthoring = options.editor.has_value(),
    };
    if (!Files::FolderExists(application.resourceFolder))
        throw std::runtime_error("the resources are missing: " + application.resourceFolder.string());
    if (!options.notification.empty())
        RequireJsonObject("--notification", options.notification);
    // Nothing works without them, so they are read before a window opens or a scene could swallow the failure.
    RequireSettings(options.settings.empty() ? application.resourceFolder / "settings.json" : options.settings);
    if (!options.settings.empty())
        application.resourceOverrides["settings"] = options.settings;
    return application;
}

void Launch(const Options& options) {
    Global<DataFolderWatch>();
    // Before the first scene, whose palettes name them.
    Effects::RegisterPictureLooks();
    UI::RegisterFlowLook();
    UI::ColoringScene::ColorPicker::RegisterInterfaceLooks();
    ConnectSeams();
    Scene::SetBuildList(SceneList());
    Scene::Load(FirstScene(options.editor));
}

} // namespace App
