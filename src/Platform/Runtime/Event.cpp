/*
 * Keeps handlers in order of addition and lets the list change while a snapshot of it is being
 * walked. Changes go through Edit(), which first copies entries that are shared. A removal leaves
 * a gap, so the positions held by the index stay valid until Sweep() closes the gaps and discards
 * the index.
 */
#include "Platform/Runtime/Event.h"

#include <algorithm>
#include <unordered_map>

namespace Platform {

struct DelegateList::Entries {
    /// Up to this length a scan beats an index.
    static constexpr std::size_t SHORT = 32;

    /// The positions at which a handler of that receiver may stand.
    std::vector<std::size_t> Candidates(Lifetime receiver) {
        std::vector<std::size_t> positions;
        if (list.size() <= SHORT) {
            for (std::size_t i = 0; i < list.size(); ++i)
                positions.push_back(i);
            return positions;
        }
        // Only entries added since the last lookup are indexed. Positions of handlers taken out
        // since then remain, so callers compare each candidate.
        for (; indexed < list.size(); ++indexed)
            byReceiver.emplace(list[indexed].receiver.Key(), indexed);
        for (auto [entry, end] = byReceiver.equal_range(receiver.Key()); entry != end; ++entry)
            positions.push_back(entry->second);
        // The map promises no order among equal keys, and RemoveLast() needs ascending positions
        // to find the latest match from the back.
        std::ranges::sort(positions);
        return positions;
    }

    Delegate TakeOut(std::size_t position) {
        ++changes;
        return std::exchange(list[position], {});
    }

    /// Drops gaps and dead receivers once enough has changed to pay for the pass. The caller lets go of them last,
    /// because a closure's destructor may come back to this list.
    std::vector<Delegate> Sweep() {
        // At 100 entries the pass runs once changes reaches 55, so its cost is spread over many
        // edits.
        if (changes <= list.size() / 2 + 4)
            return {};
        std::vector<Delegate> old = std::exchange(list, {});
        for (Delegate& handler : old)
            if (handler.Alive())
                list.push_back(std::move(handler));
        byReceiver = {};
        indexed = changes = 0;
        return old;
    }

    std::vector<Delegate> list;
    std::unordered_multimap<std::uint64_t, std::size_t> byReceiver;
    // How many entries from the front of the list are in byReceiver.
    std::size_t indexed = 0;
    std::size_t changes = 0;
};

DelegateList::Entries& DelegateList::Edit() {
    if (!entries)
        entries = std::make_shared<Entries>();
    else if (entries.use_count() > 1)
        entries = std::make_shared<Entries>(Entries{.list = entries->list, .changes = entries->changes});
    return *entries;
}

void DelegateList::Add(Delegate handler) {
    if (!handler.Alive())
        return;
    Entries& edited = Edit();
    edited.list.push_back(std::move(handler));
    ++edited.changes;
    edited.Sweep();
}

void DelegateList::RemoveLast(const Delegate& handler) {
    if (!entries)
        return;
    Entries& edited = Edit();
    const std::vector<std::size_t> positions = edited.Candidates(handler.receiver);
    const auto last = std::find_if(positions.rbegin(), positions.rend(),
                                   [&](std::size_t position) { return edited.list[position] == handler; });
    if (last == positions.rend())
        return;
    // Held until the method returns, so that the closure is destroyed after the sweep.
    const Delegate removed = edited.TakeOut(*last);
    edited.Sweep();
}

void DelegateList::RemoveAll(Lifetime receiver) {
    if (!entries)
        return;
    Entries& edited = Edit();
    std::vector<Delegate> removed;
    for (const std::size_t position : edited.Candidates(receiver))
        if (edited.list[position].receiver == receiver)
            removed.push_back(edited.TakeOut(position));
    edited.Sweep();
}

bool DelegateList::Empty() const {
    return !entries || std::ranges::none_of(entries->list, &Delegate::Alive);
}

DelegateList::Snapshot DelegateList::Take() const {
    // Points at the list but shares ownership of the whole Entries, which raises the use count
    // that Edit() tests.
    return entries ? Snapshot(entries, &entries->list) : nullptr;
}

} // namespace Platform
