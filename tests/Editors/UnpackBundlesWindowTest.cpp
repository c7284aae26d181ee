#include "Editors/Unpack/UnpackBundlesWindow.h"

#include "Core/Content/Texture.h"
#include "Pictures/Serialization/IDFUtility.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/LoopbackServer.h"
#include "TestEditor.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using namespace NumberedEditor::UI;
using testing::ElementsAre;

Bytes PreviewBundle() {
    BundleWriter bundle("previews");
    bundle.AddTexture("preview", Bitmap(2, 2));
    return bundle.Finish();
}

/// The open window, and a server for its apps.
struct BundleTool : TestEditor {
    BundleTool() : TestEditor(App::Editor::Numbered, [] {}) {}

    /// Each has a project file of its own, and the index "/NUMBER.json".
    void AddApp(const std::string& package, const std::vector<std::string>& chunks) {
        const int number = appCount++;
        const std::string index = fmt::format("/{}.json", number);
        Files::CreateFolder("Settings/Projects");
        Files::Write("Settings/Projects" + index,
                     fmt::format(R"({{"values":[{{"id":1,"ApplicationName":"App","PackageName":"{}",)"
                                 R"("RuntimeSettings":{{"platform":"iOS","contentUpdateURL":"{}"}}}}]}})",
                                 package, server.Url(index)));
        std::vector<std::string> urls;
        for (const std::string& chunk : chunks)
            urls.push_back('"' + server.Url(chunk) + '"');
        server.Serve(index, fmt::format(R"({{"ServerContentUrl":"{}","ContentUpdates":[{}]}})", server.Url("/bundles"),
                                        fmt::join(urls, ",")));
    }

    /// Two pages in one bundle, and a texture in the bundle "previews".
    void ServeChunk(const std::string& path, const std::string& bundle = "pages") {
        server.Serve(path, fmt::format(R"({{"Pages":[{{"id":1,"resource":{{"BundleName":"{0}"}}}},)"
                                       R"({{"id":2,"resource":{{"BundleName":"{0}"}}}}],)"
                                       R"("Textures":[{{"id":3,"resource":{{"BundleName":"previews"}}}}]}})",
                                       bundle));
        for (const char* name : {"/bundles/pages", "/bundles/previews"})
            server.Serve(name, std::string(AsText(PreviewBundle())));
    }

    static UnpackBundlesWindow& Window() { return *Scene::FindFirst<UnpackBundlesWindow>(Inactive::Included); }
    static ApplicationRecordView& Row(int index) {
        return Window().scroll->content->Owner().Child(index).Require<ApplicationRecordView>();
    }
    static std::vector<bool> ChunkFailures(int row) {
        std::vector<bool> failures;
        for (const auto* view : Row(row).BundleInfoContainer->GetAllInChildren<UpdateRecordView>())
            failures.push_back(view->IsFail());
        return failures;
    }
    void Run(const Handle<Button>& button) {
        Click(button->Owner());
        ASSERT_TRUE(StepUntil([] { return Window().unpackAll->Interactable(); }));
        Step();
    }
    /// The folders of the working folder that hold nothing.
    static std::vector<std::string> OutputFolders() {
        std::vector<std::string> folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(".."))
            if (entry.is_directory() && is_empty(entry.path()))
                folders.push_back(entry.path());
        std::ranges::sort(folders);
        return folders;
    }

    LoopbackServer server;
    int appCount = 0;
};

TEST(BundleWindow, UnpackAllGoesOnPastADeadIndexAndAMissingChunk) {
    BundleTool tool;
    tool.AddApp("dead", {});
    tool.server.Fail("/0.json", 500);
    tool.AddApp("gap", {"/missing.json", "/garbled.json", "/b.json"});
    tool.AddApp("sound", {"/c.json"});
    tool.server.Serve("/garbled.json", "{");
    tool.ServeChunk("/b.json");
    tool.ServeChunk("/c.json");

    for (int run = 0; run < 2; ++run) {
        tool.Press("OpenUnpack");
        EXPECT_TRUE(tool.Row(2).Owner().ActiveSelf());
        tool.Run(tool.Window().unpackAll);
        EXPECT_EQ(tool.Window().globalProgress->textValue->GetText(), "3 / 3");
        EXPECT_TRUE(tool.Row(0).fail->ActiveInHierarchy());
        EXPECT_THAT(tool.ChunkFailures(1), ElementsAre(true, true, false));
        EXPECT_FALSE(tool.Row(2).Owner().ActiveSelf());
        tool.Press("CloseUnpack");
    }
    EXPECT_THAT(tool.OutputFolders(),
                ElementsAre("../desk/~/UnpackBundles/gap/iOS/b", "../desk/~/UnpackBundles/sound/iOS/c"));
    EXPECT_EQ(tool.log.Count("Update loader error: \""), 4);
    EXPECT_EQ(tool.log.Count("Fail parse LibraryChunk for gap in "), 2);
    for (const char* cached : {"/2.json", "/c.json", "/bundles/pages", "/bundles/previews"})
        EXPECT_EQ(tool.server.Count(cached), 1) << cached;
}

