/*
 * Turns the catalog into bundles, and into JSON records that refer to them by bundle and resource
 * name. A Shelf serves both homes: its Add methods write bundles at once and collect the records,
 * and a closing call writes those out, as repositories for the built-in library or as a chunk for
 * the site. The site is made from the bottom up, because a bundle's name goes into its chunk and a
 * chunk's address goes into the index.
 */
#include "Publish/Library.h"

#include "Blame.h"
#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Picture/Painter.h"
#include "Picture/Picture.h"
#include "Pictures/Serialization/StickerGeometryAsset.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Storage/Encoding.h"
#include "Platform/Storage/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace ContentTool {

using namespace Platform;

namespace {

using Object = Value::Object;
using List = Value::List;

constexpr int PREVIEW_SIZE = 512;
// A double, so that dividing it by a whole number of pixels gives a fraction and not zero.
constexpr double STICKER_PREVIEW_SIZE = 128;

enum class Home { BuiltIn, Site };

/// The game never fetches again what it has cached, so on the site a name changes with the content.
std::string Versioned(std::string_view name, ByteView content) {
    // Eight hex digits of the MD5 are kept. Equal content gets an equal name, so an unchanged
    // build leads to the same files.
    return fmt::format("{}-{}", name, ToHex(Md5(content)).substr(0, 8));
}

Value Location(const std::string& bundle, const std::string& resource) {
    return Object{{"BundleName", bundle}, {"ResourceName", resource}};
}

/// Writes bundles, and gathers the records that point into them.
class Shelf {
public:
    // Keeps a reference to the workspace, which must outlive the shelf.
    Shelf(const Workspace& workspace, Home home) : workspace(workspace), home(home) {}

    /// Books with a higher priority come first.
    void AddBook(const Catalog::Series& book, int priority) {
        AddPages(book.pages);
        // A book shows the texture of its first page, and a book without pages gets texture 0.
        books.emplace_back(Object{{"id", book.id},
                                  {"pagesIDs", ToValue(book.PageIDs())},
                                  {"textureID", book.pages.empty() ? 0 : book.pages.front().TextureID()},
                                  {"alias", book.name},
                                  {"sortPriority", priority}});
    }

    void AddPages(const std::vector<Catalog::Page>& added) {
        // Each page is wrapped on its own, so that an error is laid to that page's file and not to
        // the whole book.
        for (const Catalog::Page& page : added)
            Blame(workspace.source / page.file, [&] { AddPage(page); });
    }

    void AddStickers(const std::vector<Catalog::Sticker>& added) {
        for (const Catalog::Sticker& sticker : added)
            Blame(workspace.source / sticker.file, [&] { AddSticker(sticker); });
    }

    void WriteRepositories() {
        const auto write = [&](std::string_view kind, List& records) {
            // Puts the records in the order of their ids, whatever order they were added in. Each
            // record needs a whole number as its id.
            std::ranges::sort(records, {}, [](const Value& record) { return *record.Find("id")->Integer(); });
            workspace.WriteDocument(fmt::format("streaming/Repositories/default_{}_repository.json", kind),
                                    Object{{"values", records}});
        };
        write("book", books);
        write("page", pages);
        write("texture", textures);
    }

    /// Returns the chunk's address.
    std::string WriteChunk(std::string_view name) const {
        // All four lists are written, even those that this shelf left empty.
        const std::string text =
            PrintJson(Object{{"Books", books}, {"Pages", pages}, {"Stickers", stickers}, {"Textures", textures}});
        // The text holds the bundles' names, which on the site contain hashes of their own. A
        // changed picture therefore changes its bundle's name, then this text, and so the chunk's
        // name too.
        const std::string path = fmt::format("chunks/{}.json", Versioned(name, AsBytes(text)));
        workspace.Write("site/" + path, AsBytes(text));
        return workspace.baseUrl + path;
    }

private:
    void AddPage(const Catalog::Page& page) {
        const Picture picture = Picture::Load(workspace.source / page.file);
        const std::string alias = page.Alias();
        // The full data and the preview go into separate bundles, each with one resource under the
        // page's alias.
        BundleWriter data;
        data.Add(alias, *picture.data);
        BundleWriter preview;
        preview.AddTexture(alias, picture.preview(PREVIEW_SIZE));

        // Without a network the gallery shows only pages that are marked as cached.
        const bool cached = home == Home::BuiltIn;
        pages.emplace_back(Object{{"id", page.id},
                                  {"type", static_cast<int>(picture.kind)},
                                  {"free", page.free},
                                  {"resource", Location(WriteBundle("picture-" + alias, data), alias)},
                                  {"hasCachedImageData", cached},
                                  {"hasCachedPreview", cached},
                                  {"textureID", page.TextureID()},
                                  {"alias", alias},
                                  {"from", page.from},
                                  {"label", page.label}});
        // The page's record above points here through the same texture id.
        textures.emplace_back(Object{{"id", page.TextureID()}, //
                                     {"resource", Location(WriteBundle("preview-" + alias, preview), alias)}});
    }

