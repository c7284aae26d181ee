#include "App/Seams.h"

#include "Core/Game/GameManager.h"

namespace App {

void ConnectSeams() {
    Game::GameManager::Connect(std::make_unique<Game::ScreensSeam>());

    Game::GameManager::Connect(std::make_unique<Game::AdsSeam>());
}

} // namespace App
