/*
 * Builds pictures of any size as image assets, without any artwork. Build chooses the builder by
 * the page type: BuildDrawn makes wavy shapes inside a frame, and BuildCells makes a grid of gray
 * pixels. Both take their colors from Rainbow, whose ids cover every value that TargetOf can
 * return.
 */
#include "LargePictures.h"

#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Pictures/Palette/PaletteMaterial.h"
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Platform/Runtime/Application.h"

#include <cmath>
#include <numbers>

namespace Benchmarks {

using namespace Platform;
using namespace ColoringBook::Serialization;
using ColoringBook::Palette::ImagePalette;
using ColoringBook::Palette::PaletteMaterial;

namespace {

// Makes 14 entries, ids 0 to 13. Id 0 is the white blank, which no region asks for, as TargetOf
// starts at 1; it alone takes the shader that is passed in.
std::shared_ptr<ImagePalette> Rainbow(const std::string& blankShader) {
    auto palette = std::make_shared<ImagePalette>();
    for (int id = 0; id <= LargePicture::COLOR_COUNT; ++id) {
        const Color color = id == 0 ? Color::White() : Color::FromHsv(float(id) / LargePicture::COLOR_COUNT, 0.6f, 1);
        palette->PaletteMaterials().push_back(std::make_shared<PaletteMaterial>(
            id, id == 0 ? blankShader : "Unlit/SolidColor", "Materials/UISolidColor", color, 0));
    }
    return palette;
}

std::vector<Vec2> WavyOutline(Vec2 center, float radius) {
    constexpr int POINTS = 24;
    std::vector<Vec2> outline;
    for (int point = 0; point < POINTS; ++point) {
        const float angle = -2 * std::numbers::pi_v<float> * float(point) / POINTS;
        // The radius swings between 0.9 of the given one along the axes and 1.1 on the diagonals.
        // With the 0.52 of a pitch that BuildDrawn passes, a shape reaches no more than about 0.48
        // of a pitch sideways or up, so neighbors a whole pitch apart do not touch.
        outline.push_back(center + radius * (1 - 0.1f * std::cos(4 * angle)) * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

std::shared_ptr<IImageAsset> BuildDrawn(const LargePicture& plan) {
    constexpr float WIDTH = 20; // As the game's own pictures.
    // The width is fixed and the shapes shrink to fit: 40 columns give a pitch of 0.5, and 50 rows
    // then make the picture 25 high, centered on the origin.
    const float pitch = WIDTH / float(plan.columns);
    const Vec2 half = Vec2(plan.columns, plan.rows) * pitch / 2.0f;

    std::vector<std::vector<Vec2>> outlines;
    for (int region = 0; region < plan.RegionCount(); ++region) {
        const Vec2 cell(region % plan.columns, region / plan.columns);
        outlines.push_back(WavyOutline((cell + 0.5f) * pitch - half, 0.52f * pitch));
    }
    // The frame goes in last, so that the index of each earlier outline is still the number of its
    // region, which the loop below relies on. It runs clockwise, as the shapes do.
    outlines.push_back({-half, {-half.x, half.y}, half, {half.x, -half.y}});

    const auto picture = std::make_shared<ImageDataNumbered>();
    picture->SetPalette(Rainbow("Unlit/SolidColor"));
    picture->SetContour(Geometry::MeshGeometry::MeshUtils::BuildMesh(outlines, Vec2(1), false));
    picture->SetImagePaths(SerializablePathSet(outlines));
    for (int region = 0; region < plan.RegionCount(); ++region) {
        picture->AddRegion({region}, Vec2(1));
        picture->Regions().back()->SetPredefinedMaterial(LargePicture::TargetOf(region));
        picture->Regions().back()->SetLabelScale(0.02f * pitch);
    }
    return picture;
}

std::shared_ptr<IImageAsset> BuildCells(const LargePicture& plan) {
    const auto picture = std::make_shared<PixelImageAsset>(plan.columns, plan.rows);
    picture->SetPalette(Rainbow("Unlit/VertexColor"));
    for (int cell = 0; cell < plan.RegionCount(); ++cell) {
        // Gives each color a gray of its own, from 249 for color 1 down to 177 for color 13, well
        // within a byte.
        const auto gray = std::uint8_t(255 - 6 * LargePicture::TargetOf(cell));
        picture->AddRegion(cell, LargePicture::TargetOf(cell), {gray, gray, gray});
    }
    return picture;
}

} // namespace

LargePicture LargePicture::Cells(int count) {
    const int side = RoundToInt(std::sqrt(float(count)));
    return {Content::PageType::Pixel, side, side};
}

std::shared_ptr<IImageAsset> LargePicture::Build() const {
    // Authoring is on just while the asset is built, and then goes back to whatever it was before.
    const bool wasAuthoring = std::exchange(Application::Current().isAuthoring, true);
    auto picture = type == Content::PageType::Pixel ? BuildCells(*this) : BuildDrawn(*this);
    Application::Current().isAuthoring = wasAuthoring;
    return picture;
}

} // namespace Benchmarks