    void AddSticker(const Catalog::Sticker& sticker) {
        const auto file = workspace.source / sticker.file;
        const std::string name = AssetName(file);
        const Bitmap image = PaintSvg(file);
        // Scales the longer side to one unit. An image of 200 by 100 pixels gives a half size of
        // (0.5, 0.25), so the quad measures 1 by 0.5.
        const Vec2 half = Vec2(image.width, image.height) / (2.0f * std::max(image.width, image.height));
        ColoringBook::Serialization::StickerGeometryAsset quad;
        // The corners go round the rectangle in order, centered on the origin.
        quad.SetGeometry(Geometry::MeshGeometry::MeshUtils::BuildMesh(
            {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}, 2.0f * half, false));

        BundleWriter writer;
        writer.Add(name, quad);
        writer.AddTexture(name, image);
        writer.AddSprite(name, name);
        // A sticker 512 pixels wide is painted with the factor 0.25, which makes the preview 128
        // wide. The factor comes from the width alone, so a tall sticker's preview is higher than
        // that.
        writer.AddTexture(name + "_preview", PaintSvg(file, STICKER_PREVIEW_SIZE / image.width));
        const std::string bundle = WriteBundle("sticker-" + name, writer);
        // Four references lead into the one bundle. The geometry, the texture and the sprite share
        // a name there, and only the preview has its own.
        stickers.emplace_back(Object{{"id", sticker.id},
                                     {"packId", sticker.pack},
                                     {"geometry", Location(bundle, name)},
                                     {"mainTexture", Location(bundle, name)},
                                     {"previewTexture", Location(bundle, name + "_preview")},
                                     {"sprite", Location(bundle, name)}});
    }

    /// Returns the bundle's name. The game knows a built-in one by the "content." in it.
    std::string WriteBundle(const std::string& stem, const BundleWriter& writer) const {
        // The bundle has to be finished first, since on the site its name depends on its bytes.
        const Bytes content = writer.Finish();
        const std::string name = home == Home::BuiltIn ? "content." + stem : Versioned(stem, content);
        workspace.Write((home == Home::BuiltIn ? "streaming/Bundles/" : "site/bundles/") + name, content);
        return name;
    }

    const Workspace& workspace;
    Home home;
    List books, pages, textures, stickers;
};

} // namespace

void WriteBuiltInLibrary(const Catalog& catalog, const Workspace& workspace) {
    Shelf shelf(workspace, Home::BuiltIn);
    // Counts down in catalog order: three books get the priorities 3, 2 and 1.
    int priority = static_cast<int>(catalog.builtInBooks.size());
    for (const Catalog::Series& book : catalog.builtInBooks)
        shelf.AddBook(book, priority--);
    // Only now are the lists complete, as the repositories hold the records of all books together.
    shelf.WriteRepositories();
}

void WriteSiteLibrary(const Catalog& catalog, const Workspace& workspace) {
    // Each chunk gets a fresh shelf, so it holds only the records that its own fill adds.
    const auto chunk = [&](std::string_view name, auto fill) {
        Shelf shelf(workspace, Home::Site);
        fill(shelf);
        return shelf.WriteChunk(name);
    };

    List contentChunks;
    // Site books get 0, -1, -2 and so on, which places them after the built-in books, whose
    // priorities are at least 1.
    int priority = 0;
    for (const Catalog::Series& book : catalog.books)
        contentChunks.emplace_back(chunk("book", [&](Shelf& shelf) { shelf.AddBook(book, priority--); }));
    // All stickers share one chunk, which is written even when the catalog has none.
    contentChunks.emplace_back(chunk("stickers", [&](Shelf& shelf) { shelf.AddStickers(catalog.stickers); }));

    List storyChunks, stories;
    for (const Catalog::Series& story : catalog.stories) {
        // The chunk carries the pages' records, while the story list below names those pages only
        // by id.
        storyChunks.emplace_back(chunk("story", [&](Shelf& shelf) { shelf.AddPages(story.pages); }));
        stories.emplace_back(
            Object{{"id", story.id}, {"name", story.name}, {"pages", ToValue(story.PageIDs())}, {"expiration", 0}});
    }
    workspace.WriteDocument("site/config/stories.json", stories);

    const List dailyChunks{chunk("daily", [&](Shelf& shelf) { shelf.AddPages(catalog.daily); })};
    List days;
    for (const Catalog::Page& page : catalog.daily)
        days.emplace_back(Object{{"id", page.id}});
    // Keeps the catalog's order of the daily pages, as nothing sorts this list.
    workspace.WriteDocument("site/config/daily.json", Object{{"dailyPages", days}});

    // Gathers the addresses of the chunks written above. Records hold bare bundle names, so the
    // content URL must lead to the folder that WriteBundle fills, "site/bundles/".
    workspace.WriteDocument("site/config/index.json", Object{{"ServerContentUrl", workspace.baseUrl + "bundles/"},
                                                             {"ContentUpdates", contentChunks},
                                                             {"StoriesUpdates", storyChunks},
                                                             {"DailyUpdates", dailyChunks},
                                                             {"ErasePages", ToValue(catalog.withdrawnPages)}});
}

} // namespace ContentTool
