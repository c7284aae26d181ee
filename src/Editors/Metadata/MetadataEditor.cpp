/*
 * Runs the metadata panel, a container of pages that hold rows, and reuses existing views before
 * making new ones from the templates. Binding shows a single page without rows, and unbinding
 * clears the callbacks of all rows.
 */
#include "Editors/Metadata/MetadataEditor.h"

#include "Editors/Common/ListContentUpdater.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Toolkit/Controls/Button.h"

#include <stdexcept>

namespace NumberedEditor::UI {

using namespace Platform;

MetadataEditorRow& MetadataEditorPage::GetNextRow(int childIndex) {
    // Child 0 is the page's title, so row 0 is child 1 and row 2 is child 3.
    return ListContentUpdater::ViewAt(Owner(), childIndex + 1, rowTemplate);
}

void MetadataEditorPage::Bind(const std::shared_ptr<Models::MetadataModel>& /*metadata*/) {
    Log::Warning("Set #define NUMBERS_EDITOR_STANDALONE");
    ListContentUpdater::HideFrom(Owner(), 1);
}

void MetadataEditorPage::Unbind() {
    // Hidden rows are included because a row can still hold callbacks after it was hidden.
    for (MetadataEditorRow* row : Owner().GetAllInChildren<MetadataEditorRow>(Inactive::Included))
        row->Unbind();
}

void MetadataEditor::OnCreate() {
    closeButton->Clicked.Add(this, &MetadataEditor::OnCloseHandler);
}

MetadataEditorPage& MetadataEditor::GetNextPage(int childIndex) {
    return ListContentUpdater::ViewAt(*gridContainer, childIndex, pageTemplate);
}

void MetadataEditor::Bind(const std::shared_ptr<Models::MetadataModel>& metadata) {
    if (!metadata)
        throw std::invalid_argument("metadata is null");
    GetNextPage(0).Bind(metadata);
    ListContentUpdater::HideFrom(*gridContainer, 1);
}

void MetadataEditor::Unbind() {
    for (const Node& page : gridContainer->Children())
        page.Require<MetadataEditorPage>().Unbind();
}

void MetadataEditor::OnCloseHandler() {
    // Listeners run while the panel is still active, so they can unbind it and read its state
    // before it disappears.
    OnClose.Raise();
    Owner().SetActive(false);
}

} // namespace NumberedEditor::UI
