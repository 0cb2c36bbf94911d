// Trees and bushes with a crown of leafy clumps, each on a bough of its own.

#include "content/objects/Foliage.h"

namespace taltrove::content {
namespace {

using namespace kit;

enum class Extra { None, BirchBark, PineBark, Weeping, Apples, Berries, Flowers };

// The crown hangs down from the full height, so the trunk is bare up to height minus crown.y.
struct Broadleaf {
    const char* key;
    const char* collection;
    float height;
    Vec2 crown;         ///< its width and height
    float trunkRadius;  ///< 0 for a bush
    // At least 2, because the spacing of the clumps is divided by clumps - 1.
    int clumps;
    Leafage leafage;
    // Also the seed for the leaves, so another colour rearranges them too.
    std::uint32_t color;
    Extra extra = Extra::None;
};

constexpr const char *maples = "QdiTreeBroadLeaf01", *bushes = "QdiBush1Col", *elms = "MpColTree01";

// clang-format off
constexpr Broadleaf broadleaves[] = {
    {"QdiTreeBroadLeaf01a1", maples, 5,     {3.6f, 3.4f}, 0.13f, 10, Leafage::Maple,   0x74b040},
    {"QdiTreeBroadLeaf01a2", maples, 7,     {3.4f, 5.0f}, 0.15f, 12, Leafage::Maple,   0x64a43c},
    {"QdiTreeBroadLeaf01a3", maples, 6,     {6.0f, 3.8f}, 0.2f,  14, Leafage::Maple,   0x6ca838},
    {"QdiTreeBroadLeaf01b1", maples, 6,     {4.2f, 4.2f}, 0.16f, 12, Leafage::Maple,   0xf0c438},
    {"QdiTreeBroadLeaf01b2", maples, 7,     {5.0f, 4.8f}, 0.19f, 13, Leafage::Maple,   0xec8c2c},
    {"QdiTreeBroadLeaf01b3", maples, 6.5f,  {4.2f, 4.6f}, 0.17f, 12, Leafage::Maple,   0xdc4c2c},
    {"QdiTreeBroadLeaf01b4", maples, 5,     {4.8f, 3.2f}, 0.15f, 12, Leafage::Maple,   0xa82c40},
    {"QdiTreeBroadLeaf02a1", maples, 10,    {7.5f, 7.2f}, 0.32f, 17, Leafage::Maple,   0x589c3c},
    {"QdiTreeBroadLeaf02a2", maples, 12,    {7.0f, 9.0f}, 0.35f, 18, Leafage::Maple,   0x4c9040},
    {"QdiTreeBroadLeaf02a3", maples, 10.5f, {9.5f, 7.0f}, 0.4f,  19, Leafage::Maple,   0x609838},
    {"QdiTreeBush01",        bushes, 1.4f,  {1.6f, 1.4f}, 0,     7,  Leafage::Oval,    0x5ca040},
    {"QdiTreeBush02",        bushes, 2.4f,  {1.6f, 2.3f}, 0,     9,  Leafage::Oval,    0x7cac3c},
    {"QdiBush2",             bushes, 0.9f,  {1.9f, 0.9f}, 0,     8,  Leafage::Fine,    0x4c9044},
    {"QdiBush3",             bushes, 1.5f,  {1.8f, 1.5f}, 0,     8,  Leafage::Oval,    0x488c44, Extra::Flowers},
    {"QdiBush5",             bushes, 1.2f,  {1.5f, 1.2f}, 0,     7,  Leafage::Maple,   0x6c9c3c, Extra::Berries},
    {"MpTree01Summer",       elms,   8.5f,  {6.5f, 5.5f}, 0.27f, 15, Leafage::Oval,    0x68a444},
    {"MpTree01Winter",       elms,   8.5f,  {6.5f, 5.5f}, 0.27f, 15, Leafage::Twigs,   0x66523f},
    {"QdiTree1",             "",     9,     {3.8f, 6.2f}, 0.15f, 14, Leafage::Fine,    0x94c048, Extra::BirchBark},
    {"QdiTree2",             "",     9,     {9.5f, 6.2f}, 0.55f, 19, Leafage::Oval,    0x5c9038},
    {"QdiTree3",             "",     13,    {2.8f, 11.5f}, 0.24f, 19, Leafage::Fine,   0x6ca44c},
    {"QdiTree4",             "",     7,     {6.0f, 3.6f}, 0.36f, 11, Leafage::Fine,    0x94b858, Extra::Weeping},
    {"QdiTree5",             "",     12,    {5.6f, 5.4f}, 0.24f, 11, Leafage::Tufts,   0x448450, Extra::PineBark},
    {"QdiTree6",             "",     4.2f,  {4.0f, 2.9f}, 0.15f, 11, Leafage::Oval,    0x64a040, Extra::Apples},
    {"QdiTree8",             "",     5,     {5.4f, 3.3f}, 0.19f, 13, Leafage::Fine,    0xffbcd4},
    {"TreeBroadleaf",        "",     11,    {7.0f, 8.6f}, 0.36f, 18, Leafage::Fine,    0x5ca444},
};
// clang-format on

MaterialPtr birchBark() {
    return printed("Birch bark", {64, 512}, 0xeceae0, [](Canvas& canvas) {
        canvas.wash([](Vec2 uv) {
            // The noise is much finer along the trunk than around it, which gives flat dark marks.
            // Up to 0.2 is added towards the foot, so more of the bark turns dark there.
            return Color::hex(0x34302c,
                              smoothProgress(0.62f, 0.72f, clouds(uv, {4, 60}, 2) + 0.2f * progress(0.1f, 0, uv.y)));
        });
    });
}

// The constructor places the clumps once, and leaves, boughs and fruit all work from that list, so
// they stay in line with each other in both the near and the far form.
class Grower {
public:
    // The crown is an ellipsoid whose top is at the tree's height. A bush uses 0.68 of its crown
    // height as radius, so the ellipsoid reaches below the ground: a height of 1.4 gives a radius
    // of 0.952 and a middle at 0.448. The factor 1.08 gives the clumps together about 1.26 times
    // the volume of the crown, so that they overlap.
    explicit Grower(const Broadleaf& tree)
        : tree(tree),
          radii(tree.crown.x / 2, tree.crown.y * (isBush() ? 0.68f : 0.5f), tree.crown.x / 2),
          middle(0, tree.height - radii.y, 0),
          clumpRadius(1.08f * std::cbrt(radii.x * radii.y * radii.z / float(tree.clumps))) {
        // The seed depends only on the table entry, so a tree has the same shape whenever it is
        // grown. A height of 5 with 10 clumps gives 60.
        Dice dice(int(tree.height * 10) + tree.clumps);
        for (int i = 0; i < tree.clumps; ++i) {
            // Runs from 1 at the top to -0.85 for a tree or -0.2 for a bush. It must stay within
            // -1 and 1 for the square root below.
            const float height = 1 - (isBush() ? 1.2f : 1.85f) * float(i) / float(tree.clumps - 1);
            // The golden angle spreads the clumps around the trunk without lining them up in rows,
            // and the dice loosen the pattern.
            const Vec2 out = polar(std::sqrt(1 - height * height), 137.5f * float(i) + dice.within(20));
            // The radii are reduced by most of a clump's radius, since the leaves reach out beyond
            // the clump's centre.
            clumps.push_back(middle +
                             Vec3(out.x, height, out.y) * (radii - 0.8f * clumpRadius) * dice.between(0.85f, 1.12f));
        }
    }

