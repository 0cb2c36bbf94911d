// Ferns, seedlings and burdocks: leaves that spiral out from a root or up a stem.

#include "content/objects/Foliage.h"

namespace taltrove::content {
namespace {

using namespace kit;

struct Habit {
    const char* collection;
    Leafage leafage;
    float leafWidth;  ///< as a share of its length
    float droop;
};

// The code below tells habits apart by address, not by value. A copy of the fern or the burdock
// would therefore grow like a seedling.
constexpr Habit fern{"QdiGrass01Fern", Leafage::Fern, 0.42f, 85};
constexpr Habit seedling{"QdiGrass02", Leafage::Blade, 0.5f, 50};
constexpr Habit burdock{"QdiGrass03", Leafage::Burdock, 0.66f, 80};

// The entries whose keys end in LOD are plants in their own right here; the distant form of a
// plant is made from its own entry with fewer segments.
struct GroundPlant {
    const char* key;
    const Habit& habit;
    int leaves;
    float leafLength;
    float stem;  ///< its height; 0 for a rosette
    std::uint32_t color;
    bool isDry = false;
};

// clang-format off
constexpr GroundPlant plants[] = {
    {"QdiGrass01Fern01",       fern,     16, 1.0f,  0,     0x5ca038},
    {"QdiGrass01Fern01_LOD1",  fern,     11, 0.8f,  0,     0x6cac3c},
    {"QdiGrass01Fern01_LOD2",  fern,     7,  0.6f,  0,     0x80b844},
    {"QdiGrass01Fern02",       fern,     18, 1.3f,  0,     0x3c8844},
    {"QdiGrass01Fern02_LOD1",  fern,     12, 1.05f, 0,     0x489450},
    {"QdiGrass01Fern02_LOD2",  fern,     6,  0.85f, 0,     0x549c58},
    {"QdiFern1",               fern,     15, 1.0f,  0.35f, 0x78a430},
    {"QdiGrass02Plant01",      seedling, 11, 0.22f, 0.55f, 0x68b040},
    {"QdiGrass02Plant01_dry",  seedling, 9,  0.22f, 0.55f, 0xc0a050, true},
    {"QdiGrass02Plant01_LOD",  seedling, 5,  0.18f, 0.25f, 0x80c048},
    {"QdiGrass02Plant02",      seedling, 18, 0.24f, 0.95f, 0x4c9c40},
    {"QdiGrass02Plant02_dry",  seedling, 13, 0.24f, 0.95f, 0xb08444, true},
    {"QdiGrass02Plant03",      seedling, 9,  0.36f, 0.3f,  0x58a858},
    {"QdiGrass02Plant03_dry",  seedling, 8,  0.36f, 0.3f,  0xa8703c, true},
    {"QdiGrass03Mplant01",     burdock,  9,  0.65f, 0,     0x58983c},
    {"QdiGrass03Mplant01_dry", burdock,  8,  0.65f, 0,     0xb49850, true},
    {"QdiGrass03Mplant02",     burdock,  12, 0.6f,  0.85f, 0x4c8c44},
    {"QdiGrass03Mplant02_dry", burdock,  10, 0.6f,  0.85f, 0xa07c44, true},
    {"QdiGrass03Mplant03",     burdock,  13, 0.9f,  0,     0x448838},
    {"QdiGrass03Mplant03_dry", burdock,  11, 0.9f,  0,     0x9c6c38, true},
    {"QdiGrass03Mplant03_LOD", burdock,  5,  0.55f, 0,     0x6ca844},
    {"QdiGrass03Mplant04",     burdock,  15, 0.75f, 1.25f, 0x5c9450},
};
// clang-format on

constexpr float goldenAngle = 137.5f;

Model leavesOf(const GroundPlant& plant, int segments) {
    const bool isBurdock = &plant.habit == &burdock, isFern = &plant.habit == &fern;
    // Seeding with the colour gives a plant the same leaves each time. The near and the far form
    // thus agree in lengths, angles and hues, and nothing jumps when one replaces the other.
    Dice dice(int(plant.color));
    Model leaves;
    for (int i = 0; i < plant.leaves; ++i) {
        // Runs from 0 for the oldest, outermost leaf to 1 for the youngest. The division needs a
        // plant to have at least two leaves.
        const float youth = float(i) / float(plant.leaves - 1);
        // The youngest leaf has 0.7 of the full length, or 0.38 on a burdock with a stem, before
        // chance adds or takes up to a tenth.
        const float length =
            plant.leafLength * (1 - (isBurdock && plant.stem > 0 ? 0.62f : 0.3f) * youth) * dice.between(0.9f, 1.1f);
        // Young leaves stand steeper: on a fern the pitch goes from 42.5 + 14 = 56.5 degrees to
        // 90.5, give or take 5. Dry leaves are narrower and hang lower. With two segments the leaf
        // is left flat, which takes 1 by 2 faces instead of 2 by 4.
        const ArchingLeaf leaf{.length = length,
                               .width = length * plant.habit.leafWidth * (plant.isDry ? 0.8f : 1),
                               .pitch = plant.habit.droop / 2 + (isFern ? 14 : 8) + 34 * youth + dice.within(5),
                               .droop = plant.habit.droop + (plant.isDry ? 12 + 50 * youth : 0),
                               .segments = segments,
                               .fold = segments < 3            ? 0
                                       : isFern || plant.isDry ? -0.14f
                                                               : 0.12f};
        // Fern leaves all spring from the top of the stem, burdock leaves crowd near the ground
        // and end at three quarters of it, and seedling leaves spread evenly from a fifth of it to
        // the tip. A rosette has stem 0, so its leaves start at the ground.
        const float height = plant.stem * (isFern ? 1 : isBurdock ? 0.75f * youth * youth : 0.2f + 0.8f * youth);
        leaves += leaf.model()
                      .turnedY(goldenAngle * float(i))
                      .at(0, height, 0)
                      .paint(leafMaterial(plant.habit.leafage), variedGreen(plant.color, dice));
    }
    return leaves;
}

Model burrs(const GroundPlant& plant) {
    const Model burr = sphere(0.028f, 5).paint(matte(plant.isDry ? 0x70502c : 0x7c9c54)) +
                       cone(0.012f, 0.02f, 0.025f, 4).at(0, 0.032f, 0).paint(matte(plant.isDry ? 0x54381c : 0xb4489c));
    // One burr tops the stem, and four more sit on side shoots that start between 0.66 and 0.84 of
    // its height and get shorter towards the top.
    Model head = burr.at(0, plant.stem, 0);
    for (int i = 0; i < 4; ++i) {
        const Vec3 fork(0, plant.stem * (0.66f + 0.06f * float(i)), 0),
            tip = fork + Vec3(0, 0.16f, 0.13f - 0.015f * float(i));
        head += (taperedTube({fork, tip}, 0.007f, 0, 3) + burr.at(tip)).turnedY(goldenAngle * float(i));
    }
    return head;
}

Model stemOf(const GroundPlant& plant) {
    // An empty model adds nothing, so callers need not treat rosettes apart.
    if (plant.stem <= 0) return {};
    if (&plant.habit == &fern) return cone(0.07f, 0.05f, plant.stem, 6).on(0, 0, 0).paint(wood(0x6c5034));
    // Taller stems are thicker: 0.55 m gives a radius of about 1 cm at the foot, 1.25 m about 1.6
    // cm.
    const float radius = 0.005f + 0.009f * plant.stem;
    const Model stem = taperedTube({{0, 0, 0}, {0, plant.stem, 0}}, radius, radius / 2, 4);
    // The burrs bring their own colours, so this paint is meant for the stem and the side shoots.
    return (&plant.habit == &burdock ? stem + burrs(plant) : stem).paint(matte(plant.isDry ? 0x80603c : 0x64803c));
}

}  // namespace

void defineGroundPlants() {
    for (const GroundPlant& plant : plants) {
        Catalogue::add({Qd_CategoryType::Grass, plant.key, plant.habit.collection, [&plant](SceneObject& root) {
                            const Model stem = stemOf(plant);
                            // Leaves come before the stem in both forms, which keeps their
                            // materials in the same order as PlantForms requires. The trunk radius
                            // of 0 lets the player walk through.
                            makePlant(root, {leavesOf(plant, 4) + stem, leavesOf(plant, 2) + stem}, 0);
                        }});
    }
}

}  // namespace taltrove::content
