#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Blurs what lies before and behind the focus, so that points of light take the aperture's shape.
/// Planes and ranges are fourth roots of shares of the camera's far distance; radii are pixels of a picture 720 high.
class FilmicDepthOfField : public PostEffect {
public:
    enum class TweakMode {
        Basic,     // a lens: `FocusPlane` and `FStops`
        Advanced,  // also `FocusRange` and the boost
        Explicit,  // the blur grows evenly from the focus range to `NearPlane` and `FarPlane`
    };
    /// `DX11` leaves the picture as it is.
    enum class ApertureShape { Hexagon, Octogon, Circle, DX11 };

    bool Visualize = false;  // shows how much each pixel would be blurred
    float NearPlane = 0;
    float NearRadius = 5;
    float FocusPlane = 0.5f;
    float FocusRange = 0;
    float FarPlane = 1;
    float FarRadius = 5;
    float BoostPoint = 0.75f;  // the brightness above which blurred highlights are strengthened
    float NearBoostAmount = 0;
    float FarBoostAmount = 0;
    float FStops = 22;
    float Radius = 5;
    ApertureShape Shape = ApertureShape::Hexagon;
    TweakMode tweakMode = TweakMode::Basic;
    ShaderPtr filmicDepthOfFieldShader = Shader::load("showcase/effects/shaders/DepthOfField.glsl");
    MaterialPtr filmicDepthOfFieldMaterial;

    bool CheckResources() override { return adopt(filmicDepthOfFieldShader, filmicDepthOfFieldMaterial); }
    /// What to set a plane or range to for that many metres, on its camera.
    float planeAt(float metres) const;

    /// Draws each pixel's share of the near radius in red, and of the far radius in green.
    void Bluriness(const RenderTargetPtr& source, const RenderTargetPtr& destination) const;
    void WhiteBoost(const RenderTargetPtr& source, const RenderTargetPtr& bluriness, const RenderTargetPtr& tmp,
                    const RenderTargetPtr& destination) const;
    void DoHexagon(const RenderTargetPtr& source, const RenderTargetPtr& destination) const;
    void DoOctogon(const RenderTargetPtr& source, const RenderTargetPtr& destination) const;
    void DoCircle(const RenderTargetPtr& source, const RenderTargetPtr& destination) const;
    void DoDX11(const RenderTargetPtr& source, const RenderTargetPtr& destination) const;

private:
    bool isIdle() const override;
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;

    float largestRadius() const { return std::max(NearRadius, FarRadius); }
    bool boosts() const { return tweakMode != TweakMode::Basic && (NearBoostAmount != 0 || FarBoostAmount != 0); }
    void describeLens() const;
    void describePlanes() const;
    /// Hands the passes each pixel's blurriness and the radii, and gives the picture that they should blur.
    RenderTargetPtr prepareBlur(const RenderTargetPtr& source) const;
    int streakPass() const;
    RenderTargetPtr streak(const RenderTargetPtr& picture, Vec2 direction) const;
    /// Streaks, and keeps only the light that `other` has too: where two parallelograms overlap.
    void streakWithin(const RenderTargetPtr& other, const RenderTargetPtr& picture, Vec2 direction,
                      const RenderTargetPtr& destination) const;
};

}  // namespace taltrove
