#pragma once

#include "Platform/Assets/StoredAsset.h"
#include "Platform/Storage/Bytes.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Sprite;
class GpuTexture;

/// Named, typed assets that travel as one file (see BundleFormat.h). Assets of different classes may share a name.
/// An asset is decoded when it is first asked for; the bundle then keeps it, and every load gives that same object.
class Bundle {
public:
    /// Of all that a bundle unpacks to.
    static constexpr std::size_t MAX_SIZE = 256 << 20;
    /// For every texture in a bundle: previews, pictures and stickers. Twice the width of the screen.
    static constexpr int MAX_TEXTURE_SIDE = 2048;

    /// Null if the data is no bundle, or is damaged, cut short or too large.
    static std::shared_ptr<Bundle> FromBytes(ByteView bytes);
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);

    [[nodiscard]] const std::string& Name() const { return name; }
    /// In stored order, each name once.
    [[nodiscard]] std::vector<std::string> AssetNames() const;

    /// T is GpuTexture, Sprite, or a class or interface of a StoredAsset family; an asset of a derived class will do.
    /// Null if the bundle has no T of that name, or (logged) its data is refused.
    template <class T>
    std::shared_ptr<T> Load(std::string_view assetName) {
        if constexpr (std::same_as<T, GpuTexture>)
            return LoadTexture(assetName);
        else if constexpr (std::same_as<T, Sprite>)
            return LoadSprite(assetName);
        else
            return std::dynamic_pointer_cast<T>(LoadStored(assetName, &T::CreateStored, [](const Asset& asset) {
                return dynamic_cast<const T*>(&asset) != nullptr;
            }));
    }

    std::vector<std::shared_ptr<Sprite>> LoadAllSprites();

    /// Empties the bundle. Assets live on for as long as others share them.
    void Unload() { entries.clear(); }

private:
    struct Entry {
        std::string className;
        std::string name;
        Bytes content; ///< Dropped once decoded.
        std::shared_ptr<Asset> asset;
    };

    std::shared_ptr<GpuTexture> LoadTexture(std::string_view assetName);
    std::shared_ptr<Sprite> LoadSprite(std::string_view assetName);
    std::shared_ptr<Asset> LoadStored(std::string_view assetName, StoredAsset::Factory create,
                                      bool (*isWanted)(const Asset&));
    Entry* Find(std::string_view className, std::string_view assetName);
    template <class Decoder>
    std::shared_ptr<Asset> Decode(Entry* entry, Decoder decode);

    std::string name;
    std::vector<Entry> entries;
};

} // namespace Platform
