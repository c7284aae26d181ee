#include "Platform/Device/NativeToast.h"

#include "Platform/Runtime/Frame.h"

namespace Platform {

Event<const NativeToast&>& NativeToast::Shown() {
    return Global<Event<const NativeToast&>>();
}

void NativeToast::Show(NativeToast toast) {
    Defer(Unowned([toast = std::move(toast)] { Shown().Raise(toast); }));
}

} // namespace Platform
