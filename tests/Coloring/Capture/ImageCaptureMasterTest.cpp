/*
 * Exports the colored picture to the device gallery and to the share sheet, and checks the files
 * that result. The fixture opens a 2 by 2 pixel picture in a simulated game, paints one cell and
 * counts the saved and shared events, so a test can compare what was announced with what is on
 * disk. Other tests call the preview camera and the watermark blending directly, without going
 * through an export.
 */
#include "Coloring/Capture/ImageCaptureMaster.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Storage/Files.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Utility::Sharing::ImageCaptureMaster;

class Export : public Test {
protected:
    Export() {
        Application::Current().productName = "Coloring Book";
        game.WriteFile("resources/watermark.png", AsText(EncodePng(Bitmap(64, 32, {0, 0, 255}))));
        game.OpenPixels({"11", "11"});
        // Rows are given from the top but cells are numbered from the bottom, so cell 2 is the
        // upper left one.
        game.Paint(2, 1);
        ImageCaptureMaster::OnImageSaveGallery().Add(Unowned([this] { ++saves; }));
        ImageCaptureMaster::OnImageShared().Add(Unowned([this] { ++shares; }));
    }

    TestEasel game;
    int saves = 0;
    int shares = 0;
};

TEST_F(Export, GalleryGetsAWatermarkedJpegAndNoTemporaryFileStays) {
    // Single digits are padded in the file name: 14, 7 and 9 become 140709.
    game.GameClock().SetLocalTime({2024, 3, 5, 14, 7, 9});
    const std::filesystem::path saved = ImageCaptureMaster::SaveImageToDeviceGallery(256);
    EXPECT_EQ(saved, Application::Current().picturesFolder / "Coloring Book" / "Coloring Book 2024-03-05 140709.jpg");
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(Files::List(URLManager::Local("Temp")), IsEmpty());

    const Bitmap picture = DecodeImage(Files::ReadBytes(saved)).value();
    EXPECT_EQ(picture.width, 256);
    // Each cell is 128 pixels wide here and y grows upward, so (64, 192) is the middle of the
    // upper left cell. The limits are loose because JPEG does not keep colors exactly.
    EXPECT_LT(picture.At(64, 192).g, 60) << "the red cell";
    // The blue watermark lies in the lower right corner: (230, 10) is inside it, (230, 60) is
    // above it and still shows a blank cell.
    EXPECT_LT(picture.At(230, 10).r, 20) << "the watermark";
    EXPECT_GT(picture.At(230, 60).r, 180);
}

TEST_F(Export, ShareSheetGetsTheFileAndTheStoreLink) {
    ImageCaptureMaster::ShareImage();
    game.StepSeconds(2);
    ImageCaptureMaster::ShareImage();
    EXPECT_EQ(shares, 2);

    const SharedItem& item = Launcher::Current().sharedItems.back();
    EXPECT_EQ(item.subject, "Subject goes here");
    EXPECT_THAT(item.text, AllOf(StartsWith("Made with Coloring Book (market://details?id="), EndsWith(")")));
    EXPECT_EQ(DecodeImage(Files::ReadBytes(item.file))->width, 2048);
    // Two shares leave one file, so shared pictures do not pile up in the folder.
    EXPECT_THAT(Files::List(item.file.parent_path()), SizeIs(1));
}

TEST_F(Export, ShareTextHasNoStoreLinkInTheEditors) {
    Application::Current().isAuthoring = true;
    ImageCaptureMaster::ShareImage();
    Application::Current().isAuthoring = false;
    EXPECT_EQ(Launcher::Current().sharedItems.back().text, "Made with Coloring Book");
}

TEST_F(Export, FailureIsNotReportedAsSuccess) {
    // At first just the writes below a pictures folder fail, so an export can get as far as its
    // last step. After that every write fails, which also covers sharing.
    Files::FailWrites([](auto, const auto& file) { return file.string().find("/pictures/") != std::string::npos; });
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(64), "");

    Files::FailWrites([](auto, const auto&) { return true; });
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(64), "");
    ImageCaptureMaster::ShareImage();
    Files::FailWrites({});

    EXPECT_EQ(saves + shares, 0);
    EXPECT_THAT(Launcher::Current().sharedItems, IsEmpty());
    EXPECT_THAT(game.log.TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Export, CapturesOfOneSizeShareATextureAndAPointStillHasAView) {
    PreviewGenerator& generator = *PreviewGenerator::Active();
    EXPECT_EQ(generator.CapturePreview(32), generator.CapturePreview(32));
    EXPECT_EQ(generator.CapturePreview(64)->Size(), Vec2i(64, 64));
    // Empty bounds would give the camera a view of zero height, so its size is kept at 0.01.
    generator.SetCameraBounds({});
    EXPECT_EQ(generator.Owner().Require<Camera>().orthographicSize, 0.01f);
}

TEST(Watermark, BlendsByItsAlphaAndIsClipped) {
    constexpr Color32 BLACK{0, 0, 0};
    Bitmap capture(2, 2, {0, 0, 0, 0});
    Bitmap watermark(3, 3, {255, 255, 255});
    watermark.At(1, 0).a = 0;
    // An alpha of 51 is a fifth of 255, so white over black gives 51. The 3 by 3 watermark is
    // aligned to the lower right of the 2 by 2 capture: its column 0 and row 2 are cut off, and
    // its pixel (1, 0) lands on (0, 0).
    watermark.At(2, 0).a = 51;
    ImageCaptureMaster::AddWatermark(capture, watermark);
    EXPECT_THAT(capture.pixels, ElementsAre(BLACK, Color32(51, 51, 51), watermark.At(1, 1), watermark.At(2, 1)));
}

} // namespace
