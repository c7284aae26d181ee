#pragma once

#include "Core/Game/UserPropertiesInStoredPrefs.h"
#include "Foundation/Utility/AbstractSingleton.h"

namespace Game {

/// Hands out the player's stored properties, which are loaded on first use.
class GameFeature : public Utility::AbstractSingleton<GameFeature> {
public:
    static IUserProperties& UserProperties() { return Instance().userProperties; }

private:
    UserPropertiesInStoredPrefs userProperties;
};

} // namespace Game
