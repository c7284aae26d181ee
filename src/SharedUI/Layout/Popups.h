#pragma once

namespace Platform {
class Node;
}

/// The windows that a scene can open. Each builder adds canvases of its own.
namespace UI {

/// Everything that pops up over the menu: the first-run sequence, the settings, the rating prompt, the page dialogs,
/// both no-connection windows and the parental gate. The toasts are built apart.
void BuildMenuPopups(Platform::Node& sceneRoot);

/// The window that the hub opens when content fails to load; for a scene without the menu's popups.
void BuildNoConnectionPopup(Platform::Node& sceneRoot);

/// The gate outlives its scene, and a second one removes itself.
void BuildParentalGate(Platform::Node& sceneRoot);

/// Draws what a phone would lay over the game, the consent form and native toasts, for the rest of the run.
void BuildDeviceOverlays(Platform::Node& sceneRoot);

} // namespace UI
