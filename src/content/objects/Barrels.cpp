// Drums, the wooden barrel and the futuristic containers.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr int sides = 16;

// An open ring without caps, centred on `height`. Around a solid body it shows only if its radius
// is the larger one.
Model band(float radius, float height, float width, int count = sides) {
    return lathe({{radius, height - width / 2}, {radius, height + width / 2}}, count);
}

Model steelDrum() {
    // The profile starts at the centre of the base, climbs the wall and returns to the axis at
    // 0.855. The rim is at 0.88, so the lid lies sunk below it.
    constexpr float radius = 0.285f, bead = 0.298f, height = 0.88f;
    Outline profile{{0, 0}, {bead, 0}, {bead, 0.02f}, {radius, 0.025f}};
    for (const float hoop : {0.3f, 0.58f})
        profile.insert(profile.end(), {{radius, hoop - 0.02f}, {bead, hoop}, {radius, hoop + 0.02f}});
    profile.insert(profile.end(), {{radius, height - 0.025f},
                                   {bead, height - 0.02f},
                                   {bead, height},
                                   {0.278f, height},
                                   {0.274f, 0.855f},
                                   {0, 0.855f}});
    // Only the two bungs are painted here. The body is left to the callers, which give it a choice
    // of materials or a paint.
    return lathe(profile, sides, 25) +
           (cylinder(0.035f, 0.02f, 8).on(0.1f, 0.855f, -0.17f) + cylinder(0.02f, 0.015f, 6).on(-0.1f, 0.855f, 0.18f))
               .paint(steel);
}

void makeColouredDrum(SceneObject& root) {
    std::vector<MaterialPtr> materials = colourMaterials();
    // Added last, so that each colour keeps the index it has in colourMaterials.
    materials.push_back(material("QdiMatBarrelDistr"));
    makePlaceable(root, steelDrum(), {.materials = materials});
    makeSolid(root, Substance::Metal);
}

Model oilDrum() {
    // Canvas heights count in widths: 64/512 is 0.125, so the text at 0.0625 is halfway up.
    const MaterialPtr stencil = printed("Oil drum", {512, 64}, 0xe8b420, [](Canvas& canvas) {
        canvas.text("OIL", {0.5f, 0.0625f}, 0.07f, Color::hex(0x202024));
    });
    // The label spans 0.33 to 0.55, between hoops that end at 0.32 and begin again at 0.56. Its
    // radius of 0.287 clears the wall at 0.285 but stays within the beads at 0.298.
    return steelDrum().paint(worn(0x303238)) + band(0.287f, 0.44f, 0.22f).fitted().paint(stencil);
}

Model plasticDrum() {
    const Outline profile{{0, 0},         {0.21f, 0},    {0.25f, 0.05f},  {0.285f, 0.25f}, {0.3f, 0.27f}, {0.29f, 0.3f},
                          {0.29f, 0.58f}, {0.3f, 0.61f}, {0.285f, 0.63f}, {0.26f, 0.78f},  {0.21f, 0.86f}};
    const Model grip = tube(
        bent({{0.26f, 0.76f, -0.06f}, {0.31f, 0.72f, -0.06f}, {0.31f, 0.72f, 0.06f}, {0.26f, 0.76f, 0.06f}}, 0.03f, 1),
        0.012f, 4);
    return (lathe(profile, sides, 60) +
            (cylinder(0.225f, 0.07f, sides, 0.015f).on(0, 0.85f, 0) + grip.pairedX()).paint(gloss(0x24262c)))
               .paint(gloss(0x2464c4)) +
           band(0.23f, 0.875f, 0.02f).paint(steel);
}

Model waterCooler() {
    const Outline bottle{{0.04f, 0},      {0.045f, 0.04f}, {0.135f, 0.11f}, {0.135f, 0.19f},
                         {0.125f, 0.21f}, {0.135f, 0.23f}, {0.135f, 0.31f}, {0.125f, 0.33f},
                         {0.135f, 0.35f}, {0.135f, 0.4f},  {0.11f, 0.43f},  {0, 0.43f}};
    // It stands at x = 0.05, and the second tap is a copy moved by -0.1 to x = -0.05, so the pair
    // is centred.
    const Model tap = box({0.035f, 0.06f, 0.04f}, 0.008f).at(0.05f, 0.8f, -0.175f);
    return (box({0.32f, 0.96f, 0.32f}, 0.03f).on(0, 0, 0) + cylinder(0.1f, 0.03f).on(0, 0.96f, 0) +
            (box({0.22f, 0.28f, 0.01f}).at(0, 0.72f, -0.158f) + box({0.2f, 0.025f, 0.08f}, 0.008f).at(0, 0.58f, -0.19f))
                .paint(gloss(0x4c545e)) +
            tap.paint(gloss(0x2c74e0)) + tap.at(-0.1f, 0, 0).paint(gloss(0xdc3428)) +
            box({0.2f, 0.008f, 0.006f}).at(0, 0.1f, -0.16f).repeated(4, {0, 0.03f, 0}).paint(gloss(0x9ca0a8)))
               .paint(china) +
           lathe(bottle, 12, 60).at(0, 0.96f, 0).paint(glass(0x4ca4f0, 0.72f));
}

