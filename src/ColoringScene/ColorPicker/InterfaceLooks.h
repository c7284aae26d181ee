#pragma once

namespace UI::ColoringScene::ColorPicker {

/// Makes the looks of the color picker known. In the overlay, where the color is the vertex's times the material's
/// and uv runs from 0 to 1 over the graphic:
///
///     UI/Starshine, UI/Metal  the swatches of glitter and metal, shared as "Materials/UIStarshine" and
///                             "Materials/UIMetal"; a plain one is "Materials/UISolidColor"
///     UI/HueRing      hue 0 at the bottom, rising counter-clockwise: "_Width" (inner / outer radius, 0.8), "_Rect"
///                     (where the ring lies in uv, all of it)
///     UI/HueTriangle  inscribed in the uv square's circle; the hue on top, white left, black right: "_Hue" (0)
///
/// Safe to call again.
void RegisterInterfaceLooks();

} // namespace UI::ColoringScene::ColorPicker
