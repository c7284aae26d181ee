#include "Platform/Toolkit/Drawing/IconImage.h"

#include "Platform/Graphics/Font.h"
#include "Platform/Toolkit/Drawing/Typesetting.h"

#include <cmath>

namespace Platform {

void IconImage::SetIcon(Icon value) {
    SetAndRebuild(icon, value);
}

void IconImage::BuildMesh(VertexStream& mesh) {
    // Every icon is drawn in the em square that stands on the baseline.
    const Rect rect = OwnBox().LocalRect();
    const float side = std::round(std::min(rect.width, rect.height) * PixelsPerUnit());
    const Vec2 corner = glm::round(rect.Center() * PixelsPerUnit() - side / 2);
    const char32_t character = char32_t(icon);
    AddGlyphs(mesh, {&character, 1}, Font::Get(Typeface::Icons), side / PixelsPerUnit(), corner / PixelsPerUnit(),
              GetColor(), PixelsPerUnit());
}

} // namespace Platform
