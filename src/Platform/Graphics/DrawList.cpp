/*
 * Tracks renderers in numbered slots and defers reading their bounds, layer and shader until
 * someone asks for current entries. Adding, removing and marking stale only queue the slot;
 * TakeChanges() refreshes the queued entries and empties the queue, while Snapshot() refreshes a
 * copy and leaves the queue alone.
 */
#include "Platform/Graphics/DrawList.h"

#include "Platform/Graphics/Renderer.h"
#include "Platform/Scene/Node.h"

#include <utility>

namespace Platform {

int DrawList::Add(Renderer& renderer) {
    int slot = int(entries.size());
    if (freeSlots.empty()) {
        // A picture has two entries for each cell, and doubling would leave up to as many unused.
        if (entries.size() == entries.capacity())
            entries.reserve(entries.size() + entries.size() / 8 + 64);
        // Growth is by an eighth plus 64: a full list of 800 entries reserves 964.
        entries.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    entries[slot].renderer = &renderer;
    MarkStale(slot);
    return slot;
}

void DrawList::Remove(int slot) {
    entries[slot].renderer = nullptr;
    freeSlots.push_back(slot);
    // A freed slot is reported as a change too. If Add() reuses it before the next TakeChanges(),
    // it is still listed once.
    MarkStale(slot);
}

void DrawList::MarkStale(int slot) {
    // The stale flag doubles as "already queued", so repeated marks don't add duplicates.
    if (!std::exchange(entries[slot].stale, true))
        changed.push_back(slot);
}

std::vector<int> DrawList::TakeChanges() {
    for (const int slot : changed)
        Refresh(entries[slot]);
    return std::exchange(changed, {});
}

std::vector<DrawList::Entry> DrawList::Snapshot() const {
    std::vector<Entry> copy = entries;
    for (const int slot : changed)
        Refresh(copy[slot]);
    return copy;
}

void DrawList::Refresh(Entry& entry) {
    entry.stale = false;
    // A free slot keeps its old bounds, layer and isText, so readers must check the renderer for
    // null first.
    if (!entry.renderer)
        return;
    entry.bounds = entry.renderer->WorldRect();
    entry.layer = std::uint8_t(entry.renderer->Owner().Layer());
    entry.isText = entry.renderer->Shader().program == &ShaderProgram::Text();
}

} // namespace Platform
