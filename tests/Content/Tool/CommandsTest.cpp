/*
 * Builds bundles and whole sites from small documents in a temporary folder and checks what comes
 * out, or which message refuses the input. Most tests write sources under art, run BuildBundle or
 * BuildContent, then read the results back through the platform's own loaders or as text. Bad
 * input is made by spoiling one thing in a valid document, so that the message can be tied to that
 * cause. The last test stands apart and checks the sound recorded from a score.
 */
#include "Publish/Commands.h"

#include "Picture/Documents.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Pictures/Serialization/ImageData.h"
#include "Pictures/Serialization/PixelImageAsset.h"
#include "Platform/Assets/AudioClip.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Sound/Score.h"
#include "SourceFolder.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace ContentTool {
namespace {

using namespace testing;
using namespace Platform;
using namespace ColoringBook::Serialization;

/// A blue disc above a red one.
constexpr const char* DISCS = "<svg viewBox='0 0 100 100' stroke='#000' stroke-width='1'>"
                              "<circle cx='50' cy='25' r='20' fill='#00f'/><circle cx='50' cy='75' r='20' fill='#f00'/>"
                              "</svg>";

class Commands : public Test, protected Testing::TestEngine {
protected:
    std::filesystem::path WriteBytes(const char* name, const Bytes& bytes) { return WriteFile(name, AsText(bytes)); }
    std::string Output(const char* file) { return Files::ReadText(workspace.out / file); }

    // Cut once for each test and turned into whichever document it needs. Region 0 is the upper,
    // blue disc and region 1 the lower, red one.
    const CutPicture discs = CutRegions(Drawing::FromSvg(DISCS));
    // Both lie under the engine's folder, so WriteFile("art/...") puts a file where BuildContent
    // looks for it.
    Workspace workspace{folder / "art", folder / "out"};
};

TEST_F(Commands, BundleHoldsAnAssetOfTheRightKindForEachFile) {
    constexpr Color32 RED(255, 0, 0), BLUE(0, 0, 255);
    Bitmap pixels(2, 2);
    pixels.pixels = {RED, Color32(0, 255, 0, 100), BLUE, RED}; // From the bottom left.
    // The endings choose the kind of asset and are dropped from its name: plain.v2.cidf is loaded
    // as "plain" and cells.pixels.png as "cells".
    BuildBundle(folder / "bundle",
                {WriteBytes("plain.v2.cidf", ToBson(PlainDocument(discs))),
                 WriteBytes("numbered.nidf", ToBson(NumberedDocument(discs))),
                 WriteBytes("matched.midf", ToBson(MatchedDocument(discs))),
                 WriteBytes("cells.pixels.png", EncodePng(pixels)), WriteBytes("photo.jpg", EncodeJpeg(pixels))});
    const auto bundle = Bundle::FromFile(folder / "bundle");
    ASSERT_TRUE(bundle);

    EXPECT_THAT(bundle->Load<ImageData>("plain")->Regions(), SizeIs(2));

    const auto numbered = bundle->Load<ImageDataNumbered>("numbered");
    const auto& upper = *numbered->Regions().at(0);
    EXPECT_EQ(Color32(numbered->Palette()->GetColor(upper.PredefinedMaterialID())), BLUE);
    // Number 0 is the white of blank regions, so the picture's own colors start at 1.
    EXPECT_EQ(numbered->Palette()->GetColor(0), Color::White());
    // The disc's center is 25 units above the middle of a drawing 100 high and ends up at height
    // 5. So five drawing units make one, the origin is in the middle and y points up.
    EXPECT_LT(glm::distance(upper.LabelPosition(), Vec2(0, 5)), 0.3f);

    const Bitmap& example = bundle->Load<ImageDataMatched>("matched")->Example()->texture->Pixels();
    // Rows count from the bottom, so three quarters of the height is the upper disc.
    EXPECT_EQ(example.At(example.width / 2, example.height * 3 / 4), BLUE);
    EXPECT_EQ(example.At(example.width / 2, example.height / 4), RED);

    const auto cells = bundle->Load<PixelImageAsset>("cells");
    std::map<int, int> numberAt;
    for (const auto& cell : cells->Regions())
        numberAt[cell->Position()] = cell->PredefinedMaterialID();
    // Position 1 is missing because the green pixel there, with an alpha of 100, makes no cell.
    // The two red pixels at 0 and 3 share number 2, and the blue one at 2 has number 1.
    EXPECT_THAT(numberAt, ElementsAre(Pair(0, 2), Pair(2, 1), Pair(3, 2)));
    EXPECT_EQ(Color32(cells->Palette()->GetColor(1)), BLUE);

    // One photo has to answer to both types under the same name.
    EXPECT_TRUE(bundle->Load<GpuTexture>("photo"));
    EXPECT_TRUE(bundle->Load<Sprite>("photo"));
}

TEST_F(Commands, UnplayablePictureIsRefusedByName) {
    // Starts from a fresh valid document on each call, so no case inherits the damage of another.
    const auto spoiled = [&](const char* name, auto spoil) {
        IDF::IDFImageWithNumbers document = NumberedDocument(discs);
        spoil(document);
        return WriteBytes(name, ToBson(document));
    };
    // The palette has the ids 0 to 2. Renaming its last id to 3 leaves a gap, while a region that
    // asks for 3 finds no color. A path of two points encloses no area that could be tapped.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {spoiled("gap.nidf", [](auto& document) { document.palette[2].id = 3; }), "without gaps"},
        {spoiled("target.nidf", [](auto& document) { document.regionNumbersData[1].material = 3; }), "palette lacks"},
        {spoiled("flat.nidf", [](auto& document) { document.geometry.paths.back().resize(2); }), "cannot be tapped"},
        {WriteFile("text.nidf", "Hello"), "BSON"},
        {WriteBytes("clear.pixels.png", EncodePng(Bitmap(2, 2))), "no opaque pixel"},
        {WriteFile("notes.txt", "Hello"), "neither"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_THAT([&] { BuildBundle(folder / "bundle", {file}); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith(file.string()), HasSubstr(reason))));
    }
    // A refusal must not leave a bundle behind, not even a partial one.
    EXPECT_FALSE(Files::Exists(folder / "bundle"));
}

