#pragma once

#include "Platform/Runtime/Global.h"

#include <filesystem>
#include <map>
#include <string>

namespace Platform {

/// What the running program is and where its files are. The host sets it before anything else runs.
struct Application {
    static Application& Current() { return Global<Application>(); }

    /// The program's own files. Installed, they are in "share/games/NAME" beside the folder of the program NAME; in the
    /// build, in "share" beside it, shared by all its programs.
    static std::filesystem::path DefaultShareFolder();

    std::string productName;
    std::string companyName;
    std::string identifier;
    std::string version;

    std::filesystem::path dataFolder;     ///< The player's files.
    std::filesystem::path picturesFolder; ///< The device gallery.
    std::filesystem::path fontFolder = DefaultShareFolder() / "fonts";
    std::filesystem::path resourceFolder = DefaultShareFolder() / "resources";
    std::filesystem::path streamingFolder = DefaultShareFolder() / "streaming"; ///< Built-in files, read as they are.
    std::filesystem::path siteFolder = DefaultShareFolder() / "site";           ///< What the packaged host answers.

    /// Files that are read in place of the resources with these paths.
    std::map<std::string, std::filesystem::path, std::less<>> resourceOverrides;
    /// The data of the notification that opened the program; empty if none did.
    std::string launchNotification;

    bool isDebugBuild = false;
    bool isAuthoring = false;   ///< Picture data may be edited.
    bool quitRequested = false; ///< Set it to end the program after this frame.
};

} // namespace Platform
