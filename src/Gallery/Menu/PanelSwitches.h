#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Toolkit/Measures.h"

namespace UI {

/// Makes its node active or not, once, when it is created.
class AbstractObjectActivitySwitch : public Platform::Component {
public:
    bool condition = false;

protected:
    virtual void SetCondition() {}

private:
    void OnCreate() override;
};

class LevelPanelActivitySwitch : public AbstractObjectActivitySwitch {
    void SetCondition() override;
};

/// Follows which banner is due: when it is created, and whenever a weekly period begins or ends.
class BannerConditionFollower : public Platform::Component {
protected:
    static bool IsChallengeDue();
    static bool IsCarouselDue();

    [[nodiscard]] virtual bool GetCondition() const { return IsChallengeDue(); }
    virtual void Evaluate() = 0;

private:
    void OnCreate() override;
};

/// Its node is active while the weekly banner is due.
class BannerChallengePanelActivitySwitch : public BannerConditionFollower {
    void Evaluate() override { Owner().SetActive(GetCondition()); }
};

class BannerCarouselPanelActivitySwitch : public BannerChallengePanelActivitySwitch {
    [[nodiscard]] bool GetCondition() const override { return IsCarouselDue(); }
};

/// The layout group of its node has more padding while the weekly banner is due.
class BannerChallengePaddingModify : public BannerConditionFollower {
public:
    Platform::Insets additionalPadding;

private:
    void Evaluate() override;

    bool isApplayed = false;
};

class BannerCarouselPaddingModify : public BannerChallengePaddingModify {
    [[nodiscard]] bool GetCondition() const override { return IsCarouselDue(); }
};

} // namespace UI
