#pragma once

namespace UI {

/// A source of toasts, as the queue sees it.
class IToastController {
public:
    /// Enters the queue, for one turn.
    virtual void RequestToast() = 0;
    /// Its turn has come.
    virtual void ShowToast() = 0;
    /// Closes its toast at once, which ends the turn.
    virtual void CloseToast() = 0;

protected:
    ~IToastController() = default;
};

} // namespace UI
