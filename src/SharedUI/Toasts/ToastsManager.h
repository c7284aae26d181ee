#pragma once

#include "SharedUI/Toasts/IToastController.h"

/// The queue that keeps toasts to one at a time, and holds them back during a full-screen ad. Its head is on screen.
namespace UI::ToastsManager {

/// A request that finds the queue empty is shown at once, even during an ad.
void OnToastRequested(IToastController& controller);
void OnToastClosed();

/// Closes the toast on screen, which is not shown again.
void OnAdsRequired();
/// Shows the head; from the start, if it is on screen already.
void OnAdsClosed();

} // namespace UI::ToastsManager
