/*
 * Sends pictures of several kinds through a bundle and back, and checks what survives, what is
 * refused and what a setter may change outside authoring. The fixture supplies a running engine, a
 * one-colour palette and a triangle mesh; its helpers fill an asset, write it under the name "owl"
 * and load it again as a chosen type. The tests switch the shared isAuthoring flag, which decides
 * whether a setter takes effect, so assets are filled before it is turned off. A refused asset
 * shows up as a null pointer, with an error in the captured log.
 */
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Pictures/Serialization/StickerGeometryAsset.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Storage/Json.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace ColoringBook::Serialization {
namespace {

using namespace Platform;
using namespace testing;

struct ImageAssetTest : Test {
    // The engine member is declared first, so it already exists when this body reaches
    // Application::Current().
    ImageAssetTest() {
        Application::Current().isAuthoring = true;
        palette->PaletteMaterials().push_back(std::make_shared<Palette::PaletteMaterial>("s", Color32(1, 2, 3), 0));
    }

    // T is the type asked for on loading, not the stored one, so the same asset can be requested
    // as a type it is not, which gives null. The temporary bundle is gone on return, so the result
    // must stand without it.
    template <class T = IImageAsset>
    static std::shared_ptr<T> ThroughBundle(StoredAsset& asset) {
        BundleWriter writer;
        writer.Add("owl", asset);
        return Bundle::FromBytes(writer.Finish())->Load<T>("owl");
    }

    // The region refers to path 1, while path 0 is a lone point at (9, 9). Code that ignored the
    // index would give a collider of one point instead of three.
    void AddTriangle(IImageAssetWithMesh& asset) const {
        asset.SetImagePaths(SerializablePathSet({{{9, 9}}, {{0, 0}, {3, 0}, {0, 3}}}));
        asset.SetContour(triangle);
        asset.AddRegion({1}, triangle);
    }

    // Each position is a cell number counted along the rows: y * width + x. Positions are passed
    // on unchecked, since some tests need bad ones.
    PixelImageAsset Pixels(int width, int height, std::vector<int> positions) const {
        PixelImageAsset asset(width, height);
        asset.SetPalette(palette);
        for (int position : positions)
            asset.AddRegion(position, 1, {9, 9, 9});
        return asset;
    }

    Testing::TestEngine engine;
    Mesh triangle{.vertices = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, .triangles = {0, 1, 2}};
    std::shared_ptr<Palette::ImagePalette> palette = std::make_shared<Palette::ImagePalette>();
};

TEST_F(ImageAssetTest, NumberedPictureKeepsEverythingThroughABundleEvenOutsideAuthoring) {
    ImageDataNumbered asset;
    AddTriangle(asset);
    asset.Regions()[0]->SetPredefinedMaterial(4);
    asset.SetPalette(palette);

    // From here on setters that need authoring have no effect: the 5 is dropped and the 4 set
    // earlier is what gets stored.
    Application::Current().isAuthoring = false;
    asset.Regions()[0]->SetPredefinedMaterial(5);
    const auto loaded = ThroughBundle<ImageAssetWithNumbers>(asset);
    ASSERT_TRUE(loaded);
    const RegionAssetWithNumber& region = *loaded->Regions().at(0);
    EXPECT_EQ(region.PredefinedMaterialID(), 4);
    // The label was never placed, so its position follows from the triangle: the mean of (0, 0),
    // (3, 0) and (0, 3) is (1, 1).
    EXPECT_EQ(region.LabelPosition(), Vec2(1, 1));
    EXPECT_EQ(region.LabelScale(), 0.05f);
    EXPECT_EQ(region.RegionMesh().vertices, triangle.vertices);
    EXPECT_THAT(region.GetCollider(loaded->ImagePaths()), ElementsAre(SizeIs(3)));
    EXPECT_EQ(loaded->Contour().triangles, triangle.triangles);
    EXPECT_EQ(Color32(loaded->Palette()->GetColor(0)), Color32(1, 2, 3));

    // GetRegions() hands out the same region objects through their general interface, so an ID set
    // there must show in the typed reference.
    loaded->GetRegions()[0]->SetID(8);
    EXPECT_EQ(region.ID(), 8);
    EXPECT_FALSE(ThroughBundle<ImageAsset>(asset));
    EXPECT_FALSE(ThroughBundle<PixelImageAsset>(asset));
}

TEST_F(ImageAssetTest, MatchedPictureBringsItsExampleAlong) {
    ImageDataMatched asset;
    AddTriangle(asset);
    asset.Regions()[0]->SetTargetMaterial(2);
    asset.SetPalette(palette);
    // A picture without an example still loads; only its example is null.
    EXPECT_FALSE(ThroughBundle<ImageAssetMatch>(asset)->Example());

    asset.SetExample(std::make_shared<Sprite>(std::make_shared<GpuTexture>(Bitmap(2, 2, {7, 7, 7}))));
    asset.Example()->SetName("example");
    const auto loaded = ThroughBundle<ImageAssetMatch>(asset);
    EXPECT_EQ(loaded->Example()->texture->Pixels(), Bitmap(2, 2, {7, 7, 7}));
    EXPECT_EQ(loaded->Regions()[0]->TargetMaterialID(), 2);
}

TEST_F(ImageAssetTest, PixelCellIsTheUnitSquareAtItsCoordinates) {
    // In a grid 10 wide, cell 23 is x = 3, y = 2, hence the label at the cell's centre, (3.5,
    // 2.5), and a square from (3, 2) to (4, 3).
    PixelImageAsset asset = Pixels(10, 3, {0, 23});
    const auto loaded = ThroughBundle<PixelImageAsset>(asset);
    EXPECT_EQ(loaded->Size(), Vec2i(10, 3));
    const PixelRegionAsset& cell = *loaded->Regions().at(1);
    EXPECT_EQ(cell.ID(), 1);
    EXPECT_EQ(cell.LabelPosition(), Vec2(3.5f, 2.5f));
    // A pixel cell builds its outline from its own coordinates, so an empty path set is enough
    // here.
    EXPECT_THAT(cell.GetCollider({}), ElementsAre(ElementsAre(Vec2(3, 2), Vec2(3, 3), Vec2(4, 3), Vec2(4, 2))));
    EXPECT_EQ(cell.RegionMesh().CalculateBounds(), Bounds::FromMinMax({3, 2, 0}, {4, 3, 0}));
    EXPECT_THAT(cell.RegionMesh().colors, AllOf(SizeIs(4), Each(Color32(9, 9, 9))));
}

TEST_F(ImageAssetTest, PixelPaletteCannotBeChangedOutsideAuthoring) {
    PixelImageAsset asset = Pixels(1, 1, {});
    Application::Current().isAuthoring = false;
    // The refused call must leave the old palette in place and log exactly this one error.
    asset.SetPalette(nullptr);
    EXPECT_EQ(asset.Palette(), palette);
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), ElementsAre("Changing pixelart palette allowed only on editor!"));
}

