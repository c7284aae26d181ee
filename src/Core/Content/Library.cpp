#include "Core/Content/Library.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Foundation/Utility/StringExtension.h"
#include "Foundation/Utility/URLManager.h"

namespace Content {

using Platform::Guarded;

namespace {

template <class Document>
std::string PrintShelf(const Document& document) {
    return Platform::ToJson(document);
}

/// The same text, made record by record from the texts that `print` gives: one tree of thousands of records takes
/// more than a frame just to allocate.
template <class Record, class Print>
std::string PrintShelf(const Utility::Collections::SerializableDictionarySortedByID<std::uint32_t, Record>& records,
                       Print print) {
    constexpr std::size_t ROOM_PER_RECORD = 512;
    std::string text = R"({"values":[)";
    text.reserve(records.size() * ROOM_PER_RECORD);
    for (const auto& [id, record] : records)
        text.append(id == records.begin()->first ? "" : ",").append(print(id, record));
    return text.append("]}");
}

template <class Record>
std::string PrintShelf(const Utility::Collections::SerializableDictionarySortedByID<std::uint32_t, Record>& records) {
    return PrintShelf(records,
                      [](std::uint32_t, const std::shared_ptr<Record>& record) { return Platform::ToJson(record); });
}

/// Beside each repository file, what it held before its last write: a file that a crash or the disk has damaged gives
/// way to it, and only then to the built-in one.
std::string PreviousCopyOf(const std::string& file) {
    return file + ".previous";
}

} // namespace

Library::Library() {
    Load();
    AddSpecialBooks();
}

void Library::Load() {
    // If the first start could not make the player's copy, the next save would drop the built-in content for good.
    // A repository that must not be empty has a built-in one.
    const auto load = [this](auto& repository, const std::string& local, const std::string& builtIn = {}) {
        const bool read = repository.FromFile(local);
        if (read)
            intactFiles.insert(local);
        if (builtIn.empty() ? read : !repository.Storage().empty())
            return;
        if (Platform::Files::Exists(local))
            Utility::Logs::DebugLog::LogWarningFormat("The repository {0} is damaged; reading the copy before it",
                                                      local);
        repository.FromFile(PreviousCopyOf(local));
        if (!builtIn.empty() && repository.Storage().empty())
            repository.FromFile(builtIn);
    };
    load(content.Pages, URLManager::LocalPageRepository(), URLManager::StreamingPageRepository());
    load(content.Books, URLManager::LocalBookRepository(), URLManager::StreamingBookRepository());
    load(content.Textures, URLManager::LocalTextureRepository(), URLManager::StreamingTextureRepository());
    load(content.Sprites, URLManager::LocalSpriteRepository());
    load(content.Stickers, URLManager::LocalStickerRepository());
    load(content.Stories, URLManager::LocalStoriesRepository());
    const std::string daily = URLManager::LocalDailyConfig();
    for (const std::string& file : {daily, PreviousCopyOf(daily)}) {
        const auto read = [&] {
            const std::string text =
                Platform::Files::ReadText(file, Repository::AbstractRepository<Page>::MAX_FILE_SIZE);
            content.UpdateDailyImagesFromJSON(text);
        };
        if (Platform::Files::Exists(file) && Guarded(read)) {
            if (file == daily)
                intactFiles.insert(daily);
            break;
        }
    }

    Utility::Logs::DebugLog::LogFormat("Library: {0} books, {1} pages, {2} textures, {3} stickers",
                                       content.Books.Storage().size(), content.Pages.Storage().size(),
                                       content.Textures.Storage().size(), content.Stickers.Storage().size());
}

void Library::AddSpecialBooks() {
    content.MergeBook(Book::DefaultBookAll());
    content.MergeBook(Book::DefaultBookMyArtworks());
    content.Books.TryToClear(Book::SPECIAL_ALIAS_COMPLETED);
    content.Books.TryToClear(Book::SPECIAL_ALIAS_IN_PROGRESS);
    content.MergeBook(Book::DefaultBookDaily());
    if (ApplicationSupport::ApplicationSettingsProvider::Current().StoriesContentEnable())
        content.MergeBook(Book::DefaultBookStories());
}

bool Library::AddChunkFromJSON(std::string_view text) {
    return Guarded([&] { Instance().content.AddChunkFromJSON(text); });
}

bool Library::UpdateDailyImagesFromJSON(std::string_view text) {
    return Guarded([&] { Instance().content.UpdateDailyImagesFromJSON(text); });
}

bool Library::UpdateStoriesFromJSON(std::string_view text) {
    return Guarded([&] { Instance().content.UpdateStoriesFromJSON(text); });
}

void Library::TryToCompletePage(const Page& page) {
    if (!page.IsStories && !page.IsDaily && Books().MyImages())
        Books().MyImages()->AddPage(page);
}

void Library::Save(Shelf shelf) {
    const auto chosen = [shelf](Shelf one) { return (shelf | one) == shelf; };
    Library& library = Instance();
    const auto write = [&](Shelf one, const auto& document, const std::string& path) {
        if (chosen(one))
            Guarded([&] { library.Write(PrintShelf(document), path); });
    };

    if (chosen(Shelf::Pages)) {
        library.pagesWrite.Cancel();
        Guarded([&] {
            library.Write(library.PrintPages([](std::uint32_t) { return true; }), URLManager::LocalPageRepository());
        });
    }
    write(Shelf::Books, Books().Storage(), URLManager::LocalBookRepository());
    write(Shelf::Sprites, Sprites().Storage(), URLManager::LocalSpriteRepository());
    write(Shelf::Stickers, Stickers().Storage(), URLManager::LocalStickerRepository());
    write(Shelf::Textures, Textures().Storage(), URLManager::LocalTextureRepository());
    write(Shelf::DailyImages, DailyImageConfig(), URLManager::LocalDailyConfig());
    write(Shelf::Stories, Comics().Storage(), URLManager::LocalStoriesRepository());
}

void Library::SavePagesSoon(const Page& changed) {
    Library& library = Instance();
    library.changedPages.insert(changed.ID());
    library.pagesWrite.Request();
}

void Library::WriteChangedPages() {
    Guarded([&] {
        Write(PrintPages([&](std::uint32_t id) { return changedPages.contains(id); }),
              URLManager::LocalPageRepository());
    });
}

void Library::Write(std::string_view text, const std::string& file) {
    // Most starts save what they read. The file is left alone then, and its previous copy is made the same, as a write
    // would make it, only if it is not so already.
    if (intactFiles.contains(file) && Platform::Files::Holds(file, Platform::AsBytes(text))) {
        if (!Platform::Files::Holds(PreviousCopyOf(file), Platform::AsBytes(text)))
            Guarded([&] { Platform::Files::KeepCopy(file, PreviousCopyOf(file)); });
        return;
    }
    // Only a file known to be whole may replace the previous copy: a damaged one is still there if it was not read.
    if (intactFiles.contains(file))
        Guarded([&] { Platform::Files::KeepCopy(file, PreviousCopyOf(file)); });
    Utility::StringExtension::WriteToFile(text, file);
    intactFiles.insert(file);
}

std::string Library::PrintPages(const std::function<bool(std::uint32_t)>& reprinted) {
    std::unordered_map<std::uint32_t, PrintedPage> printed;
    printed.reserve(content.Pages.Storage().size());
    std::string text = PrintShelf(content.Pages.Storage(), [&](std::uint32_t id, const std::shared_ptr<Page>& page) {
        PrintedPage& entry = printed[id];
        // A page that has been replaced since is printed afresh.
        const auto old = printedPages.find(id);
        const auto same = [&](const std::weak_ptr<const Page>& last) {
            return !last.expired() && !last.owner_before(page) && !page.owner_before(last);
        };
        if (old != printedPages.end() && same(old->second.page) && !reprinted(id))
            entry = std::move(old->second);
        else
            entry = {page, Platform::ToJson(page)};
        return std::string_view(entry.text);
    });
    printedPages = std::move(printed);
    changedPages.clear();
    return text;
}

} // namespace Content
