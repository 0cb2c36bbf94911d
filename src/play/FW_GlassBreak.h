#pragma once

#include <array>
#include <vector>

#include "engine/render/Assets.h"
#include "play/QdItemUsage.h"

namespace taltrove {

/// A pane that shatters into falling splinters when it is shot or used.
class FW_GlassBreak : public QdItemUsage {
public:
    /// Lays the unit square about the origin of the xy plane onto the glass, in the object's space.
    Mat4 sheet{1};
    int partsX = 10;  ///< Cells across; each gives two splinters.
    int partsY = 10;
    bool preCalculate = false;  ///< The splinters are made when it starts, and wait hidden.
    bool addTorques = true;
    Layer layer = layers::splinters;
    MaterialPtr SplinterMaterial;  ///< None for the pane's own.
    std::shared_ptr<AudioClip> breakingSound;

    // Seconds from a splinter's making; 0 or less for never
    float destroyPhysicsTime = 10;
    bool destroyColliderWithPhysics = true;
    float destroySplintersTime = 10;

    bool isBroken = false;

    using QdItemUsage::DoUsage;
    void DoUsage() override { breakWindow(); }
    /// Only the first call breaks anything. Returns the splinters.
    const std::vector<Handle<SceneObject>>& breakWindow();

private:
    void onStart() override;

    /// The corners of the cells in the world, row by row, each a little off its place.
    std::vector<Vec3> bakeVertices() const;
    void bakeSplinters();
    SceneObject& makeSplinter(const std::array<Vec3, 3>& corners) const;
    void limitLifetime(SceneObject& splinter) const;
    void releaseSplinters();
    void removePane();

    std::vector<Handle<SceneObject>> splinters;
    Handle<SceneObject> splinterParent;  // of those made in advance
};

}  // namespace taltrove
