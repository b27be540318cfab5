#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace corvale {

// A fixed set of game slots numbered from 1 to N, as every slot number of the game is
// (0 in a slot field means none and is never an index). Iterating visits slots 1..N.
template <typename T, int N>
class SlotArray {
public:
    static constexpr int count = N;

    T& operator[](int slot)
    {
        assert(slot >= 1 && slot <= N);
        return items_[static_cast<std::size_t>(slot - 1)];
    }
    const T& operator[](int slot) const
    {
        assert(slot >= 1 && slot <= N);
        return items_[static_cast<std::size_t>(slot - 1)];
    }
    static constexpr bool inRange(int slot) { return slot >= 1 && slot <= N; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const SlotArray&) const = default;

private:
    std::array<T, N> items_{};
};

}  // namespace corvale
