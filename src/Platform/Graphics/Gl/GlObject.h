#pragma once

#include <utility>

namespace Platform {

/// Owns one object of the current GL context.
class GlObject {
public:
    using Release = void (*)(int count, const unsigned* names);

    GlObject() = default;
    GlObject(unsigned name, Release release) : name(name), release(release) {}
    /// Takes a pair such as glGenBuffers and glDeleteBuffers.
    GlObject(void (*generate)(int count, unsigned* names), Release release) : release(release) { generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)), release(other.release) {}

    GlObject& operator=(GlObject other) noexcept {
        std::swap(name, other.name);
        std::swap(release, other.release);
        return *this;
    }

    ~GlObject() {
        if (name != 0)
            release(1, &name);
    }

    operator unsigned() const { return name; }

private:
    unsigned name = 0;
    Release release = nullptr;
};

} // namespace Platform
