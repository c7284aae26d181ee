/*
 * Checks the content that ships with the game: its pictures open, can be tapped and colored, and
 * its documents refer to things that exist. The fixture runs the real start-up but swaps the menu
 * and both game scenes for bare ones, so that Show can open page after page quickly and hand back
 * the image. The tests then compare the image's live regions with the records they were made from.
 * The last test also draws all pages onto one sheet, blank and finished.
 */
#include "App/Scenes.h"
#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Images/ImageLoader.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Regions/IRegion.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Drawing/RegionCutter.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Pictures/Serialization/StickerGeometryAsset.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Graphics/Mesh.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "SourceFolder.h"
#include "Support/App/TestGame.h"
#include "Support/Coloring/BareColoringView.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using namespace Platform;
using namespace ColoringBook;
using Content::Library;
using Content::PageType;
using Game::SceneService;
using Platform::Value;

/// The game after its real start-up, with nothing in its game scenes but the picture.
class ShippedContent : public Test, public Testing::TestGame {
protected:
    void SetUp() override {
        // The list has to be replaced before the first step, since start-up then moves on to the
        // menu by itself. Only the three builders change, and the other scenes stay real.
        std::vector<SceneDefinition> scenes = App::SceneList();
        scenes[SceneService::MENU_SCENE_INDEX].build = [](Node&) {};
        scenes[SceneService::GAME_SCENE_INDEX].build = Testing::BareColoringView::BuildScene;
        scenes[SceneService::GUIDED_GAME_SCENE_INDEX].build = Testing::BareColoringView::BuildScene;
        Scene::SetBuildList(scenes);
        ASSERT_TRUE(StepUntil([] { return Scene::ActiveIndex() == SceneService::MENU_SCENE_INDEX; }));
    }

    AbstractImage& Show(const Content::Page& page) {
        // GetCurrentGameSceneIndex takes no page, so the selection has to be made before it is
        // asked.
        Game::GameManager::Instance().SelectedPageId = int(page.id);
        Scene::Load(SceneService::GetCurrentGameSceneIndex());
        Step();
        const auto& view = *Scene::FindFirst<Testing::BareColoringView>();
        // A failed load ends the wait too, instead of letting it run out. A picture counts as open
        // only if its saved state has loaded as well. The image returned belongs to this scene's
        // loader, so don't keep it across another Show.
        if (!StepUntil([&] { return view.dataLoaded == false || view.loader->Image().ReadyToColor(); }) ||
            !view.stateLoaded)
            throw std::runtime_error(page.alias + " did not open");
        return view.loader->Image();
    }

    /// Whether `load` hands its callback an asset.
    template <class T>
    bool Arrives(auto load) {
        // Empty means no answer yet, false means that the answer was null. Both an answer of null
        // and no answer in time give false.
        std::optional<bool> arrived;
        load(Content::Resource::AssetCallback<T>(this, [&](const std::shared_ptr<T>& asset) { arrived = !!asset; }));
        return StepUntil([&] { return arrived.has_value(); }) && *arrived;
    }
};

/// 0 in a plain picture.
int TargetOf(const Serialization::IRegionAsset& record) {
    // The numbered kind is tried first, then the matched one. Finish relies on 0 to tell plain
    // regions apart.
    if (const auto* numbered = dynamic_cast<const Serialization::IRegionAssetWithNumber*>(&record))
        return numbered->PredefinedMaterialID();
    const auto* matched = dynamic_cast<const Serialization::IRegionAssetWithTargetColor*>(&record);
    return matched ? matched->TargetMaterialID() : 0;
}

/// The middle of the largest triangle that is drawn for the region.
Vec2 PointIn(const Serialization::IRegionAsset& record) {
    // The middle of a triangle lies inside it, while the middle of a whole region may fall into a
    // hole or a bend.
    const Mesh mesh = record.RegionMesh();
    std::pair<float, Vec2> best;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.triangles[i + n]]; };
        // The length of the cross product is twice the area, which is enough for comparing.
        // Corners (0,0), (4,0) and (0,3) give 12 and the point (4/3, 1). A flat triangle gives 0
        // and is not taken.
        if (const float area = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))); area > best.first)
            best = {area, (corner(0) + corner(1) + corner(2)) / 3.0f};
    }
    return best.second;
}

