#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

class AudioClip;
class QdCurPlaeyr;
class QdItemBullet;
struct RayHit;

/// What a bullet does to an object: leave a hole, burst it, nothing, or shatter its glass.
enum class QdItemDisruptionType { SetHold, ExplodeObject, ExplodeRadius, GlassBreak };

/// Makes an object hittable: shows a hit, scores it for the shooter and keeps the referee's count of targets.
class QdItemDisruption : public Component {
public:
    static constexpr const char* soundPrefabName = "QdExploderSound";

    QdItemDisruptionType DisruptionType = QdItemDisruptionType::SetHold;
    std::vector<Handle<SceneObject>> Holes;  ///< Templates; the first is the hole, which faces up.
    std::shared_ptr<AudioClip> breakingSound;
    /// Below 0, its whole part is what a hit costs, and the hit counts as no target.
    float ScopeMult = 1;
    bool isInfoRefere = true;          ///< It registers as a target when it starts.
    bool isInfoRefereOnDelete = true;  ///< It reports its destruction.

    /// Applies one hit of the bullet.
    void step(const RayHit& Hit, const QdItemBullet& bullet);
    /// Adds the points of a hit to the shooter's score, and returns them.
    int calkScope(QdCurPlaeyr* curPlaeyr, Vec3 startPosition, Vec3 endPosition, float pZoom, float gunScopeBonus);

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void DoSetHold(const RayHit& Hit, const QdItemBullet& bullet);
    void DoExplodeObject(const RayHit& Hit, const QdItemBullet& bullet);
    void DoGlassBreak();
    void PlayExploderSound();
    void InfoRefereeOnDestroy();
    std::optional<Bounds> findBounds() const;

    bool isInfoRefereeOnDestroy = false;  // the report has been made
    bool isControlParent = true;          // it rides on its parent, until it is knocked away
    Vec3 prevLocalPos{0};
};

}  // namespace taltrove
