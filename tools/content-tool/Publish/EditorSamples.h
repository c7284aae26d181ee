#pragma once

#include "Publish/Workspace.h"

namespace ContentTool {

/// Writes "editor-samples", a working folder for the editors with one document of each kind and a project file.
void WriteEditorSamples(const Workspace& workspace);

} // namespace ContentTool
