#pragma once

#include "Publish/Catalog.h"
#include "Publish/Workspace.h"

namespace ContentTool {

/// Writes "streaming": the three repositories of the built-in books, and their bundles.
void WriteBuiltInLibrary(const Catalog& catalog, const Workspace& workspace);

/// Writes the site's index, daily list and story list, with the chunks and bundles that they lead to.
void WriteSiteLibrary(const Catalog& catalog, const Workspace& workspace);

} // namespace ContentTool
