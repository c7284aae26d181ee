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
    /// With the built-in settings unless others are named.
    explicit MeasuredGame(const std::filesystem::path& settings = {});

    /// Returns the id of the new page.
    int AddPage(const LargePicture& picture);
    /// Fills the book "All" up with pages whose previews have never been loaded. Each preview is a bundle of its own, a
    /// file in `serverFolder` that the content server is to give out. Restarts.
    void GrowLibraryTo(int pageCount, const std::filesystem::path& serverFolder);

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
