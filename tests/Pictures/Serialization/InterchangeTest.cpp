/*
 * Checks the picture documents exchanged with other programs, both as BSON bytes and after
 * conversion to picture data and back. The Raw helpers assemble BSON without the library's own
 * writer, so an error shared by writer and reader cannot hide. The fixture holds one numbered
 * document with two regions, the first with a hole, and the tests alter it before converting.
 * Expected areas, texture coordinates and defaults follow from those few squares.
 */
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Storage/Bson.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace ColoringBook::Serialization {
namespace {

using namespace IDF;
using namespace Platform;
using namespace testing;

/// BSON by hand, to stand for the files of other programs.
namespace Raw {

// Copies the value's bytes as they lie in memory. BSON numbers are little-endian, so this matches
// the format on a little-endian machine. The type of the argument fixes the width written, which
// is why callers cast or declare it exactly.
template <class T>
std::string Scalar(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}
std::string Element(char type, const std::string& key, const std::string& content) {
    return type + key + '\0' + content;
}
// The length counts itself (4 bytes) and the closing zero (1 byte), hence the 5: an empty document
// is 5 bytes long.
std::string Document(const std::string& elements) {
    return Scalar(int(elements.size()) + 5) + elements + '\0';
}
std::string Double(const std::string& key, double value) {
    return Element(0x01, key, Scalar(value));
}
// Unlike a key, a text has a length before it, and that length includes the closing zero: "ab" is
// stored with length 3.
std::string Text(const std::string& key, const std::string& text) {
    return Element(0x02, key, Scalar(int(text.size()) + 1) + text + '\0');
}
std::string Object(const std::string& key, const std::string& elements) {
    return Element(0x03, key, Document(elements));
}
// BSON arrays are documents whose keys are the indices as text, so callers must name the elements
// "0", "1" and so on themselves.
std::string Array(const std::string& key, const std::string& elements) {
    return Element(0x04, key, Document(elements));
}
// The zero after the length is the generic subtype; the length covers only the bytes after it.
std::string Binary(const std::string& key, const std::string& bytes) {
    return Element(0x05, key, Scalar(int(bytes.size())) + '\0' + bytes);
}
std::string Null(const std::string& key) {
    return Element(0x0A, key, "");
}
std::string Int32(const std::string& key, std::int32_t value) {
    return Element(0x10, key, Scalar(value));
}
std::string Int64(const std::string& key, std::int64_t value) {
    return Element(0x12, key, Scalar(value));
}

} // namespace Raw

// Goes counterclockwise from the lower left corner; adding the bare number side moves both
// coordinates at once.
std::vector<Vec2> SquareOutline(Vec2 corner, float side) {
    return {corner, corner + Vec2(side, 0), corner + side, corner + Vec2(0, side)};
}

// Half the length of the cross product of two edges is a triangle's area. It has no sign, so the
// winding does not matter, but triangles that overlap are counted twice. That exposes a hole that
// was filled in or a part meshed twice.
float MeshArea(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

struct InterchangeTest : Test {
    InterchangeTest() {
        Application::Current().isAuthoring = true;
        // Areas 16, 4 and 1. The second square lies inside the first and shares region 0 with it,
        // making a hole; the third stands apart as region 1.
        numbered.geometry.paths = {SquareOutline({0, 0}, 4), SquareOutline({1, 1}, 2), SquareOutline({5, 0}, 1)};
        numbered.geometry.regions = {{{0, 1}}, {{2}}};
        numbered.palette = {{0, 0, "#ffffff", "Unlit/SolidColor", "Materials/UISolidColor"},
                            {1, 3, "#12ab34", "s", "p"}};
        numbered.regionNumbersData = {{1, {0.5f, 0.1f}, 0.03f}, {0, {5.5f, 0.5f}, 0.07f}};
    }

    Testing::TestEngine engine;
    IDFImageWithNumbers numbered;
};

TEST_F(InterchangeTest, FileKeepsEveryFieldEvenWhenSavedAsItsBase) {
    // The document is passed as its base type, yet the fields of the numbered type must reach the
    // file too. The values are chosen to trip careless writers: zero bytes inside binary data, and
    // quotes, a tab, a line break and non-ASCII letters in the metadata.
    numbered.version = 3;
    numbered.geometry.contour = RegionGeometry{{0}};
    numbered.geometry.scale = 0.1f;
    numbered.palette[1].textureID = 5;
    numbered.rawTextureImage = Bytes{0, 255, 0, 10};
    numbered.UpdateMetadata("{ \"name\" :\t\"сова\" }\n");
    EXPECT_EQ(FromBson<IDFImageWithNumbers>(ToBson<IDFImage>(numbered)), numbered);
}

TEST_F(InterchangeTest, WritesTheTypesThatExistingFilesHave) {
    using namespace Raw;
    IDFImageWithMatch idf;
    idf.geometry.paths = {{{1, 2}}};
    idf.regionMatchData = {{4}};
    idf.rawTextureImage = ToBytes("ab");
    // Comparing whole byte strings pins the key order and the number types: coordinates and scale
    // are doubles, version and material are 32-bit integers. An absent contour or metadata is
    // written as null instead of being left out.
    const std::string paths = Array("paths", Array("0", Object("0", Double("x", 1) + Double("y", 2))));
    const std::string geometry =
        Object("geometry", Null("contour") + Array("regions", "") + paths + Double("scale", 1));
    EXPECT_EQ(ToBson(idf),
              ToBytes(Document(Int32("version", 0) + geometry + Null("metadataJson") + Array("palette", "") +
                               Array("regionMatchData", Object("0", Int32("material", 4))) +
                               Binary("rawTextureImage", "ab"))));
}

TEST_F(InterchangeTest, ReadsAnotherWritersKeyOrderNumberTypesNullsAndExtras) {
    using namespace Raw;
    // Integers stand where fractions are expected and the other way round, and y comes before x.
    // The NaN must be read as 0, which gives the label position (3, 0).
    const std::string number = Int32("labelScale", 2) + Double("material", 7) +
                               Object("labelPosition", Double("y", std::nan("")) + Int64("x", 3));
    // "magnitude" is not a field of a point and must be skipped, as must "$type" below.
    const std::string point = Int32("y", 2) + Double("magnitude", 2.2) + Int64("x", -1);
    const std::string geometry = Array("paths", Array("0", Object("0", point))) + Null("contour") +
                                 Array("regions", Object("0", Array("paths", Double("0", 0))));
    const std::string file = Document(Array("regionNumbersData", Object("0", number)) + Null("palette") +
                                      Text("$type", "Picture") + Object("geometry", geometry) + Int64("version", 2));

    IDFImageWithNumbers expected;
    expected.version = 2;
    // The file gives no scale, so the default of 1 applies; its null palette is read as an empty
    // one.
    expected.geometry = {.regions = {{{0}}}, .paths = {{{-1, 2}}}, .scale = 1};
    expected.regionNumbersData = {{7, {3, 0}, 2}};
    EXPECT_EQ(FromBson<IDFImageWithNumbers>(AsBytes(file)), expected);
}

TEST_F(InterchangeTest, RegionsAndContourAreMeshedFromTheirOutlinesAtTheDocumentsScale) {
    // The scale affects the texture coordinates and not the vertices: areas stay 16 - 4 = 12 for
    // region 0 and 12 + 1 = 13 for the contour, while the corner (6, 1) gets uv (6 / 2, 1 / 2) =
    // (3, 0.5).
    numbered.geometry.scale = 2;
    const auto asset = IDFUtility::IDF2ImageData(numbered);
    ASSERT_THAT(asset->Regions(), SizeIs(2));
    EXPECT_FLOAT_EQ(MeshArea(asset->Regions()[0]->RegionMesh()), 12);
    EXPECT_FLOAT_EQ(MeshArea(asset->Contour()), 13);
    EXPECT_THAT(asset->Regions()[1]->RegionMesh().uv, Contains(Vec2(3, 0.5f)));
    EXPECT_EQ(IDFUtility::ImageData2IDF(*asset), IDFUtility::IDFNumbers2IDF(numbered));
}

TEST_F(InterchangeTest, NumberedAndMatchedDocumentsKeepTheirPalettesThroughPictureData) {
    EXPECT_EQ(IDFUtility::ImageDataNumbered2IDF(*IDFUtility::IDF2ImageDataNumbered(numbered)), numbered);

    IDFImageWithMatch matched;
    matched.geometry = numbered.geometry;
    matched.palette = numbered.palette;
    matched.regionMatchData = {{1}, {0}};
    EXPECT_EQ(IDFUtility::ImageDataMatched2IDF(*IDFUtility::IDF2ImageDataMatched(matched)), matched);

    // Nine entries for two regions: the surplus must not create regions.
    matched.regionMatchData.resize(9);
    EXPECT_THAT(IDFUtility::IDF2ImageDataMatched(matched)->Regions(), SizeIs(2));
}

TEST_F(InterchangeTest, NumbersMayBeTooFewOrTooManyButColorsMustBeColors) {
    // The seven added entries belong to no region and are ignored.
    numbered.regionNumbersData.resize(9);
    numbered.palette[1].textureID = 5;
    const auto asset = IDFUtility::IDF2ImageDataNumbered(numbered);
    EXPECT_THAT(asset->Regions(), SizeIs(2));
    // The document's textureID of 5 is not taken over into the material, which reports -1.
    EXPECT_EQ(asset->Palette()->GetMaterial(1)->TextureID(), -1);

    // Now region 1 has no entry and falls back to the default label scale of 0.05.
    numbered.regionNumbersData.resize(1);
    EXPECT_EQ(IDFUtility::IDF2ImageDataNumbered(numbered)->Regions()[1]->LabelScale(), 0.05f);

    // A colour name is not accepted in place of the "#rrggbb" form, and the conversion throws
    // instead of choosing a substitute.
    numbered.palette[0].mainColor = "white";
    EXPECT_THROW(IDFUtility::IDF2ImageDataNumbered(numbered), std::invalid_argument);
}

TEST_F(InterchangeTest, NumberedFormOfADocumentHasOnlyItsOutlinesAndRegions) {
    IDFImageWithNumbers expected;
    // Copied before the scale becomes 2, so the expected document keeps the default scale.
    // Palette, numbers and metadata stay empty in it, because the conversion drops them.
    expected.geometry = numbered.geometry;
    numbered.geometry.scale = 2;
    numbered.UpdateMetadata("{}");
    EXPECT_EQ(IDFUtility::IDF2IDFNumbers(numbered), expected);
}

TEST_F(InterchangeTest, BoundsIncludeTheOrigin) {
    // The points span (2, 3) to (4, 5), but the box starts at (0, 0), since the origin always
    // counts as a point.
    EXPECT_EQ(IDFExtension::GetBounds({.paths = {{{2, 3}, {4, 5}}}}), Bounds::FromMinMax({0, 0, 0}, {4, 5, 0}));
}

} // namespace
} // namespace ColoringBook::Serialization
