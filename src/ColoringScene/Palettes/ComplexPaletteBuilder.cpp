/*
 * Builds a row of group buttons and the color buttons of the active group from the palette that
 * PaletteProvider holds. Taps, the eyedropper and changes to the own colors come together in
 * GroupSelected, which rebuilds the color buttons, and OnColorSelected, which marks a button and
 * sets the active material. A group has to be selected before a color in it, since the color's
 * button does not exist earlier.
 */
#include "ColoringScene/Palettes/ComplexPaletteBuilder.h"

#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteManagerCustomizable.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"
#include "ColoringScene/Palettes/AutoGridSize.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Platform/Runtime/Random.h"

#include <stdexcept>

namespace UI::ColoringScene {

using namespace Platform;
using namespace ColoringBook::Palette;
using ColoringBook::ColoringToolManager;
using Game::GameManager;

namespace {

constexpr int OWN_GROUP = PaletteManagerCustomizable::CUSTOM_GROUP_ID;

/// The manager's groups, which include the own colors. A change to those replaces their group.
const IImagePalette::GroupMap& GroupsInUse() {
    // Looked up at each use and not kept, so that callers see the own colors as they are now.
    return *PaletteProvider::Palette()->Groups();
}

int RandomStartGroup() {
    // The number drawn is only a candidate: ids may have gaps, and one that is no group's id falls
    // back to the first key.
    const int drawn = Random::Range(1, int(GroupsInUse().size()));
    return GroupsInUse().Contains(drawn) ? drawn : GroupsInUse().Keys().front();
}

/// A region that was painted with an own color knows only that color and its prototype. Null if nothing matches.
std::shared_ptr<IPaletteMaterial> TryToFindMaterialInPallet(int materialID, Color color) {
    using ::Utility::Extensions::Color32Utils;

    // An entry of the palette matches by id alone and is tried first. An own color has to match by
    // its prototype's id and by its color, since own colors can share a prototype.
    for (const auto& material : PaletteProvider::Palette()->PaletteMaterials())
        if (material->ID() == materialID)
            return material;
    for (const auto& [id, own] : GroupsInUse().At(OWN_GROUP).Materials())
        if (PaletteProvider::GetCustomMaterialPrototype(id)->ID() == materialID &&
            Color32Utils::ToHexString(own->Color()) == Color32Utils::ToHexString(color))
            return own;
    return nullptr;
}

void ShowMaterial(AbstractUIColoringToolSelector& selector, const IPaletteMaterial& material) {
    selector.SetColor(material.Color());
    selector.SetMaterial(material.PreviewMaterial());
}

} // namespace

void ComplexPaletteBuilder::OnCreate() {
    // The canvas group is switched by this event, so an animated Hide keeps the palette on show
    // until the collapse has ended.
    Owner().Require<AnimatedLayoutElement>().VisibilityAnimationCompleted.Add(
        this, &ComplexPaletteBuilder::ToggleCanvasVisibility);
}

void ComplexPaletteBuilder::OnStart() {
    ColoringToolManager::ColorPicker().PickedColor.Add(this, &ComplexPaletteBuilder::ColorSelectedByColorPicker);
    GameManager::Events().ColorCustomisationDone.Add(this, &ComplexPaletteBuilder::OnColorCustomised);
    GameManager::Events().CustomColorRemoved.Add(this, &ComplexPaletteBuilder::OnCustomColorRemoved);
}

void ComplexPaletteBuilder::ColorCustomisationRequested(int id) {
    // Toggle takes no id, so the id is sent ahead through GameManager.
    GameManager::OnColorCustomisationRequested(id);
    ColorCustomisationController::ActiveController()->Toggle();
}

AbstractUIColoringToolSelector* ComplexPaletteBuilder::SelectorLeadingTo(int color) const {
    for (const auto& group : groupSelectors.All())
        if (GroupsInUse().At(group->ID()).Materials().Contains(color))
            return group->ID() == activeGroup ? colorSelectors.Find(color) : group.Get();
    return nullptr;
}

void ComplexPaletteBuilder::UpdatePalette(std::shared_ptr<IImagePalette> newPalette) {
    // The provider takes over the palette first, because all that follows reads the groups from
    // there; newPalette has been moved from.
    PaletteProvider::InitMaterials(std::move(newPalette));
    if (!PaletteProvider::Palette()->Groups())
        throw std::invalid_argument("The grouped palette was given a palette without groups");

    // Both build steps read activeGroup, so it is drawn before them. The default color comes last,
    // when its button exists.
    activeGroup = RandomStartGroup();
    BuildGroupSelectors();
    BuildColorSelectors();
    SelectDefaultColor();
}

void ComplexPaletteBuilder::BuildGroupSelectors() {
    groupSelectors.Clear();
    for (const auto& [id, group] : GroupsInUse()) {
        // Negative ids get no button here. The own group's button comes after the loop, from a
        // template of its own.
        if (id < 0)
            continue;
        ColorSelector& selector = groupSelectors.Create(GroupSelectorTemplate, *GroupSelectorsContainer, id);
        ShowMaterial(selector, *group.DefaultMaterial());
        selector.OnClick().Add(this, [this, key = id] {
            Audio::SFXManager::Instance()->SpeakColor(key);
            GroupSelected(key);
            // GroupSelected picks a default color only in the group that is left, so the new
            // group's default is picked here.
            SelectDefaultColor();
        });
    }

    ColorSelector& own = groupSelectors.Create(CustomGroupSelectorTemplate, *GroupSelectorsContainer, OWN_GROUP);
    own.SetColor(Color::White());
    own.OnClick().Add(this, [this] {
        GroupSelected(OWN_GROUP);
        SelectDefaultColor();
    });

    groupSelectors.Select(activeGroup);
    // Has to wait until all the buttons exist, as the spacing depends on their number.
    GroupSelectorsContainer->Require<AutoGridSize>().Resize();
}

void ComplexPaletteBuilder::BuildColorSelectors() {
    colorSelectors.Clear();
    int lastID = 0;
    for (const auto& [id, material] : GroupsInUse().At(activeGroup).Materials()) {
        auto& selector = colorSelectors.Create(ColorSelectorTemplate, *ColorSelectorContainer, id);
        ShowMaterial(selector, *material);
        selector.OnClick().Add(this, [this, key = id] { OnColorTapped(key); });
        lastID = id;
    }

    if (activeGroup == OWN_GROUP) {
        // The add button is filed under the id that the new color is to have: -1 in an empty
        // group, -4 after a last color of -3.
        const int newID = lastID - 1;
        colorSelectors.Create(CustomColorSelectorTemplate, *ColorSelectorContainer, newID).OnClick().Add(this, [newID] {
            ColorCustomisationRequested(newID);
            Audio::SFXManager::Instance()->OnColorSelected();
        });
    }
}

void ComplexPaletteBuilder::OnColorTapped(int id) {
    // A second tap on the active own color opens it for editing; in the other groups it just
    // selects the color again.
    if (id == activeColor && activeGroup == OWN_GROUP)
        ColorCustomisationRequested(id);
    else
        OnColorSelected(id);
    Audio::SFXManager::Instance()->OnColorSelected();
}

void ComplexPaletteBuilder::GroupSelected(int key) {
    SelectDefaultColor(); // The button of the group that is left goes back to that color.
    // Has to change between these steps: the default color above belongs to the old group, the
    // buttons below to the new one. Until the caller selects a color, activeColor is still one of
    // the old group.
    activeGroup = key;
    groupSelectors.Select(key);
    BuildColorSelectors();
}

void ComplexPaletteBuilder::SelectDefaultColor() {
    if (const auto material = GroupsInUse().At(activeGroup).DefaultMaterial())
        OnColorSelected(material->ID());
}

void ComplexPaletteBuilder::OnColorSelected(int key) {
    activeColor = key;
    colorSelectors.Select(key);
    // A key without a button still becomes the active material; just the scrolling and the group's
    // tint are left out.
    if (const auto* selector = colorSelectors.Find(key)) {
        selector->ScrollIntoView();
        // A group's button shows the color last chosen in it. The own group's button keeps its
        // white.
        if (activeGroup != OWN_GROUP)
            groupSelectors.Find(activeGroup)->SetColor(selector->Color());
    }
    MaterialManager::SetActive(key);
    // This runs for default colors too, so changing the group also switches the color picker off.
    ColoringToolManager::ColorPicker().SetToolStatus(false);
}

void ComplexPaletteBuilder::OnColorCustomised(int id) {
    // Nothing to refresh while another group is shown: the own colors' buttons are built anew when
    // their group is selected.
    if (activeGroup != OWN_GROUP)
        return;
    // The group is already active; this is called for the rebuild, which gives the changed color
    // its button.
    GroupSelected(OWN_GROUP);
    OnColorSelected(id);
}

void ComplexPaletteBuilder::OnCustomColorRemoved(int id) {
    if (activeGroup != OWN_GROUP)
        return;
    if (const int left = int(GroupsInUse().At(OWN_GROUP).Materials().size()); left > 0) {
        GroupSelected(OWN_GROUP);
        // Expects the remaining ids to run from -1 down to -left. With 3 left, removing -4 selects
        // -3, while removing -1 gives 0, which is clamped to -1.
        OnColorSelected(Clamp(id + 1, -left, -1));
    } else {
        // With no own color left to select, the first group in the row takes over.
        GroupSelected(groupSelectors.All().front()->ID());
        SelectDefaultColor();
    }
}

void ComplexPaletteBuilder::ColorSelectedByColorPicker() {
    constexpr int FIRST_OWN_COLOR = -1;

    const auto& eyedropper = ColoringToolManager::ColorPicker();
    auto material = TryToFindMaterialInPallet(eyedropper.ActiveMaterialID, eyedropper.Color);
    if (!material) {
        // A color that matches nothing becomes an own color. It is then read back from the group,
        // under the id it was added with, to learn its group and id below.
        PaletteProvider::AddCustomColor(eyedropper.Color, eyedropper.ActiveMaterialID, FIRST_OWN_COLOR);
        material = GroupsInUse().At(OWN_GROUP).Materials().At(FIRST_OWN_COLOR);
    }
    GroupSelected(material->GroupID());
    OnColorSelected(material->ID());
}

} // namespace UI::ColoringScene
