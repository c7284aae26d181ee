#pragma once

#include "Core/Saves/SavedImageStateSimple.h"
#include "Foundation/Utility/AbstractSingleton.h"
#include "Foundation/Utility/ResourceOwner.h"
#include "Platform/Runtime/CoalescedWrite.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Event.h"
#include "Platform/Storage/Bytes.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Platform {
class GpuTexture;
}

namespace ColoringBook::Saves {

/// Owns the state of the open picture, and the two files that every opened page has: its state and its preview. They
/// are named after the page's alias. A file that cannot be read is logged, and the game goes on. One that cannot be
/// written is kept in memory and written again at each checkpoint and soon after each coloring, until it succeeds; the
/// player is told once why the picture cannot be saved.
class ImageStateManager : public Utility::AbstractSingleton<ImageStateManager>, public Platform::Tracked {
public:
    ImageStateManager();

    static constexpr int PREVIEW_QUALITY = 90;
    static constexpr int PREVIEW_SIZE = 1024;
    static constexpr std::string_view SAVEGAME_FILE_EXTENSION = ".cbsave";
    static constexpr std::string_view SAVEGAME_PREVIEW_EXTENSION = ".jpg";
    /// Far beyond a state of 40,000 regions, or a preview of quality 90; a larger file is taken as damaged.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t(32) << 20;

    /// Of the picture that was opened last, even after its scene has gone.
    static ISavedImageState& State() { return Instance().currentState; }
    static bool IsAnyStatePresent() { return State().ParentPage() != nullptr; }

    /// Makes it the open page. Its picture data should have been loaded, which says how many regions there are. A state
    /// that is still waiting to be written is taken before its file.
    static void CreateOrLoad(const std::shared_ptr<Content::Page>& page);
    static void Update(int regionID, int materialID, Platform::Color color);

    // These concern the open page, and do nothing if there is none.
    static void Save();
    /// Dates the save, and writes the state and then the preview, which may be null if its capture failed.
    static void Save(const std::shared_ptr<Platform::GpuTexture>& preview);
    static void SavePreview(const Platform::GpuTexture& preview);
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
    /// Also while it waits to be written.
    static bool SavedStateExists(const Content::Page& page);
    static bool HasPreview(const Content::Page& page);

    // When each page was last saved; the gallery sorts by it. The content update fills this from the files.
    static void RegisterSaveGame(const Content::Page& page, Platform::DateTime date);
    static bool HasSaveGame(const Content::Page& page);
    /// The smallest date if there is none.
    static Platform::DateTime GetSaveGameDate(const Content::Page& page);

    /// One texture for all owners, kept until the last has unloaded it. Null, with no hold taken, if it is unreadable.
    static std::shared_ptr<Platform::GpuTexture> LoadPagePreview(const Content::Page& page, int goInstanceId);
    /// Returns whether the owner had a hold on it.
    static bool UnloadPagePreview(const Content::Page& page, int goInstanceId);

    /// Whether some file is waiting to be written again.
    static bool HasUnsavedFiles() { return !Instance().unsaved.empty(); }

private:
    /// Its owners keep their holds, but the next load reads the file again.
    static void ForgetPreviewTexture(const std::string& path);
    static void Write(const std::string& path, Platform::Bytes content);
    void WriteUnsaved();

    /// By path: what could not be written yet.
    std::map<std::string, Platform::Bytes> unsaved;
    bool failureTold = false;
    Platform::CoalescedWrite retry{{this, &ImageStateManager::WriteUnsaved}};

    SavedImageStateSimple currentState;
    std::unordered_map<std::uint32_t, Platform::DateTime> savedGamesDates;
    std::unordered_map<std::string, Utility::ResourceOwner<Platform::GpuTexture>> resourceOwners; ///< By preview path.
    Platform::Event<> imageReset;
};

} // namespace ColoringBook::Saves
