/*
 * Builds a button for each color of a palette and keeps the marked button, the active color and
 * the active material in step through ChangeActiveColor. UpdatePalette makes the buttons at once
 * but leaves the announcement of the first color to a routine at the end of the frame. Where
 * progress is followed, MarkColorAsCompleted updates the numbered buttons and moves on from a
 * finished color.
 */
#include "ColoringScene/Palettes/PaletteBuilder.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "ColoringScene/Selectors/ColorSelectorWithNumber.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Global.h"

namespace UI::ColoringScene {

using namespace Platform;
using namespace ColoringBook::Palette;
using ::Utility::Logs::DebugLog;

namespace {

struct ActivePalette {
    Handle<PaletteBuilder> builder;
};

} // namespace

Handle<PaletteBuilder> PaletteBuilder::Active() {
    return Global<ActivePalette>().builder;
}

void PaletteBuilder::OnStart() {
    Global<ActivePalette>().builder = this;
}

void PaletteBuilder::UpdatePalette(std::shared_ptr<IImagePalette> newPalette) {
    PaletteProvider::InitMaterials(std::move(newPalette));
    colorSelectors.Clear();

    const auto& materials = PaletteProvider::Palette()->PaletteMaterials();
    // The ID itself is the predicate: any value but 0 counts as true, so this finds the first
    // entry other than 0. A palette with nothing but entry 0 is treated as empty.
    const auto first = std::ranges::find_if(materials, &IPaletteMaterial::ID);
    if (first == materials.end()) {
        ChangeActiveColor(0);
        DebugLog::LogWarning("Trying to build empty palette... Skipping");
        return;
    }

    // Set before the loop, since AddSelector compares with it to show the right button as selected
    // from the start.
    activeColor = (*first)->ID();
    for (const auto& material : materials)
        if (material->ID() != 0 || !Game::GameManager::IsGameSceneActive())
            AddSelector(*material);
    StartRoutine(AnnounceActiveColor());
}

void PaletteBuilder::AddSelector(const IPaletteMaterial& material) {
    const int id = material.ID();
    auto& selector = colorSelectors.Create(TemplateColor, *PaletteContainer, id);
    selector.SetColor(material.Color());
    selector.SetSelected(id == activeColor);
    selector.SetMaterial(material.PreviewMaterial());
    selector.OnClick().Add(this, [this, id] {
        ChangeActiveColor(id);
        Audio::SFXManager::Instance()->OnColorSelected();
    });
    // The template decides the kind of button; one without a number is simply left without.
    if (auto* numbered = dynamic_cast<ColorSelectorWithNumber*>(&selector))
        numbered->SetNumber(id);
}

Routine PaletteBuilder::AnnounceActiveColor() {
    co_await EndOfFrame(); // By then the picture has its saved state, and knows what is left to highlight.
    // ColorSelected then carries the same id as old and new, because activeColor is already set.
    // If a tap has changed it in the meantime, the tapped color is the one announced.
    ChangeActiveColor(activeColor);
}

void PaletteBuilder::ChangeActiveColor(int key) {
    colorSelectors.Select(key);
    // Raised before activeColor changes, so that it carries the old id and the new one. A listener
    // that asks GetActiveColor still gets the old one.
    ColorSelected.Raise(activeColor, key);
    activeColor = key;
    MaterialManager::SetActive(key);
    if (const auto* selector = colorSelectors.Find(key))
        selector->ScrollIntoView();
}

void PaletteBuilder::MarkColorAsCompleted(int color, bool animated, float progress) {
    if (!FollowsProgress)
        return;

    // Null for a color without a button as well as for a button without a number, as a
    // dynamic_cast of null gives null.
    auto* selector = dynamic_cast<ColorSelectorWithNumber*>(colorSelectors.Find(color));
    if (progress < 1) {
        if (selector)
            selector->SetProgress(progress);
        return;
    }
    // The button is marked before MoveOnFrom looks for unfinished ones, or the finished color
    // would be the nearest to itself.
    if (selector)
        selector->SetCompleted(true, animated);
    MoveOnFrom(color);
}

void PaletteBuilder::MoveOnFrom(int completedColor) {
    // Collected in the order of the buttons. With 2, 4 and 7 left after color 5, the distances are
    // 3, 1 and 2, so 4 is next.
    std::vector<int> unfinished;
    for (const auto& selector : colorSelectors.All())
        if (auto* numbered = dynamic_cast<ColorSelectorWithNumber*>(selector.Get()); numbered && !numbered->Completed())
            unfinished.push_back(numbered->ID());
    // With nothing left to color, the active color stays as it is.
    if (unfinished.empty()) {
        DebugLog::LogWarning("Next selector not found!");
        return;
    }

    // Of two that are equally near, the earlier one.
    const int next = std::ranges::min(unfinished, {}, [&](int id) { return std::abs(id - completedColor); });
    DebugLog::LogFormat("Completed color #{0}, next color: #{1}", completedColor, next);
    ChangeActiveColor(next);
}

} // namespace UI::ColoringScene
