/*
 * Runs a picture that is finished once no region is left without its target color. A picture with
 * no saved color plays an intro, during which recoloring is refused; otherwise the example appears
 * at once. OnRegionMaterialChanged keeps the set of unmatched regions and stops a glow that a new
 * color overtakes, and OnRegionColorChanged completes the picture when that set is empty. Each
 * glow is stored by region id with the region's true color, so that a save can put that color back
 * for a moment.
 */
#include "Coloring/Images/ImageMatched.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Regions/RegionBase.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Page.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Pictures/Serialization/ImageData.h"
#include "Platform/Runtime/FrameTime.h"

#include <algorithm>

namespace ColoringBook {

using namespace Platform;

void ImageMatched::OnCreate() {
    Image::OnCreate();
    BeforeSave.Add(this, &ImageMatched::SuspendGlows);
}

std::shared_ptr<Palette::IImagePalette> ImageMatched::Palette() const {
    // The cast gives null both when there are no data yet and when the data have no palette, so
    // one test covers both.
    const auto* data = dynamic_cast<const Serialization::IImageAssetWithPalette*>(ImageData().get());
    return data ? data->Palette() : nullptr;
}

std::shared_ptr<Sprite> ImageMatched::Example() const {
    const auto* data = dynamic_cast<const Serialization::IImageAssetWithExample*>(ImageData().get());
    return data ? data->Example() : nullptr;
}

void ImageMatched::LoadImageData() {
    CurrentPage()->LoadImageDataAsync<Serialization::ImageAssetMatch>(InstanceId(),
                                                                      {this, &ImageMatched::LoadAssetAsync});
}

IRegion& ImageMatched::DecorateSceneNodeWithRegion(Node& node) {
    return node.GetOrAdd<RegionWithTargetColor>();
}

void ImageMatched::OnImageStateLoaded() {
    // Material 0 counts as uncolored: a single region with another material is enough to skip the
    // intro.
    if (std::ranges::any_of(regions, [](const auto& region) { return region->GetMaterial() != 0; })) {
        ShowExample();
        OnImageCompletelyReady();
    } else {
        StartRoutine(PlayIntro());
    }
    Image::OnImageStateLoaded();
}

void ImageMatched::OnImageCompletelyReady() {
    // A call that arrives during the intro is dropped, because PlayIntro makes it again at its
    // end.
    if (!startAnimationInProgress)
        Image::OnImageCompletelyReady();
}

Routine ImageMatched::PlayIntro() {
    constexpr float FADE_SPEED = 4;

    startAnimationInProgress = true;
    ShowTargets(0);
    co_await Seconds(1);

    // The fade takes the first quarter of the second in which the example grows in.
    ShowExample();
    for (float progress = 0; progress < 1;) {
        progress += FrameTime::Delta();
        ShowTargets(progress * FADE_SPEED);
        co_await NextFrame();
    }

    // The last step rarely lands exactly on 1, so the regions are set to plain white here.
    for (const auto& region : regions)
        region->SetMaterialColor(Color::White());
    // Must be cleared before the next call, which does nothing while the flag is set.
    startAnimationInProgress = false;
    OnImageCompletelyReady();
}

void ImageMatched::ShowTargets(float whiteness) {
    for (const auto& region : regions) {
        // Relies on DecorateSceneNodeWithRegion having made the regions: one of another type would
        // throw std::bad_cast.
        const int target = dynamic_cast<const RegionWithTargetColor&>(*region).TargetMaterial();
        region->SetMaterialColor(Lerp(Palette::PaletteProvider::GetColor(target), Color::White(), whiteness));
    }
}

void ImageMatched::ShowExample() {
    if (exampleWidget)
        exampleWidget->Init(Example());
}

bool ImageMatched::IsRegionRecolorValid(int regionID, int /*material*/) const {
    const IRegion* region = GetRegion(regionID);
    return region && !region->IsRegionCompleted() && !startAnimationInProgress;
}

void ImageMatched::PlaySoundOnDo(int regionID, int material) {
    // Image::Do calls this before the change, so the region still has its old state: the stroke
    // that completes it gets the coloring sound, and a later one on the locked region gets the
    // refusal.
    if (IsRegionRecolorValid(regionID, material))
        Image::PlaySoundOnDo(regionID, material);
    else
        Audio::SFXManager::Instance()->OnRecolorInvalid();
}

void ImageMatched::OnRegionMaterialChanged(IRegion& region) {
    // With a set, repeated calls for the same region do no harm, where a plain counter would
    // drift.
    if (region.IsRegionCompleted())
        unmatched.erase(region.ID());
    else
        unmatched.insert(region.ID());

    // A glow would end by putting its color back over the new one.
    if (const auto glow = glows.extract(region.ID()))
        glow.mapped().routine.Stop();
}

void ImageMatched::OnRegionColorChanged(int region, int material) {
    Image::OnRegionColorChanged(region, material);
    if (unmatched.empty())
        OnImageCompleted();
}

void ImageMatched::OnRegionCompleted(IRegion& region) {
    // Read before the glow starts, as the routine overwrites the region's color in each frame.
    const Color32 initial = region.GetMaterialColor();
    const RoutineHandle routine = StartRoutine(PlayGlow(region, initial));
    glows[region.ID()] = {routine, initial};
    Audio::SFXManager::Instance()->OnOneOfColorsCompleted();
}

Routine ImageMatched::PlayGlow(Handle<IRegion> region, Color32 initial) {
    constexpr float BRIGHTEST = 0.8f;

    for (float progress = 0; progress < 1;) {
        progress += FrameTime::Delta();
        const float a = Clamp01(regionCompletedAnimationCurve.Evaluate(progress));
        // Eases the curve's value at both ends: 0.5 gives 0.75 - 0.25 = 0.5 and so an amount of
        // 0.4, while 1 gives the full 0.8.
        const float amount = BRIGHTEST * (3 * a * a - 2 * a * a * a);
        region->SetMaterialColor(Utility::Extensions::Color32Utils::LightenToWhite(initial, amount));
        co_await NextFrame();
    }
    // The curve need not end at 0, so the true color is put back explicitly before the glow is
    // forgotten.
    region->SetMaterialColor(initial);
    glows.erase(region->ID());
}

void ImageMatched::SuspendGlows() {
    // The preview gets the true colors, and the glows go on with the next frame.
    for (const auto& [id, glow] : glows)
        GetRegion(int(id))->SetMaterialColor(glow.initial);
}

} // namespace ColoringBook
