/*
 * Keeps the player's colors in a JSON file as two parallel lists, hex colors and prototype ids.
 * Ids are not written but follow from the position, so they have to run from -1 downwards without
 * a gap. Loading numbers the colors that way, saving sorts by it and removal closes the gap.
 */
#include "Coloring/Palette/UserPalette.h"

#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"

#include <algorithm>
#include <map>

namespace ColoringBook::Palette {

using Utility::Logs::DebugLog;

using namespace Platform;
using Utility::Extensions::Color32Utils;
using Utility::Serialization::JSON;

namespace {

/// Position i of both lists belongs to the color -(i + 1).
struct UserPaletteDocument {
    std::vector<std::string> colors;
    std::vector<int> materials;

    void Fields(Archive& field) {
        field("colors", colors);
        field("materials", materials);
    }
};

} // namespace

UserPalette UserPalette::CreateOrLoad() {
    UserPalette palette;
    const std::string path = URLManager::UserPalettePath();
    if (!Files::Exists(path))
        return palette;

    // Each part is read in its own guard, so a spoilt color costs only itself. If the whole file
    // cannot be parsed, the document stays empty and the loop adds nothing.
    const auto readPart = [&path](auto read) {
        try {
            read();
        } catch (const std::exception& error) {
            DebugLog::LogErrorFormat("{0} is damaged: {1}", path, error.what());
        }
    };
    UserPaletteDocument document;
    readPart([&] { document = JSON::FromFile<UserPaletteDocument>(path); });
    // The colors after a spoilt one move up. No saved picture minds, since each stores the color itself.
    for (int i = 0; i < std::ssize(document.colors); ++i) {
        readPart([&] {
            if (i >= std::ssize(document.materials))
                throw DataError("there are more colors than materials");
            // The entry is complete before the next id is taken, so a failure uses none up: if the
            // second of three colors is spoilt, the third becomes -2.
            const Entry entry{Color32Utils::FromHexString(document.colors[i]), document.materials[i]};
            palette.Colors.Add(-(int(palette.Colors.size()) + 1), entry);
        });
    }
    return palette;
}

void UserPalette::Save() const {
    UserPaletteDocument document;
    // Sorted from the highest id down, whatever order the map has, so that -1 lands at position 0
    // and -2 at position 1.
    for (const auto& [id, entry] : std::map<int, Entry, std::greater<>>(Colors.begin(), Colors.end())) {
        document.colors.push_back(Color32Utils::ToHexString(entry.color));
        document.materials.push_back(entry.material);
    }
    Guarded([&] { JSON::ToFile(URLManager::UserPalettePath(), document); });
}

void UserPalette::RemoveByKey(int id) {
    OrderedMap<int, Entry> kept;
    // Removing -2 from -1, -2 and -3 leaves -1 alone and turns -3 into -2. An id remembered
    // elsewhere may mean another color afterwards.
    for (const auto& [key, entry] : Colors)
        if (key != id)
            kept.Add(key < id ? key + 1 : key, entry);
    Colors = std::move(kept);
}

} // namespace ColoringBook::Palette
