#pragma once

#include <deque>
#include <utility>

namespace Platform {

/// Notes what a stand-in was asked to do, for tests and playtests to read. Only the latest entries are kept.
template <class T>
void Remember(std::deque<T>& history, T entry) {
    constexpr std::size_t KEPT = 256;
    if (history.size() == KEPT)
        history.pop_front();
    history.push_back(std::move(entry));
}

} // namespace Platform
