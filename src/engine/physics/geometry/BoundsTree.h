#pragma once

#include <array>
#include <type_traits>
#include <vector>

#include "engine/math/Shapes.h"

namespace taltrove::physics {

/// A ray made ready for testing against many boxes.
class BoxProbe {
public:
    BoxProbe(Vec3 origin, Vec3 direction);

    bool meets(const Bounds& box, float reach) const {
        const Vec3 toMin = (box.min - origin - slack) * slowness, toMax = (box.max - origin + slack) * slowness;
        const Vec3 entry = glm::min(toMin, toMax), exit = glm::max(toMin, toMax);
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, reach});
    }

private:
    static constexpr float slack = 0.001f;  // more than any rounding error

    Vec3 origin;
    Vec3 slowness;
};

/// Finds numbered boxes by place. It stays balanced in whatever order they come, as whole rows of bricks do.
class BoundsTree {
public:
    /// Returns the leaf that holds the item.
    int insert(const Bounds& bounds, int item);
    void remove(int leaf);
    const Bounds& boundsOf(int leaf) const { return nodes[leaf].bounds; }

    /// Calls `visit(item)` for every box that passes `accepts(bounds)`, a test that any box around it must pass too.
    /// A `visit` that returns a bool ends the search with false; the search returns whether it went through all.
    template <class Test, class Visit>
    bool search(const Test& accepts, const Visit& visit) const {
        if (root == none) return true;
        std::array<int, deepest> pending;
        int count = 0;
        pending[count++] = root;
        while (count > 0) {
            const Node& node = nodes[pending[--count]];
            if (!accepts(node.bounds)) continue;
            if (!node.isLeaf()) {
                for (int child : node.children) pending[count++] = child;
            } else if constexpr (std::is_same_v<decltype(visit(node.item)), bool>) {
                if (!visit(node.item)) return false;
            } else {
                visit(node.item);
            }
        }
        return true;
    }

private:
    static constexpr int none = -1;
    static constexpr int deepest = 128;

    struct Node {
        Bounds bounds;
        int parent = none;
        std::array<int, 2> children{none, none};
        int height = 0;
        int item = none;

        bool isLeaf() const { return height == 0; }
    };

    int allocate(const Node& node);
    int bestSibling(const Bounds& bounds) const;
    void replace(int node, int successor);
    void adopt(int parent, int first, int second);
    int balance(int node);
    void refitUpwards(int node);

    std::vector<Node> nodes;
    std::vector<int> unused;
    int root = none;
};

}  // namespace taltrove::physics