TEST_F(Commands, MatchedPictureWhoseTargetLooksUncoloredIsRefusedByName) {
    // A matched picture has no highlight, so a region that must stay near white looks finished. The second is 4.9
    // from white.
    const std::pair<const char*, bool> colors[] = {{"#ffffff", false}, {"#fffaf0", false}, {"#fcefd4", true}};
    // Written once, because the loop below replaces the picture under the same name.
    WriteFile("art/catalog.json", R"({"daily":[{"id":1,"file":"pale.midf"}]})");
    for (const auto& [color, seen] : colors) {
        SCOPED_TRACE(color);
        IDF::IDFImageWithMatch document = MatchedDocument(discs);
        // Looks the entry up through region 1's own material, so it changes the very color that
        // this region has to reach.
        document.palette.at(document.regionMatchData.at(1).material).mainColor = color;
        const std::filesystem::path file = WriteBytes("art/pale.midf", ToBson(document));
        if (seen) {
            EXPECT_NO_THROW(BuildContent(workspace));
        } else {
            // The message has to lead to the file, the region and the color, since a catalog may
            // name many pictures.
            EXPECT_THAT([&] { BuildContent(workspace); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                              StartsWith(file.string()), HasSubstr("region 1"),
                                                              HasSubstr(color), HasSubstr("too close to the white"))));
        }
    }
}

TEST_F(Commands, CatalogThatWouldClashInTheGameIsRefused) {
    // Ids 1 and 11 clash although each is listed once, so neighboring daily ids are not free by
    // default. An alias is the file name without folder and ending, which makes a.svg and x/a.nidf
    // the same. Withdrawn pages keep their ids, and built-in books share one range of ids with the
    // others.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"daily":[{"id":1,"file":"a.svg"},{"id":1,"file":"b.svg"}]})", "id 1 is used twice"},
        {R"({"daily":[{"id":1,"file":"a.svg"},{"id":11,"file":"b.svg"}]})", "id 11 is used twice"},
        {R"({"daily":[{"id":1,"file":"a.svg"}],"stories":[{"pages":[{"id":2,"file":"x/a.nidf"}]}]})", "alias a is"},
        {R"({"daily":[{"id":1,"file":"a.svg"}],"withdrawnPages":[1]})", "id 1 is used twice"},
        {R"({"daily":[{"file":"a.svg"}]})", "needs an id"},
        {R"({"daily":[{"id":1,"file":"My owl.svg"}]})", "must be named"},
        {R"({"builtInBooks":[{"id":7,"name":"Cats"}]})", "book id 7 is reserved"},
        {R"({"books":[{"id":1,"name":"All"}]})", "is reserved"},
        {R"({"builtInBooks":[{"id":1,"name":"Cats"}],"books":[{"id":1,"name":"Dogs"}]})", "book id 1 is used twice"},
    };
    for (const auto& [catalog, reason] : cases) {
        WriteFile("art/catalog.json", catalog);
        // None of the pictures named above has been written, so the catalog has to be refused
        // before any of them is opened.
        EXPECT_THAT([&] { BuildContent(workspace); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("catalog.json: "), HasSubstr(reason))));
    }

    // An empty catalog passes, which lets the build get as far as the palette. Its ids go from 0
    // to 2 and leave out 1.
    WriteFile("art/catalog.json", "{}");
    WriteFile(
        "art/resources/Palettes/default.json",
        R"({"materials":[{"id":0,"groupID":1,"mainColor":"#ffffff"},{"id":2,"groupID":1,"mainColor":"#000000"}]})");
    EXPECT_THAT([&] { BuildContent(workspace); },
                ThrowsMessage<std::runtime_error>(HasSubstr("default.json: ids must count up")));
}

