/*
 * Builds the meshes of pictures and plain shapes. An ImageBox with a sprite becomes a rounded
 * picture or nine slices, and one without becomes a RoundedShape; a partial fill is then cut out
 * of the finished mesh, except that a plain horizontal bar is shortened beforehand. RawImage draws
 * a whole texture through the same helpers of RoundedGraphic. The setters rebuild only on a real
 * change.
 */
#include "Platform/Toolkit/Drawing/ImageBox.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Toolkit/Drawing/RoundedShape.h"

namespace Platform {

namespace {

/// Nine rectangles, of which the corners keep their size as long as there is room.
void AddSlices(VertexStream& mesh, const Rect& rect, const Sprite& sprite, Color32 color) {
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Worked out for each axis. Borders of 20 and 20 in a width of 30 give 0.75, so the corners
    // shrink to 15 each and the middle vanishes. The lower bound of 1 avoids dividing by zero when
    // there is no border.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Rect uv = sprite.UvRect();
    // Turns border pixels into uv. The squeeze is left out of the uv lines, so a squeezed corner
    // still shows its whole picture, only smaller.
    const Vec2 texel = uv.Size() / sprite.rect.Size();
    const std::array lines{rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
    const std::array uvLines{uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
    const auto slice = [](const std::array<Vec2, 4>& at, int x, int y) {
        return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.AddRect(slice(lines, x, y), color, slice(uvLines, x, y));
}

} // namespace

void RoundedGraphic::SetCornerRadius(float value) {
    SetAndRebuild(cornerRadius, value);
}

void RoundedGraphic::SetPreservesAspect(bool value) {
    SetAndRebuild(preservesAspect, value);
}

Rect RoundedGraphic::DrawnRect(Vec2 pictureSize) const {
    const Rect rect = OwnBox().LocalRect();
    if (!preservesAspect || pictureSize.x <= 0 || pictureSize.y <= 0)
        return rect;
    // A picture of 200 by 100 in a box of 100 by 100 is scaled by 0.5 to 100 by 50. With the pivot
    // in the middle it starts at (-50, -25), since the pivot is the local origin. A picture
    // smaller than the box is enlarged.
    const Vec2 size = pictureSize * std::min(rect.width / pictureSize.x, rect.height / pictureSize.y);
    const Vec2 min = -OwnBox().Pivot() * size;
    return Rect::FromMinMax(min, min + size);
}

void RoundedGraphic::AddPicture(VertexStream& mesh, const Rect& rect, const Rect& uv) const {
    RoundedShape{.rect = rect, .radius = cornerRadius, .color = GetColor(), .uv = uv}.AddTo(mesh, PixelsPerUnit());
}

void ImageBox::SetSprite(std::shared_ptr<Sprite> value) {
    SetAndRebuild(sprite, value);
}

void ImageBox::SetBorder(float width, Color value) {
    SetAndRebuild(borderWidth, width);
    SetAndRebuild(borderColor, value);
}

void ImageBox::SetRingWidth(float value) {
    SetAndRebuild(ringWidth, value);
}

void ImageBox::SetFillMethod(FillMethod value) {
    SetAndRebuild(fillMethod, value);
}

void ImageBox::SetFillAmount(float value) {
    // Clamped before the comparison, so going from 1 to 1.5 rebuilds nothing. The exact tests
    // against 0 and 1 below rely on it too.
    SetAndRebuild(fillAmount, Clamp01(value));
}

std::shared_ptr<GpuTexture> ImageBox::MainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

void ImageBox::BuildMesh(VertexStream& mesh) {
    // A transparent fill may still have a visible border.
    const bool invisible = GetColor().a <= 0 && borderWidth <= 0;
    if (invisible || (fillMethod != FillMethod::Whole && fillAmount == 0))
        return;
    if (sprite)
        BuildSprite(mesh);
    else
        BuildPlain(mesh);
}

void ImageBox::BuildPlain(VertexStream& mesh) const {
    RoundedShape shape{.rect = OwnBox().LocalRect(),
                       .radius = CornerRadius(),
                       .color = GetColor(),
                       .ringWidth = ringWidth,
                       .borderWidth = borderWidth,
                       .borderColor = borderColor};
    if (fillMethod == FillMethod::Horizontal) {
        // A bar too short for its round ends is a smaller dot, and so stays inside its track.
        const float length = shape.rect.width * fillAmount;
        // A bar of 100 by 20 with radius 10, filled to 0.1, is 10 long, but its round ends need
        // 20. The shortfall of 10 comes off the height, half from each side, leaving a centred dot
        // of 10 by 10.
        const float shortfall = std::max(std::min(shape.rect.height, 2 * shape.radius) - length, 0.0f);
        shape.rect = {shape.rect.x, shape.rect.y + shortfall / 2, length, shape.rect.height - shortfall};
        // Keeps each point's horizontal uv the same as in the full bar.
        shape.uv.width = fillAmount;
    }
    shape.AddTo(mesh, PixelsPerUnit());
    // Only for radial fills: the horizontal one has already shortened the rectangle, and cutting
    // again would leave a quarter of a bar filled to a half.
    if (fillMethod == FillMethod::Radial)
        CutToFill(mesh, shape.rect);
}

void ImageBox::BuildSprite(VertexStream& mesh) const {
    const Rect rect = DrawnRect(sprite->rect.Size());
    if (sprite->border == Vec4())
        AddPicture(mesh, rect, sprite->UvRect());
    else
        AddSlices(mesh, rect, *sprite, GetColor());
    CutToFill(mesh, rect);
}

void ImageBox::CutToFill(VertexStream& mesh, const Rect& rect) const {
    if (fillAmount == 1)
        return;
    // Whole matches neither case and stays uncut, whatever the amount. The radial wedge always
    // ends at the top, PI / 2, and its start moves back clockwise: an amount of 0.25 starts at 0
    // and so keeps the upper right quarter.
    if (fillMethod == FillMethod::Horizontal)
        mesh.KeepHalf({rect.x + rect.width * fillAmount, 0}, {-1, 0});
    else if (fillMethod == FillMethod::Radial)
        mesh.KeepWedge(rect.Center(), PI / 2 - 2 * PI * fillAmount, 2 * PI * fillAmount, 1 / PixelsPerUnit());
}

void RawImage::SetTexture(std::shared_ptr<GpuTexture> value) {
    SetAndRebuild(texture, value);
}

void RawImage::BuildMesh(VertexStream& mesh) {
    if (texture)
        AddPicture(mesh, DrawnRect(texture->Size()), {0, 0, 1, 1});
}

} // namespace Platform
