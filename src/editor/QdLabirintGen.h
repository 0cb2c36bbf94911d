#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

class QdFileLabirOptions;
namespace vok {
struct mazeCell;
}

/// Turns a maze setup into wall blocks, one cell a frame.
class QdLabirintGen : public Component {
public:
    static inline Handle<QdLabirintGen> me1;

    /// Resource paths of the unit cubes for walls that are at least 1, 0.75 and 0.5 m thick, and for thinner ones.
    std::string Block1Pref, Block075Pref, Block05Pref, Block025Pref;

    int objCount = 0;
    float progress = 0;  ///< The share of the cells that stand, in 0..1.

    /// Builds the walls as children of `mazePivot`, and tells the editor when it begins and ends. It ends early when
    /// the group is destroyed.
    Routine make(std::shared_ptr<QdFileLabirOptions> labFile, Handle<SceneObject> mazePivot);
    /// `position` and `direct` are in the parent's space.
    void makeBlockInPosition(SceneObject& parent, Vec3 position, const QdFileLabirOptions& labFile, Vec3 direct);

private:
    void onStart() override { me1 = this; }

    const std::string& blockFor(float thickness) const;
    void makeCell(SceneObject& parent, const vok::mazeCell& walls, Vec3 center, const QdFileLabirOptions& labFile);

    Handle<SceneObject> BlockPref;
};

}  // namespace taltrove
