// SoaBuffer: a structure-of-arrays table, one std::vector per component type,
// all of one size. Reserve at the start of a battle; while Size() stays within
// Capacity(), no call allocates, so per-frame code can add and remove rows
// freely. Columns are spans over the vectors: valid until the next call that
// changes the size past the capacity (or Reserve). Not thread-safe; jobs may
// write disjoint rows of columns in parallel.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

template <class... Components>
class SoaBuffer {
    static_assert(sizeof...(Components) > 0, "a buffer needs at least one component");
    static_assert((!std::is_same_v<Components, bool> && ...),
                  "std::vector<bool> has no span; use std::uint8_t");

public:
    template <std::size_t I>
    using ComponentAt = std::tuple_element_t<I, std::tuple<Components...>>;

    SoaBuffer() = default;
    explicit SoaBuffer(std::size_t capacity) { Reserve(capacity); }

    // Makes room for capacity rows in every column (never shrinks).
    void Reserve(std::size_t capacity) {
        std::apply([capacity](auto&... column) { (column.reserve(capacity), ...); }, _columns);
    }
    [[nodiscard]] std::size_t Size() const { return std::get<0>(_columns).size(); }
    [[nodiscard]] bool Empty() const { return Size() == 0; }
    // Rows every column holds without allocating.
    [[nodiscard]] std::size_t Capacity() const {
        std::size_t capacity = std::get<0>(_columns).capacity();
        std::apply(
            [&capacity](const auto&... column) { ((capacity = std::min(capacity, column.capacity())), ...); },
            _columns);
        return capacity;
    }

    // Appends one row and returns its index.
    std::size_t PushBack(Components... values) {
        std::apply([&values...](auto&... column) { (column.push_back(std::move(values)), ...); }, _columns);
        return Size() - 1;
    }
    // Removes row index by moving the last row into its place; row order is not kept.
    void SwapRemove(std::size_t index) {
        Check(index < Size(), "SoaBuffer->SwapRemove: row out of range");
        std::apply(
            [index](auto&... column) {
                ((index + 1 != column.size() ? void(column[index] = std::move(column.back())) : void()), ...);
                (column.pop_back(), ...);
            },
            _columns);
    }
    void PopBack() {
        Check(!Empty(), "SoaBuffer->PopBack: buffer is empty");
        std::apply([](auto&... column) { (column.pop_back(), ...); }, _columns);
    }
    // Removes every row and keeps the capacity.
    void Clear() {
        std::apply([](auto&... column) { (column.clear(), ...); }, _columns);
    }
    // New rows are value-initialised.
    void Resize(std::size_t size) {
        std::apply([size](auto&... column) { (column.resize(size), ...); }, _columns);
    }

    template <std::size_t I>
    [[nodiscard]] std::span<ComponentAt<I>> Column() {
        return std::get<I>(_columns);
    }
    template <std::size_t I>
    [[nodiscard]] std::span<const ComponentAt<I>> Column() const {
        return std::get<I>(_columns);
    }
    // By type, when the type appears once among the components.
    template <class C>
    [[nodiscard]] std::span<C> Column() {
        return std::get<std::vector<C>>(_columns);
    }
    template <class C>
    [[nodiscard]] std::span<const C> Column() const {
        return std::get<std::vector<C>>(_columns);
    }

private:
    static void Check(bool condition, const char* message) {
        if (!condition) {
            Log::Assert(message);
            std::abort();
        }
    }

    std::tuple<std::vector<Components>...> _columns;
};

}  // namespace platform
