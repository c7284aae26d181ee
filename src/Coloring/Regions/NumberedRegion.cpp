/*
 * Adds to a region its number label and the one color it accepts. SetData() has to come first,
 * since it creates the label that the other methods use without a check.
 */
#include "Coloring/Regions/NumberedRegion.h"

#include "Coloring/Regions/RegionLabel.h"
#include "Core/Game/GameManager.h"
#include "Pictures/Serialization/IRegionAsset.h"
#include "Platform/Scene/Node.h"

#include <fmt/format.h>

namespace ColoringBook {

RegionLabel& NumberedRegion::Label() const {
    return *label;
}

Platform::Node& NumberedRegion::LabelTransform() const {
    return label->Owner();
}

float NumberedRegion::LabelScale() const {
    return label->Scale();
}

void NumberedRegion::SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) {
    // Goes first because the label's name below uses the id that this sets.
    RegionBase::SetData(record, pathSet);
    const auto& numbered = dynamic_cast<const Serialization::IRegionAssetWithNumber&>(record);
    // Made once, so a later record reuses the same label.
    if (!label)
        label = Owner().AddChild(fmt::format("INNER_MESH_{0}_LABEL", ID())).Add<RegionLabel>();
    label->Init(numbered);
    targetMaterial = numbered.PredefinedMaterialID();
}

void NumberedRegion::SetMaterial(int materialID) {
    const bool inGame = Game::GameManager::IsGameSceneActive();
    // With target 4 on an uncolored region, 4 is applied and 7 is ignored. Once it holds 4, an
    // erasing 0 is ignored too.
    if (inGame && materialID != targetMaterial && materialID != Material())
        return;
    RegionBase::SetMaterial(materialID);
    // Has to follow the base call, so that Finished() judges the new material. Outside the game
    // the label stays visible and shows the id just set.
    label->Owner().SetActive(!inGame || !Finished());
    if (!inGame)
        label->SetLabelText(materialID);
}

} // namespace ColoringBook
