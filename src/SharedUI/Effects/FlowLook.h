#pragma once

namespace UI {

/// Makes "UI/Flow" known: moving bands of light across a graphic of the overlay, with the properties "_Scale" (1) and
/// "_Speed" (2). Safe to call again.
void RegisterFlowLook();

} // namespace UI
