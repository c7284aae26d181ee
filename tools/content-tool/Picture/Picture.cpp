/*
 * Makes a playable picture from a source file, whose ending selects a loader from a table.
 * Drawings are first cut into regions and turned into documents, while saved documents are read
 * from BSON; from there both take the same way through Plain, Numbered or Matched, which check the
 * document, convert it and finish in Drawn. Pixel art has a path of its own, with one region per
 * opaque pixel. Unusable input ends in an exception, and Load validates the result once more at
 * the end.
 */
#include "Picture/Picture.h"

#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Picture/Documents.h"
#include "Picture/Painter.h"
#include "Pictures/Palette/ColorDifference.h"
#include "Pictures/Palette/ImagePalette.h"
#include "Pictures/Palette/PaletteMaterial.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ContentTool {

using namespace Platform;
using namespace ColoringBook::Serialization;
using ColoringBook::Palette::ColorDifference;
using ColoringBook::Palette::ImagePalette;
using ColoringBook::Palette::PaletteMaterial;
using Path = std::filesystem::path;

namespace {

constexpr int EXAMPLE_SIZE = 768;

// Adds up half the length of the cross product of two edges of each triangle, so the direction in
// which a triangle runs does not matter. The corners (0, 0), (2, 0) and (0, 1) give 2 / 2 = 1.
float AreaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.triangles[i + n]]; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

/// Refuses a palette in which a region's color could not be chosen.
template <class Target>
void CheckTargets(const IDF::IDFImageGeometry& geometry, const std::vector<IDF::SerializedMaterial>& palette,
                  const std::vector<Target>& targets) {
    const int colors = static_cast<int>(palette.size());
    // The range test on the targets below means "is in the palette" only if each id equals its
    // position. Ids of 0, 1 and 3 are refused at entry 2.
    for (int position = 0; position < colors; ++position) {
        if (palette[position].id != position)
            throw DataError(fmt::format("palette ids must count up from 0 without gaps, but entry {} has id {}",
                                        position, palette[position].id));
    }
    for (std::size_t region = 0; region < std::min(targets.size(), geometry.regions.size()); ++region) {
        if (const int id = targets[region].material; id < 0 || id >= colors)
            throw DataError(fmt::format("region {} wants color {}, which the palette lacks", region, id));
    }
    // The material itself serves as the condition, so 0 counts as no color. An empty list of
    // targets is refused here as well.
    if (std::ranges::none_of(targets, &Target::material))
        throw DataError("no region has a color");
}

// The last step for every picture made from a document. The caller must have checked the palette
// and targets, if there are any, since only the shapes are looked at here.
Picture Drawn(PictureKind kind, const IDF::IDFImage& document, std::shared_ptr<IImageAsset> data) {
    constexpr float SMALLEST_AREA = 1e-6f;
    const auto regions = data->GetRegions();
    if (regions.empty())
        throw DataError("the picture has no regions");
    for (const auto& region : regions) {
        // Written as "not greater", so that an area that is not a number is refused too.
        if (!(AreaOf(region->RegionMesh()) > SMALLEST_AREA))
            throw DataError(fmt::format("region {} has no area, and cannot be tapped", region->ID()));
    }
    // The preview may be asked for after the document is gone, so it keeps its own copy of the
    // geometry.
    return {kind, std::move(data), [geometry = document.geometry](int size) { return PaintOutlines(geometry, size); }};
}

Picture Plain(const IDF::IDFImage& document) {
    return Drawn(PictureKind::Plain, document, IDFUtility::IDF2ImageData(document));
}

Picture Numbered(const IDF::IDFImageWithNumbers& document) {
    // This runs before the conversion, so the converter is not given a target outside the palette.
    CheckTargets(document.geometry, document.palette, document.regionNumbersData);
    return Drawn(PictureKind::Numbered, document, IDFUtility::IDF2ImageDataNumbered(document));
}

/// Refuses a target that the player could not tell from an uncolored region, since a matched picture has no
/// highlight to show what is left.
void CheckTargetsAreSeen(const ImageDataMatched& data) {
    constexpr double LEAST_DIFFERENCE = 5;
    for (const auto& region : data.Regions()) {
        // Material 0 is no color to be reached, so its likeness to white is no fault.
        const int target = region->TargetMaterialID();
        if (target == 0)
            continue;
        const Color color = data.Palette()->GetColor(target);
        if (const double difference = ColorDifference(color, Color::White()); difference < LEAST_DIFFERENCE)
            throw DataError(fmt::format(
                "region {} wants color {} ({}), which is too close to the white of an uncolored region to be seen: "
                "its CIEDE2000 difference is {:.1f}, and must be at least {}",
                region->ID(), target, Utility::Extensions::Color32Utils::ToHexString(color), difference,
                LEAST_DIFFERENCE));
    }
}

Picture Matched(const IDF::IDFImageWithMatch& document, const Path& file) {
    CheckTargets(document.geometry, document.palette, document.regionMatchData);
    // Kept under its own type, because the example is set through it further on. The picture
    // shares this object, and so gets the example although it was made earlier.
    const auto data = IDFUtility::IDF2ImageDataMatched(document);
    CheckTargetsAreSeen(*data);
    Picture picture = Drawn(PictureKind::Matched, document, data);

    // PaintOutlines pairs colors with regions by index, so each region adds one color here, even
    // where its target is 0.
    std::vector<Color32> colors;
    for (const auto& region : data->Regions())
        colors.emplace_back(data->Palette()->GetColor(region->TargetMaterialID()));
    auto example =
        std::make_shared<Sprite>(std::make_shared<GpuTexture>(PaintOutlines(document.geometry, EXAMPLE_SIZE, colors)));
    // "owl.matched.svg" gives "owl_example".
    example->SetName(AssetName(file) + "_example");
    data->SetExample(std::move(example));
    return picture;
}

