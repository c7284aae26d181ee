#pragma once

namespace Platform {
class Node;
}

/// The scenes of the editors, which work on the program's current folder and need authoring mode.
namespace Editors {

void BuildNumberedEditorScene(Platform::Node& root);
void BuildMatchedEditorScene(Platform::Node& root);

} // namespace Editors
