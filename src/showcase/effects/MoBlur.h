#pragma once

#include <array>
#include <vector>

#include "showcase/effects/FrameMemory.h"
#include "showcase/effects/PostEffect.h"

namespace taltrove {

class MeshRenderer;
class SkinnedMeshRenderer;

/// Names the transform that carries the character below it.
class MoBlurSkinRigidBinding : public Component {
public:
    Handle<Transform> motionRoot;
};

/// Smears each pixel along its motion: that of the tracked objects, and that of the camera for everything else.
/// It tracks what lies on its two sets of layers when the scene opens.
class MoBlur : public PostEffect {
public:
    enum class DebugRenderMode { None, PassThrough, Velocity, TileMax, NeighbourMax, NeighbourJitter };

    ShaderPtr shader = Shader::load("showcase/effects/shaders/MotionReconstruction.glsl");
    ShaderPtr velocityRigidShader = Shader::load("showcase/effects/shaders/VelocityRigid.glsl");
    ShaderPtr velocitySkinnedShader = Shader::load("showcase/effects/shaders/VelocitySkinned.glsl");
    ShaderPtr velocityStaticShader = Shader::load("showcase/effects/shaders/VelocityStatic.glsl");
    ShaderPtr tileMaxShader = Shader::load("showcase/effects/shaders/VelocityTileMax.glsl");
    ShaderPtr neighbourMaxShader = Shader::load("showcase/effects/shaders/VelocityNeighbourMax.glsl");
    float minBlurRadiusPixels = 0.5f;
    int maxBlurRadiusPixels = 20;  // also the edge of a tile
    float pixelToTapsRatioHint = 0.75f;
    float velocityScale = 1;
    float centerVelocityThreshold = 1.25f;  // pixels; a faster one is also smeared in its own direction
    bool treatSkinnedAsRigid = false;       // skinned objects get only the camera's motion
    int frameRate = -24;                    // of the film that is imitated; a positive one also limits the game's
    int shutterAngle = 180;
    float jitterStrength = 0.066f;
    float dynamicCullingDistance = 15;
    bool useBakedInitialData = false;  // the camera comes from the next two in the first frame
    Mat4 initialPrevView{1};
    Mat4 initialPrevProj{1};
    DebugRenderMode debugRenderMode = DebugRenderMode::None;
    LayerMask dynamicSkinnedLayerMask = 0;
    LayerMask dynamicRigidLayerMask = 0;

    bool CheckResources() override { return adopt(shader, material); }
    void prepare(Camera& camera) override;
    /// Does nothing: `treatSkinnedAsRigid` decides.
    void SetSkinnedAsRigid(bool) {}
    /// The frame's time, but no less than a thirtieth of a second.
    static float DeltaTime();
    /// The pass with the fewest samples that are more than the settings ask for, or else the last.
    int reconstructionPass() const;

private:
    struct RigidData {
        Handle<MeshRenderer> renderer;
        FrameMemory<Mat4> prevWorld;
    };
    struct SkinnedData {
        Handle<SkinnedMeshRenderer> renderer;
        FrameMemory<Mat4> prevWorld;
        FrameMemory<std::vector<Vec3>> bakedPrevPos;  // of the last pose that was drawn
    };

    static constexpr std::array s_tapsInPass{17, 25, 35, 51};
    // They hold only handles, and so keep nothing of a scene alive.
    static inline std::vector<RigidData> ms_dynamicRigidData;
    static inline std::vector<SkinnedData> ms_dynamicSkinnedData;

    void onWake() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    bool isIdle() const override;
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;

    void scanScene() const;
    void followCamera(const Camera& camera);
    bool isFirstFrame() const { return m_enabledInFrame == Clock::frame(); }
    /// A film frame's length over this frame's.
    float framerateFraction() const;
    bool isInSight(const MeshRenderer& renderer, Vec3 place) const;
    void submit(RigidData& tracked) const;
    void submit(SkinnedData& tracked) const;
    void drawVelocity(const MeshRenderer& renderer, const MeshPtr& mesh, const MaterialPtr& velocityMaterial,
                      const Mat4& previousWorld) const;
    /// The objects' motion where they show, and the camera's elsewhere.
    RenderTargetPtr withCameraMotion(const RenderTargetPtr& objectVelocity) const;

    MaterialPtr material;
    MaterialPtr m_velocityRigidMaterial, m_velocitySkinnedMaterial, m_velocityStaticMaterial;
    MaterialPtr m_tileMaxMaterial, m_neighbourMaxMaterial;
    Handle<Camera> m_selfCamera, m_velocityCamera;
    std::int64_t m_enabledInFrame = 0;  // or the first that was drawn after some that were not
    std::int64_t lastDrawnFrame = 0;
    bool startsFromBakedView = false;
    FrameMemory<Mat4> earlierView;
    Mat4 m_selfPrevViewProjMat{1};
};

}  // namespace taltrove
