/*
 * Computes probe positions level by level and hands them to the object's `LightProbeGroup`.
 * `Generate` first clamps the settings, then either fills a disc with nested triangle outlines or
 * lays concentric rings. Both take their spacing from `m_TriangleProps`, which is rebuilt from the
 * clamped side on each call.
 */
#include "showcase/probes/LightProbesTetrahedralGrid.h"

#include "engine/render/LightProbes.h"

namespace taltrove {

namespace {

using Grid = LightProbesTetrahedralGrid;

constexpr float rootOfThree = 1.7320508f;

float levelHeight(unsigned level, unsigned levels, float height) {
    // A single level lies at 0, which also avoids a division by zero; three levels over a height
    // of 2 lie at 0, 1 and 2.
    return levels > 1 ? height * float(level) / float(levels - 1) : 0;
}

int roundedUp(float value) {
    return truncateToInt(std::ceil(value));
}

/// How many points fit on a circle, a chord apart.
float pointsRound(float radius, float chord) {
    constexpr float smallestAngle = 0.01f;
    // `clamp01` keeps the arcsine defined when the chord exceeds the diameter, and the smallest
    // angle caps the count at 628. Radius 5 and chord 1 give about 31.4, thus 31.
    return std::floor(2 * pi / std::max(2 * std::asin(clamp01(chord / (2 * radius))), smallestAngle));
}

/// The corners of the base triangle at a whole scale, then the points a side apart along its edges.
Grid::Positions triangleOutline(const Grid::TriangleProps& props, Vec3 center, unsigned scale) {
    const Vec3 a = center + float(scale) * Vec3{props.circumscribedCircleRadius, 0, 0};
    const Vec3 b = center + float(scale) * Vec3{-props.inscribedCircleRadius, 0, -props.halfSide};
    const Vec3 c = center + float(scale) * Vec3{-props.inscribedCircleRadius, 0, props.halfSide};
    Grid::Positions points{a, b, c};
    for (unsigned step = 1; step < scale; ++step) {
        const float share = float(step) / float(scale);
        points.insert(points.end(), {blend(b, a, share), blend(a, c, share), blend(c, b, share)});
    }
    return points;
}

}  // namespace

Grid::TriangleProps::TriangleProps(float side)
    : side(side),
      halfSide(side / 2),
      height(side * rootOfThree / 2),
      inscribedCircleRadius(side * rootOfThree / 6),
      circumscribedCircleRadius(height * 2 / 3) {}

void Grid::validate() {
    constexpr float clearance = 0.01f;
    m_Side = std::max(kMinSide, m_Side);
    m_Height = std::max(kMinHeight, m_Height);
    // `AttemptAdding` leaves out points exactly on the cutoff, so the clearance keeps the corners
    // of the smallest triangle inside. This depends on the side, which is therefore clamped first.
    const float leastRadius =
        isCylinder() ? TriangleProps(m_Side).circumscribedCircleRadius + clearance : kMinInnerRadius;
    m_Radius = std::max(leastRadius, m_Radius);
    m_InnerRadius = std::min(m_Radius, m_InnerRadius);
}

Grid::Positions Grid::Generate() {
    validate();
    m_TriangleProps = TriangleProps(m_Side);
    Positions positions;
    if (isCylinder()) {
        GenerateCylinder(m_TriangleProps, m_Radius, m_Height, m_Levels, positions);
    } else {
        GenerateRing(m_TriangleProps, m_Radius, m_InnerRadius, m_Height, m_Levels, positions);
    }
    if (LightProbeGroup* group = get<LightProbeGroup>()) group->positions = positions;
    return positions;
}

unsigned Grid::CalculateCylinderIterations(const TriangleProps& props, float radius) {
    // Successive outlines lie one triangle height further out, and this many reach past the
    // radius: side 1 and radius 5 give 6.44, thus 7.
    return unsigned(std::max(roundedUp((props.height + radius - props.inscribedCircleRadius) / props.height), 0));
}

void Grid::GenerateCylinder(const TriangleProps& props, float radius, float height, unsigned levels,
                            Positions& outPositions) {
    const unsigned triangles = CalculateCylinderIterations(props, radius);
    for (unsigned level = 0; level < levels; ++level) {
        const Vec3 center{0, levelHeight(level, levels, height), 0};
        // Three scales more move the edges out by exactly one triangle height. Even levels use
        // scales 1, 4, 7 and so on, odd ones 0, 3, 6.
        for (unsigned i = 0; i < triangles; ++i)
            for (const Vec3 point : triangleOutline(props, center, 3 * i + (level % 2 == 0 ? 1 : 0)))
                AttemptAdding(point, center, radius * radius, outPositions);
    }
}

void Grid::GenerateRing(const TriangleProps& props, float radius, float innerRadius, float height, unsigned levels,
                        Positions& outPositions) {
    const float mostPoints = pointsRound(radius, props.side);
    const int rings = roundedUp((radius - innerRadius) / props.height);
    for (unsigned level = 0; level < levels; ++level)
        for (int ring = 0; ring < rings; ++ring) {
            const float ringRadius = blend(innerRadius, radius, rings > 1 ? float(ring) / float(rings - 1) : 1);
            // The count grows from 4 at `kMinInnerRadius` to the most at the outer radius: with 31
            // points at radius 5, a ring at 2.06 gets 14.8, thus 15.
            const int count =
                roundedUp(blend(float(kMinIterations), mostPoints, progress(kMinInnerRadius, radius, ringRadius)));
            // Half a step between neighbouring rings and levels. Where both are odd it is a whole
            // step, which lands on the same places as 0.
            const float stagger = float(level % 2 + unsigned(ring) % 2) / 2;
            const Vec3 start{ringRadius, levelHeight(level, levels, height), 0};
            for (int i = 0; i < count; ++i)
                outPositions.push_back(turnAbout(axis::up, (float(i) + stagger) * 360 / float(count)) * start);
        }
}

void Grid::AttemptAdding(Vec3 position, Vec3 center, float distanceCutoffSquared, Positions& outPositions) {
    if (lengthSquared(position - center) < distanceCutoffSquared) outPositions.push_back(position);
}

}  // namespace taltrove