Model woodenBarrel() {
    constexpr int staves = 16;
    constexpr float height = 0.9f;
    // A parabola that is widest at half height, with 0.34, and narrows to 0.271 at both ends.
    const auto radiusAt = [](float y) { return 0.34f - 0.34f * (y - height / 2) * (y - height / 2); };
    Model barrel;
    for (int i = 0; i < staves; ++i) {
        // A stave covers 22.5 degrees as one flat strip, cut into four along its height to follow
        // the belly.
        const Model stave = surface(1, 4, [&](float u, float v) {
            const Vec2 out = polar(radiusAt(v * height), 360 * (float(i) + u) / staves + 90);
            return Vec3(out.x, v * height, out.y);
        });
        // Each stave takes its strip of the texture 0.3 further along than the last, so the grain
        // differs between neighbours. The remainder runs 0, 2, 1, which gives shades of 0.78, 1.00
        // and 0.89 before the hash adds its part.
        barrel += stave.fitted({0.3f * float(i), 0, 0.13f, height}).shaded([i](Vec3) {
            return 0.78f + 0.11f * float(i * 2 % 3) + 0.06f * hash(i);
        });
    }
    const float rim = radiusAt(0);
    barrel += lathe({{0, 0}, {rim, 0}}, staves) +
              lathe({{rim, height}, {rim - 0.025f, height}, {rim - 0.025f, height - 0.035f}}, staves);
    // The head is as wide as the outer rim, so its edge is hidden: at that height the rim's inner
    // wall is at 0.246 and the staves are at 0.281. The rod starts inside the belly and sticks out
    // by 0.015.
    barrel += polygon(circle(rim, staves)).turnedX(90).at(0, height - 0.035f, 0) +
              rod({0, 0.45f, -0.3f}, {0, 0.45f, -0.355f}, 0.025f, 6);
    // Both ends of a hoop take the staves' radius at their own height, so the hoop leans with the
    // belly. The extra 0.006 keeps it outside the wood.
    for (const float hoop : {0.07f, 0.26f, 0.64f, 0.83f})
        barrel += lathe({{radiusAt(hoop - 0.025f) + 0.006f, hoop - 0.025f},
                         {radiusAt(hoop + 0.025f) + 0.006f, hoop + 0.025f}},
                        staves)
                      .paint(iron);
    return barrel.paint(oak);
}

constexpr Paint hull = gloss(0xd4d8de), armour = gloss(0x3c424e);

/// The heavy end caps of a futuristic barrel.
Model caps(float radius, float height, int count) {
    // The profile covers the upper 0.17 of the height and pairedY mirrors it, so these barrels are
    // centred on y = 0, while the drums stand on it. With a height below 0.34 the two caps would
    // run into each other.
    const float half = height / 2;
    const Model cap = lathe({{radius * 0.85f, half - 0.17f},
                             {radius, half - 0.13f},
                             {radius, half - 0.04f},
                             {radius * 0.86f, half},
                             {radius * 0.62f, half},
                             {radius * 0.56f, half - 0.03f},
                             {0, half - 0.03f}},
                            count, 20);
    return cap.pairedY().paint(armour);
}

Model platedBarrel() {
    const Outline plate{{-0.13f, -0.34f}, {0.13f, -0.34f}, {0.19f, -0.24f}, {0.19f, 0.24f},
                        {0.13f, 0.34f},   {-0.13f, 0.34f}, {-0.19f, 0.24f}, {-0.19f, -0.24f}};
    const Model shield =
        (extrusion(plate, 0.06f, 0.02f) + box({0.2f, 0.05f, 0.07f}).at(0, 0.16f, 0).pairedY().paint(gloss(0xf08020)))
            .paint(hull);
    // The glowing core reaches up to 0.35, past the start of the cap at 0.28, so no gap opens
    // between them. It shows between the three shields.
    return caps(0.29f, 0.9f, 6) + shield.at(0, 0, -0.25f).around(3) + band(0.22f, 0, 0.7f, 12).paint(glow(0x58f078)) +
           band(0.23f, -0.15f, 0.03f, 12).repeated(3, {0, 0.15f, 0}).paint(armour);
}