    // The near form comes first. The far one has 3 cards per clump instead of 7, each a quarter
    // larger to keep the crown closed, with a simpler trunk and a single fruit per clump.
    PlantForms forms() const {
        return {leaves(7, 1) + trunk(true) + fruit(tree.extra == Extra::Apples ? 3 : 5),
                leaves(3, 1.25f) + trunk(false) + fruit(1)};
    }

private:
    bool isBush() const { return tree.trunkRadius <= 0; }

    /// Shaded as one round mass, which is darker inside and below, rather than as the flat cards that it is.
    Model leafCard(Vec3 clump, Vec3 outwards, float size, Dice& dice) const {
        // The card gets a random spin and is then laid flat, so that aiming it makes its face look
        // outwards.
        const Model flat = card(Vec2(size * clumpRadius)).turnedZ(dice.between(0, 360)).turnedX(90);
        return flat.aimed(outwards + dice.direction() * 0.6f)
            .at(clump + outwards * clumpRadius * 0.5f)
            .edited([&](Model::Vertex& vertex) {
                // Leaves that would sink into the ground are flattened onto it. This comes first
                // because the normal and the shade below use the position.
                vertex.position.y = std::max(vertex.position.y, 0.f);
                const Vec3 inCrown = (vertex.position - middle) / radii,
                           inClump = (vertex.position - clump) / clumpRadius;
                vertex.normal = glm::normalize(inCrown + 0.6f * inClump + 0.7f * axis::up);
                // Brightness rises from 0.72 in the middle of the crown to 1 at its surface, with
                // small additions for height in the crown and in the clump.
                vertex.color =
                    Color::grey(0.72f + 0.28f * clamp01(length(inCrown)) + 0.05f * inCrown.y + 0.1f * inClump.y);
            });
    }

