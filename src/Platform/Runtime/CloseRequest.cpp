/*
 * Lets listeners of Asked veto the closing through a shared flag, and otherwise requests the quit.
 */
#include "Platform/Runtime/CloseRequest.h"

#include "Platform/Runtime/Application.h"

namespace Platform {

void CloseRequest::Ask() const {
    bool keepOpen = false;
    Asked.Raise(keepOpen);
    if (!keepOpen)
        Application::Current().quitRequested = true;
}

} // namespace Platform
