#pragma once

#include <functional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/render/Properties.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Camera;
class DrawList;
class Stage;
struct Seat;

/// The base of every component that shows something. While it rests it costs nothing but its drawing.
/// A subclass that overrides one of the protected hooks calls it too.
class Renderer : public Component {
public:
    /// One for each sub-mesh; the last serves any that are left.
    std::vector<MaterialPtr> materials;
    Color tint{1, 1, 1, 1};  // multiplies the materials' colours, at no cost
    Properties properties;   // override the materials' own; an object that has any is drawn by itself
    bool castsShadows = true;
    bool showsOnlyShadow = false;
    bool isInForeground = false;  // only others of the foreground hide it, whatever it reaches into
    /// Runs before each camera that sees the object draws anything. It may render other cameras.
    std::function<void(Camera&)> beforeDrawn;

    /// The first material, or none.
    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(MaterialPtr first);
    /// The first material, after replacing it with a copy if anyone else holds it. None without a material.
    Material* ownMaterial();

    /// In world space.
    virtual Bounds bounds() const = 0;
    /// About how many triangles a full draw of it hands over, in which a picture's cost is counted.
    virtual int triangleCount() const { return 0; }
    /// Whether a camera saw it in the last frame that was drawn.
    bool isVisible() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    /// Call when `bounds` changes for another reason than a move.
    void reshaped();

private:
    friend class Stage;

    /// Adds what the list's viewer should see. `where` is what `bounds` last gave.
    virtual void draw(DrawList& list, const Bounds& where) = 0;
    /// Whether its shape changes without notice, so that it has to be looked at anew for every picture.
    virtual bool isRestless() const { return false; }

    Transient<Seat*> seat;  // its place on the stage, while it is enabled
};

}  // namespace taltrove
