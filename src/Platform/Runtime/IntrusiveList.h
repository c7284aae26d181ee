#pragma once

namespace Platform {

/// A member by which a T takes its place in a list, without allocation, and can leave it in O(1).
template <class T>
struct ListLink {
    T* previous = nullptr;
    T* next = nullptr;
};

/// A list of objects that it does not own, threaded through their member LINK.
template <class T, ListLink<T> T::* LINK>
class IntrusiveList {
public:
    [[nodiscard]] T* First() const { return first; }
    static T* Next(const T& item) { return (item.*LINK).next; }

    void Append(T& item) {
        item.*LINK = {last, nullptr};
        (last ? (last->*LINK).next : first) = &item;
        last = &item;
    }

    void Remove(T& item) {
        const auto [previous, next] = item.*LINK;
        (previous ? (previous->*LINK).next : first) = next;
        (next ? (next->*LINK).previous : last) = previous;
    }

private:
    T* first = nullptr;
    T* last = nullptr;
};

} // namespace Platform
