#pragma once

#include "Platform/Toolkit/PaintState.h"

#include <optional>

namespace Platform {

/// How a root canvas is scaled to the window. By default a unit is a pixel.
struct CanvasFit {
    /// The scale is the largest at which this many units fit.
    Vec2 minimumSize;
    /// In a window with width to spare, the canvas keeps its minimum width and is centred between bars of this color.
    std::optional<Color> sideBars;
};

/// A surface on which the graphics below it are drawn, parents first, over what the cameras show. A root canvas, one
/// with no canvas above it, sizes its own box to the window. A disabled canvas draws nothing and takes no input.
class Canvas final : public PaintModifier {
public:
    /// The outermost canvas on the node or above it, or null.
    static Canvas* RootOf(const Node& node);
    [[nodiscard]] bool IsRoot() const { return RootOf(Owner()) == this; }

    /// Higher is in front. A nested canvas that has none is drawn in its place in the tree.
    [[nodiscard]] std::optional<int> SortOrder() const { return sortOrder; }
    void SetSortOrder(std::optional<int> value);

    [[nodiscard]] const CanvasFit& Fit() const { return fit; }
    void SetFit(const CanvasFit& value);
    /// Pixels to a unit; that of the root canvas.
    [[nodiscard]] float ScaleFactor() const;
    /// For the toolkit: gives a root canvas the window's size.
    void FitToScreen();

    void Modify(PaintState& state) const override;

private:
    void OnEnable() override;
    void OnParentChanged() override;

    CanvasFit fit;
    std::optional<int> sortOrder;
};

} // namespace Platform
