#pragma once

#include "Coloring/Regions/IRegion.h"
#include "Support/Coloring/BareColoringView.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/RecordingAudio.h"

#include <array>

namespace Testing {

/// The coloring engine in a bare scene, with real bundles, saves and pointer input.
class TestEasel : public TestCore {
public:
    using ImageData = std::shared_ptr<ColoringBook::Serialization::IImageAsset>;

    /// By material id, in every palette.
    static constexpr std::array<Platform::Color32, 4> COLORS{{{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
    static constexpr Platform::Color32 UNCOLORED_CELL{200, 200, 200};
    static constexpr int SOLID_PROTOTYPE = -1001;
    static constexpr int STARSHINE_PROTOTYPE = -1002;

    explicit TestEasel(Platform::HeadlessOptions options = {});

    /// A sample picture of one row, with these targets.
    static ImageData Row(Content::PageType type, const std::vector<int>& targets);
    /// A pixel picture from its rows, the top one first: a digit is a cell's target, and anything else a gap. The ids
    /// run from the lower left corner.
    static ImageData Pixels(const std::vector<std::string>& rows);

    /// Returns the id of the new page.
    int Add(Content::PageType type, const ImageData& data);

    /// Loads the page's scene and steps until its saved state is applied, or its data have failed to load.
    void BeginOpening(int pageId);
    /// Also waits until the picture takes taps.
    void Open(int pageId);
    /// These add a page and open it, and return its id.
    int OpenRow(Content::PageType type, const std::vector<int>& targets);
    int OpenPixels(const std::vector<std::string>& rows);
    /// Goes to the menu, as the back button does.
    void Leave();

    [[nodiscard]] BareColoringView& View() const;
    [[nodiscard]] ColoringBook::AbstractImage& Picture() const;
    [[nodiscard]] ColoringBook::IRegion& Region(int id) const;
    /// By region id.
    [[nodiscard]] std::vector<int> Materials() const;
    /// Where the middle of a region is on the screen.
    [[nodiscard]] Platform::Vec2 PointOf(int region) const;

    /// Chooses a color as the palette widget does.
    void Select(int material);
    void TapRegion(int region) { Tap(PointOf(region)); }
    void Paint(int region, int material);

    /// The sounds of coloring since the last call or opening: "AreaColored", "OneOfColorsCompleted" or "Error".
    std::vector<std::string> TakeSounds();

private:
    void ListenToSounds();

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::size_t soundsTaken = 0;
    int lastPageId = 0;
};

} // namespace Testing
