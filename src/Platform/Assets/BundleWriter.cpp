/*
 * Collects assets in memory as entries named "class/name" and packs them into a zip file at the
 * end. The adding methods come down to AddRaw(), which refuses empty names and duplicates, so the
 * entries keep unique paths in the order they were added. While Add() turns an asset into a
 * record, SpriteCollector puts the sprites it links to, and their textures, into the same writer,
 * ahead of the asset itself.
 */
#include "Platform/Assets/BundleWriter.h"

#include "Platform/Assets/BundleFormat.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Zip.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

std::string EntryPath(std::string_view className, std::string_view name) {
    return fmt::format("{}/{}", className, name);
}

class SpriteCollector final : public SpriteLinks {
public:
    explicit SpriteCollector(BundleWriter& writer) : writer(writer) {}

    // Gives the link the sprite's name to store. The sprite must not be null. One whose name is
    // stored already is taken to be the same, since AddSprite() would throw for a second.
    void Link(std::string& name, std::shared_ptr<Sprite>& sprite) override {
        name = sprite->Name();
        if (writer.Has(BundleFormat::SPRITE_CLASS, name))
            return;
        // A texture without a name borrows the sprite's: the unnamed texture of a sprite "hero"
        // becomes "Texture/hero".
        const std::string& textureName = sprite->texture->Name().empty() ? name : sprite->texture->Name();
        // Sprites cut from one texture share a single entry.
        if (!writer.Has(BundleFormat::TEXTURE_CLASS, textureName))
            writer.AddTexture(textureName, sprite->texture->Pixels());
        writer.AddSprite(name, textureName, sprite->rect, sprite->pivot, sprite->pixelsPerUnit);
    }

private:
    BundleWriter& writer;
};

} // namespace

void BundleWriter::Add(std::string_view name, StoredAsset& asset) {
    SpriteCollector sprites(*this);
    Value record;
    Archive::Writing(record, &sprites).Transfer(asset);
    AddRaw(asset.StoredClass(), name, PrintBson(record));
}

void BundleWriter::AddTexture(std::string_view name, const Bitmap& bitmap) {
    AddEncodedTexture(name, EncodePng(bitmap));
}

void BundleWriter::AddEncodedTexture(std::string_view name, ByteView image) {
    AddRaw(BundleFormat::TEXTURE_CLASS, name, Bytes(image.begin(), image.end()));
}

void BundleWriter::AddSprite(std::string_view name, std::string_view textureName, Rect rect, Vec2 pivot,
                             float pixelsPerUnit) {
    const BundleFormat::SpriteRecord record{std::string(textureName), rect, pivot, pixelsPerUnit};
    AddRaw(BundleFormat::SPRITE_CLASS, name, ToBson(record));
}

void BundleWriter::AddRaw(std::string_view className, std::string_view name, Bytes content) {
    if (name.empty())
        throw DataError(fmt::format("A {} needs a name to be stored in a bundle", className));
    if (Has(className, name))
        throw DataError(fmt::format("The bundle has a {} named \"{}\" already", className, name));
    entries.push_back({EntryPath(className, name), std::move(content)});
}

bool BundleWriter::Has(std::string_view className, std::string_view name) const {
    return std::ranges::find(entries, EntryPath(className, name), &Entry::path) != entries.end();
}

Bytes BundleWriter::Finish() const {
    if (entries.empty())
        throw DataError("A bundle needs at least one asset");
    Zip zip = Zip::Create();
    zip.SetComment(std::string(BundleFormat::SIGNATURE) + bundleName);
    for (const Entry& entry : entries) {
        // An empty name leaves the prefix "Texture/", whose slash keeps out a class that merely
        // begins with the same word. PNG and JPEG content would hardly shrink again.
        const bool isCompressedAlready = entry.path.starts_with(EntryPath(BundleFormat::TEXTURE_CLASS, ""));
        zip.Add(entry.path, entry.content, !isCompressedAlready);
    }
    return std::move(zip).Finish();
}

} // namespace Platform
