/*
 * Keeps boxes in a binary tree whose nodes lie in one vector and refer to each other by index.
 * Every fork has two children and a box around both. Inserting and removing relink nodes without
 * moving them, so a leaf's index holds until it is removed; both then refit and balance every fork
 * up to the root.
 */
#include "engine/physics/geometry/BoundsTree.h"

namespace taltrove::physics {
namespace {

Bounds joined(Bounds a, const Bounds& b) {
    a.include(b);
    return a;
}

/// Proportional to the chance that a search has to look into the box.
float area(const Bounds& bounds) {
    // Half the surface is enough for comparing: 1 by 2 by 3 gives 2 + 6 + 3 = 11.
    const Vec3 size = bounds.max - bounds.min;
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

}  // namespace

BoxProbe::BoxProbe(Vec3 origin, Vec3 direction) : origin(origin) {
    constexpr float slowest = 1e-20f;
    for (int i = 0; i < 3; ++i) slowness[i] = 1 / (std::abs(direction[i]) < slowest ? slowest : direction[i]);
}

int BoundsTree::insert(const Bounds& bounds, int item) {
    const int leaf = allocate({.bounds = bounds, .item = item});
    if (root == none) return root = leaf;
    const int sibling = bestSibling(bounds);
    const int fork = allocate({});
    // Must precede `adopt`, which overwrites the sibling's parent that is read here.
    replace(sibling, fork);
    adopt(fork, sibling, leaf);
    refitUpwards(nodes[fork].parent);
    return leaf;
}

void BoundsTree::remove(int leaf) {
    unused.push_back(leaf);
    const int fork = nodes[leaf].parent;
    // The leaf was the root, so the tree is now empty and its free list goes too.
    if (fork == none) {
        *this = {};
        return;
    }
    const auto [first, second] = nodes[fork].children;
    replace(fork, first == leaf ? second : first);
    unused.push_back(fork);
    refitUpwards(nodes[fork].parent);
}

int BoundsTree::allocate(const Node& node) {
    if (unused.empty()) {
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    const int index = unused.back();
    unused.pop_back();
    nodes[index] = node;
    return index;
}

int BoundsTree::bestSibling(const Bounds& bounds) const {
    const auto growth = [&](int index) {
        const Node& node = nodes[index];
        // A fork costs only its growth, say 15 - 11 = 4; a leaf costs the whole box of the new
        // fork that would hold both.
        return area(joined(node.bounds, bounds)) - (node.isLeaf() ? 0 : area(node.bounds));
    };
    int at = root;
    while (!nodes[at].isLeaf()) {
        const auto [first, second] = nodes[at].children;
        at = growth(first) <= growth(second) ? first : second;
    }
    return at;
}

void BoundsTree::replace(int node, int successor) {
    const int parent = nodes[successor].parent = nodes[node].parent;
    if (parent == none) {
        root = successor;
    } else {
        nodes[parent].children[nodes[parent].children[1] == node] = successor;
    }
}

void BoundsTree::adopt(int parent, int first, int second) {
    Node& node = nodes[parent];
    node.children = {first, second};
    node.bounds = joined(nodes[first].bounds, nodes[second].bounds);
    node.height = 1 + std::max(nodes[first].height, nodes[second].height);
    nodes[first].parent = nodes[second].parent = parent;
}

/// Refits the node, lifts its taller child above it if that is much taller, and returns what is on top then.
int BoundsTree::balance(int node) {
    const auto shorterFirst = [this](int fork) {
        const auto [a, b] = nodes[fork].children;
        return nodes[a].height <= nodes[b].height ? std::pair{a, b} : std::pair{b, a};
    };
    const auto [low, tall] = shorterFirst(node);
    if (nodes[tall].height - nodes[low].height < 2) {
        adopt(node, low, tall);
        return node;
    }
    // Keeping the taller grandchild on top lowers the tree: with `low` at 0 and grandchildren at 0
    // and 1, the height falls from 3 to 2.
    auto [handedDown, kept] = shorterFirst(tall);
    const auto areaBesideLow = [&, low = low](int other) {
        return area(joined(nodes[low].bounds, nodes[other].bounds));
    };
    if (nodes[handedDown].height == nodes[kept].height && areaBesideLow(kept) < areaBesideLow(handedDown)) {
        std::swap(handedDown, kept);
    }
    replace(node, tall);
    // Comes before the next line, which builds the box and height of `tall` from this node's.
    adopt(node, low, handedDown);
    adopt(tall, node, kept);
    return tall;
}

void BoundsTree::refitUpwards(int node) {
    while (node != none) node = nodes[balance(node)].parent;
}

}  // namespace taltrove::physics
