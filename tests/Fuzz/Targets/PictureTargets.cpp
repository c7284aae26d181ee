/*
 * Fuzz targets for what the game reads about pictures: bundles, the picture records in them,
 * exchange documents, saved states and the user's palette. For each, a seed function produces a
 * sound file by running the real writing code or from a literal, and a run function feeds changed
 * bytes to the reading code. The picture and save targets also play the page through Play, so that
 * damage which gets past loading still meets coloring, undo and saving. Each call builds its own
 * game, engine or log, so no input depends on the one before.
 */
#include "Fuzz/Targets/FuzzTarget.h"

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/BundleFormat.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Zip.h"
#include "Support/Coloring/TestEasel.h"

#include <gtest/gtest.h>

namespace Fuzz {

using namespace Platform;
using namespace ColoringBook::Serialization;
using ColoringBook::Saves::ImageStateManager;
using Testing::TestEasel;

namespace {

constexpr int KINDS = 4;
constexpr int PAGE_ID = 1;

// Variants count from 0 and page types from 1, so variant 0 is the page type with the value 1.
Testing::SamplePicture SampleOf(int variant) {
    return {.type = Content::PageType(variant + 1), .columns = 3, .rows = 2};
}

/// Opens the page if it can be opened, colors a little and stores the state. No preview is captured: that is slow.
void Play(TestEasel& game) {
    game.BeginOpening(PAGE_ID);
    // A file that was refused leaves no loaded state, which is an allowed outcome. Once the state
    // is loaded, though, the picture must become ready to color.
    if (!game.View().stateLoaded)
        return;
    EXPECT_TRUE(game.StepUntil([&] { return game.Picture().ReadyToColor(); }));
    for (int region = 0; region < std::min(game.Picture().RegionsCount(), 2); ++region) {
        game.Select(Testing::SamplePicture::TargetOf(region));
        // A damaged picture can yield a point that is not a number. NaN or infinity in either
        // coordinate makes the sum not finite, so one test covers both.
        if (const Vec2 point = game.PointOf(region); std::isfinite(point.x + point.y))
            game.Tap(point);
    }
    game.Picture().Undo();
    ImageStateManager::Save();
    game.LoadScene(Game::SceneService::MENU_SCENE_INDEX);
}

Bytes SeedBundle(int variant) {
    // Not used by name; it is here so that an engine exists while the sample is built and packed.
    const Testing::TestEngine engine;
    return ToBytes(Testing::TestCore::PageBundle("page1", *SampleOf(variant).Build()));
}

void RunBundle(int, ByteView file) {
    const Testing::CapturedLog log;
    if (const auto bundle = Bundle::FromBytes(file)) {
        bundle->LoadAllSprites();
        // Each name is requested as both types, so an asset is also asked for as something that it
        // is not.
        for (const std::string& name : bundle->AssetNames()) {
            bundle->Load<GpuTexture>(name);
            bundle->Load<IImageAsset>(name);
        }
    }
}

// A bundle's checksums would stop nearly every change, so its picture record is fuzzed by itself and packed afterwards.

struct PictureRecord {
    std::string className;
    Bytes content;
};

// Returns the first record that is neither a texture nor a sprite. The loop has no end of its own,
// so the bundle must hold such a record; the sound bundles made here do.
PictureRecord RecordIn(const Bytes& bundle) {
    const Zip zip = Zip::Open(bundle);
    for (std::size_t i = 0;; ++i) {
        // The class is the part of the path before the first slash. Without a slash, find gives
        // npos and substr takes the whole path.
        const std::string className(zip.Path(i).substr(0, zip.Path(i).find('/')));
        if (className != BundleFormat::TEXTURE_CLASS && className != BundleFormat::SPRITE_CLASS)
            return {className, zip.Read(i, Bundle::MAX_SIZE)};
    }
}

Bytes SeedPicture(int variant) {
    return RecordIn(SeedBundle(variant)).content;
}

void RunPicture(int variant, ByteView file) {
    TestEasel game;
    game.AddPage(PAGE_ID, SampleOf(variant));
    // AddPage has put a sound bundle here. Its class name is read first, then the file is replaced
    // by a bundle that holds the fuzzed record under the same class, and only then is the page
    // opened.
    const auto path = game.folder / "streaming/Bundles/content.page1";
    BundleWriter writer;
    writer.AddRaw(RecordIn(Files::ReadBytes(path)).className, "page1", Bytes(file.begin(), file.end()));
    Files::Write(path, writer.Finish());
    Play(game);
}

/// The documents of the three kinds, and a numbered one whose image is binary data of the old subtype 2, which begins
/// with its own length, and whose metadata is not all ASCII.
constexpr int DOCUMENT_VARIANTS = KINDS;

Bytes SeedDocument(int variant) {
    if (variant == DOCUMENT_VARIANTS - 1) {
        // Starts from the sound numbered document. Subtracting 1 undoes the step from variant to
        // page type in SampleOf.
        Value document = ParseBson(SeedDocument(int(Content::PageType::Numbers) - 1));
        for (auto& [key, member] : *document.As<Value::Object>()) {
            if (key == "rawTextureImage")
                member = Value(Bytes{0x89, 'P', 'N', 'G'}, 2);
            if (key == "metadataJson")
                member = R"({"name":"Müsli"})";
        }
        return PrintBson(document);
    }
    const Testing::TestEngine engine;
    const auto picture = SampleOf(variant).Build();
    // The asset's own type decides the converter. The plain one comes last, and its reference cast
    // throws if the asset is of none of the three types.
    if (const auto numbered = std::dynamic_pointer_cast<ImageAssetWithNumbers>(picture))
        return ToBson(IDFUtility::ImageDataNumbered2IDF(*numbered));
    if (const auto matched = std::dynamic_pointer_cast<ImageAssetMatch>(picture))
        return ToBson(IDFUtility::ImageDataMatched2IDF(*matched));
    return ToBson(IDFUtility::ImageData2IDF(dynamic_cast<ImageAsset&>(*picture)));
}

void RunDocument(int, ByteView file) {
    const Testing::CapturedLog log;
    Application::Current().isAuthoring = true;
    // A document may be refused, with these errors.
    const auto convert = [](auto conversion) {
        // Only these two kinds of exception count as a refusal. Any other leaves the function and
        // so breaks the target's contract.
        try {
            conversion();
        } catch (const DataError&) {
        } catch (const std::logic_error&) {
        }
    };
    // The same bytes are read as each of the three document types, whatever the variant. Each has
    // its own guard, so a refusal by one does not spare the others, and converting back makes the
    // game read the picture that it has just built.
    convert([&] { IDFUtility::ImageData2IDF(*IDFUtility::IDF2ImageData(FromBson<IDF::IDFImage>(file))); });
    convert([&] {
        IDFUtility::ImageDataNumbered2IDF(*IDFUtility::IDF2ImageDataNumbered(FromBson<IDF::IDFImageWithNumbers>(file)));
    });
    convert([&] {
        IDFUtility::ImageDataMatched2IDF(*IDFUtility::IDF2ImageDataMatched(FromBson<IDF::IDFImageWithMatch>(file)));
    });
}

Bytes SeedSave(int variant) {
    TestEasel game;
    const auto page = game.AddPage(PAGE_ID, SampleOf(variant));
    // Play stores the state at its end, so the save file exists when it is read below.
    Play(game);
    return Files::ReadBytes(ImageStateManager::GetSaveGamePath(*page));
}

void RunSave(int variant, ByteView file) {
    TestEasel game;
    // The fuzzed save has to be in place before Play opens the page.
    game.WriteFile(ImageStateManager::GetSaveGamePath(*game.AddPage(PAGE_ID, SampleOf(variant))), AsText(file));
    Play(game);
    EXPECT_TRUE(ImageStateManager::IsAnyStatePresent()) << "A bad save must not keep the picture from opening";
    ExpectOnlyRefusals(game.log);
}

Bytes SeedUserPalette(int) {
    return ToBytes(R"({"colors":["#102030","#ffeedd"],"materials":[-1001,-1002]})");
}

void RunUserPalette(int, ByteView file) {
    using ColoringBook::Palette::PaletteProvider;
    TestEasel game;
    game.WriteFile("data/UserPalette.json", AsText(file));
    game.AddPage(PAGE_ID);
    game.Open(PAGE_ID);
    PaletteProvider::AddCustomColor(Color::Black(), TestEasel::SOLID_PROTOTYPE, 0);
    // The page is painted with -1 before -1 is removed, so the removal meets a palette entry that
    // has just been used.
    game.Paint(0, -1);
    PaletteProvider::RemoveCustomColor(-1);
    game.LoadScene(Game::SceneService::MENU_SCENE_INDEX);
}

} // namespace

std::vector<FuzzTarget> PictureTargets() {
    // The name is what --target= selects and also the folder of the target's stored findings. The
    // format decides whether the fuzzer changes the file as a document or as plain bytes.
    return {
        {"bundle", Format::Bytes, KINDS, SeedBundle, RunBundle},
        {"picture", Format::Bson, KINDS, SeedPicture, RunPicture},
        {"document", Format::Bson, DOCUMENT_VARIANTS, SeedDocument, RunDocument},
        {"save", Format::Json, KINDS, SeedSave, RunSave},
        {"palette", Format::Json, 1, SeedUserPalette, RunUserPalette},
    };
}

} // namespace Fuzz
