// Columns, trusses, rails, the duct and the ladder.

#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// Columns, masts and posts are modelled about their middle, so a storey runs from -1.5 to 1.5.
constexpr float storey = 3;
constexpr Paint primer = worn(0x9c4434), girderBlue = worn(0x3c68a8);

Model boltedPlate(float side) {
    // One bolt is set at a corner and turned into the other three, which works because the plate
    // is square.
    return box({side, 0.025f, side}) +
           cylinder(0.018f, 0.03f, 6).at(0.4f * side, 0.02f, 0.4f * side).around(4).paint(steel);
}

Model column() {
    // The shaft is 0.05 shorter than the storey to leave room for a plate of 0.025 at each end;
    // together they measure exactly 3.
    const Model flange = box({0.03f, storey - 0.05f, 0.25f}).at(0.125f, 0, 0).pairedX();
    const Model web = box({0.22f, storey - 0.05f, 0.02f}) + box({0.22f, 0.02f, 0.22f}).at(0, 0.5f, 0).pairedY();
    return (flange + web + boltedPlate(0.44f).on(0, -storey / 2, 0).pairedY()).paint(primer);
}

/// A square lattice mast, half a metre across.
Model truss(float length) {
    // The posts are 0.05 thick around these corners, so the outside is at 0.25.
    constexpr float corner = 0.225f, bay = 0.5f;
    Model face = box({0.05f, length, 0.05f}).at(corner, 0, corner) +
                 box({2 * corner, 0.046f, 0.046f}).at(0, length / 2 - 0.025f, corner).pairedY();
    for (int i = 0; i < int(length / bay); ++i) {
        // The step is shrunk so that the braces fit between the end bars: for a length of 3, six
        // steps of 0.4917 fill 2.95. The length must be a multiple of the bay, as the count drops
        // any remainder and the lattice would then stop short of the top.
        const float side = i % 2 ? corner : -corner, step = (length - 0.05f) * bay / length,
                    from = 0.025f - length / 2 + step * float(i);
        face += beam({side, from, corner}, {-side, from + step, corner}, {0.028f, 0.028f});
    }
    // The face holds only one of its two posts; the quarter turns supply the other and keep posts
    // from being doubled.
    return face.around(4);
}

Model post(float length) {
    return (box({0.12f, length - 0.05f, 0.12f}, 0.012f) + boltedPlate(0.25f).on(0, -length / 2, 0).pairedY())
        .paint(worn(0x3e4650));
}

Model railing() {
    const Model hoop =
        tube(bent({{-0.93f, 0, 0}, {-0.93f, 1.02f, 0}, {0.93f, 1.02f, 0}, {0.93f, 0, 0}}, 0.14f), 0.028f);
    // The bands are 0.003 wider in radius than the hoop, so they show around it. The topmost ends
    // at 0.74, below the bend that starts at 0.88.
    const Model bands =
        cylinder(0.031f, 0.12f, 6).at(0.93f, 0.16f, 0).repeated(3, {0, 0.26f, 0}).pairedX().paint(worn(0x26282c));
    return (hoop + rod({-0.93f, 0.55f, 0}, {0.93f, 0.55f, 0}, 0.022f, 6) + rod({0, 0, 0}, {0, 1.02f, 0}, 0.024f, 6) +
            bands + box({0.14f, 0.015f, 0.14f}).on(-0.93f, 0, 0).repeated(3, {0.93f, 0, 0}))
        .paint(safetyYellow);
}

Model duct() {
    constexpr float radius = 0.23f;
    // An open wall without ends, built upright along y.
    const Model pipe = lathe({{radius, -1}, {radius, 1}}, 14);
    const Model flange =
        lathe({{radius - 0.01f, -0.02f}, {0.25f, -0.02f}, {0.25f, 0.02f}, {radius - 0.01f, 0.02f}}, 14);
    const Model seams = lathe({{radius, -0.012f}, {radius + 0.008f, 0}, {radius, 0.012f}}, 14)
                            .at(0, 0.33f, 0)
                            .repeated(2, {0, 0.33f, 0})
                            .pairedY();
    // The bars are 0.004 deeper than the box, so they stand out by 0.002 instead of sharing its
    // face.
    const Model grille =
        box({0.42f, 0.24f, 0.1f}, 0.01f) +
        box({0.36f, 0.022f, 0.104f}).at(0, -0.075f, 0).repeated(4, {0, 0.05f, 0}).paint(metal(0x24262a));
    // The wall faces outwards only, so a reversed copy in darker metal forms the inside that is
    // seen through the open ends.
    const Model run = pipe + pipe.insideOut().paint(metal(0x50545a)) + flange.at(0, 0.98f, 0).pairedY() + seams;
    // Only the pipe is turned to lie along x. The grille is already modelled as it will hang and
    // must stay outside the turn.
    return (run.turnedZ(90) + grille.at(0, 0, -0.198f)).paint(steel);
}

// The horizontal pieces are the upright models laid over by a quarter turn.
constexpr Prop structures[] = {
    {"IronColon", column, Substance::Metal},
    {"IronScaffolding", [] { return truss(storey).paint(safetyYellow); }, Substance::Metal, Collision::Exact},
    {"IronScaffoldingHorizontal", [] { return truss(4).turnedZ(90).paint(girderBlue); }, Substance::Metal},
    {"MetalBorder", [] { return post(storey); }, Substance::Metal},
    {"MetalBorderHorizontal", [] { return post(2).turnedZ(90); }, Substance::Metal},
    {"GroundMetalBorder", railing, Substance::Metal, Collision::Exact},
    {"VentilationPipe", duct, Substance::Metal},
};

void makeLadder(SceneObject& root) {
    constexpr int rungs = 10, climbedLikeALadder = 2;
    const Model stiles = box({0.05f, storey, 0.1f}, 0.01f).on(0.3f, 0, 0).pairedX().paint(oak);
    // The rungs are 0.3 apart, from 0.15 to 2.85. Half a gap at each end keeps the spacing even
    // when one ladder stands on another.
    const Model steps =
        rod({-0.3f, 0.15f, 0}, {0.3f, 0.15f, 0}, 0.024f, 6).repeated(rungs, {0, storey / rungs, 0}).paint(pine);
    makePlaceable(root, stiles + steps).ClimbType = climbedLikeALadder;
    makeSolid(root, Substance::Wood);
    makeSnapping(root);
}

/// The built-in places stretch it into their posts, rails and shelves.
void makeTimber(SceneObject& root) {
    makePlaceable(root, beam({-1, 0, 0}, {1, 0, 0}, {0.2f, 0.2f}).on(0, 0, 0).paint(wood(0xa87444)));
    makeSolidAndSnapping(root, Substance::Wood);
}

}  // namespace

void defineStructures() {
    Catalogue::addUnlisted({Qd_CategoryType::Material, "Timber", "", makeTimber});
    addBuildingElements("Qd_ColonCol", structures);
    Catalogue::add({Qd_CategoryType::Material, "QdStairs01", "", makeLadder});
}

}  // namespace taltrove::content
