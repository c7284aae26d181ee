#pragma once

#include "Platform/Scene/Template.h"
#include "SharedUI/Toasts/AbstractToast.h"
#include "SharedUI/Toasts/IToastController.h"

namespace UI {

/// Listens for one kind of news and owns the toast that tells it. All controllers share one node, which outlives the
/// scene; a later copy of that node removes itself.
class AbstractToastController : public Platform::Component, public IToastController {
public:
    Platform::Template<AbstractToast> ToastTemplate;
    Platform::Handle<Platform::Node> ToastContainer;

    void RequestToast() final;
    void ShowToast() override;
    void CloseToast() final;

protected:
    /// Starts listening. A copy that is about to remove itself never does.
    virtual void Subscribe() = 0;
    /// Fills the toast from what is pending, each time before it opens.
    virtual void InitToast() {}
    /// Gives the turn to the next in the queue.
    virtual void OnToastClosed();

    /// Empty until the first is shown.
    Platform::Handle<AbstractToast> Toast;

private:
    void OnCreate() final;
};

} // namespace UI
