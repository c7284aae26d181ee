#pragma once

#include "Platform/Runtime/Global.h"

namespace Utility {

/// Base of objects that are numbered from 0 in the order in which they are made.
class AbstractUniqueObject {
public:
    AbstractUniqueObject(const AbstractUniqueObject&) = delete;
    AbstractUniqueObject& operator=(const AbstractUniqueObject&) = delete;

    [[nodiscard]] int GetHashCode() const { return uniqueID; }

protected:
    AbstractUniqueObject() = default;
    ~AbstractUniqueObject() = default;

private:
    struct Counter {
        int lastUsedUniqueID = 0;
    };

    int uniqueID = Platform::Global<Counter>().lastUsedUniqueID++;
};

} // namespace Utility
