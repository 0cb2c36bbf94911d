#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Sits on a location's terrain: generates the ground of a new location and holds the limits of spawn radii.
class QdTerrainBehaviour : public Component {
public:
    /// The ground must be there before anything is put on it.
    static constexpr int order = stepOrder::first;

    static inline bool isGenTerrain = false;  ///< The ground was generated in this scene.
    static inline Handle<QdTerrainBehaviour> me1;

    float teamSpavnMaxRadius = 10;
    float teamSpavnMinRadius = 2;
    float teamSpavnStepRadius = 0.5f;
    bool isMakeTerrain = false;  ///< This terrain allows generation.

    void MakeTerrain();

private:
    void onWake() override;
    void onStart() override;
    void onLateFrame() override;
};

}  // namespace taltrove
