/*
 * Builds the shared parts of guns from the kit's shapes. The plain shapes take centimetres and
 * turn them into metres as they call the kit, and the fittings are put together from those shapes.
 * A finished Model is therefore in metres, and must not be scaled by `centimetre` again. Offsets
 * given to moved and row are in centimetres, while the kit's own calls, such as at, torus and
 * sphere, take metres.
 */
#include "content/objects/devices/GunParts.h"

namespace taltrove::content::gun {

using namespace kit;
using namespace kit::paints;

namespace {

constexpr int roundSides = 12;

// The brass fills the first 68% of the length and narrows over its last radius. The bullet starts
// a little thinner than the neck, 0.68 against 0.7 of the radius, so it looks seated inside.
Model cartridge(float back, float length, float radius, float y) {
    const float neck = back + length * 0.68f;
    return turned({{back, radius}, {neck - radius, radius}, {neck, radius * 0.7f}}, y).paint(brass) +
           turned({{neck, radius * 0.68f}, {back + length * 0.86f, radius * 0.55f}, {back + length, radius * 0.1f}}, y)
               .paint(metal(0xc0703c));
}

/// The strip of a magazine's side between two shares of its depth, and two of its length.
Outline magazineStrip(const MagazineShape& shape, Vec2 across, Vec2 along) {
    constexpr int steps = 5;
    // The spine bends with the square of the way down: with a sweep of -1.2 it is 0.3 back at half
    // length and 1.2 at the foot. The offset runs square to that curve, which keeps the depth even
    // along the bend.
    const auto point = [&](float share, int step) {
        const float down = blend(along.x, along.y, static_cast<float>(step) / steps);
        const Vec2 spine{shape.back + shape.sweep * down * down, shape.top - shape.length * down};
        return spine + normalized(Vec2{shape.length, 2 * shape.sweep * down}) * shape.depth * share;
    };
    Outline strip;
    // Down one edge and back up the other, so the points form a single loop that does not cross
    // itself.
    for (int step = 0; step <= steps; ++step) strip.push_back(point(across.x, step));
    for (int step = steps; step >= 0; --step) strip.push_back(point(across.y, step));
    return strip;
}

}  // namespace

// The extrusion's x becomes z through the turn of -90 degrees, which sends the outline's first
// coordinate towards the muzzle. A turn the other way would build the part back to front.
Model side(const Outline& outline, float width, float bevel) {
    Outline metres = outline;
    for (Vec2& point : metres) point *= centimetre;
    return extrusion(metres, width * centimetre, bevel * centimetre).turnedY(-90);
}

Model block(float back, float front, float bottom, float top, float width, float bevel) {
    return beam(Vec3{0, (bottom + top) / 2, back} * centimetre, Vec3{0, (bottom + top) / 2, front} * centimetre,
                Vec2{width, top - bottom} * centimetre, bevel * centimetre);
}

Model pipe(float back, float front, float radius, float y) {
    return turned({{back, radius}, {front, radius}}, y);
}

// Swaps each (z, radius) point into the lathe's (radius, height) and adds a point on the axis at
// both ends, which closes them. The quarter turn then lays the axis along z. The profile must not
// be empty, as its first and last points are read.
Model turned(const Outline& profile, float y) {
    Outline closed{{0, profile.front().x * centimetre}};
    for (const Vec2 point : profile) closed.push_back(Vec2{point.y, point.x} * centimetre);
    closed.push_back({0, profile.back().x * centimetre});
    return moved(lathe(closed, roundSides).turnedX(90), {0, y, 0});
}

Model pin(float z, float y, float radius, float width) {
    return strut({-width / 2, y, z}, {width / 2, y, z}, radius);
}

Model strut(Vec3 from, Vec3 to, float radius) {
    return rod(from * centimetre, to * centimetre, radius * centimetre);
}

Model row(const Model& piece, int count, float pitch) {
    return piece.repeated(count, {0, 0, pitch * centimetre});
}

Model moved(const Model& piece, Vec3 offset) {
    return piece.at(offset * centimetre);
}

// Just the upper edge follows `top`; the other points are fixed around the fist, so the hand fits
// whatever the receiver's height.
Model pistolGrip(float top) {
    return side(
        rounded({{-1.6f, top}, {3.2f, top}, {2.3f, -6.5f}, {2.2f, -8.2f}, {0.6f, -13}, {-4, -12.4f}, {-1.8f, -6.2f}},
                0.7f),
        3, 0.6f);
}

Model triggerGroup(float top) {
    // Widening x by 2.2 flattens the round wire into a strap, 0.4 thick and 0.88 wide for the
    // guard. The paths lie at x = 0, so the widening does not shift them.
    const auto wire = [top](Path path, float radius) {
        for (Vec3& point : path) point = (point + Vec3{0, top, 0}) * centimetre;
        return tube(bent(path, centimetre), radius * centimetre).scaled({2.2f, 1, 1});
    };
    return wire({{0, -3.1f, 2}, {0, -3.1f, 7.6f}, {0, 0, 8}}, 0.2f).paint(blued) +
           wire({{0, 0, 4.2f}, {0, -1.5f, 4}, {0, -2.4f, 5}}, 0.17f).paint(steel);
}

Model rail(float back, float front, float bottom) {
    constexpr float pitch = 1.4f;
    const Model tooth = block(back, back + pitch / 2, bottom + 0.4f, bottom + 0.85f, 2.1f, 0);
    // A tooth fills half a pitch, and rounding the count this way keeps the last one from passing
    // `front`: 20 cm gives 14 teeth, which span 13 * 1.4 + 0.7 = 18.9 cm.
    return block(back, front, bottom, bottom + 0.5f, 1.7f, 0).paint(polymer) +
           row(tooth, static_cast<int>((front - back) / pitch + 0.5f), pitch).paint(blued);
}

Model frontSight(float z, float bottom, float top) {
    // The post and ears take up the last 1.4 cm, so `top` has to lie further than that above
    // `bottom` for the tower to have any height.
    const float shoulder = top - 1.4f;
    const Model tower =
        side({{z - 1.8f, bottom}, {z + 1, bottom}, {z + 0.7f, shoulder}, {z - 0.7f, shoulder}}, 1.5f, 0.15f);
    const Model ears = moved(block(z - 0.6f, z + 0.6f, shoulder - 0.3f, top + 0.2f, 0.25f, 0), {0.75f, 0, 0}).pairedX();
    return (tower + ears).paint(blued) + strut({0, shoulder, z}, {0, top, z}, 0.15f).paint(steel);
}

Model peepSight(float z, float bottom) {
    const Model ring = moved(torus(0.55f * centimetre, 0.2f * centimetre, 10, 4).turnedX(90), {0, bottom + 1.9f, z});
    return (block(z - 1.2f, z + 1.2f, bottom, bottom + 1.3f, 2.3f) + ring + pin(z, bottom + 0.7f, 0.5f, 3.2f))
        .paint(blued);
}

Model flashHider(float front, float length, float radius) {
    const float back = front - length;
    // One bar runs right through the tube and shows 0.02 cm on both sides, so three bars at 60
    // degrees make six slots. The length must exceed about 0.77 cm, or the bar's ends change
    // places.
    const Model slot = block(back + length * 0.35f, front - 0.5f, -0.15f, 0.15f, 2 * radius + 0.04f, 0);
    return turned({{back, radius * 0.75f}, {back + 0.6f, radius}, {front, radius}}).paint(blued) +
           (slot + slot.turnedZ(60) + slot.turnedZ(120)).paint(recess) + bore(front, radius * 0.6f);
}

Model bore(float front, float radius) {
    // Stands 0.03 cm proud of the muzzle, since two faces in one plane would flicker.
    return pipe(front - 0.2f, front + 0.03f, radius).paint(recess);
}

Model telescope(float back, float length, float bottom, float objectiveRadius) {
    // Leaves 0.9 cm between the objective bell and `bottom`, however wide the bell is.
    const float y = bottom + objectiveRadius + 0.9f;
    const float front = back + length;
    const float middle = back + length * 0.47f;
    // The profile needs a length above 16.5 cm, so that the eyepiece's taper ends before the one
    // to the objective begins.
    const Model tube = turned({{back, 1.9f},
                               {back + 5.5f, 1.9f},
                               {back + 7.5f, 1.3f},
                               {front - 9, 1.3f},
                               {front - 5, objectiveRadius},
                               {front, objectiveRadius}},
                              y);
    const Model mount = pipe(0, 1.6f, 1.65f, y) + block(0, 1.6f, bottom, y - 1, 2.2f);
    const Model dials = strut({0, y, middle}, {0, y + 2.8f, middle}, 1.1f) + pin(middle, y, 1.05f, 5.2f);
    const Model lenses = pipe(back - 0.04f, back, 1.55f, y) + pipe(front, front + 0.04f, objectiveRadius - 0.3f, y);
    // The two mounts are 1.6 long and 6.4 apart, so starting at middle - 4 sets them evenly about
    // the dials, from -4 to -2.4 and from 2.4 to 4.
    return tube.paint(blued) + (moved(row(mount, 2, 6.4f), {0, 0, middle - 4}) + dials).paint(gunmetal) +
           pipe(back + 3.6f, back + 5.2f, 2.05f, y).paint(polymer) + lenses.paint(gloss(0x16324a));
}

Model bipod(float z, float y, float length) {
    const Vec3 hip{1.4f, y, z};
    const Vec3 foot{2.2f, y - 0.8f, z + length};
    // The thick upper leg stops at 60% of the way and the thin one shows beyond it, with a
    // rubber-dark foot over the last 8%.
    return (strut(hip, blend(hip, foot, 0.6f), 0.55f).pairedX() + block(z - 1.2f, z + 1.2f, y - 1, y + 1.6f, 3.6f))
               .paint(blued) +
           strut(hip, foot, 0.35f).pairedX().paint(steel) +
           strut(blend(hip, foot, 0.92f), foot, 0.65f).pairedX().paint(polymer);
}

Model boltHandle(float z, float drop) {
    const Vec3 end{4.6f, 0.6f - drop, z};
    return strut({0, 0.6f, z}, end, 0.35f).paint(steel) + moved(sphere(0.9f * centimetre, 8), end).paint(blued);
}

Model magazine(const MagazineShape& shape, Paint paint) {
    Model shell = side(magazineStrip(shape, {0, 1}, {0, 1}), shape.width, 0.2f);
    // Three ribs, each a tenth of the depth wide, stand out 0.125 cm on either side of the shell
    // and follow the same curve.
    for (const float share : {0.2f, 0.45f, 0.7f})
        shell += side(magazineStrip(shape, {share, share + 0.1f}, {0.25f, 0.9f}), shape.width + 0.25f, 0)
                     .paint(paint)
                     .shaded([](Vec3) { return 0.65f; });
    // Lowered by 1 mm, in metres here, so that its underside does not coincide with the shell's.
    const Model floorPlate =
        side(magazineStrip(shape, {-0.04f, 1.06f}, {0.96f, 1}), shape.width + 0.4f, 0).at(0, -0.001f, 0);
    const float radius = shape.width * 0.22f;
    // Raised by half its radius above the magazine's top, so that the round shows between the
    // lips.
    return shell.paint(paint) + floorPlate.paint(polymer) +
           cartridge(shape.back + 0.3f, shape.depth - 0.6f, radius, shape.top + radius / 2);
}

}  // namespace taltrove::content::gun
