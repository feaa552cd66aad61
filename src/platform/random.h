#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ct::platform {

/// The game's dice. A seed gives the same rolls on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) { state = seed; }
    uint64_t Next();

    /// From `from` up to but excluding `to`; `from` when they are equal. Counts downwards when `to` is the lesser.
    int Range(int from, int to);
    int64_t Range(int64_t from, int64_t to);
    /// Both ends included.
    float Range(float from, float to);
    /// 0 to 1, both included.
    float Value();

    template <class Items>
    void Shuffle(Items& items)
    {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[left - 1], items[Range(0, left)]);
    }

private:
    uint64_t state = 0;
};

} // namespace ct::platform
