/*
 * Keeps the one open picture, saves and loads pictures and their previews as files, and shares
 * preview textures among their owners. Writing goes through Write(), which keeps the bytes in
 * memory when the disk refuses them; WriteUnsaved() tries those again at a checkpoint. Reading a
 * picture therefore looks at the unsaved bytes before the disk. Preview textures are cached by
 * file path, and a changed or removed preview drops its texture so that the next load reads the
 * file anew.
 */
#include "Core/Saves/ImageStateManager.h"

#include "Core/ApplicationSupport/NativeDevice.h"
#include "Core/Content/Page.h"
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/EncodingService.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Foundation/Utility/StringExtension.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Storage/Json.h"

#include <cerrno>

namespace ColoringBook::Saves {

using namespace Platform;
using Content::Page;
using Utility::Logs::DebugLog;

namespace {

// The save and the preview of a page share the hash of its alias and differ only in extension. A
// changed alias would lose touch with both files.
std::string PathInSaves(const Page& page, std::string_view extension) {
    return URLManager::CombinePath(URLManager::SavedGamesPath(),
                                   Utility::EncodingService::GetMD5Hash(page.alias).append(extension));
}

/// Trouble with one file must not end what the player is doing.
template <class F>
void LogFailure(const std::string& path, F fileOperation) {
    try {
        fileOperation();
    } catch (const std::exception& error) {
        DebugLog::LogException(std::runtime_error(Format("Saved picture \"{0}\": {1}", path, error.what())));
    }
}

/// A damaged file reads as an uncolored picture.
SavedImageStateSimple ReadState(const std::string& path, const Bytes* unsaved = nullptr) {
    // Stays in its initial form if reading or parsing throws, since the assignment below is then
    // never reached.
    SavedImageStateSimple state;
    LogFailure(path, [&] {
        const std::string text =
            unsaved ? std::string(AsText(*unsaved)) : Files::ReadText(path, ImageStateManager::MAX_FILE_SIZE);
        state = FromJson<SavedImageStateSimple>(text);
    });
    // Outside the guarded part, so it also runs after a failed read.
    state.GrantBonuses();
    return state;
}

std::shared_ptr<GpuTexture> ReadPreview(const std::string& path) {
    std::shared_ptr<GpuTexture> texture;
    LogFailure(path, [&] {
        std::optional<Bitmap> pixels =
            DecodeImage(Files::ReadBytes(path, ImageStateManager::MAX_FILE_SIZE), ImageStateManager::PREVIEW_SIZE);
        // Thrown only to reach the log together with the path; the caller sees a null texture.
        if (!pixels)
            throw DataError("the preview is not a readable image");
        DebugLog::LogFormat("LoadPagePreview selected format: {0}", "RGB24");
        texture = std::make_shared<GpuTexture>(std::move(*pixels));
        texture->SetFilter(TextureFilter::Trilinear);
    });
    return texture;
}

bool IsOpenPage(const Page& page) {
    // The first test must come first, because there is no parent page to dereference until a
    // picture has been opened.
    return ImageStateManager::IsAnyStatePresent() && *ImageStateManager::State().ParentPage() == page;
}

/// In the player's words.
std::string WhyNotWritten(const std::exception& failure) {
    const auto* fileError = dynamic_cast<const FileError*>(&failure);
    // A failure that is no FileError gets an empty code, which matches neither group and ends in
    // the general wording.
    const std::error_code code = fileError ? fileError->Code() : std::error_code();
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
        code == std::error_code(EDQUOT, std::generic_category()))
        return "the disk is full";
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system)
        return "the game has no permission to write in its folder";
    return "its file cannot be written";
}

} // namespace

ImageStateManager::ImageStateManager() {
    Phases().Checkpoint.Add(this, &ImageStateManager::WriteUnsaved);
}

