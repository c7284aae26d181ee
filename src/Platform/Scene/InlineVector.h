#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Platform {

/// A vector that keeps its first N elements in place and only more on the heap. A node's children and components are
/// kept in these: most nodes have one or two, and a picture may have tens of thousands of nodes.
template <class T, std::size_t N>
class InlineVector {
    static_assert(N > 0 && std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

public:
    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    ~InlineVector() {
        std::destroy_n(items, count);
        Release();
    }

    [[nodiscard]] T* begin() { return items; }
    [[nodiscard]] T* end() { return items + count; }
    [[nodiscard]] const T* begin() const { return items; }
    [[nodiscard]] const T* end() const { return items + count; }
    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }
    [[nodiscard]] T& operator[](std::size_t index) { return items[index]; }
    [[nodiscard]] const T& operator[](std::size_t index) const { return items[index]; }
    // NOLINTBEGIN(readability-identifier-naming): the names of std::vector, which the node's code was written for
    [[nodiscard]] T& back() { return items[count - 1]; }
    /// Throws std::out_of_range past the end.
    [[nodiscard]] const T& at(std::size_t index) const {
        if (index >= count)
            throw std::out_of_range("No element " + std::to_string(index) + " of " + std::to_string(count));
        return items[index];
    }

    /// Moves the elements if it has to grow, so references to them end then, as with std::vector.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (count == capacity) {
            T element(std::forward<Args>(args)...); // The arguments may refer to an element.
            Grow();
            return *std::construct_at(items + count++, std::move(element));
        }
        return *std::construct_at(items + count++, std::forward<Args>(args)...);
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    /// Returns the position of the element after it.
    T* erase(T* place) {
        std::move(place + 1, end(), place);
        std::destroy_at(items + --count);
        return place;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    [[nodiscard]] T* Local() { return std::launder(reinterpret_cast<T*>(local)); }

    void Grow() {
        const std::uint32_t larger = capacity * 2;
        T* moved = std::allocator<T>().allocate(larger);
        std::uninitialized_move_n(items, count, moved);
        std::destroy_n(items, count);
        Release();
        items = moved;
        capacity = larger;
    }

    void Release() {
        if (items != Local())
            std::allocator<T>().deallocate(items, capacity);
    }

    alignas(T) std::byte local[N * sizeof(T)];
    T* items = Local();
    std::uint32_t count = 0;
    std::uint32_t capacity = N;
};

} // namespace Platform
