/*
 * Turns a cut drawing into the documents that the rest of the tool loads. Ink and regions become
 * one list of paths, in which a region names its outlines by index. The numbered and the matched
 * document add a palette made from the regions' own colors, and one record per region in the order
 * of the geometry's regions, since the two lists are paired by position.
 */
#include "Picture/Documents.h"

#include "Foundation/Geometry/PlanimetryPolygon.h"
#include "Foundation/Geometry/Polygon.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"

#include <algorithm>
#include <cmath>

namespace ContentTool {

using namespace Platform;

namespace {

// Collects the distinct colors of a picture, sorts them by hue and numbers them from 1. Regions in
// red, blue, green and red again give red 1, green 2 and blue 3. Colors of equal hue keep the
// order in which the picture first uses them.
class DrawingPalette {
public:
    explicit DrawingPalette(const CutPicture& picture) {
        for (const CutRegion& region : picture.regions) {
            if (std::ranges::count(colors, region.color) == 0)
                colors.push_back(region.color);
        }
        std::ranges::stable_sort(colors, {}, [](std::uint32_t rgb) { return Color(Color32::Rgb(rgb)).ToHsv().hue; });
    }

    // The region must belong to the picture that the palette was made from; a color that is not in
    // the list would give a number past the last entry.
    int NumberOf(const CutRegion& region) const {
        return 1 + static_cast<int>(std::ranges::find(colors, region.color) - colors.begin());
    }

    std::vector<IDF::SerializedMaterial> Entries() const {
        std::vector<IDF::SerializedMaterial> entries;
        const auto add = [&](std::uint32_t rgb) {
            entries.push_back({.id = static_cast<int>(entries.size()),
                               .mainColor = Utility::Extensions::Color32Utils::ToHexString(Color32::Rgb(rgb)),
                               .shaderName = "Unlit/SolidColor",
                               .previewMaterial = "Materials/UISolidColor"});
        };
        // White takes id 0, which is why NumberOf starts at 1. A region that is itself white still
        // gets an entry of its own further on.
        add(0xffffff);
        std::ranges::for_each(colors, add);
        return entries;
    }

private:
    std::vector<std::uint32_t> colors;
};

IDF::IDFImageGeometry GeometryOf(const CutPicture& picture) {
    // The ink outlines come first, so the size of the list at any moment is the index of the next
    // outline. With 3 ink outlines, a first region of 2 outlines gets the paths 3 and 4.
    IDF::IDFImageGeometry geometry{.paths = picture.inkOutlines, .scale = CutPicture::WORLD_SIZE};
    for (const CutRegion& region : picture.regions) {
        IDF::RegionGeometry& added = geometry.regions.emplace_back();
        for (const Outline& outline : region.outlines) {
            added.paths.push_back(static_cast<int>(geometry.paths.size()));
            geometry.paths.push_back(outline);
        }
    }
    return geometry;
}

/// Puts the number where the region is widest, at the size that the numbered editor would give it.
IDF::RegionNumberedProperties PlaceLabel(const CutRegion& region, int number) {
    using Geometry::PlanimetryPolygon;
    constexpr float LARGEST_LABEL = 0.05f;

    std::vector<Vec2> points;
    std::vector<int> ringSizes;
    // The polygon takes all rings as one run of points, and the sizes tell where each ring ends.
    for (const Outline& outline : region.outlines) {
        points.insert(points.end(), outline.begin(), outline.end());
        ringSizes.push_back(static_cast<int>(outline.size()));
    }
    const Geometry::Polygon polygon(std::move(points), ringSizes);

    // A fine search of a large region is slow and gains nothing, so it is refined only as far as its room asks.
    Vec2 pole;
    float room = 0;
    // The search stops once the room exceeds 0.75, 0.21 or 0.06 in turn. A room of 0.3 fails the
    // first test and passes the second, so the finest search is skipped. If none passes, the
    // result of the finest stands.
    for (const float precision : {0.25f, 0.07f, 0.02f}) {
        pole = PlanimetryPolygon::GetPointOfInaccessibility(polygon, precision);
        room = PlanimetryPolygon::Cell::PointToPolygonDist(pole.x, pole.y, polygon);
        if (room > 3 * precision)
            break;
    }
    // More digits need more width, so they get a smaller size for the same room. Number 12 in a
    // room of 0.3 gets 0.3 * 0.055 = 0.0165, and a single digit reaches the cap at a room of about
    // 0.71.
    const float sizePerRoom = number < 10 ? 0.07f : number < 100 ? 0.055f : 0.045f;
    return {number, pole, std::min(LARGEST_LABEL, room * sizePerRoom)};
}

} // namespace

IDF::IDFImage PlainDocument(const CutPicture& picture) {
    IDF::IDFImage document;
    document.geometry = GeometryOf(picture);
    return document;
}

IDF::IDFImageWithNumbers NumberedDocument(const CutPicture& picture) {
    const DrawingPalette palette(picture);
    IDF::IDFImageWithNumbers document;
    document.geometry = GeometryOf(picture);
    document.palette = palette.Entries();
    for (const CutRegion& region : picture.regions)
        document.regionNumbersData.push_back(PlaceLabel(region, palette.NumberOf(region)));
    return document;
}

IDF::IDFImageWithMatch MatchedDocument(const CutPicture& picture) {
    const DrawingPalette palette(picture);
    IDF::IDFImageWithMatch document;
    document.geometry = GeometryOf(picture);
    document.palette = palette.Entries();
    for (const CutRegion& region : picture.regions)
        document.regionMatchData.push_back({palette.NumberOf(region)});
    return document;
}

} // namespace ContentTool
