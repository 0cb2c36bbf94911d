#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace taltrove {

/// A band that turns to the camera, tapering and changing colour along its length, where u runs from 0 to 1.
class RibbonRenderer : public Renderer {
public:
    RibbonRenderer() { castsShadows = false; }

    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    Bounds bounds() const override;

private:
    /// In world space, from the start to the end.
    virtual std::vector<Vec3> path() const = 0;

    void draw(DrawList& list, const Bounds& where) override;
    bool isRestless() const override { return true; }
};

/// A band through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool isInWorldSpace = true;

private:
    std::vector<Vec3> path() const override;
};

/// A band along the way that its object came. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    float duration = 0.5f;  // seconds that a piece of the trail lasts
    float spacing = 0.1f;   // metres between its points

    /// Forgets the way so far, as after a jump to another place.
    void clear() { marks.clear(); }

protected:
    void onEnable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void onLateFrame() override;
    std::vector<Vec3> path() const override;

    std::vector<Mark> marks;  // oldest first
};

}  // namespace taltrove
