/*
 * Fills the sound container from resources: named effects first, then as many spoken numbers as
 * follow one another.
 */
#include "Core/Audio/SFXSettings.h"

#include "Platform/Assets/Resources.h"

namespace Audio {

SFXContainer SFXContainer::FromResources() {
    using Platform::Resources::LoadAudioClip;
    SFXContainer sounds{
        .ColorSelected = LoadAudioClip("Sounds/ColorSelected"),
        .PressCategoryItem = LoadAudioClip("Sounds/PressCategoryItem"),
        .AreaColored = LoadAudioClip("Sounds/AreaColored"),
        .ColorPickerActivated = LoadAudioClip("Sounds/ColorPickerActivated"),
        .OneOfColorsCompleted = LoadAudioClip("Sounds/OneOfColorsCompleted"),
        .Congratulations = LoadAudioClip("Sounds/Congratulations"),
        .HintAwarded = LoadAudioClip("Sounds/HintAwarded"),
        .Error = LoadAudioClip("Sounds/Error"),
    };
    // The list's size gives the next name, so loading begins at "Voice/1" and ends at the first
    // missing clip: without "Voice/5", four remain. Entry i therefore holds number i + 1, as
    // SpeakColor expects.
    while (Clip number = LoadAudioClip("Voice/" + std::to_string(sounds.ColorsList.size() + 1)))
        sounds.ColorsList.push_back(std::move(number));
    return sounds;
}

} // namespace Audio
