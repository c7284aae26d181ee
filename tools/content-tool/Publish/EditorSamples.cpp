/*
 * Turns the recipe, a JSON object in the source folder, into a folder of sample documents. Its
 * entries "numbered", "plain" and "matched" each name an SVG drawing, which is cut into regions
 * and written as a document of that kind, while "project" is written out as a file of its own. The
 * numbered document is also painted into a JPEG that is stored beside it.
 */
#include "Publish/EditorSamples.h"

#include "Blame.h"
#include "Drawing/RegionCutter.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Picture/Documents.h"
#include "Picture/Painter.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"

#include <cmath>

namespace ContentTool {

using namespace Platform;

namespace {

/// The finished picture, at the hundred pixels a unit that the numbered editor expects.
Bytes ReferencePicture(const IDF::IDFImageWithNumbers& document) {
    constexpr int QUALITY = 95;
    std::vector<Color32> colors;
    // One color for each region, in the order of the region data. A number whose material is not
    // in the palette makes at() throw.
    for (const IDF::RegionNumberedProperties& number : document.regionNumbersData)
        colors.push_back(
            Utility::Extensions::Color32Utils::FromHexString(document.palette.at(number.material).mainColor));
    // A drawing 5.12 units wide gives 512 pixels. Rounding keeps a width that falls just short of
    // that from losing a pixel.
    const int size = int(std::lround(IDF::IDFExtension::GetBounds(document.geometry).Size().x * 100));
    return EncodeJpeg(PaintOutlines(document.geometry, size, colors), QUALITY);
}

} // namespace

void WriteEditorSamples(const Workspace& workspace) {
    using Path = std::filesystem::path;
    const Path recipe = workspace.source / "editor-samples.json";
    // Without a recipe there are no samples to make, which is not an error.
    if (!Files::Exists(recipe))
        return;

    Blame(recipe, [&] {
        const auto samples = FromValue<std::map<std::string, Value>>(workspace.ReadDocument(recipe));
        const auto cut = [&](const char* kind) {
            const Path drawing = workspace.source / FromValue<std::string>(samples.at(kind));
            return CutRegions(Drawing::FromSvg(Files::ReadText(drawing)));
        };
        const Path out = "editor-samples";
        const IDF::IDFImageWithNumbers numbered = NumberedDocument(cut("numbered"));
        workspace.Write(out / "Content/page-mesh.nidf", ToBson(numbered));
        workspace.Write(out / "Content/page_texture.jpg", ReferencePicture(numbered));
        workspace.Write(out / "Content/plain.cidf", ToBson(PlainDocument(cut("plain"))));
        workspace.Write(out / "Resources/Content/matched.midf", ToBson(MatchedDocument(cut("matched"))));
        workspace.WriteDocument(out / "Settings/Projects/coloring-book.json", samples.at("project"));
    });
}

} // namespace ContentTool
