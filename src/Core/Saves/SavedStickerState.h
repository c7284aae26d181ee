#pragma once

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Saves {

/// Where a sticker lies on a picture. Placing stickers is switched off, so no save holds one.
struct SavedStickerState {
    void Fields(Platform::Archive& field) {
        field("p", Position);
        field("r", Rotation);
        field("s", Scale);
        field("i", ID);
    }

    Platform::Vec3 Position;
    Platform::Vec3 Rotation;
    Platform::Vec3 Scale;
    int ID = 0;
};

} // namespace ColoringBook::Saves
