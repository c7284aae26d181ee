/*
 * Carries out the two commands. A build reads and checks the catalog first, so a bad one stops it
 * before anything is written; then it converts the resources, adds voices, settings and the
 * built-in library, and goes on to the site. A bundle is gathered in memory and written at the
 * end. Work on a single source file runs inside Blame, together with the path of that file.
 */
#include "Publish/Commands.h"

#include "Blame.h"
#include "Picture/Painter.h"
#include "Picture/Picture.h"
#include "Pictures/Palette/LegacyPalette.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Storage/Files.h"
#include "Publish/EditorSamples.h"
#include "Publish/Library.h"
#include "Sound/Score.h"
#include "Sound/Speech.h"

#include <fmt/format.h>

#include <map>

namespace ContentTool {

using namespace Platform;
using Path = std::filesystem::path;

namespace {

constexpr int SPOKEN_NUMBERS = 20;

/// The game draws a random group from 1 up, and cannot select a color whose id is not below their count.
void CheckAppPalette(const Value& document) {
    const auto palette = FromValue<ColoringBook::Palette::LegacyPalette>(document);
    int expectedID = 0;
    int lastGroup = 0;
    for (const auto& entry : palette.PaletteMaterials()) {
        // The expected id advances with each entry, whether or not the test is reached again, so
        // the first gap or repeat is refused.
        if (entry->ID() != expectedID++)
            throw DataError(fmt::format("ids must count up from 0 without gaps, but {} does not", entry->ID()));
        // The last group is the largest so far, so an entry may return to an earlier one: 1, 1, 2,
        // 1, 3 passes, while 1, 3 is refused at 3.
        if (entry->GroupID() < 1 || entry->GroupID() > lastGroup + 1)
            throw DataError(fmt::format("groups must count up from 1 without gaps, but {} does not", entry->GroupID()));
        lastGroup = std::max(lastGroup, entry->GroupID());
    }
}

/// Scores become sounds and drawings become images; documents lose their layout, and all else is copied.
void ConvertFile(const Workspace& workspace, const Path& file, const Path& folder) {
    // The name is cut at its first dot, so "tap.score.json" becomes "tap.wav".
    const Path stem = folder / AssetName(file);
    // Must be tested before ".json", which a score's name also ends in; otherwise it would be
    // written out as a document.
    if (file.native().ends_with(".score.json")) {
        workspace.Write(stem.native() + ".wav", FromValue<Score>(workspace.ReadDocument(file)).Record());
    } else if (file.extension() == ".svg") {
        workspace.Write(stem.native() + ".png", EncodePng(PaintSvg(file)));
    } else if (file.extension() == ".json") {
        const Value document = workspace.ReadDocument(file);
        // The folder is relative to the source, and the comparison covers only files directly
        // inside it. The check comes before the write, so a refused palette is not written.
        if (folder == "resources/Palettes")
            CheckAppPalette(document);
        workspace.WriteDocument(folder / file.filename(), document);
    } else {
        workspace.Write(folder / file.filename(), Files::ReadBytes(file));
    }
}

// The folder is named relative to the source and passed on for the output too, so the output
// repeats the tree of the source at any depth.
void ConvertFolder(const Workspace& workspace, const Path& folder) {
    for (const Path& file : Files::List(workspace.source / folder))
        Blame(file, [&] { ConvertFile(workspace, file, folder); });
    for (const Path& child : Files::ListFolders(workspace.source / folder))
        ConvertFolder(workspace, folder / child.filename());
}

/// A "settings-NAME.json" source lists only what differs from the built-in settings; the game needs all of them.
void WriteSettingsVariant(const Workspace& workspace, const Path& file) {
    using Settings = std::map<std::string, Value>;
    auto settings = FromValue<Settings>(workspace.ReadDocument(file));
    // A merge takes over only the keys that are absent, so the variant's own values win.
    // {"volume": 1} merged with {"volume": 3, "music": true} keeps volume 1 and gains music. Only
    // the top level is merged: a nested value in the variant replaces the built-in one whole.
    settings.merge(FromValue<Settings>(workspace.ReadDocument(workspace.source / "resources/settings.json")));
    workspace.WriteDocument(file.filename(), ToValue(settings));
}

void AddToBundle(BundleWriter& bundle, const Path& file) {
    const std::string name = AssetName(file);
    // Has to come before the test for images, because a ".pixels.png" file is a readable PNG as
    // well.
    if (Picture::IsSource(file))
        return bundle.Add(name, *Picture::Load(file).data);

    const Bytes image = Files::ReadBytes(file);
    // Decoded just to prove that it can be read; the bundle receives the bytes as they are in the
    // file.
    if (!DecodeImage(image))
        throw DataError("neither the source of a picture nor a readable PNG or JPEG image");
    bundle.AddEncodedTexture(name, image);
    bundle.AddSprite(name, name);
}

} // namespace

void BuildContent(const Workspace& workspace) {
    const Path catalogFile = workspace.source / "catalog.json";
    const auto catalog = Blame(catalogFile, [&] { return FromValue<Catalog>(workspace.ReadDocument(catalogFile)); });

    ConvertFolder(workspace, "resources");
    for (int number = 1; number <= SPOKEN_NUMBERS; ++number)
        workspace.Write(fmt::format("resources/Voice/{}.wav", number), SpeakNumber(number));
    for (const Path& file : Files::List(workspace.source)) {
        // Only files directly in the source folder are looked at, and each variant is written
        // under its own name at the top of the output.
        if (file.filename().native().starts_with("settings-"))
            Blame(file, [&] { WriteSettingsVariant(workspace, file); });
    }
    WriteBuiltInLibrary(catalog, workspace);

    ConvertFolder(workspace, "site");
    WriteSiteLibrary(catalog, workspace);
    WriteEditorSamples(workspace);
}

void BuildBundle(const Path& out, const std::vector<Path>& files) {
    BundleWriter bundle(out.filename());
    for (const Path& file : files)
        Blame(file, [&] { AddToBundle(bundle, file); });
    // Reached only when every file was added, so a failure leaves no new bundle behind. The folder
    // must exist before the write.
    Files::CreateFolderFor(out);
    Files::Write(out, bundle.Finish());
}

} // namespace ContentTool
