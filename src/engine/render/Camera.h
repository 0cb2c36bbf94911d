#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Properties.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// What shows where a camera sees no object.
enum class Background {
    Sky,    // the environment's plain sky
    Color,  // `backgroundColor`
    Keep,   // what earlier cameras drew; only the depth is cleared
};

/// All that one camera can take over from another by assignment.
struct CameraSettings {
    float fieldOfView = 60;  // degrees, bottom to top
    float nearPlane = 0.1f;
    float farPlane = 3000;
    bool isOrthographic = false;
    float orthographicSize = 5;  // half the height of the view, in metres
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
    std::uint32_t cullingMask = ~0u;  // one bit for each layer that it draws
    float depth = 0;                  // cameras draw in rising order
    Rect viewport{0, 0, 1, 1};        // its share of the target, from the bottom left
    bool drawsShadows = true;
    /// For sky cameras: it is drawn only where the next camera, which keeps its background, leaves the picture empty.
    /// Its objects have no depth among themselves: opaque ones come first, then blended ones by `Material::order`.
    bool isBackdrop = false;

    Mat4 projection(float aspect) const;
    /// How far the corners of the near plane lie from the eye, so that a ball of that radius holds all of the plane.
    float nearPlaneReach(float aspect) const;
};

/// Looks along its object's z axis. An enabled camera draws every frame, a disabled one when `render` is called.
class Camera : public Component, public CameraSettings {
public:
    /// The first enabled camera whose object has the tag "MainCamera".
    static Camera* main();
    /// The enabled cameras, by depth.
    static std::vector<Camera*> all();

    RenderTargetPtr target;  // none: the screen
    /// These replace the matrices that follow from the transform and the settings. A view that mirrors turns the
    /// culling of faces round by itself.
    std::optional<Mat4> customView;
    std::optional<Mat4> customProjection;

    CameraSettings& settings() { return *this; }

    /// From the world to the view's space: x right, y up, z forward.
    Mat4 viewMatrix() const;
    /// From the view's space to clip space, where depth runs from -1 to 1.
    Mat4 projectionMatrix() const;
    /// The projection with its near plane replaced by `plane`, given in the view's space and facing what stays.
    Mat4 obliqueProjection(const Vec4& plane) const;
    /// The part of the target that it fills, in pixels from the bottom left.
    Rect pixelRect() const;
    float aspect() const;

    /// Starts on the near plane. Screen points are pixels from the bottom left.
    Ray screenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 point) const;

    /// Draws now, effects included. May be called while another camera prepares its picture.
    void render();
    /// What it sees, over its backdrop, at any size. Empty without a graphics device.
    Bitmap capture(IVec2 size);
    /// Adds a mesh to this camera's next picture only.
    void drawOnce(MeshPtr mesh, const Mat4& toWorld, MaterialPtr material, int subMesh = 0, Properties properties = {});

private:
    friend class CameraPass;

    struct ExtraDraw {
        MeshPtr mesh;
        Mat4 toWorld;
        MaterialPtr material;
        int subMesh;
        Properties properties;
    };

    void onEnable() override;
    void onDisable() override;

    std::vector<ExtraDraw> extraDraws;
};

}  // namespace taltrove
