#pragma once

#include "Platform/Scene/Component.h"

#include <memory>
#include <vector>

namespace Platform {
class AudioClip;
}

namespace Audio {

/// The game's short sounds. Any of them may be missing.
struct SFXContainer {
    using Clip = std::shared_ptr<Platform::AudioClip>;

    /// The clips of the resource folders "Sounds" and "Voice".
    static SFXContainer FromResources();

    Clip ColorSelected;
    Clip PressCategoryItem;
    Clip AreaColored;
    Clip ColorPickerActivated;
    Clip OneOfColorsCompleted;
    Clip Congratulations;
    Clip HintAwarded;
    Clip Error;
    std::vector<Clip> ColorsList; ///< The spoken numbers, from "one".
};

/// Holds the sounds in the start scene, until start-up hands them to the SFXManager.
class SFXSettings : public Platform::Component {
public:
    SFXContainer SfxContainer;
};

} // namespace Audio
