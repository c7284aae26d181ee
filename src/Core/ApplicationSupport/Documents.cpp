/*
 * Fetches a set of documents in one batch and hands each text to its reader. When a reader refuses
 * a new text, the older cached copy is tried at once, and after the batch the cache file is
 * deleted or restored. Three steps rely on this order: reading the old copy before the loader
 * overwrites it, waiting for the batch, then repairing.
 */
#include "Core/ApplicationSupport/Documents.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Storage/Files.h"

#include <deque>

namespace ApplicationSupport {

using namespace Platform;
using namespace Utility::Network;
using Utility::Logs::DebugLog;

namespace {

// One document's request and what must be remembered for repairing its cache. The batch's
// callbacks point to this object, so it must stay at its address until the batch is over.
class DocumentFetch : public Tracked {
public:
    explicit DocumentFetch(Document document) : document(std::move(document)) {}

    void AddTo(WebAssetRequestBatch& batch) {
        // A malformed URL adds no request, so the failure and completion callbacks are run by
        // hand, before the batch has even started.
        if (!Uri::Parse(document.url)) {
            const std::string error = Format("\"{0}\" is not an absolute URL", document.url);
            DebugLog::LogErrorFormat(document.errorFormat.empty() ? "{0}" : document.errorFormat, error);
            if (document.failed)
                document.failed(error);
            return OnCompleted();
        }
        cacheFile = CacheFileOf(document.url);
        batch.Add(WebAssetLoader::Get(document.url)
                      .AllowLocalFile(document.mayBeLocal)
                      .Caching(document.caching, CacheFileOf)
                      .OnTextReceived({this, &DocumentFetch::Read})
                      .OnError({this, &DocumentFetch::OnError})
                      .OnCompleted({this, &DocumentFetch::OnCompleted}));
    }

    /// The web loader caches whatever the server sends, and does so last: call this when the request is over.
    void RepairCache() const {
        // Only a refused text calls for repair; after a mere network error the cache file stays as
        // it is.
        if (!rejected || !cacheFile)
            return;
        // A LocalFirst file would be served again next time, so it is deleted to force a download,
        // even if an older copy was good.
        if (document.caching == CachingStrategy::LocalFirst && Files::Exists(*cacheFile))
            Files::Delete(*cacheFile);
        else if (lastGoodCopy)
            Files::Write(*cacheFile, *lastGoodCopy);
    }

private:
    /// A local file needs no copy, and a refused one must not be answered from the cache of some other URL.
    static std::optional<std::string> CacheFileOf(std::string_view url) {
        return Uri(url).IsWeb() ? URLManager::GetCacheLocationFromUrl(url) : std::nullopt;
    }

    void Read(const std::string& text) {
        rejected = !document.read(text);
        // The file still holds the previous text here, because the loader writes only at the end.
        if (!rejected || !cacheFile || !Files::Exists(*cacheFile))
            return;
        // An identical text would only be refused again. Reading the older one also puts it to
        // use, yet rejected stays true, since the new text is about to replace it on disk.
        if (std::string cached = Files::ReadText(*cacheFile); cached != text && document.read(cached))
            lastGoodCopy = std::move(cached);
    }

    void OnError(const WebResponse& response) const {
        if (!document.errorFormat.empty())
            DebugLog::LogErrorFormat(document.errorFormat, response.error);
        if (document.failed)
            document.failed(response.error);
    }

    void OnCompleted() const {
        if (document.completed)
            document.completed();
    }

    Document document;
    std::optional<std::string> cacheFile;
    bool rejected = false;
    std::optional<std::string> lastGoodCopy;
};

} // namespace

Routine FetchDocument(const Document& document) {
    // The document is copied into the vector during this call, so the caller's reference need not
    // outlive it.
    return FetchDocuments({document}, 1);
}

Routine FetchDocuments(std::vector<Document> documents, std::uint32_t maxActive) {
    const auto batch = WebAssetLoader::Batch(maxActive);
    // A deque does not move its elements when it grows at the end; a vector could, and would leave
    // the callbacks with stale pointers.
    std::deque<DocumentFetch> fetches;
    for (Document& document : documents)
        fetches.emplace_back(std::move(document)).AddTo(*batch);

    co_await batch->Start();

    for (const DocumentFetch& fetch : fetches)
        Guarded([&] { fetch.RepairCache(); });
}

} // namespace ApplicationSupport
