#pragma once

#include "Platform/Runtime/Callback.h"

namespace Ads {

/// One outcome of an ad.
using AdLifecycleEvent = Platform::Callback<>;
/// Told whether the banner is visible.
using AdLifecycleToggleEvent = Platform::Callback<bool>;

} // namespace Ads
