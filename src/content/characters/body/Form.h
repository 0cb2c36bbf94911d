#pragma once

#include <functional>
#include <vector>

#include "content/kit/Model.h"

namespace taltrove::content::humanoid {

/// An upright, rounded volume such as a trunk or an arm, given by its cross-sections. Skin and clothes are shells of
/// it. An angle counts degrees round it: 0 is the front, 90 the body's left.
class Form {
public:
    struct Section {
        float y;
        float halfWidth;
        float halfDepth;
        float z = 0;  ///< Of its centre.
    };

    /// A height that depends on the angle, such as a neckline; or just a height.
    struct Edge {
        Edge(float height) : at([height](float) { return height; }) {}
        template <std::invocable<float> Function>
        Edge(Function function) : at(std::move(function)) {}

        std::function<float(float angle)> at;
    };

    struct Shell {
        Edge bottom;
        Edge top;
        float thickness = 0;  ///< How far it stands off the form.
        float fromAngle = -180;
        float toAngle = 180;
    };

    /// Sections run upwards.
    explicit Form(std::vector<Section> sections, int sides = 12, float rowHeight = 0.045f);

    float x = 0;
    float squareness = 0;  ///< 0 gives ellipses, 0.3 well rounded rectangles.
    std::function<Vec3(Vec3)> relief = [](Vec3 point) { return point; };

    float bottom() const { return sections.front().y; }
    float top() const { return sections.back().y; }

    /// Makes the sections wider and deeper.
    Form& swell(float factor);

    Vec3 point(float angle, float y, float offset = 0) const;
    /// The point on its front at that distance from the middle.
    Vec3 front(float across, float y, float offset = 0) const;

    kit::Model whole() const { return shell({bottom(), top()}); }
    /// The edges of a thick shell turn in to meet the form.
    kit::Model shell(const Shell& shell) const;

private:
    Section sectionAt(float y) const;
    Vec3 onSurface(float angle, float y) const;

    std::vector<Section> sections;
    int sides;
    float rowHeight;
};

}  // namespace taltrove::content::humanoid
