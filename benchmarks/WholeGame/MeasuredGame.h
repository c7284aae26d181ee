#pragma once

#include "LargePictures.h"
#include "Support/App/TestGame.h"

namespace UI::ColoringScene {
class ColoringView;
}

namespace Velmora::ScreenControl {
class ControllableCamera;
}

namespace Benchmarks {

/// The whole game as it ships, drawing every changed frame, in the gallery of a player who has accepted the terms.
/// Pages can be added to its built-in ones.
class MeasuredGame : public Testing::TestGame {
public:
    MeasuredGame();

    /// Returns the id of the new page.
    int AddPage(const LargePicture& picture);
    /// Fills the book "All" up with pages whose previews, each in a bundle of its own, have never been loaded.
    /// Restarts.
    void GrowLibraryTo(int pageCount);

    /// Returns when all has come to rest, with the first color chosen.
    void StartColoring(int page);
    /// Back to the gallery.
    void Leave();
    /// Zooms in on the middle of the picture, until so many of its columns fill the width.
    void ShowColumns(const LargePicture& picture, int columns);

    static UI::ColoringScene::ColoringView& View();
    static Velmora::ScreenControl::ControllableCamera& Camera();

private:
    [[nodiscard]] std::filesystem::path BundleFile(const std::string& name) const;

    std::uint32_t nextPageId = 10'000;
};

} // namespace Benchmarks
