/*
 * Drives the editor for numbered documents as a user would, with clicks, keys and typed text, and
 * checks the view, the log and the saved files. NumberedTool opens a page of four squares with a
 * matching reference picture, and most tests start from there. Edits make the view dirty, which
 * enables its save button; saving or closing then decides what reaches the disk. The later tests
 * cover the metadata panel and the sample folder.
 */
#include "TestEditor.h"

#include "Coloring/Regions/NumberedRegion.h"
#include "Coloring/Regions/RegionLabel.h"
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"
#include "Editors/Metadata/MetadataEditor.h"
#include "Editors/Numbered/ColoringViewForEditor.h"
#include "Editors/Pictures/EditorPictures.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using NumberedEditor::UI::ColoringViewForEditor;
using testing::ElementsAre;
using Numbered = IDF::IDFImageWithNumbers;

constexpr const char* PAGE = "Content/page-mesh.nidf";

/// Dark behind the first and the last square, and light behind the others.
Bytes ReferenceJpeg(int width = 800) {
    // The picture is four times as wide as high, one square per quarter: at 800 px, the columns 0
    // to 199 and 600 to 799 are dark.
    Bitmap pixels(width, width / 4, Color32(200, 200, 200));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < width / 4; ++x)
            pixels.At(x, y) = pixels.At(width - 1 - x, y) = Color32(64, 64, 64);
    // The highest quality keeps the flat grays close enough for the tests that compare sampled
    // colors.
    return EncodeJpeg(pixels, 100);
}

/// With "page-mesh" open.
struct NumberedTool : TestEditor {
    // The prepare callback runs after the standard files are written, so a test can replace them,
    // and before the page is chosen.
    explicit NumberedTool(const std::function<void()>& prepare = [] {})
        : TestEditor(App::Editor::Numbered, [&] {
              PutFile(PAGE, ToBson(NumberedSquares()));
              PutFile("Content/page_texture.jpg", ReferenceJpeg());
              prepare();
          }) {
        Choose("page-mesh (Numbers)");
    }

    // Hides the view of the base class; the cast to a reference throws if another editor is open.
    static ColoringViewForEditor& View() { return dynamic_cast<ColoringViewForEditor&>(TestEditor::View()); }
    // The save button can be pressed only while there are changes, so its state serves as the
    // dirty flag.
    static bool Dirty() { return View().buttonSaveIdf->Interactable(); }
    static bool HasReference() { return View().colorRenderTexture->Sprite() != nullptr; }
    void Delete(int id) { Click(*Swatch(id).FindChild("Delete")); }
    // The build is spread over several frames, so its result may be read only after these steps.
    void Build() {
        Press("BuildPalette");
        Step(3);
    }
};

// A one-byte file is enough, because the list goes by file names alone. Neither a bare ".idf" nor
// a file in a subfolder counts, while an unknown letter before "idf" is listed as Unknown. Entries
// are sorted by name.
TEST(NumberedEditor, ListsTheDocumentsOrSaysWhyNot) {
    const auto options = [](const std::vector<std::string>& files) {
        const TestEditor editor(App::Editor::Numbered, [&] {
            for (const std::string& file : files)
                PutFile(file, Bytes{0});
        });
        return editor.View().iDFSelector->dropdown->Options();
    };
    EXPECT_THAT(options({}), ElementsAre("Directroy 'Content' not found."));
    EXPECT_THAT(options({"Content/a.idf", "Content/sub/b.nidf"}),
                ElementsAre("Directroy 'Content' not contains idf files."));
    EXPECT_THAT(options({"Content/d.xidf", "Content/c.pidf", "Content/b.midf", "Content/a.cidf", "Content/e.jpg"}),
                ElementsAre("No Selected", "a (Common)", "b (Match)", "c (Pixels)", "d (Unknown)"));
}

