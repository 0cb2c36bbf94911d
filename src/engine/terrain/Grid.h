#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace taltrove {

/// A square of values over a terrain. The first index runs along z, the second along x.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(int resolution, const T& fill = {})
        : edge(resolution), cells(static_cast<std::size_t>(resolution) * resolution, fill) {}

    int resolution() const { return edge; }
    T& operator()(int z, int x) { return cells[static_cast<std::size_t>(z) * edge + x]; }
    const T& operator()(int z, int x) const { return cells[static_cast<std::size_t>(z) * edge + x]; }
    /// The nearest cell, for indices that may lie outside.
    const T& clamped(int z, int x) const { return (*this)(std::clamp(z, 0, edge - 1), std::clamp(x, 0, edge - 1)); }
    /// Row by row.
    std::span<T> values() { return cells; }
    std::span<const T> values() const { return cells; }

private:
    int edge = 0;
    std::vector<T> cells;
};

}  // namespace taltrove
