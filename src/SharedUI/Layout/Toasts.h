#pragma once

#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Toasts/AbstractToastController.h"

namespace UI {

/// The card of a toast, below the header of the screen: an empty square for a picture, and a Text.
struct ToastParts {
    Element card;
    Element emblem;
    Element text;
};

ToastParts ToastCard(Platform::Node& parent, std::string_view name);

/// Makes a toast of the card.
template <std::derived_from<AbstractToast> T>
T& AddToast(const ToastParts& parts) {
    T& toast = parts.card.Add<T>();
    toast.canvasGroup = parts.card;
    return toast;
}

/// The one canvas of all toasts, which outlives the scene. It comes with the level-up toast.
Platform::Node& BuildToasts(Platform::Node& sceneRoot);

/// Adds another kind of toast to that canvas, while the scene is still being built.
template <std::derived_from<AbstractToastController> Controller>
Controller& AddToastController(Platform::Node& toasts, Platform::Template<AbstractToast> toastTemplate) {
    Controller& controller = toasts.Add<Controller>();
    controller.ToastTemplate = std::move(toastTemplate);
    controller.ToastContainer = toasts;
    return controller;
}

} // namespace UI