TEST(NumberedEditor, OpeningAndSavingKeepsEveryField) {
    // Copies only the common part of the numbered document, leaving out its numbers.
    const IDF::IDFImage common = NumberedSquares();
    Numbered withoutNumbers = NumberedSquares();
    withoutNumbers.regionNumbersData.clear();
    NumberedTool editor([&] {
        PutFile("Content/plain.cidf", ToBson(common));
        PutFile("Content/bare.nidf", ToBson(withoutNumbers));
    });
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
    EXPECT_TRUE(editor.HasReference());
    EXPECT_THAT(editor.log.Lines(LogLevel::Error), testing::IsEmpty());

    for (const std::filesystem::path file : {PAGE, "Content/plain.cidf", "Content/bare.nidf"}) {
        SCOPED_TRACE(file);
        editor.Choose(NumberedEditor::UI::IDFSelector::GetUiName(file));
        EXPECT_FALSE(editor.Dirty());
        EXPECT_EQ(editor.HasReference(), file == PAGE);
        const Bytes before = Files::ReadBytes(file);
        Files::Delete(file);
        // Calls the handler directly, since the button is disabled while nothing has changed. The
        // file was deleted first, so equal bytes prove that it was written again.
        editor.View().OnSaveIfdHandler();
        EXPECT_EQ(Files::ReadBytes(file), before);
    }
}

TEST(NumberedEditor, BadDocumentLeavesTheOpenOneAndIsNeverOverwritten) {
    const auto damaged = [](const std::function<void(Numbered&)>& damage) {
        Numbered document = NumberedSquares();
        damage(document);
        return ToBson(document);
    };
    Bytes truncated = ToBson(NumberedSquares());
    truncated.resize(truncated.size() / 2);
    // Edits the document as a plain value, because the typed structure cannot hold a null list.
    Value nullList = ToValue(NumberedSquares());
    for (auto& [key, member] : *nullList.As<Value::Object>())
        if (key == "regionNumbersData")
            member = {};

    // Each point joined to one nearly opposite: two million crossings, which would take the tessellator a minute.
    std::vector<Vec2> star;
    // Each step turns by 179.82 degrees. As 999 and 2000 share no factor, the path visits all 2000
    // points, and nearly every pair of its lines crosses: about 2000 * 2000 / 2.
    for (int i = 0; i < 2000; ++i)
        star.push_back(Vec2(std::cos(float(i) * 999 * PI / 1000), std::sin(float(i) * 999 * PI / 1000)) * 100.0f);

    // The file must exist from the start to be listed; its content is replaced on each pass.
    NumberedTool editor([] { PutFile("Content/bad.nidf", Bytes{0}); });
    for (const Bytes& bad :
         {truncated, PrintBson(nullList), damaged([](Numbered& d) { d.regionNumbersData.emplace_back(); }),
          damaged([](Numbered& d) { d.palette[1].mainColor = "#red"; }),
          damaged([&](Numbered& d) { d.geometry.paths.push_back(star); })}) {
        PutFile("Content/bad.nidf", bad);
        editor.log.Clear();
        editor.Choose("bad (Numbers)");
        EXPECT_EQ(editor.log.Count("Cannot open bad.nidf"), 1);
        EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
        EXPECT_TRUE(editor.HasReference());

        // After the failed opening the editor still belongs to the page, so this save must go
        // there and not into the bad file.
        editor.View().OnSaveIfdHandler();
        EXPECT_EQ(editor.log.Count("IDF Saved"), 1);
        EXPECT_EQ(Files::ReadBytes("Content/bad.nidf"), bad);
        EXPECT_EQ(ReadBack<Numbered>(PAGE), NumberedSquares());
    }
    // The log is cleared at the start of each pass, so it still holds the message for the star,
    // which came last.
    EXPECT_EQ(editor.log.Count("Cannot open bad.nidf: The outlines cross one another too often to be filled"), 1);
}

