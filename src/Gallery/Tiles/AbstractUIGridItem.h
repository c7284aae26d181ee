#pragma once

#include "Foundation/Utility/ISimpleObjectPoolItem.h"
#include "Platform/Scene/Node.h"

#include <string>

namespace UI::MainMenu::GridBuilder {

/// A tile that holds its image only while it is shown, and may have a window of scroll positions in which it is.
class IGridContentVisibilitySubject {
public:
    virtual ~IGridContentVisibilitySubject() = default;

    /// Equal for tiles that show the same; empty while it is not bound.
    [[nodiscard]] virtual std::string ContentCode() const = 0;
    [[nodiscard]] virtual int SiblingIndex() const = 0;
    [[nodiscard]] virtual bool Visible() const = 0;
    [[nodiscard]] virtual bool InVisibilityInRange(float position) const = 0;
    virtual void SetVisibilityRange(float min, float max) = 0;
    virtual void UpdateVisibility(float position) = 0;
    /// Loads or releases the image.
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Base of the tiles. Each is a child of its cell.
class AbstractUIGridItem : public Platform::Component,
                           public Utility::ISimpleObjectPoolItem,
                           public IGridContentVisibilitySubject {
public:
    /// The place of its cell, as of the last binding.
    [[nodiscard]] int SiblingIndex() const override { return siblingIndex; }
    [[nodiscard]] bool Visible() const override { return IsVisible; }

    [[nodiscard]] bool InVisibilityInRange(float position) const override {
        return minVisiblePosition <= position && position <= maxVisiblePosition;
    }

    void SetVisibilityRange(float min, float max) override {
        minVisiblePosition = min;
        maxVisiblePosition = max;
    }

    void UpdateVisibility(float position) override { OnVisibilityChanged(InVisibilityInRange(position)); }
    void Release() override { OnVisibilityChanged(false); }

protected:
    /// Lets go of the old content.
    void OnBeforeInit() {
        Release();
        siblingIndex = Owner().Parent()->SiblingIndex();
    }

    bool IsVisible = false;

private:
    float minVisiblePosition = 0;
    float maxVisiblePosition = 0;
    int siblingIndex = 0;
};

} // namespace UI::MainMenu::GridBuilder
