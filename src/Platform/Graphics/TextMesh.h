#pragma once

#include "Platform/Graphics/MeshRenderer.h"

#include <string>

namespace Platform {

/// A line of text in the world, sharp at every zoom and centred on its node. Disable the node's MeshRenderer to hide
/// it.
class TextMesh : public MeshSource {
public:
    using Requires = Components<MeshRenderer>;

    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string value);
    [[nodiscard]] Color32 Color() const { return color; }
    void SetColor(Color32 value);
    [[nodiscard]] float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value);
    [[nodiscard]] int FontSize() const { return fontSize; }
    void SetFontSize(int value);

    /// In world units.
    [[nodiscard]] float LineHeight() const { return characterSize * float(fontSize) / 10; }

    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Shader& DefaultShader() const override;

private:
    template <class T>
    void Change(T& setting, T value);

    std::string text;
    Color32 color{255, 255, 255};
    float characterSize = 1;
    int fontSize = 10;
};

} // namespace Platform
