/*
 * Builds turning stands for targets out of turntables, panels and hoops. A turntable returns a
 * hub, and whatever is built on that hub turns with it, while things built on the plot itself
 * stand still. Stacking a turntable on another one's hub therefore adds their speeds, which two of
 * the carousels rely on. The order of building follows from this: each level needs the hub or axle
 * that the one below returned.
 */
#include "content/builtin/structures/Carousels.h"

#include "content/builtin/kit/Machines.h"
#include "content/builtin/structures/Fair.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// A pole with two striped hoops and a golden tip, which covers that radius.
void crown(const Plot& hub, float height, float radius, Name colour) {
    const Plot top = hub.fit(ironColumn, {0.45f, height, 0.45f});
    // The arms are centred at half the radius and are almost as long as the radius, so each
    // reaches from the pole to the hoop.
    for (const Plot& arm : circle(top, 6, radius / 2)) timber(arm.up(0.2f), {0.08f, 0.08f, radius - 0.05f});
    for (const Plot& arm : circle(top, 3, radius / 4)) timber(arm.up(1), {0.08f, 0.08f, radius / 2 - 0.05f});
    hoop(top, radius, {0.65f, 0.06f}, colour);
    hoop(top.up(0.85f), radius / 2, {0.5f, 0.06f}, colour);
    panel(top, {0.3f, 1.8f, 0.3f}, goldMosaic)
        .up(-0.2f)
        .fit(floorTile, {0.55f, 0.55f, 0.32f}, {.look = goldMosaic, .tilt = {0, 0, 45}});
}

}  // namespace

std::vector<Plot> spokes(const Plot& hub, int count, float radius, Name colour, float tray) {
    // All thicknesses follow from the tray. The default of 0.8 gives beams of 0.16 and a hub block
    // 0.24 high, which is the height that the carousels below add to get on top of it.
    const float beam = 0.2f * tray;
    panel(hub, {4 * beam, 1.5f * beam, 4 * beam}, goldMosaic);
    std::vector<Plot> trays;
    for (const Plot& end : circle(hub, count, radius)) {
        // The end's plot heads outwards, so going back by half the arm's length centres it. The
        // arm starts one beam from the axis, inside the hub block, and leaves no gap.
        panel(end.at(0, (beam - radius) / 2), {beam, beam, radius - beam}, pearl);
        trays.push_back(panel(end.up(beam), {tray, beam, tray}, colour));
    }
    return trays;
}

void bottleCarousel(const Plot& plot) {
    hoop(plot, 4, {0.45f, 0.15f}, redMosaic, 16);
    const Plot hub = turntable(plot, 30);
    display(spokes(hub, 4, 3.1f, redMosaic), {wineBottle, waterBottle, oilBottle, beerBottle}, 3.8f);
    crown(hub.up(0.24f), 2.5f, 3.9f, redMosaic);
}

void tieredCarousel(const Plot& plot) {
    struct Deck {
        float degreesPerSecond, radius;
        Name colour;
        Key rider;
        float riderScale;
    };
    constexpr Deck decks[] = {
        {20, 4.4f, blueMosaic, grinningPumpkin, 1.6f},
        {-48, 3.3f, redMosaic, skittle, 3.4f},
        {66, 2.2f, greenMosaic, goldStar, 2},
    };
    hoop(plot, 5, {0.45f, 0.15f}, blueMosaic, 20);
    Plot axle = plot;
    for (const Deck& level : decks) {  // each rides on the one below, so their speeds add up
        // The actual speeds are 20, then 20 - 48 = -28, then -28 + 66 = 38 degrees per second, so
        // neighbouring decks turn in opposite directions.
        const Plot hub = turntable(axle, level.degreesPerSecond);
        display(spokes(hub, 4, level.radius, level.colour), {level.rider}, level.riderScale);
        axle = hub.up(0.24f).fit(ironColumn, {0.5f, 0.45f, 0.5f});
    }
    crown(axle, 1.1f, 2.8f, blueMosaic);
}

void crankshaft(const Plot& plot, float degreesPerSecond) {
    Plot pin = plot.fit(stripedSlab, {2.4f, 0.2f, 2.4f});
    float reach = 2.6f;
    for (const Key load : {canister, platedCanister, powerCube}) {
        const Plot hub = turntable(pin, degreesPerSecond, 0.8f);
        const Plot web = panel(hub, {2 * reach + 0.9f, 0.3f, 0.9f}, blueMosaic);
        // The load sits on one end of the web and the next turntable on the other. The reach
        // shrinks from 2.6 to 1.95 and 1.46, so the last star gets at most about 6 from the axis.
        web.at(-reach, 0).fit(crossedSlab, {0.9f, 0.06f, 0.9f}).put(load);
        pin = web.at(reach, 0).fit(stripedSlab, {0.9f, 0.06f, 0.9f}).fit(ironColumn, {0.4f, 0.8f, 0.4f}).turned(120);
        // Relative to the crank below, the default gives 14, -22.4 and 35.84; added up, the cranks
        // turn at 14, -8.4 and about 27.4.
        degreesPerSecond *= -1.6f;
        reach *= 0.75f;
    }
    pin.put(goldStar, {.scale = 2.2f});
}

}  // namespace taltrove::builtin