TEST_F(Commands, SiteIsBuiltForItsAddressAndAChangedPictureGetsNewNames) {
    // The address replaces ${SITE} as it stands, with nothing put in between, so it needs its
    // slash at the end.
    workspace.baseUrl = "https://example.org/book/";
    WriteFile("art/catalog.json", R"({"daily":[{"id":1,"file":"discs.svg"}]})");
    WriteFile("art/discs.svg", DISCS);
    WriteFile("art/resources/settings.json", "{\n\"url\": \"${SITE}a\",\n\"ads\": false\n}\n");
    // Holds just what differs from settings.json. The build takes the url from there and lets this
    // value of ads win.
    WriteFile("art/settings-with-ads.json", R"({"ads": true})");
    BuildContent(workspace);
    // The line breaks and spaces of the source are gone, and the keys keep their order.
    EXPECT_EQ(Output("resources/settings.json"), R"({"url":"https://example.org/book/a","ads":false})");
    EXPECT_EQ(Output("settings-with-ads.json"), R"({"ads":true,"url":"https://example.org/book/a"})");
    const std::string index = Output("site/config/index.json");
    EXPECT_THAT(index, HasSubstr("https://example.org/book/chunks/daily-"));

    // find stops at the first match, so only the blue disc shrinks. The 6 is the length of r='20'.
    WriteFile("art/discs.svg", std::string(DISCS).replace(std::string_view(DISCS).find("r='20'"), 6, "r='15'"));
    BuildContent(workspace);
    // The index names the bundles, so a changed picture has to show in it.
    EXPECT_NE(Output("site/config/index.json"), index);
    // One picture makes two bundles per build, and two builds make four.
    EXPECT_THAT(Files::List(workspace.out / "site/bundles"), SizeIs(4)); // The old two stay.
}

TEST_F(Commands, SecondBuildOfTheShippedContentHasTheSameBytes) {
    // Only the source is redirected. The output still goes to the temporary folder and leaves the
    // shipped content alone.
    workspace.source = SOURCE_FOLDER "/art";
    BuildContent(workspace);
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workspace.out)) {
        if (entry.is_regular_file()) {
            // The same relative path under the share folder leads to the file of the first build.
            const auto first = Application::DefaultShareFolder() / entry.path().lexically_relative(workspace.out);
            EXPECT_TRUE(Files::ReadBytes(entry) == Files::ReadBytes(first)) << first;
            ++compared;
        }
    }
    // A build that wrote next to nothing would otherwise pass.
    EXPECT_GT(compared, 100);
}

TEST(Score, NoteHasItsPitchItsPlaceAndNoClick) {
    // At tempo 120 a beat lasts half a second. The dash is a rest of one beat, and A#3 follows for
    // four, so it sounds from 0.5 to 2.5 seconds.
    const auto score =
        FromJson<Score>(R"({"tempo":120,"peak":0.5,"voices":[{"instrument":"bell","notes":["- A#3:4"]}]})");
    const auto clip = AudioClip::Decode(AsText(score.Record()));
    ASSERT_TRUE(clip);
    const auto samples = clip->Samples();
    const int second = clip->SampleRate();
    EXPECT_EQ(std::ranges::count(samples.first(second / 2), 0), second / 2);
    // Half of the 16-bit maximum 32767, rounded down. Either sign may hold the peak.
    EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 16383, 1);
    // Just after the start and at the very end the wave must be close to zero, as a jump there
    // would be heard as a click.
    EXPECT_LT(std::abs(samples[second / 2 + 2]), 100);
    EXPECT_LT(std::abs(samples.back()), 100);
    int cycles = 0;
    // Counts upward zero crossings over one second well inside the note, which is its frequency.
    // A#3 is about 233.08 Hz.
    for (int i = second; i < 2 * second; ++i)
        cycles += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(cycles, 233, 1);

    // In turn: a letter that is no note, a note without its octave, a length of zero and a sign
    // that is not known.
    for (const char* word : {"H4", "C", "C4:0", "Cx4"})
        EXPECT_THROW((void)(Score{.voices = {{.instrument = "bell", .notes = {word}}}}.Record()), DataError) << word;
}

} // namespace
} // namespace ContentTool
