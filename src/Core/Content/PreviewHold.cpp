/*
 * Swaps previews for one owner: the load in flight is cancelled before the old page's preview is
 * given back.
 */
#include "Core/Content/PreviewHold.h"

#include "Core/Content/Page.h"

#include <utility>

namespace Content {

void PreviewHold::Load(std::shared_ptr<Page> nextPage, int owner,
                       Resource::AssetCallback<Platform::GpuTexture> callback) {
    Release();
    page = std::move(nextPage);
    ownerId = owner;
    page->LoadPreviewAsync(ownerId, cancellationTokenSource.Token(), std::move(callback));
}

void PreviewHold::Release() {
    // A fresh source takes the cancelled one's place, or the next load would start out cancelled.
    std::exchange(cancellationTokenSource, {}).Cancel();
    if (const auto previous = std::exchange(page, nullptr))
        previous->UnloadPreview(ownerId);
}

} // namespace Content
