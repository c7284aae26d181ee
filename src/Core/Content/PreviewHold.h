#pragma once

#include "Core/Content/Resource/Cancellation.h"
#include "Core/Content/Resource/VeshResourceLoader.h"

#include <memory>

namespace Platform {
class GpuTexture;
}

namespace Content {

class Page;

/// One owner's hold on the preview of one page at a time. The owner releases it when it is destroyed.
class PreviewHold {
public:
    /// Null while nothing is held.
    [[nodiscard]] const std::shared_ptr<Page>& HeldPage() const { return page; }

    /// Releases the last preview first. The callback may run before this returns.
    void Load(std::shared_ptr<Page> nextPage, int owner, Resource::AssetCallback<Platform::GpuTexture> callback);
    /// A preview that is still on its way no longer arrives.
    void Release();

private:
    std::shared_ptr<Page> page;
    int ownerId = 0;
    Resource::CancellationTokenSource cancellationTokenSource;
};

} // namespace Content
