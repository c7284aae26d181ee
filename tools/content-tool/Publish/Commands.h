#pragma once

#include "Publish/Workspace.h"

#include <vector>

// What the program can be asked to do. Errors are exceptions whose message begins with the file at fault.
namespace ContentTool {

/// Makes the resources, the built-in library, the site and the editors' samples. It deletes nothing: players' libraries
/// go on naming the bundles of earlier builds.
void BuildContent(const Workspace& workspace);

/// Writes one bundle, with an asset for each picture source and a texture and a sprite for each other image.
void BuildBundle(const std::filesystem::path& out, const std::vector<std::filesystem::path>& files);

} // namespace ContentTool
