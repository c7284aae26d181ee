/*
 * Names the fields under which achievement definitions and their list are archived, and asks for
 * an icon by its resource path on each call. A renamed key no longer finds definitions written
 * under the old one.
 */
#include "Gallery/Achievements/AchievementAsset.h"

#include "Platform/Assets/Resources.h"
#include "Platform/Storage/Archive.h"

namespace Achievements {

std::shared_ptr<Platform::Sprite> AchievementAsset::Icon() const {
    return Platform::Resources::LoadSprite(icon);
}

void AchievementAsset::Fields(Platform::Archive& field) {
    field("type", type);
    field("icon", icon);
    field("name", name);
    field("description", description);
    field("toastDescription", toastDescription);
    field("levelValues", levelValues);
    field("experienceRewardValues", experienceRewardValues);
}

void AchievementsList::Fields(Platform::Archive& field) {
    field("achievements", achievements);
}

} // namespace Achievements
