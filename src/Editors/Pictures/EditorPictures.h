#pragma once

#include "Coloring/Images/ImageMatched.h"
#include "Coloring/Images/ImageNumbered.h"

namespace ColoringBook {

/// Makes a kind of picture fit for an editor: it takes any color anywhere, ignores taps and never saves.
template <class Kind>
class ImageForEditor : public Kind {
public:
    [[nodiscard]] bool IsRegionRecolorValid(int /*regionID*/, int /*material*/) const override { return true; }
    void Do(int regionID, int material, Platform::Color color) override;
    void SaveImageState() override {}

protected:
    /// There is no level to report as ended.
    void OnPause(bool /*paused*/) override {}
    Platform::Routine LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) override;
    void OnRegionTouched(IRegion* /*region*/, Platform::Vec2 /*position*/) override {}
    void SaveState(int /*region*/, int /*material*/, Platform::Color /*color*/) override {}
};

extern template class ImageForEditor<ImageNumbered>;
extern template class ImageForEditor<ImageMatched>;

/// The numbered editor's picture. Its labels show at every zoom.
class ImageNumberedForEditor final : public ImageForEditor<ImageNumbered> {
public:
    /// Not raised, since taps are ignored.
    Platform::Event<IRegion&, Platform::Vec2> OnRegionClicked;

    /// Gives every region its target color.
    void LoadImageState() override;

private:
    void OnCreate() override;
    void OnRegionStateLoaded(IRegion& region) override;
    void UpdateColorSelectorsAvailability(int /*regionID*/, int /*material*/) override {}
};

/// The matched editor's picture, without intro or example.
class ImagedMatchedForEditor final : public ImageForEditor<ImageMatched> {
public:
    /// Gives every region its target color.
    void LoadImageState() override;

private:
    void OnRegionStateLoaded(IRegion& region) override;
};

} // namespace ColoringBook
