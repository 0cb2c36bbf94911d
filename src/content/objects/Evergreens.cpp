// Spruces and the palm: trees whose boughs are single arching leaves.

#include "content/objects/Foliage.h"

namespace taltrove::content {
namespace {

using namespace kit;

struct Conifer {
    const char* key;
    float height;
    float bareTrunk;  ///< height of the lowest boughs
    float reach;      ///< length of the lowest boughs
    float pitch;      ///< at which they leave the trunk
    int tiers;
    std::uint32_t needles, bark;
};

// clang-format off
constexpr Conifer conifers[] = {
    {"QdSpruce1", 10,   2.4f,  3.2f,  -20, 12, 0x448448, 0x60483a},
    {"QdSpruce2", 3.6f, 0.95f, 1.45f, -16, 8,  0x549448, 0x70543c},
    {"QdSpruce3", 7,    1.8f,  2.3f,  -18, 11, 0x5c9094, 0x5c4c44},
};
// clang-format on

float trunkRadiusOf(const Conifer& tree) {
    // Used for the drawn trunk and handed to `makePlant`, so both follow the height: 10 gives 0.2.
    return 0.02f * tree.height;
}

Model boughsOf(const Conifer& tree, int perTier) {
    // A fixed seed gives the same tree each time it is built.
    Dice dice(tree.tiers);
    Model boughs;
    for (int tier = 0; tier < tree.tiers; ++tier) {
        // Tiers crowd towards the top: tier 6 of 12 has a rise of 1 - 0.5^1.3 = 0.59, which puts
        // it at 2.4 + 0.59 * 7.6 = 6.9 on the tree of height 10. The rise stays below 1, which
        // leaves the top to the tip.
        const float rise = 1 - std::pow(1 - float(tier) / float(tree.tiers), 1.3f);
        const float height = glm::mix(tree.bareTrunk, tree.height, rise);
        const float reach = tree.reach * (0.1f + std::pow(1 - rise, 0.82f));
        for (int i = 0; i < perTier; ++i) {
            const float length = reach * dice.between(0.85f, 1.1f);
            // Fewer boughs are made wider: with 7 the width is 0.83 of the length, with 4 it is
            // 1.45, so that the far form looks about as dense.
            const ArchingLeaf bough{
                length, length * 5.8f / float(perTier), tree.pitch - 16 * rise + dice.within(8), 22, 1, -0.24f};
            // Normals and shades are edited before the turn, so that the normals turn with the
            // bough. The 137.5 degrees per tier, the golden angle, keep boughs from lining up
            // above one another.
            boughs += bough.model()
                          .edited([&](Model::Vertex& vertex) {
                              vertex.normal = glm::normalize(vertex.normal + 0.7f * axis::forward);
                              vertex.color = Color::grey(0.55f + 0.5f * vertex.uv.y + 0.12f * rise);
                          })
                          .turnedY(360 * (float(i) + dice.within(0.2f)) / float(perTier) + 137.5f * float(tier))
                          .at(0, height + dice.within(0.02f * tree.reach), 0)
                          .paint(leafMaterial(Leafage::Needles), variedGreen(tree.needles, dice));
        }
    }
    return boughs;
}

Model coniferForm(const Conifer& tree, bool isNear) {
    const float tipHeight = 0.11f * tree.height;
    // For a height of 10 the tip is 1.1 tall and starts at 9.34, so it hides the trunk's end at
    // 9.6.
    const Model tip =
        card({0.45f * tipHeight, tipHeight}).on(0, tree.height - 0.6f * tipHeight, 0).edited([](Model::Vertex& vertex) {
            vertex.normal = axis::up;
        });
    const Model trunk = taperedTube({{0, 0, 0}, {0, tree.height * 0.96f, 0}}, trunkRadiusOf(tree), 0, isNear ? 7 : 4);
    return boughsOf(tree, isNear ? 7 : 4) +
           (tip + tip.turnedY(90)).paint(leafMaterial(Leafage::Needles), Color::hex(tree.needles)) +
           trunk.paint(wood(tree.bark));
}

constexpr float palmRadius = 0.2f;

Model palmForm(bool isNear) {
    constexpr float height = 6.5f;
    // Applied to the trunk and to the crown's position alike, or the fronds would come off it. At
    // 6.5 the shift is 0.018 * 42.25 = 0.76.
    const auto lean = [](Vec3 point) { return point + Vec3(0.018f * point.y * point.y, 0, 0); };
    const Vec3 top = lean({0, height, 0});
    // Near and far form draw the same numbers in the same order, so the fronds keep their lengths
    // when one form replaces the other.
    Dice dice(10);
    Model palm;
    for (int i = 0; i < 18; ++i) {
        const ArchingLeaf frond{dice.between(2.8f, 3.4f), 1.3f, 4.2f * float(i), 85, isNear ? 4 : 2,
                                isNear ? -0.2f : 0};
        palm += frond.model()
                    .turnedY(137.5f * float(i))
                    .at(top)
                    .paint(leafMaterial(Leafage::Frond), variedGreen(0x5ca43c, dice));
    }
    const int rings = isNear ? 11 : 3;
    Outline profile{{1.5f * palmRadius, 0}};
    for (int ring = 1; ring <= rings; ++ring) {
        const float share = float(ring) / float(rings), radius = palmRadius * (1.1f - 0.4f * share);
        // Two points per ring, the second narrower by a fifth and 0.02 higher, make a ledge in the
        // bark.
        profile.insert(profile.end(), {{radius, height * share}, {radius * 0.8f, height * share + 0.02f}});
    }
    // Spread round the axis first and moved to the top afterwards; the other way round they would
    // circle the foot's axis.
    const Model nuts = isNear ? sphere(0.15f, 6).at(0, -0.2f, 0.22f).around(3).at(top) : Model();
    return palm + lathe(profile, isNear ? 7 : 4).warped(lean).paint(wood(0xa88c64)) + nuts.paint(wood(0x6c4c2c));
}

}  // namespace

void defineEvergreens() {
    for (const Conifer& tree : conifers) {
        // The spruces share one collection, which the first of them brings about. `tree` is held
        // by reference, so `conifers` has to stay static, as the recipe runs later.
        Catalogue::add({Qd_CategoryType::Tree, tree.key, "QdSpruce1Col", [&tree](SceneObject& root) {
                            makePlant(root, {coniferForm(tree, true), coniferForm(tree, false)}, trunkRadiusOf(tree));
                        }});
    }
    Catalogue::add({Qd_CategoryType::Tree, "QdiTree10", "", [](SceneObject& root) {
                        makePlant(root, {palmForm(true), palmForm(false)}, palmRadius);
                    }});
}

}  // namespace taltrove::content
