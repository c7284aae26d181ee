#pragma once

#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Inspection.h"
#include "Platform/Toolkit/Toolkit.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Platform {

/// A screen of 600 by 800 pixels with a canvas on which a unit is a pixel.
class ToolkitFixture : public testing::Test {
protected:
    /// Left, top, width and height, from the top left of the screen, to the nearest pixel.
    static std::array<int, 4> PlaceOf(const Node& node) {
        const Rect rect = node.Require<Box>().ScreenRect();
        return {RoundToInt(rect.x), RoundToInt(800 - rect.Max().y), RoundToInt(rect.width), RoundToInt(rect.height)};
    }

    static std::vector<std::array<int, 4>> PlacesIn(const Node& node) {
        std::vector<std::array<int, 4>> places;
        for (const Node& child : node.Children())
            places.push_back(PlaceOf(child));
        return places;
    }

    static Element AddText(Node& parent, std::string_view words) {
        const Element label = Panel(parent, "Text");
        label.Add<Text>().SetText(words);
        return label;
    }

    Testing::TestEngine engine{{.size = {600, 800}}};
    Element canvas = CanvasPanel(Scene::Root(), "Canvas", {});
};

} // namespace Platform
