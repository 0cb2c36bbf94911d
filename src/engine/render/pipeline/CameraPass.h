#pragma once

#include "engine/render/pipeline/Pass.h"

namespace taltrove {

class ImageEffect;
struct Seat;

/// One picture of one camera, from its effects' preparations to their last pass.
class CameraPass {
public:
    /// Brings the stage, the shadows about `leader` and the probes up to date. Once for each frame.
    static void prepareScene(const Camera& leader);
    /// The sky camera that shows behind this one, or none.
    static Camera* backdropOf(const Camera& camera);

    CameraPass(Camera& camera, Camera* backdrop) : camera(camera), backdrop(backdrop) {}

    void draw();

private:
    Viewer viewerOf(const Camera& looker) const;
    /// What the camera sees once every `beforeDrawn` has run.
    std::vector<Seat*> seenAfterNotice();
    void drawScene(Pass pass);
    void drawThrough(const std::vector<ImageEffect*>& effects, const Pass& output);

    Camera& camera;
    Camera* backdrop;
};

}  // namespace taltrove