TEST(NumberedEditor, RefusedOrFailedSaveLeavesTheFileAndStaysDirty) {
    // Three saves fail for different reasons: a matched document is refused, the disk rejects the
    // write, and finally no document is selected.
    NumberedTool editor([] { PutFile("Content/other.midf", ToBson(MatchedSquares())); });
    editor.Choose("other (Match)");
    // An edit is needed first, because Save cannot be pressed in a clean view.
    editor.Delete(1);
    editor.Press("Save");
    EXPECT_EQ(ReadBack<IDF::IDFImageWithMatch>("Content/other.midf"), MatchedSquares());

    editor.Choose("page-mesh (Numbers)");
    editor.Delete(1);
    Files::FailWrites([](Files::WriteStep step, const auto&) { return step == Files::WriteStep::Write; });
    editor.Press("Save");
    // Writes work again from here, so the third failure can come only from the missing selection.
    Files::FailWrites([](auto, const auto&) { return false; });
    editor.Choose("No Selected");
    editor.Press("Save");

    EXPECT_EQ(ReadBack<Numbered>(PAGE), NumberedSquares());
    EXPECT_EQ(editor.log.Count("Cannot save"), 3);
    EXPECT_EQ(editor.log.Count("IDF Saved"), 0);
    EXPECT_TRUE(editor.Dirty());
}

TEST(NumberedEditor, ClosingAsksOnlyForUnsavedChangesAndLosesThemOnlyWhenTold) {
    NumberedTool editor;
    EXPECT_TRUE(editor.CloseWindow());
    editor.Delete(3);

    // Staying, by the button or by Escape, keeps everything as it was.
    for (const bool escape : {false, true}) {
        EXPECT_FALSE(editor.CloseWindow());
        EXPECT_TRUE(editor.Sees("Save the changes to page-mesh.nidf before closing?"));
        if (escape)
            editor.PressKey(Key::Escape);
        else
            editor.Press("Stay");
        // Reads and clears the flag, so each answer is judged on its own request to quit.
        EXPECT_FALSE(std::exchange(Application::Current().quitRequested, false));
        EXPECT_FALSE(editor.Sees("Unsaved changes"));
        EXPECT_TRUE(editor.Dirty());
    }

    // A save that fails keeps the program open to try again.
    EXPECT_FALSE(editor.CloseWindow());
    Files::FailWrites([](Files::WriteStep step, const auto&) { return step == Files::WriteStep::Write; });
    editor.Press("SaveAndClose");
    Files::FailWrites({});
    EXPECT_FALSE(std::exchange(Application::Current().quitRequested, false));
    EXPECT_EQ(ReadBack<Numbered>(PAGE), NumberedSquares());

    EXPECT_FALSE(editor.CloseWindow());
    editor.Press("Discard");
    EXPECT_TRUE(std::exchange(Application::Current().quitRequested, false));
    EXPECT_EQ(ReadBack<Numbered>(PAGE), NumberedSquares());

    // Discarding asks the program to quit, but the test keeps it running with the change still in
    // memory, so closing asks again.
    EXPECT_FALSE(editor.CloseWindow());
    editor.Press("SaveAndClose");
    EXPECT_TRUE(std::exchange(Application::Current().quitRequested, false));
    EXPECT_THAT(ReadBack<Numbered>(PAGE).palette, testing::SizeIs(3));
    EXPECT_TRUE(editor.CloseWindow());
}

TEST(NumberedEditor, NumbersSurviveEveryKindOfReferencePicture) {
    // Overwrites the standard reference with bytes that are no picture; the document must open all
    // the same, with its numbers.
    NumberedTool editor([] { PutFile("Content/page_texture.jpg", Bytes{1, 2, 3}); });
    EXPECT_FALSE(editor.HasReference());
    EXPECT_EQ(editor.View().CurrentIdfType(), ColoringViewForEditor::IdfType::Numbers);
    editor.Build();
    // Without a reference the build stops with a message and leaves the numbers alone.
    EXPECT_EQ(editor.log.Count("Select a image!"), 1);
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));

    Files::Delete("Content/page_texture.jpg");
    editor.View().LoadIdfAndColoredTexture(PAGE);
    EXPECT_EQ(editor.log.Count("Colored texture 'page_texture' not found."), 1);

    PutFile("Content/ContentUpdate/page_texture.jpeg", ReferenceJpeg(400));
    editor.View().LoadIdfAndColoredTexture(PAGE);
    EXPECT_EQ(editor.log.Count("Texture size is wrong, size should be 800 px."), 1);
    // The reference is also found in the update folder and as ".jpeg". A width of 400 is reported
    // but still used, enlarged by 800 / 400 = 2 to cover the page.
    EXPECT_EQ(editor.View().colorRenderTexture->Owner().LocalScale(), Vec2(2));
}

