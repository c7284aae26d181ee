#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/OrderedMap.h"

namespace ColoringBook::Palette {

/// The player's own colors, and their file. Their ids are -1, -2 and so on; the file stores only their order.
class UserPalette {
public:
    struct Entry {
        Platform::Color color;
        int material = 0; ///< The id of the prototype that it is drawn with.
    };

    /// Empty if there is no file. Of a damaged one it logs the fault and keeps what can be read.
    static UserPalette CreateOrLoad();
    /// A failure is logged.
    void Save() const;

    /// The ids below it move up by one, so that no gap is left.
    void RemoveByKey(int id);

    Platform::OrderedMap<int, Entry> Colors;
};

} // namespace ColoringBook::Palette
