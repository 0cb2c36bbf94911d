// Sources of power, and cans for their fuel.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr Paint blackPlastic = gloss(0x2a2c32);

Model carBattery() {
    // Label coordinates are in units of its width: 128 by 64 pixels run from 0 to 1 across and to
    // 0.5 in height. The card has the same ratio of 2 to 1, so nothing is stretched.
    const MaterialPtr label = printed("Battery", {128, 64}, 0x2458b0, [](Canvas& canvas) {
        canvas.text("12 V", {0.63f, 0.25f}, 0.2f, colors::white);
        emblems::lightning(canvas, {0.17f, 0.25f}, 0.16f);
    });
    // Modelled once on the middle line and placed twice below. Just the cone is painted here; the
    // base gets its red or blue there.
    const Model terminal = cylinder(0.022f, 0.012f, 8).on(0, 0.19f, -0.045f) +
                           cone(0.011f, 0.009f, 0.03f, 6).on(0, 0.2f, -0.045f).paint(steel);
    const Model handle =
        tube(bent({{-0.08f, 0.19f, 0}, {-0.07f, 0.24f, 0}, {0.07f, 0.24f, 0}, {0.08f, 0.19f, 0}}, 0.02f, 1), 0.007f, 4);
    // The front of the case lies at -0.165 / 2 = -0.0825. The label stands a millimetre before it,
    // as faces at one depth would flicker. The six caps run from x -0.1 to 0.1 in steps of 0.04.
    return (box({0.27f, 0.165f, 0.165f}, 0.006f).on(0, 0, 0) + box({0.28f, 0.03f, 0.175f}, 0.006f).on(0, 0.16f, 0) +
            handle)
               .paint(blackPlastic) +
           terminal.at(0.105f, 0, 0).paint(gloss(0xdc3028)) + terminal.at(-0.105f, 0, 0).paint(gloss(0x2c6cd0)) +
           cylinder(0.012f, 0.008f, 6).on(-0.1f, 0.19f, 0.05f).repeated(6, {0.04f, 0, 0}).paint(gloss(0xf2c41c)) +
           card({0.22f, 0.11f}).at(0, 0.083f, -0.0835f).paint(label);
}

Model generator() {
    const MaterialPtr controls = printed("Generator", {192, 96}, 0x24262c, [](Canvas& canvas) {
        canvas.disc({0.16f, 0.27f}, 0.11f, colors::white).line({{0.16f, 0.24f}, {0.21f, 0.34f}}, 0.015f, colors::red);
        emblems::lightning(canvas, {0.38f, 0.25f}, 0.13f);
        for (const float x : {0.6f, 0.84f})
            canvas.disc({x, 0.25f}, 0.1f, Color::hex(0x3c84dc))
                .disc({x - 0.035f, 0.25f}, 0.018f, colors::black)
                .disc({x + 0.035f, 0.25f}, 0.018f, colors::black);
    });
    // Half a hoop at one end. It starts and ends at z 0, so that mirroring in z closes it;
    // mirroring in x then puts a second at the other end.
    const Model hoop =
        tube(bent({{0.36f, 0.03f, 0}, {0.36f, 0.03f, -0.25f}, {0.36f, 0.58f, -0.25f}, {0.36f, 0.58f, 0}}, 0.07f, 2),
             0.016f, 5)
            .pairedZ()
            .pairedX();
    // One rail becomes four: copies at heights 0.09 and 0.47, both then mirrored to the other
    // side.
    const Model rails =
        rod({-0.36f, 0.09f, 0.25f}, {0.36f, 0.09f, 0.25f}, 0.014f, 5).repeated(2, {0, 0.38f, 0}).pairedZ();
    // The five fins rise from 0.31 to 0.414 and stay clear of the tank, whose underside is at 0.52
    // - 0.075 = 0.445.
    const Model engine = box({0.26f, 0.2f, 0.3f}, 0.02f).at(-0.14f, 0.19f, 0) +
                         box({0.2f, 0.012f, 0.26f}).at(-0.16f, 0.31f, 0).repeated(5, {0, 0.026f, 0}) +
                         rod({0, 0.2f, 0}, {0.32f, 0.2f, 0}, 0.11f, 10) +
                         rod({-0.25f, 0.36f, 0.18f}, {0.25f, 0.36f, 0.18f}, 0.05f, 8);
    const Model starter = cone(0.12f, 0.09f, 0.07f, 12).turnedZ(90).at(-0.3f, 0.2f, 0);
    return (cushion({0.62f, 0.15f, 0.44f}, 0.05f).at(0, 0.52f, 0) + starter).paint(gloss(0xd8342c)) +
           engine.paint(metal(0x848a92)) +
           (hoop + rails + cylinder(0.04f, 0.03f, 8).on(0.1f, 0.595f, 0) +
            box({0.36f, 0.19f, 0.05f}, 0.008f).at(0.14f, 0.34f, -0.225f) +
            box({0.05f, 0.03f, 0.05f}).on(0.36f, 0, 0.17f).pairedX().pairedZ())
               .paint(blackPlastic) +
           card({0.33f, 0.165f}).at(0.14f, 0.34f, -0.251f).paint(controls);
}

