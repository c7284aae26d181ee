/*
 * Creates challenges by type and decides which deeds each kind counts. Most kinds go through
 * CountingChallenge, which asks Counts() when its deed happens and then increments. What a kind
 * has to recall about a page is kept as a key among the progress values, under the kind's own
 * prefix, so ClearValue removes it along with the counter. The category kind also needs
 * CheckAfterStart after construction, because its book is chosen there.
 */
#include "Gallery/Challenges/ChallengeKinds.h"

#include "Core/Content/Library.h"
#include "Core/Saves/ImageStateManager.h"
#include "Gallery/Progression/Categories.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Random.h"

#include <algorithm>

namespace Challenges {

using namespace Progression;

namespace {

constexpr std::string_view CHALLENGE_PAGES = ":pg:";
// These two are whole keys, not suffixes for Key(). They begin with the prefixes "icc" and "icd"
// of their kinds, which is how ClearValue finds them, so a prefix and its key have to change
// together.
constexpr char SELECTED_CATEGORY[] = "icc:cat";
constexpr char CHALLENGE_LAST_ENTER_GAME_DAY[] = "icd:legd";

using Factory = std::shared_ptr<Challenge> (*)(const ChallengeAsset&, ProgressValues&);

template <class Kind>
std::shared_ptr<Challenge> Make(const ChallengeAsset& asset, ProgressValues& values) {
    return std::make_shared<Kind>(asset, values);
}

// The one list of types that can be played: AvailableChallenge and CreateChallengeFromAsset both
// rely on it, so a new kind needs a case here.
Factory FactoryOf(ChallengeType type) {
    using enum ChallengeType;
    switch (type) {
    case FillRegions: return Make<FillRegionsChallenge>;
    case ImageCompleted: return Make<ImagesCompletedChallenge>;
    case ImageCompletedWithoutHint: return Make<ImagesCompletedWithoutHintChallenge>;
    case ImageCompletedWithoutPouring: return Make<ImagesCompletedWithoutPouringChallenge>;
    case ImageSaveGallery: return Make<ImagesSaveGalleryChallenge>;
    case ImageShare: return Make<ImagesShareChallenge>;
    case ImageCompletedForAds: return Make<ImagesCompletedForAdsChallenge>;
    case ImageCategoryCompleted: return Make<ImagesCategoryCompletedChallenge>;
    case ImageNewAgainComplete: return Make<ImageNewAgainCompleteChallenge>;
    case ImageCompletedDay: return Make<ImagesCompletedDayChallenge>;
    default: return nullptr;
    }
}

} // namespace

bool AvailableChallenge(ChallengeType type) {
    return FactoryOf(type) != nullptr;
}

std::shared_ptr<Challenge> CreateChallengeFromAsset(const ChallengeAsset& asset, ProgressValues& values) {
    return AvailableChallenge(asset.type) ? FactoryOf(asset.type)(asset, values) : nullptr;
}

CountingChallenge::CountingChallenge(const ChallengeAsset& asset, Values& values, std::string_view prefix, Deed deed)
    : Challenge(asset, values, prefix) {
    // Counts() is called when the deed happens, not during construction, so the override of the
    // finished object is used. Nothing may follow Increment, as the challenge may be gone by then.
    deeds.On(deed, [this] {
        if (Counts())
            Increment();
    });
}

std::string CountingChallenge::PageKey() const {
    return SelectedPageKey(Key(CHALLENGE_PAGES));
}

ImagesShareChallenge::ImagesShareChallenge(const ChallengeAsset& asset, Values& values)
    : Challenge(asset, values, "is") {
    deeds.On(Deed::ImageShared, [this] {
        const std::string key = SelectedPageKey(Key(CHALLENGE_PAGES));
        // A page counts once however often it is shared, and after the finish no more pages are
        // marked.
        if (IsFinished() || externalValuesStorage.Has(key))
            return;
        // The mark is set before the count, because Increment may end the challenge's life.
        Remember(key);
        Increment();
    });
}

UnaidedChallenge::UnaidedChallenge(const ChallengeAsset& asset, Values& values, std::string_view prefix, Deed help)
    : ImagesCompletedChallenge(asset, values, prefix) {
    // The mark is stored at once, so help used in one session still disqualifies the page if it is
    // completed in a later one.
    deeds.On(help, [this] { Remember(PageKey()); });
}

bool ImagesCompletedForAdsChallenge::Counts() const {
    const auto page = SelectedPage();
    return page && !page->free && !page->premium && page->unlocked;
}

ImageNewAgainCompleteChallenge::ImageNewAgainCompleteChallenge(const ChallengeAsset& asset, Values& values)
    : ImagesCompletedChallenge(asset, values, "inac") {
    deeds.On(Deed::ImageReset, [this] {
        // The key must be spelled as PageKey() spells it, since Counts() looks it up that way;
        // page 42 is marked as "inac:pg:42".
        if (const auto page = ColoringBook::Saves::ImageStateManager::State().ParentPage(); page && !IsFinished())
            Remember(Key(CHALLENGE_PAGES) + std::to_string(page->id));
    });
}

ImagesCompletedDayChallenge::ImagesCompletedDayChallenge(const ChallengeAsset& asset, Values& values)
    : ImagesCompletedChallenge(asset, values, "icd") {
    // The day is compared only here, in UTC, so a session that runs past midnight keeps its count.
    // No handler can be attached during construction, so this reset is stored without anyone being
    // told.
    if (values.ExchangeDay(CHALLENGE_LAST_ENTER_GAME_DAY) != Platform::DateTime::UtcNow().DayOfYear())
        SetValue(0);
}

void ImagesCategoryCompletedChallenge::CheckAfterStart() {
    auto books = CategoryBooks();
    // A book with fewer pages than the target could not supply enough first completions: for a
    // target of 20, one with 19 pages is dropped and one with 20 stays.
    std::erase_if(books, [&](const auto& book) { return std::ssize(book->Pages()) < CompletedChallengeValue(); });
    if (!externalValuesStorage.Has(SELECTED_CATEGORY) && !books.empty())
        Remember(SELECTED_CATEGORY, int(books[Platform::Random::Range(0, int(books.size()))]->id));
    // The fallback is not remembered, so a later start can still choose a book once one is large
    // enough. The id is stored as an int and cast back to its unsigned type.
    selectedCategory = externalValuesStorage.Has(SELECTED_CATEGORY)
                           ? std::uint32_t(externalValuesStorage.Get(SELECTED_CATEGORY))
                           : Content::Book::DefaultBookAll()->id;
}

std::string ImagesCategoryCompletedChallenge::DescriptionText() const {
    const auto book = Content::Library::Books().Get(selectedCategory);
    // If the chosen book no longer exists, its name is left empty in the text.
    return Platform::Format(AssetData().description, CompletedChallengeValue(), book ? book->alias : "");
}

bool ImagesCategoryCompletedChallenge::Counts() const {
    const auto page = SelectedPage();
    // This relies on the deed being raised before the page is marked as completed; otherwise a
    // first completion would look like a repeat.
    return !IsFinished() && page && !page->completed && std::ranges::any_of(CategoryBooks(), [&](const auto& book) {
        return book->id == selectedCategory && book->Contains(page->id);
    });
}

} // namespace Challenges
