#pragma once

namespace Utility {

/// A component that is used again instead of being destroyed.
class ISimpleObjectPoolItem {
public:
    virtual ~ISimpleObjectPoolItem() = default;

    /// Called as it goes back to its pool, while its node is still active.
    virtual void Release() = 0;
};

} // namespace Utility