TEST(NumberedEditor, DeletingAColorRenumbersTheRestAndKeepsTheirStyles) {
    NumberedTool editor;
    // Entry 0 stands for uncolored regions and cannot be deleted, so nothing becomes dirty.
    editor.Delete(0);
    EXPECT_FALSE(editor.Dirty());
    editor.Delete(2);
    // The numbers were 1, 2, 3, 2. Regions of the deleted 2 fall back to 0, and 3 moves down to 2
    // to close the gap.
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 0, 2, 0));
    editor.Press("Save");
    EXPECT_FALSE(editor.Dirty());

    // The entry that moved must keep all its fields except the id.
    IDF::SerializedMaterial moved = NumberedSquares().palette[3];
    moved.id = 2;
    EXPECT_EQ(ReadBack<Numbered>(PAGE).palette.back(), moved);
    EXPECT_EQ(ReadBack<Numbered>(PAGE).regionNumbersData[2].material, 2);

    editor.Press("ClearPalette");
    editor.Press("Save");
    EXPECT_THAT(editor.Materials(), testing::Each(0));
    EXPECT_THAT(ReadBack<Numbered>(PAGE).palette, testing::IsEmpty());
}

TEST(NumberedEditor, RightClickRecolorsAnEntryAndItsRegions) {
    NumberedTool editor;
    editor.Click(editor.Swatch(2), MouseButton::Right);
    // Gives the dialog time to open before its color is read.
    editor.StepSeconds(0.5f);
    EXPECT_EQ(editor.View().colorDialog->ColorCustomisation->Color(), Color(0, 1, 0));
    editor.View().colorDialog->ColorCustomisation->SetColor(Color(1, 1, 0));
    editor.Click(editor.View().colorDialog->ApplyButton->Owner());

    EXPECT_THAT(editor.Colors(), ElementsAre("#ffffff", "#ff0000", "#ffff00", "#0000ff"));
    // Region 3 has number 2 and must follow the recolored entry.
    EXPECT_EQ(editor.View().Image().GetRegion(3)->GetMaterialColor(), Color(1, 1, 0));
    EXPECT_TRUE(editor.Dirty());
    EXPECT_FALSE(editor.View().colorDialog->Owner().ActiveSelf());
    // The dialog is shared with the game's coloring scene, but used here it must not write the
    // player's own palette.
    EXPECT_FALSE(Files::Exists(editor.folder / "data/UserPalette.json"));
}

TEST(NumberedEditor, BuildsThePaletteFromTheReferencePicture) {
    NumberedTool editor;
    // A decimal comma is not accepted as a number, so this build changes nothing.
    editor.Enter("DeltaE", "1,5");
    editor.Build();
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
    EXPECT_FALSE(editor.Dirty());

    editor.Enter("DeltaE", "1.5");
    editor.Build();
    const std::vector<int> built = editor.Materials();
    // The dark pair and the light pair cover equal areas, so either may get number 1; the checks
    // below go through built[0] and built[1] for that reason.
    ASSERT_THAT(built, testing::AnyOf(ElementsAre(1, 2, 2, 1), ElementsAre(2, 1, 1, 2)));
    EXPECT_EQ(editor.Colors().at(built[0]), "#404040");
    EXPECT_EQ(editor.Colors().at(built[1]), "#c8c8c8");
    // White is not counted, though it is entry 0 of the palette.
    EXPECT_EQ(editor.View().textCountOfPalletes->GetText(), "2");

    editor.Press("SimpleSample");
    editor.Press("TextureStyle");
    editor.Build();
    // Other ways of sampling and styling must not change the grouping of such flat colors.
    EXPECT_EQ(editor.Materials(), built);
    EXPECT_EQ(editor.log.Count("default mat = 0 -> 3"), 1);

    editor.Press("Save");
    const IDF::RegionNumberedProperties first = ReadBack<Numbered>(PAGE).regionNumbersData[0];
    EXPECT_EQ(first.material, built[0]);
    // The build also places the label, close to the centre of the first square at (-3, 0).
    EXPECT_LT(glm::distance(first.labelPosition, Vec2(-3, 0)), 0.06f);
    EXPECT_GT(first.labelScale, 0.04f);
}