Model steelCan() {
    // The side view: the slope at the left, from 0.33 up to 0.39, is the shoulder where the spout
    // sits.
    const Outline side{{-0.17f, 0},   {0.17f, 0},      {0.17f, 0.42f}, {0.12f, 0.42f},
                       {0.1f, 0.39f}, {-0.06f, 0.39f}, {-0.17f, 0.33f}};
    // Deeper than the body's 0.16, so that the ribs stand out on both faces. The box at the
    // crossing is deeper still, at 0.18, and covers their overlap.
    const Model rib = box({0.03f, 0.3f, 0.175f}, 0.01f);
    const Model cross =
        (rib.turnedZ(42) + rib.turnedZ(-42) + box({0.09f, 0.1f, 0.18f}, 0.012f)).at(0, 0.185f, 0).shaded([](Vec3) {
            // One shade for the whole cross, which shares the body's paint and would hardly show
            // against it otherwise.
            return 0.82f;
        });
    const Model handles =
        tube(bent({{-0.06f, 0.38f, 0}, {-0.04f, 0.455f, 0}, {0.12f, 0.455f, 0}, {0.15f, 0.41f, 0}}, 0.025f, 1), 0.009f,
             4)
            .at(0, 0, -0.05f)
            .repeated(3, {0, 0, 0.05f});
    return (extrusion(rounded(side, 0.025f, 1), 0.16f, 0.018f) + cross + handles).paint(gloss(0xc82c28)) +
           cylinder(0.032f, 0.06f, 8, 0.006f).turnedZ(28).at(-0.125f, 0.385f, 0).paint(steel);
}

Model plasticCan() {
    const MaterialPtr label = printed("Fuel", {128, 64}, 0xf4f0e4, [](Canvas& canvas) {
        canvas.frame({0, 0, 1, 0.5f}, 0.04f, Color::hex(0xc82c28))
            .text("FUEL", {0.5f, 0.25f}, 0.22f, Color::hex(0xc82c28));
    });
    const Model handle = tube(
        bent({{-0.04f, 0.26f, 0}, {-0.02f, 0.35f, 0}, {0.12f, 0.35f, 0}, {0.13f, 0.25f, 0}}, 0.035f, 2), 0.017f, 6);
    const Model spout = cylinder(0.032f, 0.04f, 8).turnedZ(20).at(-0.105f, 0.285f, 0) +
                        taperedTube({{-0.105f, 0.29f, 0}, {-0.13f, 0.35f, 0}, {-0.2f, 0.4f, 0}}, 0.018f, 0.011f);
    // The label stands a millimetre off the front, at 0.096 against 0.095, and `around(2)` puts a
    // second on the back.
    return (cushion({0.32f, 0.28f, 0.19f}, 0.04f).on(0, 0, 0) + handle).paint(gloss(0xf4c420)) +
           spout.paint(blackPlastic) + card({0.18f, 0.09f}).at(0, 0.135f, -0.096f).around(2).paint(label);
}

// The substance is of the type by which `impactTemplate` picks its effect: there Metal throws 14
// sparks and Rubber none.
constexpr Prop powerSources[] = {{"PowerGenerator", generator, Substance::Metal},
                                 {"Battery_Final", carBattery, Substance::Rubber}};
constexpr Prop fuelCans[] = {{"Gascan_Red", steelCan, Substance::Metal},
                             {"Gascan_Yellow", plasticCan, Substance::Rubber}};

}  // namespace

void defineEquipment() {
    addProps("QdiPowerSrc01", powerSources);
    addProps("QdiGascan01", fuelCans);
}

}  // namespace taltrove::content
