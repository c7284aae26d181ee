/*
 * Passes each metadata field to the archive under its stored name, so changing a key changes the
 * stored form.
 */
#include "Editors/Metadata/MetadataModel.h"

#include "Platform/Storage/Archive.h"

namespace NumberedEditor::Models {

void MetadataModel::Fields(Platform::Archive& field) {
    field("IsFree", IsFree);
    field("IsPremium", IsPremium);
    field("From", From);
    field("Label", Label);
}

} // namespace NumberedEditor::Models
