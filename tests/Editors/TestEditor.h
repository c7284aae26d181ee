#pragma once

#include "Editors/Common/AbstractEditorView.h"
#include "Editors/Documents/DocumentFile.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"
#include "Support/App/TestGame.h"

#include <functional>

namespace Testing {

namespace IDF = Editors::IDF;

/// An editor, running on a working folder of its own. `prepare` fills that folder, which is the current one by then.
class TestEditor : public TestGame {
public:
    TestEditor(App::Editor editor, const std::function<void()>& prepare);
    ~TestEditor();

    /// Picks the option with that text from the list of documents.
    void Choose(std::string_view option);
    /// Replaces the text of the input with that name.
    void Enter(std::string_view input, std::string_view text);

    [[nodiscard]] static Editors::AbstractEditorView& View();
    /// By region id.
    [[nodiscard]] static std::vector<int> Materials();
    /// The palette's entries, as "#rrggbb".
    [[nodiscard]] static std::vector<std::string> Colors();
    /// The palette button of that entry.
    [[nodiscard]] static Platform::Node& Swatch(int id);
    void Click(const Platform::Node& node, Platform::MouseButton button = Platform::MouseButton::Left);
    /// Uses the window's close button; true if the program would end now.
    bool CloseWindow();

private:
    std::filesystem::path previousFolder = std::filesystem::current_path();
};

/// Four squares in a row, in an 8 by 2 frame around the origin, with the materials 1, 2, 3, 2. No field has its
/// default.
IDF::IDFImageWithNumbers NumberedSquares();
IDF::IDFImageWithMatch MatchedSquares();

/// Creates the file's folders.
void PutFile(const std::filesystem::path& file, Platform::ByteView content);

template <class Document>
Document ReadBack(const std::filesystem::path& file) {
    return Platform::FromBson<Document>(Platform::Files::ReadBytes(file));
}

} // namespace Testing
