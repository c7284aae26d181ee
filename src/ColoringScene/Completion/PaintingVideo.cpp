/*
 * Replays the saved coloring history on the image in a routine that pauses after groups of steps.
 * Show starts it, and Finish ends it by painting the entire history without pauses and then
 * running the callback. Skip does the same painting without the callback.
 */
#include "ColoringScene/Completion/PaintingVideo.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Saves/ImageStateManager.h"

#include <algorithm>
#include <array>

namespace UI::ColoringScene {

using namespace Platform;

void PaintingVideo::OnStart() {
    // Or the preview would show a half-painted picture.
    Image->BeforeSave.Add(this, [this] {
        if (replay)
            Finish();
    });
}

const std::vector<PaintingVideo::Step>& PaintingVideo::ColoringHistory() {
    return ColoringBook::Saves::ImageStateManager::State().GetColoringHistory();
}

// Takes the first entry with at least that many regions, or the last one beyond 1000, and spreads
// its seconds evenly: 450 regions give 25 / 450, about 0.056 seconds. The count must not be zero;
// Show starts no replay for an empty history.
float PaintingVideo::CalculateRegionColoringTime(int regionsCount) {
    struct Length {
        int regions;
        float seconds;
    };
    constexpr std::array<Length, 3> REGIONS_AND_TIMES{{{300, 10}, {700, 25}, {1000, 35}}};

    const auto fitting = std::ranges::lower_bound(REGIONS_AND_TIMES, regionsCount, {}, &Length::regions);
    return (fitting == REGIONS_AND_TIMES.end() ? REGIONS_AND_TIMES.back() : *fitting).seconds / float(regionsCount);
}

void PaintingVideo::Show(Callback<> callback) {
    // An earlier replay has to end before its callback is replaced, or it would run the new one.
    Stop();
    onFinished = std::move(callback);
    if (const std::vector<Step>& steps = ColoringHistory(); steps.empty())
        onFinished();
    else
        replay = StartRoutine(Replay(steps));
}

// The steps are taken by value, so the routine owns its list across the pauses.
Routine PaintingVideo::Replay(std::vector<Step> steps) {
    const int regionsBetweenPauses = ApplicationSupport::ApplicationSettingsProvider::Current().paintingSpeed;
    if (!regionColoringTime)
        regionColoringTime = CalculateRegionColoringTime(int(steps.size()));

    Image->Reset(false);
    int count = 0;
    for (const Step& step : steps) {
        if (step.State.m == 0)
            continue;
        Paint(step);
        // With a speed of 3, pauses follow the 4th, 7th and 10th painted step.
        if (count >= regionsBetweenPauses) {
            count = 0;
            co_await Seconds(*regionColoringTime);
        }
        ++count;
    }
    Finish(); // The erasures, which were passed over, still have to happen.
}

void PaintingVideo::Finish() {
    // The picture is complete before the callback runs.
    Skip();
    onFinished();
}

void PaintingVideo::Skip() {
    // A replay that went on would paint over the finished picture. The steps go in saved order, so
    // a region's last step wins.
    Stop();
    for (const Step& step : ColoringHistory())
        Paint(step);
}

void PaintingVideo::Paint(const Step& step) {
    // For one of the player's own colors the material names only a style.
    const int material = step.State.m;
    Image->DoSimple(int(step.RegionID), material,
                    material < 0 ? step.State.Color : ColoringBook::Palette::PaletteProvider::GetColor(material));
}

} // namespace UI::ColoringScene
