#pragma once

#include "Platform/Toolkit/Builder/Element.h"

namespace UI {

/// The last cell of a screen's column. It is as high as the ad banner while that is visible, and otherwise keeps clear
/// of the bottom of the safe area.
Platform::Element BannerSpace(Platform::Node& column);

} // namespace UI