void ImageStateManager::Write(const std::string& path, Bytes content) {
    ImageStateManager& self = Instance();
    try {
        URLManager::BytesToFile(content, path);
        // Whatever was waiting for this path is older than what has just been written.
        self.unsaved.erase(path);
        // The player is told once per spell of trouble. The flag clears only when nothing is left
        // waiting, not at the first file that succeeds.
        self.failureTold = self.failureTold && !self.unsaved.empty();
    } catch (const std::exception& error) {
        DebugLog::LogException(std::runtime_error(Format("Saved picture \"{0}\": {1}", path, error.what())));
        // Newer bytes replace older ones for the same path, so at most one version of a file
        // waits.
        self.unsaved.insert_or_assign(path, std::move(content));
        // Busy: another instance has the folder now, and the lock has said so.
        const auto* fileError = dynamic_cast<const FileError*>(&error);
        // The exchange stands first so that the flag is set even when the folder is busy and no
        // message is shown.
        if (std::exchange(self.failureTold, true) ||
            (fileError && fileError->Code() == std::errc::device_or_resource_busy))
            return;
        using ApplicationSupport::NativeDevice;
        const std::string message = "The picture cannot be saved: " + WhyNotWritten(error) + ".";
        Guarded(
            [&] { NativeDevice::ShowToast(message, NativeDevice::Gravity::BOTTOM, NativeDevice::ToastLength::LONG); });
    }
}

void ImageStateManager::WriteUnsaved() {
    // The open picture is written as it is now, with what has been colored since.
    std::string open;
    // The path is assigned inside the condition, and stays empty when no picture is open.
    if (IsAnyStatePresent() && unsaved.contains(open = GetSaveGamePath(*State().ParentPage())))
        Save();
    const std::vector<std::pair<std::string, Bytes>> waiting(unsaved.begin(), unsaved.end()); // Write() changes it.
    // If the save above failed, the open picture is waiting again; skipping it avoids a second
    // attempt in the same pass.
    for (const auto& [path, content] : waiting)
        if (path != open)
            Write(path, content);
}

void ImageStateManager::CreateOrLoad(const std::shared_ptr<Page>& page) {
    SavedImageStateSimple& state = Instance().currentState;
    const auto& unsaved = Instance().unsaved;
    if (IsOpenPage(*page)) {
        // The state in memory is kept and not read again, so coloring that has not been saved
        // survives. Only the page object is exchanged.
        state.SetParentPage(page);
    } else if (const auto waiting = unsaved.find(GetSaveGamePath(*page)); waiting != unsaved.end()) {
        // The waiting bytes are newer than any file on disk, so they come before it.
        state = ReadState(waiting->first, &waiting->second);
        state.SetParentPage(page);
    } else if (SavedStateExists(*page)) {
        state = ReadState(GetSaveGamePath(*page));
        state.SetParentPage(page);
    } else {
        Game::IUserProperties& player = Game::GameFeature::UserProperties();
        // Counts only a page with no save in memory or on disk. Resetting a page writes an
        // uncolored save, so opening it again does not count.
        player.SetTotalImagesPlayed(player.TotalImagesPlayed() + 1);
        // Without the folder the picture still opens; only its later writes would fail.
        LogFailure(GetSaveGamePath(*page), [] { URLManager::CreatePath(URLManager::SavedGamesPath()); });
        state = SavedImageStateSimple(page);
    }
}

void ImageStateManager::Update(int regionID, int materialID, Color color) {
    State().UpdateRegion(regionID, materialID, color);
    if (HasUnsavedFiles())
        Instance().retry.Request(); // The disk may have room again by now.
}

void ImageStateManager::Save() {
    if (IsAnyStatePresent())
        Save(*State().ParentPage(), State());
}

void ImageStateManager::Save(const std::shared_ptr<GpuTexture>& preview) {
    if (!IsAnyStatePresent())
        return;
    // The date is set before the write, so the picture counts as saved even while its bytes are
    // still waiting. The plain Save() leaves the date alone.
    RegisterSaveGame(*State().ParentPage(), DateTime::Now());
    Save();
    if (preview)
        SavePreview(*preview);
}

void ImageStateManager::Save(const Page& page, const ISavedImageState& state) {
    const std::string path = GetSaveGamePath(page);
    const std::string text = state.ToSaveGame();
    Write(path, Bytes(AsBytes(text).begin(), AsBytes(text).end()));
}

void ImageStateManager::SavePreview(const GpuTexture& preview) {
    if (!IsAnyStatePresent())
        return;
    const std::string path = GetPreviewPath(*State().ParentPage());
    Bytes jpeg;
    // If encoding fails, the bytes stay empty and the earlier preview file is kept.
    LogFailure(path, [&] { jpeg = EncodeJpeg(preview.Pixels(), PREVIEW_QUALITY); });
    if (!jpeg.empty())
        Write(path, std::move(jpeg));
    // Comes after the write, so that the next load finds the new file.
    ForgetPreviewTexture(path);
}

