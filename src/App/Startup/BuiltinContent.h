#pragma once

#include "Platform/Runtime/Routine.h"

#include <string>

namespace ApplicationSupport {

/// Gives a new player the built-in books, pages and textures. The copies then hold the player's progress, so they are
/// never replaced. It must have ended before the library is first used.
Platform::Routine CopyBuiltinContent();

/// The source is a path or a URL. If it cannot be read, or the destination written, nothing is copied.
Platform::Routine CopyFile(std::string src, std::string dest, bool forceReload);

} // namespace ApplicationSupport
