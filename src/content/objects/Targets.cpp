// The paper target, balls, gems and the single targets.

#include "content/objects/Families.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// Places in the list that colourMaterials() gives. They must follow its order, because gems and
// balls choose their first material by them.
constexpr int red = 0, blue = 1, green = 2, yellow = 3, metallicRed = 4, metallicBlue = 5, metallicGreen = 6;

void makePaperTargetBoard(SceneObject& root) {
    constexpr float side = 1, thickness = 0.03f, border = 0.035f, front = -thickness / 2;
    const float corner = side / 2 - 2 * border;
    const Model sheet = card(Vec2(side - 2 * border)).at(0, 0, front);
    const Model rail = box({side, border, thickness}, 0.006f).at(0, (side - border) / 2, 0).pairedY();
    // The stiles fit between the rails, 0.93 long, so the corners do not overlap.
    const Model stile = box({border, side - 2 * border, thickness}, 0.006f).at((side - border) / 2, 0, 0).pairedX();
    // Turned to face away from the sheet. Its edge, at 0.4825, ends in the middle of the frame's
    // bars and so stays hidden.
    const Model back = polygon(rectangle(Vec2(side - border))).turnedY(180).at(0, 0, 0.005f);
    // The pins lie 0.001 in front of the sheet; on the same plane the two would flicker.
    const Model pins = polygon(circle(0.01f, 6)).at(corner, corner, front - 0.001f).pairedX().pairedY();
    makePlaceable(root, sheet + (rail + stile + pins).paint(oak) + back.paint(pine),
                  {.materials = targetMaterials(), .largestScale = 4});
    makeSnapping(root);
    makePaperTarget(root);
}

void makeApple(SceneObject& root) {
    // The profile goes from the bottom centre to the top centre. Both centres are hollow: the
    // apple rests on a ring of radius 0.016, and the stalk grows from 0.074, below the shoulder at
    // 0.085.
    const Outline profile{{0, 0.008f},      {0.016f, 0},      {0.032f, 0.01f}, {0.044f, 0.035f},
                          {0.046f, 0.058f}, {0.037f, 0.078f}, {0.02f, 0.085f}, {0, 0.074f}};
    const Model stalk =
        tube({{0, 0.074f, 0}, {0.001f, 0.092f, 0}, {0.006f, 0.103f, 0}}, 0.0022f, 4).paint(matte(0x5c3c20));
    // A single flat polygon, so it needs both sides to be seen from below.
    const Model leaf =
        polygon(rounded({{0, 0}, {-0.012f, 0.018f}, {-0.042f, 0.016f}, {-0.024f, -0.003f}}, 0.008f)).twoSided();
    const Model apple =
        lathe(profile, 14, 75).fitted() + stalk + leaf.turnedX(25).at(0.002f, 0.09f, 0).paint(matte(0x4c9c38));
    makePlaceable(root, apple, {.materials = appleMaterials(), .firstMaterial = 1, .largestScale = 6});
    makeBurstingTarget(root, Substance::Fruit);
}

// Gems.

/// Facets between two rings of points, the upper one turned by half a step.
Model facetBand(int count, Vec2 lower, Vec2 upper, float turn) {
    const float step = 360 / float(count);
    const auto point = [](Vec2 ring, float angle) {
        return Vec3(polar(ring.x, angle).x, ring.y, polar(ring.x, angle).y);
    };
    // Two points on the lower ring and one on the upper, half a step further on. These and the
    // next upper point make the two triangles that are repeated around the gem.
    const Vec3 left = point(lower, turn), right = point(lower, turn + step), above = point(upper, turn + step / 2);
    Model band;
    // A ring of radius 0 is a single point, on which one of the triangles would have no area, so
    // that one is left out. This closes the tip and the flat top.
    if (lower.x > 0) band += triangle(left, above, right);
    if (upper.x > 0) band += triangle(right, above, point(upper, turn + 1.5f * step));
    return band.around(count);
}

/// A brilliant, standing on its point.
Model brilliant(int count, float tableRadius) {
    const Outline rings{
        {0, 0},     {0.075f, 0.075f}, {0.16f, 0.15f}, {0.08f + 0.58f * tableRadius, 0.185f}, {tableRadius, 0.215f},
        {0, 0.215f}};
    Model gem;
    // Each band is turned half a step more than the one below, as its lower ring is that one's
    // upper ring. With ten facets a step is 36 degrees and the bands turn by 18, 36, 54 and so on;
    // with another turn the corners would not meet.
    for (std::size_t i = 1; i < rings.size(); ++i)
        gem += facetBand(count, rings[i - 1], rings[i], 180 * float(i) / float(count));
    return gem;
}

