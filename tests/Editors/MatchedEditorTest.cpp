/*
 * Drives the editor for matched documents through its buttons and compares the files it writes.
 * PutMatchedDocuments supplies one matched and one numbered document, and the tests choose one,
 * change the palette, save or close, and read the file back.
 */
#include "TestEditor.h"

#include "Coloring/Regions/IRegion.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using Matched = IDF::IDFImageWithMatch;

constexpr const char* SQUARES = "Resources/Content/squares.midf";

void PutMatchedDocuments() {
    PutFile(SQUARES, ToBson(MatchedSquares()));
    PutFile("Resources/Content/other.nidf", ToBson(NumberedSquares()));
}

TEST(MatchedEditor, SavesWhatItOpenedAndRefusesNumberedDocuments) {
    TestEditor editor(App::Editor::Matched, PutMatchedDocuments);
    // With no document open, and later with a numbered one, the buttons must neither save nor
    // change a file.
    editor.Enter("NewColor", "#ff8000");
    for (const char* button : {"AddColor", "RemoveColor", "Save"})
        editor.Press(button);
    editor.Choose("other (Numbers)");
    editor.Press("Save");
    EXPECT_EQ(editor.log.Count("IDF Saved"), 0);
    EXPECT_EQ(ReadBack<IDF::IDFImageWithNumbers>("Resources/Content/other.nidf"), NumberedSquares());

    editor.Choose("squares (Match)");
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
    // With the file gone, reading it back proves that Save wrote it anew.
    Files::Delete(SQUARES);
    editor.Press("Save");
    EXPECT_EQ(ReadBack<Matched>(SQUARES), MatchedSquares());
}

TEST(MatchedEditor, RemovingAndAddingChangesAColorAndKeepsTheTargets) {
    TestEditor editor(App::Editor::Matched, PutMatchedDocuments);
    editor.Choose("squares (Match)");
    // Removes the last entry, blue. Region 2 keeps its target 3 and, for now, its blue paint.
    editor.Press("RemoveColor");
    EXPECT_THAT(editor.Colors(), ElementsAre("#ffffff", "#ff0000", "#00ff00"));
    EXPECT_EQ(Color32(editor.View().Image().GetRegion(2)->GetMaterialColor()), Color32(0, 0, 255));
    EXPECT_THAT(editor.Materials(), ElementsAre(1, 2, 3, 2));
    for (const char* text : {"", "ff8000", "#ff80zz", "#ff8000"}) {
        editor.Enter("NewColor", text);
        editor.Press("AddColor");
    }
    // Three of the four texts are refused, but only two of them are logged as errors.
    EXPECT_EQ(editor.log.Lines(LogLevel::Error).size(), 2u);
    EXPECT_THAT(editor.Colors(), ElementsAre("#ffffff", "#ff0000", "#00ff00", "#ff8000"));
    // The new color takes the free number 3, which region 2 still has as its target, so the region
    // turns orange.
    EXPECT_EQ(Color32(editor.View().Image().GetRegion(2)->GetMaterialColor()), Color32(255, 128, 0));

    // One press more than there are entries: the first, white, cannot be removed.
    for (int press = 0; press < 5; ++press)
        editor.Press("RemoveColor");
    editor.Press("AddColor");
    EXPECT_THAT(editor.Colors(), ElementsAre("#ffffff"));
    editor.Press("Save");
    // White on its own is written as an empty palette, though it counts as an entry when other
    // colors are present. The targets are kept even with no colors left for them.
    EXPECT_THAT(ReadBack<Matched>(SQUARES).palette, testing::IsEmpty());
    EXPECT_EQ(ReadBack<Matched>(SQUARES).regionMatchData, MatchedSquares().regionMatchData);
}

TEST(MatchedEditor, ClosingAfterAChangeToThePaletteAsksToSaveIt) {
    TestEditor editor(App::Editor::Matched, PutMatchedDocuments);
    EXPECT_TRUE(editor.CloseWindow());
    editor.Choose("squares (Match)");
    EXPECT_TRUE(editor.CloseWindow());

    editor.Press("RemoveColor");
    EXPECT_FALSE(editor.CloseWindow());
    editor.Press("SaveAndClose");
    // Reads the request and clears it, so that a later check cannot see this one.
    EXPECT_TRUE(std::exchange(Application::Current().quitRequested, false));
    EXPECT_THAT(ReadBack<Matched>(SQUARES).palette, testing::SizeIs(3));
    EXPECT_TRUE(editor.CloseWindow());

    editor.Enter("NewColor", "#ff8000");
    editor.Press("AddColor");
    EXPECT_FALSE(editor.CloseWindow());
    editor.Press("Stay");
    editor.Press("Save");
    EXPECT_TRUE(editor.CloseWindow());
}

} // namespace
} // namespace Testing