    Model twigs(Vec3 clump, int count, Dice& dice) const {
        // The foot of the card is at the origin, so aiming swings it about its base like a twig.
        const Model spray = card(Vec2(1.9f * clumpRadius)).on(0, 0, 0);
        const Vec3 growth = normalized(clump - middle) + 0.7f * axis::up;
        Model sprays;
        for (int i = 0; i < count; ++i)
            sprays += spray.turnedY(dice.between(0, 180))
                          .aimed(growth + 0.9f * dice.direction())
                          .at(glm::mix(middle, clump, 0.85f));
        // With the same normal everywhere, the crossing cards are lit alike and don't stand out
        // from each other.
        return sprays.edited([](Model::Vertex& vertex) { vertex.normal = axis::up; });
    }

    Model hangingShoots(int count) const {
        Dice dice(count);
        Model shoots;
        for (int i = 0; i < count; ++i) {
            // Fewer shoots get a larger second value to make up for their number: 28 shoots have
            // about 1.8 and 12 have 3.2.
            const ArchingLeaf shoot{dice.between(3.6f, 4.8f), 30.f / float(count) + 0.7f, -48, 55, 2};
            const Vec3 root(0, middle.y + dice.between(-0.2f, 1.1f), radii.x * dice.between(0.5f, 0.75f));
            // The normal is set while the shoot still hangs on the +z side, so the turn around the
            // trunk carries it along and it keeps pointing up and outwards.
            shoots += shoot.model()
                          .edited([](Model::Vertex& vertex) {
                              vertex.normal = {0, 0.6f, 0.8f}, vertex.color = colors::white;
                          })
                          .at(root)
                          .turnedY(137.5f * float(i))
                          .paint(leafMaterial(Leafage::Strands), variedGreen(tree.color, dice));
        }
        return shoots;
    }

    // Both forms restart from the same seed. Each clump draws its own shade of green. Twigs get 4
    // cards near and 2 far and ignore the enlargement.
    Model leaves(int cardsPerClump, float enlargement) const {
        Dice dice(int(tree.color));
        Model crown;
        for (const Vec3& clump : clumps) {
            Model cards;
            if (tree.leafage == Leafage::Twigs)
                cards = twigs(clump, 1 + cardsPerClump / 2, dice);
            else
                for (int i = 0; i < cardsPerClump; ++i)
                    cards += leafCard(clump, normalized(dice.direction() + 0.45f * normalized(clump - middle)),
                                      2 * enlargement, dice);
            crown += cards.paint(leafMaterial(tree.leafage), variedGreen(tree.color, dice));
        }
        return tree.extra == Extra::Weeping ? crown + hangingShoots(4 * cardsPerClump) : crown;
    }

    // The centre line of the trunk, which trunk and boughs share so that the boughs start inside
    // the wood. The lean grows from 0 at the ground to its full size at 2 m, at most 0.2 m, so the
    // foot stays at the origin.
    Vec3 trunkAt(float height) const {
        const float lean = std::min(tree.trunkRadius * 0.9f, 0.2f) * progress(0, 2, height);
        return {lean * std::sin(height * 0.9f + float(tree.clumps)), height, lean * std::cos(height * 0.6f)};
    }

