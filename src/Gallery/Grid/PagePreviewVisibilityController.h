#pragma once

#include "Gallery/Tiles/AbstractUIGridItem.h"
#include "Platform/Toolkit/Controls/ScrollView.h"

#include <set>
#include <vector>

namespace UI::MainMenu::GridBuilder {

/// Shows the tiles whose rows are near the scroll position, for a builder that does not recycle them. The menu has
/// none.
class PagePreviewVisibilityController : public Platform::Component {
public:
    using Subject = IGridContentVisibilitySubject;

    void Add(Subject& tile, int pageNumber) { subjects.push_back({pageNumber, tile}); }
    void Remove(Subject& tile);

    /// Gives the page's tiles their windows, and puts the view at the top or back where the player left it.
    void InitPage(Platform::ScrollView& view, bool shouldScrollDown, int pageNumber, bool updateVisibility);
    void UpdateVisibility(int pageNumber, float position);
    /// Whether the active page shows that content, so that no other tile may release it.
    [[nodiscard]] bool VisibilityLocked(const std::string& contentCode) const {
        return visibilityLock.contains(contentCode);
    }

private:
    struct VisibilityEntry {
        int PageNumber;
        Platform::Handle<IGridContentVisibilitySubject> Subject;
    };

    static Platform::Routine ScrollDelayed(float pos, Platform::Handle<Platform::ScrollView> view);

    std::vector<VisibilityEntry> subjects;
    std::set<std::string> visibilityLock;
    int activePage = 0;
};

} // namespace UI::MainMenu::GridBuilder
