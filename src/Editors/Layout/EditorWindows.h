#pragma once

#include "Editors/Metadata/MetadataEditor.h"
#include "Editors/Unpack/UnpackBundlesWindow.h"

/// The windows of the numbered editor. Each starts hidden.
namespace Editors {

NumberedEditor::UI::MetadataEditor& BuildMetadataWindow(Platform::Node& screen);
NumberedEditor::UI::UnpackBundlesWindow& BuildUnpackWindow(Platform::Node& screen);

} // namespace Editors
