#pragma once

namespace UI::ColoringScene::LevelEvents {

// What analytics hear of a visit to the open picture. A completed page has neither a start nor an end.

void ReportStart();
void ReportEnd(int seconds);
void ReportComplete();

} // namespace UI::ColoringScene::LevelEvents
