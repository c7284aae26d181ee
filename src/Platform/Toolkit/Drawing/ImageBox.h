#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"

namespace Platform {

class Sprite;

/// A corner radius that makes a circle of a square and a pill of anything else.
inline constexpr float FULLY_ROUND = 1e6f;

/// A graphic in the shape of a rectangle whose corners may be round. They are smooth at any density.
class RoundedGraphic : public Graphic {
public:
    [[nodiscard]] float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value);

    /// Shrinks what is drawn to the proportions of its picture, about the pivot.
    [[nodiscard]] bool PreservesAspect() const { return preservesAspect; }
    void SetPreservesAspect(bool value);

protected:
    /// Where a picture of that size goes.
    [[nodiscard]] Rect DrawnRect(Vec2 pictureSize) const;
    void AddPicture(VertexStream& mesh, const Rect& rect, const Rect& uv) const;

private:
    float cornerRadius = 0;
    bool preservesAspect = false;
};

enum class FillMethod {
    Whole,
    Horizontal, ///< From the left. A plain shape keeps both its ends round.
    Radial,     ///< Clockwise from the top.
};

/// A sprite, or without one a plain shape in its color: a panel, a pill, a disc or a ring.
class ImageBox : public RoundedGraphic {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    /// A sprite's border is not stretched: one of its pixels takes one unit.
    void SetSprite(std::shared_ptr<Sprite> value);

    /// A line along the inside of a plain shape's edge.
    void SetBorder(float width, Color value);
    /// Draws only a band of that width along the edge; 0 draws it all.
    void SetRingWidth(float value);

    void SetFillMethod(FillMethod value);
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1; NaN gives 0.
    void SetFillAmount(float value);

    [[nodiscard]] std::shared_ptr<GpuTexture> MainTexture() const override;

protected:
    void BuildMesh(VertexStream& mesh) override;

private:
    void BuildPlain(VertexStream& mesh) const;
    void BuildSprite(VertexStream& mesh) const;
    void CutToFill(VertexStream& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    Color borderColor;
    float borderWidth = 0;
    float ringWidth = 0;
    FillMethod fillMethod = FillMethod::Whole;
    float fillAmount = 1;
};

/// A whole texture. Without one it draws nothing.
class RawImage : public RoundedGraphic {
public:
    [[nodiscard]] const std::shared_ptr<GpuTexture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<GpuTexture> value);

    [[nodiscard]] std::shared_ptr<GpuTexture> MainTexture() const override { return texture; }

protected:
    void BuildMesh(VertexStream& mesh) override;

private:
    std::shared_ptr<GpuTexture> texture;
};

} // namespace Platform