TEST(BundleWindow, NamesFromOutsideLeadNowhereElse) {
    BundleTool tool;
    tool.AddApp((tool.folder / "escaped").string(), {"/a.json"});
    tool.AddApp("..", {"/a.json"});
    tool.AddApp("app", {"/...json", "/rooted.json", "/climbing.json", "/junk.json", "/a.json"});
    tool.ServeChunk("/a.json");
    tool.ServeChunk("/...json");
    tool.ServeChunk("/rooted.json", "/etc/passwd");
    tool.ServeChunk("/climbing.json", "../secret");
    tool.ServeChunk("/junk.json", "junk");
    tool.server.Serve("/bundles/junk", "no bundle");

    tool.Press("OpenUnpack");
    tool.Run(tool.Window().unpackAll);
    EXPECT_TRUE(tool.Row(0).IsFail());
    EXPECT_TRUE(tool.Row(1).IsFail());
    EXPECT_THAT(tool.ChunkFailures(2), ElementsAre(true, true, true, true, false));
    EXPECT_THAT(
        tool.OutputFolders(),
        testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("../desk/~/UnpackBundles/app/iOS/"))));
    EXPECT_EQ(tool.server.Count("/secret"), 0);
}

TEST(BundleWindow, RowStepsSurviveStopAndCloseInTheMiddleOfARequest) {
    BundleTool tool;
    tool.AddApp("app", {"/slow.json"});
    tool.server.Serve("/slow.json", {.manner = LoopbackServer::Reply::Manner::Silent});
    tool.Press("OpenUnpack");
    EXPECT_FALSE(tool.Row(0).buttonDownloadAndUnpack->Interactable());
    tool.Press("DownloadInfo");
    ASSERT_TRUE(tool.StepUntil([&] { return tool.server.Count("/slow.json") == 1; }));
    tool.Press("StopUnpacking");
    tool.Run(tool.Row(0).buttonDownloadAndUnpack);
    EXPECT_TRUE(tool.Row(0).IsFail());
    tool.Press("CloseUnpack");

    tool.ServeChunk("/slow.json");
    tool.Press("OpenUnpack");
    tool.Run(tool.Row(0).buttonDownloadInfo);
    tool.Run(tool.Row(0).buttonDownloadAndUnpack);
    EXPECT_FALSE(tool.Row(0).IsFail());
    EXPECT_TRUE(tool.Sees("2 / 2"));
}

TEST(BundleWindow, OneUnreadableProjectFileEmptiesTheList) {
    BundleTool tool;
    tool.AddApp("app", {});
    Files::Write("Settings/Projects/bad.json", "{");
    tool.Press("OpenUnpack");
    EXPECT_FALSE(tool.Sees("DownloadInfo"));
    EXPECT_TRUE(tool.Sees("NoApps"));
}

TEST(PageExtractor, WritesDocumentsWithTheirTexturesAndReportsWhatIsMissing) {
    using namespace ColoringBook::Serialization;
    using NumberedEditor::PageExtractor;
    BundleTool tool;
    const auto picture = IDFUtility::IDF2ImageDataNumbered(NumberedSquares());
    dynamic_cast<ColoringBook::Palette::PaletteMaterial&>(*picture->Palette()->GetMaterial(3)).SetTextureID(55);
    BundleWriter writer("pages");
    writer.Add("page_squares.asset", *picture);
    writer.Add("page_plain", *IDFUtility::IDF2ImageData(NumberedSquares()));
    writer.AddTexture("fur", Bitmap(64, 64, Color32(0, 0, 200)));
    PageExtractor::Job job{.folder = ".", .bundle = Bundle::FromBytes(writer.Finish()), .resolver = {"http://server"}};
    job.bundle->Load<GpuTexture>("fur")->readable = false;
    const auto fur = std::make_shared<Content::Texture>(Content::Texture{55, {"fur", "pages"}});

    tool.Window().extractor.GetAndSaveIdfNumbersFromBundle(job, {"page_squares.asset", "pages"}, {{55, fur}});
    PageExtractor::GetAndSaveIdf(job, {"page_plain", "pages"});
    EXPECT_FALSE(job.state.IsFail);
    EXPECT_EQ(ReadBack<IDF::IDFImageWithNumbers>("squares.nidf").regionNumbersData,
              NumberedSquares().regionNumbersData);
    EXPECT_EQ(ReadBack<IDF::IDFImage>("plain.cidf").geometry.paths, NumberedSquares().geometry.paths);
    const Color32 middle = DecodeImage(Files::ReadBytes("fur.jpg")).value().At(32, 32);
    EXPECT_NEAR(middle.r, 0, 4);
    EXPECT_NEAR(middle.b, 200, 4);

    PageExtractor::GetAndSaveIdf(job, {"lost", "pages"});
    EXPECT_TRUE(job.state.IsFail);
    EXPECT_EQ(tool.log.Count("ImageData is null at 'lost' in 'http://server/pages'\nBundle 'pages' contains:\n"), 1);
    EXPECT_THROW(PageExtractor::GetAndSaveIdf(job, {"../page_plain", "pages"}), DataError);
}

} // namespace
} // namespace Testing
