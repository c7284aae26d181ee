#pragma once

#include "Editors/Common/UnsavedChangesDialog.h"
#include "Editors/Metadata/MetadataEditor.h"
#include "Editors/Unpack/UnpackBundlesWindow.h"

/// The windows of the editors. Each starts hidden.
namespace Editors {

NumberedEditor::UI::MetadataEditor& BuildMetadataWindow(Platform::Node& screen);
NumberedEditor::UI::UnpackBundlesWindow& BuildUnpackWindow(Platform::Node& screen);
/// For both editors.
UnsavedChangesDialog& BuildCloseDialog(Platform::Node& screen);

} // namespace Editors