TEST_F(ShippedContent, EveryRegionCanBeHitAndEveryLabelLiesInItsRegion) {
    // Stops the test if pages are missing, since a loop over too few would pass unnoticed.
    ASSERT_THAT(Library::Pages().All(), SizeIs(Ge(39)));
    for (const auto& page : Library::Pages().All()) {
        SCOPED_TRACE(page->alias);
        EXPECT_TRUE(Arrives<GpuTexture>([&](auto callback) { page->LoadPreviewAsync(1, {}, callback); }));
        const AbstractImage& picture = Show(*page);
        EXPECT_EQ(picture.TotalValidRegions(), picture.RegionsCount());
        for (const auto& record : picture.ImageData()->GetRegions()) {
            PolygonCollider& collider = picture.GetRegion(record->ID())->Collider();
            // Exactly one collider may answer. A neighbor that overlaps this point fails the test
            // just like a region that cannot be hit.
            EXPECT_THAT(Physics::OverlapPoint(PointIn(*record)), ElementsAre(&collider)) << record->ID();
            if (const auto* numbered = dynamic_cast<const Serialization::IRegionAssetWithNumber*>(record.get())) {
                // A digit is about 18 character sizes high.
                EXPECT_TRUE(collider.Contains(numbered->LabelPosition())) << record->ID();
                // Half a digit, 9 of its 18 sizes, has to fit between the label's middle and the
                // nearest outline. A scale of 0.01 needs more than 0.09.
                EXPECT_GT(collider.DistanceToOutline(numbered->LabelPosition()), 9 * numbered->LabelScale());
                EXPECT_GT(numbered->LabelScale(), 0.002f) << record->ID();
            }
        }
    }
}

TEST_F(ShippedContent, SiteBringsItsBooksDailyPicturesStoryAndStickers) {
    // Covers the whole start-up, which SetUp has run before this.
    EXPECT_THAT(log.Lines(LogLevel::Error), IsEmpty());
    EXPECT_THAT(Library::Books().Get("Ocean")->Pages(), SizeIs(4));
    EXPECT_THAT(Library::Books().Get("Stories")->Pages(), SizeIs(4));
    EXPECT_THAT(Library::Pages().FindAll([](const Content::Page& page) { return page.IsDaily; }), SizeIs(7));
    ASSERT_THAT(Library::Stickers().All(), Not(IsEmpty()));
    for (const auto& sticker : Library::Stickers().All()) {
        // The three files of a sticker load separately, so each is asked for on its own.
        EXPECT_TRUE(Arrives<Sprite>([&](auto callback) { sticker->LoadSpriteAsync(1, callback); }));
        EXPECT_TRUE(Arrives<GpuTexture>([&](auto callback) { sticker->LoadPreviewTextureAsync(1, callback); }));
        EXPECT_TRUE(Arrives<Serialization::StickerGeometryAsset>(
            [&](auto callback) { sticker->LoadStickerAsync(1, callback); }));
    }
}

/// Calls `visit` with each text in the document and the key that it stands under.
void ForEachText(const Value& value, const std::string& key, const auto& visit) {
    // Entries of a list keep the list's key, while members of an object bring their own. A list
    // "tracks" with texts a and b gives two visits, both under "tracks". Numbers, booleans and
    // nulls are passed over.
    if (const auto* text = value.As<std::string>()) {
        visit(key, *text);
    } else if (const auto* list = value.As<Value::List>()) {
        for (const Value& entry : *list)
            ForEachText(entry, key, visit);
    } else if (const auto* object = value.As<Value::Object>()) {
        for (const auto& [name, member] : *object)
            ForEachText(member, name, visit);
    }
}

TEST_F(ShippedContent, DocumentsNameOnlyWhatExists) {
    static constexpr std::string_view SITE = "https://packaged.invalid/";
    const auto check = [](const std::string& key, const std::string& text) {
        SCOPED_TRACE(key + ": " + text);
        // An icon holds a full resource path, a label only the name within the main menu's
        // sprites. An empty label is allowed and matches none of the branches, but an empty icon
        // is still looked up.
        if (key == "icon" || (key == "label" && !text.empty())) {
            EXPECT_TRUE(Resources::LoadSprite(key == "icon" ? text : "UI/MainMenu/Sprites/" + text));
        } else if (key == "tracks") {
            EXPECT_TRUE(Resources::LoadAudioClip(text));
        } else if (key == "category_name") {
            EXPECT_TRUE(Library::Books().Get(text));
        } else if (text.find("://") != text.npos) {
            // ASSERT leaves just this lambda, so the other texts are still checked. It also guards
            // the substr below, which cuts off a prefix of this length.
            ASSERT_THAT(text, StartsWith(std::string(SITE)));
            // The game only sends to these two, so no packaged file stands behind them.
            const bool onlyWrittenTo = key == "analyticsServerURL" || key == "statisticsURL";
            EXPECT_TRUE(onlyWrittenTo || exists(Application::Current().siteFolder / text.substr(SITE.size())));
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::DefaultShareFolder())) {
        if (entry.path().extension() == ".json")
            ForEachText(ParseJson(Files::ReadText(entry)), "", check);
    }
}

