// The bundle window's downloads. Closing the window ends these routines wherever they wait, so whatever they hold is in
// their locals.

#include "Core/ApplicationSupport/ApplicationContentUpdates.h"
#include "Core/Content/LibraryDocuments.h"
#include "Core/Content/Page.h"
#include "Core/Content/Texture.h"
#include "Editors/Common/ListContentUpdater.h"
#include "Editors/Unpack/UnpackBundlesWindow.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/Bundle.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace NumberedEditor::UI {

using namespace Platform;
using namespace Utility::Network;

namespace {

/// Null, and logged, if the text is no such document.
template <class Document>
std::shared_ptr<const Document> ParseDownload(std::string_view json, std::string_view what, const std::string& package,
                                              const std::string& url) {
    // Only a DataError counts as a bad document. Any other exception passes on to the calling
    // routine.
    try {
        return std::make_shared<Document>(FromJson<Document>(json));
    } catch (const DataError& error) {
        Log::Error(Format("Fail parse {0} for {1} in {2}\n{3}", what, package, url, error.what()));
        return nullptr;
    }
}

/// Those of the pages and then those of the textures, each once.
std::vector<std::string> BundleNamesOf(const Content::LibraryChunk& chunk) {
    // The search keeps the order of first use: pages that name a, b, a and textures that name b, c
    // give a, b, c.
    std::vector<std::string> names;
    const auto collect = [&](const auto& records) {
        for (const auto& record : records)
            if (std::ranges::find(names, record->resource.BundleName) == names.end())
                names.push_back(record->resource.BundleName);
    };
    collect(chunk.Pages);
    collect(chunk.Textures);
    return names;
}

/// Returns whether the names that the step was given were usable.
template <class Step>
bool Attempt(Step step) {
    // The step hands over its result through a variable it captures. If it throws before
    // assigning, that variable keeps its earlier value, such as an empty URL.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void LogLoaderError(std::string_view error) {
    Log::Error(Format("Update loader error: \"{0}\"", error));
}

} // namespace

// Writes to the caller's variable through a reference, so the caller must keep that variable alive
// and await this routine to its end before reading it.
Routine UnpackBundlesWindow::Fetch(std::string url, Download& result) {
    // Another row may share the request and keep it running after this routine has ended.
    const auto received = std::make_shared<Download>();
    Routine request;
    try {
        request =
            WebAssetLoader::Get(url)
                .Caching(CachingStrategy::LocalFirst, URLManager::GetCacheLocationFromUrl)
                .OnBytesReceived({this, [received](ByteView bytes) { received->emplace(bytes.begin(), bytes.end()); }})
                .OnError([](const WebResponse& response) { LogLoaderError(response.error); })
                .Start();
    } catch (const std::invalid_argument& error) {
        LogLoaderError(error.what());
        co_return;
    }
    co_await std::move(request);
    // If no bytes came, the shared buffer is still empty, and so is the result. Callers recognise
    // a failed request by that alone.
    result = std::move(*received);
}

// Runs the index step, the chunk step and the bundle step for one app after the other, so that no
// two apps download at once.
Routine UnpackBundlesWindow::AutomateDownloadAndUnpack() {
    const int appCount = int(appInfoContainers.size());
    globalProgress->SetValue(0, appCount);
    for (int i = 0; i < appCount; ++i) {
        co_await ManualDownloadingContentUpdateIndex(i);
        // The index step returns as soon as it has started the chunk step, which keeps the flag
        // raised while it runs, so the flag must be up by the time that call returns. If the index
        // failed, no chunk step was started and the wait is over at once. A stop ends the wait
        // too.
        co_await Until([this] { return !isDownloadingBundleInfo || triggerStop; });
        // The stop handler has already set the window back to idle, so the lines after the loop
        // are not needed here.
        if (!isAutomaticMode)
            co_return;
        // An app whose index failed comes here too. It has no chunks, so the step logs it, marks
        // its row and lets the run go on.
        co_await ManualDownloadingUpdateBundles(i);
        if (!isAutomaticMode)
            co_return;
        globalProgress->Advance();
        // What is left in the list needs looking at.
        const Handle<ApplicationRecordView> row = appInfoContainers[i].row;
        row->Owner().SetActive(row->IsFail());
    }
    isAutomaticMode = false;
    SetRunning(false);
    AllowRowButtons(true);
}

Routine UnpackBundlesWindow::ManualDownloadingContentUpdateIndex(int recordIndex) {
    // The reference stays valid across the waits because only Open changes the vector, and it
    // stops all routines first.
    AppInfoContainer& app = appInfoContainers.at(recordIndex);
    // Dropping the old list first means that after a failure or a stop the bundle step skips the
    // app rather than work from outdated chunks.
    app.UpdateChunks.reset();
    app.row->SetIsFail(false);

    Download index;
    Routine fetch = Fetch(app.BuildSettings.RuntimeSettings.contentUpdateURL, index);
    co_await std::move(fetch);
    // After a success the chunk step is under way and calls EndStep itself, so this routine must
    // not. After a stop the row is not marked, since nothing is known to have failed.
    if (triggerStop || (index && UpdateRecordAfterManualDownloadingContentUpdateIndex(recordIndex, AsText(*index))))
        co_return;
    app.row->SetIsFail(true);
    app.row->AllowDownloadInfo(!isAutomaticMode);
    EndStep();
}