TEST_F(ImageAssetTest, BundleRefusesDataThatWouldBreakAPicture) {
    // Clearing the log first makes the count of 1 belong to this asset alone. The asset is
    // requested as IImageAsset, the widest picture type, so a null result cannot be blamed on
    // asking for the wrong kind of picture.
    const auto expectRefused = [&](StoredAsset&& asset) {
        engine.log.Clear();
        EXPECT_FALSE(ThroughBundle(asset));
        EXPECT_EQ(engine.log.Count("Cannot load \"owl\""), 1);
    };
    expectRefused(Pixels(0, 4, {0}));
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so the cell count needs a wider type or
    // a check before multiplying.
    expectRefused(Pixels(65536, 65536, {0}));
    // A 2 by 2 grid has cells 0 to 3, so 4 is the first one outside; the next two cases are a
    // negative cell and a cell used twice.
    expectRefused(Pixels(2, 2, {4}));
    expectRefused(Pixels(2, 2, {-1}));
    expectRefused(Pixels(2, 2, {1, 1}));
    // Narrowed to width 2, the grid still has 2 * 4 = 8 cells, so position 3 is in range by
    // number. The picture must be refused all the same, because the cell was added for a width of
    // 4.
    PixelImageAsset narrowed = Pixels(4, 4, {3});
    narrowed.SetWidth(2);
    expectRefused(std::move(narrowed));

    expectRefused(PixelImageAsset(2, 2));
    expectRefused(ImageDataNumbered());
    expectRefused(ImageDataMatched());

    // The mesh has vertices 0 to 2, so index 3 points just past them. The region and the contour
    // get the bad mesh in separate pictures, so that each check is proven by itself.
    triangle.triangles[2] = 3;
    ImageData badRegion, badContour;
    badRegion.AddRegion({}, triangle);
    badContour.SetContour(triangle);
    expectRefused(std::move(badRegion));
    expectRefused(std::move(badContour));
}

TEST_F(ImageAssetTest, StickerIsNoPicture) {
    StickerGeometryAsset sticker;
    sticker.SetGeometry(triangle);
    EXPECT_EQ(ThroughBundle<IStickerGeometryAsset>(sticker)->Geometry().vertices, triangle.vertices);
    // The sticker loads by its own interface above, so this null comes from the type asked for and
    // not from broken data.
    EXPECT_FALSE(ThroughBundle(sticker));
}

TEST_F(ImageAssetTest, RecordsKeepTheKeysThatPublishedBundlesUse) {
    // The key is read as "ID" but written as "id", and "tergetMaterialID" must keep this exact
    // spelling both ways, or stored values would no longer be found. Fields absent from the input
    // are written as empty lists.
    EXPECT_EQ(ToJson(FromJson<RegionAssetWithTargetColor>(R"({"ID":6,"tergetMaterialID":2})")),
              R"({"id":6,"mesh":{"Vertices":[],"triangles":[],"subMeshes":[],"uv":[]},"paths":[],)"
              R"("tergetMaterialID":2})");
}

} // namespace
} // namespace ColoringBook::Serialization
