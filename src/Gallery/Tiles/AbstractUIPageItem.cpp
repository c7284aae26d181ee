/*
 * Binds a gallery tile to a page and keeps the page's preview loaded only while the tile is shown.
 * Show() goes through Init(), which releases the old page before it takes the new one, and then
 * through OnVisibilityChanged(), which starts the load that ends in UpdatePreviewImage(). An
 * accepted tap is reported, then passes through the selection hooks to StartGame().
 */
#include "Gallery/Tiles/AbstractUIPageItem.h"

#include "Analytics/EventReporter.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"

namespace UI::MainMenu::GridBuilder {

using namespace Platform;
using Game::GameManager;
using Utility::Logs::DebugLog;

void AbstractUIPageItem::Show(const std::shared_ptr<Content::Page>& page) {
    if (IsVisible && ID() == page->id)
        return;
    Init(page);
    OnVisibilityChanged(true);
}

void AbstractUIPageItem::Init(std::shared_ptr<Content::Page> page) {
    // Must run before Page is replaced, since hiding the tile unloads the preview of the page that
    // Page still names.
    OnBeforeInit();
    if (!page)
        return;
    Page = std::move(page);
    Owner().SetName(Format("Page_{0}", Page->id));
    UpdateState();
}

void AbstractUIPageItem::SetButtonActive(bool active) {
    Button->SetEnabled(active);
    PageCover->SetEnabled(active && PageCover->GetSprite());
}

void AbstractUIPageItem::OnVisibilityChanged(bool visible) {
    // Without a page the test stops before the exchange, so IsVisible stays as it is. Repeating
    // the same value does nothing, so no load is started twice.
    if (!Page || std::exchange(IsVisible, visible) == visible)
        return;
    // A preview that is still on its way must not land on whatever the tile shows next.
    std::exchange(cancellationTokenSource, {}).Cancel();
    if (visible) {
        Page->LoadPreviewAsync(InstanceId(), cancellationTokenSource.Token(),
                               {this, &AbstractUIPageItem::UpdatePreviewImage});
    } else {
        Page->UnloadPreview(InstanceId());
        ShowCover(nullptr);
    }
}

void AbstractUIPageItem::UpdatePreviewImage(const std::shared_ptr<GpuTexture>& texture) {
    if (!texture)
        return DebugLog::LogWarning("AbstractUIPageItem.UpdatePreviewImage: supplied texture is null!");
    if (const auto preview = Page->PreviewResource())
        texture->SetName("UIPage = '" + preview->ResourcePath() + "'");
    ShowCover(std::make_shared<Sprite>(texture));
    OnPreviewTextureLoad();
}

void AbstractUIPageItem::ShowCover(std::shared_ptr<Sprite> sprite) {
    LoadingSprite->SetActive(!sprite);
    PageCover->SetEnabled(sprite != nullptr);
    // Comes last because the move empties the pointer that the two lines above test.
    PageCover->SetSprite(std::move(sprite));
}

void AbstractUIPageItem::OnItemClick() {
    using namespace Game::Analytics;
    if (!Page)
        return;
    if (!GameManager::CanSwitchScene())
        return DebugLog::Log("AbstractUIPageItem.OnItemClick: Rejected due to scene switch in progress");
    // The reported number is one higher than the id: page 0 is sent as 1.
    EventReporter::ReportEvent(EventReporterEvents::PICTURE_SELECT_EVENT, int(Page->id + 1));
    BeforePageSelected();
    OnPageSelected();
    StartGame();
}

void AbstractUIPageItem::StartGame() {
    GameManager::GoToGameScene();
}

} // namespace UI::MainMenu::GridBuilder
