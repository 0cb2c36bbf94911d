#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/pipeline/DrawSetup.h"

namespace taltrove {

/// Sends a list's draws to the device, into whatever is bound and with the view block as it is set.
class Batches {
public:
    /// Paints the list's textures, which may itself draw: make it before setting up the framebuffer.
    explicit Batches(const DrawList& list);

    void drawSolid();
    void drawBlended();
    /// All of them, behind everything else and without depth among themselves.
    void drawAtFarEnd();

private:
    void draw(const std::vector<Batch>& batches, Role role);
    /// A software rasteriser sets triangles up on this thread, and its other threads only start on them at a flush.
    void drawInPortions(const DrawKey& key, std::size_t first, int count);
    void countWaiting(int triangles);
    void setState(const DrawKey& key, Role role) const;
    bool setProgram(const DrawKey& key, Role role) const;

    const DrawList& list;
    DrawList::Sorted sorted;
    bool isSoftware = Graphics::isSoftware();
    int waitingTriangles = 0;
};

void prepareTextures(const Material& material);
/// Covers the viewport at the far plane.
void drawFullScreen(const Material& material, int shaderPass, const Properties& inputs);
/// The state of a fresh context, but for what is bound.
void restoreDefaultState();

}  // namespace taltrove