Model trillion() {
    return brilliant(9, 0.06f)
        .warped([](Vec3 point) {
            // Three times the angle gives three bulges of 1.2 with hollows of 0.8 between them,
            // which makes the round gem a rounded triangle. Nine facets divide evenly among the
            // three corners.
            const float swell = 1 + 0.2f * std::cos(3 * std::atan2(point.x, point.z));
            return point * Vec3(swell, 0.8f, swell);
        })
        .turnedX(-75);
}

Model pointedStar() {
    const Outline rim = star(5, 0.2f, 0.085f);
    Model face;
    // A fan from the raised centre to the rim; the remainder joins the last point to the first.
    // The rim lies at z 0, so the mirrored back meets the front there.
    for (std::size_t i = 0; i < rim.size(); ++i)
        face += triangle({0, 0, -0.055f}, Vec3(rim[(i + 1) % rim.size()], 0), Vec3(rim[i], 0));
    return face.pairedZ();
}

struct Gem {
    const char* key;
    Model (*cut)();
    int material;
};

constexpr Gem gems[] = {
    {"Diamond2", [] { return brilliant(10, 0.095f); }, metallicBlue},
    {"Diamond1", trillion, metallicRed},
    {"Oktaider1",
     [] {
         // Turned in only four steps, the profile becomes two square pyramids, base to base.
         return lathe({{0, 0}, {0.15f, 0.15f}, {0, 0.3f}}, 4);
     },
     metallicGreen},
    {"Star1", pointedStar, yellow},
};

void makeGem(SceneObject& root, const Gem& gem) {
    // Faceting comes first, as it gives the corners of a facet one normal. The shade is worked out
    // from that normal, so each facet is evenly grey and differs from its neighbours.
    const Model sparkling = gem.cut().faceted().centred().on(0, 0, 0).edited([](Model::Vertex& vertex) {
        vertex.color = Color::grey(0.66f + 0.4f * hash(int(vertex.normal.x * 20), int(vertex.normal.y * 20)));
    });
    makePlaceable(root, sparkling, {.materials = colourMaterials(), .firstMaterial = gem.material, .largestScale = 4});
    makeBurstingTarget(root, Substance::Glass);
}

// Balls. Each has markings, so that it is seen to roll.

/// The part of a unit ball between two latitudes.
Model zone(float from, float to, int steps) {
    // On a unit ball around the origin the position is also the normal, so separate zones shade as
    // one round surface. This holds only before a zone is scaled or moved.
    return lathe(arc({0, 0}, 1, from, to, steps), 20).edited([](Model::Vertex& vertex) {
        vertex.normal = vertex.position;
    });
}

Model bandedBall() {
    return zone(22, 90, 4).pairedY() + (zone(14, 22, 1).paint(china) + zone(0, 14, 1).paint(gloss(0xf4c424))).pairedY();
}

Model ringedBall() {
    // Five zones of 18 degrees alternate in colour from pole to equator. The turn brings the poles
    // to the front and back, where the rings look like a target.
    return (zone(72, 90, 1) + zone(36, 54, 1) + zone(0, 18, 1) + (zone(54, 72, 1) + zone(18, 36, 1)).paint(china))
        .pairedY()
        .turnedX(90);
}

Model seamedBall() {
    // The seams stand 1.2 percent proud of the ball. Scaling the whole down by the same amount at
    // the end brings them back to radius 1, within the collider.
    const Model seam = zone(-1.6f, 1.6f, 1).scaled(1.012f);
    return (zone(-90, 90, 10) + (seam + seam.turnedX(90) + seam.turnedZ(90)).paint(rubber))
        .turnedY(20)
        .scaled(1 / 1.012f);
}

struct Ball {
    Qd_CategoryType category;
    const char* key;
    const char* collection;
    Model (*markings)();
    int material;
    float bounciness;
    Substance substance;
};

constexpr Ball balls[] = {
    {Qd_CategoryType::Object, "QdiBall", "", bandedBall, blue, 0.45f, Substance::Rubber},
    {Qd_CategoryType::Target, "QdiTargetBall", "QdiTargetBallCol", ringedBall, red, 0.15f, Substance::Ceramic},
    {Qd_CategoryType::Target, "QdiTargetBallRubber", "QdiTargetBallCol", seamedBall, green, 0.9f, Substance::Rubber},
};

// The category decides the last step: a target can burst, any other ball is only solid.
void makeBall(SceneObject& root, const Ball& ball) {
    constexpr float radius = 0.25f, rollingResistance = 0.4f;
    const Placing placing{.collision = Collision::Ball,
                          .materials = colourMaterials(),
                          .firstMaterial = ball.material,
                          .mass = 1,
                          .largestScale = 4};
    makePlaceable(root, ball.markings().scaled(radius), placing);
    // The collider and the body are used without a test, so this must follow makePlaceable(), with
    // a placing that asks for a ball with a mass.
    root.get<SphereCollider>()->bounciness = ball.bounciness;
    root.get<RigidBody>()->angularDrag = rollingResistance;
    (ball.category == Qd_CategoryType::Target ? makeBurstingTarget : makeSolid)(root, ball.substance);
}

