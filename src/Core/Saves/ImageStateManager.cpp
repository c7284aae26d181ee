#include "Core/Saves/ImageStateManager.h"

#include "Core/Content/Page.h"
#include "Core/Game/GameFeature.h"
#include "Foundation/Utility/EncodingService.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Foundation/Utility/StringExtension.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Assets/Texture.h"

namespace ColoringBook::Saves {

using namespace Platform;
using Content::Page;
using Utility::Logs::DebugLog;

namespace {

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
SavedImageStateSimple ReadState(const std::string& path) {
    SavedImageStateSimple state;
    LogFailure(path, [&] { state = Utility::Serialization::JSON::FromFile<SavedImageStateSimple>(path); });
    state.GrantBonuses();
    return state;
}

std::shared_ptr<Texture> ReadPreview(const std::string& path) {
    std::shared_ptr<Texture> texture;
    LogFailure(path, [&] {
        std::optional<Bitmap> pixels = DecodeImage(Files::ReadBytes(path));
        if (!pixels)
            throw DataError("the preview is not a readable image");
        DebugLog::LogFormat("LoadPagePreview selected format: {0}", "RGB24");
        texture = std::make_shared<Texture>(std::move(*pixels));
        texture->SetFilter(TextureFilter::Trilinear);
    });
    return texture;
}

bool IsOpenPage(const Page& page) {
    return ImageStateManager::IsAnyStatePresent() && *ImageStateManager::State().ParentPage() == page;
}

} // namespace

void ImageStateManager::CreateOrLoad(const std::shared_ptr<Page>& page) {
    SavedImageStateSimple& state = Instance().currentState;
    if (IsOpenPage(*page)) {
        state.SetParentPage(page);
    } else if (SavedStateExists(*page)) {
        state = ReadState(GetSaveGamePath(*page));
        state.SetParentPage(page);
    } else {
        Game::IUserProperties& player = Game::GameFeature::UserProperties();
        player.SetTotalImagesPlayed(player.TotalImagesPlayed() + 1);
        LogFailure(GetSaveGamePath(*page), [] { URLManager::CreatePath(URLManager::SavedGamesPath()); });
        state = SavedImageStateSimple(page);
    }
}

void ImageStateManager::Update(int regionID, int materialID, Color color) {
    State().UpdateRegion(regionID, materialID, color);
}

void ImageStateManager::Save() {
    if (IsAnyStatePresent())
        Save(*State().ParentPage(), State());
}

void ImageStateManager::Save(const std::shared_ptr<Texture>& preview) {
    if (!IsAnyStatePresent())
        return;
    RegisterSaveGame(*State().ParentPage(), DateTime::Now());
    Save();
    if (preview)
        SavePreview(*preview);
}

void ImageStateManager::Save(const Page& page, const ISavedImageState& state) {
    const std::string path = GetSaveGamePath(page);
    LogFailure(path, [&] { Utility::StringExtension::WriteToFile(state.ToSaveGame(), path); });
}

void ImageStateManager::SavePreview(const Texture& preview) {
    if (!IsAnyStatePresent())
        return;
    const std::string path = GetPreviewPath(*State().ParentPage());
    LogFailure(path, [&] { URLManager::BytesToFile(EncodeJpeg(preview.Pixels(), PREVIEW_QUALITY), path); });
    ForgetPreviewTexture(path);
}

void ImageStateManager::RemovePreview() {
    if (IsAnyStatePresent())
        RemovePreview(*State().ParentPage());
}

void ImageStateManager::RemovePreview(const Page& page) {
    const std::string path = GetPreviewPath(page);
    LogFailure(path, [&] { Files::Delete(path); });
    ForgetPreviewTexture(path);
}

void ImageStateManager::Reset() {
    if (!IsAnyStatePresent())
        return;
    Instance().savedGamesDates.erase(State().ParentPage()->id);
    State().Reset();
    Save();
    RemovePreview();
    OnImageReset().Raise();
}

void ImageStateManager::Reset(const Page& page) {
    if (IsOpenPage(page))
        State().Reset();
    if (!SavedStateExists(page))
        return;

    SavedImageStateSimple stored = ReadState(GetSaveGamePath(page));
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
    return Files::Exists(GetSaveGamePath(page));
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

std::shared_ptr<Texture> ImageStateManager::LoadPagePreview(const Page& page, int goInstanceId) {
    const std::string path = GetPreviewPath(page);
    auto& previews = Instance().resourceOwners;
    const auto cached = previews.find(path);
    std::shared_ptr<Texture> texture = cached == previews.end() ? nullptr : cached->second.Resource();
    if (!texture)
        texture = ReadPreview(path);
    if (!texture)
        return nullptr;

    auto& shared = previews.try_emplace(path, texture, goInstanceId).first->second;
    shared.ReplaceResource(texture);
    shared.AddOwner(goInstanceId);
    return texture;
}

bool ImageStateManager::UnloadPagePreview(const Page& page, int goInstanceId) {
    auto& previews = Instance().resourceOwners;
    const auto cached = previews.find(GetPreviewPath(page));
    if (cached == previews.end() || !cached->second.RemoveOwner(goInstanceId))
        return false;
    if (cached->second.IsEmpty())
        previews.erase(cached);
    return true;
}

void ImageStateManager::ForgetPreviewTexture(const std::string& path) {
    auto& previews = Instance().resourceOwners;
    if (const auto cached = previews.find(path); cached != previews.end())
        cached->second.ReplaceResource(nullptr);
}

} // namespace ColoringBook::Saves
