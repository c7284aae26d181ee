#pragma once

#include <cstdint>

namespace Platform {

/// Tells whether one particular object still exists. It is a slot and a generation, so it is trivially copied, and a
/// stale one resolves to nothing however often the slot is reused.
class Lifetime {
public:
    [[nodiscard]] bool Alive() const { return generation != 0 && generations[slot] == generation; }

    /// Distinguishes the object from every other, living or dead; 0 for no object.
    [[nodiscard]] std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End() const;

    static inline std::uint32_t* generations = nullptr;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of whatever a Handle may name or a Callback may have as its receiver. A copy is a different object.
class Tracked {
public:
    Tracked() : life(Lifetime::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life.End(); }

    [[nodiscard]] Lifetime Life() const { return life; }

protected:
    /// Empties every handle and ends every callback now, ahead of the destructor.
    void EndLife() { life.End(); }

private:
    Lifetime life;
};

/// The lifetime of an object that may be known only by an interface. Throws std::bad_cast if it is not Tracked.
template <class T>
Lifetime LifeOf(const T& object) {
    return dynamic_cast<const Tracked&>(object).Life();
}

/// A number for a node, a component or another owner of resources that is never 0 and never reused.
int NextInstanceId();

} // namespace Platform
