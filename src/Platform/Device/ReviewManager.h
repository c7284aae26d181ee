#pragma once

#include "Platform/Runtime/Global.h"

#include <memory>
#include <string_view>

namespace Platform {

enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed, StoreNotFound };
std::string_view ToString(ReviewErrorCode code);

/// What a successful request yields, and a launch needs.
struct ReviewInfo {
    bool isValid = false;
};

/// One step of the review flow; it is done in a later frame.
struct ReviewOperation {
    [[nodiscard]] bool IsDone() const { return done; }

    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

/// The stand-in for the store: a test sets how it answers, and reads what it was asked.
struct ReviewStore {
    static ReviewStore& Current() { return Global<ReviewStore>(); }

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int managers = 0;
    int requests = 0;
    int launches = 0;
};

/// The store's in-app review sheet. With no store to take a review, a launch shows a toast that says so.
class ReviewManager {
public:
    ReviewManager() { ++store.managers; }

    std::shared_ptr<const ReviewOperation> RequestReviewFlow();
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewInfo info);

private:
    ReviewStore& store = ReviewStore::Current();
};

} // namespace Platform
