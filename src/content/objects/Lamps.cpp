/*
 * Builds the lamps listed in one table and registers each under its key. A row names the function
 * that makes the model and says where the light goes and how the lamp behaves. `makeLamp` turns
 * that into an object: it stands the model on its base, adds the light as a child, hands both to
 * the switch and then makes the lamp either breakable or solid. The position of the light and the
 * tilt of a beam are written in the table separately from the model, so a change to one usually
 * calls for a change to the other.
 */
#include "content/objects/Families.h"
#include "engine/render/Light.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// Every model begins with its shining part, which is what switching dims.
constexpr Paint warmShade = glow(0xffe9b8), coldShade = glow(0xf0f8ff), fitting = gloss(0x34383e);

/// A shade is brightest in its middle, which keeps it from looking flat.
Model shining(const Model& shade, Paint paint) {
    // The bounds are those of the shade alone, so it has to be tinted before hood, foot or rod are
    // added.
    const Bounds bounds = shade.bounds();
    return shade.paint(paint).edited([&](Model::Vertex& vertex) {
        // This runs from 0 at mid-height to 1 at top and bottom, and its square keeps the tint
        // near the ends: halfway out only a quarter of it applies. The division requires a shade
        // that has some height.
        const float offMiddle = std::abs(vertex.position.y - bounds.center().y) / bounds.halfSize().y;
        vertex.color = vertex.color * blend(colors::white, Color::hex(0xf4d4a8), offMiddle * offMiddle);
    });
}

// The profile lists radius and height from the axis at the floor back to the axis at 0.14, the
// level from which the lantern's shade starts.
Model foot() {
    return lathe({{0, 0}, {0.12f, 0}, {0.12f, 0.025f}, {0.045f, 0.05f}, {0.035f, 0.1f}, {0.09f, 0.14f}, {0, 0.14f}},
                 12);
}

Model lantern() {
    // The ring at 0.3 looks redundant on a straight wall, but it is what carries the bright
    // middle. Without it the wall would have vertices at its two ends only, both fully tinted.
    const Model shade = lathe({{0, 0.14f}, {0.11f, 0.14f}, {0.11f, 0.3f}, {0.11f, 0.46f}}, 12);
    const Model hood = lathe({{0, 0.46f}, {0.15f, 0.46f}, {0.04f, 0.53f}, {0, 0.57f}}, 12);
    return shining(shade, warmShade) + (foot() + hood + cylinder(0.12f, 0.02f).at(0, 0.14f, 0) +
                                        box({0.012f, 0.32f, 0.012f}).at(0.08f, 0.3f, 0.08f).around(4))
                                           .paint(fitting);
}

Model globe() {
    // The ball's lowest point is at 0.12, so it sinks 0.02 into the foot and no gap shows.
    return shining(sphere(0.19f, 16).at(0, 0.31f, 0), warmShade) + foot().paint(fitting);
}

/// A ceiling rose at `height`, and the rod or flex down from it.
Model suspension(float from, float height, float radius) {
    // The rose is 0.04 high and starts that far below `height`, so its top ends level with the
    // rod's. `from` should lie inside the lamp's body to hide the lower end.
    return cone(0.035f, 0.08f, 0.04f).on(0, height - 0.04f, 0) + rod({0, from, 0}, {0, height, 0}, radius, 5);
}

Model ceilingDrum() {
    const Model shade = lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.09f}, {0.2f, 0.18f}, {0, 0.18f}}, 16);
    // Raising the shade by the ring's thickness brings the underside of the lower ring to y = 0.
    // The rings at 0.008 and 0.188 then cover both edges of the shade.
    return shining(shade.at(0, 0.008f, 0), warmShade) +
           (torus(0.2f, 0.008f, 16, 4).at(0, 0.008f, 0).repeated(2, {0, 0.18f, 0}) + suspension(0.18f, 0.4f, 0.01f))
               .paint(brass);
}

Model ceilingGlobe() {
    return shining(sphere(0.16f, 16).on(0, 0, 0), warmShade) +
           (cone(0.07f, 0.03f, 0.06f).on(0, 0.3f, 0) + suspension(0.3f, 0.55f, 0.01f)).paint(brass);
}

