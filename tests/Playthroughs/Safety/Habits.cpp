#include "Playthroughs/Safety/Habits.h"

#include "Core/Game/GameManager.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/Interface.h"

#include <fstream>

namespace Testing {

using namespace Platform;

int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseNumber<int>(text).value() : fallback;
}

void ReachGallery(TestGame& game) {
    game.WaitForMenu();
    for (bool asked = true; std::exchange(asked, false);) {
        game.StepSeconds(1);
        for (const char* answer : {"Accept", "AgeYes", "Consent"}) {
            if (const auto button = FindItem(answer); button && button->clickable) {
                game.Press(answer);
                asked = true;
            }
        }
    }
}

void OpenPicture(TestGame& game, int page) {
    Game::GameManager::Instance().SelectedPageId = page;
    Game::GameManager::GoToGameScene();
    game.Step();
    game.WaitForPicture();
}

void ColorOneRegion(TestGame& game) {
    const Playtest::PictureReport picture = game.Picture();
    const auto region = int(std::ranges::find(picture.materials, 0) - picture.materials.begin());
    game.ChooseColor(std::max(picture.targets.at(region), 1));
    game.Paint(region);
    if (game.Picture().materials == picture.materials)
        throw std::runtime_error("The region took no color");
}

FolderContent ReadFolder(const std::filesystem::path& folder) {
    FolderContent content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            content[entry.path().lexically_relative(folder)] = AsText(Files::ReadBytes(entry));
    return content;
}

void ReplaceFolder(const std::filesystem::path& folder, const FolderContent& content) {
    std::filesystem::remove_all(folder);
    Files::CreateFolder(folder);
    for (const auto& [name, bytes] : content) {
        Files::CreateFolderFor(folder / name);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

std::vector<std::string> Differences(const FolderContent& a, const FolderContent& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes)
            names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name))
            names.push_back(name);
    return names;
}

} // namespace Testing
