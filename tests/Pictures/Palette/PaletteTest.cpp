/*
 * Checks palette entries, the groups that hold them, the two palette formats and the prototype
 * list, mostly by building small ones and sending them through JSON. Entry makes a red material
 * with a given id and first registers the shader and shared materials it refers to. IDs reduces a
 * palette to its ids in order, so that order can be compared before and after storing. Tests that
 * need textures or previews set up a TestEngine first.
 */
#include "Pictures/Palette/ImagePalette.h"
#include "Pictures/Palette/LegacyPalette.h"
#include "Pictures/Palette/PaletteMaterialPrototypeList.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Storage/Json.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace ColoringBook::Palette {
namespace {

using namespace Platform;
using namespace testing;

// The looks belong to the layers above; a palette only names them.
std::shared_ptr<PaletteMaterial> Entry(int id, std::string preview = "") {
    Shader::Register({"Test/Textured", &ShaderProgram::Textured(), Shader::Colors::Vertex});
    Material::Share("Materials/UISolidColor", "UI/Default");
    Material::Share("Materials/Test", "UI/Default");
    return std::make_shared<PaletteMaterial>(id, "Test/Textured", std::move(preview), Color32(255, 0, 0), 1);
}

std::vector<int> IDs(const IImagePalette& palette) {
    std::vector<int> ids;
    for (const auto& entry : palette.PaletteMaterials())
        ids.push_back(entry->ID());
    return ids;
}

TEST(PaletteMaterial, ColorIsStoredAsTextRoundedToBytes) {
    // The JSON names neither group nor texture, so the text below shows their defaults, 0 and -1.
    auto entry = FromJson<PaletteMaterial>(R"({"id":3,"mainColor":"#FF0000","shaderName":"s","previewMaterial":"p"})");
    EXPECT_EQ(entry.Color(), Color(1, 0, 0, 1));
    entry.SetColor({0.5f, 0.5f, 0.5f});
    // 0.5 of 255 is 127.5, which is rounded up to 128, or 80 in hexadecimal.
    EXPECT_EQ(ToJson(entry),
              R"({"id":3,"groupID":0,"mainColor":"#808080","shaderName":"s","previewMaterial":"p","textureID":-1})");
    EXPECT_ANY_THROW(FromJson<PaletteMaterial>(R"({"mainColor":"#12"})"));
}

TEST(PaletteMaterial, LateTextureReachesTheBuiltMaterialButANewColorBuildsAnother) {
    Testing::TestEngine engine;
    // The built material asks for this texture by name when the entry has none of its own.
    engine.WriteFile("resources/Shaders/stars6.png", AsText(EncodePng(Bitmap(1, 1))));
    const auto entry = Entry(1);
    const auto material = entry->Material();
    EXPECT_EQ(material->Name(), "Test/Textured");
    EXPECT_EQ(material->MainTexture()->Name(), "stars6");

    const auto texture = std::make_shared<GpuTexture>(2, 2);
    entry->SetMainTexture(texture);
    // A texture is put into the material that already exists, so whoever holds it sees the change.
    EXPECT_EQ(entry->Material(), material);
    EXPECT_EQ(material->MainTexture(), texture);

    entry->SetColor(Color::Black());
    // The holder of the old material keeps red; the entry builds a new one for black and carries
    // the texture over.
    EXPECT_EQ(material->Color(), Color(1, 0, 0));
    EXPECT_EQ(entry->Material()->Color(), Color::Black());
    EXPECT_EQ(entry->Material()->MainTexture(), texture);
}

TEST(PaletteMaterial, UnknownPreviewFallsBackToWhatTheDefaultEntryHasLoaded) {
    Testing::TestEngine engine;
    // The order matters: the fallback is not loaded on demand, so this is empty until the default
    // entry has loaded its own preview below.
    EXPECT_FALSE(Entry(1, "Materials/Unknown")->PreviewMaterial());
    const auto fallback = PaletteMaterial::DefaultMaterial()->PreviewMaterial();
    ASSERT_TRUE(fallback);
    EXPECT_EQ(Entry(1, "Materials/Unknown")->PreviewMaterial(), fallback);
    EXPECT_NE(Entry(1, "Materials/Test")->PreviewMaterial(), fallback);
}

TEST(PaletteMaterialGroup, DefaultIsTheLowerMiddleEntryAndStaysWhileItExists) {
    PaletteMaterialGroup group(1);
    EXPECT_FALSE(group.DefaultMaterial());
    for (int id : {7, 3, 9, 1})
        group.Materials().Add(id, Entry(id));
    // Positions follow the order of adding, 7, 3, 9, 1, and the lower middle of four is the
    // second.
    EXPECT_EQ(group.DefaultMaterial()->ID(), 3);

    group.Materials().Add(5, Entry(5));
    EXPECT_EQ(group.DefaultMaterial()->ID(), 3);
    // With 5 added the middle of 7, 3, 9, 1, 5 is 9. The new group picks that, while the old one
    // keeps its earlier choice of 3.
    EXPECT_EQ(PaletteMaterialGroup(1, group.Materials()).DefaultMaterial()->ID(), 9);
    group.Materials().Remove(3);
    // Removing 3 forces a new choice: the lower middle of 7, 9, 1, 5 is 9.
    EXPECT_EQ(group.DefaultMaterial()->ID(), 9);
}

TEST(LegacyPalette, GroupsComeInOrderOfAppearanceAndAreWrittenBackTogether) {
    auto palette = FromJson<LegacyPalette>(R"({"name":"n","materials":[{"id":10,"groupID":2,"mainColor":"#0000ff"},
        {"id":11,"groupID":1,"mainColor":"#00ff00"},{"id":12,"groupID":2,"mainColor":"#ff0000"}]})");
    ASSERT_EQ(palette.Groups()->size(), 2u);
    EXPECT_EQ(palette.Groups()->begin()->first, 2);
    // Reading keeps the order of the file, although 10 and 12 share a group and 11 stands between
    // them.
    EXPECT_THAT(IDs(palette), ElementsAre(10, 11, 12));
    EXPECT_EQ(palette.GetColor(11), Color(0, 1, 0));
    EXPECT_FALSE(palette.GetMaterial(0));

    palette.Add(Entry(13));
    EXPECT_TRUE(palette.GetMaterial(13));
    // Writing goes group by group, which moves 12 ahead of 11. Entry 13 can be looked up after Add
    // but is not among what is written.
    EXPECT_THAT(IDs(FromJson<LegacyPalette>(ToJson(palette))), ElementsAre(10, 12, 11));
}

TEST(ImagePalette, LooksUpByPositionAndStoresOnlyWhatWasSynced) {
    ImagePalette palette;
    palette.PaletteMaterials() = {Entry(9), Entry(2), Entry(5)};
    // The argument is a position, so 2 gives the third entry, with ID 5, and not the entry whose
    // ID is 2.
    EXPECT_EQ(palette.GetMaterial(2)->ID(), 5);
    EXPECT_THROW((void)palette.GetMaterial(3), std::out_of_range);
    EXPECT_THROW((void)palette.GetMaterial(-1), std::out_of_range);

    // Entries assigned directly are in use at once but are not stored until Sync has taken them
    // over.
    EXPECT_THAT(IDs(FromJson<ImagePalette>(ToJson(palette))), IsEmpty());
    palette.Sync();
    EXPECT_THAT(IDs(FromJson<ImagePalette>(ToJson(palette))), ElementsAre(9, 2, 5));
}

TEST(PaletteMaterialPrototypeList, FirstOfARepeatedIDWins) {
    const PaletteMaterialPrototypeList list{{Entry(-1), Entry(-2), Entry(-1)}};
    const auto byID = list.GetDictionary();
    // Entries are compared by pointer, so the first -1 is told apart from the third element, which
    // has the same ID.
    EXPECT_THAT(std::vector(byID.begin(), byID.end()),
                ElementsAre(Pair(-1, list.materials[0]), Pair(-2, list.materials[1])));
}

} // namespace
} // namespace ColoringBook::Palette