/// A floodlight's head, shining towards -z.
Model floodlight() {
    // The turn brings the profile's x = -0.06 side to the front at z = -0.06. The shining card
    // lies 0.002 before it and the guard bars before the card.
    const Model housing =
        extrusion({{-0.06f, -0.11f}, {0.02f, -0.11f}, {0.09f, -0.05f}, {0.09f, 0.05f}, {0.02f, 0.11f}, {-0.06f, 0.11f}},
                  0.3f, 0.012f)
            .turnedY(-90);
    const Model guard = box({0.006f, 0.2f, 0.006f}).at(-0.07f, 0, -0.066f).repeated(3, {0.07f, 0, 0});
    return card({0.25f, 0.17f}).at(0, 0, -0.062f).paint(coldShade) + housing.paint(gloss(0xf2b81c)) +
           guard.paint(fitting);
}

Model tripodLight() {
    // One leg and its strut are modelled towards +z; `around(3)` below spreads them into the
    // tripod.
    const Model leg =
        rod({0, 0.75f, 0.02f}, {0, 0.012f, 0.5f}, 0.016f, 5) + rod({0, 0.36f, 0}, {0, 0.36f, 0.27f}, 0.008f, 4);
    const Model mast = rod({0, 0.33f, 0}, {0, 1.6f, 0}, 0.017f, 6) + box({0.5f, 0.03f, 0.03f}).at(0, 1.6f, 0) +
                       cylinder(0.035f, 0.08f, 6).at(0, 0.75f, 0);
    // A turn of -12 tips the heads down and goes with a `beamPitch` of 12 in the table, which has
    // the opposite sign.
    return floodlight().turnedX(-12).at(0.18f, 1.72f, 0).pairedX() + leg.around(3).paint(gloss(0xf2b81c)) +
           mast.paint(fitting);
}

Model floorLight() {
    // The path starts and ends at x = 0, so its mirror image joins it to form one closed stand.
    const Model stand = tube(bent({{0, 0.014f, -0.16f},
                                   {0.18f, 0.014f, -0.16f},
                                   {0.18f, 0.014f, 0.15f},
                                   {0.18f, 0.2f, 0},
                                   {0.18f, 0.42f, 0.03f},
                                   {0, 0.42f, 0.03f}},
                                  0.05f, 2),
                             0.013f, 5);
    // The head tilts up by 15, matched by a `beamPitch` of -15. The rod at 0.22 passes through the
    // head as its pivot.
    return floodlight().turnedX(15).at(0, 0.22f, 0) +
           (stand.pairedX() + rod({-0.18f, 0.22f, 0}, {0.18f, 0.22f, 0}, 0.012f, 5) +
            rod({-0.07f, 0.42f, 0.03f}, {0.07f, 0.42f, 0.03f}, 0.02f, 6))
               .paint(fitting);
}

// The profile ends open at the neck, at radius 0.02 and height 0.14, so whatever uses the bulb has
// to cover that end.
Model bulb() {
    return shining(
        lathe({{0, 0}, {0.035f, 0.012f}, {0.052f, 0.05f}, {0.042f, 0.09f}, {0.022f, 0.125f}, {0.02f, 0.14f}}, 10, 60),
        warmShade);
}

Model cagedBulb() {
    // The bars are widest, 0.075 at height 0.08, where the ring of the same radius ties them
    // together. Their upper ends run into the socket.
    const Model bar = tube({{0, 0.003f, 0}, {0.055f, 0.02f, 0}, {0.075f, 0.08f, 0}, {0.04f, 0.18f, 0}}, 0.0035f, 3);
    const Model cable = tube(spline({{0, 0.26f, 0}, {0.01f, 0.38f, 0}, {-0.02f, 0.5f, 0}, {0, 0.62f, 0}}), 0.007f, 4);
    // Raised by 0.03, the bulb has its neck at 0.17, exactly where the socket begins.
    return bulb().at(0, 0.03f, 0) + (bar.around(6) + torus(0.075f, 0.0035f, 12, 3).at(0, 0.08f, 0)).paint(fitting) +
           lathe({{0, 0.17f}, {0.045f, 0.17f}, {0.04f, 0.2f}, {0.024f, 0.21f}, {0.02f, 0.3f}, {0, 0.3f}}, 10)
               .paint(gloss(0xe8641c)) +
           (cable + torus(0.03f, 0.006f, 8, 3).turnedX(90).at(0, 0.645f, 0)).paint(fitting);
}

Model pendant() {
    const Model dome =
        lathe({{0.26f, 0.07f}, {0.22f, 0.15f}, {0.13f, 0.22f}, {0.05f, 0.24f}, {0.045f, 0.32f}, {0, 0.32f}}, 16, 50);
    // The dome is an open shell, so a copy turned inside out gives it a glowing lining. At 0.99 of
    // the size it stays just within the outer skin.
    return bulb() + dome.scaled(0.99f).insideOut().paint(warmShade) + dome.paint(gloss(0x3c7c5c)) +
           suspension(0.3f, 1, 0.006f).paint(fitting);
}

