/*
 * Reads a BSON document, checks its lists before converting it, and writes an edited one back. The
 * content as read is kept: LendTextureIds hands its texture ids to the converted palette, and
 * CarryOver copies other parts into the edited document before that is saved. A file of another
 * kind is flagged by Read rather than refused, so it can be opened, but Save throws for it.
 */
#include "Editors/Documents/DocumentFile.h"

#include "Pictures/Palette/ImagePalette.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Editors {

using namespace Platform;

namespace {

/// What tells the two kinds of colored document apart.
struct DocumentKind {
    std::string_view extension;
    std::string_view recordsKey; ///< Of the list that has one record for each region.
};

constexpr DocumentKind NUMBERED_KIND{IDFNUMBERS_EXTENSION, "regionNumbersData"};
constexpr DocumentKind MATCHED_KIND{IDFMATCH_EXTENSION, "regionMatchData"};

/// The member, or null if it is missing. The archive would take an explicit null for an empty list, and the next save
/// would make that true.
const Value* FindUnlessNull(const Value& object, std::string_view key) {
    const Value* member = object.Find(key);
    if (member && member->IsNull())
        throw DataError(fmt::format("\"{}\" is null", key));
    return member;
}

// The span looks into the list's own storage, so the document must outlive it. A missing list
// counts as an empty one.
std::span<const Value> ItemsOf(const Value* list) {
    const auto* items = list ? list->As<Value::List>() : nullptr;
    return items ? std::span(*items) : std::span<const Value>();
}

std::span<const Value> CheckedList(const Value& object, std::string_view key) {
    const auto items = ItemsOf(FindUnlessNull(object, key));
    if (std::ranges::any_of(items, &Value::IsNull))
        throw DataError(fmt::format("an entry of \"{}\" is null", key));
    return items;
}

void CheckLists(const Value& document, const DocumentKind& kind) {
    std::size_t regionCount = 0;
    if (const Value* geometry = FindUnlessNull(document, "geometry")) {
        CheckedList(*geometry, "paths");
        for (const Value& region : CheckedList(*geometry, "regions")) {
            CheckedList(region, "paths");
            ++regionCount;
        }
    }
    CheckedList(document, "palette");
    // Fewer records than regions are accepted, more are not: three regions allow zero to three
    // records. Without geometry the count stays 0, and a single record is an error.
    if (const std::size_t records = CheckedList(document, kind.recordsKey).size(); records > regionCount)
        throw DataError(fmt::format("\"{}\" has {} entries for {} regions", kind.recordsKey, records, regionCount));
}

} // namespace

template <class Document>
DocumentFile<Document> DocumentFile<Document>::Read(const std::filesystem::path& path) {
    constexpr bool NUMBERED = std::same_as<Document, IDF::IDFImageWithNumbers>;
    const DocumentKind& other = NUMBERED ? MATCHED_KIND : NUMBERED_KIND;

    const Value stored = ParseBson(Files::ReadBytes(path));
    CheckLists(stored, NUMBERED ? NUMBERED_KIND : MATCHED_KIND);
    // The data is examined as well as the extension, so a renamed file that holds records of the
    // other kind is still recognized.
    const bool isOfAnotherKind = path.extension() == other.extension || path.extension() == IDFPIXELS_EXTENSION ||
                                 !ItemsOf(stored.Find(other.recordsKey)).empty();
    return {path, FromValue<Document>(stored, "BSON"), isOfAnotherKind};
}

template <class Document>
void DocumentFile<Document>::LendTextureIds(const ColoringBook::Palette::IImagePalette& palette) const {
    // Entries are matched by position alone, so this must run while the palette still has the
    // order of the document. The reference cast throws std::bad_cast for an entry of another
    // class.
    for (int position = 0; const IDF::SerializedMaterial& entry : content.palette)
        dynamic_cast<ColoringBook::Palette::PaletteMaterial&>(*palette.GetMaterial(position++))
            .SetTextureID(entry.textureID);
}

template <class Document>
void DocumentFile<Document>::CarryOver(Document& edited) const {
    // Whatever the edited document holds in these members is overwritten with what was read from
    // the file.
    edited.version = content.version;
    edited.geometry.contour = content.geometry.contour;
    edited.geometry.scale = content.geometry.scale;
    edited.metadataJson = content.metadataJson;
    edited.rawTextureImage = content.rawTextureImage;
    // The uncolored entry alone is no palette, and opening the document adds it again.
    if (edited.palette.size() == 1 && edited.palette.front().id == 0)
        edited.palette.clear();
}

template <class Document>
void DocumentFile<Document>::Save(const IDF::IDFImage& document) const {
    // Tested before anything is written, so a refused file stays untouched.
    if (isOfAnotherKind)
        throw DataError("it is another kind of picture, whose data this editor would drop");
    SaveIDF(path, document);
}

// The member templates are defined in this source file, so other sources can link only these two
// instantiations. A further document type needs a line here and an extern one in the header.
template struct DocumentFile<IDF::IDFImageWithNumbers>;
template struct DocumentFile<IDF::IDFImageWithMatch>;

void SaveIDF(const std::filesystem::path& path, const IDF::IDFImage& document) {
    Files::Write(path, ToBson(document));
}

} // namespace Editors
