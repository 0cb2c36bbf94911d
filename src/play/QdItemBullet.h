#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class QdCurPlaeyr;
struct RayHit;

/// A bullet in flight. It is far too fast for contacts, so every frame it looks along the way it has come, and a
/// little further. It flies on through what bursts, and is spent on anything else.
class QdItemBullet : public Component {
public:
    Handle<SceneObject> flashOnHit;  ///< A template, for what brings no `HitFlash` of its own.
    float flashOnHitTimeLife = 0.5f;
    float GunScopeBonus = 1;  ///< Multiplies the score of a hole.
    float punch = 2;          ///< Newton seconds that it gives to a loose object.

    Vec3 startPosition{0};
    Vec3 prevPosition{0};
    Handle<QdCurPlaeyr> curPlaeyr;  ///< Who scores.
    float Zoom = 1;                 ///< Of the sight, when it was fired.
    int numHit = 0;

    void SetStartPosition(Vec3 pStartPosition, QdCurPlaeyr* pCurPlaeyr, float pZoom);
    Vec3 direction() const { return transform().forward(); }

private:
    void onFrame() override;
    void onDestroy() override;

    void trace(Vec3 from, Vec3 to);
    /// Whether it flies on.
    bool strike(const RayHit& hit);
    void showFlash(const RayHit& hit) const;
    void push(const RayHit& hit) const;

    bool isNextPosition = false;  // `prevPosition` is known
};

/// How a hit on this object, or on any of its sub-parts, looks and sounds.
class HitFlash : public Component {
public:
    Handle<SceneObject> flash;  ///< A template whose z axis leaves the surface.
};

}  // namespace taltrove
