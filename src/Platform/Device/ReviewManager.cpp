/*
 * Plays the store's side of the review flow. Each call counts itself in the shared ReviewStore,
 * picks an error code and returns an operation that is completed through Defer(). The info from a
 * successful request is what lets a launch succeed.
 */
#include "Platform/Device/ReviewManager.h"

#include "Platform/Device/NativeToast.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

namespace {

// The deferred closure shares ownership of the operation, so the caller may drop its pointer
// early. Until the closure runs, the operation has done false and NoError, so the error means
// nothing before then.
std::shared_ptr<const ReviewOperation> FinishNextFrame(ReviewErrorCode error) {
    const auto operation = std::make_shared<ReviewOperation>();
    Defer(Unowned([operation, error] {
        *operation = {.done = true, .error = error, .info = {.isValid = error == ReviewErrorCode::NoError}};
    }));
    return operation;
}

} // namespace

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::RequestFailed: return "RequestFailed";
    case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    }
    return "Unknown";
}

std::shared_ptr<const ReviewOperation> ReviewManager::RequestReviewFlow() {
    ++store.requests;
    return FinishNextFrame(store.requestError);
}

std::shared_ptr<const ReviewOperation> ReviewManager::LaunchReviewFlow(ReviewInfo info) {
    ++store.launches;
    // Invalid info wins over the store's setting: with launchError at StoreNotFound it still gives
    // LaunchFailed.
    const ReviewErrorCode error = info.isValid ? store.launchError : ReviewErrorCode::LaunchFailed;
    if (error == ReviewErrorCode::NoError)
        NativeToast::Show({.message = "Thank you! There is no app store here to take a review.", .seconds = 3.5f});
    return FinishNextFrame(error);
}

} // namespace Platform
