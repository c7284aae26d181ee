#pragma once

#include <string>

namespace Platform {

/// Base of what resources and bundles hold: textures, sprites, clips, picture data. Assets are shared by shared_ptr.
class Asset {
public:
    virtual ~Asset() = default;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

} // namespace Platform
