#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "Core/Saves/ISavedImageState.h"

#include <optional>
#include <vector>

namespace UI::ColoringScene {

/// Paints the open picture again, from blank, in the order in which the player did. The saved state is not touched.
class PaintingVideo : public Platform::Component {
public:
    Platform::Handle<ColoringBook::AbstractImage> Image;

    /// `callback` runs when the replay reaches its end, which a save makes it do at once.
    void Show(Platform::Callback<> callback);
    /// Puts the finished picture back, without the callback.
    void Skip();
    /// Leaves the picture as far as it has come.
    void Stop() { replay.Stop(); }

    /// The length of each pause, for a history of that many steps.
    static float CalculateRegionColoringTime(int regionsCount);

private:
    using Step = ColoringBook::Saves::ColoringHistoryEntry;

    void OnStart() override;

    static const std::vector<Step>& ColoringHistory();
    Platform::Routine Replay(std::vector<Step> steps);
    void Paint(const Step& step);
    void Finish();

    Platform::RoutineHandle replay;
    Platform::Callback<> onFinished;
    std::optional<float> regionColoringTime;
};

} // namespace UI::ColoringScene
