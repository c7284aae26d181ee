#pragma once

#include "App/CommandLine/Options.h"
#include "Platform/Runtime/Application.h"

namespace App {

/// The program as the platform is to see it. Throws an error fit to show if a file that it needs is unusable.
Platform::Application Describe(const Options& options);

/// Sets the game up on a new engine; its first frame loads the start scene, or an editor.
void Launch(const Options& options);

} // namespace App
