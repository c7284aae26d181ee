/*
 * Lays out text as a single row of glyph quads, centered on the node. The setters mark the
 * renderer stale only when a value differs; Build() then places the glyphs in the font's units and
 * scales the result.
 */
#include "Platform/Graphics/TextMesh.h"

#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Triangles.h"
#include "Platform/Runtime/Strings.h"

namespace Platform {

template <class T>
void TextMesh::Change(T& setting, T value) {
    if (setting == value)
        return;
    setting = std::move(value);
    MarkStale();
}

void TextMesh::SetText(std::string value) {
    Change(text, std::move(value));
}

void TextMesh::SetColor(Color32 value) {
    Change(color, value);
}

void TextMesh::SetCharacterSize(float value) {
    Change(characterSize, value);
}

void TextMesh::SetFontSize(int value) {
    Change(fontSize, value);
}

// Counts UTF-8 bytes, of which there are at least as many as characters, so other scripts only
// make the box wider.
Rect TextMesh::LocalRect() const {
    // No character is wider than the line is high. Not measuring keeps the labels that are out of sight cheap.
    const Vec2 extents = Vec2(text.size(), 1) * LineHeight() / 2.0f;
    return Rect::FromMinMax(-extents, extents);
}

void TextMesh::Build(Triangles& triangles) const {
    if (color.a == 0)
        return;
    const Font& font = Font::Get(Typeface::Regular);
    float pen = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        Glyph glyph = font.ScalableGlyph(character);
        glyph.rect.x += pen;
        // A glyph without an area adds no quad but still moves the pen.
        if (!glyph.rect.Empty())
            triangles.AddQuad(glyph.rect, glyph.uv, color);
        pen += font.Advance(character);
    }

    const Vec2 center = Vec2(pen, font.CapHeight()) / 2.0f;
    const float em = LineHeight() / font.LineHeight();
    // Moves every vertex in the list, so the list must be empty when Build() starts.
    for (Vertex& vertex : triangles.vertices)
        vertex.position = (vertex.position - center) * em;
}

const Shader& TextMesh::DefaultShader() const {
    // Looked up once: registering the name again changes the shader in place, so the reference
    // stays valid.
    static const Shader& shader = *Shader::Find("Text/Default");
    return shader;
}

} // namespace Platform
