/*
 * Builds the bottom cell of a column from two stacked panels, of which one follows the banner and
 * the other the safe area.
 */
#include "Ads/Layout/BannerSpace.h"

#include "Ads/Screen/BannerFollowers.h"
#include "SharedUI/Layout/Widgets.h"
#include "SharedUI/Screen/ChangeWithSafeZoneBehaviour.h"

namespace UI {

Element BannerSpace(Platform::Node& column) {
    const Element space = Column(column, "BannerSpace").Fill(Theme::Paper());
    Panel(space, "Banner").Height(0).With<Ads::AdMobBannerLayoutElement>();
    // Only one of the two panels has height at a time, as this one is switched off while the
    // banner is visible.
    Panel(space, "SafeZone")
        .Height(0)
        .With<ChangeWithSafeZoneWithoutBanner>()
        .Add<ChangeWithSafeZoneBehaviour>(ChangeWithSafeZoneBehaviour::ChangeStrategy::ChangeLayoutElementHeightBottom);
    return space;
}

} // namespace UI
