#pragma once

#include "ColoringScene/Buttons/EasedFill.h"

namespace UI::ColoringScene {

/// A bar that eases toward the progress that it is given.
class ProgressWidget : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::ImageBox>;

    [[nodiscard]] float Progress() const { return fill.Target(); }
    void SetProgress(float value) { fill.SetTarget(value); }

private:
    void OnUpdate() override { fill.Advance(Owner().Require<Platform::ImageBox>()); }

    EasedFill fill;
};

} // namespace UI::ColoringScene
