#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

/// Lays out the `LightProbeGroup` of its object over a disc or a ring, in levels that are offset against each other.
class LightProbesTetrahedralGrid : public Component {
public:
    /// The measures of an equilateral triangle.
    struct TriangleProps {
        TriangleProps() = default;
        explicit TriangleProps(float side);

        float side = 0, halfSide = 0, height = 0, inscribedCircleRadius = 0, circumscribedCircleRadius = 0;
    };
    using Positions = std::vector<Vec3>;

    static constexpr float kMinSide = 0.05f, kMinHeight = 0.05f, kMinInnerRadius = 0.1f;
    static constexpr int kMinIterations = 4;  ///< Points on the smallest ring.

    float m_Side = 1;  ///< Between neighbours.
    float m_Radius = 5;
    float m_InnerRadius = 0.1f;  ///< Below `kMinInnerRadius` triangles fill the whole disc; else rings are laid.
    float m_Height = 2;
    unsigned m_Levels = 3;
    TriangleProps m_TriangleProps;

    /// The positions, in the object's space. Its group, if it has one, takes them.
    Positions Generate();
    /// Brings the settings into their ranges.
    void validate();

private:
    bool isCylinder() const { return m_InnerRadius < kMinInnerRadius; }

    static unsigned CalculateCylinderIterations(const TriangleProps& props, float radius);
    static void GenerateCylinder(const TriangleProps& props, float radius, float height, unsigned levels,
                                 Positions& outPositions);
    static void GenerateRing(const TriangleProps& props, float radius, float innerRadius, float height, unsigned levels,
                             Positions& outPositions);
    static void AttemptAdding(Vec3 position, Vec3 center, float distanceCutoffSquared, Positions& outPositions);
};

}  // namespace taltrove
