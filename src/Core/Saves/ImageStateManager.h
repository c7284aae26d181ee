#pragma once

#include "Core/Saves/SavedImageStateSimple.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Foundation/Utility/ResourceOwner.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Event.h"

#include <string>
#include <unordered_map>

namespace Platform {
class Texture;
}

namespace ColoringBook::Saves {

/// Owns the state of the open picture, and the two files that every opened page has: its state and its preview. They
/// are named after the page's alias. A file that cannot be read or written is logged, and the game goes on.
class ImageStateManager : public Utility::AbstractSingleton<ImageStateManager> {
public:
    static constexpr int PREVIEW_QUALITY = 90;
    static constexpr int PREVIEW_SIZE = 1024;
    static constexpr std::string_view SAVEGAME_FILE_EXTENSION = ".cbsave";
    static constexpr std::string_view SAVEGAME_PREVIEW_EXTENSION = ".jpg";

    /// Of the picture that was opened last, even after its scene has gone.
    static ISavedImageState& State() { return Instance().currentState; }
    static bool IsAnyStatePresent() { return State().ParentPage() != nullptr; }

    /// Makes it the open page. Its picture data should have been loaded, which says how many regions there are.
    static void CreateOrLoad(const std::shared_ptr<Content::Page>& page);
    static void Update(int regionID, int materialID, Platform::Color color);

    // These concern the open page, and do nothing if there is none.
    static void Save();
    /// Dates the save, and writes the state and then the preview, which may be null if its capture failed.
    static void Save(const std::shared_ptr<Platform::Texture>& preview);
    static void SavePreview(const Platform::Texture& preview);
    static void RemovePreview();
    /// Starts the picture over, and raises OnImageReset().
    static void Reset();
    static Platform::Event<>& OnImageReset() { return Instance().imageReset; }

    static void Save(const Content::Page& page, const ISavedImageState& state);
    static void RemovePreview(const Content::Page& page);
    /// Wipes the work on any page, in its files and in memory, and tells nobody.
    static void Reset(const Content::Page& page);

    static std::string GetSaveGamePath(const Content::Page& page);
    static std::string GetPreviewPath(const Content::Page& page);
    static bool SavedStateExists(const Content::Page& page);
    static bool HasPreview(const Content::Page& page);

    // When each page was last saved; the gallery sorts by it. The content update fills this from the files.
    static void RegisterSaveGame(const Content::Page& page, Platform::DateTime date);
    static bool HasSaveGame(const Content::Page& page);
    /// The smallest date if there is none.
    static Platform::DateTime GetSaveGameDate(const Content::Page& page);

    /// One texture for all owners, kept until the last has unloaded it. Null, with no hold taken, if it is unreadable.
    static std::shared_ptr<Platform::Texture> LoadPagePreview(const Content::Page& page, int goInstanceId);
    /// Returns whether the owner had a hold on it.
    static bool UnloadPagePreview(const Content::Page& page, int goInstanceId);

private:
    /// Its owners keep their holds, but the next load reads the file again.
    static void ForgetPreviewTexture(const std::string& path);

    SavedImageStateSimple currentState;
    std::unordered_map<std::uint32_t, Platform::DateTime> savedGamesDates;
    std::unordered_map<std::string, Utility::ResourceOwner<Platform::Texture>> resourceOwners; ///< By preview path.
    Platform::Event<> imageReset;
};

} // namespace ColoringBook::Saves
