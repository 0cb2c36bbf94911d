#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/BillboardRenderer.h"

namespace taltrove {

/// Sends out small pictures along its object's z axis: sparks, smoke, flashes, rain. They are drawn with the first
/// material, or as soft dots without one. The object's scale has no effect. Fields may change at any time.
class ParticleEmitter : public BillboardRenderer {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    bool playOnEnable = true;
    /// Particles sent at once by `play`.
    int burst = 0;
    /// Particles a second while it plays.
    float rate = 0;
    /// Seconds that it plays for; 0 plays for as long as it is enabled.
    float duration = 0;
    /// Above 0, the burst comes again after this many seconds, for as long as it plays.
    float burstInterval = 0;
    int maxParticles = 5000;

    /// The size of the box around the object that particles start in.
    Vec3 area{0};
    /// The greatest angle from the z axis; 180 sends them everywhere.
    float spread = 0;
    Range speed{1};
    Range lifetime{1};
    Range size{0.1f};
    /// Degrees a second.
    Range spin;
    /// Each particle keeps one colour, from anywhere between these two.
    Color color = colors::white;
    std::optional<Color> otherColor;

    /// A factor of the scene's gravity; negative rises.
    float gravity = 0;
    /// The share of its speed that a particle loses per second.
    float drag = 0;
    /// Factors over a particle's life, 0..1. Without keys, nothing changes.
    Curve sizeOverLife;
    Gradient colorOverLife;
    /// Above 0, a particle is a streak as long as its way in this many seconds.
    float streakTime = 0;
    /// Particles move with the object, as a muzzle flash does, instead of staying behind in the world.
    bool carriesParticles = false;
    /// Particles end at the first thing in their line of flight, so that rain stays out of houses. Costs a ray each.
    bool stopsAtColliders = false;

    /// Starts this emitter and all below it anew; particles under way go on.
    void play();
    /// Ends the sending of this emitter and all below it; particles under way go on.
    void stop();
    bool isPlaying() const { return playing; }
    /// Sends some particles now, playing or not.
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles.size()); }

    Bounds bounds() const override;

private:
    /// What a particle started with; where it is now follows from its age.
    struct Particle {
        Vec3 origin, velocity;
        Color color;
        float size, rotation, spin, lifetime;
        double birth, death;
    };

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void collectBillboards(std::vector<Billboard>& billboards) const override;

    void begin();
    void addParticle(double birth);
    Vec3 positionOf(const Particle& particle, float age) const;
    Billboard billboardOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Random random;
    bool playing = false;
    double startTime = 0;
    double nextBurst = 0;
    float owedParticles = 0;
};

}  // namespace taltrove