/// A plain picture has no colors of its own, so it takes those of its source.
void Finish(const Content::Page& page, AbstractImage& picture) {
    // Stays empty for other kinds of page. There each region needs a target above 0, or the lookup
    // in source.regions throws.
    ContentTool::CutPicture source;
    if (page.Type() == PageType::Common) {
        const std::string svg = Files::ReadText(SOURCE_FOLDER "/art/pictures/" + page.alias + ".svg");
        // Cutting the drawing again gives regions under the same numbers as the shipped ones,
        // which is why record IDs can look up their colors.
        source = ContentTool::CutRegions(ContentTool::Drawing::FromSvg(svg));
    }
    for (const auto& record : picture.ImageData()->GetRegions()) {
        if (const int target = TargetOf(*record))
            picture.DoSimple(record->ID(), target, Palette::PaletteProvider::GetColor(target));
        else
            picture.DoSimple(record->ID(), 1, Color32::Rgb(source.regions.at(record->ID()).color));
    }
}

// It leaves what it has drawn beside the test's program, which is where docs/pictures.jpg comes from.
TEST_F(ShippedContent, EveryPictureIsGrayWhenBlankAndColoredWhenFinished) {
    constexpr int COLUMNS = 8, CELL = 250, MARGIN = 5;
    const auto pages = Library::Pages().All();
    // Two cells a page, rounded up to whole rows. 39 pages make 78 cells, and (78 + 7) / 8 gives
    // 10 rows.
    const int rows = (2 * int(pages.size()) + COLUMNS - 1) / COLUMNS;
    Bitmap sheet(COLUMNS * CELL, rows * CELL, Color::White());
    int cell = 0;
    // Returns the part of the capture that is not gray.
    const auto capture = [&] {
        constexpr int SIZE = CELL - 2 * MARGIN;
        // Captured at 480 pixels and sampled at 240 points. The added 0.5 aims at the middle of
        // each target pixel.
        const auto texture = PreviewGenerator::Active()->CapturePreview(2 * SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Bitmap rows count from the bottom, so the row is turned over to put the first
                // cell at the top. With 10 rows, cell 9 goes to column 1 and row 8, starting at x
                // 255 and y 2005.
                sheet.At(cell % COLUMNS * CELL + MARGIN + x, (rows - 1 - cell / COLUMNS) * CELL + MARGIN + y) =
                    texture->SampleBilinear((Vec2(x, y) + 0.5f) / float(SIZE));
            }
        }
        ++cell;
        const std::vector<Color32>& pixels = texture->Pixels().pixels;
        const auto isColored = [](Color32 pixel) {
            // Small differences between channels still count as gray. (200, 190, 180) adds up to
            // 20 and is gray, (200, 180, 170) adds up to 30 and is colored.
            return std::abs(pixel.r - pixel.g) + std::abs(pixel.g - pixel.b) > 24;
        };
        // The share is taken from the full capture, not from the smaller copy on the sheet.
        return double(std::ranges::count_if(pixels, isColored)) / double(pixels.size());
    };
    for (const auto& page : pages) {
        AbstractImage& picture = Show(*page);
        // Every call to capture also fills the next cell. Calling it once before Finish and once
        // after puts the two states side by side, and another call would shift all that follow and
        // overrun the rows.
        EXPECT_LT(capture(), 0.01) << page->alias;
        Finish(*page, picture);
        EXPECT_GT(capture(), 0.25) << page->alias;
    }
    Files::Write(Application::DefaultShareFolder().parent_path() / "bin/pictures.jpg", EncodeJpeg(sheet, 70));
}

} // namespace
