/*
 * Joins names to the server's address or to the output folder, and checks each name before it is
 * joined. A refused name ends the call with an exception, so callers get a complete result or
 * none.
 */
#include "Editors/Unpack/UnpackPaths.h"

#include "Editors/Unpack/BuildSettingsForStandaloneEditor.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Paths.h"
#include "Platform/Storage/Value.h"

namespace NumberedEditor {

using namespace Platform;

namespace {

std::string PlainSegment(const std::string& name) {
    if (!IsPlainSegment(name))
        throw DataError("'" + name + "' is not a plain file name");
    return name;
}

} // namespace

std::string BundlePathResolver::AsCommonContent(const std::string& content) const {
    // A full address can pass for a relative path, so "://" is looked for separately.
    if (!PathInside(".", content) || Contains(content, "://"))
        throw DataError("The bundle name '" + content + "' leads away from the server's content");
    return URLManager::CombinePath(serverContentUrl, content);
}

std::string PlainStem(const std::string& fileName) {
    // The stem needs its own check: "...txt" has the stem "..", which would name the parent
    // folder.
    return PlainSegment(std::filesystem::path(PlainSegment(fileName)).stem());
}

std::filesystem::path ChunkOutputFolder(const Models::BuildSettingsForStandaloneEditor& app,
                                        const std::string& chunkFileName) {
    return std::filesystem::current_path() / "~" / "UnpackBundles" / PlainSegment(app.PackageName) /
           PlainSegment(app.RuntimeSettings.platform) / PlainStem(chunkFileName);
}

} // namespace NumberedEditor
