#pragma once

namespace Platform {
class Node;
}

namespace UI {

/// The canvases on which creatives and placeholder ads appear. The first scene makes them, and they last for the run.
void BuildAdLayers(Platform::Node& sceneRoot);

} // namespace UI
