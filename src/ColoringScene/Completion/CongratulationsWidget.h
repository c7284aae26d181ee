#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Canvas.h"

#include <vector>

namespace UI::ColoringScene {

/// The completion screen as a whole.
class AbstractCongratulationsWidget : public Platform::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Whether it celebrates, as it does only for a picture that was finished just now.
    virtual void ToggleAnimation(bool isVisible) = 0;
};

/// A completion screen that is one canvas. Its nodes are active from the start, so its buttons follow the whole visit.
class CongratulationsWidgetGenericBehaviour : public AbstractCongratulationsWidget {
public:
    std::vector<Platform::Handle<Platform::Node>> animatedObjects;

    void Show() override { Owner().Require<Platform::Canvas>().SetEnabled(true); }
    void Hide() override { Owner().Require<Platform::Canvas>().SetEnabled(false); }

    void ToggleAnimation(bool isVisible) override {
        for (const auto& node : animatedObjects)
            node->SetActive(isVisible);
    }

private:
    void OnStart() override { Hide(); }
};

} // namespace UI::ColoringScene
