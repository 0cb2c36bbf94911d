#pragma once

#include "engine/render/Renderer.h"

namespace taltrove {

/// A small picture that turns to the camera. In world space.
struct Billboard {
    Vec3 position{0};
    float size = 1;      // its edge, in metres
    float rotation = 0;  // degrees
    Color color{1, 1, 1, 1};
    Vec3 stretch{0};  // not zero: a streak that trails this far behind `position`, `size` wide
};

/// The base of particle emitters: draws their billboards with the first material, blended ones back to front.
/// A lit material takes the light of a surface that faces up. `bounds` is asked once for every picture.
class BillboardRenderer : public Renderer {
public:
    BillboardRenderer() { castsShadows = false; }

private:
    /// Appends the present billboards. Called only when a camera sees `bounds`.
    virtual void collectBillboards(std::vector<Billboard>& billboards) const = 0;

    void draw(DrawList& list, const Bounds& where) override;
    bool isRestless() const override { return true; }
};

}  // namespace taltrove