TEST(NumberedEditor, ColorCountIsWrittenOnlyByClearingAndBuilding) {
    NumberedTool editor;
    const auto count = [] { return NumberedTool::View().textCountOfPalletes->GetText(); };
    EXPECT_EQ(count(), "");
    editor.Delete(3);
    EXPECT_EQ(count(), "");

    editor.Enter("DeltaE", "1.5");
    editor.Build();
    EXPECT_EQ(count(), "2");
    editor.Delete(2);
    // The build left white and two colors. Deleting one leaves two entries, but the text is not
    // rewritten and still gives the number from the build.
    EXPECT_EQ(count(), "2");
    EXPECT_THAT(editor.Colors(), testing::SizeIs(2));

    editor.Press("ClearPalette");
    EXPECT_EQ(count(), "0");
}

TEST(NumberedEditor, PictureIgnoresTapsSavesNothingAndHidesUnderControl) {
    NumberedTool editor;
    auto& picture = editor.View().Image();
    auto& region = dynamic_cast<ColoringBook::NumberedRegion&>(*picture.GetRegion(1));
    const std::array hits{&region.Collider()};
    // Sends the touch straight to the picture; in the game it would color a region.
    picture.OnTouchReceived(hits, {-1, 0, 0});
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
    EXPECT_FALSE(editor.Dirty());

    // Changes a region directly so that there is something to save, then pauses, which must not
    // create a save folder.
    picture.Do(1, 3, Color::Black());
    editor.Pause();
    editor.Resume();
    EXPECT_EQ(region.Material(), 3);
    EXPECT_FALSE(Files::FolderExists(editor.folder / "data/Editors/Saves"));
    EXPECT_TRUE(ColoringBook::RegionLabel::DoNotHide());

    for (const bool down : {true, false}) {
        editor.Send(InputEvents::KeyChanged{Key::LeftControl, down});
        // The key takes effect only in the next frame.
        editor.Step();
        EXPECT_EQ(region.Owner().Require<MeshRenderer>().Enabled(), !down);
    }
}

// An empty record and one with only unknown keys become the standard text. Keys in another case
// are recognised and left as written, so the view stays clean. Text that cannot be parsed keeps
// the panel shut and is saved unchanged.
TEST(MetadataPanel, ClosingPutsTheRecordIntoItsStandardForm) {
    const std::string standard = R"({"IsFree":false,"IsPremium":false,"From":"","Label":""})";
    const std::string otherCase = R"({"isfree":false,"ispremium":false,"from":"","label":""})";
    NumberedTool editor([] { PutFile("Content/z.nidf", ToBson(NumberedSquares())); });
    for (const auto& [stored, saved] : std::vector<std::pair<std::string, std::string>>{
             {"", standard}, {R"({"Extra":1})", standard}, {otherCase, otherCase}, {"{", "{"}}) {
        SCOPED_TRACE(stored);
        Numbered document = NumberedSquares();
        document.metadataJson = stored;
        PutFile(PAGE, ToBson(document));
        // Choosing another document first makes the next choice load the replaced file.
        editor.Choose("z (Numbers)");
        editor.Choose("page-mesh (Numbers)");

        editor.Press("OpenMetadata");
        ASSERT_EQ(editor.Sees("CloseMetadata"), stored != "{");
        if (editor.Sees("CloseMetadata"))
            editor.Press("CloseMetadata");
        EXPECT_EQ(editor.Dirty(), saved != stored);
        // Not through the button, which is disabled in the cases where nothing changed.
        editor.View().OnSaveIfdHandler();
        EXPECT_EQ(ReadBack<Numbered>(PAGE).metadataJson, saved);
    }
}