bool UnpackBundlesWindow::UpdateRecordAfterManualDownloadingContentUpdateIndex(int recordIndex, std::string_view json) {
    AppInfoContainer& app = appInfoContainers.at(recordIndex);
    const auto index = ParseDownload<ApplicationSupport::ApplicationContentUpdates>(
        json, "content update", app.BuildSettings.PackageName, app.BuildSettings.RuntimeSettings.contentUpdateURL);
    if (!index)
        return false;

    std::vector<Chunk> chunks;
    const auto show = [&](const std::string& url, UpdateRecordView& view) {
        chunks.push_back({.url = url, .fileName = URLManager::GetFileNameFromUrl(url), .view = view});
        // The label and the output folder both use the name without its extension: "pack1.json" is
        // shown as "pack1" and gets a folder of that name.
        view.name->SetText(std::filesystem::path(chunks.back().fileName).stem().native());
        view.SetIsFail(false);
    };
    ListContentUpdater::Update(*app.row->BundleInfoContainer, app.row->chunkTemplate, index->ContentUpdates, show);
    // DonwloadingBundle later resolves the bundle names of the chunks against this address.
    app.resolver = {index->ServerContentUrl};
    StartRoutine(ManualDownloadingBundlesInfo(recordIndex, std::move(chunks)));
    return true;
}

// Works on its own list and hands it to the app only after the last chunk. A run that is stopped
// halfway therefore leaves UpdateChunks empty, not partly filled.
Routine UnpackBundlesWindow::ManualDownloadingBundlesInfo(int recordIndex, std::vector<Chunk> chunks) {
    AppInfoContainer& app = appInfoContainers.at(recordIndex);
    app.row->Progress->SetValue(0, int(chunks.size()));
    isDownloadingBundleInfo = true;
    // Lowers the flag on each way out, also when the routine is ended while it waits. A flag left
    // up would hold the next automatic run at its wait.
    const ScopeExit finish([this] { isDownloadingBundleInfo = false; });

    for (Chunk& chunk : chunks) {
        Download text;
        Routine fetch = Fetch(chunk.url, text);
        co_await std::move(fetch);
        if (text)
            chunk.record = ParseDownload<Content::LibraryChunk>(AsText(*text), "LibraryChunk",
                                                                app.BuildSettings.PackageName, chunk.url);
        // A chunk that failed stays in the list with a null record, and its maximum of 0 leaves
        // its progress text empty.
        chunk.view->SetIsFail(!chunk.record);
        chunk.view->Progress->SetValue(0, chunk.record ? int(chunk.record->Pages.size()) : 0);
        app.row->Progress->Advance();
        if (triggerStop)
            co_return;
    }
    app.UpdateChunks = std::move(chunks);
    app.row->AllowBundleUnpack(!isAutomaticMode);
    EndStep();
}

Routine UnpackBundlesWindow::ManualDownloadingUpdateBundles(int recordIndex) {
    const AppInfoContainer& app = appInfoContainers.at(recordIndex);
    app.row->SetIsFail(!app.UpdateChunks);
    if (!app.UpdateChunks) {
        Log::Error(Format("Skipping {0}: its list of chunks has not been downloaded", app.BuildSettings.PackageName));
        EndStep();
        co_return;
    }

    const std::vector<Chunk> chunks = *app.UpdateChunks; // The row's other button may replace them meanwhile.
    app.row->Progress->SetValue(0, int(chunks.size()));
    for (const Chunk& chunk : chunks) {
        if (chunk.record) {
            Routine download = DonwloadingBundle(recordIndex, chunk);
            co_await std::move(download);
        }
        app.row->Progress->Advance();
        // Looked at for chunks without a record too: their mark dates from the chunk step, and one
        // marked chunk is enough to mark the app.
        if (chunk.view->IsFail())
            app.row->SetIsFail(true);
        if (triggerStop)
            co_return;
    }
    EndStep();
}

Routine UnpackBundlesWindow::DonwloadingBundle(int recordIndex, Chunk chunk) {
    const AppInfoContainer& app = appInfoContainers.at(recordIndex);
    const int pageCount = int(chunk.record->Pages.size());
    chunk.view->Progress->SetValue(0, pageCount);
    // Making the folder comes before the downloads, so an unusable package, platform or file name
    // costs no request. A success also clears the mark of an earlier attempt.
    chunk.view->SetIsFail(!Attempt([&] { Files::CreateFolder(ChunkOutputFolder(app.BuildSettings, chunk.fileName)); }));
    if (chunk.view->IsFail())
        co_return;

    // Holds the loaded bundles together until the routine ends, so memory use grows with the
    // number of bundles in the chunk.
    std::vector<std::shared_ptr<Bundle>> bundles;
    const std::vector<std::string> names = BundleNamesOf(*chunk.record);
    for (const std::string& name : names) {
        std::string url;
        Download bytes;
        // If the name is refused or the request fails, bytes stays empty. A null entry then marks
        // the chunk, and the loop goes on with the next name.
        if (Attempt([&] { url = app.resolver.AsCommonContent(name); })) {
            Routine fetch = Fetch(url, bytes);
            co_await std::move(fetch);
        }
        bundles.push_back(bytes ? Bundle::FromBytes(*bytes) : nullptr);
        // The other two failures have logged their reason already, so only bytes that are no
        // bundle need a message here.
        if (bytes && !bundles.back())
            Log::Error(url + " is not a bundle");
        if (!bundles.back())
            chunk.view->SetIsFail(true);
        if (triggerStop)
            co_return;
    }
    // The bar counts pages while the loop counts bundles, so it moves in one jump, for example
    // from "0 / 12" to "12 / 12", even if a bundle failed. After a stop it stays at 0.
    chunk.view->Progress->SetValue(pageCount);
}

} // namespace NumberedEditor::UI
