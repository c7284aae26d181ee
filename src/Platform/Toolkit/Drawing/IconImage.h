#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"
#include "Platform/Toolkit/Drawing/Icon.h"

namespace Platform {

/// A glyph of the icon font, as large as fits its box.
class IconImage : public Graphic {
public:
    [[nodiscard]] Icon GetIcon() const { return icon; }
    void SetIcon(Icon value);

    [[nodiscard]] bool IsGlyphs() const override { return true; }

protected:
    void BuildMesh(VertexStream& mesh) override;

private:
    Icon icon = Icon::Help;
};

} // namespace Platform
