#include "Platform/Runtime/Lifetime.h"

#include <memory>
#include <vector>

namespace Platform {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

// Never torn down: a handle from an earlier run of the engine must still read as empty.
SlotTable& Slots() {
    static SlotTable* const table = std::make_unique<SlotTable>().release();
    return *table;
}

} // namespace

Lifetime Lifetime::Begin() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) {
        table.vacant.push_back(std::uint32_t(table.generations.size()));
        // Doubling would leave up to as much unused, and a large picture has hundreds of thousands of objects.
        if (const std::size_t size = table.generations.size(); size == table.generations.capacity())
            table.generations.reserve(size + size / 8 + 1024);
        table.generations.push_back(1);
        generations = table.generations.data();
    }
    Lifetime life;
    life.slot = table.vacant.back();
    life.generation = generations[life.slot];
    table.vacant.pop_back();
    return life;
}

void Lifetime::End() const {
    // A slot that has used up its generations is retired.
    if (Alive() && ++generations[slot] != 0)
        Slots().vacant.push_back(slot);
}

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

} // namespace Platform
