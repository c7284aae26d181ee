/*
 * Unpacks a zip archive into entries of class, name and bytes, and turns an entry into an asset
 * when it is asked for. The loaders pick an entry and hand it to Decode with a function for its
 * kind; Decode keeps the result and logs failures. Loads can nest, as a stored asset may ask for
 * sprites and a sprite for its texture. Loading neither adds nor removes entries, so pointers to
 * them hold throughout.
 */
#include "Platform/Assets/Bundle.h"

#include "Platform/Assets/BundleFormat.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Zip.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Platform {
namespace {

class SpriteFinder final : public SpriteLinks {
public:
    explicit SpriteFinder(Bundle& bundle) : bundle(bundle) {}
    // Runs while a stored asset is being read. A sprite that cannot be loaded leaves the link null
    // and does not stop the reading.
    void Link(std::string& name, std::shared_ptr<Sprite>& sprite) override { sprite = bundle.Load<Sprite>(name); }

private:
    Bundle& bundle;
};

} // namespace

// The try covers the whole body, so a DataError from any entry discards the bundle, even if
// earlier ones were read.
std::shared_ptr<Bundle> Bundle::FromBytes(ByteView bytes) try {
    const Zip zip = Zip::Open(bytes);
    if (!zip.Comment().starts_with(BundleFormat::SIGNATURE))
        return nullptr;

    auto bundle = std::make_shared<Bundle>();
    bundle->name = zip.Comment().substr(BundleFormat::SIGNATURE.size());
    // What is left of the limit for the entries still to come: after one of 100 MiB, 156 MiB
    // remain of the 256.
    std::size_t room = MAX_SIZE;
    for (std::size_t i = 0; i < zip.Count(); ++i) {
        const std::string_view path = zip.Path(i);
        // Only the first slash divides class from name, so "A/b/c" is the asset "b/c" of class
        // "A".
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos)
            return nullptr;
        bundle->entries.push_back(
            {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1)), zip.Read(i, room)});
        room -= bundle->entries.back().content.size();
    }
    return bundle;
} catch (const DataError&) {
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) try {
    std::error_code error;
    // If the size cannot be read, file_size returns the largest value of its type, which fails
    // this test and gives null.
    return std::filesystem::file_size(file, error) <= MAX_SIZE ? FromBytes(Files::ReadBytes(file, MAX_SIZE)) : nullptr;
} catch (const FileError&) {
    return nullptr;
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    std::set<std::string_view> seen;
    for (const Entry& entry : entries)
        if (seen.insert(entry.name).second)
            names.push_back(entry.name);
    return names;
}

Bundle::Entry* Bundle::Find(std::string_view className, std::string_view assetName) {
    // Where class and name are both repeated, the first entry in stored order wins.
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.name == assetName && entry.className == className; });
    return found == entries.end() ? nullptr : &*found;
}

template <class Decoder>
std::shared_ptr<Asset> Bundle::Decode(Entry* entry, Decoder decode) {
    if (!entry)
        return nullptr;
    // After a failure the asset is still null and the content still there, so the next load tries,
    // and logs, again.
    if (!entry->asset) {
        try {
            entry->asset = decode(entry->content);
            entry->asset->SetName(entry->name);
            // Comes last because decode reads from these bytes; assigning an empty value lets them
            // go.
            entry->content = Bytes();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Cannot load \"{}\" from the bundle \"{}\": {}", entry->name, name, error.what()));
        }
    }
    return entry->asset;
}

std::shared_ptr<GpuTexture> Bundle::LoadTexture(std::string_view assetName) {
    return std::static_pointer_cast<GpuTexture>(
        Decode(Find(BundleFormat::TEXTURE_CLASS, assetName), [](ByteView content) {
            std::optional<Bitmap> bitmap = DecodeImage(content, MAX_TEXTURE_SIDE);
            // Decode catches and logs this, so the caller gets null.
            if (!bitmap)
                throw DataError("the texture is not an image, or is too large");
            return std::make_shared<GpuTexture>(std::move(*bitmap));
        }));
}

std::shared_ptr<Sprite> Bundle::LoadSprite(std::string_view assetName) {
    return std::static_pointer_cast<Sprite>(Decode(Find(BundleFormat::SPRITE_CLASS, assetName), [&](ByteView content) {
        const auto record = FromBson<BundleFormat::SpriteRecord>(content);
        const std::shared_ptr<GpuTexture> texture = LoadTexture(record.texture);
        if (!texture || record.pixelsPerUnit <= 0)
            throw DataError("the sprite has no texture or no scale");
        // An empty rectangle stands for the whole texture: one of 512 x 256 gives a sprite from
        // (0, 0) to (512, 256).
        const Rect rect = record.rect.Empty() ? Rect::FromMinMax({}, texture->Size()) : record.rect;
        return std::make_shared<Sprite>(texture, rect, record.pivot, record.pixelsPerUnit);
    }));
}

std::vector<std::shared_ptr<Sprite>> Bundle::LoadAllSprites() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Sprites that fail to load are left out, so the list can be shorter than the number of
    // entries.
    for (const Entry& entry : entries)
        if (entry.className == BundleFormat::SPRITE_CLASS)
            if (auto sprite = LoadSprite(entry.name))
                sprites.push_back(std::move(sprite));
    return sprites;
}

std::shared_ptr<Asset> Bundle::LoadStored(std::string_view assetName, StoredAsset::Factory create,
                                          bool (*isWanted)(const Asset&)) {
    for (Entry& entry : entries) {
        // An empty object is made just to learn whether the entry's class is one the caller wants.
        // If the entry was decoded before, this object is dropped and the kept one returned.
        const std::shared_ptr<StoredAsset> asset = entry.name == assetName ? create(entry.className) : nullptr;
        if (!asset || !isWanted(*asset))
            continue;
        // The first entry that fits settles the matter: if its data is refused, no later one is
        // tried.
        return Decode(&entry, [&](ByteView content) {
            SpriteFinder sprites(*this);
            const Value record = ParseBson(content);
            Archive::Reading(record, "BSON", &sprites).Transfer(*asset);
            return asset;
        });
    }
    return nullptr;
}

} // namespace Platform