void ImageStateManager::RemovePreview() {
    if (IsAnyStatePresent())
        RemovePreview(*State().ParentPage());
}

void ImageStateManager::RemovePreview(const Page& page) {
    const std::string path = GetPreviewPath(page);
    // A preview still waiting must go too, or the next WriteUnsaved() would bring the deleted file
    // back.
    Instance().unsaved.erase(path);
    LogFailure(path, [&] { Files::Delete(path); });
    ForgetPreviewTexture(path);
}

void ImageStateManager::Reset() {
    if (!IsAnyStatePresent())
        return;
    // The plain Save() below does not register a date again, so HasSaveGame() is false afterwards
    // although a file exists.
    Instance().savedGamesDates.erase(State().ParentPage()->id);
    State().Reset();
    Save();
    RemovePreview();
    // Raised last, when the cleared state has been handed to Write() and the preview removed.
    OnImageReset().Raise();
}

void ImageStateManager::Reset(const Page& page) {
    // The open state is cleared as well, or its next save would put the old colors back.
    if (IsOpenPage(page))
        State().Reset();
    if (!SavedStateExists(page))
        return;

    const std::string path = GetSaveGamePath(page);
    const auto waiting = Instance().unsaved.find(path);
    // The stored state is read and not simply replaced by a fresh one, because a reset leaves its
    // fills as they are. Reading finishes before Save() changes the unsaved map, into which this
    // pointer leads.
    SavedImageStateSimple stored = ReadState(path, waiting == Instance().unsaved.end() ? nullptr : &waiting->second);
    stored.Reset();
    Save(page, stored);
    RemovePreview(page);
}

std::string ImageStateManager::GetSaveGamePath(const Page& page) {
    return PathInSaves(page, SAVEGAME_FILE_EXTENSION);
}

std::string ImageStateManager::GetPreviewPath(const Page& page) {
    return PathInSaves(page, SAVEGAME_PREVIEW_EXTENSION);
}

bool ImageStateManager::SavedStateExists(const Page& page) {
    const std::string path = GetSaveGamePath(page);
    // Waiting bytes count as a save, so a page whose write failed is not taken for a new one.
    return Instance().unsaved.contains(path) || Files::Exists(path);
}

bool ImageStateManager::HasPreview(const Page& page) {
    return Files::Exists(GetPreviewPath(page));
}

void ImageStateManager::RegisterSaveGame(const Page& page, DateTime date) {
    Instance().savedGamesDates[page.id] = date;
}

bool ImageStateManager::HasSaveGame(const Page& page) {
    return Instance().savedGamesDates.contains(page.id);
}

DateTime ImageStateManager::GetSaveGameDate(const Page& page) {
    return HasSaveGame(page) ? Instance().savedGamesDates.at(page.id) : DateTime::Min();
}

std::shared_ptr<GpuTexture> ImageStateManager::LoadPagePreview(const Page& page, int goInstanceId) {
    const std::string path = GetPreviewPath(page);
    auto& previews = Instance().resourceOwners;
    const auto cached = previews.find(path);
    // An entry can be present without a texture after ForgetPreviewTexture(); the file is then
    // read again.
    std::shared_ptr<GpuTexture> texture = cached == previews.end() ? nullptr : cached->second.Resource();
    if (!texture)
        texture = ReadPreview(path);
    if (!texture)
        return nullptr;

    // try_emplace leaves an existing entry as it is, so the two calls below give that entry the
    // texture and the new owner.
    auto& shared = previews.try_emplace(path, texture, goInstanceId).first->second;
    shared.ReplaceResource(texture);
    shared.AddOwner(goInstanceId);
    return texture;
}

bool ImageStateManager::UnloadPagePreview(const Page& page, int goInstanceId) {
    auto& previews = Instance().resourceOwners;
    const auto cached = previews.find(GetPreviewPath(page));
    // False means that this owner held no preview of the page, so repeated calls do no harm to
    // other owners.
    if (cached == previews.end() || !cached->second.RemoveOwner(goInstanceId))
        return false;
    if (cached->second.IsEmpty())
        previews.erase(cached);
    return true;
}

void ImageStateManager::ForgetPreviewTexture(const std::string& path) {
    auto& previews = Instance().resourceOwners;
    // The entry itself stays, so its owners remain known and can still unload.
    if (const auto cached = previews.find(path); cached != previews.end())
        cached->second.ReplaceResource(nullptr);
}

} // namespace ColoringBook::Saves
