#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Images/ImageWidgets.h"

#include <optional>
#include <ostream>
#include <vector>

namespace ColoringBook {
class ImageLoader;
}

namespace Testing {

/// One progress mark that the palette was sent.
struct ColorMark {
    int color = 0;
    bool animated = false;
    float progress = 0;

    bool operator==(const ColorMark&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ColorMark& mark) {
        return out << '{' << mark.color << ", " << mark.animated << ", " << mark.progress << '}';
    }
};

/// The least that a screen must do for a picture: open it, fit the cameras and choose the palette. It also stands in
/// for the widgets, and notes what it hears.
class BareColoringView : public Platform::Component,
                         public ColoringBook::IPaletteWidget,
                         public ColoringBook::IExampleWidget {
public:
    /// A game scene with a picture of the selected page's type, both cameras, mouse and touch.
    static void BuildScene(Platform::Node& root);

    void MarkColorAsCompleted(int color, bool animated, float progress) override;
    void Init(std::shared_ptr<Platform::Sprite> exampleSprite) override { example = std::move(exampleSprite); }

    Platform::Handle<ColoringBook::ImageLoader> loader;
    Platform::Handle<Velmora::ScreenControl::ControllableCamera> camera;

    std::optional<bool> dataLoaded;
    bool stateLoaded = false;
    int completions = 0;
    std::vector<std::pair<int, int>> changes; ///< Region and material.
    std::vector<ColorMark> marks;
    std::shared_ptr<Platform::Sprite> example;

private:
    void OnStart() override;
    Platform::Routine SetUpPicture();
};

} // namespace Testing
