/*
 * Keeps the chosen id in one shared ChosenMaterial and asks PaletteProvider for everything that
 * depends on the palette.
 */
#include "Coloring/Palette/MaterialManager.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Platform/Runtime/Global.h"

#include <algorithm>

using ColoringBook::Palette::PaletteProvider;

namespace {

struct ChosenMaterial {
    int id = 0;
};

} // namespace

int MaterialManager::Active() {
    return Platform::Global<ChosenMaterial>().id;
}

void MaterialManager::SetActive(int id) {
    // With 12 entries, 15 becomes 11, while 0 and -2 pass unchanged. The size is cast to int so
    // that negative ids compare as signed numbers.
    Platform::Global<ChosenMaterial>().id =
        std::min(id, int(PaletteProvider::Palette()->PaletteMaterials().size()) - 1);
}

Platform::Color MaterialManager::ActiveColor() {
    return PaletteProvider::GetColor(Active());
}

void MaterialManager::GoToNextMaterial() {
    Platform::Global<ChosenMaterial>().id = PaletteProvider::GoToNextMaterial(Active());
}