/// A gray that hints at the color, and is light enough to carry a black number.
Color32 Uncolored(Color color) {
    // Black gives 0.52, white 0.97 and a middle gray of 0.5 gives 0.6325. The square keeps the
    // darker colors close together and spreads the lighter ones.
    const float gray = 0.52f + 0.45f * color.Grayscale() * color.Grayscale();
    return Color(gray, gray, gray);
}

Picture Pixels(const Path& file) {
    std::optional<Bitmap> source = DecodeImage(Files::ReadBytes(file));
    if (!source)
        throw DataError("not a readable image");

    const auto data = std::make_shared<PixelImageAsset>(source->width, source->height);
    const auto palette = std::make_shared<ImagePalette>();
    // The list is captured by reference, so entries go straight into the palette. The id is the
    // size before the addition, which keeps ids equal to positions.
    const auto addEntry = [&entries = palette->PaletteMaterials()](const char* shader, Color32 color) {
        const int id = static_cast<int>(entries.size());
        entries.push_back(std::make_shared<PaletteMaterial>(id, shader, "Materials/UISolidColor", color, 0));
        return id;
    };
    // This must be the first entry. It takes id 0, so that 0 can mean "not numbered yet" in the
    // map below.
    addEntry("Unlit/VertexColor", Color::White());

    std::unordered_map<std::uint32_t, int> numbers;
    Bitmap grays(source->width, source->height);
    // Colors are numbered in reading order, so from the top.
    for (int y = source->height - 1; y >= 0; --y) {
        for (int x = 0; x < source->width; ++x) {
            const Color32 color = source->At(x, y);
            // Even a slightly transparent pixel makes no region, and its color gets no number.
            if (color.a != 255)
                continue;
            // A color that is new to the map starts at 0 and receives the next id through the
            // reference. Red, blue, red gives 1, 2, 1, with two entries added.
            int& number = numbers[Utility::Extensions::Color32Utils::ToUnsignedInt(color)];
            if (number == 0)
                number = addEntry("Unlit/SolidColor", color);
            grays.At(x, y) = Uncolored(color);
            data->AddRegion(data->PositionFromCoordinates(x, y), number, grays.At(x, y));
        }
    }
    if (numbers.empty())
        throw DataError("the picture has no opaque pixel");
    data->SetPalette(palette);
    // The grays are moved into the preview, which is their last use here.
    return {PictureKind::Pixel, data, [grays = std::move(grays)](int size) { return PaintCells(grays, size); }};
}

CutPicture Cut(const Path& file) {
    return CutRegions(Drawing::FromSvg(Files::ReadText(file)));
}

template <class Document>
Document Open(const Path& file) {
    return FromBson<Document>(Files::ReadBytes(file));
}

// Ties the end of a file name to its loader. A plain function pointer is enough, as the lambdas in
// the table capture nothing, and it lets the table be a constant.
struct SourceFormat {
    std::string_view ending;
    Picture (*load)(const Path& file);
};

// The first match wins, so the longer endings must stand before ".svg". Otherwise
// "owl.numbered.svg" would load as a plain picture.
constexpr std::array FORMATS{
    SourceFormat{".numbered.svg", [](const Path& file) { return Numbered(NumberedDocument(Cut(file))); }},
    SourceFormat{".matched.svg", [](const Path& file) { return Matched(MatchedDocument(Cut(file)), file); }},
    SourceFormat{".svg", [](const Path& file) { return Plain(PlainDocument(Cut(file))); }},
    SourceFormat{".nidf", [](const Path& file) { return Numbered(Open<IDF::IDFImageWithNumbers>(file)); }},
    SourceFormat{".midf", [](const Path& file) { return Matched(Open<IDF::IDFImageWithMatch>(file), file); }},
    SourceFormat{".cidf", [](const Path& file) { return Plain(Open<IDF::IDFImage>(file)); }},
    SourceFormat{".pixels.png", Pixels},
};

const SourceFormat* FormatOf(const Path& file) {
    // The comparison is exact, so "owl.SVG" matches no format. The pointer returned leads into the
    // constant table and stays valid.
    const auto found = std::ranges::find_if(
        FORMATS, [&](const SourceFormat& format) { return file.native().ends_with(format.ending); });
    return found == FORMATS.end() ? nullptr : &*found;
}

} // namespace

bool Picture::IsSource(const Path& file) {
    return FormatOf(file) != nullptr;
}

Picture Picture::Load(const Path& file) {
    const SourceFormat* format = FormatOf(file);
    if (!format)
        throw DataError("not a kind of file that a picture can be made from");
    // Set before the loader runs, so that the whole load happens in this mode. It is not reset
    // afterwards.
    Application::Current().isAuthoring = true;
    Picture picture = format->load(file);
    // Comes last, when a matched picture already has its example.
    picture.data->Validate();
    return picture;
}

std::string AssetName(const Path& file) {
    // "owl.numbered.svg" gives "owl". A name without a dot is kept whole, and one that starts with
    // a dot gives an empty string.
    const std::string name = file.filename();
    return name.substr(0, name.find('.'));
}

} // namespace ContentTool
