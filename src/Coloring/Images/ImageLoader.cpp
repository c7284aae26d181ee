/*
 * Load picks the page, passes it to the picture on the same node and marks it as unlocked. The
 * bundles are unloaded before the picture is asked to load, so that the unloading cannot take away
 * what the new page brings in.
 */
#include "Coloring/Images/ImageLoader.h"

#include "Core/Content/Library.h"
#include "Core/Content/Page.h"
#include "Core/Content/Resource/VeshResourceLoader.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Clock.h"

namespace ColoringBook {

using Utility::Logs::DebugLog;

using namespace Platform;

std::shared_ptr<Content::Page> ImageLoader::PageToOpen() {
    const int selected = Game::GameManager::Instance().SelectedPageId;
    const auto& pages = Content::Library::Pages();
    // A negative id means that nothing is selected; the predicate accepts any page, so the search
    // stops at the first.
    return selected < 0 ? pages.Find([](const Content::Page&) { return true; }) : pages.Get(selected);
}

void ImageLoader::Load() {
    if (std::exchange(initialized, true))
        return;

    Stopwatch stopwatch;
    stopwatch.Start();
    Content::Resource::VeshResourceLoader::UnloadAllBundles(true);
    const std::shared_ptr<Content::Page> page = PageToOpen();
    if (!page)
        DebugLog::LogErrorFormat("The library has no page to open for id {0}",
                                 Game::GameManager::Instance().SelectedPageId);
    // A null page is handed over as well, after the error is logged; only the unlocking below
    // needs a real one.
    LoadImage(page);
    if (page)
        page->unlocked = true;
    Utility::Logs::DebugLog::LogFormat("ImageStarter.Init: {0}", stopwatch.ElapsedMilliseconds());
}

} // namespace ColoringBook
