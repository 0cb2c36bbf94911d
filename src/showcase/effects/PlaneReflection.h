#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Camera;
class Renderer;

/// Mirrors the scene in the horizontal plane through its object, whenever the main camera is near and sees the object's
/// renderer. The materials get the picture, ever more blurred from level to level, as "_PlaneReflection" under the
/// keyword "PLANE_REFLECTION"; `Polished.glsl` shows it.
class PlaneReflection : public Component {
public:
    enum class Dimension { x128 = 128, x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048 };

    ShaderPtr convolveShader = Shader::load("showcase/effects/shaders/Convolve.glsl");
    ShaderPtr maskShader = convolveShader;  // without one the component does nothing
    Dimension reflectionMapSize = Dimension::x1024;
    LayerMask reflectLayerMask = layers::all;
    float maxDistance = 80;
    float clipPlaneOffset = 0.01f;
    bool clipSkyDome = false;
    float nearPlaneDistance = 0.1f;
    float farPlaneDistance = 25;  // from the near plane
    float mipShift = 0;           // leaves out that many of the blurriest levels
    bool useMask = true;          // alpha tells where the mirror shows something, given a clear `clearColor`
    bool useDepth = false;        // what touches the plane stays sharp
    float depthScale = 1.25f;
    float depthExponent = 2.25f;
    std::vector<MaterialPtr> explicitMaterials;  // none: those of its object's renderer
    bool disableScattering = false;
    float scatterWorldFakePush = -1;
    float scatterHeightFakePush = -1;
    float shadowDistance = 200;  // 0: no shadows in the mirror, which otherwise shares the main camera's
    Color clearColor = colors::grey;

    /// Halves the mirror's size that many times.
    void SetDownscale(int ds) { m_downscale = ds; }
    /// Caps that shader's detail in the mirror.
    void SetShaderLod(ShaderPtr shader, int lod);
    void SetCookielessMainlight(bool b) { m_cookielessMainlight = b; }

    /// Switches the reflection on for a camera in range, and off for any other or none. Gives whether it is on.
    bool CheckCulling(const Camera* cam);
    /// The mirror camera, with the settings of `renderCamera` if there is one.
    Camera& EnsureReflectionCamera(Camera* renderCamera);
    static void CalculateReflectionMatrix(Mat4& reflectionMat, Vec4 plane);
    static Vec4 CameraSpacePlane(const Camera& cam, Vec3 pos, Vec3 normal, float sideSign, float clipPlaneOffset);
    /// Fills every level of the reflection map, which is half as large as the mirror's picture.
    void Convolve(const RenderTargetPtr& reflectionMap0);
    void ConvolveStep(const RenderTargetPtr& srcMap, int srcMip, const RenderTargetPtr& dstMap, int dstMip);

private:
    void onWake() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    void reflectFor(Camera& viewer);
    RenderTargetPtr drawMirror(Camera& viewer);
    void handOverMap();
    void switchMaterials(bool isOn);

    int m_downscale = 0;
    ShaderPtr m_lodShader;
    int m_lodShaderLod = 0;
    bool m_cookielessMainlight = false;
    Transient<RenderTargetPtr> m_reflectionMap;
    Transient<Handle<Camera>> m_reflectionCamera;
    std::vector<MaterialPtr> m_materials;
    std::vector<ShaderPtr> m_shaders;  // those that the materials had at wake
    Transient<MaterialPtr> m_convolveMaterial;
    Transient<bool> m_isActive;
    Handle<Renderer> m_renderer;
};

}  // namespace taltrove