    Model boughs() const {
        // Three quarters of the bare height: a tree of 5 m with a crown of 3.4 m has no fork below
        // 1.2 m.
        const float lowestFork = 0.75f * (tree.height - tree.crown.y);
        Model all;
        for (const Vec3& clump : clumps) {
            if (tree.leafage != Leafage::Twigs && clump.y > middle.y + 0.2f * radii.y) continue;  // hidden by leaves
            const float reach = length(Vec2(clump.x, clump.z));
            // The farther out a clump is, the lower its bough leaves the trunk, so boughs rise
            // outwards. The lower limit stays below the upper one for any positive height and
            // crown, as std::clamp requires.
            const Vec3 fork = trunkAt(std::clamp(clump.y - 1.1f * reach - 0.3f, lowestFork, middle.y + 0.3f * radii.y));
            // The middle is pushed outwards and down by 8 % of the reach, which makes the bough
            // sag before it rises.
            const Vec3 elbow = glm::mix(fork, clump, 0.5f) + Vec3(clump.x, -reach, clump.z) * 0.08f;
            // Boughs get thinner with the height of their fork, but not below 15 mm.
            const float radius = std::max(tree.trunkRadius * 0.5f * (1 - 0.8f * fork.y / tree.height), 0.015f);
            all += taperedTube({fork, elbow, glm::mix(fork, clump, 1.08f)}, radius, 0, 3);
        }
        return all;
    }

    Model trunk(bool isNear) const {
        const Paint bark = wood(tree.extra == Extra::PineBark ? 0xac7048 : 0x907458);
        // A bush has one thin stem up to its middle and no boughs, as its trunk radius of 0 would
        // give nothing to build on.
        if (isBush()) return taperedTube({{0, 0, 0}, middle}, 0.03f, 0, 3).paint(bark);

        const int segments = isNear ? 5 : 2, sides = isNear ? 7 : 4;
        Path path;
        // The trunk ends halfway between the middle and the top of the crown, hidden by leaves.
        // With a middle at 3.3 and a radius of 1.7 that is 4.15 m.
        for (int i = 0; i <= segments; ++i)
            path.push_back(trunkAt((middle.y + 0.5f * radii.y) * float(i) / float(segments)));
        const float radius = tree.trunkRadius;
        Model stem = taperedTube(path, radius, radius * 0.2f, sides);
        // Birch leaves here, before the flared foot and the boughs are added, so the bark picture
        // covers the stem alone.
        if (tree.extra == Extra::BirchBark) return stem.fitted().paint(birchBark());

        // The foot widens to 1.7 times the radius at the ground and disappears into the stem at a
        // height of 3.5 radii.
        if (isNear)
            stem += lathe({{1.7f * radius, 0}, {1.15f * radius, radius}, {0.8f * radius, 3.5f * radius}}, sides);
        // From afar the boughs are left out, except on a bare tree, where no leaves hide the gap.
        return (isNear || tree.leafage == Leafage::Twigs ? stem + boughs() : stem).paint(bark);
    }

    Model fruit(int perClump) const {
        // Stays empty for the other extras, so the loops below then add nothing.
        Model one;
        if (tree.extra == Extra::Apples) one = sphere(0.085f, 5).paint(gloss(0xdc3428));
        if (tree.extra == Extra::Berries) one = sphere(0.035f, 4).paint(gloss(0xd82030));
        if (tree.extra == Extra::Flowers)
            one = (polygon(star(5, 0.11f, 0.075f)).paint(matte(0xff9cc8)) +
                   polygon(circle(0.03f, 4)).at(0, 0, -0.004f).paint(matte(0xffe060)))
                      .turnedX(90);
        Dice dice(tree.clumps);
        Model all;
        for (const Vec3& clump : clumps) {
            for (int i = 0; i < perClump; ++i) {
                const Vec3 outwards =
                    normalized(normalized(clump - middle) + 0.3f * axis::up + 0.9f * dice.direction());
                const Vec3 place = clump + outwards * clumpRadius * 0.95f;
                // Skips fruit that would touch or sink into the ground, which can happen on low
                // bushes.
                if (place.y > 0.15f) all += one.aimed(outwards).at(place);
            }
        }
        return all;
    }

    // Only a reference, so the table entry must outlive the Grower. Keep the order of these
    // members: they are initialised in it, and each one is computed from those before it.
    const Broadleaf& tree;
    Vec3 radii, middle;
    float clumpRadius;
    Path clumps;
};

}  // namespace

void defineBroadleaves() {
    for (const Broadleaf& tree : broadleaves) {
        // The lambda refers to an entry of the static table, which stays alive. The Grower is
        // built when an object is made and lives just long enough to hand over its forms.
        Catalogue::add({Qd_CategoryType::Tree, tree.key, tree.collection,
                        [&tree](SceneObject& root) { makePlant(root, Grower(tree).forms(), tree.trunkRadius); }});
    }
}

}  // namespace taltrove::content
