#pragma once

#include "engine/render/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Properties.h"

namespace taltrove {

/// What the last `drawCameras` sent to the device, shadows included.
struct DrawStatistics {
    int draws = 0;
    int triangles = 0;
    int shadowTriangles = 0;
    int unshadowedDraws = 0;  // of the draws, the lit ones whose shaders leave shadows out
};

/// What the renderer holds of assets that it can make again: the forms of meshes, the device's copies of textures
/// that can be painted again, and linked programs of shaders. Those of scenes long left are freed.
struct HeldAssets {
    int meshes = 0;
    int textures = 0;
    int programs = 0;

    bool operator==(const HeldAssets&) const = default;
};

/// The renderer as a whole. Without a current OpenGL ES 3 context everything here does nothing.
class Graphics {
public:
    /// Whether a context is current.
    static bool isAvailable();
    /// Whether the processor does the device's work, so that every pixel and triangle counts.
    static bool isSoftware();
    /// Where it can't, half-float targets hold bytes.
    static bool drawsHalfFloats();
    /// Whether the shader is one for `blit` that the device compiles.
    static bool canBlitWith(const Shader& shader);

    /// Has other threads compile the shaders that a scene will need, where that helps. It lasts until `release`.
    static void enablePrecompiling();
    /// Begins to prepare for what has been added to the scene. Drawing it before `isPreparing` ends stalls the frame.
    static void prepareScene();
    static bool isPreparing();

    /// Draws the enabled cameras by depth, into their targets or the default framebuffer, which it leaves bound.
    static void drawCameras();
    /// The default framebuffer, opaque.
    static Bitmap readScreen();
    /// Frees all that lives on the device. Call it before the context goes; assets stay usable in a later one.
    static void release();

    /// Copies and scales.
    static void blit(const TexturePtr& source, const RenderTargetPtr& destination);
    /// Fills a level of `destination` through a pass of the material's shader, which reads `source` as `_MainTex`.
    static void blit(const TexturePtr& source, const RenderTargetPtr& destination, const Material& material,
                     int pass = 0, int level = 0);
    static void clear(const RenderTargetPtr& target, const Color& color);

    /// Values that every shader sees, unless a material or renderer sets its own.
    static Properties& globals();
    static const DrawStatistics& statistics();
    static HeldAssets held();
};

}  // namespace taltrove
