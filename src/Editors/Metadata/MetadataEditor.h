#pragma once

#include "Editors/Metadata/MetadataEditorRow.h"
#include "Editors/Metadata/MetadataModel.h"
#include "Platform/Scene/Template.h"

#include <memory>

namespace NumberedEditor::UI {

/// A title, which is its first child, over rows.
class MetadataEditorPage : public Platform::Component {
public:
    Platform::Template<MetadataEditorRow> rowTemplate;

    /// That row, or a new one if there is none.
    MetadataEditorRow& GetNextRow(int childIndex);
    /// Shows no rows: this build does not edit the fields.
    void Bind(const std::shared_ptr<Models::MetadataModel>& metadata);
    void Unbind();
};

/// The panel for a document's metadata.
class MetadataEditor : public Platform::Component {
public:
    /// Holds the pages and nothing else.
    Platform::Handle<Platform::Node> gridContainer;
    Platform::Template<MetadataEditorPage> pageTemplate;
    Platform::Handle<Platform::Button> closeButton;

    /// Just before the panel hides.
    Platform::Event<> OnClose;

    /// That page, or a new one if there is none.
    MetadataEditorPage& GetNextPage(int childIndex);
    /// Throws std::invalid_argument for null.
    void Bind(const std::shared_ptr<Models::MetadataModel>& metadata);
    void Unbind();

private:
    void OnCreate() override;
    void OnCloseHandler();
};

} // namespace NumberedEditor::UI
