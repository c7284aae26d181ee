#include "Foundation/Utility/Location/LocationProvider.h"

namespace Utility::Location {

void LocationProvider::AddOnProviderReady(ProviderReady callback) {
    LocationProvider& provider = *Instance();
    provider.onProviderReady.Add(std::move(callback));
    if (provider.IsReady())
        provider.Report();
}

void LocationProvider::RemoveOnProviderReady(const ProviderReady& callback) {
    if (const Platform::Handle<LocationProvider> provider = Instance())
        provider->onProviderReady.Remove(callback);
}

bool LocationProvider::IsReady() const {
    return state != LocationProviderState::UNDEFINED && state != LocationProviderState::STARTING;
}

Platform::Routine LocationProvider::InitialiseAndReport() {
    co_await Initialise();
    Report();
}

Platform::Routine LocationProvider::Initialise() {
    state = LocationProviderState::DISABLED;
    co_return;
}

} // namespace Utility::Location
