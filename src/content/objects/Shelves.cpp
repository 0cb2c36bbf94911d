/*
 * Builds three metal racks from one model that varies in size, bays, levels and paint.
 */
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

/// Warehouse racking of `bays` side by side, each of size `bay`.
Model rack(Vec3 bay, int bays, int levels, Paint frame, Paint deck) {
    // At least two levels are needed, since the rise divides by one less. A bay 1.9 high with five
    // levels rises by 1.65 / 4 = 0.4125, which puts the shelves from 0.15 to 1.8.
    const float post = 0.025f + 0.015f * bay.y, depth = bay.z / 2 - post / 2,
                rise = (bay.y - 0.25f) / float(levels - 1);
    Model end = box({post, bay.y, post}).on(0, 0, depth).pairedZ();
    for (int level = 0; level + 1 < levels; ++level) {
        // The side changes with each level, so a brace starts where the one below ended and they
        // form a zigzag.
        const float from = 0.15f + rise * float(level), side = level % 2 ? depth : -depth;
        end += beam({0, from, side}, {0, from + rise, -side}, Vec2(post * 0.4f));
    }
    const Model shelf = box({bay.x, 1.3f * post, post * 0.7f}).at(0, 0, depth).pairedZ().paint(frame) +
                        box({bay.x, 0.025f, bay.z - post}).at(0, 0.65f * post, 0).paint(deck);
    // Neighbouring bays share an end, hence one end more than bays: two bays of 2 have ends at 0,
    // 2 and 4.
    return end.repeated(bays + 1, {bay.x, 0, 0}).paint(frame) +
           shelf.at(bay.x / 2, 0.15f, 0).repeated(levels, {0, rise, 0}).repeated(bays, {bay.x, 0, 0});
}

constexpr Prop shelves[] = {
    {"Shelf",
     [] {
         return rack({1.1f, 1.9f, 0.45f}, 1, 5, worn(0x68747f), worn(0xb4bcc4));
     },
     Substance::Metal, Collision::Exact},
    {"YellowFieldBig",
     [] {
         return rack({2, 3, 1}, 2, 4, safetyYellow, pine);
     },
     Substance::Metal, Collision::Exact},
    {"YellowField",
     [] {
         return rack({1.8f, 1.8f, 0.7f}, 1, 3, safetyYellow, pine);
     },
     Substance::Metal, Collision::Exact},
};

}  // namespace

void defineShelves() {
    addProps("QdiShelfCol", shelves);
}

}  // namespace taltrove::content
