/*
 * Finds the colored JPEG that goes with a document and displays it at a given width. The name
 * derived from the document's path is what the search looks for, folder by folder, and the texture
 * found can then be put on a renderer.
 */
#include "Editors/Numbered/ReferencePicture.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Value.h"

namespace NumberedEditor::ReferencePicture {

using namespace Platform;

// A stem without "-mesh" stays as it is, so "owl.nidf" goes with "owl".
std::string NameFor(const std::filesystem::path& document) {
    return ReplaceAll(document.stem().native(), "-mesh", "_texture");
}

std::shared_ptr<GpuTexture> Load(const std::string& name, std::span<const std::filesystem::path> folders) {
    for (const std::filesystem::path& folder : folders) {
        // Folders outrank extensions: a .jpeg in the first folder wins over a .jpg in the second.
        for (const char* extension : {".jpg", ".jpeg"}) {
            const std::filesystem::path file = folder / (name + extension);
            if (!Files::Exists(file))
                continue;
            std::optional<Bitmap> pixels = DecodeImage(Files::ReadBytes(file));
            if (!pixels)
                throw DataError(file.string() + " is not a readable image");
            auto texture = std::make_shared<GpuTexture>(std::move(*pixels));
            texture->SetName(name + "(manual loaded)");
            return texture;
        }
    }
    return nullptr;
}

void Show(SpriteRenderer& renderer, const std::shared_ptr<GpuTexture>& texture, float width) {
    auto sprite = std::make_shared<Sprite>(texture);
    const float neededPixels = width * sprite->pixelsPerUnit;
    // At 100 pixels per unit, a width of 10 needs 1000 pixels, so a texture 500 pixels wide is
    // scaled by 2.
    const float scale = neededPixels / float(texture->Width());
    renderer.SetSprite(std::move(sprite));
    renderer.Owner().SetLocalScale({scale, scale});
    if (scale != 1)
        Log::Error(Format("Texture size is wrong, size should be {0} px.", neededPixels));
}

} // namespace NumberedEditor::ReferencePicture
