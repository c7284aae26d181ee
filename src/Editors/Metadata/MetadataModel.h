#pragma once

#include <string>

namespace Content {
class Page;
}

namespace Platform {
class Archive;
}

namespace NumberedEditor::Models {

/// What a document says of the page that it will become.
struct MetadataModel {
    /// No field of a page follows the metadata.
    void ApplyTo(Content::Page& /*page*/) const {}
    void Fields(Platform::Archive& field);

    bool IsFree = false;
    bool IsPremium = false;
    std::string From;
    std::string Label;
};

} // namespace NumberedEditor::Models
