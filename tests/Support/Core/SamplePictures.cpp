/*
 * Makes small pictures of each page type from a number of columns and rows. Build switches
 * authoring on and picks the maker by type. The three drawn types share DrawGrid and differ in
 * their palette and targets, while a pixel picture is filled cell by cell. Region ids run row by
 * row in all of them, and CenterOf and TargetOf depend on that numbering.
 */
#include "Support/Core/SamplePictures.h"

#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Pictures/Palette/ImagePalette.h"
#include "Pictures/Palette/PaletteMaterial.h"
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Runtime/Application.h"

namespace Testing {

using namespace Platform;
using namespace ColoringBook::Serialization;
using ColoringBook::Palette::ImagePalette;
using ColoringBook::Palette::PaletteMaterial;
using Content::PageType;

namespace {

// Squares are 9.5 wide at a distance of 10, which leaves this much ink between neighbours.
constexpr float INK_WIDTH = 0.5f;

// The ids count up from 0, so the white material comes first and alone gets the blank shader.
// TargetOf gives 1 to 3, so no sample region asks for white.
std::shared_ptr<ImagePalette> SamplePalette(const std::string& blankShader = "Unlit/SolidColor") {
    auto palette = std::make_shared<ImagePalette>();
    int id = 0;
    for (const std::uint32_t rgb : {0xffffff, 0xff0000, 0x00ff00, 0x0000ff}) {
        const std::string shader = id == 0 ? blankShader : "Unlit/SolidColor";
        palette->PaletteMaterials().push_back(
            std::make_shared<PaletteMaterial>(id++, shader, "Materials/UISolidColor", Color32::Rgb(rgb), 0));
    }
    return palette;
}

// Corners run lower left, upper left, upper right, lower right. All outlines share this direction.
std::vector<Vec2> Box(Vec2 center, Vec2 half) {
    return {center - half, center + Vec2(-half.x, half.y), center + half, center + Vec2(half.x, -half.y)};
}

template <class T>
std::shared_ptr<T> DrawGrid(const SamplePicture& sample) {
    constexpr float HALF = SamplePicture::DRAWN_CELL_SIZE / 2;
    std::vector<std::vector<Vec2>> outlines;
    // The squares come first, so that the index of an outline is also the id of its region.
    for (int region = 0; region < sample.RegionCount(); ++region)
        outlines.push_back(Box(sample.CenterOf(region), Vec2(HALF - INK_WIDTH / 2)));
    // The frame goes last and belongs to no region. For 2 by 2 it reaches 10.25 from the middle
    // and the squares reach 9.75, so the border is as thick as the ink inside.
    outlines.push_back(Box({}, Vec2(sample.columns, sample.rows) * HALF + INK_WIDTH / 2));

    auto picture = std::make_shared<T>();
    picture->SetContour(Geometry::MeshGeometry::MeshUtils::BuildMesh(outlines, Vec2(1), false));
    picture->SetImagePaths(SerializablePathSet(outlines));
    for (int region = 0; region < sample.RegionCount(); ++region)
        picture->AddRegion({region}, Vec2(1));
    return picture;
}

std::shared_ptr<IImageAsset> NumberedSample(const SamplePicture& sample) {
    const auto picture = DrawGrid<ImageDataNumbered>(sample);
    picture->SetPalette(SamplePalette());
    for (const auto& region : picture->Regions())
        region->SetPredefinedMaterial(SamplePicture::TargetOf(region->ID()));
    return picture;
}

std::shared_ptr<IImageAsset> MatchedSample(const SamplePicture& sample) {
    const auto picture = DrawGrid<ImageDataMatched>(sample);
    picture->SetPalette(SamplePalette());
    // One pixel stands for one region. The bitmap is as wide as the grid, so a region id is also
    // the index of its pixel.
    Bitmap finished(sample.columns, sample.rows);
    for (const auto& region : picture->Regions()) {
        region->SetTargetMaterial(SamplePicture::TargetOf(region->ID()));
        finished.pixels[region->ID()] = picture->Palette()->GetColor(region->TargetMaterialID());
    }
    const auto example = std::make_shared<Sprite>(std::make_shared<GpuTexture>(std::move(finished)));
    example->SetName("example");
    picture->SetExample(example);
    return picture;
}

std::shared_ptr<IImageAsset> PixelSample(const SamplePicture& sample) {
    const auto picture = std::make_shared<PixelImageAsset>(sample.columns, sample.rows);
    // The blank material takes its color from the vertices here, as each cell brings its own
    // uncolored color.
    picture->SetPalette(SamplePalette("Unlit/VertexColor"));
    // With no columns or rows nothing is added, and the result is just a palette, which
    // TestEasel::Pixels builds on.
    for (int cell = 0; cell < sample.RegionCount(); ++cell)
        picture->AddRegion(cell, SamplePicture::TargetOf(cell), Color32::Rgb(0xdddddd));
    return picture;
}

std::shared_ptr<IImageAsset> AuthorSample(const SamplePicture& sample) {
    switch (sample.type) {
    case PageType::Numbers: return NumberedSample(sample);
    case PageType::Match: return MatchedSample(sample);
    case PageType::Pixel: return PixelSample(sample);
    case PageType::Common: break;
    }
    // The common type ends here, with neither palette nor targets.
    return DrawGrid<ImageData>(sample);
}

} // namespace

Vec2 SamplePicture::CenterOf(int region) const {
    // Region 3 of a 2 by 2 picture is in cell (1, 1) with its middle at (1.5, 1.5). A pixel
    // picture returns that. A drawn one subtracts half the grid, (1, 1), and scales by 10, which
    // gives (5, 5). The number of columns must not be zero.
    const Vec2 cell = Vec2(region % columns, region / columns) + 0.5f;
    return type == PageType::Pixel ? cell : (cell - Vec2(columns, rows) / 2.0f) * DRAWN_CELL_SIZE;
}

std::shared_ptr<IImageAsset> SamplePicture::Build() const {
    // Puts back the former value rather than false, so a caller that is already authoring stays
    // so.
    const bool wasAuthoring = std::exchange(Application::Current().isAuthoring, true);
    auto picture = AuthorSample(*this);
    Application::Current().isAuthoring = wasAuthoring;
    return picture;
}

} // namespace Testing
