#include "Foundation/Utility/TexturePacker.h"

#include "Foundation/Utility/Extensions/NumericUtilities.h"
#include "Foundation/Utility/Extensions/Texture2DExtensions.h"
#include "Platform/Assets/GpuTexture.h"

#include <algorithm>
#include <functional>

namespace Utility {

using Platform::Vec2i;

namespace {

/// The size of the texture with index ID.
struct Block {
    std::size_t ID;
    int X, Y;
};

/// A rectangle of the atlas. Once a block lies in its corner, what is left is a strip to the right and the part above.
struct PackerNode {
    PackerNode(Vec2i start, Vec2i size) : Start(start), Size(size) {}

    [[nodiscard]] bool Used() const { return right != nullptr; }

    PackerNode* Find(const Block& block) {
        if (!Used())
            return Size.x >= block.X && Size.y >= block.Y ? this : nullptr;
        PackerNode* beside = right->Find(block);
        return beside ? beside : up->Find(block);
    }

    void Place(const Block& block) {
        up = std::make_unique<PackerNode>(Start + Vec2i(0, block.Y), Size - Vec2i(0, block.Y));
        right = std::make_unique<PackerNode>(Start + Vec2i(block.X, 0), Vec2i(Size.x - block.X, block.Y));
    }

    /// Every node reaches the right edge, but only the chain of upper parts reaches the top.
    void Grow(Vec2i amount) {
        Size += amount;
        if (Used()) {
            right->Grow({amount.x, 0});
            up->Grow(amount);
        }
    }

    Vec2i Start, Size;
    std::unique_ptr<PackerNode> right, up;
};

/// Returns the blocks' positions by ID, and the size of the atlas.
std::pair<std::vector<Vec2i>, Vec2i> PackBlocks(const std::vector<Block>& blocks) {
    int area = 0;
    for (const Block& block : blocks)
        area += block.X * block.Y;

    PackerNode root({0, 0}, Extensions::NumericUtilities::CeilToPOTRect(area));
    std::vector<Vec2i> positions(blocks.size());
    for (const Block& block : blocks) {
        while (!root.Find(block))
            root.Grow(root.Size.y >= root.Size.x ? Vec2i(root.Size.x, 0) : Vec2i(0, root.Size.y));
        PackerNode& node = *root.Find(block);
        node.Place(block);
        positions[block.ID] = node.Start;
    }
    return {std::move(positions), root.Size};
}

} // namespace

TexturePacker::Atlas TexturePacker::Pack(const std::vector<std::shared_ptr<Platform::GpuTexture>>& textures) {
    std::vector<Block> blocks;
    for (const auto& texture : textures)
        blocks.push_back({blocks.size(), texture->Width(), texture->Height()});
    std::ranges::stable_sort(blocks, std::greater(), [](const Block& block) { return std::pair(block.Y, block.X); });

    auto [positions, size] = PackBlocks(blocks);
    auto atlas = std::make_shared<Platform::GpuTexture>(size.x, size.y);
    for (std::size_t i = 0; i < textures.size(); ++i)
        Extensions::Texture2DExtensions::Stick(*atlas, *textures[i], positions[i], false);
    atlas->Apply();
    return {std::move(atlas), std::move(positions)};
}

} // namespace Utility