// Turned things.

Model vase() {
    const Outline outside{{0.13f, 0},     {0.135f, 0.03f}, {0.12f, 0.06f}, {0.21f, 0.2f}, {0.3f, 0.38f},
                          {0.325f, 0.5f}, {0.3f, 0.6f},    {0.22f, 0.68f}, {0.2f, 0.75f}, {0.26f, 0.84f}};
    // Starts on the last point of the outside, so the lip has no gap, and runs down to the centre
    // at 0.1. Going down instead of up makes this wall face inwards.
    const Outline inside{{0.26f, 0.84f}, {0.235f, 0.845f}, {0.18f, 0.75f}, {0.28f, 0.52f}, {0.17f, 0.2f}, {0, 0.1f}};
    const MaterialPtr glaze = printed("Vase", {512, 256}, 0xcc7440, [](Canvas& canvas) {
        constexpr Color black = Color::hex(0x2c2422), cream = Color::hex(0xf0dcb0);
        canvas.rect({0, 0, 1, 0.06f}, black).rect({0, 0.22f, 1, 0.1f}, black).rect({0, 0.46f, 1, 0.04f}, black);
        canvas.rect({0, 0.205f, 1, 0.006f}, cream).rect({0, 0.33f, 1, 0.006f}, cream);
        // Each of the 16 repeats is 0.0625 wide. The meander ends at the height where it began,
        // 0.062 further on, and so runs into the next one as a single line.
        for (int i = 0; i < 16; ++i) {
            const float x = float(i) / 16;
            canvas.fill({{0, 0.06f}, {0.062f, 0.06f}, {0.031f, 0.16f}}, black, {x, 0});
            canvas.line({{x, 0.243f},
                         {x + 0.008f, 0.243f},
                         {x + 0.008f, 0.297f},
                         {x + 0.05f, 0.297f},
                         {x + 0.05f, 0.265f},
                         {x + 0.028f, 0.265f},
                         {x + 0.028f, 0.243f},
                         {x + 0.062f, 0.243f}},
                        0.006f, cream);
        }
    });
    const Model handle =
        tube(spline({{0.2f, 0.76f, 0}, {0.33f, 0.78f, 0}, {0.38f, 0.67f, 0}, {0.3f, 0.55f, 0}}, 2), 0.02f, 5);
    // The last lathe is a flat disc that closes the foot, which the outside profile leaves open.
    return lathe(outside, 16, 60).fitted().paint(glaze) + lathe(inside, 16, 60).paint(matte(0x8c4c2c)) +
           (handle.pairedX() + lathe({{0, 0}, {0.13f, 0}}, 16)).paint(matte(0x2c2422));
}

Model skittle() {
    const Model body = lathe(
        {{0, 0}, {0.026f, 0}, {0.05f, 0.05f}, {0.06f, 0.115f}, {0.052f, 0.175f}, {0.03f, 0.228f}, {0.025f, 0.245f}},
        14);
    const Model head =
        lathe({{0.024f, 0.285f}, {0.03f, 0.315f}, {0.032f, 0.345f}, {0.022f, 0.372f}, {0, 0.381f}}, 14, 60);
    // Three bands fill the neck between the body, which ends at 0.245, and the head, which starts
    // at 0.285. Their limits must keep meeting or a slit shows.
    const auto band = [](float from, float to) { return lathe({{0.0245f, from}, {0.0245f, to}}, 14); };
    return (body + head + band(0.259f, 0.271f) + (band(0.245f, 0.259f) + band(0.271f, 0.285f)).paint(gloss(0xd42c28)))
        .paint(china);
}

constexpr Prop turnedTargets[] = {
    {"QdVase01", vase, Substance::Ceramic, Collision::Exact},
    {"QdKegel01", skittle, Substance::Wood},
};

}  // namespace

void defineTargets() {
    Catalogue::add({Qd_CategoryType::Target, "QdiTarget01", "", makePaperTargetBoard});
    // The stored functions refer to entries of static tables, so they can be called long after
    // this loop.
    for (const Ball& ball : balls)
        Catalogue::add(
            {ball.category, ball.key, ball.collection, [&ball](SceneObject& root) { makeBall(root, ball); }});
    Catalogue::add({Qd_CategoryType::Target, "Aple1", "", makeApple});
    for (const Gem& gem : gems)
        Catalogue::add({Qd_CategoryType::Target, gem.key, "QdTargetsDiamondCol",
                        [&gem](SceneObject& root) { makeGem(root, gem); }});
    addBurstingTargets("", turnedTargets);
}

}  // namespace taltrove::content