TEST(NumberedEditor, ReportedClickPicksFromTheReferenceOnlyUnderControl) {
    NumberedTool editor;
    auto& picture = dynamic_cast<ColoringBook::ImageNumberedForEditor&>(editor.View().Image());
    // Raises the event that a click on the first square would cause, with a point inside its dark
    // quarter of the reference.
    const auto clickFirstSquare = [&] { picture.OnRegionClicked.Raise(*picture.GetRegion(0), Vec2(-3, 0)); };
    auto colors = editor.Colors();

    clickFirstSquare();
    // Without Control the click still counts as a change, but no color is added.
    EXPECT_TRUE(editor.Dirty());
    EXPECT_EQ(editor.Colors(), colors);

    editor.Send(InputEvents::KeyChanged{Key::LeftControl, true});
    editor.Step();
    clickFirstSquare();
    // The picked gray is 64 in each channel, 40 in hexadecimal, and goes to the end of the
    // palette.
    colors.emplace_back("#404040");
    EXPECT_EQ(editor.Colors(), colors);
}

TEST(MetadataPanel, RowShowsOneControlAndReportsOnlyWhileBound) {
    NumberedTool editor;
    editor.Press("OpenMetadata");
    auto& row = editor.View().metadataEditor->GetNextPage(0).GetNextRow(0);
    editor.Step();
    std::vector<int> heard;

    // Given out of order to show that the options are sorted by value, 10 before 40. The row
    // reports the value and not the position, so choosing position 0 reports 10.
    row.BindEnum("Kind", {{"Pixel", 40}, {"Plain", 10}}, 40, Unowned([&](int value) { heard.push_back(value); }));
    EXPECT_THAT(row.valueEnum->Options(), ElementsAre("Plain (10)", "Pixel (40)"));
    EXPECT_EQ(row.ValueEnum(), 40);
    row.valueEnum->SetValue(0);

    row.BindBool("IsFree", true, Unowned([&](bool value) { heard.push_back(value); }));
    EXPECT_FALSE(row.valueEnum->Owner().ActiveSelf());
    EXPECT_TRUE(row.valueBoolOn->ActiveInHierarchy());
    // The row now belongs to the bool, so the old enum listener must not hear this.
    row.valueEnum->SetValue(1);
    row.valueBool->SetIsOn(false);

    row.BindString("From", "Ann", Unowned([&](const std::string& text) { heard.push_back(int(text.size())); }));
    row.value->SetText("Annie");
    editor.Press("CloseMetadata");
    // Closing the panel unbinds the row. Had it not, a 2 for "Bo" would follow the 5 for "Annie".
    row.value->SetText("Bo");
    EXPECT_THAT(heard, ElementsAre(10, 0, 5));
}

TEST(NumberedEditor, SampleFolderIsReadyToUse) {
    // Uses TestEditor itself, so that the folder holds only the samples and not the files of
    // NumberedTool.
    TestEditor editor(App::Editor::Numbered, [] {
        copy(Application::DefaultShareFolder() / "editor-samples", ".", std::filesystem::copy_options::recursive);
    });
    editor.Choose("page-mesh (Numbers)");
    const std::size_t drawnColors = editor.Colors().size();
    editor.Press("SimpleSample");
    editor.Press("BuildPalette");
    editor.Step(3);
    // Sampling a compressed picture may merge or split a few colors, so the rebuilt palette only
    // has to come within two of the drawn one.
    EXPECT_NEAR(editor.Colors().size(), drawnColors, 2);

    editor.Press("OpenUnpack");
    editor.Press("UnpackAll");
    // Unpacking runs over many frames, and its stop button disappears when it is done.
    EXPECT_TRUE(editor.StepUntil([&] { return !editor.Sees("StopUnpacking"); }));
    EXPECT_EQ(Files::ListFolders("~/UnpackBundles/org.example.coloringbook/Android").size(), 2u);
    EXPECT_THAT(editor.log.Lines(LogLevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace Testing
