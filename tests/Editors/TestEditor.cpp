#include "TestEditor.h"

#include "Coloring/Regions/IRegion.h"
#include "Editors/Common/EditorColorSelector.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Toolkit.h"

namespace Testing {

using namespace Platform;

namespace {

std::vector<Vec2> Rectangle(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

template <class Document>
Document Squares() {
    Document document;
    document.version = 7;
    document.metadataJson = R"({"IsFree":true,"IsPremium":false,"From":"Ann","Label":"new"})";
    document.rawTextureImage = Bytes{1, 2, 3};
    document.geometry = {.contour = IDF::RegionGeometry{{0}}, .paths = {Rectangle({-4, -1}, {4, 1})}, .scale = 3};
    for (int i = 0; i < 4; ++i) {
        const float left = -4 + 2 * float(i);
        document.geometry.paths.push_back(Rectangle({left + 0.25f, -0.75f}, {left + 1.75f, 0.75f}));
        document.geometry.regions.push_back({{i + 1}});
    }
    document.palette = {{0, 0, "#ffffff", "Unlit/SolidColor", "Materials/UISolidColor"},
                        {1, 0, "#ff0000", "Unlit/SolidColor", "Materials/UISolidColor"},
                        {2, 0, "#00ff00", "Unlit/SolidColor", "Materials/UISolidColor"},
                        {3, 4, "#0000ff", "Unlit/StarshineColored", "Materials/UIStarshine", 55}};
    return document;
}

} // namespace

TestEditor::TestEditor(App::Editor editor, const std::function<void()>& prepare) : TestGame({.editor = editor}) {
    Files::CreateFolder(folder / "desk");
    std::filesystem::current_path(folder / "desk");
    prepare();
    Step(3);
}

TestEditor::~TestEditor() {
    std::filesystem::current_path(previousFolder);
}

void TestEditor::Choose(std::string_view option) {
    DropDown& list = *View().iDFSelector->dropdown;
    const auto found = std::ranges::find(list.Options(), option);
    ASSERT_NE(found, list.Options().end()) << option;
    list.SetValue(int(found - list.Options().begin()));
    Step(3);
}

void TestEditor::Enter(std::string_view input, std::string_view text) {
    Scene::Find(input)->Require<TextInput>().SetText(text);
    Step();
}

Editors::AbstractEditorView& TestEditor::View() {
    return *Scene::FindFirst<Editors::AbstractEditorView>();
}

std::vector<int> TestEditor::Materials() {
    std::vector<int> materials;
    for (int id = 0; id < View().Image().RegionsCount(); ++id)
        materials.push_back(View().Image().GetRegion(id)->Material());
    return materials;
}

std::vector<std::string> TestEditor::Colors() {
    std::vector<std::string> colors;
    for (const auto& entry : View().ActivePalette()->PaletteMaterials())
        colors.push_back(Utility::Extensions::Color32Utils::ToHexString(entry->Color()));
    return colors;
}

Node& TestEditor::Swatch(int id) {
    for (const auto* selector : Scene::FindAll<NumberedEditor::UI::EditorColorSelector>())
        if (selector->ID() == id)
            return selector->Owner();
    throw std::out_of_range("no such swatch");
}

void TestEditor::Click(const Node& node, MouseButton button) {
    Tap(node.Require<Box>().ScreenRect().Center(), button);
    Step(2);
}

bool TestEditor::CloseWindow() {
    Close();
    return std::exchange(Application::Current().quitRequested, false);
}

IDF::IDFImageWithNumbers NumberedSquares() {
    auto document = Squares<IDF::IDFImageWithNumbers>();
    for (float x = -3.1f; const int material : {1, 2, 3, 2}) {
        document.regionNumbersData.push_back({material, {x, 0.1f}, 0.02f});
        x += 2;
    }
    return document;
}

IDF::IDFImageWithMatch MatchedSquares() {
    auto document = Squares<IDF::IDFImageWithMatch>();
    document.regionMatchData = {{1}, {2}, {3}, {2}};
    return document;
}

void PutFile(const std::filesystem::path& file, ByteView content) {
    Files::CreateFolderFor(file);
    Files::Write(file, content);
}

} // namespace Testing
