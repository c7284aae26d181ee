#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"

namespace Utility::Location {

/// A place on the earth, in degrees.
struct Coordinates {
    float latitude = 0;
    float longitude = 0;
};

enum class LocationProviderState { UNDEFINED = -1, STARTING, READY, DISABLED, ERROR };

/// The location service. It has no source of positions, so it always reports itself as disabled.
class LocationProvider : public AbstractVeshSingleton<LocationProvider> {
public:
    using ProviderReady = Platform::Callback<LocationProviderState, Coordinates>;

    static bool Enabled() { return Instance()->state == LocationProviderState::READY; }
    static Coordinates LocationInfo() { return Instance()->locationInfo; }

    /// Once the outcome is known, each subscription calls every subscriber, the earlier ones too.
    static void AddOnProviderReady(ProviderReady callback);
    static void RemoveOnProviderReady(const ProviderReady& callback);

    /// Whether the outcome is known.
    [[nodiscard]] bool IsReady() const;

private:
    void OnCreate() override { StartRoutine(InitialiseAndReport()); }
    Platform::Routine InitialiseAndReport();
    Platform::Routine Initialise();
    void Report() const { onProviderReady.Raise(state, locationInfo); }

    LocationProviderState state = LocationProviderState::UNDEFINED;
    Platform::Event<LocationProviderState, Coordinates> onProviderReady;
    Coordinates locationInfo;
};

} // namespace Utility::Location