Model stripLight() {
    const Model hood = extrusion({{-0.11f, 0.07f}, {0.11f, 0.07f}, {0.07f, 0.12f}, {-0.07f, 0.12f}}, 1.25f).turnedY(90);
    const Model sockets = box({0.03f, 0.08f, 0.15f}).on(0.6f, 0, 0).pairedX();
    // The tubes rest at y = 0 and end at x = 0.59, inside sockets that span 0.585 to 0.615.
    return rod({-0.59f, 0.022f, 0.045f}, {0.59f, 0.022f, 0.045f}, 0.022f, 6).pairedZ().paint(coldShade) +
           hood.paint(gloss(0x58626e)) +
           (sockets + suspension(0.12f, 0.4f, 0.005f).at(0.42f, 0, 0).pairedX()).paint(fitting);
}

struct Lamp {
    const char* key;
    Model (*model)();
    // Measured from the lamp's base, since `makeLamp` sets the model down at y = 0. Negative
    // heights put the light below a hanging lamp.
    Vec3 lightAt;
    std::uint32_t color;
    float range;
    bool isFragile;  ///< A bullet breaks it, and that costs points.
    /// It stands where it is set down, like furniture. The others hang, seated on the face that they are aimed at; a
    /// standing lamp seated so would go to the nearest corner of a floor, which walls stand on.
    bool isStanding;
    std::optional<float> beamPitch;  ///< For a floodlight: degrees below level.
};

// These colour the light that is cast, while the paints above colour the shade itself. Rows with
// `cold` use models with `coldShade`, and a new row should keep the two in step.
constexpr std::uint32_t warm = 0xffdca4, cold = 0xe8f2ff;

// clang-format off
constexpr Lamp lamps[] = {
    // key                          model         light at            colour range fragile standing beam
    {"QdiLamp01_cylindr",            lantern,      {0, 0.3f, 0},       warm, 10, true,  true},
    {"QdiLamp01Roof_cylindr",        ceilingDrum,  {0, -0.05f, 0},     warm, 10, true,  false},
    {"QdiLamp02_sphere",             globe,        {0, 0.31f, 0},      warm, 12, true,  true},
    {"QdiLamp02Roof_sphere",         ceilingGlobe, {0, 0.1f, 0},       warm, 12, true,  false},
    {"QdiLight01_Triangel",          tripodLight,  {0, 1.7f, -0.12f},  cold, 24, false, true,  12},
    {"QdiLight02_ConstructionFloor", floorLight,   {0, 0.25f, -0.1f},  cold, 18, false, true,  -15},
    {"CableLight",                   cagedBulb,    {0, 0.08f, 0},      warm, 7,  false, false},
    {"CeilingCableLight",            pendant,      {0, 0, 0},          warm, 12, false, false},
    {"WorkLight",                    stripLight,   {0, -0.05f, 0},     cold, 12, false, false},
};
// clang-format on

void makeLamp(SceneObject& root, const Lamp& lamp) {
    constexpr int penalty = 10;
    makePlaceable(root, lamp.model().on(0, 0, 0), {.largestScale = 3});
    if (!lamp.isStanding) makeSnapping(root);

    // The half turn points the light towards -z, where the floodlights face. For a lamp without a
    // beam the pitch falls back to 0, and its direction does not matter.
    SceneObject& source = root.addChild("Point light", lamp.lightAt, {lamp.beamPitch.value_or(0), 180, 0});
    Light& light = source.add<Light>();
    // What counts is that a pitch is given, not its value, so a level beam of 0 would still be a
    // spot. The same test picks the stronger intensity.
    light.kind = lamp.beamPitch ? LightKind::Spot : LightKind::Point;
    light.color = Color::hex(lamp.color);
    light.range = lamp.range;
    light.intensity = lamp.beamPitch ? 2.0f : 1.25f;
    light.spotAngle = 95;
    makeSwitchableLamp(root, source);
    // Each lamp gets one of the two set-ups. The penalty applies to fragile rows only.
    if (lamp.isFragile)
        makePenaltyTarget(root, Substance::Glass, penalty);
    else
        makeSolid(root, Substance::Metal);
}

}  // namespace

// The callbacks refer to rows of `lamps`, which has static storage and so outlives this loop.
void defineLamps() {
    for (const Lamp& lamp : lamps)
        Catalogue::add(
            {Qd_CategoryType::Object, lamp.key, "QdiLightSys01", [&lamp](SceneObject& root) { makeLamp(root, lamp); }});
}

}  // namespace taltrove::content
