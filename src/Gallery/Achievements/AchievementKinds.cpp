/*
 * Builds the achievement that fits a definition's type and gives each kind its rule for moving the
 * counter. Most rules are callbacks on a player's deed, registered in the constructor and ended by
 * Dispose; the others compare days at start-up or recount pages once the menu has loaded. All
 * kinds keep their data in the same values, apart only by the short prefix that each passes to its
 * base.
 */
#include "Gallery/Achievements/AchievementKinds.h"

#include "Core/Content/Book.h"
#include "Gallery/Progression/Categories.h"
#include "Platform/Runtime/DateTime.h"

#include <algorithm>

namespace Achievements {

using Platform::DateTime;
using namespace Progression;

namespace {

// Two kinds use this suffix; their prefixes keep the days apart, as "eg:legd" and "icd:legd".
constexpr std::string_view ACHIEVEMENT_LAST_ENTER_GAME_DAY = ":legd";
constexpr std::string_view ACHIEVEMENT_SHARED_PAGES = ":pg:";

} // namespace

std::unique_ptr<Achievement> CreateAchievement(const AchievementAsset& asset, ProgressValues& values) {
    using enum AchievementType;
    switch (asset.type) {
    case EnterGame: return std::make_unique<EnterGameAchievement>(asset, values);
    case FillRegions: return std::make_unique<FillRegionsAchievement>(asset, values);
    case ImageCompleted: return std::make_unique<ImagesCompletedAchievement>(asset, values);
    case ImageNewAgain: return std::make_unique<ImageNewAgainAchievement>(asset, values);
    case ImageShare: return std::make_unique<ImagesShareAchievement>(asset, values);
    case ImageCategoryCompleted: return std::make_unique<ImagesCategoryCompletedAchievement>(asset, values);
    case ImageSaveGallery: return std::make_unique<ImagesSaveGalleryAchievement>(asset, values);
    case ImageCompletedDay: return std::make_unique<ImagesCompletedDayAchievement>(asset, values);
    default: return nullptr;
    }
}

CountingAchievement::CountingAchievement(const AchievementAsset& asset, Values& values, std::string_view prefix,
                                         Deed deed)
    : Achievement(asset, values, prefix) {
    deeds.On(deed, [this] { Increment(); });
}

ImagesCompletedDayAchievement::ImagesCompletedDayAchievement(const AchievementAsset& asset, Values& values)
    : CountingAchievement(asset, values, "icd", Deed::ImageCompleted) {
    // The exchange yields the day kept earlier and leaves today's in its place. On a new day, with
    // thresholds 5 and 10, a count of 7 falls back to 5, so the level stays. Nobody listens to the
    // event yet, as this runs inside the constructor.
    if (values.ExchangeDay(Key(ACHIEVEMENT_LAST_ENTER_GAME_DAY)) != DateTime::UtcNow().DayOfYear())
        SetValue(CompletedChallengeValue());
}

EnterGameAchievement::EnterGameAchievement(const AchievementAsset& asset, ProgressValues& values)
    : Achievement(asset, values, "eg"), lastEnterGameDay(values.ExchangeDay(Key(ACHIEVEMENT_LAST_ENTER_GAME_DAY))),
      enterGameDay(DateTime::UtcNow().DayOfYear()) {}

void EnterGameAchievement::CheckAfterStart() {
    if (std::exchange(enterGameProccessed, true))
        return;
    const int daysOfLastYear = DateTime::IsLeapYear(DateTime::UtcNow().Year() - 1) ? 366 : 365;
    // Day 41 followed by day 42 extends the streak, and so does day 365 or 366 followed by day 1.
    // A longer gap starts again at 1, and a second start on the same day changes nothing.
    if (lastEnterGameDay == enterGameDay - 1 || (enterGameDay == 1 && lastEnterGameDay == daysOfLastYear))
        Increment();
    else if (lastEnterGameDay != enterGameDay)
        SetValue(1);
}

ImagesShareAchievement::ImagesShareAchievement(const AchievementAsset& asset, ProgressValues& values)
    : Achievement(asset, values, "is") {
    deeds.On(Deed::ImageShared, [this] {
        const std::string key = SelectedPageKey(Key(ACHIEVEMENT_SHARED_PAGES));
        if (IsFinished() || externalValuesStorage.Has(key))
            return;
        // The page is marked before the counter moves, because the change event makes the system
        // store the values, and the mark must be among them.
        externalValuesStorage.Set(key, 1);
        Increment();
    });
}

ImagesCategoryCompletedAchievement::ImagesCategoryCompletedAchievement(const AchievementAsset& asset,
                                                                       ProgressValues& values)
    : Achievement(asset, values, "icc") {
    deeds.On(Deed::ImageCompleted, [this] { Recount(true); });
}

void ImagesCategoryCompletedAchievement::Recount(bool selectedPageIsCompleted) {
    const auto justCompleted = selectedPageIsCompleted ? SelectedPage() : nullptr;
    // The page just completed counts even if its own flag is not set yet.
    const auto isCompleted = [&](const auto& page) { return page->completed || page == justCompleted; };
    std::vector<int> counts;
    for (const auto& book : CategoryBooks())
        counts.push_back(int(std::ranges::count_if(book->Pages(), isCompleted)));
    // Completed counts of 3, 5 and 2 give 2. The maximum keeps the counter from falling when a
    // page is no longer completed, and the check is needed because an empty range has no minimum.
    if (!counts.empty())
        SetValue(std::max(Value(), std::ranges::min(counts)));
}

} // namespace Achievements