Model standardBarrel() {
    // The ribs are turned by 45 degrees, so they stand between the axes and leave the front free.
    // The glowing disc on top lies in the cap's hollow, whose floor is at 0.43 and whose rim is at
    // 0.46.
    return caps(0.3f, 0.92f, 12) + band(0.26f, 0, 0.7f, 12).paint(hull) +
           band(0.266f, 0.12f, 0.05f, 12).pairedY().paint(glow(0x40d8ff)) +
           box({0.07f, 0.68f, 0.06f}, 0.015f).at(0, 0, 0.265f).turnedY(45).around(4).paint(armour) +
           cylinder(0.09f, 0.02f, 12).at(0, 0.435f, 0).paint(glow(0x40d8ff));
}

Model greyContainer() {
    // One cube mirrored along three axes makes all eight corners. Each reaches 0.245 + 0.085 =
    // 0.33, so it stands out from the body, which ends at 0.3.
    const Model corner = box({0.17f, 0.17f, 0.17f}, 0.035f).at(Vec3(0.245f)).pairedX().pairedY().pairedZ();
    const Model hatch = extrusion(circle(0.19f, 8), 0.04f, 0.015f).turnedZ(22.5f).paint(armour) +
                        box({0.2f, 0.03f, 0.05f}).at(0, -0.06f, 0).repeated(3, {0, 0.06f, 0}).paint(glow(0xffa030));
    return box(Vec3(0.6f), 0.04f).paint(gloss(0x9ca2ac)) + corner.paint(armour) + hatch.at(0, 0, -0.3f).around(4) +
           box({0.28f, 0.03f, 0.28f}, 0.012f).at(0, 0.305f, 0).paint(hull);
}

Model wideBarrel() {
    // This canvas is 32/512 = 0.0625 high, so the rectangle of stripes fills it.
    const MaterialPtr stripes = printed("Wide barrel", {512, 32}, 0xf2b81c, [](Canvas& canvas) {
        emblems::hazardStripes(canvas, {0, 0, 1, 0.0625f}, 20);
    });
    const Model clamp = box({0.12f, 0.42f, 0.08f}, 0.02f).paint(hull) + box({0.04f, 0.2f, 0.09f}).paint(glow(0xff4838));
    // The stripes' radius is 0.006 larger than the hull's, which keeps them in front of it.
    return caps(0.46f, 0.62f, 12) + band(0.41f, 0, 0.4f, 12).paint(hull) +
           band(0.416f, 0, 0.14f, 12).fitted().paint(stripes) + clamp.at(0, 0, -0.43f).around(4) +
           cone(0.18f, 0.14f, 0.05f, 6).at(0, 0.3f, 0).paint(hull);
}

constexpr Prop drums[] = {
    {"BarrelBlack", oilDrum, Substance::Metal},
    {"BarrelBlue", plasticDrum, Substance::Rubber},
    {"Aquarius", waterCooler, Substance::Rubber},
};

constexpr Prop woodenBarrels[] = {{"QdWoodBarrel01", woodenBarrel, Substance::Wood}};

constexpr Prop futuristicBarrels[] = {
    {"QdSCiFiBarrel_TriPlatesS", platedBarrel, Substance::Metal},
    {"QdSCiFiBarrel_StandardS", standardBarrel, Substance::Metal},
    {"QdSCiFiBarrel_BoxGreyS", greyContainer, Substance::Metal},
    {"QdSCiFiBarrel_WideS", wideBarrel, Substance::Metal},
};

}  // namespace

void defineBarrels() {
    // The coloured drum and the three drums with fixed paints share the name QdiBarrelCol. The
    // wooden and futuristic barrels are added as bursting targets instead.
    Catalogue::add({Qd_CategoryType::Object, "QdiBarrel", "QdiBarrelCol", makeColouredDrum});
    addProps("QdiBarrelCol", drums);
    addBurstingTargets("", woodenBarrels);
    addBurstingTargets("QdTargetsSCiFiCol", futuristicBarrels);
}

}  // namespace taltrove::content
