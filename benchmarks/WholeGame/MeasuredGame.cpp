/*
 * Drives the whole game for the benchmarks. The constructor takes it past the terms to the menu,
 * AddPage and GrowLibraryTo extend its library, and StartColoring, ShowColumns and Leave make up
 * one visit to a picture. View and Camera look up the current coloring view at every call, so they
 * belong between StartColoring, or another opening, and Leave.
 */
#include "MeasuredGame.h"

#include "Budgets.h"
#include "ColoringScene/View/ColoringView.h"
#include "Core/Content/Library.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Storage/Files.h"
#include "Support/Core/TestCore.h"

namespace Benchmarks {

using namespace Platform;
using Content::Library;
using Content::Shelf;

namespace {

// The page needs its final id and textureID by now, as the texture and the book entry are made
// from them. Saving is left to the caller, so that many pages take one save.
void Shelve(const std::shared_ptr<Content::Page>& page, const Content::Resource::ResourceLocation& preview) {
    Library::Textures().Add(std::make_shared<Content::Texture>(Content::Texture{page->textureID, preview}));
    Library::Pages().Add(page);
    Library::Books().BookAll()->AddPage(page->id);
    page->UpdatePageStatus();
}

} // namespace

MeasuredGame::MeasuredGame(const std::filesystem::path& settings) : TestGame({.settings = settings, .draw = true}) {
    Application& application = Application::Current();
    application.isDebugBuild = false;
    Utility::Logs::DebugLog::SetEnable(false);
    // AddPage writes bundles into the streaming folder, so the game gets a copy in its own folder
    // and the original stays as it was.
    std::filesystem::copy(application.streamingFolder, folder / "streaming", std::filesystem::copy_options::recursive);
    application.streamingFolder = folder / "streaming";

    WaitForMenu();
    StepSeconds(1);
    Press("Accept");
    StepSeconds(1);
}

int MeasuredGame::AddPage(const LargePicture& picture) {
    const std::uint32_t id = nextPageId++;
    const std::string name = fmt::format("page{}", id);
    const auto page = std::make_shared<Content::Page>(id, name, "content." + name, id * 10 + 1);
    page->type = int(picture.type);
    // The one bundle written below serves as both image data and preview, so both are marked as
    // present.
    page->hasCachedImageData = page->hasCachedPreview = true;
    Files::Write(BundleFile(page->resource.BundleName), Testing::TestCore::PageBundle(name, *picture.Build()));
    Shelve(page, page->resource);
    Library::Save(Shelf::Pages | Shelf::Textures | Shelf::Books);
    return int(id);
}

void MeasuredGame::GrowLibraryTo(int pageCount, const std::filesystem::path& serverFolder) {
    const auto models = Library::Pages().FindAll([](const Content::Page& page) {
        return page.GetResolver() == Content::Resource::BundlePathResolver::AsBuiltinContent;
    });
    // Counts from what the book already holds: with 100 pages and a goal of 250 it adds 150, and
    // with 250 or more it adds none. The built-in pages serve as models in turn.
    for (int count = int(Library::Books().BookAll()->PagesIDs().size()); count < pageCount; ++count) {
        const Content::Page& model = *models[count % models.size()];
        const auto page = std::make_shared<Content::Page>(model);
        page->id = nextPageId++;
        page->textureID = page->id * 10 + 1;
        page->alias = fmt::format("page{}", page->id);
        page->hasCachedPreview = page->hasCachedImageData = false;
        // A page of the server: its bundles are named by the resolver that it will find them with.
        page->resource.BundleName = "picture-" + page->alias;

        // A copy, not a link: each preview is a file of its own, as on a server.
        auto preview = *model.PreviewResource();
        // The exchange renames the preview and yields the model's bundle name, from which the file
        // is copied. As the preview is itself a copy, the model keeps its name. The copying throws
        // if the target exists, so the server folder must not hold a file of that name yet.
        const std::string modelBundle = std::exchange(preview.BundleName, "preview-" + page->alias);
        std::filesystem::copy_file(BundleFile(modelBundle), serverFolder / preview.BundleName);
        Shelve(page, preview);
    }
    Library::Save(Shelf::Pages | Shelf::Textures | Shelf::Books);
    Restart();
    WaitForMenu();
    StepSeconds(1);
}

void MeasuredGame::StartColoring(int page) {
    Open(page);
    WaitForPicture();
    StepSeconds(1);
    ChooseColor(1);
    StepSeconds(1);
}

void MeasuredGame::Leave() {
    UI::ColoringScene::ColoringView::ReturnToMainMenu();
    Step();
    WaitForMenu();
}

void MeasuredGame::ShowColumns(const LargePicture& picture, int columns) {
    // The share of the picture's width to be shown: 16 of 40 columns in a picture 20 wide are 8
    // units. At an aspect of 2 the camera's size, half the view's height, is then 2.
    const float width = View().Image().GetImageBounds().Size().x * float(columns) / float(picture.columns);
    Camera().SetSize(width / 2 / Camera().Camera().Aspect());
    Camera().TriggerChange();
    StepSeconds(1);
}

UI::ColoringScene::ColoringView& MeasuredGame::View() {
    // Throws std::bad_cast if the active view is of another type.
    return dynamic_cast<UI::ColoringScene::ColoringView&>(*UI::ColoringScene::ColoringView::Active());
}

Velmora::ScreenControl::ControllableCamera& MeasuredGame::Camera() {
    return *UI::ColoringScene::ColoringView::MainCamera();
}

std::filesystem::path MeasuredGame::BundleFile(const std::string& name) const {
    return folder / "streaming" / "Bundles" / name;
}

} // namespace Benchmarks
