#pragma once

#include "Platform/Runtime/Asset.h"

#include <memory>
#include <string_view>

namespace Platform {

class Archive;

/// An asset that a bundle holds as a record, under the name of its class.
///
/// The base of a family of them has `static std::shared_ptr<StoredAsset> CreateStored(std::string_view className)`,
/// which gives a blank asset of any class of the family, and null for other names. That is how a bundle that is asked
/// for a base class or an interface finds the class to read.
class StoredAsset : public Asset {
public:
    using Factory = std::shared_ptr<StoredAsset> (*)(std::string_view className);

    [[nodiscard]] virtual std::string_view StoredClass() const = 0;
    virtual void Fields(Archive& field) = 0;
    /// Throws to refuse what was read; the bundle then has no such asset.
    virtual void OnAfterDeserialize() {}
};

} // namespace Platform
