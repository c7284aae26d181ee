#pragma once

#include "Core/Stories/StoriesHelper.h"
#include "Gallery/Tiles/AbstractUIPageItem.h"
#include "Platform/Toolkit/Drawing/Text.h"

#include <vector>

namespace UI::MainMenu::GridBuilder {

/// A picture's tile with its signs.
class UIPageItem : public AbstractUIPageItem {
public:
    using Nodes = std::vector<Platform::Handle<Platform::Node>>;

    Platform::Handle<Platform::Node> OfflinePictureIcon;
    Platform::Handle<Platform::Node> NewItemIcon;
    Nodes VideoSignComponents;
    Nodes CompletionSignComponents;
    Nodes DailyImageComponents;
    /// Each of these two is shown and hidden through its parent.
    Platform::Handle<Platform::Text> DailyImageLabelDate;
    Platform::Handle<Platform::Text> DailyImageLabelTimer;
    Platform::Handle<Platform::ImageBox> PageLabel;
    bool ShowDailyLabel = true;

    static bool ShowVideoSign();
    [[nodiscard]] bool ShowNoInternetSign() const;

    void UpdateState() override;

protected:
    static void SetShown(const Nodes& nodes, bool shown);
    static std::string Countdown(Platform::DateTime until);

    void OnPageSelected() override;
    void StartGame() override;
    void OnPreviewTextureLoad() override;

private:
    void OnUpdate() override;
    void UpdateDailyLabels();
    void UpdatePageLabel();

    Platform::DateTime nextDailyPictureTime;
};

/// The tile of a story's episode. One that is not open yet keeps its picture a secret; its date label counts down.
class UIStoriesPageItem : public UIPageItem {
public:
    static constexpr float DELAY_TO_UPDATE = 1;

    Platform::Handle<Platform::Text> comicsNumber;
    Platform::Handle<Platform::Node> blocker;

    void UpdateState() override;
    void OnVisibilityChanged(bool visible) override;

private:
    void OnUpdate() override;

    Stories::StoriesHelperInfo comicsPageInfo;
    float leftTimerUpdateTime = 0;
};

} // namespace UI::MainMenu::GridBuilder
